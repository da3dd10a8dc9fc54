/*
 * Runs a RouteGrid beside a plain map from connector to route points and checks that both give the
 * same answers. Each round replaces, adds or removes one connector's route in both, then looks up
 * one to three random areas for every direction filter. expected() works the answer out by looking
 * at every segment of every route, in the order of the map, so a look-up has to return its entries
 * by ascending connector and then segment to match.
 */
#include "route_grid.h"
#include "support/test_registry.h"

#include <QtTest>

#include <map>
#include <random>
#include <tuple>

using Avoid::Box;
using Avoid::Point;
using Avoid::RouteGrid;

namespace {

// An orthogonal route of a few segments from a random start, some of them beyond the grid.
std::vector<Point> randomRoute(std::mt19937 &random)
{
    std::uniform_real_distribution<double> place(-400.0, 1400.0);
    std::uniform_real_distribution<double> step(-300.0, 300.0);
    // Zero is possible and gives a route of one point, which has no segment.
    std::uniform_int_distribution<int> segments(0, 5);
    std::vector<Point> points{Point(std::round(place(random)), std::round(place(random)))};
    const int count = segments(random);
    for (int at = 0; at < count; ++at) {
        // x and y change by turns, so a route turns at each point; a step can round to 0 and leave
        // a segment without length.
        Point next = points.back();
        (at % 2 == 0 ? next.x : next.y) += std::round(step(random));
        points.push_back(next);
    }
    return points;
}

// What a look-up must give, from every route held.
std::vector<std::tuple<std::uint64_t, std::size_t>> expected(const std::map<std::uint64_t, std::vector<Point>> &routes,
                                                             const std::vector<Box> &areas, RouteGrid::Along along)
{
    std::vector<std::tuple<std::uint64_t, std::size_t>> found;
    for (const auto &[connector, points] : routes)
        for (std::size_t segment = 0; segment + 1 < points.size(); ++segment) {
            const Box bounds = Box::spanning(points[segment], points[segment + 1]);
            // A segment without length has equal top and bottom and so counts as horizontal.
            const bool horizontal = bounds.top == bounds.bottom;
            if ((along == RouteGrid::Along::Horizontal && !horizontal) || (along == RouteGrid::Along::Vertical && horizontal))
                continue;
            for (const Box &area : areas)
                if (bounds.touches(area)) {
                    // One hit is enough: a segment that meets two areas is listed once.
                    found.emplace_back(connector, segment);
                    break;
                }
        }
    return found;
}

} // namespace

class RouteGridTest : public QObject {
    Q_OBJECT

private slots:
    // Routes set, replaced and removed at random: every look-up lists exactly the segments
    // that meet its areas, in order and once each, as a look at every route would.
    void lookUpsFindWhatEveryRouteShows_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<double>("cellSize");
        QTest::newRow("cells smaller than the segments") << 4u << 60.0;
        QTest::newRow("cells larger than the segments") << 9u << 700.0;
        QTest::newRow("a single cell") << 13u << 0.0;
    }
    void lookUpsFindWhatEveryRouteShows()
    {
        QFETCH(unsigned, seed);
        QFETCH(double, cellSize);
        std::mt19937 random(seed);
        RouteGrid grid;
        grid.reset(Box{0.0, 0.0, 1000.0, 1000.0}, cellSize);
        std::map<std::uint64_t, std::vector<Point>> routes;
        // Only 40 numbers over 400 rounds, so routes get replaced and removed numbers come back.
        std::uniform_int_distribution<std::uint64_t> connector(1, 40);
        std::uniform_int_distribution<int> edit(0, 3);
        // Areas start up to 600 beyond the grid's bounds of 0 to 1000, where look-ups have to work
        // as well.
        std::uniform_real_distribution<double> place(-600.0, 1600.0);
        std::uniform_real_distribution<double> size(0.0, 250.0);
        for (int round = 0; round < 400; ++round) {
            const std::uint64_t changed = connector(random);
            // About one round in four removes, at times a connector that holds no route.
            if (edit(random) == 0) {
                grid.remove(changed);
                routes.erase(changed);
            } else {
                std::vector<Point> points = randomRoute(random);
                // A single point takes away the route set before; the map drops the connector to
                // match.
                grid.setRoute(changed, points);
                if (points.size() < 2)
                    routes.erase(changed);
                else
                    routes[changed] = std::move(points);
            }
            std::vector<Box> areas;
            for (int area = 0; area < 1 + round % 3; ++area) {
                const double left = place(random);
                const double top = place(random);
                areas.push_back({left, top, left + size(random), top + size(random)});
            }
            for (RouteGrid::Along along :
                 {RouteGrid::Along::Either, RouteGrid::Along::Horizontal, RouteGrid::Along::Vertical}) {
                std::vector<std::tuple<std::uint64_t, std::size_t>> listed;
                for (const RouteGrid::Entry &entry : grid.segmentsTouchingAny(areas, along))
                    listed.emplace_back(entry.connector, entry.segment);
                QVERIFY2(listed == expected(routes, areas, along), qPrintable(QString("round %1").arg(round)));
            }
        }
    }
};

TVL_TEST_CLASS(RouteGridTest);

#include "route_grid_test.moc"
