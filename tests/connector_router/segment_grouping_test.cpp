/*
 * Checks that grouping parallel segments stays cheap in crowded corridors and still gives the
 * right number of groups. Each row builds 2000 segments from small functions of their index, sorts
 * them, groups them and then checks two figures: the distinct group numbers and the span
 * comparisons made.
 */
#include "group_spreading.h"
#include "support/test_registry.h"

#include <QtTest>

#include <set>

using namespace Avoid;

namespace {

// `count` horizontal segments of one route each, sorted as a pass sorts them.
AxisSegments corridor(std::size_t count, double (*lineOf)(std::size_t), double (*lowOf)(std::size_t),
                      double length)
{
    AxisSegments all;
    for (std::size_t at = 0; at < count; ++at)
        all.segments.push_back({at, 0, lineOf(at), lowOf(at), lowOf(at) + length, 1, -1, true});
    std::sort(all.segments.begin(), all.segments.end(), segmentBefore);
    return all;
}

} // namespace

class SegmentGroupingTest : public QObject {
    Q_OBJECT

private slots:
    // Many segments in one corridor: the grouping compares spans about once per segment,
    // not once per pair, and still finds the groups.
    void corridorsCompareSpansOncePerSegment_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("groups");
        QTest::newRow("one line, overlapping spans") << 0 << 1;
        QTest::newRow("three lines closer than the spacing, overlapping spans") << 1 << 1;
        // Spans of length 5 start 10 apart, so each segment stays a group of its own.
        QTest::newRow("one line, spans apart") << 2 << 2000;
        QTest::newRow("two lines, spans apart on each") << 3 << 2000;
    }
    void corridorsCompareSpansOncePerSegment()
    {
        QFETCH(int, shape);
        QFETCH(int, groups);
        constexpr std::size_t count = 2000;
        const auto line = [](std::size_t at) { return double(at % 3); };
        const auto flat = [](std::size_t) { return 0.0; };
        const auto pairs = [](std::size_t at) { return double(at % 2) * 100.0; };
        const auto along = [](std::size_t at) { return double(at); };
        const auto spaced = [](std::size_t at) { return double(at / 2) * 10.0; };
        // For shapes 0 and 1 the starts move by 1 and spans are 500 long, so each overlaps
        // hundreds of others and the chain joins all 2000.
        AxisSegments all = shape == 0 ? corridor(count, flat, along, 500.0)
                         : shape == 1 ? corridor(count, line, along, 500.0)
                         : shape == 2 ? corridor(count, flat, [](std::size_t at) { return double(at) * 10.0; }, 5.0)
                                      : corridor(count, pairs, spaced, 5.0);
        const Groups found = groupSegments(all, NudgingSettings());
        QCOMPARE(int(std::set<std::size_t>(all.groupOf.begin(), all.groupOf.end()).size()), groups);
        // At most 8000 comparisons, where comparing each pair would take 1999000.
        QVERIFY2(found.spansCompared <= 4 * count, qPrintable(QString::number(found.spansCompared)));
    }
};

TVL_TEST_CLASS(SegmentGroupingTest);

#include "segment_grouping_test.moc"
