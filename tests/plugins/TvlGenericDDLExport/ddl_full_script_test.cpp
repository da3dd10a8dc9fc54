// The full-schema script: its file name and layout, which entities and
// relationships it writes and in which order, its progress messages, a user
// script failing in the middle, a file that cannot be opened, and a quoted
// table name run on SQLite.

#include "context_fixtures.h"
#include "ddl_test_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/tools/trust_service.h"
#include "support/test_registry.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>


namespace {

// Saves author (key, name), book (key, indexed title, many-to-one author,
// many-to-one parent book) and audit (excluded from the scripts).
void ddlSaveLibrary(ddl_test::project_on_disk &disk)
{
    // The book relation below takes this same object as its target, so the author is saved before
    // the book.
    const model::entity_ptr author = ddl_test::entity(0, QStringLiteral("author"), QStringLiteral("t_author"));
    ddl_test::property(author, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    ddl_test::property(author, 0, QStringLiteral("name"), QStringLiteral("QString"))->setAllowNull(false);
    disk.save(author);
    const model::entity_ptr audit = ddl_test::entity(0, QStringLiteral("audit"), QStringLiteral("t_audit"));
    // The value is matched without regard to letter case, so "False" excludes t_audit just as "0"
    // would. The expected scripts in this file therefore never name t_audit.
    audit->setMetaData(QStringLiteral("DDL_EXPORT_CREATE_TABLE"), QStringLiteral("False"));
    ddl_test::property(audit, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    ddl_test::property(audit, 0, QStringLiteral("text"), QStringLiteral("QString"));
    disk.save(audit);
    const model::entity_ptr book = ddl_test::entity(0, QStringLiteral("book"), QStringLiteral("t_book"));
    ddl_test::property(book, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    const model::property_ptr title = ddl_test::property(book, 0, QStringLiteral("title"), QStringLiteral("QString"));
    title->setIsIndex(true);
    // The orders 1, 2 and 3 put title, author_id and parent_id after the key, which is the column
    // order of the expected CREATE TABLE. Changing one of them changes the expected text.
    title->setOrder(1);
    const model::property_ptr writer =
        ddl_test::relation(book, 0, QStringLiteral("author"), author, model::relationship::many_to_one, 0);
    writer->setColumnName(QStringLiteral("author_id"));
    writer->setOrder(2);
    disk.save(book);
    // The book is its own target here, so it is saved once without this property and saved again
    // with it.
    const model::property_ptr parent =
        ddl_test::relation(book, 0, QStringLiteral("parent"), book, model::relationship::many_to_one, 0);
    parent->setColumnName(QStringLiteral("parent_id"));
    parent->setOrder(3);
    disk.save(book);
    // After the reload the tests export what the project file holds, not the objects that were
    // built here.
    disk.reload();
}

// A plug-in that writes the full schema of the default dialect into the
// fixture's export folder.
void ddlSetUpFull(plugin::ddl_export &ddl, const ddl_test::project_on_disk &disk, bool relationships)
{
    ddl.setDDLExportPath(disk.exportDir());
    ddl.setDatabaseType(plugin::ddl_export::default_db);
    ddl.setExportRelationships(relationships);
    // The settings have to be saved, because exportProject starts by loading the stored values. A
    // setter called after this line would not reach such a run. saveSettings returns an SQL error
    // object that is valid only when something failed, hence the negation.
    QVERIFY(!ddl.saveSettings().isValid());
}

QString ddlFullPath(const ddl_test::project_on_disk &disk)
{
    // The name is made of the project "shop", the database type and the kind of schema. With mysql
    // as the type it would be shop_mysql_db_schema_full.sql.
    return QDir(disk.exportDir()).filePath(QStringLiteral("shop_default_db_schema_full.sql"));
}

} // namespace

class DdlFullScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void statementsInOrder_data();
    void statementsInOrder();
    void firstVersionOfAnEvolution();
    void progressMessages();
    void scriptFailingAtTheThirdTable();
    void fileThatCannotBeOpened();
    void fullDiskFailsAndLeavesNoScript();
    void linkToDeviceIsRefused();
    void quotedTableNameRunsOnSqlite();
};

TVL_TEST_CLASS(DdlFullScriptTest);

void DdlFullScriptTest::cleanup()
{
    // Runs after each test function and each data row, passed or failed. Trust given with
    // trustForRun sits in a process-wide instance and would otherwise carry over to the next test.
    tools::trust_service::instance().resetForTests();
    context_test::restartContexts();
}

void DdlFullScriptTest::statementsInOrder_data()
{
    QTest::addColumn<bool>("relationships");
    QTest::addColumn<QString>("expected");

    // This part is common to both rows. The author's name is NOT NULL because of
    // setAllowNull(false), while title may be null. The two relation columns are INTEGER like the
    // keys they refer to. The closing blank line is left to the rows, since foreign keys may come
    // before it.
    const QString tables = QStringLiteral(
        "\nCREATE TABLE t_author (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL);\n"
        "CREATE TABLE t_book (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, title TEXT, author_id INTEGER, "
        "parent_id INTEGER);\n"
        "CREATE INDEX idx_t_book_title ON t_book (title);\n");
    QTest::newRow("excluded and unsaved entities are skipped, a self relation gets its foreign key, "
                  "foreign keys come after the indexes")
        << true
        << tables + QStringLiteral("ALTER TABLE t_book ADD CONSTRAINT fk_t_book_author_id FOREIGN KEY (author_id) "
                                   "REFERENCES t_author (id);\n"
                                   "ALTER TABLE t_book ADD CONSTRAINT fk_t_book_parent_id FOREIGN KEY (parent_id) "
                                   "REFERENCES t_book (id);\n\n");
    // Only the ALTER TABLE statements go away: author_id and parent_id are still columns of
    // t_book, as they belong to the shared text above.
    QTest::newRow("without relationships no foreign key") << false << tables + QStringLiteral("\n");
}

void DdlFullScriptTest::statementsInOrder()
{
    QFETCH(bool, relationships);
    QFETCH(QString, expected);

    ddl_test::project_on_disk disk;
    ddlSaveLibrary(disk);
    // The ghost goes straight into the project's entity list and is never passed to save(), so the
    // list holds an entity that the file does not have. The expected text has no t_ghost.
    const model::entity_ptr unsaved = ddl_test::entity(0, QStringLiteral("ghost"), QStringLiteral("t_ghost"));
    ddl_test::property(unsaved, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    disk.project()->getListOfAllEntities()->insert(0, unsaved);
    plugin::ddl_export ddl;
    ddlSetUpFull(ddl, disk, relationships);

    QVERIFY(ddl.exportProject(*disk.project()));
    QCOMPARE(ddl_test::readText(ddlFullPath(disk)), expected);
    // A second export over the existing file must give the same text, which shows that the script
    // is replaced and not appended to.
    QVERIFY(ddl.exportProject(*disk.project()));
    QCOMPARE(ddl_test::readText(ddlFullPath(disk)), expected);
}

void DdlFullScriptTest::firstVersionOfAnEvolution()
{
    ddl_test::project_on_disk disk;
    ddlSaveLibrary(disk);
    plugin::ddl_export ddl;
    ddlSetUpFull(ddl, disk, false);
    // This mode is set on the object only and is not saved. That is enough here, because the
    // builder is called directly with this plug-in and not through exportProject.
    ddl.setExportDatabaseSchema(plugin::ddl_export::evolution);
    ddl_test::test_builder builder(&ddl);

    // With false the call succeeds but writes nothing. With true it writes the script, whose name
    // ends in v1 instead of full.
    QVERIFY(builder.buildSchemaFull(*disk.project(), false));
    QVERIFY(ddl_test::fileNames(disk.exportDir()).isEmpty());
    QVERIFY(builder.buildSchemaFull(*disk.project(), true));
    QCOMPARE(ddl_test::fileNames(disk.exportDir()), QStringList{QStringLiteral("shop_default_db_schema_v1.sql")});
}

void DdlFullScriptTest::progressMessages()
{
    ddl_test::project_on_disk disk;
    const model::entity_ptr author = ddl_test::entity(0, QStringLiteral("author"), QStringLiteral("t_author"));
    // The namespace shows up in the messages, which must name the entity 'lib::author' and the
    // property 'lib::author::name'.
    author->setNamespace(QStringLiteral("lib"));
    ddl_test::property(author, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    ddl_test::property(author, 0, QStringLiteral("name"), QStringLiteral("QString"))->setIsIndex(true);
    disk.save(author);
    disk.reload();
    plugin::ddl_export ddl;
    ddlSetUpFull(ddl, disk, false);
    // The spy is attached after the settings are saved, so it records the messages of the export
    // alone.
    QSignalSpy messages(&ddl, &plugin::ddl_export::onMessage);

    QVERIFY(ddl.exportProject(*disk.project()));
    const QString path = ddlFullPath(disk);
    const QString end = QStringLiteral(" (") + path + QStringLiteral(")");
    // The first four messages end with the script path in parentheses, while the last one names
    // the project and puts the path between quotes.
    const QStringList expected{
        QStringLiteral("Full database schema : DDL export begin") + end,
        QStringLiteral("Full database schema : create table DDL SQL script for entity 'lib::author'") + end,
        QStringLiteral("Full database schema : create index DDL SQL script for property 'lib::author::name'") + end,
        QStringLiteral("Full database schema : DDL export end") + end,
        QStringLiteral("Full database schema DDL SQL script created for project 'shop' : '") + path
            + QStringLiteral("'")};
    QStringList texts;
    for (const QList<QVariant> &message : messages) {
        texts << message.at(0).toString();
        // The second argument is 1 for these ordinary messages. The failing script test below
        // expects 3 for its error.
        QCOMPARE(message.at(1).toInt(), 1);
        QCOMPARE(message.at(2).toInt(), 10000);
    }
    // Comparing whole lists checks the order too, and that no further message was sent.
    QCOMPARE(texts, expected);
}

void DdlFullScriptTest::scriptFailingAtTheThirdTable()
{
    ddl_test::project_on_disk disk;
    ddlSaveLibrary(disk);
    // The library gives only two tables, author and book, because audit is excluded. The shelf
    // supplies the third one that the script waits for.
    const model::entity_ptr shelf = ddl_test::entity(0, QStringLiteral("shelf"), QStringLiteral("t_shelf"));
    ddl_test::property(shelf, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    ddl_test::property(shelf, 0, QStringLiteral("place"), QStringLiteral("QString"));
    disk.save(shelf);
    disk.reload();
    const QString script = QDir(disk.location()).filePath(QStringLiteral("third.js"));
    // The counter stands outside the function so that it keeps its value between calls. args[5]
    // names the step and args[0] holds the SQL text, whose lower-case form is handed back. A
    // returned text that starts with [CustomScriptError] makes the export fail with that text as
    // its reason.
    QVERIFY(ddl_test::writeScript(script, "var tables = 0;\n"
                                          "({ customProcess: function (args) {\n"
                                          "    if (args[5] === 'CREATE_TABLE' && ++tables === 3)\n"
                                          "        return '[CustomScriptError] third table';\n"
                                          "    return args[0].toLowerCase();\n"
                                          "} })\n"));
    // Without this the export would stop at the trust check and never call the script.
    tools::trust_service::instance().trustForRun(script);
    plugin::ddl_export ddl;
    // Set before ddlSetUpFull, which saves the settings; the export then loads the script path
    // from the project file.
    ddl.setCustomScriptFile(script);
    ddlSetUpFull(ddl, disk, false);
    QSignalSpy messages(&ddl, &plugin::ddl_export::onMessage);

    const kz_bool result = ddl.exportProject(*disk.project());
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), QStringLiteral("[CustomScriptError] third table"));
    QCOMPARE(messages.last().at(0).toString(), QStringLiteral("[CustomScriptError] third table"));
    QCOMPARE(messages.last().at(1).toInt(), 3);
    // A run that fails leaves no script, not even the part before the fault.
    QVERIFY(!QFileInfo::exists(ddlFullPath(disk)));
}

void DdlFullScriptTest::fileThatCannotBeOpened()
{
    ddl_test::project_on_disk disk;
    ddlSaveLibrary(disk);
    plugin::ddl_export ddl;
    ddlSetUpFull(ddl, disk, false);
    // A directory is created under the script's own path. Opening it for writing as a file fails
    // whatever rights the user has, so the test does not depend on file permissions.
    QVERIFY(QDir().mkpath(ddlFullPath(disk)));

    const kz_bool result = ddl.exportProject(*disk.project());
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), QStringLiteral("An error occurred opening SQL file : ") + ddlFullPath(disk));
}

void DdlFullScriptTest::fullDiskFailsAndLeavesNoScript()
{
    ddl_test::project_on_disk disk;
    ddlSaveLibrary(disk);
    plugin::ddl_export ddl;
    ddlSetUpFull(ddl, disk, true);
    QSignalSpy messages(&ddl, &plugin::ddl_export::onMessage);

    // Declared outside the block so that the write limit ends with the export, before the checks
    // start.
    kz_bool result;
    {
        // Every write fails as on a full disk.
        const context_test::no_file_growth full;
        result = ddl.exportProject(*disk.project());
    }
    QVERIFY(!result);
    // The message says writing, not opening, so this case is told apart from the one in
    // fileThatCannotBeOpened.
    QCOMPARE(result.getDescription(), QStringLiteral("An error occurred writing SQL file : ") + ddlFullPath(disk));
    // The whole folder is listed, hidden entries included, so a leftover temporary file under
    // another name would be found as well.
    QCOMPARE(QDir(QFileInfo(ddlFullPath(disk)).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    // A successful run ends with a message containing "script created", as progressMessages shows.
    // It must not appear when the write failed.
    for (const QList<QVariant> &message : messages)
        QVERIFY2(!message.at(0).toString().contains(QStringLiteral("script created")),
                 qPrintable(message.at(0).toString()));
}

void DdlFullScriptTest::linkToDeviceIsRefused()
{
    ddl_test::project_on_disk disk;
    ddlSaveLibrary(disk);
    plugin::ddl_export ddl;
    ddlSetUpFull(ddl, disk, true);
    // On Linux /dev/full can be opened, but each write to it fails for lack of space. The message
    // expected below is about the link and not about a failed write, so the link must be noticed
    // first.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), ddlFullPath(disk)));

    const kz_bool result = ddl.exportProject(*disk.project());
    QVERIFY(!result);
    QCOMPARE(result.getDescription(),
             QStringLiteral("Cannot write to '") + ddlFullPath(disk) + QStringLiteral("' : it is a symbolic link"));
    // The link must still be there with its old target, neither removed nor replaced by a regular
    // file.
    QCOMPARE(QFileInfo(ddlFullPath(disk)).symLinkTarget(), QStringLiteral("/dev/full"));
}

void DdlFullScriptTest::quotedTableNameRunsOnSqlite()
{
    ddl_test::project_on_disk disk;
    ddlSaveLibrary(disk);
    const model::entity_ptr weird = ddl_test::entity(0, QStringLiteral("weird"), QStringLiteral("t_weird"));
    ddl_test::property(weird, 0, QStringLiteral("id"), QStringLiteral("long"), QString(), true);
    ddl_test::property(weird, 0, QStringLiteral("note"), QStringLiteral("QString"));
    disk.save(weird);
    {
        // A file from elsewhere may hold a name that the editor refuses.
        const context_test::file_probe probe(disk.filePath());
        // The stored name is x"; DROP TABLE t_author;-- and its quote would end a quoted
        // identifier early if it were copied unchanged. The block closes the probe before the
        // project is reloaded.
        QVERIFY(probe.exec(QStringLiteral("UPDATE t_entity SET table_name = 'x\"; DROP TABLE t_author;--' "
                                          "WHERE name = 'weird'")));
    }
    disk.reload();
    plugin::ddl_export ddl;
    // Relationships stay off because SQLite has no statement that adds a foreign key to an
    // existing table.
    ddlSetUpFull(ddl, disk, false);

    QVERIFY(ddl.exportProject(*disk.project()));
    const QString script = ddl_test::readText(ddlFullPath(disk));
    // The inner quote is doubled, so the whole text, DROP included, is one identifier.
    QVERIFY(script.contains(QStringLiteral("CREATE TABLE \"x\"\"; DROP TABLE t_author;--\" (id INTEGER")));
    const QString database = QDir(disk.location()).filePath(QStringLiteral("run.db"));
    QCOMPARE(ddl_test::runOnSqlite(database, script), QStringList());
    // t_author is still in the catalog, so the DROP inside the name was not run. The catalog lists
    // columns by name, which is why author_id comes before id although the script creates id
    // first.
    QCOMPARE(ddl_test::sqliteCatalog(database),
             (QStringList{QStringLiteral("t_author (id INTEGER NOT NULL KEY 1, name TEXT NOT NULL)"),
                          QStringLiteral("t_book (author_id INTEGER, id INTEGER NOT NULL KEY 1, parent_id INTEGER, "
                                         "title TEXT)"),
                          QStringLiteral("t_book index (title)"),
                          QStringLiteral("x\"; DROP TABLE t_author;-- (id INTEGER NOT NULL KEY 1, note TEXT)")}));
}

#include "ddl_full_script_test.moc"
