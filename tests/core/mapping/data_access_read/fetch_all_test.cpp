/*
 * Reads whole tables or the rows of a user query into a list and into a keyed collection, and
 * checks the objects, their order, the error and the hook calls. Both container kinds run the same
 * cases: fetchCases() builds the table, fetchCase() seeds a file and runs the fetch, and
 * checkCase() compares the outcome. The containers start with an element that the file does not
 * hold, so leftovers show up. The remaining tests build their own tables for states the shared
 * cases do not cover, such as repeated ids and values of the wrong type.
 */
#include "support/test_registry.h"
#include "core/mapping/data_access_read/read_fixtures.h"
#include "core/mapping/data_access_read/kz_dao_read.h"

#include <QSqlError>
#include <QTest>

using namespace read_test;

namespace {

// The user query of a case: its text, and the value of ":rank" when it has one.
kz::KzSqlQuery userQuery(const QString &text, const QVariant &rank)
{
    kz::KzSqlQuery query(text);
    // Cases without the placeholder carry an invalid QVariant as rank, which is not bound.
    if (text.contains(QStringLiteral(":rank")))
        query.bind(QStringLiteral(":rank"), rank);
    return query;
}

} // namespace

// The rows of a table, all or those a user query selects, into a container.
class FetchAllTest : public QObject
{
    Q_OBJECT

private slots:
    void fetchIntoList_data() { fetchCases(); }

    void fetchIntoList()
    {
        // No stored row has id 77 and no case expects it, so this element must be gone after the
        // fetch, also when the fetch fails.
        note_list notes{noteWithId(77)};
        QSqlError result;
        // The helper returns a bool because QVERIFY returns from the function it stands in without
        // a value; checking here ends the test itself.
        QVERIFY(fetchCase(notes, result));
        checkCase(result, notes);
    }

    void fetchIntoCollection_data() { fetchCases(); }

    void fetchIntoCollection()
    {
        note_collection notes;
        notes.insert(77, noteWithId(77));
        QSqlError result;
        QVERIFY(fetchCase(notes, result));
        checkCase(result, valuesOf(notes));
        // The key comes from the id each object read, at the same position. With the rows 2 and 3
        // selected, the keys are 2 and 3, not 0 and 1.
        for (long i = 0; i < notes.count(); ++i)
            QCOMPARE(notes.getKeyByPosition(i), notes.getByPosition(i)->m_id);
    }

    void emptyTableGivesEmptyContainer()
    {
        SqliteFile file;
        QVERIFY(file.seedNotes({}));
        resetHookJournal();
        note_list notes{noteWithId(77)};
        QVERIFY(!kz::dao::fetch_all(notes).isValid());
        QVERIFY(notes.isEmpty());
        // The before hook runs per row and not per call, so a table without rows leaves no entry.
        QCOMPARE(hookJournal().entries, QStringList());
    }

    void failedConnectionEmptiesTheContainer()
    {
        SqliteFile file;
        file.makeUnreachable();
        note_collection notes;
        notes.insert(77, noteWithId(77));
        // The old element is dropped even though no statement could run, so a caller must not
        // count on keeping its former contents after an error.
        QVERIFY(kz::dao::fetch_all(notes).text().contains(QStringLiteral("Unable to open")));
        QCOMPARE(notes.count(), 0L);
    }

    void textKeyedRecordsRunNoHooks()
    {
        SqliteFile file;
        // The ids are stored in an order that is not alphabetical, so the positions checked below
        // show that the collection keeps the order of the rows instead of sorting by key.
        QVERIFY(file.seedTags({{QStringLiteral("ITEM_7"), QStringLiteral("seven")},
                               {QStringLiteral("ITEM_3"), QStringLiteral("three")}}));
        resetHookJournal();
        tag_collection tags;
        QVERIFY(!kz::dao::fetch_all(tags).isValid());
        QCOMPARE(tags.count(), 2L);
        QCOMPARE(tags.getKeyByPosition(0), QStringLiteral("ITEM_7"));
        QCOMPARE(tags.getKeyByPosition(1), QStringLiteral("ITEM_3"));
        QCOMPARE(tags.getByKey(QStringLiteral("ITEM_3"))->m_caption, QStringLiteral("three"));
        QCOMPARE(hookJournal().entries, QStringList());
    }

    // A table whose id column is no key: repeated ids key two elements, the
    // later one indexed.
    void repeatedIdsAsKeysOfACollection()
    {
        SqliteFile file;
        // Created by hand without a primary key, since a key column would refuse the second row
        // with id 2.
        QVERIFY(file.exec(QStringLiteral("CREATE TABLE t_note (id, title TEXT, rank INTEGER)")));
        const QList<QVariantList> rows{{2, QStringLiteral("first"), 1}, {2, QStringLiteral("second"), 2}};
        for (const QVariantList &row : rows)
            QVERIFY(file.exec(QStringLiteral("INSERT INTO t_note VALUES (?, ?, ?)"), row));
        resetHookJournal();
        note_collection notes;
        note_list list;
        QVERIFY(!kz::dao::fetch_all(notes).isValid());
        QVERIFY(!kz::dao::fetch_all(list).isValid());
        // Both rows stay in the collection although they share a key; only the lookup by key has
        // to choose between them.
        QCOMPARE(notes.count(), 2L);
        QCOMPARE(list.count(), 2);
        QCOMPARE(notes.getByKey(2)->m_title, QStringLiteral("second"));
    }

    // A stored value that its member cannot take (a text in a numeric id,
    // or in a number) fails the read, naming the member, its class, the row
    // and the file; the rows before it stay.
    void aValueItsMemberCannotTakeFailsTheRead_data()
    {
        QTest::addColumn<QVariantList>("row");
        QTest::addColumn<QString>("named");
        // The id itself cannot be converted, so the message quotes the stored text, "abc", to name
        // the row.
        QTest::newRow("a text id") << QVariantList{QStringLiteral("abc"), QStringLiteral("text"), 3}
                                   << "member 'id' of class 'read_test::note', row id abc";
        // Here the id 5 is readable and the failure comes later, at the rank.
        QTest::newRow("a text rank") << QVariantList{5, QStringLiteral("text"), QStringLiteral("high")}
                                     << "member 'rank' of class 'read_test::note', row id 5";
    }

    void aValueItsMemberCannotTakeFailsTheRead()
    {
        QFETCH(QVariantList, row);
        QFETCH(QString, named);
        SqliteFile file;
        // SQLite keeps a text in a column without a type, and also in an INTEGER column when the
        // text does not look like a number. That is how "abc" and "high" get stored at all.
        QVERIFY(file.exec(QStringLiteral("CREATE TABLE t_note (id, title TEXT, rank INTEGER)")));
        // A readable row goes in first, so that the failure comes after one object has been added.
        QVERIFY(file.exec(QStringLiteral("INSERT INTO t_note VALUES (1, 'kept', 1)")));
        QVERIFY(file.exec(QStringLiteral("INSERT INTO t_note VALUES (?, ?, ?)"), row));
        note_collection notes;
        const QSqlError error = kz::dao::fetch_all(notes);
        QVERIFY(error.isValid());
        QCOMPARE(error.driverText(), QStringLiteral("Unable to read a stored value (fetch all)"));
        // Only the start is compared: the file's path follows the quote and is not part of the
        // case.
        QVERIFY2(error.databaseText().startsWith(named + QStringLiteral(", file '")), qPrintable(error.text()));
        // The row that failed adds no half-read object; the one before it remains.
        QCOMPARE(notes.count(), 1L);
        QCOMPARE(notes.getByPosition(0)->m_title, QStringLiteral("kept"));
    }

private:
    // Used by both _data slots, so a case added here runs for the list and for the collection and
    // must hold for both.
    static void fetchCases()
    {
        QTest::addColumn<QString>("queryText");
        QTest::addColumn<QVariant>("rank");
        QTest::addColumn<QStringList>("columns");
        // Number of the hook call that refuses, counted from 1, with 0 for none. With 2, the first
        // row passes and the second is refused.
        QTest::addColumn<int>("failBeforeAt");
        QTest::addColumn<int>("failAfterAt");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("objects");
        QTest::addColumn<QStringList>("hooks");

        const QString alpha = QStringLiteral("1 alpha 10");
        const QString beta = QStringLiteral("2 beta 20");
        const QString gamma = QStringLiteral("3 gamma 30");
        // The before hook runs on a new object whose id has not been read yet, hence 0 for each
        // row; the after hook already sees the id of the row.
        const QString before = QStringLiteral("before 0");
        const QStringList allHooks{before, QStringLiteral("after 1"), before,
                                   QStringLiteral("after 2"), before, QStringLiteral("after 3")};
        const QString over = QStringLiteral("WHERE t_note.rank > :rank");
        QTest::newRow("every row in row order") << QString() << QVariant() << QStringList() << 0
                                                << 0 << QString()
                                                << QStringList{alpha, beta, gamma} << allHooks;
        // A star in first place asks for all members, so the title listed after it changes
        // nothing.
        QTest::newRow("star first reads every member")
            << QString() << QVariant()
            << QStringList{QStringLiteral("*"), QStringLiteral("title")} << 0 << 0 << QString()
            << QStringList{alpha, beta, gamma} << allHooks;
        // The id is read even when it is not listed. The rank is not, and stays at the 0 of a new
        // object.
        QTest::newRow("listed column and the id")
            << QString() << QVariant() << QStringList{QStringLiteral("title")} << 0 << 0
            << QString()
            << QStringList{QStringLiteral("1 alpha 0"), QStringLiteral("2 beta 0"),
                           QStringLiteral("3 gamma 0")}
            << allHooks;
        QTest::newRow("user query narrows the rows")
            << over << QVariant(15) << QStringList() << 0 << 0 << QString()
            << QStringList{beta, gamma}
            << QStringList{before, QStringLiteral("after 2"), before, QStringLiteral("after 3")};
        QTest::newRow("user query without a match")
            << over << QVariant(99) << QStringList() << 0 << 0 << QString() << QStringList()
            << QStringList();
        QTest::newRow("failing user query")
            << QStringLiteral("WHERE nowhere = 1") << QVariant() << QStringList() << 0 << 0
            << QStringLiteral("Unable to execute") << QStringList() << QStringList();
        // An unknown column is refused while the statement is built, so no row is read and no hook
        // runs.
        QTest::newRow("rejected column list")
            << QString() << QVariant() << QStringList{QStringLiteral("colour")} << 0 << 0
            << QStringLiteral("Empty statement") << QStringList() << QStringList();
        // The refused row leaves a "before" entry without its "after", and the rows behind it are
        // not read.
        QTest::newRow("before hook refuses the second row")
            << QString() << QVariant() << QStringList() << 2 << 0
            << QStringLiteral("before-fetch refused") << QStringList{alpha}
            << QStringList{before, QStringLiteral("after 1"), before};
        // The second row was read, as "after 2" shows, yet its object is left out of the
        // container. Rows read earlier stay.
        QTest::newRow("after hook refuses the second row")
            << QString() << QVariant() << QStringList() << 0 << 2
            << QStringLiteral("after-fetch refused") << QStringList{alpha}
            << QStringList{before, QStringLiteral("after 1"), before, QStringLiteral("after 2")};
    }

    // Runs the case's fetch into the container over a file of three notes.
    template <class C>
    static bool fetchCase(C &notes, QSqlError &result)
    {
        QFETCH(QString, queryText);
        QFETCH(QVariant, rank);
        QFETCH(QStringList, columns);
        QFETCH(int, failBeforeAt);
        QFETCH(int, failAfterAt);
        // The file lives only as long as this helper; the checks run after it is gone and need
        // nothing but the container and the journal.
        SqliteFile file;
        if (!file.seedNotes(threeNotes()))
            return false;
        // Must come before the fetch, as it sets which hook calls refuse and clears the entries of
        // the previous case.
        resetHookJournal(failBeforeAt, failAfterAt);
        result = kz::dao::fetch_by_query(userQuery(queryText, rank), notes, nullptr, columns);
        return true;
    }

    // A failed comparison returns from this helper only, so whatever the calling test does after
    // it still runs.
    static void checkCase(const QSqlError &result, const note_list &notes)
    {
        QFETCH(QString, error);
        QFETCH(QStringList, objects);
        QFETCH(QStringList, hooks);
        QCOMPARE(result.isValid(), !error.isEmpty());
        QVERIFY2(result.text().contains(error), qPrintable(result.text()));
        // Each object becomes one text of id, title and rank, so a single comparison covers the
        // values, the order and the number of elements.
        QCOMPARE(describe(notes), objects);
        QCOMPARE(hookJournal().entries, hooks);
    }
};

TVL_TEST_CLASS(FetchAllTest);

#include "fetch_all_test.moc"
