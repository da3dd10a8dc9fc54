/*
 * Compares a graph of sight lines that makes its nodes on demand with one built whole, over random
 * boxes. Both are built from the same grid lines, obstacles and ends. The test then walks the lazy
 * graph from both ends, looks up the matching node of the whole graph by column and row, and
 * compares neighbours and bend counts. Asking for a neighbour is what drives the lazy graph on, so
 * the walk has to finish before the node counts are compared.
 */
#include "lazy_sight_graph.h"
#include "sight_graph.h"
#include "support/test_registry.h"

#include <QtTest>

#include <algorithm>
#include <random>

using Avoid::Box;
using Avoid::LazySightGraph;
using Avoid::ObstacleIndex;
using Avoid::Point;
using Avoid::SightGraph;

namespace {

// The grid lines of an area: its border, the ends' lines and the sides of the obstacles in it.
struct Area {
    std::vector<double> xs;
    std::vector<double> ys;
    std::vector<std::size_t> near;
    // The obstacles of `near` that contain either end, as positions in the index.
    std::vector<std::size_t> exempt;
    // Column and row of the source first, then of the target; the test relies on that order when
    // it asks for end 0 or 1.
    std::vector<std::pair<std::size_t, std::size_t>> ends;
};

// The lines must be sorted and hold the value exactly, since the result is the first line not
// below it: in 0, 50, 120 the value 50 gives 1.
std::size_t lineOf(const std::vector<double> &lines, double value)
{
    return std::size_t(std::lower_bound(lines.begin(), lines.end(), value) - lines.begin());
}

Area areaAround(const ObstacleIndex &index, const Box &bounds, const Point &source, const Point &target)
{
    Area area;
    // The ends' own coordinates go in before the grid is completed, so that the lookups below find
    // a line exactly at each end.
    area.xs = {source.x, target.x};
    area.ys = {source.y, target.y};
    area.near = index.obstaclesTouching(bounds);
    Avoid::SightLines::addGridLines(index, area.near, bounds, area.xs, area.ys);
    for (std::size_t obstacle : area.near)
        if (index.obstacles()[obstacle].contains(source) || index.obstacles()[obstacle].contains(target))
            area.exempt.push_back(obstacle);
    for (const Point &end : {source, target})
        area.ends.emplace_back(lineOf(area.xs, end.x), lineOf(area.ys, end.y));
    return area;
}

// The node of the whole graph at a grid point, or noNode.
std::uint32_t wholeNodeAt(const SightGraph &graph, std::uint32_t column, std::uint32_t row)
{
    const std::vector<SightGraph::Node> &nodes = graph.nodes();
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const SightGraph::Node &node) {
        return node.column == column && node.row == row;
    });
    return found == nodes.end() ? SightGraph::noNode : std::uint32_t(found - nodes.begin());
}

} // namespace

class LazySightGraphTest : public QObject {
    Q_OBJECT

private slots:
    void madeAsSearchedItEqualsTheWholeGraph_data()
    {
        QTest::addColumn<int>("obstacleCount");
        QTest::addColumn<int>("span");
        QTest::addColumn<bool>("endsInObstacles");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("a few spread boxes, free ends") << 6 << 600 << false << 3u;
        QTest::newRow("many overlapping boxes, free ends") << 40 << 600 << false << 5u;
        QTest::newRow("boxes on a coarse grid sharing sides") << 30 << 60 << false << 7u;
        QTest::newRow("ends inside crowded boxes") << 50 << 400 << true << 11u;
        QTest::newRow("an area cutting through boxes, ends inside them") << 60 << 800 << true << 13u;
    }

    // Every node reached from the ends along lines of sight is a node of the whole graph,
    // with the same neighbours and the same fewest bends to the target on both axes, and
    // the lazy graph reaches every node of the whole graph that the ends reach.
    void madeAsSearchedItEqualsTheWholeGraph()
    {
        QFETCH(int, obstacleCount);
        QFETCH(int, span);
        QFETCH(bool, endsInObstacles);
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        for (int trial = 0; trial < 20; ++trial) {
            std::vector<Box> obstacles;
            for (int obstacle = 0; obstacle < obstacleCount; ++obstacle) {
                const double left = double(random() % unsigned(span)) * 10.0;
                const double top = double(random() % unsigned(span)) * 10.0;
                obstacles.push_back({left, top, left + double(1 + random() % 6) * 20.0, top + double(1 + random() % 6) * 20.0});
            }
            ObstacleIndex index;
            index.rebuild(obstacles);
            auto pointIn = [&](const Box &box) { return Point((box.left + box.right) / 2, (box.top + box.bottom) / 2); };
            // Box sides lie on multiples of 10 and these points 5 beyond one, so a free end is
            // never in line with a side. It may still fall inside a box, which areaAround() then
            // exempts.
            auto anywhere = [&] { return Point(double(random() % unsigned(span)) * 10.0 + 5.0, double(random() % unsigned(span)) * 10.0 + 5.0); };
            const Point source = endsInObstacles ? pointIn(obstacles[random() % obstacles.size()]) : anywhere();
            const Point target = endsInObstacles ? pointIn(obstacles[random() % obstacles.size()]) : anywhere();
            if (source == target)
                continue;
            // Cut through some boxes, so that the border meets them.
            const Box spanned = Box::spanning(source, target);
            // The margin of 100 is less than the longest box side, 120, so a box may reach across
            // the border.
            const Box bounds{spanned.left - 100.0, spanned.top - 100.0, spanned.right + 100.0, spanned.bottom + 100.0};
            const Area area = areaAround(index, bounds, source, target);
            // This holds pointers to the vectors of `area`, which therefore has to outlive its use
            // by both graphs.
            const Avoid::SightLines::Lines lines{&area.xs, &area.ys, &area.near, &area.exempt};
            SightGraph whole;
            whole.build(lines, index, area.ends);
            LazySightGraph lazy;
            lazy.build(lines, index, area.ends);
            std::vector<std::uint16_t> bends;
            std::vector<std::uint32_t> queue;
            whole.countBendsTo(whole.nodeAt(area.ends[1].first, area.ends[1].second), bends, queue);
            lazy.aimAt(lazy.endNode(1));

            std::vector<std::uint32_t> reached{lazy.endNode(0), lazy.endNode(1)};
            std::vector<bool> seen(reached.size(), true);
            // The list grows while it is walked, so it is read by position: push_back may move its
            // storage and would invalidate iterators.
            for (std::size_t at = 0; at < reached.size(); ++at) {
                const std::uint32_t node = reached[at];
                const std::uint32_t same = wholeNodeAt(whole, lazy.column(node), lazy.row(node));
                const QString context = QStringLiteral("trial %1, node at %2, %3").arg(trial).arg(lazy.column(node)).arg(lazy.row(node));
                QVERIFY2(same != SightGraph::noNode, qPrintable(context));
                const SightGraph::Node &expected = whole.nodes()[same];
                // The whole graph keeps its bend counts per chain, so the node's chain on this
                // axis leads to the number to compare.
                for (int axis : {0, 1})
                    QVERIFY2(lazy.fewestBends(node, axis) == bends[expected.chain[axis]], qPrintable(context));
                for (int direction = 0; direction < 4; ++direction) {
                    const std::uint32_t next = lazy.next(node, direction);
                    const std::uint32_t wholeNext = expected.next[direction];
                    // The two graphs have their own noNode constants, so the test compares whether
                    // a neighbour is absent and not the raw numbers.
                    QVERIFY2((next == LazySightGraph::noNode) == (wholeNext == SightGraph::noNode), qPrintable(context));
                    if (next == LazySightGraph::noNode)
                        continue;
                    // Nodes are numbered separately in the two graphs; only column and row
                    // identify the same place in both.
                    QVERIFY2(lazy.column(next) == whole.nodes()[wholeNext].column && lazy.row(next) == whole.nodes()[wholeNext].row,
                             qPrintable(context));
                    if (next >= seen.size())
                        seen.resize(next + 1, false);
                    if (!seen[next]) {
                        seen[next] = true;
                        reached.push_back(next);
                    }
                }
            }
            // Equal counts mean that the lazy graph made no node beyond those the walk reached.
            QCOMPARE(lazy.nodeCount(), reached.size());
        }
    }
};

TVL_TEST_CLASS(LazySightGraphTest);

#include "lazy_sight_graph_test.moc"
