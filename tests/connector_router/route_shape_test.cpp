/*
 * Routes connectors through an Avoid::Router and checks the shape of the result with the
 * route_checks helpers. The usual order is to set the routing options, create the shapes, then the
 * connectors, and read displayRoute() once the routes exist: straight after creation without a
 * transaction, or after processTransaction() with one. Hand-placed boxes pin exact lines, point
 * counts and error reports, while generated diagrams check rules that must hold for many routes at
 * once. Some data rows repeat a scene with x and y swapped or with the unifying option switched,
 * so that both axes and both ways of spreading are covered.
 */
#include "route_checks.h"
#include "support/test_registry.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

using routetest::Bounds;
using routetest::GeneratedDiagram;

namespace {

Bounds boundsOf(const QRectF &rect) { return {rect.left(), rect.top(), rect.right(), rect.bottom()}; }

Avoid::Point pointOf(const QPointF &point) { return Avoid::Point(point.x(), point.y()); }

// With `oneTransaction` off, each shape and connector is routed as it is made.
std::vector<Avoid::PolyLine> routeDiagram(const GeneratedDiagram &diagram, bool ownEnds = false,
                                          bool centred = true, bool oneTransaction = true)
{
    Avoid::Router router(Avoid::OrthogonalRouting);
    router.setTransactionUse(oneTransaction);
    router.setRoutingOption(Avoid::performUnifyingNudgingPreprocessingStep, centred);
    for (const Bounds &box : diagram.boxes)
        new Avoid::ShapeRef(&router, box.rectangle());
    std::vector<Avoid::ConnRef *> connectors;
    for (const auto &[source, target] : routetest::linkEnds(diagram, ownEnds))
        connectors.push_back(new Avoid::ConnRef(&router, Avoid::ConnEnd(source), Avoid::ConnEnd(target)));
    router.processTransaction();
    // The router ends with this function, so its routes are returned as copies.
    std::vector<Avoid::PolyLine> routes;
    for (Avoid::ConnRef *connector : connectors)
        routes.push_back(connector->displayRoute());
    return routes;
}

} // namespace

// Qt Test calls a slot once for each row that the slot of the same name ending in _data adds, and
// once if there is no such slot.
class RouteShapeTest : public QObject {
    Q_OBJECT

private slots:
    void routesKeepClearOfObstacles_data()
    {
        QTest::addColumn<QList<QRectF>>("obstacles");
        QTest::addColumn<QPointF>("source");
        QTest::addColumn<QPointF>("target");
        // An upper limit, not an exact count: 2 points are a straight line, 3 have one bend and 4
        // have two.
        QTest::addColumn<int>("maximumPoints");

        const QRectF left(QPointF(0, 0), QPointF(100, 60));
        QTest::newRow("side by side, straight") << QList<QRectF>{left, QRectF(QPointF(300, 0), QPointF(400, 60))}
                                                << QPointF(50, 30) << QPointF(350, 30) << 2;
        QTest::newRow("stacked, straight") << QList<QRectF>{left, QRectF(QPointF(0, 200), QPointF(100, 260))}
                                           << QPointF(50, 30) << QPointF(50, 230) << 2;
        QTest::newRow("offset, one bend") << QList<QRectF>{left, QRectF(QPointF(300, 300), QPointF(400, 360))}
                                          << QPointF(50, 30) << QPointF(350, 330) << 3;
        // The middle box covers y from -50 to 110 and shuts the straight line at 30; up to -50 or
        // down to 110, along that side and back again makes four points.
        QTest::newRow("box in the way") << QList<QRectF>{left, QRectF(QPointF(150, -50), QPointF(250, 110)),
                                                         QRectF(QPointF(300, 0), QPointF(400, 60))}
                                        << QPointF(50, 30) << QPointF(350, 30) << 4;
        // The box covers the elbow at (350, 30), which leaves the one at (50, 330), still with one
        // bend.
        QTest::newRow("box on the elbow") << QList<QRectF>{left, QRectF(QPointF(250, -100), QPointF(450, 150)),
                                                           QRectF(QPointF(300, 300), QPointF(400, 360))}
                                          << QPointF(50, 30) << QPointF(350, 330) << 3;
        // The middle box shuts y 30. Following the seam at y 0 or 100 touches sides only, which
        // routeFault accepts, and going round the whole wall takes four points as well.
        QTest::newRow("wall of boxes") << QList<QRectF>{left, QRectF(QPointF(150, -200), QPointF(250, 0)),
                                                        QRectF(QPointF(150, 0), QPointF(250, 100)),
                                                        QRectF(QPointF(150, 100), QPointF(250, 300)),
                                                        QRectF(QPointF(300, 0), QPointF(400, 60))}
                                       << QPointF(50, 30) << QPointF(350, 30) << 4;
        // Both outer and inner box hold the source, so neither counts as an obstacle in the check.
        QTest::newRow("source nested in two boxes") << QList<QRectF>{QRectF(QPointF(0, 0), QPointF(400, 400)),
                                                                     QRectF(QPointF(50, 50), QPointF(150, 150)),
                                                                     QRectF(QPointF(600, 100), QPointF(700, 200))}
                                                    << QPointF(100, 100) << QPointF(650, 150) << 3;
        // The outer box holds both ends and is left out of the check; the box from 180 to 220
        // between them is the one to avoid.
        QTest::newRow("both ends nested in one box") << QList<QRectF>{QRectF(QPointF(0, 0), QPointF(400, 400)),
                                                                      QRectF(QPointF(50, 50), QPointF(150, 150)),
                                                                      QRectF(QPointF(180, 180), QPointF(220, 220)),
                                                                      QRectF(QPointF(250, 250), QPointF(350, 350))}
                                                     << QPointF(100, 100) << QPointF(300, 300) << 4;
        QTest::newRow("end on an obstacle's edge") << QList<QRectF>{left, QRectF(QPointF(300, 0), QPointF(400, 60))}
                                                   << QPointF(100, 30) << QPointF(300, 30) << 2;
        // A route from a point to itself still needs two points: routeFault rejects fewer and the
        // limit allows no more.
        QTest::newRow("same box both ends") << QList<QRectF>{left} << QPointF(50, 30) << QPointF(50, 30) << 2;
    }

    void routesKeepClearOfObstacles()
    {
        QFETCH(QList<QRectF>, obstacles);
        QFETCH(QPointF, source);
        QFETCH(QPointF, target);
        QFETCH(int, maximumPoints);

        Avoid::Router router(Avoid::OrthogonalRouting);
        std::vector<Bounds> bounds;
        // Shapes come first, because without a transaction the connector is routed as soon as it
        // is made.
        for (const QRectF &rect : obstacles) {
            bounds.push_back(boundsOf(rect));
            new Avoid::ShapeRef(&router, bounds.back().rectangle());
        }
        auto *connector = new Avoid::ConnRef(&router, Avoid::ConnEnd(pointOf(source)),
                                             Avoid::ConnEnd(pointOf(target)));
        const Avoid::PolyLine &route = connector->displayRoute();
        QCOMPARE(routetest::routeFault(route, pointOf(source), pointOf(target), bounds), QString());
        QVERIFY2(int(route.size()) <= maximumPoints, qPrintable(QString::number(route.size())));
    }

    // Boxes placed close beside each other have overlapping obstacles: the route leaves
    // one box into the other's obstacle and turns there, between the boxes, instead of
    // running through the other box to its far side and back.
    void routeTurnsBetweenCloseBoxes_data()
    {
        QTest::addColumn<QRectF>("sourceBox");
        QTest::addColumn<QRectF>("targetBox");
        QTest::addColumn<QPointF>("source");
        QTest::addColumn<QPointF>("target");

        // The boxes share x from 171 to 173 here, x from 180 to 200 in the second row and y from
        // 150 to 160 in the third.
        QTest::newRow("target on the left, overlapping by 2")
            << QRectF(QPointF(171, -20), QPointF(380, 186)) << QRectF(QPointF(-20, -20), QPointF(173, 241))
            << QPointF(275.5, 83) << QPointF(76.5, 110.5);
        QTest::newRow("target on the right, overlapping by 20")
            << QRectF(QPointF(0, 0), QPointF(200, 160)) << QRectF(QPointF(180, 30), QPointF(400, 260))
            << QPointF(100, 80) << QPointF(290, 145);
        QTest::newRow("target below, overlapping by 10")
            << QRectF(QPointF(0, 0), QPointF(200, 160)) << QRectF(QPointF(40, 150), QPointF(260, 400))
            << QPointF(100, 80) << QPointF(150, 275);
    }

    void routeTurnsBetweenCloseBoxes()
    {
        QFETCH(QRectF, sourceBox);
        QFETCH(QRectF, targetBox);
        QFETCH(QPointF, source);
        QFETCH(QPointF, target);

        Avoid::Router router(Avoid::OrthogonalRouting);
        for (const QRectF &rect : {sourceBox, targetBox})
            new Avoid::ShapeRef(&router, boundsOf(rect).rectangle());
        auto *connector = new Avoid::ConnRef(&router, Avoid::ConnEnd(pointOf(source)),
                                             Avoid::ConnEnd(pointOf(target)));
        const Avoid::PolyLine &route = connector->displayRoute();
        // A detour through the other box to its far side would leave the rectangle between the two
        // ends. normalized() is needed because the target may lie left of the source, which gives
        // a negative width; contains() accepts points on the edge.
        const QRectF span = QRectF(source, target).normalized();
        QVERIFY(route.size() >= 2);
        for (const Avoid::Point &point : route.ps)
            QVERIFY2(span.contains(QPointF(point.x, point.y)),
                     qPrintable(QStringLiteral("(%1, %2) lies outside the ends' span").arg(point.x).arg(point.y)));
        // Two bends are enough: out of one box, across between the boxes and into the other.
        QVERIFY2(route.size() <= 4, qPrintable(QString::number(route.size())));
    }

    void generatedDiagramRoutesKeepClear_data()
    {
        QTest::addColumn<int>("boxCount");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<bool>("ownEnds");
        QTest::addColumn<bool>("centred");
        // Equal box counts and seeds give equal diagrams, so the rows with the same pair differ
        // only in where the ends lie and how the routes are spread.
        QTest::newRow("40 boxes, ends at the centres") << 40 << 7u << false << true;
        QTest::newRow("120 boxes, ends at the centres") << 120 << 11u << false << true;
        QTest::newRow("40 boxes, ends of their own") << 40 << 7u << true << true;
        QTest::newRow("120 boxes, ends of their own") << 120 << 11u << true << true;
        QTest::newRow("120 boxes, ends of their own, spread round the routed lines")
            << 120 << 11u << true << false;
    }

    // Every route keeps clear of the boxes and leaves its end boxes straight. Where every
    // end has a point of its own (as the diagram spreads them), no two routes run on top of
    // each other outside a box that holds an end of both; routes from one point can only
    // part at their box's side.
    void generatedDiagramRoutesKeepClear()
    {
        QFETCH(int, boxCount);
        QFETCH(unsigned, seed);
        QFETCH(bool, ownEnds);
        QFETCH(bool, centred);
        const GeneratedDiagram diagram = routetest::generatedDiagram(std::size_t(boxCount), seed);
        // routeDiagram works out the same ends from the same arguments, so ends[index] belongs to
        // routes[index].
        const auto ends = routetest::linkEnds(diagram, ownEnds);
        const std::vector<Avoid::PolyLine> routes = routeDiagram(diagram, ownEnds, centred);
        for (std::size_t index = 0; index < routes.size(); ++index)
            QCOMPARE(routetest::routeFault(routes[index], ends[index].first, ends[index].second,
                                           diagram.boxes),
                     QString());
        QCOMPARE(routetest::endInsideFault(routes, diagram.boxes), QString());
        if (ownEnds)
            QCOMPARE(routetest::overlapFault(routes, diagram.boxes), QString());
    }

    // Obstacle sides one unit in the last place apart: the route search ends, with a clear
    // route, whatever the scale and the order of the two sides.
    void sidesOneUlpApartRouteInBoundedTime_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("upwards");
        QTest::newRow("side by side, unit scale") << 1.0 << false << true;
        QTest::newRow("side by side, next lower value") << 1.0 << false << false;
        QTest::newRow("stacked, unit scale") << 1.0 << true << true;
        QTest::newRow("side by side, far from the origin") << 1e5 << false << true;
        QTest::newRow("stacked, far from the origin") << 1e5 << true << false;
        QTest::newRow("side by side, fractional coordinates") << 0.3 << false << true;
    }

    void sidesOneUlpApartRouteInBoundedTime()
    {
        QFETCH(double, scale);
        QFETCH(bool, vertical);
        QFETCH(bool, upwards);
        const double offset = 1000.0 * scale + 0.1;
        const double split = offset + 300.0;
        // nextafter gives the closest double above or below: about 2.3e-13 away from 1300.1, and
        // about 1.5e-8 away from 100000300.1. No double lies between the two sides, so no line can
        // be placed between them.
        const double nextSide = std::nextafter(split, upwards ? 1e300 : -1e300);
        // Two boxes meeting at `split` and `nextSide` with a gap row between their pairs,
        // and ends on either side, so that a route has to cross both close lines.
        std::vector<Bounds> boxes{{offset + 100, offset + 100, std::min(split, nextSide), offset + 200},
                                  {std::max(split, nextSide), offset + 100, offset + 500, offset + 200},
                                  {offset + 100, offset + 260, split, offset + 400},
                                  {nextSide, offset + 300, offset + 500, offset + 400}};
        // The source lies left of all boxes, level with the free row from offset + 200 to offset +
        // 260, and the target right of them, level with the upper pair.
        Avoid::Point source(offset, offset + 230);
        Avoid::Point target(offset + 600, offset + 150);
        // Swapping x and y mirrors the whole scene, boxes and ends alike, so that the close sides
        // become horizontal.
        if (vertical) {
            // The braces read all four old values before the box is assigned.
            for (Bounds &box : boxes)
                box = {box.top, box.left, box.bottom, box.right};
            source = Avoid::Point(source.y, source.x);
            target = Avoid::Point(target.y, target.x);
        }
        Avoid::Router router(Avoid::OrthogonalRouting);
        router.setTransactionUse(true);
        for (const Bounds &box : boxes)
            new Avoid::ShapeRef(&router, box.rectangle());
        // The last two connectors join boxes diagonally across, from the upper left to the lower
        // right and from the upper right to the lower left.
        std::vector<Avoid::ConnRef *> connectors{
            new Avoid::ConnRef(&router, Avoid::ConnEnd(source), Avoid::ConnEnd(target)),
            new Avoid::ConnRef(&router, Avoid::ConnEnd(boxes[0].centre()), Avoid::ConnEnd(boxes[3].centre())),
            new Avoid::ConnRef(&router, Avoid::ConnEnd(boxes[1].centre()), Avoid::ConnEnd(boxes[2].centre()))};
        // No clock is read: a search without end would keep the test from getting past this call.
        QVERIFY(router.processTransaction());
        QCOMPARE(routetest::routeFault(connectors[0]->displayRoute(), source, target, boxes), QString());
        for (Avoid::ConnRef *connector : connectors)
            QVERIFY(connector->displayRoute().size() >= 2);
    }

    // Two connectors between the same two boxes share a corridor between two walls: they
    // are spread apart by the connector spacing, from their routed line (one keeps it, so
    // that only the other steps aside where it leaves its box) or around the corridor's
    // middle, and never beyond the walls.
    void sharedCorridorIsSpreadBySpacing_data()
    {
        QTest::addColumn<double>("spacing");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QList<double>>("lines");
        // The walls leave y from 40 to 80 free and both routes start out at 50; one keeps that
        // line and the other moves 4 on.
        QTest::newRow("default spacing from the routed line") << 4.0 << false << QList<double>{50, 54};
        QTest::newRow("wider spacing from the routed line") << 10.0 << false << QList<double>{50, 60};
        // The corridor's middle is 60, so the pair lies 2 to either side.
        QTest::newRow("default spacing in the corridor's middle") << 4.0 << true << QList<double>{58, 62};
        // 50 plus 30 lands exactly on the wall at 80, which a route may follow.
        QTest::newRow("spacing that reaches the far wall") << 30.0 << false << QList<double>{50, 80};
        // A spacing of 60 round the middle would ask for 30 and 90, so both lines stop at the
        // walls.
        QTest::newRow("spacing wider than the corridor") << 60.0 << true << QList<double>{40, 80};
    }

    void sharedCorridorIsSpreadBySpacing()
    {
        QFETCH(double, spacing);
        QFETCH(bool, centred);
        QFETCH(QList<double>, lines);
        Avoid::Router router(Avoid::OrthogonalRouting);
        router.setTransactionUse(true);
        router.setRoutingParameter(Avoid::idealNudgingDistance, spacing);
        router.setRoutingOption(Avoid::performUnifyingNudgingPreprocessingStep, centred);
        const std::vector<Bounds> boxes{{0, 0, 100, 100}, {400, 0, 500, 100},
                                        {150, -100, 350, 40}, {150, 80, 350, 200}};
        for (const Bounds &box : boxes)
            new Avoid::ShapeRef(&router, box.rectangle());
        std::vector<Avoid::ConnRef *> connectors;
        for (int copy = 0; copy < 2; ++copy)
            connectors.push_back(new Avoid::ConnRef(&router, Avoid::ConnEnd(boxes[0].centre()),
                                                    Avoid::ConnEnd(boxes[1].centre())));
        router.processTransaction();
        // Holds one y per route if each runs through the corridor in a single piece; a route that
        // goes round, or bends between the walls, changes the count and fails the comparison
        // below.
        QList<double> found;
        std::vector<Avoid::PolyLine> routes;
        for (Avoid::ConnRef *connector : connectors) {
            const Avoid::PolyLine &route = connector->displayRoute();
            routes.push_back(route);
            QCOMPARE(routetest::routeFault(route, boxes[0].centre(), boxes[1].centre(), boxes), QString());
            // The part through the corridor, between the walls' left and right sides.
            for (std::size_t index = 1; index < route.size(); ++index)
                if (route.ps[index - 1].y == route.ps[index].y
                    && std::min(route.ps[index - 1].x, route.ps[index].x) <= 150
                    && std::max(route.ps[index - 1].x, route.ps[index].x) >= 350)
                    found << route.ps[index].y;
        }
        // Which of the two connectors gets which line is left open.
        std::sort(found.begin(), found.end());
        QCOMPARE(found, lines);
        // A line moved off y 50 has to be reached by a step at or beyond the end box's side, not
        // by a bend within the box.
        QCOMPARE(routetest::endInsideFault(routes, boxes), QString());
    }

    void routesAlongSidesFacingBothWaysAreSpread_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("centred");
        QTest::newRow("vertical line") << true << true;
        QTest::newRow("horizontal line") << false << true;
        QTest::newRow("vertical line, spread round the routed lines") << true << false;
    }

    // The only straight way between two boxes runs along the right side of one obstacle and
    // further on along the left side of another: as a whole it has no room either way, so
    // the connectors that share it step aside in the gap between the two obstacles.
    void routesAlongSidesFacingBothWaysAreSpread()
    {
        QFETCH(bool, vertical);
        QFETCH(bool, centred);
        // The third box ends at x 100 and the fourth starts there. On the direct way a route needs
        // x of 100 or more past y 0 to 300 and 100 or less past y 400 to 600, and the free stretch
        // from 300 to 400 is where it can change over.
        std::vector<Bounds> boxes{{50, -200, 150, -100}, {50, 700, 150, 800},
                                  {-100, 0, 100, 300}, {100, 400, 300, 600}};
        // Ends 4 apart: straight down, 96 runs into the third box, 104 into the fourth, and 100
        // fits between both.
        std::vector<std::pair<Avoid::Point, Avoid::Point>> ends{
            {Avoid::Point(96, -150), Avoid::Point(96, 750)},
            {Avoid::Point(100, -150), Avoid::Point(100, 750)},
            {Avoid::Point(104, -150), Avoid::Point(104, 750)}};
        if (!vertical) {
            for (Bounds &box : boxes)
                box = {box.top, box.left, box.bottom, box.right};
            for (auto &[source, target] : ends) {
                source = Avoid::Point(source.y, source.x);
                target = Avoid::Point(target.y, target.x);
            }
        }
        Avoid::Router router(Avoid::OrthogonalRouting);
        router.setTransactionUse(true);
        router.setRoutingOption(Avoid::performUnifyingNudgingPreprocessingStep, centred);
        for (const Bounds &box : boxes)
            new Avoid::ShapeRef(&router, box.rectangle());
        std::vector<Avoid::ConnRef *> connectors;
        for (const auto &[source, target] : ends)
            connectors.push_back(new Avoid::ConnRef(&router, Avoid::ConnEnd(source), Avoid::ConnEnd(target)));
        router.processTransaction();
        std::vector<Avoid::PolyLine> routes;
        for (std::size_t index = 0; index < connectors.size(); ++index) {
            routes.push_back(connectors[index]->displayRoute());
            QCOMPARE(routetest::routeFault(routes.back(), ends[index].first, ends[index].second, boxes),
                     QString());
        }
        // All three connectors share both end boxes, so common stretches are allowed inside those
        // two and nowhere else.
        QCOMPARE(routetest::overlapFault(routes, boxes), QString());
        QCOMPARE(routetest::endInsideFault(routes, boxes), QString());
    }

    void shapeBufferKeepsRoutesAway_data()
    {
        QTest::addColumn<double>("buffer");
        QTest::addColumn<int>("points");
        // The box ends at y 40 and the line runs at 50: a buffer of 20 moves the side to 60 and
        // across the line, and stepping out to a grown side and back takes four points.
        QTest::newRow("no buffer: straight past the box") << 0.0 << 2;
        QTest::newRow("buffer reaching the line: around the box") << 20.0 << 4;
    }

    void shapeBufferKeepsRoutesAway()
    {
        QFETCH(double, buffer);
        QFETCH(int, points);
        Avoid::Router router(Avoid::OrthogonalRouting);
        // Read before it is set, so this checks the default.
        QCOMPARE(router.routingParameter(Avoid::shapeBufferDistance), 0.0);
        // Set before the shape and the connector exist, as both are taken in when they are made.
        router.setRoutingParameter(Avoid::shapeBufferDistance, buffer);
        new Avoid::ShapeRef(&router, Bounds{200, 0, 300, 40}.rectangle());
        auto *connector = new Avoid::ConnRef(&router, Avoid::ConnEnd(Avoid::Point(0, 50)),
                                             Avoid::ConnEnd(Avoid::Point(500, 50)));
        const Avoid::PolyLine &route = connector->displayRoute();
        QCOMPARE(int(route.size()), points);
        // The expected obstacle is the box grown on all sides: with 20 it runs from (180, -20) to
        // (320, 60).
        QCOMPARE(routetest::routeFault(route, Avoid::Point(0, 50), Avoid::Point(500, 50),
                                       {{200 - buffer, -buffer, 300 + buffer, 40 + buffer}}),
                 QString());
    }

    // Each call makes a router of its own, and the points are compared exactly, so a result that
    // hung on memory addresses or thread timing could show up here.
    void sameInputGivesSameRoutes()
    {
        const GeneratedDiagram diagram = routetest::generatedDiagram(60, 3);
        const std::vector<Avoid::PolyLine> first = routeDiagram(diagram);
        const std::vector<Avoid::PolyLine> second = routeDiagram(diagram);
        QCOMPARE(first.size(), second.size());
        for (std::size_t index = 0; index < first.size(); ++index)
            QVERIFY(first[index].ps == second[index].ps);
    }

    void connectorsRoutedOneByOneKeepClear_data()
    {
        QTest::addColumn<int>("boxCount");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("30 boxes") << 30 << 5u;
        QTest::newRow("100 boxes, searched on several threads at once") << 100 << 9u;
    }

    // Connectors routed one by one as they are made, each spread among those made before,
    // run from their ends clear of the boxes, as when all are routed in one transaction; then
    // no two run on top of each other. (One by one, a route may share a line with one made
    // before in a corridor narrower than the spacing, as that one keeps its route.)
    void connectorsRoutedOneByOneKeepClear()
    {
        QFETCH(int, boxCount);
        QFETCH(unsigned, seed);
        const GeneratedDiagram diagram = routetest::generatedDiagram(std::size_t(boxCount), seed);
        // Ends of their own, so that routes from one box need not share a line.
        const auto ends = routetest::linkEnds(diagram, true);
        for (bool oneTransaction : {true, false}) {
            const std::vector<Avoid::PolyLine> routes = routeDiagram(diagram, true, true, oneTransaction);
            QCOMPARE(routes.size(), ends.size());
            for (std::size_t index = 0; index < routes.size(); ++index)
                QCOMPARE(routetest::routeFault(routes[index], ends[index].first, ends[index].second, diagram.boxes),
                         QString());
            if (oneTransaction)
                QCOMPARE(routetest::overlapFault(routes, diagram.boxes), QString());
        }
    }

    // An end without a way out has to make processTransaction throw and still leave every
    // connector with a route: the enclosed one joins its ends, and the free one keeps clear of the
    // ring.
    void enclosedEndIsReportedAndStillRouted()
    {
        Avoid::Router router(Avoid::OrthogonalRouting);
        router.setTransactionUse(true);
        // A ring of four overlapping boxes around the target box leaves it no way out.
        const std::vector<Bounds> ring{{0, 0, 300, 100}, {0, 200, 300, 300}, {0, 90, 100, 210},
                                       {200, 90, 300, 210}};
        for (const Bounds &box : ring)
            new Avoid::ShapeRef(&router, box.rectangle());
        new Avoid::ShapeRef(&router, Bounds{120, 120, 180, 180}.rectangle());
        auto *enclosed = new Avoid::ConnRef(&router, Avoid::ConnEnd(Avoid::Point(-200, 150)),
                                            Avoid::ConnEnd(Avoid::Point(150, 150)));
        auto *free = new Avoid::ConnRef(&router, Avoid::ConnEnd(Avoid::Point(-200, 150)),
                                        Avoid::ConnEnd(Avoid::Point(500, 150)));
        try {
            router.processTransaction();
            // Reached only if nothing was thrown.
            QFAIL("no exception for an enclosed end");
        } catch (const Avoid::UnsatisfiableException &error) {
            // The list names the enclosed connector alone, although the free one starts at the
            // same point.
            QCOMPARE(error.blockedConnectors(), std::vector<Avoid::ConnRef *>{enclosed});
        }
        const Avoid::PolyLine &route = enclosed->displayRoute();
        // Only the ends are checked, because any route to the target has to cross the ring, which
        // routeFault would report.
        QCOMPARE(route.ps.front(), Avoid::Point(-200, 150));
        QCOMPARE(route.ps.back(), Avoid::Point(150, 150));
        QCOMPARE(routetest::routeFault(free->displayRoute(), Avoid::Point(-200, 150),
                                       Avoid::Point(500, 150), ring),
                 QString());
    }
};

TVL_TEST_CLASS(RouteShapeTest);

#include "route_shape_test.moc"
