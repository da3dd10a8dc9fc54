/*
 * Runs caller-written SELECT statements through kz::dao::execute_query and checks how rows become
 * objects. The target is a single note, a list or a keyed collection, filled from columns whose
 * names match members. Tests seed three notes, reset the shared hook journal, run the query and
 * compare the result with its text form from describe(). The journal records the fetch hooks in
 * call order and can make a chosen call fail, so it has to be reset before each run.
 */
#include "support/test_registry.h"
#include "core/mapping/data_access_read/read_fixtures.h"
#include "core/mapping/data_access_read/kz_dao_read.h"

#include <QSqlError>
#include <QTest>

using namespace read_test;

namespace {

// Binds 15 where the text has the placeholder. Of the seeded ranks 10, 20 and 30, a condition
// "rank > :low" then keeps beta and gamma.
kz::KzSqlQuery queryOf(const QString &text)
{
    kz::KzSqlQuery query(text);
    if (text.contains(QStringLiteral(":low")))
        query.bind(QStringLiteral(":low"), 15);
    return query;
}

} // namespace

// Statements written in full by the caller, their columns matched to members
// by name or alias.
class CustomQueryTest : public QObject
{
    Q_OBJECT

private slots:
    void intoOneObject_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("failBeforeAt");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QStringList>("hooks");

        // The text form of the object as it is before the query; rows that expect it demand that a
        // failed or empty query changes nothing.
        const QString untouched = QStringLiteral("9 kept -1");
        // Two rows match, ids 2 and 3, and the object takes the first. The before hook still sees
        // the old id 9, the after hook the fetched 2.
        QTest::newRow("columns by name, bound value")
            << QStringLiteral("SELECT id, title, rank FROM t_note WHERE rank > :low ORDER BY id")
            << 0 << QString() << QStringLiteral("2 beta 20")
            << QStringList{QStringLiteral("before 9"), QStringLiteral("after 2")};
        // Just title has a matching column: colour is skipped without an error, while id 9 and
        // rank -1 keep their old values. Both hooks therefore see id 9.
        QTest::newRow("alias, unmatched columns ignored, missing members kept")
            << QStringLiteral("SELECT upper(title) AS title, 5 AS colour FROM t_note WHERE id = 3")
            << 0 << QString() << QStringLiteral("9 GAMMA -1")
            << QStringList{QStringLiteral("before 9"), QStringLiteral("after 9")};
        QTest::newRow("repeated column: the later value stays")
            << QStringLiteral("SELECT 'first' AS title, 'second' AS title") << 0 << QString()
            << QStringLiteral("9 second -1")
            << QStringList{QStringLiteral("before 9"), QStringLiteral("after 9")};
        // Finding nothing is not an error, so a caller cannot tell it from a hit by the result
        // alone; the unchanged object shows it.
        QTest::newRow("no row is success and runs no hook")
            << QStringLiteral("SELECT id, title FROM t_note WHERE id = 42") << 0 << QString()
            << untouched << QStringList();
        QTest::newRow("empty text") << QString() << 0 << QStringLiteral("Empty statement")
                                    << untouched << QStringList();
        QTest::newRow("refused when prepared")
            << QStringLiteral("SELECT FROM WHERE") << 0
            << QStringLiteral("Unable to prepare the statement") << untouched << QStringList();
        // The first before hook is told to fail. It is journalled all the same, but no column is
        // written and no after hook runs.
        QTest::newRow("before hook refuses")
            << QStringLiteral("SELECT id, title FROM t_note WHERE id = 1") << 1
            << QStringLiteral("before-fetch refused") << untouched
            << QStringList{QStringLiteral("before 9")};
    }

    void intoOneObject()
    {
        QFETCH(QString, sql);
        QFETCH(int, failBeforeAt);
        QFETCH(QString, error);
        QFETCH(QString, object);
        QFETCH(QStringList, hooks);

        SqliteFile file;
        QVERIFY(file.seedNotes(threeNotes()));
        resetHookJournal(failBeforeAt);
        // All three values differ from a default note and from the seeded ones, so kept, fetched
        // and reset members can be told apart.
        note read{9, QStringLiteral("kept"), -1};
        kz::KzSqlQuery query = queryOf(sql);

        const QSqlError result = kz::dao::execute_query(query, read);

        QCOMPARE(result.isValid(), !error.isEmpty());
        QVERIFY2(result.text().contains(error), qPrintable(result.text()));
        // describe() takes a list, so the note is copied into a list of one.
        QCOMPARE(describe(note_list{std::make_shared<note>(read)}), QStringList{object});
        QCOMPARE(hookJournal().entries, hooks);
    }

    void intoContainers_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("failAfterAt");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("keyed");

        // The list and the collection both keep the descending order of the statement; the keys 3
        // and 2 do not get sorted.
        QTest::newRow("rows in order, keyed by id")
            << QStringLiteral(
                   "SELECT id, title, rank FROM t_note WHERE rank > :low ORDER BY id DESC")
            << 0 << QString()
            << QStringList{QStringLiteral("3 gamma 30"), QStringLiteral("2 beta 20")}
            << QStringList{QStringLiteral("3: 3 gamma 30"), QStringLiteral("2: 2 beta 20")};
        // With no id to take, the key is the row's position from 0: 0, 1, 2. The elements
        // themselves keep the default id 0.
        QTest::newRow("without the id column the keys count rows")
            << QStringLiteral("SELECT title FROM t_note ORDER BY id") << 0 << QString()
            << QStringList{QStringLiteral("0 alpha 0"), QStringLiteral("0 beta 0"),
                           QStringLiteral("0 gamma 0")}
            << QStringList{QStringLiteral("0: 0 alpha 0"), QStringLiteral("1: 0 beta 0"),
                           QStringLiteral("2: 0 gamma 0")};
        // A row still yields an element when nothing in it matches. The two blanks in "0  0"
        // enclose the empty title.
        QTest::newRow("no matching column gives default elements")
            << QStringLiteral("SELECT 1 AS colour UNION ALL SELECT 2") << 0 << QString()
            << QStringList{QStringLiteral("0  0"), QStringLiteral("0  0")}
            << QStringList{QStringLiteral("0: 0  0"), QStringLiteral("1: 0  0")};
        // The collection accepts equal keys: both rows have id 2, and neither replaces the other.
        QTest::newRow("repeated ids all stay")
            << QStringLiteral("SELECT 2 AS id, 'x' AS title UNION ALL SELECT 2, 'y'") << 0
            << QString() << QStringList{QStringLiteral("2 x 0"), QStringLiteral("2 y 0")}
            << QStringList{QStringLiteral("2: 2 x 0"), QStringLiteral("2: 2 y 0")};
        // The second after hook fails. The first row stays in the container, the refused one is
        // not added and the third is not reached, so an error can come with a partly filled
        // container.
        QTest::newRow("after hook refuses the second row")
            << QStringLiteral("SELECT id, title, rank FROM t_note ORDER BY id") << 2
            << QStringLiteral("after-fetch refused") << QStringList{QStringLiteral("1 alpha 10")}
            << QStringList{QStringLiteral("1: 1 alpha 10")};
        QTest::newRow("failing statement leaves the container empty")
            << QStringLiteral("SELECT nowhere FROM t_note") << 0
            << QStringLiteral("Unable to prepare the statement") << QStringList() << QStringList();
        QTest::newRow("empty text leaves the container empty")
            << QString() << 0 << QStringLiteral("Empty statement") << QStringList()
            << QStringList();
    }

    void intoContainers()
    {
        QFETCH(QString, sql);
        QFETCH(int, failAfterAt);
        QFETCH(QString, error);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, keyed);

        SqliteFile file;
        QVERIFY(file.seedNotes(threeNotes()));
        // Both containers start with an element 77 that no row expects back, so they have to be
        // emptied before filling, even when the statement fails.
        note_list list{noteWithId(77)};
        note_collection collection;
        collection.insert(77, noteWithId(77));

        resetHookJournal(0, failAfterAt);
        kz::KzSqlQuery listQuery = queryOf(sql);
        const QSqlError listResult = kz::dao::execute_query(listQuery, list);
        // The list run has already used up hook calls. Without this second reset, a failure meant
        // for the collection's second row would not be counted from its first.
        resetHookJournal(0, failAfterAt);
        // A separate query with its own binding, so that the second run does not depend on the
        // state the first one left.
        kz::KzSqlQuery collectionQuery = queryOf(sql);
        const QSqlError collectionResult = kz::dao::execute_query(collectionQuery, collection);

        for (const QSqlError &result : {listResult, collectionResult}) {
            QCOMPARE(result.isValid(), !error.isEmpty());
            QVERIFY2(result.text().contains(error), qPrintable(result.text()));
        }
        QCOMPARE(describe(list), listed);
        QCOMPARE(describe(collection), keyed);
    }

    // Both before hooks see id 0, so a new default object is made per row rather than the last one
    // reused. The hooks alternate row by row: before and after for id 1, then before and after for
    // id 2.
    void eachRowRunsBothHooks()
    {
        SqliteFile file;
        QVERIFY(file.seedNotes(threeNotes()));
        resetHookJournal();
        note_list notes;
        kz::KzSqlQuery query(QStringLiteral("SELECT id FROM t_note WHERE id < 3 ORDER BY id"));
        QVERIFY(!kz::dao::execute_query(query, notes).isValid());
        QCOMPARE(hookJournal().entries,
                 (QStringList{QStringLiteral("before 0"), QStringLiteral("after 1"),
                              QStringLiteral("before 0"), QStringLiteral("after 2")}));
    }
};

TVL_TEST_CLASS(CustomQueryTest);

#include "custom_query_test.moc"
