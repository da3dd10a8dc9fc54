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
        AxisSegments all = shape == 0 ? corridor(count, flat, along, 500.0)
                         : shape == 1 ? corridor(count, line, along, 500.0)
                         : shape == 2 ? corridor(count, flat, [](std::size_t at) { return double(at) * 10.0; }, 5.0)
                                      : corridor(count, pairs, spaced, 5.0);
        const Groups found = groupSegments(all, NudgingSettings());
        QCOMPARE(int(std::set<std::size_t>(all.groupOf.begin(), all.groupOf.end()).size()), groups);
        QVERIFY2(found.spansCompared <= 4 * count, qPrintable(QString::number(found.spansCompared)));
    }

    // A wide group beside many segments of other groups whose spans lie apart from its own:
    // keeping clear of them reads about one segment per member, not all of them, and the
    // range of every member still ends at the nearest that overlaps.
    void keepingClearReadsTheNearestSegments()
    {
        constexpr std::size_t count = 1000;
        std::vector<Segment> made;
        for (std::size_t at = 0; at < count; ++at) {
            made.push_back({at, 0, 0.0, double(at), double(at) + 500.0, 1, -1, true});
            made.push_back({count + at, 0, 20.0, 5000.0 + 10.0 * double(at), 5005.0 + 10.0 * double(at), 1, -1, true});
        }
        made.push_back({2 * count, 0, 30.0, 0.0, 2000.0, 1, -1, true});
        std::vector<WorkRoute> routes(made.size());
        for (const Segment &segment : made) {
            WorkRoute &route = routes[segment.route];
            route.points = {Point(segment.low, segment.line), Point(segment.high, segment.line)};
            route.sourceStep = 0;
            route.targetStep = 1;
            route.frozen = false;
        }
        AxisSegments all;
        all.segments = made;
        std::sort(all.segments.begin(), all.segments.end(), segmentBefore);
        const NudgingSettings settings;
        groupSegments(all, settings);
        std::vector<std::size_t> members;
        for (std::size_t at = 0; at < all.segments.size(); ++at)
            if (all.groupOf[at] == all.groupOf[0])
                members.push_back(at);
        QCOMPARE(members.size(), count);
        ObstacleIndex index;
        index.rebuild({});
        std::vector<MemberRanges> ranges;
        spreadGroup(routes, all, members, true, index, settings, ranges);
        QVERIFY2(all.segmentsReadBeside <= 4 * count, qPrintable(QString::number(all.segmentsReadBeside)));
        for (const MemberRanges &range : ranges)
            QCOMPARE(range.clear.second, 30.0 - settings.spacing);
    }
};

TVL_TEST_CLASS(SegmentGroupingTest);

#include "segment_grouping_test.moc"
