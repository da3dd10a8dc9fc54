/*
 * Checks that IntervalBuckets misses no interval it should report, by comparing its answers with a
 * test of every earlier pair. The data function supplies random, very long, empty, infinite and
 * NaN intervals. The test then goes through the ids in order, asking about an interval first and
 * adding it afterwards.
 */
#include "interval_buckets.h"
#include "support/test_registry.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

using cola::IntervalBuckets;
using Intervals = std::vector<IntervalBuckets::Interval>;

// Needed for a test data column to hold this type.
Q_DECLARE_METATYPE(Intervals)

namespace {

// `count` intervals of lengths from 0 to `longest` at random on a line of `span`.
Intervals scattered(int count, unsigned seed, double span, double longest)
{
    std::mt19937 random(seed);
    auto between = [&random](double low, double high) {
        // Scales the raw generator output by hand, since the standard distributions may give
        // different values on different standard libraries. `high` itself is not reached.
        return low + (high - low) * double(random() % 100000) / 100000.0;
    };
    Intervals intervals;
    for (int interval = 0; interval < count; ++interval) {
        const double low = between(0.0, span);
        intervals.push_back({low, low + between(0.0, longest)});
    }
    return intervals;
}

bool meet(const IntervalBuckets::Interval &a, const IntervalBuckets::Interval &b)
{
    // Intervals that touch at an end do not meet: {0, 5} and {5, 9} fail the strict comparison. An
    // empty interval strictly inside another does meet it. Comparisons with NaN are false, so the
    // caller tests for NaN separately.
    return a.low < b.high && b.low < a.high;
}

} // namespace

class IntervalBucketsTest : public QObject {
    Q_OBJECT

private slots:
    void everyIntervalMetIsFound_data()
    {
        QTest::addColumn<Intervals>("intervals");
        const double infinity = std::numeric_limits<double>::infinity();
        const double notANumber = std::nan("");
        QTest::newRow("short ones") << scattered(300, 1, 10000.0, 60.0);
        QTest::newRow("long ones") << scattered(300, 2, 1000.0, 900.0);
        Intervals mixed = scattered(300, 3, 5000.0, 100.0);
        mixed[10] = {-1e9, 1e9};
        mixed[20] = {2500.0, 2500.0};
        mixed[30] = {-infinity, 100.0};
        mixed[40] = {4000.0, infinity};
        mixed[50] = {-infinity, infinity};
        QTest::newRow("one very long, empty and infinite ones") << mixed;
        Intervals unplaced = scattered(200, 4, 5000.0, 100.0);
        unplaced[15] = {notANumber, notANumber};
        unplaced[25] = {100.0, notANumber};
        QTest::newRow("ends that are not numbers") << unplaced;
        // Empty intervals at the same point do not meet by the strict test, so this row checks
        // just the order, uniqueness and range of the ids found.
        QTest::newRow("all at one point") << Intervals(50, {7.0, 7.0});
    }

    // Every interval added before that meets the one asked about, or that has an end that
    // is not a number, is among those found, and each is found once, by id.
    void everyIntervalMetIsFound()
    {
        QFETCH(Intervals, intervals);
        IntervalBuckets buckets(intervals);
        std::vector<std::size_t> found;
        for (std::size_t id = 0; id < intervals.size(); ++id) {
            // Asked before add(id), so an interval must not find itself. The vector is reused, and
            // ids left over from the round before would upset the strict order checked next.
            buckets.sharingABucket(id, found);
            QVERIFY(std::is_sorted(found.begin(), found.end()));
            QVERIFY(std::adjacent_find(found.begin(), found.end()) == found.end());
            QVERIFY(std::all_of(found.begin(), found.end(), [id](std::size_t other) { return other < id; }));
            // Looks for misses alone: ids found that do not meet the interval are accepted, as
            // sharing a bucket does not mean meeting.
            for (std::size_t other = 0; other < id; ++other) {
                const bool unplaced = std::isnan(intervals[other].low) || std::isnan(intervals[other].high);
                if (unplaced || meet(intervals[id], intervals[other]))
                    QVERIFY2(std::binary_search(found.begin(), found.end(), other),
                             qPrintable(QStringLiteral("%1 not found for %2").arg(other).arg(id)));
            }
            buckets.add(id);
        }
    }
};

TVL_TEST_CLASS(IntervalBucketsTest);

#include "interval_buckets_test.moc"
