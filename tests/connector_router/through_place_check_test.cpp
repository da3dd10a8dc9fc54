#include "orthogonal_search.h"
#include "route_checks.h"
#include "support/test_registry.h"
#include "few_bend_routes.h"
#include "through_place_check.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <initializer_list>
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

// Coordinates on a coarse grid, so that edges of boxes, places and ends often line up.
double onGrid(std::mt19937 &random, double low, double high)
{
    return 10.0 * std::round(std::uniform_real_distribution<double>(low, high)(random) / 10.0);
}

Box randomBox(std::mt19937 &random, double extent = 1000.0)
{
    const double left = onGrid(random, 0.0, extent);
    const double top = onGrid(random, 0.0, extent);
    return {left, top, left + onGrid(random, 10.0, 150.0), top + onGrid(random, 10.0, 150.0)};
}

std::vector<Box> randomBoxes(std::mt19937 &random, int count, double extent = 1000.0)
{
    std::vector<Box> boxes;
    for (int box = 0; box < count; ++box)
        boxes.push_back(randomBox(random, extent));
    return boxes;
}

void addSeedRows(std::initializer_list<unsigned> seeds)
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : seeds)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// The least length of a way between the ends that meets the closed place.
double leastLengthThrough(const Point &source, const Point &target, const Box &place)
{
    const auto beyond = [](double a, double b, double low, double high) {
        return std::max(0.0, low - std::max(a, b)) + std::max(0.0, std::min(a, b) - high);
    };
    return std::abs(target.x - source.x) + std::abs(target.y - source.y)
        + 2.0 * (beyond(source.x, target.x, place.left, place.right) + beyond(source.y, target.y, place.top, place.bottom));
}

// A route turns by a right angle, never back on itself.
bool turnsBack(const Avoid::PolyLine &route)
{
    std::vector<Point> corners;
    for (const Point &point : route.ps)
        if (corners.empty() || corners.back() != point)
            corners.push_back(point);
    for (std::size_t at = 2; at < corners.size(); ++at) {
        const Point &a = corners[at - 2];
        const Point &b = corners[at - 1];
        const Point &c = corners[at];
        if ((b.x - a.x) * (c.x - b.x) < 0 || (b.y - a.y) * (c.y - b.y) < 0)
            return true;
    }
    return false;
}

bool crossesNone(const Avoid::PolyLine &route, const std::vector<Box> &obstacles)
{
    for (const Box &obstacle : obstacles)
        for (std::size_t at = 1; at < route.size(); ++at)
            if (route.ps[at - 1] != route.ps[at] && obstacle.segmentCrossesInterior(route.ps[at - 1], route.ps[at]))
                return false;
    return true;
}

// The fewest bends, up to three, of the ways from `from` of at most two bends whose corners
// lie on edges of boxes, of the place or of the region, or on the lines of `from`, and that
// keep to the region, cross no box and meet the place: where some way does, one of these
// does too.
int fewestBendsOfListedWays(const std::vector<Box> &obstacles, const Point &from, const Box &place, const Box &region)
{
    std::vector<double> columns{from.x, place.left, place.right, region.left, region.right};
    std::vector<double> rows{from.y, place.top, place.bottom, region.top, region.bottom};
    for (const Box &box : obstacles) {
        columns.insert(columns.end(), {box.left, box.right});
        rows.insert(rows.end(), {box.top, box.bottom});
    }
    int fewest = 3;
    const auto tryWay = [&](int bends, std::vector<Point> points) {
        Avoid::PolyLine way;
        way.ps = std::move(points);
        const bool inside = std::all_of(way.ps.begin(), way.ps.end(), [&](const Point &p) { return region.contains(p); });
        if (bends < fewest && inside && meets(way, place) && !turnsBack(way) && crossesNone(way, obstacles))
            fewest = bends;
    };
    for (double x : columns)
        for (double y : rows) {
            tryWay(0, {from, from, Point(x, from.y)});
            tryWay(0, {from, from, Point(from.x, y)});
            tryWay(1, {from, Point(x, from.y), Point(x, y)});
            tryWay(1, {from, Point(from.x, y), Point(x, y)});
            for (double last : columns)
                tryWay(2, {from, Point(x, from.y), Point(x, y), Point(last, y)});
            for (double last : rows)
                tryWay(2, {from, Point(from.x, y), Point(x, y), Point(x, last)});
        }
    return fewest;
}

// Every route of at most `bends` bends (two or three) whose middle segments lie on edges of
// boxes or of the place or on the ends' lines, tried one by one: where some route of at most
// that many bends is clear, meets the place and costs less than the bound, one of these is
// too, as its cost changes linearly between those lines.
bool someRouteThrough(const std::vector<Box> &obstacles, const std::vector<std::size_t> &exempt, const Point &source,
                      const Point &target, const Box &place, double bound, int bends)
{
    std::vector<Box> boxes = obstacles;
    boxes.push_back(place);
    std::vector<double> columns{source.x, target.x};
    std::vector<double> rows{source.y, target.y};
    for (const Box &box : boxes) {
        columns.insert(columns.end(), {box.left, box.right});
        rows.insert(rows.end(), {box.top, box.bottom});
    }
    std::vector<Avoid::PolyLine> routes;
    for (double x : columns)
        routes.emplace_back().ps = {source, Point(x, source.y), Point(x, target.y), target};
    for (double y : rows)
        routes.emplace_back().ps = {source, Point(source.x, y), Point(target.x, y), target};
    if (bends == 3)
        for (double x : columns)
            for (double y : rows) {
                routes.emplace_back().ps = {source, Point(x, source.y), Point(x, y), Point(target.x, y), target};
                routes.emplace_back().ps = {source, Point(source.x, y), Point(x, y), Point(x, target.y), target};
            }
    std::vector<Box> blocking;
    for (std::size_t obstacle = 0; obstacle < obstacles.size(); ++obstacle)
        if (std::find(exempt.begin(), exempt.end(), obstacle) == exempt.end())
            blocking.push_back(obstacles[obstacle]);
    return std::any_of(routes.begin(), routes.end(), [&](const Avoid::PolyLine &route) {
        return routeCost(route) < bound && meets(route, place) && !turnsBack(route) && crossesNone(route, blocking);
    });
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
        addSeedRows({1u, 2u, 3u, 4u});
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

    // Many questions asked at once, shared by the threads, get the answers each gets alone,
    // whichever thread takes it and in whatever order, also when the threads share other work
    // with the questions; each thread that joins does that work once.
    void answersManyQuestionsAsEachAlone_data()
    {
        addSeedRows({5u, 6u, 7u});
    }

    void answersManyQuestionsAsEachAlone()
    {
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        const double extent = 3000.0;
        const std::vector<Box> obstacles = randomBoxes(random, 150, extent);
        ObstacleIndex index;
        index.rebuild(obstacles);
        std::vector<Point> ends;
        std::vector<Box> places;
        std::vector<std::vector<std::size_t>> exempt;
        std::vector<double> bounds;
        constexpr int questionCount = 48;
        for (int question = 0; question < questionCount; ++question) {
            const Point source(onGrid(random, 0.0, extent), onGrid(random, 0.0, extent));
            const Point target(onGrid(random, 0.0, extent), onGrid(random, 0.0, extent));
            ends.insert(ends.end(), {source, target});
            places.push_back(randomBox(random, extent));
            exempt.push_back(endObstacles(index, source, target));
            const double bends = std::uniform_int_distribution<int>(0, 12)(random);
            bounds.push_back(leastLengthThrough(source, target, places.back()) + OrthogonalSearch::bendCost * bends);
        }
        std::vector<Avoid::ThroughPlaceQuestion> questions;
        for (std::size_t at = 0; at < bounds.size(); ++at)
            questions.push_back({ends[2 * at], ends[2 * at + 1], &exempt[at], &places[at], bounds[at]});
        SearchWorkers workers;
        ThroughPlaceCheck together;
        const std::vector<bool> answers = together.mayBeCheaper(workers, index, questions);
        QCOMPARE(int(answers.size()), questionCount);
        int yes = 0;
        for (std::size_t at = 0; at < questions.size(); ++at) {
            ThroughPlaceCheck alone;
            QCOMPARE(answers[at], alone.mayBeCheaper(workers, index, {questions[at]}).front());
            yes += answers[at] ? 1 : 0;
        }
        QVERIFY(yes > 0 && yes < questionCount);

        constexpr std::size_t workerCount = 4;
        std::vector<std::atomic<int>> calls(workerCount);
        const WorkAlongside alongside{workerCount, [&calls](std::size_t worker) { ++calls[worker]; }};
        QCOMPARE(together.mayBeCheaper(workers, index, questions, alongside), answers);
        QCOMPARE(calls[0].load(), 1);
        for (const std::atomic<int> &call : calls)
            QVERIFY(call <= 1);
    }

    // On random boxes, with a bound that leaves room for two bends at most beyond the least
    // way through the place, the answer is yes exactly when one of the routes of at most two
    // bends is clear, meets the place and costs less. Costs and bounds never tie.
    void answersExactlyWhereThereIsRoomForTwoBends_data()
    {
        addSeedRows({11u, 12u, 13u, 14u, 15u});
    }

    void answersExactlyWhereThereIsRoomForTwoBends()
    {
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        int yes = 0;
        int no = 0;
        for (int round = 0; round < 400; ++round) {
            const std::vector<Box> obstacles = randomBoxes(random, 30);
            const Point source(onGrid(random, 0.0, 1100.0), onGrid(random, 0.0, 1100.0));
            const Point target = random() % 4 == 0 ? Point(source.x, onGrid(random, 0.0, 1100.0))
                                                   : Point(onGrid(random, 0.0, 1100.0), onGrid(random, 0.0, 1100.0));
            const Box place = randomBox(random);
            const double room = 10.0 * double(random() % 15) + 5.0;
            const double bound = leastLengthThrough(source, target, place) + room;
            ObstacleIndex index;
            index.rebuild(obstacles);
            const bool expected = someRouteThrough(index.obstacles(), endObstacles(index, source, target), source,
                                                   target, place, bound, 2);
            QVERIFY2(mayBeCheaper(obstacles, source, target, place, bound) == expected,
                     qPrintable(QStringLiteral("round %1: a route of two bends at most through the place %2")
                                    .arg(round)
                                    .arg(expected ? "costs less" : "costs no less")));
            ++(expected ? yes : no);
        }
        QVERIFY(yes > 0 && no > 0);
    }

    // On random boxes, with a bound that leaves room for three bends at most beyond the least
    // way through the place, the answer is yes whenever one of the routes of at most three
    // bends is clear, meets the place and costs less; and it is not always yes.
    void neverDeniesARouteOfThreeBends_data()
    {
        addSeedRows({21u, 22u, 23u, 24u, 25u, 26u});
    }

    void neverDeniesARouteOfThreeBends()
    {
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        int cheaper = 0;
        int no = 0;
        for (int round = 0; round < 150; ++round) {
            const std::vector<Box> obstacles = randomBoxes(random, 20);
            const Box place = randomBox(random);
            // Ends in line with the place now and then, so that their own segments meet it.
            const auto end = [&] {
                const Point point(onGrid(random, 0.0, 1100.0), onGrid(random, 0.0, 1100.0));
                return random() % 3 == 0 ? Point(onGrid(random, place.left, place.right), point.y) : point;
            };
            const Point source = end();
            const Point target = end();
            const double room = 3.0 * OrthogonalSearch::bendCost + 10.0 * double(random() % 5) + 5.0;
            const double bound = leastLengthThrough(source, target, place) + room;
            ObstacleIndex index;
            index.rebuild(obstacles);
            const bool answer = mayBeCheaper(obstacles, source, target, place, bound);
            if (someRouteThrough(index.obstacles(), endObstacles(index, source, target), source, target, place, bound, 3)) {
                QVERIFY2(answer, qPrintable(QStringLiteral("round %1: a route of three bends at most through the "
                                                           "place costs less")
                                                .arg(round)));
                ++cheaper;
            }
            no += answer ? 0 : 1;
        }
        QVERIFY(cheaper > 0 && no > 0);
    }

    // On random boxes, the fewest bends of a way from a point to a place within a region, up
    // to three, are those of the ways of at most two bends listed one by one.
    void countsTheFewestBendsToThePlace_data()
    {
        addSeedRows({31u, 32u, 33u, 34u});
    }

    void countsTheFewestBendsToThePlace()
    {
        QFETCH(unsigned, seed);
        std::mt19937 random(seed);
        std::vector<int> found(4, 0);
        for (int round = 0; round < 60; ++round) {
            // Boxes close together, so that ways must bend round them.
            const double extent = 400.0;
            const Point from(onGrid(random, 0.0, extent), onGrid(random, 0.0, extent));
            // The boxes that hold the point are those a route may cross.
            std::vector<Box> obstacles;
            for (const Box &box : randomBoxes(random, 14, extent))
                if (!box.contains(from))
                    obstacles.push_back(box);
            const Box place = randomBox(random, extent);
            const double margin = onGrid(random, 0.0, 200.0);
            const Box region{std::min(from.x, place.left) - margin, std::min(from.y, place.top) - margin,
                             std::max(from.x, place.right) + margin, std::max(from.y, place.bottom) + margin};
            const int expected = fewestBendsOfListedWays(obstacles, from, place, region);
            QCOMPARE(Avoid::fewestBendsToPlace(from, place, region, obstacles), expected);
            ++found[std::size_t(expected)];
        }
        QVERIFY(std::all_of(found.begin() + 1, found.end(), [](int count) { return count > 0; }));
    }
};

TVL_TEST_CLASS(ThroughPlaceCheckTest);

#include "through_place_check_test.moc"
