/*
 * Checks the orthogonal route search against a plain Dijkstra search over the full grid of
 * obstacle sides and end lines. Random boxes go into an index, the search under test finds a
 * route, and the route's cost is recomputed from its points and compared with the exhaustive cost.
 * The least-cost reach must match it, while the default reach may exceed it by one per cent within
 * the area it reports. A further test piles up copies of the same boxes and expects the same
 * routes as without them. Obstacle numbers belong to the index that gave them, so exempt lists and
 * obstacles have to come from the same index.
 */
#include "orthogonal_search.h"
#include "support/test_registry.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <random>

using Avoid::Box;
using Avoid::ObstacleIndex;
using Avoid::OrthogonalSearch;
using Avoid::Point;

namespace {

// Stands for a place not reached yet and, as a result, for no route at all.
constexpr double infinity = std::numeric_limits<double>::infinity();

// Length along the axes plus bendCost for each change of direction: (0,0), (10,0), (10,5) costs 15
// and one bend. A point in the middle of a straight run adds nothing.
double costOf(const Avoid::PolyLine &route)
{
    double cost = 0.0;
    for (std::size_t at = 1; at < route.ps.size(); ++at)
        cost += std::abs(route.ps[at].x - route.ps[at - 1].x) + std::abs(route.ps[at].y - route.ps[at - 1].y);
    for (std::size_t at = 1; at + 1 < route.ps.size(); ++at) {
        const bool before = route.ps[at - 1].y == route.ps[at].y;
        const bool after = route.ps[at].y == route.ps[at + 1].y;
        if (before != after)
            cost += OrthogonalSearch::bendCost;
    }
    return cost;
}

// The least cost by Dijkstra over every grid line the obstacles and ends make, inside a
// frame far around them, or inside the given area: some least-cost route always runs on
// these lines. With `straightExits`, no bend lies strictly inside an obstacle that holds
// an end, but where an obstacle of the other end alone holds it too.
double bruteForceCost(const std::vector<Box> &obstacles, const Point &source, const Point &target,
                      const std::vector<std::size_t> &exempt, bool straightExits,
                      const Box *area = nullptr)
{
    // The ends' exact coordinates become grid lines, which lets the search start on a grid point
    // and recognise the target by plain comparison.
    std::vector<double> xs{source.x, target.x};
    std::vector<double> ys{source.y, target.y};
    // One pair of limits serves both axes, so the frame is a square: coordinates from 0 to 600
    // give frame lines at -1000 and 1600.
    double low = std::min({source.x, source.y, target.x, target.y});
    double high = std::max({source.x, source.y, target.x, target.y});
    for (const Box &box : obstacles) {
        xs.insert(xs.end(), {box.left, box.right});
        ys.insert(ys.end(), {box.top, box.bottom});
        low = std::min({low, box.left, box.top});
        high = std::max({high, box.right, box.bottom});
    }
    // Lines outside the area are dropped and its border added, so the exhaustive search has the
    // same room as the search it is compared with.
    if (area) {
        xs.erase(std::remove_if(xs.begin(), xs.end(), [&](double x) { return x < area->left || x > area->right; }),
                 xs.end());
        ys.erase(std::remove_if(ys.begin(), ys.end(), [&](double y) { return y < area->top || y > area->bottom; }),
                 ys.end());
        xs.insert(xs.end(), {area->left, area->right});
        ys.insert(ys.end(), {area->top, area->bottom});
    } else {
        for (double frame : {low - 1000.0, high + 1000.0}) {
            xs.push_back(frame);
            ys.push_back(frame);
        }
    }
    // Sorting makes neighbouring entries neighbouring lines and allows the binary lookup of the
    // source. Without removing duplicates, one place would have several columns or rows.
    for (auto *lines : {&xs, &ys}) {
        std::sort(lines->begin(), lines->end());
        lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
    }
    const std::size_t columns = xs.size();
    const std::size_t rows = ys.size();
    auto isExempt = [&](std::size_t obstacle) {
        return std::find(exempt.begin(), exempt.end(), obstacle) != exempt.end();
    };
    // `exempt` holds positions in `obstacles`, so callers pass the index's own list and not the
    // boxes they built it from.
    auto blocked = [&](const Point &from, const Point &to) {
        for (std::size_t obstacle = 0; obstacle < obstacles.size(); ++obstacle)
            if (!isExempt(obstacle) && obstacles[obstacle].segmentCrossesInterior(from, to))
                return true;
        return false;
    };
    // Inside an obstacle of one end, a bend is allowed only where an obstacle of the other
    // end alone also holds the place (boxes side by side).
    auto bendForbidden = [&](const Point &at) {
        if (!straightExits)
            return false;
        // Take a source box from 0 to 100 across and a target box from 80 to 180, level with each
        // other. At x = 50 only the source box holds the place and a bend is forbidden; at x = 90
        // both hold it and a bend is allowed. Inside a box that holds both ends a bend is
        // forbidden in either case.
        bool inSource = false, inTarget = false, inBoth = false, onSourceOnly = false, onTargetOnly = false;
        for (std::size_t obstacle : exempt) {
            const Box &box = obstacles[obstacle];
            const bool holdsSource = box.contains(source);
            const bool holdsTarget = box.contains(target);
            const bool inside = box.interiorContains(at.x, at.y);
            const bool on = box.contains(at);
            if (holdsSource && holdsTarget)
                inBoth = inBoth || inside;
            else if (holdsSource)
                inSource = inSource || inside, onSourceOnly = onSourceOnly || on;
            else
                inTarget = inTarget || inside, onTargetOnly = onTargetOnly || on;
        }
        return inBoth || (inSource && !onTargetOnly) || (inTarget && !onSourceOnly);
    };
    // State: (column, row, axis); axis 0 horizontal.
    auto index = [&](std::size_t column, std::size_t row, int axis) {
        // With 4 rows, column 2, row 3 and axis 1 give (2 * 4 + 3) * 2 + 1 = 23. The loop below
        // reverses this: 23 % 2 = 1, 11 % 4 = 3, 11 / 4 = 2. Both places must change together.
        return (column * rows + row) * 2 + std::size_t(axis);
    };
    std::vector<double> best(columns * rows * 2, infinity);
    using Entry = std::pair<double, std::size_t>;
    // std::greater turns the queue round, so the cheapest entry comes out first.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    const auto sourceColumn = std::size_t(std::lower_bound(xs.begin(), xs.end(), source.x) - xs.begin());
    const auto sourceRow = std::size_t(std::lower_bound(ys.begin(), ys.end(), source.y) - ys.begin());
    // The source starts at no cost on both axes, so the direction of the first leg is free and is
    // not counted as a bend.
    for (int axis = 0; axis < 2; ++axis) {
        best[index(sourceColumn, sourceRow, axis)] = 0.0;
        open.push({0.0, index(sourceColumn, sourceRow, axis)});
    }
    while (!open.empty()) {
        const auto [cost, state] = open.top();
        open.pop();
        // Improved states are pushed again instead of being changed in the queue; this passes over
        // the dearer entries left behind.
        if (cost > best[state])
            continue;
        const int axis = int(state % 2);
        const std::size_t row = state / 2 % rows;
        const std::size_t column = state / 2 / rows;
        const Point here(xs[column], ys[row]);
        // Steps never lower the cost, so the first time the target comes out, on either axis, its
        // cost is the least.
        if (here == target)
            return cost;
        auto relax = [&](std::size_t c, std::size_t r, int a, double next) {
            if (next < best[index(c, r, a)]) {
                best[index(c, r, a)] = next;
                open.push({next, index(c, r, a)});
            }
        };
        // A bend is a step of its own that stays at the place and changes the axis; the moves
        // below keep the axis.
        if (!bendForbidden(here))
            relax(column, row, 1 - axis, cost + OrthogonalSearch::bendCost);
        for (int step : {-1, 1}) {
            // Signed numbers let a step back from column or row 0 become -1, which the bounds
            // check then catches.
            const long c = long(column) + (axis == 0 ? step : 0);
            const long r = long(row) + (axis == 1 ? step : 0);
            if (c < 0 || r < 0 || c >= long(columns) || r >= long(rows))
                continue;
            const Point there(xs[std::size_t(c)], ys[std::size_t(r)]);
            if (!blocked(here, there))
                relax(std::size_t(c), std::size_t(r), axis,
                      cost + std::abs(there.x - here.x) + std::abs(there.y - here.y));
        }
    }
    return infinity;
}

// Boxes with sides of 20 to 120 in steps of 20, their top-left corners at `step` times a
// number below `span`.
std::vector<Box> randomObstacles(std::mt19937 &random, int count, int span, int step)
{
    auto coordinate = [&] { return double(int(random() % unsigned(span)) * step); };
    auto extent = [&] { return double((1 + int(random() % 6u)) * 20); };
    std::vector<Box> obstacles;
    // Left and top are drawn first, and the braced list then draws width before height, so a seed
    // gives the same boxes each time.
    for (int obstacle = 0; obstacle < count; ++obstacle) {
        const double left = coordinate();
        const double top = coordinate();
        obstacles.push_back({left, top, left + extent(), top + extent()});
    }
    return obstacles;
}

// The obstacles that hold either end, which the route may cross.
std::vector<std::size_t> obstaclesHoldingEnds(const ObstacleIndex &index, const Point &source,
                                              const Point &target)
{
    // An obstacle holding both ends comes back from both lookups but is listed once.
    std::vector<std::size_t> exempt = index.obstaclesContaining(source);
    for (std::size_t obstacle : index.obstaclesContaining(target))
        if (std::find(exempt.begin(), exempt.end(), obstacle) == exempt.end())
            exempt.push_back(obstacle);
    return exempt;
}

} // namespace

class LeastCostSearchTest : public QObject {
    Q_OBJECT

private slots:
    void leastCostSearchMatchesExhaustiveSearch_data()
    {
        QTest::addColumn<int>("obstacleCount");
        QTest::addColumn<int>("span");
        QTest::addColumn<bool>("endsInObstacles");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("a few spread boxes, free ends") << 6 << 600 << false << 3u;
        QTest::newRow("many overlapping boxes, free ends") << 30 << 600 << false << 5u;
        QTest::newRow("boxes on a coarse grid sharing sides") << 25 << 60 << false << 7u;
        QTest::newRow("ends inside boxes, routes leave them straight") << 20 << 600 << true << 11u;
        QTest::newRow("crowded boxes, ends inside them") << 40 << 400 << true << 13u;
    }

    void nearSearchIsWithinOnePercentOfLeastCostInItsArea_data()
    {
        QTest::addColumn<int>("obstacleCount");
        QTest::addColumn<int>("span");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("many overlapping boxes, ends inside them") << 30 << 600 << 17u;
        QTest::newRow("long routes past many boxes, ends inside them") << 90 << 1500 << 19u;
    }

    // A near search weighs its estimate: its route may cost a little more than the least
    // within the area it searched, never less and never more than one per cent more.
    void nearSearchIsWithinOnePercentOfLeastCostInItsArea()
    {
        QFETCH(int, obstacleCount);
        QFETCH(int, span);
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        const int step = 1;
        // One search object serves all trials, so anything wrongly carried over from an earlier
        // route would show up as a wrong cost.
        OrthogonalSearch search;
        for (int trial = 0; trial < 20; ++trial) {
            const std::vector<Box> obstacles = randomObstacles(random, obstacleCount, span, step);
            ObstacleIndex index;
            index.rebuild(obstacles);
            const Box &from = obstacles[random() % obstacles.size()];
            const Box &to = obstacles[random() % obstacles.size()];
            const Point source((from.left + from.right) / 2, (from.top + from.bottom) / 2);
            const Point target((to.left + to.right) / 2, (to.top + to.bottom) / 2);
            const std::vector<std::size_t> exempt = obstaclesHoldingEnds(index, source, target);

            // Without a Reach argument the default applies, which is the near search this test is
            // about.
            const Avoid::SearchResult found = search.findRoute(index, source, target, exempt);
            if (!found.clear)
                continue;
            double least = bruteForceCost(index.obstacles(), source, target, exempt, true, &found.searchArea);
            // When bends inside the ends' boxes leave no way through, the cost is measured again
            // with them allowed, and the route found is held to that.
            if (least == infinity)
                least = bruteForceCost(index.obstacles(), source, target, exempt, false, &found.searchArea);
            const double cost = costOf(found.route);
            const QString context = QStringLiteral("trial %1: cost %2, least %3").arg(trial).arg(cost).arg(least);
            // The tolerance covers rounding and grows with the cost, but never falls below 1e-9.
            // For a least cost of 2000, costs up to 2020 pass, with 2e-6 to spare at either limit.
            QVERIFY2(cost >= least - 1e-9 * std::max(1.0, least), qPrintable(context));
            QVERIFY2(cost <= 1.01 * least + 1e-9 * std::max(1.0, least), qPrintable(context));
        }
    }

    // The search's least cost, its sparse graph of sight lines and its bend estimates
    // included, equals that of a plain search over the full grid, for many cases.
    void leastCostSearchMatchesExhaustiveSearch()
    {
        QFETCH(int, obstacleCount);
        QFETCH(int, span);
        QFETCH(bool, endsInObstacles);
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        // A span below 100 goes with a step of 20: the row with span 60 puts corners on multiples
        // of 20 up to 1180, where many sides coincide.
        const int step = span >= 100 ? 1 : 20;
        auto coordinate = [&] { return double(int(random() % unsigned(span)) * step); };
        OrthogonalSearch search;
        for (int trial = 0; trial < 40; ++trial) {
            const std::vector<Box> obstacles = randomObstacles(random, obstacleCount, span, step);
            ObstacleIndex index;
            index.rebuild(obstacles);
            Point ends[2];
            for (Point &end : ends) {
                if (endsInObstacles) {
                    const Box &box = obstacles[random() % obstacles.size()];
                    end = Point((box.left + box.right) / 2, (box.top + box.bottom) / 2);
                } else {
                    // Draws again until no obstacle holds the point, so the boxes must leave some
                    // room. On the coarse grid the offsets 3 and 7 also keep the ends out of line
                    // with the box sides.
                    do
                        end = Point(coordinate() + 3, coordinate() + 7);
                    while (!index.obstaclesContaining(end).empty());
                }
            }
            const std::vector<std::size_t> exempt = obstaclesHoldingEnds(index, ends[0], ends[1]);

            const Avoid::SearchResult found =
                search.findRoute(index, ends[0], ends[1], exempt, OrthogonalSearch::Reach::LeastCost);
            double expected = bruteForceCost(index.obstacles(), ends[0], ends[1], exempt, true);
            if (expected == infinity)
                expected = bruteForceCost(index.obstacles(), ends[0], ends[1], exempt, false);
            // Both searches must agree on whether a route exists, so a search that wrongly gives
            // up fails here and is not skipped.
            QVERIFY2(found.clear == (expected < infinity), qPrintable(QStringLiteral("trial %1").arg(trial)));
            if (!found.clear)
                continue;
            QVERIFY2(std::abs(costOf(found.route) - expected) <= 1e-9 * std::max(1.0, expected),
                     qPrintable(QStringLiteral("trial %1: cost %2, least %3")
                                    .arg(trial)
                                    .arg(costOf(found.route))
                                    .arg(expected)));
        }
    }

    void repeatedObstaclesRouteAsOne_data()
    {
        QTest::addColumn<int>("repeats");
        QTest::addColumn<unsigned>("seed");

        QTest::newRow("each obstacle twice") << 2 << 5u;
        QTest::newRow("boxes piled fifty deep") << 50 << 9u;
    }

    // A diagram without positions piles its boxes on one place: obstacles of the same
    // bounds are one obstacle to the index, and routes are those of the obstacles alone.
    void repeatedObstaclesRouteAsOne()
    {
        QFETCH(int, repeats);
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        OrthogonalSearch search;
        for (int trial = 0; trial < 10; ++trial) {
            // Twelve boxes with corners on multiples of 20 from 0 to 380, which crowds them and
            // makes overlaps likely.
            const std::vector<Box> obstacles = randomObstacles(random, 12, 20, 20);
            std::vector<Box> piled;
            for (int copy = 0; copy < repeats; ++copy)
                piled.insert(piled.end(), obstacles.begin(), obstacles.end());
            // Mixes the copies, so that the merging cannot depend on equal boxes standing next to
            // each other or on the order of the first pile.
            std::shuffle(piled.begin(), piled.end(), random);
            ObstacleIndex single;
            single.rebuild(obstacles);
            ObstacleIndex repeated;
            repeated.rebuild(piled);
            // The comparison is with the other index and not with 12, because two of the random
            // boxes may themselves have the same bounds.
            QCOMPARE(repeated.obstacles().size(), single.obstacles().size());

            const Box &from = obstacles[random() % obstacles.size()];
            const Box &to = obstacles[random() % obstacles.size()];
            const Point source((from.left + from.right) / 2, (from.top + from.bottom) / 2);
            const Point target((to.left + to.right) / 2, (to.top + to.bottom) / 2);
            const Avoid::SearchResult alone =
                search.findRoute(single, source, target, obstaclesHoldingEnds(single, source, target));
            // The exempt list is taken anew from this index, as the same box may have another
            // number here than in the single one.
            const Avoid::SearchResult fromPile =
                search.findRoute(repeated, source, target, obstaclesHoldingEnds(repeated, source, target));
            QCOMPARE(fromPile.clear, alone.clear);
            // The points themselves must match, not just the cost: among routes of equal cost, the
            // choice may not depend on the order in which the obstacles were given.
            QCOMPARE(fromPile.route.ps, alone.route.ps);
        }
    }
};

TVL_TEST_CLASS(LeastCostSearchTest);

#include "least_cost_search_test.moc"
