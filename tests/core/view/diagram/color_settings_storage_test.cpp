// The colour scheme in the project file: fetching (table made when missing,
// stored rows over the built-ins, bad rows dropped), saving (every level in
// order, one transaction, refused statements), no project, and the refusal
// to save after a failed fetch.
#include "color_test_fixture.h"

#include "support/test_registry.h"

#include <QTest>

using view::color_settings;

namespace {

// Checks how the static colour lists travel to and from the table of a temporary project file.
// Tests put rows there through storeOnly() or plain SQL, call fetchAll() and saveAll(), then
// compare the lists with what rows() reads over a connection of its own. Both calls return a
// QSqlError, and an invalid one means success. fetchAll() comes before saveAll() in normal use,
// because a save rewrites the table from the lists. This text must equal the error of a refused
// save word for word.
const char *const colorSaveRefusedText = "The colour settings of this project could not be read; they are not saved";

// Lists the project keys by position, so tests can check the order as well as the content.
QStringList projectKeys()
{
    QStringList keys;
    for (long i = 0; i < color_settings::m_lstColorByProject.count(); ++i)
        keys << color_settings::m_lstColorByProject.getKeyByPosition(i);
    return keys;
}

} // namespace

// Every test makes its own color_storage_project, so each starts on a new file and triggers or odd
// rows do not reach the next one.
class ColorSettingsStorageTest : public QObject
{
    Q_OBJECT

private slots:
    void fileWithoutTheTable();
    void storedProjectRecordReplacesTheBuiltIn();
    void rowsOfNoListAreDroppedAndThenDeleted();
    void unreadableColourTextStillFetches();
    void savesEveryLevelInOrder();
    void noProjectChangesNothing();
    void refusedStatements_data();
    void refusedStatements();
    void noSaveAfterAFailedFetch();
};

void ColorSettingsStorageTest::fileWithoutTheTable()
{
    color_test::color_storage_project project;
    QVERIFY(project.exec(QStringLiteral("DROP TABLE IF EXISTS t_view_color_settings")));
    // Filed in memory only. The fetch has to throw it away, which the zero sum of the four other
    // lists confirms.
    color_settings::insertOrUpdateColor(color_test::testColorRecord(QStringLiteral("ENTITY"), QStringLiteral("ENTITY_DEFAULT|9")));

    QVERIFY(!color_settings::fetchAll().isValid());
    QCOMPARE(color_settings::m_lstColorByProject.count(), 16L);
    QCOMPARE(projectKeys().first(), QStringLiteral("ENTITY_DEFAULT"));
    QCOMPARE(projectKeys().last(), QStringLiteral("ENUM_MOUSE_HOVER_SELECTED"));
    QCOMPARE(color_settings::m_lstColorByEntity.count() + color_settings::m_lstColorByNamespace.count()
                 + color_settings::m_lstColorByEnum.count() + color_settings::m_lstColorByComment.count(),
             0L);
    // Fetching writes no rows: the 16 built-ins stay in memory until the first save.
    QVERIFY(project.rows().isEmpty());

    QVERIFY(!color_settings::saveAll().isValid());
    const QStringList rows = project.rows();
    QCOMPARE(rows.size(), 16);
    // The anchored pattern checks the level at the start of the row, so all 16 rows must be
    // project records.
    QCOMPARE(rows.filter(QRegularExpression(QStringLiteral("^PROJECT "))).size(), 16);
}

void ColorSettingsStorageTest::storedProjectRecordReplacesTheBuiltIn()
{
    color_test::color_storage_project project;
    // Only one row is stored, so the other 15 project records have to come from the built-ins.
    color_test::storeOnly({color_test::testColorRecord(QStringLiteral("PROJECT"), QStringLiteral("ENTITY_DEFAULT"), QColor(0, 0, 255))});

    QVERIFY(!color_settings::fetchAll().isValid());
    QCOMPARE(color_settings::m_lstColorByProject.count(), 16L);
    // The stored record takes the place of the built-in with the same key, so the count stays 16,
    // but filing it again moves the key from first to last.
    QCOMPARE(projectKeys().last(), QStringLiteral("ENTITY_DEFAULT"));
    QCOMPARE(color_settings::getColorByProject(QStringLiteral("ENTITY_DEFAULT"))->getColor1(), QColor(0, 0, 255));
}

void ColorSettingsStorageTest::rowsOfNoListAreDroppedAndThenDeleted()
{
    color_test::color_storage_project project;
    color_test::storeOnly({color_test::testColorRecord(QStringLiteral("NAMESPACE"), QStringLiteral("ENTITY_DEFAULT|b"))});
    // Plain SQL is needed here because insertOrUpdateColor() refuses an empty key and a level in
    // lower case.
    QVERIFY(project.exec(QStringLiteral("INSERT INTO t_view_color_settings (color_level, color_key) "
                                        "VALUES ('NAMESPACE', ''), ('project', 'ENTITY_DEFAULT')")));
    QCOMPARE(project.rows().size(), 3);

    QVERIFY(!color_settings::fetchAll().isValid());
    // Of the three rows only "ENTITY_DEFAULT|b" is filed. The dropped rows are no error, so the
    // fetch still succeeds.
    QCOMPARE(color_settings::m_lstColorByNamespace.count(), 1L);
    QCOMPARE(color_settings::m_lstColorByProject.count(), 16L);

    QVERIFY(!color_settings::saveAll().isValid());
    const QStringList rows = project.rows();
    // A row with an empty key reads as the level and a space; contains() on a string list compares
    // whole entries, so the valid namespace row does not match.
    QVERIFY(!rows.contains(QStringLiteral("NAMESPACE ")));
    QVERIFY(!rows.contains(QStringLiteral("project ENTITY_DEFAULT")));
    // The save replaces the whole table with the lists: 16 project records and 1 namespace record
    // make 17.
    QCOMPARE(rows.size(), 17);
}

void ColorSettingsStorageTest::unreadableColourTextStillFetches()
{
    color_test::color_storage_project project;
    color_test::storeOnly({color_test::testColorRecord(QStringLiteral("ENTITY"), QStringLiteral("ENTITY_DEFAULT|7"))});
    // Puts text into the colour and font columns that is not in their stored form. Such values
    // must not turn the fetch into an error.
    QVERIFY(project.exec(QStringLiteral("UPDATE t_view_color_settings SET color_1 = 'not an archive', "
                                        "font = '<broken'")));

    QVERIFY(!color_settings::fetchAll().isValid());
    QVERIFY(color_settings::getColorByEntity(QStringLiteral("ENTITY_DEFAULT"), 7));
}

void ColorSettingsStorageTest::savesEveryLevelInOrder()
{
    color_test::color_storage_project project;
    // The records are filed in the reverse of the expected order, so the rows below can only come
    // out right if the save goes level by level.
    color_test::storeOnly({color_test::testColorRecord(QStringLiteral("COMMENT"), QStringLiteral("COMMENT_DEFAULT|3")),
               color_test::testColorRecord(QStringLiteral("ENUM"), QStringLiteral("ENUM_DEFAULT|2")),
               color_test::testColorRecord(QStringLiteral("ENTITY"), QStringLiteral("ENTITY_DEFAULT|1")),
               color_test::testColorRecord(QStringLiteral("NAMESPACE"), QStringLiteral("ENTITY_DEFAULT|b")),
               color_test::testColorRecord(QStringLiteral("PROJECT"), QStringLiteral("ENTITY_DEFAULT"), QColor(9, 9, 9))});

    QCOMPARE(project.rows(), QStringList({QStringLiteral("PROJECT ENTITY_DEFAULT"),
                                          QStringLiteral("NAMESPACE ENTITY_DEFAULT|b"),
                                          QStringLiteral("ENTITY ENTITY_DEFAULT|1"),
                                          QStringLiteral("ENUM ENUM_DEFAULT|2"),
                                          QStringLiteral("COMMENT COMMENT_DEFAULT|3")}));
    QVERIFY(!color_settings::fetchAll().isValid());
    // The stored colour must win over the built-in that the fetch also supplies for this key.
    QCOMPARE(color_settings::getColorByProject(QStringLiteral("ENTITY_DEFAULT"))->getColor1(), QColor(9, 9, 9));
    QVERIFY(color_settings::getColorByComment(QStringLiteral("COMMENT_DEFAULT"), 3)->getColorLevel()
            == QStringLiteral("COMMENT"));
}

void ColorSettingsStorageTest::noProjectChangesNothing()
{
    color_test::color_storage_project project;
    color_test::storeOnly({color_test::testColorRecord(QStringLiteral("ENTITY"), QStringLiteral("ENTITY_DEFAULT|4"))});
    // The project is terminated by hand because the fixture's destructor does so only for a
    // current project, and the next line leaves none.
    context::ctx_project::getProject()->terminate();
    context::ctx_project::setProject(model::project_ptr());
    color_settings::insertOrUpdateColor(color_test::testColorRecord(QStringLiteral("ENUM"), QStringLiteral("ENUM_DEFAULT|5")));

    // With no project both calls report success and do nothing: the lists keep the stored ENTITY
    // record and the new ENUM record, and the file does not receive the latter.
    QVERIFY(!color_settings::fetchAll().isValid());
    QVERIFY(!color_settings::saveAll().isValid());
    QCOMPARE(color_settings::m_lstColorByEntity.count(), 1L);
    QCOMPARE(color_settings::m_lstColorByEnum.count(), 1L);
    QCOMPARE(project.rows(), QStringList{QStringLiteral("ENTITY ENTITY_DEFAULT|4")});
}

void ColorSettingsStorageTest::refusedStatements_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QStringList>("rowsAfter");
    // The delete has already run when the insert fails. RAISE(ABORT) undoes only its own
    // statement, so the old row comes back only if the save rolls back its transaction.
    QTest::newRow("insert refused: the delete is rolled back")
        << QStringLiteral("CREATE TRIGGER no_color_insert BEFORE INSERT ON t_view_color_settings "
                          "BEGIN SELECT RAISE(ABORT, 'colour insert refused'); END")
        << QStringList{QStringLiteral("ENTITY ENTITY_DEFAULT|4")};
    // The stored row is needed for this case, since SQLite runs the trigger once per deleted row
    // and an empty table would not fire it. A save that carried on after the failure would add
    // rows to the expected one.
    QTest::newRow("delete refused: nothing is inserted")
        << QStringLiteral("CREATE TRIGGER no_color_delete BEFORE DELETE ON t_view_color_settings "
                          "BEGIN SELECT RAISE(ABORT, 'colour delete refused'); END")
        << QStringList{QStringLiteral("ENTITY ENTITY_DEFAULT|4")};
}

void ColorSettingsStorageTest::refusedStatements()
{
    QFETCH(QString, trigger);
    QFETCH(QStringList, rowsAfter);
    color_test::color_storage_project project;
    color_test::storeOnly({color_test::testColorRecord(QStringLiteral("ENTITY"), QStringLiteral("ENTITY_DEFAULT|4"))});
    QVERIFY(project.exec(trigger));
    // The fetch succeeds under either trigger, as it neither inserts nor deletes rows here. It
    // also fills the lists, so the save has records to insert.
    QVERIFY(!color_settings::fetchAll().isValid());

    const QSqlError error = color_settings::saveAll();
    QVERIFY(error.isValid());
    // Both trigger messages contain "refused", which shows that the database's own text reaches
    // the caller.
    QVERIFY2(error.text().contains(QStringLiteral("refused")), qPrintable(error.text()));
    QCOMPARE(project.rows(), rowsAfter);
}

void ColorSettingsStorageTest::noSaveAfterAFailedFetch()
{
    color_test::color_storage_project project;
    color_test::storeOnly({color_test::testColorRecord(QStringLiteral("NAMESPACE"), QStringLiteral("ENTITY_DEFAULT|b"))});
    const QString connection = QStringLiteral("color_lock_holder");
    {
        // A second connection takes an exclusive lock, which keeps the project's connection from
        // reading while fetchAll() runs.
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        holder.setDatabaseName(project.path);
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(color_settings::fetchAll().isValid());
        // The lock is released before the save, so the refusal below comes from the failed fetch
        // and not from a locked file.
        QVERIFY(lock.exec(QStringLiteral("COMMIT")));
    }
    // The database and query objects must be gone before the connection is removed, which is why
    // they live in the inner block.
    QSqlDatabase::removeDatabase(connection);

    // The lists are now empty although the file still has a row. Saving them would delete that
    // row, and the refusal prevents this.
    QCOMPARE(color_settings::m_lstColorByNamespace.count(), 0L);
    const QSqlError refused = color_settings::saveAll();
    QCOMPARE(refused.text(), QString::fromLatin1(colorSaveRefusedText));
    QCOMPARE(project.rows(), QStringList{QStringLiteral("NAMESPACE ENTITY_DEFAULT|b")});

    // A successful fetch lifts the refusal, and the save then writes 16 project records and the
    // stored one.
    QVERIFY(!color_settings::fetchAll().isValid());
    QVERIFY(!color_settings::saveAll().isValid());
    QCOMPARE(project.rows().size(), 17);
}

TVL_TEST_CLASS(ColorSettingsStorageTest);

#include "color_settings_storage_test.moc"
