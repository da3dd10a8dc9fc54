#include "orthogonal_search.h"
#include "route_checks.h"
#include "support/test_registry.h"
#include "through_place_check.h"

#include <QtTest>

#include <cmath>
#include <random>

using Avoid::Box;
using Avoid::ObstacleIndex;
using Avoid::OrthogonalSearch;
using Avoid::Point;
using Avoid::SearchWorkers;
using Avoid::ThroughPlaceCheck;
using routetest::routeCost;

Q_DECLARE_METATYPE(Avoid::Box)

namespace {

bool meets(const Avoid::PolyLine &route, const Box &place)
{
    for (std::size_t at = 1; at < route.size(); ++at)
        if (place.touches(Box::spanning(route.ps[at - 1], route.ps[at])))
            return true;
    return false;
}

// The obstacles a route between the ends may cross.
std::vector<std::size_t> endObstacles(const ObstacleIndex &index, const Point &source, const Point &target)
{
    std::vector<std::size_t> exempt = index.obstaclesContaining(source);
    for (std::size_t obstacle : index.obstaclesContaining(target))
        exempt.push_back(obstacle);
    return exempt;
}

bool mayBeCheaper(const std::vector<Box> &obstacles, const Point &source, const Point &target, const Box &place,
                  double bound)
{
    ObstacleIndex index;
    index.rebuild(obstacles);
    const std::vector<std::size_t> exempt = endObstacles(index, source, target);
    SearchWorkers workers;
    ThroughPlaceCheck check;
    return check.mayBeCheaper(workers, index, {{source, target, &exempt, &place, bound}}).front();
}

} // namespace

class ThroughPlaceCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Ends 1 000 apart on one line, between end boxes, and a place a box left: the answer is
    // yes exactly when some route through the place costs less than the bound.
    void answersWhetherARouteThroughThePlaceCostsLess_data()
    {
        QTest::addColumn<bool>("wall");
        QTest::addColumn<Box>("place");
        QTest::addColumn<double>("bound");
        QTest::addColumn<bool>("cheaper");
        const Box onTheWay{400, -50, 600, 50};
        const Box aside{400, 200, 600, 300};
        QTest::newRow("on the straight way, bound above it") << false << onTheWay << 1001.0 << true;
        QTest::newRow("on the straight way, bound at its cost") << false << onTheWay << 1000.0 << false;
        // Through the place aside: 200 there and back, and two bends.
        QTest::newRow("aside, bound above the detour") << false << aside << 1501.0 << true;
        QTest::newRow("aside, bound at the detour") << false << aside << 1500.0 << false;
        // A wall across the way from -1 000 to 1 000 after the place: round it and down into
        // the target's box, 2 000 more and three bends.
        QTest::newRow("before a wall, bound the straight way") << true << onTheWay << 1500.0 << false;
        QTest::newRow("before a wall, bound at the way round") << true << onTheWay << 3150.0 << false;
        QTest::newRow("before a wall, bound above the way round") << true << onTheWay << 3151.0 << true;
    }

    void answersWhetherARouteThroughThePlaceCostsLess()
    {
        QFETCH(bool, wall);
        QFETCH(Box, place);
        QFETCH(double, bound);
        QFETCH(bool, cheaper);
        std::vector<Box> obstacles{{-50, -30, 50, 30}, {950, -30, 1050, 30}};
        if (wall)
            obstacles.push_back({700, -1000, 800, 1000});
        QCOMPARE(mayBeCheaper(obstacles, Point(0, 0), Point(1000, 0), place, bound), cheaper);
    }

    // On random boxes, whenever the least-cost route meets a free place, a route through
    // that place is said to cost less than just above the route's cost: a "no" is never
    // wrong.
    void neverDeniesTheLeastRouteThroughThePlace_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1u, 2u, 3u, 4u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void neverDeniesTheLeastRouteThroughThePlace()
    {
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> coordinate(0.0, 2000.0);
        std::uniform_real_distribution<double> size(20.0, 200.0);
        int met = 0;
        for (int round = 0; round < 60; ++round) {
            std::vector<Box> obstacles;
            for (int box = 0; box < 40; ++box) {
                const double left = coordinate(random);
                const double top = coordinate(random);
                obstacles.push_back({left, top, left + size(random), top + size(random)});
            }
            const Point source(coordinate(random), coordinate(random));
            const Point target(coordinate(random), coordinate(random));
            const double left = coordinate(random);
            const double top = coordinate(random);
            const Box place{left, top, left + size(random), top + size(random)};
            ObstacleIndex index;
            index.rebuild(obstacles);
            OrthogonalSearch search;
            const Avoid::SearchResult least = search.findRoute(index, source, target, endObstacles(index, source, target),
                                                               OrthogonalSearch::Reach::LeastCost);
            if (!least.clear || !meets(least.route, place))
                continue;
            ++met;
            const double bound = routeCost(least.route) + 1.0;
            QVERIFY2(mayBeCheaper(obstacles, source, target, place, bound),
                     qPrintable(QStringLiteral("round %1: a route of cost %2 meets the place")
                                    .arg(round)
                                    .arg(routeCost(least.route))));
        }
        QVERIFY(met > 0);
    }
};

TVL_TEST_CLASS(ThroughPlaceCheckTest);

#include "through_place_check_test.moc"
