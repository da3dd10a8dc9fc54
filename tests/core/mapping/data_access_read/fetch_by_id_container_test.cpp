/*
 * Re-reads objects that already sit in a list or keyed collection, each from the row of its own
 * id, and checks how far the walk gets when one of them fails. The two container kinds share their
 * cases: prepareCase() opens a file and builds the elements, the test runs the fetch, and
 * checkCase() releases the file and compares the outcome. The file is held in a member between
 * those two calls, so they must come in that order. Elements start with the title "kept" and the
 * rank -1, which shows whether each one was read.
 */
#include "support/test_registry.h"
#include "core/mapping/data_access_read/read_fixtures.h"
#include "core/mapping/data_access_read/kz_dao_read.h"
#include "support/debug_capture.h"

#include <QSqlError>
#include <QTest>

#include <limits>

using namespace read_test;

namespace {

// Stands for a null element in the tables below.
constexpr long kNull = std::numeric_limits<long>::min();

// One element per id, each holding its id and nothing read yet.
note_list notesOf(const QList<long> &ids)
{
    note_list notes;
    // An id equal to kNull becomes a null pointer in its place, so positions match those of the
    // case's id list.
    for (long id : ids)
        notes.append(id == kNull ? nullptr
                                 : std::make_shared<note>(note{id, QStringLiteral("kept"), -1}));
    return notes;
}

// The same elements in a keyed collection, keyed by position.
note_collection collectionOf(const note_list &notes)
{
    note_collection collection;
    // The count before each insertion serves as key, giving 0, 1, 2 and so on. For the ids 3, 1, 2
    // no key equals the id of its element, so mixing up the two would show.
    for (const note_ptr &element : notes)
        collection.insert(collection.count(), element);
    return collection;
}

} // namespace

// Every object of a list or keyed collection re-read by its own id.
class FetchByIdContainerTest : public QObject
{
    Q_OBJECT

private slots:
    void fetchList_data() { containerCases(); }

    void fetchList()
    {
        note_list notes;
        QVERIFY(prepareCase(notes));
        checkCase(kz::dao::fetch_by_id(notes, nullptr, caseColumns()), notes);
    }

    void fetchCollection_data() { containerCases(); }

    void fetchCollection()
    {
        note_list elements;
        QVERIFY(prepareCase(elements));
        note_collection notes = collectionOf(elements);
        checkCase(kz::dao::fetch_by_id(notes, nullptr, caseColumns()), valuesOf(notes));
        // The fetch refreshes the elements but must not key them anew by id, unlike a fetch of all
        // rows, which does key by id.
        for (long i = 0; i < notes.count(); ++i)
            QCOMPARE(notes.getKeyByPosition(i), i);
    }

    void emptyContainersTouchNoDatabase()
    {
        SqliteFile file;
        // With the database out of reach, success below means that no connection was needed.
        file.makeUnreachable();
        note_list list;
        note_collection collection;
        QVERIFY(!kz::dao::fetch_by_id(list).isValid());
        QVERIFY(!kz::dao::fetch_by_id(collection).isValid());
        note_list nulls{nullptr};
        // A list holding one null is not empty: it does go to the database and reports the
        // failure, although there is nothing to read.
        QVERIFY(kz::dao::fetch_by_id(nulls).isValid());
    }

    void keysPlayNoPart()
    {
        SqliteFile file;
        QVERIFY(file.seedNotes(threeNotes()));
        resetHookJournal();
        note_collection notes;
        // The key 5 and the id 3 differ on purpose; the row with id 3 is the one read, and the
        // element stays under key 5.
        notes.insert(5, noteWithId(3));
        QVERIFY(!kz::dao::fetch_by_id(notes).isValid());
        QCOMPARE(describe(notes), QStringList{QStringLiteral("5: 3 gamma 30")});
        QCOMPARE(notes.getByKey(5)->m_title, QStringLiteral("gamma"));
    }

    void classWithoutIdBuildsNoStatement()
    {
        SqliteFile file;
        // The container needs an element, because an empty one would succeed before any statement
        // is built.
        QList<std::shared_ptr<scrap>> scraps{std::make_shared<scrap>()};
        tvltest::DebugCapture capture;
        const QSqlError result = kz::dao::fetch_by_id(scraps);
        QVERIFY(result.text().contains(QStringLiteral("Empty statement")));
        QCOMPARE(capture.count(
                     QStringLiteral("[Kzeron] 'KzSqlQueryBuilder<T>' error : no id registered")),
                 1);
    }

private:
    // Shared by the list and the collection, so each row must hold for both.
    static void containerCases()
    {
        QTest::addColumn<QList<long>>("ids");
        QTest::addColumn<QStringList>("columns");
        // Counts hook calls from 1 across the whole walk, not per element; 0 means that no call
        // refuses.
        QTest::addColumn<int>("failBeforeAt");
        QTest::addColumn<int>("failAfterAt");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("objects");
        QTest::addColumn<QStringList>("hooks");

        const QString alpha = QStringLiteral("1 alpha 10");
        const QString beta = QStringLiteral("2 beta 20");
        const QString gamma = QStringLiteral("3 gamma 30");
        const QStringList hooks12{QStringLiteral("before 1"), QStringLiteral("after 1"),
                                  QStringLiteral("before 2"), QStringLiteral("after 2")};
        // The ids are out of order, so the hook entries show that the walk follows the container
        // and not the table.
        QTest::newRow("each by its own id, in container order")
            << QList<long>{3, 1, 2} << QStringList() << 0 << 0 << QString()
            << QStringList{gamma, alpha, beta}
            << QStringList{QStringLiteral("before 3"), QStringLiteral("after 3"),
                           QStringLiteral("before 1"), QStringLiteral("after 1"),
                           QStringLiteral("before 2"), QStringLiteral("after 2")};
        // The null stays where it was and gets no hook call, and the element after it is still
        // read.
        QTest::newRow("null elements skipped")
            << QList<long>{1, kNull, 2} << QStringList() << 0 << 0 << QString()
            << QStringList{alpha, QStringLiteral("null"), beta} << hooks12;
        QTest::newRow("only null elements")
            << QList<long>{kNull, kNull} << QStringList() << 0 << 0 << QString()
            << QStringList{QStringLiteral("null"), QStringLiteral("null")} << QStringList();
        // Elements are refreshed in place, so the rank that was not listed keeps its -1. A fetch
        // of all rows makes new objects and leaves 0 there.
        QTest::newRow("listed column")
            << QList<long>{1, 2} << QStringList{QStringLiteral("title")} << 0 << 0 << QString()
            << QStringList{QStringLiteral("1 alpha -1"), QStringLiteral("2 beta -1")} << hooks12;
        // Two separate objects hold id 2. Each gets its own read and its own pair of hooks, with
        // no sharing of the first result.
        QTest::newRow("same id twice is read twice")
            << QList<long>{2, 2} << QStringList() << 0 << 0 << QString()
            << QStringList{beta, beta}
            << QStringList{QStringLiteral("before 2"), QStringLiteral("after 2"),
                           QStringLiteral("before 2"), QStringLiteral("after 2")};
        // Id 0 is refused before its hook, so there is no "before 0". The first element keeps what
        // it read and the third is not reached.
        QTest::newRow("invalid id stops the walk")
            << QList<long>{1, 0, 3} << QStringList() << 0 << 0 << QStringLiteral("Invalid id")
            << QStringList{alpha, QStringLiteral("0 kept -1"), QStringLiteral("3 kept -1")}
            << QStringList{QStringLiteral("before 1"), QStringLiteral("after 1")};
        // Unlike id 0, the id 42 is valid, so its before hook runs and only the read finds that
        // there is no row.
        QTest::newRow("missing row stops the walk")
            << QList<long>{1, 42, 3} << QStringList() << 0 << 0 << QStringLiteral("No data")
            << QStringList{alpha, QStringLiteral("42 kept -1"), QStringLiteral("3 kept -1")}
            << QStringList{QStringLiteral("before 1"), QStringLiteral("after 1"),
                           QStringLiteral("before 42")};
        // The refusal comes before any member is written, so the second element is still "2 kept
        // -1".
        QTest::newRow("before hook refuses the second")
            << QList<long>{1, 2, 3} << QStringList() << 2 << 0
            << QStringLiteral("before-fetch refused")
            << QStringList{alpha, QStringLiteral("2 kept -1"), QStringLiteral("3 kept -1")}
            << QStringList{QStringLiteral("before 1"), QStringLiteral("after 1"),
                           QStringLiteral("before 2")};
        // The members are filled before the after hook runs, so the refused element holds the
        // stored values all the same, and the walk ends there.
        QTest::newRow("after hook refuses the second")
            << QList<long>{1, 2, 3} << QStringList() << 0 << 2
            << QStringLiteral("after-fetch refused")
            << QStringList{alpha, beta, QStringLiteral("3 kept -1")} << hooks12;
        // The column list is refused before the walk starts, so even the first element sees no
        // hook.
        QTest::newRow("rejected column list")
            << QList<long>{1} << QStringList{QStringLiteral("colour")} << 0 << 0
            << QStringLiteral("Empty statement") << QStringList{QStringLiteral("1 kept -1")}
            << QStringList();
    }

    // A file with three notes, the hook journal of the case, and its elements.
    bool prepareCase(note_list &notes)
    {
        QFETCH(QList<long>, ids);
        QFETCH(int, failBeforeAt);
        QFETCH(int, failAfterAt);
        // Kept in the member because the fetch happens after this method returns; a local file
        // would be gone by then.
        m_file = std::make_unique<SqliteFile>();
        resetHookJournal(failBeforeAt, failAfterAt);
        notes = notesOf(ids);
        // A failed seeding is handed to the caller, whose QVERIFY ends the test before it fetches.
        return m_file->seedNotes(threeNotes());
    }

    static QStringList caseColumns()
    {
        // QFETCH declares a local variable and cannot stand inside an argument list, hence this
        // small wrapper.
        QFETCH(QStringList, columns);
        return columns;
    }

    void checkCase(const QSqlError &result, const note_list &notes)
    {
        QFETCH(QString, error);
        QFETCH(QStringList, objects);
        QFETCH(QStringList, hooks);
        // Released before the first comparison, since a failing one returns at once and would
        // leave the file to the next case.
        m_file.reset();
        QCOMPARE(result.isValid(), !error.isEmpty());
        QVERIFY2(result.text().contains(error), qPrintable(result.text()));
        QCOMPARE(describe(notes), objects);
        QCOMPARE(hookJournal().entries, hooks);
    }

    // Set by prepareCase() and cleared by checkCase(); the tests that make their own local file
    // leave it null.
    std::unique_ptr<SqliteFile> m_file;
};

TVL_TEST_CLASS(FetchByIdContainerTest);

#include "fetch_by_id_container_test.moc"
