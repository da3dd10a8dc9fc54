/*
 * Checks the open list of a route search from two sides: the order in which it gives entries back,
 * and the memory it still holds once drained. The order test feeds the same entries to the list
 * and to a std::priority_queue and compares every pop, with one list serving several searches in a
 * row. The memory test fills and empties a list and compares the heap figures taken before and
 * after.
 */
#include "route_checks.h"
#include "search_open_list.h"
#include "support/test_registry.h"

#include <QtTest>

#include <optional>
#include <queue>
#include <random>

using Avoid::SearchOpenEntry;
using Avoid::SearchOpenList;

class SearchOpenListTest : public QObject {
    Q_OBJECT

private slots:
    void entriesLeaveInTheOrderOfOneHeap_data()
    {
        QTest::addColumn<double>("spread");
        QTest::addColumn<int>("distinctEstimates");
        QTest::addColumn<double>("fallBelowFront");
        QTest::addColumn<unsigned>("seed");

        QTest::newRow("estimates over a few buckets") << 40.0 << 0 << 0.0 << 3u;
        QTest::newRow("estimates far beyond the last bucket") << 1.0e6 << 0 << 0.0 << 5u;
        QTest::newRow("equal estimates, ordered by cost and state") << 100.0 << 6 << 0.0 << 7u;
        QTest::newRow("estimates below the front as a weighted search gives") << 2000.0 << 0 << 30.0 << 11u;
        // Up to 5000 below and at most 500 ahead: from the first front of 10000, estimates lie
        // between 5000 and 10500, so most undercut the front they are drawn from.
        QTest::newRow("estimates below the first one") << 500.0 << 0 << 5000.0 << 13u;
    }

    // Pushes and pops mixed as in a search: the list gives the entries in the order of
    // a single heap, whatever buckets they fall in.
    void entriesLeaveInTheOrderOfOneHeap()
    {
        QFETCH(double, spread);
        QFETCH(int, distinctEstimates);
        QFETCH(double, fallBelowFront);
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> ahead(0.0, spread);
        std::uniform_real_distribution<double> below(0.0, fallBelowFront);
        SearchOpenList list;
        for (int search = 0; search < 3; ++search) {
            // One list serves all three searches, while the reference starts empty each time.
            // About two steps in three push, so some 1300 entries are still queued when a search
            // ends; clear() must drop them or they would turn up in the next one.
            list.clear();
            using Later = bool (*)(const SearchOpenEntry &, const SearchOpenEntry &);
            // A priority queue keeps at its top the entry that its comparison ranks last, so
            // comparing by "later" brings the earliest entry there.
            std::priority_queue<SearchOpenEntry, std::vector<SearchOpenEntry>, Later> reference(&Avoid::searchEntryLater);
            double front = 10000.0;
            auto push = [&] {
                double estimate = front + ahead(random) - (fallBelowFront > 0.0 ? below(random) : 0.0);
                // With six distinct estimates, whole steps of 0 to 5 from the front, ties are
                // frequent and cost, then state, must decide.
                if (distinctEstimates > 0)
                    estimate = front + double(random() % unsigned(distinctEstimates));
                const SearchOpenEntry entry{estimate, double(random() % 50u), std::uint32_t(random() % 1000u)};
                list.push(entry);
                reference.push(entry);
            };
            for (int step = 0; step < 4000; ++step) {
                if (reference.empty() || random() % 3u != 0) {
                    push();
                    continue;
                }
                QVERIFY(!list.empty());
                const SearchOpenEntry expected = reference.top();
                reference.pop();
                QCOMPARE(list.front().estimate, expected.estimate);
                const SearchOpenEntry taken = list.pop();
                QCOMPARE(taken.estimate, expected.estimate);
                QCOMPARE(taken.cost, expected.cost);
                QCOMPARE(taken.state, expected.state);
                front = taken.estimate;
            }
            QCOMPARE(list.empty(), reference.empty());
        }
    }

    void emptiedListKeepsNoDrainedEntries_data()
    {
        QTest::addColumn<double>("spread");
        QTest::addColumn<int>("entries");

        QTest::newRow("entries over a thousand buckets") << 4000.0 << 100000;
        QTest::newRow("entries over most buckets") << 30000.0 << 200000;
    }

    // A wide search pushes most of its entries far behind the front; once they have left,
    // the list holds no more than its heap of the last front bucket, so that a thread's
    // list does not keep every entry its searches ever pushed.
    void emptiedListKeepsNoDrainedEntries()
    {
        QFETCH(double, spread);
        QFETCH(int, entries);
        std::mt19937 random(17u);
        std::uniform_real_distribution<double> ahead(0.0, spread);
        SearchOpenList list;
        // First use comes before the baseline, so that storage the list sets up once and keeps is
        // not counted against the entries.
        list.push({0.0, 0.0, 0});
        (void)list.pop();
        list.clear();

        const std::optional<std::size_t> before = routetest::heapInUse();
        if (!before)
            QSKIP("the allocator of this build gives no heap figure");
        list.push({0.0, 0.0, 0});
        for (int at = 1; at < entries; ++at)
            list.push({ahead(random), 0.0, std::uint32_t(at)});
        while (!list.empty())
            (void)list.pop();
        list.clear();
        const std::size_t after = routetest::heapInUse().value_or(0);

        // Unsigned sizes would wrap if the heap had shrunk, so a smaller figure counts as nothing
        // kept.
        const std::size_t kept = after > *before ? after - *before : 0;
        // A twentieth of the entries' own size: for 100000 entries, the room of 5000.
        const std::size_t allowed = std::size_t(entries) * sizeof(SearchOpenEntry) / 20;
        QVERIFY2(kept <= allowed,
                 qPrintable(QStringLiteral("%1 bytes kept, %2 allowed").arg(kept).arg(allowed)));
    }
};

TVL_TEST_CLASS(SearchOpenListTest);

#include "search_open_list_test.moc"
