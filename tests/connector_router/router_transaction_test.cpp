/*
 * Exercises an Avoid router through batches of changes and checks which connectors are routed
 * again, when, and with what route. Most tests queue shape or connector changes, call
 * processTransaction, and then judge the outcome by callback counts, by route points and by
 * routetest::routeFault, which yields an empty string for an acceptable route. Two of the tests
 * also read the router's own counters for searches and index builds, so that needless work fails
 * them as well as wrong routes. The shared Scene finishes a first routing before it hands over
 * control, so its counts cover just what a test changes afterwards. Each test builds its own
 * router, and none depends on another having run.
 */
#include "route_checks.h"
#include "support/test_registry.h"

#include <QRectF>
#include <QSet>
#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <map>

using routetest::Bounds;
using routetest::CallbackCounter;

namespace {

// Three boxes pairs, each pair linked by one connector: "top" runs along y = 30, "bottom"
// along y = 430 and "far" far off to the lower right. A loose box starts where the row
// asks and is the one the tests move.
struct Scene {
    // Everything is built in one transaction and routed once here. A test therefore starts from
    // finished routes and can compare calledBack() directly with the changes it makes.
    explicit Scene(const Bounds &looseBox)
    {
        router.setTransactionUse(true);
        // Each box becomes a shape under its own name, so a test can look up both its bounds and
        // its ShapeRef with the same key.
        for (const auto &[name, box] : boxes)
            shapes[name] = new Avoid::ShapeRef(&router, box.rectangle());
        loose = new Avoid::ShapeRef(&router, looseBox.rectangle());
        // Centres are joined, so "top" runs from (50, 30) to (450, 30) and "far" from (1050, 1030)
        // to (1450, 1030). Without an obstacle between them these are straight routes of two
        // points.
        link("top", "topLeft", "topRight");
        link("bottom", "bottomLeft", "bottomRight");
        link("far", "farLeft", "farRight");
        router.processTransaction();
        // The first routing has already called back, so the counts go back to zero. The entries
        // must stay in the map, because each connector holds the address of its own count.
        for (auto &[name, count] : callbacks)
            count = 0;
    }

    // Both names must be keys of boxes, since at() throws for an unknown one. The connector ends
    // are fixed points taken from the boxes now: moving the shape later does not move them, so a
    // test that wants that has to set the end itself.
    void link(const QString &name, const QString &from, const QString &to)
    {
        auto *connector = new Avoid::ConnRef(&router, Avoid::ConnEnd(boxes.at(from).centre()),
                                             Avoid::ConnEnd(boxes.at(to).centre()));
        // The router gets a plain pointer to the count. That works because std::map keeps its
        // elements in place when others are added; a container that moves its elements would leave
        // earlier connectors with stale addresses.
        connector->setCallback(&CallbackCounter::count, &callbacks[name]);
        connectors[name] = connector;
    }

    // Lists a name once per callback, in the key order of the map. A connector routed twice shows
    // up as a repeated name, and expected lists must be sorted: "bottom" before "top", whichever
    // was routed first.
    QStringList calledBack() const
    {
        QStringList names;
        for (const auto &[name, count] : callbacks)
            for (int call = 0; call < count; ++call)
                names << name;
        return names;
    }

    // Declared first so that it exists before the constructor body attaches shapes and connectors
    // to it.
    Avoid::Router router{Avoid::OrthogonalRouting};
    std::map<QString, Bounds> boxes{
        {"topLeft", {0, 0, 100, 60}},         {"topRight", {400, 0, 500, 60}},
        {"bottomLeft", {0, 400, 100, 460}},   {"bottomRight", {400, 400, 500, 460}},
        {"farLeft", {1000, 1000, 1100, 1060}}, {"farRight", {1400, 1000, 1500, 1060}}};
    std::map<QString, Avoid::ShapeRef *> shapes;
    std::map<QString, Avoid::ConnRef *> connectors;
    std::map<QString, int> callbacks;
    // Not part of boxes, so a test that collects obstacles has to add the loose box's current
    // bounds itself.
    Avoid::ShapeRef *loose = nullptr;
};

// Beyond every box of the scene: the lowest right corner there is (1500, 1060), while this box
// starts at (2000, 2000). No connector has a reason to come near it.
const Bounds parked{2000, 2000, 2100, 2060};
// Covers y from -20 to 80 between the two top boxes, so the straight way at y = 30 is blocked and
// "top" has to bend round it.
const Bounds acrossTopRoute{200, -20, 300, 80};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data runs first and fills
// the table for the slot of the same name, which then runs once per row.
class RouterTransactionTest : public QObject {
    Q_OBJECT

private slots:
    void movingShapeReroutesExactlyTheAffectedConnectors_data()
    {
        // Column names and types must match the QFETCH calls of the test exactly, or the fetch
        // fails at run time.
        QTest::addColumn<QRectF>("start");
        QTest::addColumn<QRectF>("destination");
        QTest::addColumn<QStringList>("expected");

        // Turns Bounds into the QRectF of the columns; the test turns it back through left(),
        // top(), right() and bottom().
        auto rect = [](const Bounds &box) {
            return QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom));
        };
        QTest::newRow("into a route") << rect(parked) << rect(acrossTopRoute) << QStringList{"top"};
        QTest::newRow("out of a route") << rect(acrossTopRoute) << rect(parked) << QStringList{"top"};
        // The box leaves y = 30 and lands across y = 430, so both connectors change: one gets its
        // straight way back and the other loses it.
        QTest::newRow("from one route to another")
            << rect(acrossTopRoute) << rect({200, 380, 300, 480}) << QStringList{"bottom", "top"};
        QTest::newRow("across an empty area") << rect(parked) << rect({2000, 200, 2100, 260})
                                              << QStringList{};
        // The box ends up between y = 100 and y = 160, clear of the routes at y = 30 and y = 430.
        // Coming close is not enough to cause a callback.
        QTest::newRow("beside a route without touching it")
            << rect(parked) << rect({200, 100, 300, 160}) << QStringList{};
    }

    void movingShapeReroutesExactlyTheAffectedConnectors()
    {
        QFETCH(QRectF, start);
        QFETCH(QRectF, destination);
        QFETCH(QStringList, expected);

        Scene scene({start.left(), start.top(), start.right(), start.bottom()});
        const Bounds target{destination.left(), destination.top(), destination.right(),
                            destination.bottom()};
        // In a transaction the move is only queued, so no connector may have been called back
        // before processTransaction runs.
        scene.router.moveShape(scene.loose, target.rectangle());
        QCOMPARE(scene.calledBack(), QStringList{});
        scene.router.processTransaction();
        // The second call has nothing left to do. If it routed again, calledBack() would list a
        // name twice and the comparison below would fail.
        scene.router.processTransaction();
        QCOMPARE(scene.calledBack(), expected);

        // The box is checked at its new place. The end boxes go in as well, although the routes
        // start and finish inside them.
        std::vector<Bounds> obstacles{target};
        for (const auto &[name, box] : scene.boxes)
            obstacles.push_back(box);
        for (const auto &[name, connector] : scene.connectors) {
            const Avoid::PolyLine &route = connector->displayRoute();
            // The route's own first and last points serve as the expected ends, so this checks the
            // way between them and not where the connector is attached.
            QCOMPARE(routetest::routeFault(route, route.ps.front(), route.ps.back(), obstacles),
                     QString());
        }
    }

    // The box and the connector end inside it change in the same transaction. The two changes must
    // be merged into one routing of "top", hence one callback and not two.
    void movingBoxWithItsEndsReroutesOnlyItsConnector()
    {
        Scene scene(parked);
        const Bounds moved{0, 100, 100, 160};
        scene.router.moveShape(scene.shapes["topLeft"], moved.rectangle());
        // The end does not follow the shape, so it is set to the new centre, (50, 130). Without
        // this the connector would still start at (50, 30), outside the moved box.
        scene.connectors["top"]->setSourceEndpoint(Avoid::ConnEnd(moved.centre()));
        scene.router.processTransaction();
        QCOMPARE(scene.calledBack(), QStringList{"top"});
        QCOMPARE(scene.connectors["top"]->displayRoute().ps.front(), moved.centre());
    }

    void withoutTransactionsEachChangeRoutesAtOnce()
    {
        Scene scene(parked);
        scene.router.setTransactionUse(false);
        // With transactions off, the move itself routes, so the callback has happened by the time
        // the call returns.
        scene.router.moveShape(scene.loose, acrossTopRoute.rectangle());
        QCOMPARE(scene.calledBack(), QStringList{"top"});
        // A false result means that there was nothing to process; the unchanged list after it
        // shows that the move was not routed a second time.
        QVERIFY(!scene.router.processTransaction());
        QCOMPARE(scene.calledBack(), QStringList{"top"});
    }

    void deletingShapeFreesTheRoutesAroundIt()
    {
        Scene scene(acrossTopRoute);
        // Makes sure that the box really forces a detour at the start. Otherwise the two points
        // expected at the end would prove nothing about the deletion.
        QVERIFY(scene.connectors["top"]->displayRoute().size() > 2);
        scene.router.deleteShape(scene.loose);
        scene.router.processTransaction();
        QCOMPARE(scene.calledBack(), QStringList{"top"});
        // Two points means the straight line at y = 30 is back.
        QCOMPARE(scene.connectors["top"]->displayRoute().size(), std::size_t(2));
    }

    // A connector that a wall makes go round, and a small box near its route: the box that
    // leaves lies near enough for a straight way through its place to cost less than the
    // route, but every way through it still goes round the wall, so the route keeps its
    // points without a search; the wall leaving opens the straighter way, which the route
    // takes after one search.
    void leavingBoxSearchesOnlyRoutesItBounded_data()
    {
        QTest::addColumn<bool>("wallLeaves");
        QTest::addColumn<std::size_t>("searches");
        QTest::addColumn<int>("callbacks");
        QTest::newRow("a box beside the route") << false << std::size_t(0) << 0;
        QTest::newRow("the wall the route goes round") << true << std::size_t(1) << 1;
    }

    void leavingBoxSearchesOnlyRoutesItBounded()
    {
        QFETCH(bool, wallLeaves);
        QFETCH(std::size_t, searches);
        QFETCH(int, callbacks);
        const Bounds sourceBox{0, 0, 100, 60};
        const Bounds targetBox{400, 200, 500, 260};
        // Spans y from -100 to 400, across the direct ways between the centres (50, 30) and (450,
        // 230). Going over the top costs 130 up, 400 across and 330 down, 860 in all; going below
        // costs 940, and a direct way would cost 600.
        const Bounds wall{200, -100, 300, 400};
        // Lies just right of x = 450, the column of the target's centre, and so near the end of
        // the route over the wall without blocking it.
        const Bounds beside{480, 0, 520, 40};
        Avoid::Router router(Avoid::OrthogonalRouting);
        router.setTransactionUse(true);
        new Avoid::ShapeRef(&router, sourceBox.rectangle());
        new Avoid::ShapeRef(&router, targetBox.rectangle());
        auto *wallShape = new Avoid::ShapeRef(&router, wall.rectangle());
        auto *besideShape = new Avoid::ShapeRef(&router, beside.rectangle());
        auto *connector = new Avoid::ConnRef(&router, Avoid::ConnEnd(sourceBox.centre()),
                                             Avoid::ConnEnd(targetBox.centre()));
        int called = 0;
        connector->setCallback(&CallbackCounter::count, &called);
        router.processTransaction();
        // Copied, not referenced, because the connector's own route may change when the box leaves
        // and the old points are needed for the comparison.
        const Avoid::PolyLine before = connector->displayRoute();
        // Two ends that differ in both x and y need one bend, thus three points. More than three
        // shows that the wall forced a detour.
        QVERIFY(before.size() > 3);
        QCOMPARE(routetest::routeFault(before, sourceBox.centre(), targetBox.centre(), {wall, beside}),
                 QString());
        // Drops the callback of the first routing, so the count below belongs to the leaving box
        // alone.
        called = 0;

        // Leaving is played by a move to the parked place, far from both ends. The same edit is
        // used in both rows; the boxes differ only in whether the route depends on them.
        router.moveShape(wallLeaves ? wallShape : besideShape, parked.rectangle());
        router.processTransaction();
        // The count covers the last processing only: the first routing needed a search too, yet
        // the first row expects zero here.
        QCOMPARE(router.lastRoutingSearches(), searches);
        QCOMPARE(called, callbacks);
        const Avoid::PolyLine &after = connector->displayRoute();
        QCOMPARE(routetest::routeFault(after, sourceBox.centre(), targetBox.centre(),
                                       {wallLeaves ? beside : wall, parked}),
                 QString());
        // Once the wall is gone a single bend is enough. With just the small box gone, the points
        // must be identical, not merely another route of the same cost.
        if (wallLeaves)
            QCOMPARE(after.size(), std::size_t(3));
        else
            QVERIFY(after.ps == before.ps);
    }

    // A route that must bend inside its end box was found near its ends only after a
    // search over the whole diagram found no way out of the box straight: the one way out
    // straight, a long corridor, is closed far away. Opening the corridor there must
    // reroute the connector as a new router would.
    void openingFarWayOutStraightReroutesTheConnector()
    {
        const Bounds endBox{0, 0, 100, 100};
        // Each of the first three walls overlaps one side of the end box and lies across the
        // straight line from its centre (50, 50). The last two leave a corridor from y = 45 to y =
        // 55, so going right along y = 50 is the one straight way out.
        const std::vector<Bounds> walls{
            {-40, 30, 10, 70}, {30, -40, 70, 10}, {30, 90, 70, 140},   // left, up and down exits
            {95, -100, 3000, 45}, {95, 55, 3000, 200}};                 // the corridor to the right
        // Overlaps the far ends of both corridor walls by 10, from x = 2990 to x = 3000, so no gap
        // remains beside it.
        const Bounds corridorEnd{2990, -100, 3100, 200};
        const Avoid::Point source = endBox.centre();
        // Lies to the left, away from the corridor. The connector has to travel right to the far
        // end and back again, so a change near x = 3000 matters to a route whose two ends are
        // nowhere near it.
        const Avoid::Point target(-300, 50);
        // Fills a router with the same obstacles in the same order for both cases. The returned
        // end shape is null when the corridor is open, so only the closed case may delete it.
        auto routeWith = [&](bool corridorClosed, Avoid::Router &router) {
            router.setTransactionUse(true);
            new Avoid::ShapeRef(&router, endBox.rectangle());
            for (const Bounds &wall : walls)
                new Avoid::ShapeRef(&router, wall.rectangle());
            auto *end = corridorClosed ? new Avoid::ShapeRef(&router, corridorEnd.rectangle()) : nullptr;
            auto *connector = new Avoid::ConnRef(&router, Avoid::ConnEnd(source), Avoid::ConnEnd(target));
            router.processTransaction();
            return std::make_pair(connector, end);
        };
        Avoid::Router edited(Avoid::OrthogonalRouting);
        const auto [connector, end] = routeWith(true, edited);
        // A copy, since the deletion below is expected to replace the connector's route.
        const Avoid::PolyLine bent = connector->displayRoute();
        edited.deleteShape(end);
        edited.processTransaction();

        Avoid::Router fresh(Avoid::OrthogonalRouting);
        const Avoid::PolyLine straight = routeWith(false, fresh).first->displayRoute();
        // Guards the comparison that follows: if the closed and open corridors gave the same
        // route, a router that ignored the deletion would pass.
        QVERIFY(straight.ps != bent.ps);
        QCOMPARE(connector->displayRoute().ps, straight.ps);
    }

    void deletedConnectorIsNeitherRoutedNorCalledBack()
    {
        Scene scene(parked);
        // Both connectors have a reason to be routed before they are deleted: "top" has a new end,
        // and the box moves across "bottom" at y = 430. Deletion must cancel that queued work.
        scene.connectors["top"]->setDestEndpoint(Avoid::ConnEnd(Avoid::Point(450, 20)));
        scene.router.moveShape(scene.loose, Bounds{200, 380, 300, 480}.rectangle());
        scene.router.deleteConnector(scene.connectors["top"]);
        scene.router.deleteConnector(scene.connectors["bottom"]);
        scene.router.processTransaction();
        QCOMPARE(scene.calledBack(), QStringList{});
        // The remaining connector keeps its straight route, so the deletions did not disturb it.
        QCOMPARE(scene.connectors["far"]->displayRoute().size(), std::size_t(2));
    }

    // The diagram moves connector ends from inside its callbacks; in a transaction those
    // moves wait for the next processing, without transactions they are routed at once.
    void endsMovedFromCallbackAreRouted_data()
    {
        QTest::addColumn<bool>("transactions");
        QTest::addColumn<int>("callbacksAfterFirstProcessing");
        QTest::newRow("in a transaction") << true << 1;
        QTest::newRow("without transactions") << false << 2;
    }

    void endsMovedFromCallbackAreRouted()
    {
        QFETCH(bool, transactions);
        QFETCH(int, callbacksAfterFirstProcessing);

        // The callback takes only a void pointer, so the connector and the count travel together
        // in one object. It has to outlive the processing calls that use it.
        struct Context {
            Avoid::ConnRef *connector = nullptr;
            int calls = 0;
        };
        Avoid::Router router(Avoid::OrthogonalRouting);
        router.setTransactionUse(transactions);
        Context context;
        context.connector = new Avoid::ConnRef(&router, Avoid::ConnEnd(Avoid::Point(0, 0)),
                                               Avoid::ConnEnd(Avoid::Point(100, 0)));
        // Set after construction, so without transactions the routing done by the constructor is
        // not counted. In a transaction nothing has been routed yet, and the first processing
        // makes the first call.
        context.connector->setCallback(
            [](void *pointer) {
                auto *calledBack = static_cast<Context *>(pointer);
                ++calledBack->calls;
                // Without transactions this routes at once and so calls back again from within the
                // first call. The nested call sets the same point, (0, 10), which changes nothing,
                // and the chain stops at two calls.
                calledBack->connector->setSourceEndpoint(Avoid::ConnEnd(Avoid::Point(0, 10)));
            },
            &context);
        context.connector->setDestEndpoint(Avoid::ConnEnd(Avoid::Point(100, 10)));
        router.processTransaction();
        QCOMPARE(context.calls, callbacksAfterFirstProcessing);
        router.processTransaction();
        // Both modes end at two calls. In a transaction the second one comes from this processing,
        // which picks up the end moved by the first callback; without transactions there was
        // nothing left to route.
        QCOMPARE(context.calls, 2);
        QCOMPARE(context.connector->displayRoute().ps,
                 (std::vector<Avoid::Point>{Avoid::Point(0, 10), Avoid::Point(100, 10)}));
    }

    // Boxes of the same bounds are held as one obstacle: when one of them moves or
    // grows, both places block routes again.
    void pileSplitsWhenOneBoxChanges_data()
    {
        QTest::addColumn<QRectF>("rect");
        // The route runs at y = 80, below the pile's lower edge at 60. Both rows give a box that
        // reaches down to y = 100 and so crosses it, one away from the pile and one still over it.
        QTest::newRow("one box moved into the way") << QRectF(QPointF(200.0, -100.0), QPointF(300.0, 100.0));
        QTest::newRow("one box grown into the way") << QRectF(QPointF(0.0, 0.0), QPointF(300.0, 100.0));
    }

    void pileSplitsWhenOneBoxChanges()
    {
        QFETCH(QRectF, rect);
        const Bounds changed{rect.left(), rect.top(), rect.right(), rect.bottom()};
        // Transactions are left off, their default, so the route can be read straight after the
        // constructor and again straight after the move.
        Avoid::Router router(Avoid::OrthogonalRouting);
        const Bounds pile{0.0, 0.0, 100.0, 60.0};
        new Avoid::ShapeRef(&router, pile.rectangle());
        auto *moving = new Avoid::ShapeRef(&router, pile.rectangle());
        // A straight route below the pile, across where the box goes.
        auto *connector = new Avoid::ConnRef(&router, Avoid::ConnEnd(Avoid::Point(-50.0, 80.0)),
                                             Avoid::ConnEnd(Avoid::Point(350.0, 80.0)));
        QCOMPARE(connector->displayRoute().size(), std::size_t(2));

        router.moveShape(moving, changed.rectangle());

        // The pile's old bounds stay in the list because the other box is still there. A router
        // that moved the shared obstacle as a whole would lose it.
        QCOMPARE(routetest::routeFault(connector->displayRoute(), Avoid::Point(-50.0, 80.0),
                                       Avoid::Point(350.0, 80.0), {pile, changed}),
                 QString());
        QVERIFY(connector->displayRoute().size() > 2);
    }

    // A diagram's load: every box is added at once, without transactions, before any
    // connector exists; then the connectors come in one transaction.
    void shapesAddedBeforeConnectorsBuildTheIndexOnce_data()
    {
        QTest::addColumn<bool>("shapesInTransaction");
        QTest::addColumn<int>("shapes");

        QTest::newRow("shapes routed at once, one by one") << false << 200;
        QTest::newRow("shapes in a transaction") << true << 200;
        // The smallest case: no pair of neighbours exists, and the shape moved and then deleted at
        // the end is the same one.
        QTest::newRow("a single shape") << false << 1;
    }

    void shapesAddedBeforeConnectorsBuildTheIndexOnce()
    {
        QFETCH(bool, shapesInTransaction);
        QFETCH(int, shapes);
        Avoid::Router router(Avoid::OrthogonalRouting);
        router.setTransactionUse(shapesInTransaction);
        std::vector<Bounds> boxes;
        std::vector<Avoid::ShapeRef *> shapeRefs;
        for (int i = 0; i < shapes; ++i) {
            // Lays the boxes out in rows of 20, one every 200 units, each 100 by 60. For i = 21
            // the column is 1 and the row is 1, which gives {200, 200, 300, 260}. The gaps leave
            // room for routes between all boxes.
            boxes.push_back({(i % 20) * 200.0, (i / 20) * 200.0, (i % 20) * 200.0 + 100.0,
                             (i / 20) * 200.0 + 60.0});
            shapeRefs.push_back(new Avoid::ShapeRef(&router, boxes.back().rectangle()));
        }
        // Without connectors there is nothing to route, so even shapes added with transactions off
        // must not build the index. Otherwise loading 200 shapes could cost 200 builds.
        QCOMPARE(router.obstacleIndexBuilds(), std::size_t(0));

        router.setTransactionUse(true);
        std::vector<Avoid::ConnRef *> connectors;
        // Written as i + 1 < shapes so that a single shape gives no pair and boxes[i + 1] stays in
        // range.
        for (int i = 0; i + 1 < shapes; ++i)
            connectors.push_back(new Avoid::ConnRef(&router, Avoid::ConnEnd(boxes[i].centre()),
                                                    Avoid::ConnEnd(boxes[i + 1].centre())));
        // Guarantees at least one connector for a single shape, as an index is built only when
        // something needs routing. Its free end lies outside the grid, and it is the one moved
        // later.
        connectors.push_back(new Avoid::ConnRef(&router, Avoid::ConnEnd(boxes.front().centre()),
                                                Avoid::ConnEnd(Avoid::Point(-500, -500))));
        router.processTransaction();
        QCOMPARE(router.obstacleIndexBuilds(), std::size_t(1));
        for (Avoid::ConnRef *connector : connectors) {
            QVERIFY(!connector->displayRoute().empty());
            QCOMPARE(routetest::routeFault(connector->displayRoute(), connector->displayRoute().ps.front(),
                                           connector->displayRoute().ps.back(), boxes),
                     QString());
        }

        // Ends moved without shape changes route on the same index.
        connectors.back()->setDestEndpoint(Avoid::ConnEnd(Avoid::Point(-600, -500)));
        router.processTransaction();
        QCOMPARE(router.obstacleIndexBuilds(), std::size_t(1));

        // A moved shape is moved in the index; a shape that leaves is not.
        const Bounds moved{boxes.back().left + 30.0, boxes.back().top + 130.0, boxes.back().right + 30.0,
                           boxes.back().bottom + 130.0};
        router.moveShape(shapeRefs.back(), moved.rectangle());
        router.processTransaction();
        QCOMPARE(router.obstacleIndexBuilds(), std::size_t(1));
        // The deletion leads to one more build at the next processing, which raises the count to
        // 2.
        router.deleteShape(shapeRefs.front());
        router.processTransaction();
        QCOMPARE(router.obstacleIndexBuilds(), std::size_t(2));
    }

    // A box moved a little, with its ends: every connector whose route has no end in the box
    // and keeps away from its old and new place keeps its route point for point.
    void farConnectorsKeepTheirRoutes_data()
    {
        QTest::addColumn<int>("boxCount");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("80 boxes") << 80 << 4u;
        QTest::newRow("250 boxes") << 250 << 11u;
    }

    void farConnectorsKeepTheirRoutes()
    {
        QFETCH(int, boxCount);
        QFETCH(unsigned, seed);
        // The seed is fixed per row, so a failure can be repeated with the same diagram.
        const routetest::GeneratedDiagram diagram = routetest::generatedDiagram(std::size_t(boxCount), seed);
        const auto ends = routetest::linkEnds(diagram, true);
        Avoid::Router router(Avoid::OrthogonalRouting);
        router.setTransactionUse(true);
        std::vector<Avoid::ShapeRef *> shapes;
        for (const Bounds &box : diagram.boxes)
            shapes.push_back(new Avoid::ShapeRef(&router, box.rectangle()));
        std::vector<Avoid::ConnRef *> connectors;
        for (const auto &[source, target] : ends)
            connectors.push_back(new Avoid::ConnRef(&router, Avoid::ConnEnd(source), Avoid::ConnEnd(target)));
        router.processTransaction();

        std::vector<Bounds> boxes = diagram.boxes;
        // Holds where each end is now. It is updated with every move, because a box moved in an
        // earlier round stays moved and its ends must be checked at their new points.
        std::vector<std::pair<Avoid::Point, Avoid::Point>> placed = ends;
        constexpr double shift = 45.0;
        constexpr double farOff = 200.0;
        // Steps through the diagram in fifths: with 80 boxes it moves numbers 0, 16, 32, 48 and
        // 64. At least five boxes are needed, since a smaller number makes the step zero and the
        // loop would not advance.
        for (std::size_t moved = 0; moved < boxes.size(); moved += boxes.size() / 5) {
            // Taken again in each round, so a route is compared with its state just before this
            // move and not with the first routing.
            std::vector<Avoid::PolyLine> before;
            for (Avoid::ConnRef *connector : connectors)
                before.push_back(connector->displayRoute());
            const Bounds old = boxes[moved];
            boxes[moved] = {old.left + shift, old.top + shift, old.right + shift, old.bottom + shift};
            router.moveShape(shapes[moved], boxes[moved].rectangle());
            for (std::size_t link = 0; link < connectors.size(); ++link) {
                auto &[source, target] = placed[link];
                // The two ends are tested separately, as a link may have the moved box at either
                // end. The end moves by the same shift as the box and so keeps its place inside
                // it.
                if (diagram.links[link].first == moved) {
                    source = Avoid::Point(source.x + shift, source.y + shift);
                    connectors[link]->setSourceEndpoint(Avoid::ConnEnd(source));
                }
                if (diagram.links[link].second == moved) {
                    target = Avoid::Point(target.x + shift, target.y + shift);
                    connectors[link]->setDestEndpoint(Avoid::ConnEnd(target));
                }
            }
            router.processTransaction();
            // Covers the old and the new place with a margin of 200 on every side. For a box {0,
            // 0, 100, 60} shifted by 45 this is {-200, -200, 345, 305}.
            const Bounds near{old.left - farOff, old.top - farOff, old.right + shift + farOff,
                              old.bottom + shift + farOff};
            std::size_t kept = 0;
            for (std::size_t link = 0; link < connectors.size(); ++link) {
                const Avoid::PolyLine &route = connectors[link]->displayRoute();
                // Every route is checked against the current boxes, including those near the move,
                // which are free to change but must still be valid.
                QCOMPARE(routetest::routeFault(route, placed[link].first, placed[link].second, boxes), QString());
                // Both tests are needed: the first finds routes with a point in the area,
                // including an end, and the second finds a segment that passes through it with no
                // point inside.
                const bool far = std::none_of(before[link].ps.begin(), before[link].ps.end(),
                                              [&](const Avoid::Point &point) { return near.contains(point); })
                    && routetest::routeFault(before[link], before[link].ps.front(), before[link].ps.back(), {near})
                           .isEmpty();
                if (!far)
                    continue;
                QVERIFY2(route.ps == before[link].ps, qPrintable(QStringLiteral("connector %1").arg(link)));
                ++kept;
            }
            // Without this the round would pass even if no connector were far enough away to be
            // compared.
            QVERIFY(kept > 0);
        }
    }

    // A ring of boxes leaves a connector no clear way to its end; once one box of the ring
    // moves away, the connector takes the way it opened.
    void freedWayIsTakenByTheBlockedConnector()
    {
        Avoid::Router router(Avoid::OrthogonalRouting);
        router.setTransactionUse(true);
        // The left and right boxes overlap the upper and lower ones by 10, so the corners are
        // closed too. Inside remains the space from (100, 100) to (200, 200), which holds the
        // target.
        const std::vector<Bounds> ring{{0, 0, 300, 100}, {0, 200, 300, 300}, {0, 90, 100, 210},
                                       {200, 90, 300, 210}};
        std::vector<Avoid::ShapeRef *> shapes;
        for (const Bounds &box : ring)
            shapes.push_back(new Avoid::ShapeRef(&router, box.rectangle()));
        const Bounds target{120, 120, 180, 180};
        new Avoid::ShapeRef(&router, target.rectangle());
        auto *enclosed = new Avoid::ConnRef(&router, Avoid::ConnEnd(Avoid::Point(-200, 150)),
                                            Avoid::ConnEnd(target.centre()));
        // An unreachable end makes processing throw. The router must remain usable afterwards,
        // since the same one goes on below.
        QVERIFY_THROWS_EXCEPTION(Avoid::UnsatisfiableException, router.processTransaction());
        const Bounds away{-100, 600, 0, 720};
        // Takes the left side of the ring away, which clears the straight line at y = 150 from
        // (-200, 150) to the target's centre. The connector itself is not touched, so the router
        // has to remember that it is still waiting for a way.
        router.moveShape(shapes[2], away.rectangle());
        QVERIFY(router.processTransaction());
        QCOMPARE(routetest::routeFault(enclosed->displayRoute(), Avoid::Point(-200, 150), target.centre(),
                                       {ring[0], ring[1], away, ring[3], target}),
                 QString());
    }

    // Every call that takes geometry refuses a coordinate that is not finite and leaves the
    // router as it was: the other connectors keep their routes, and the router goes on.
    void nonFiniteGeometryIsRefused_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("transactions");
        const double infinity = std::numeric_limits<double>::infinity();
        const double notANumber = std::numeric_limits<double>::quiet_NaN();
        // Six calls in two modes with three values give 36 rows; the formatted name tells them
        // apart in the output.
        for (const char *call : {"ShapeRef", "moveShape", "ConnRef", "setSourceEndpoint", "setDestEndpoint",
                                 "setRoutingParameter"}) {
            for (bool transactions : {true, false}) {
                const char *mode = transactions ? "in a transaction" : "routed at once";
                QTest::addRow("%s, infinite, %s", call, mode) << QString::fromLatin1(call) << infinity << transactions;
                QTest::addRow("%s, minus infinite, %s", call, mode)
                    << QString::fromLatin1(call) << -infinity << transactions;
                QTest::addRow("%s, NaN, %s", call, mode) << QString::fromLatin1(call) << notANumber << transactions;
            }
        }
    }

    void nonFiniteGeometryIsRefused()
    {
        QFETCH(QString, call);
        QFETCH(double, value);
        QFETCH(bool, transactions);
        // The loose box starts across "top", so that route is bent. If a refused move had shifted
        // or removed the box, the route would straighten and the comparison at the end would
        // notice.
        Scene scene(acrossTopRoute);
        scene.router.setTransactionUse(transactions);
        const Avoid::PolyLine top = scene.connectors["top"]->displayRoute();
        const Avoid::Polygon loosePlace = scene.loose->polygon();
        const Bounds bad{200, value, 300, 80};
        Avoid::ConnRef *made = nullptr;
        if (call == "ShapeRef") {
            // A constructor cannot return a result, so the refusal shows as an empty polygon. The
            // shape still belongs to the router and gets its place from a later valid move.
            auto *shape = new Avoid::ShapeRef(&scene.router, bad.rectangle());
            QVERIFY(shape->polygon().empty());
            QVERIFY(scene.router.moveShape(shape, parked.rectangle()));
        } else if (call == "moveShape") {
            QVERIFY(!scene.router.moveShape(scene.loose, bad.rectangle()));
            QVERIFY(scene.loose->polygon().ps == loosePlace.ps);
        } else if (call == "ConnRef") {
            made = new Avoid::ConnRef(&scene.router, Avoid::ConnEnd(Avoid::Point(value, 30)),
                                      Avoid::ConnEnd(scene.boxes.at("topRight").centre()));
            // The connector exists but has no usable end, so routing has to pass over it until a
            // finite point is set.
            QVERIFY(!made->isRoutable());
        } else if (call == "setSourceEndpoint") {
            QVERIFY(!scene.connectors["top"]->setSourceEndpoint(Avoid::ConnEnd(Avoid::Point(value, 30))));
        } else if (call == "setDestEndpoint") {
            QVERIFY(!scene.connectors["top"]->setDestEndpoint(Avoid::ConnEnd(Avoid::Point(30, value))));
        } else {
            QVERIFY(!scene.router.setRoutingParameter(Avoid::shapeBufferDistance, value));
            // The refused value must not be stored; the parameter still reads 0, as before the
            // call.
            QCOMPARE(scene.router.routingParameter(Avoid::shapeBufferDistance), 0.0);
        }
        scene.router.processTransaction();
        QVERIFY(scene.connectors["top"]->displayRoute().ps == top.ps);
        // A connector made in this test was not created through link() and has no count, so the
        // list speaks for the scene's own three connectors.
        QCOMPARE(scene.calledBack(), QStringList{});
        if (made) {
            QVERIFY(made->displayRoute().empty());
            // One valid end is enough to make the connector routable, because its other end was
            // accepted by the constructor.
            QVERIFY(made->setSourceEndpoint(Avoid::ConnEnd(scene.boxes.at("topLeft").centre())));
            QVERIFY(made->isRoutable());
            scene.router.processTransaction();
            QVERIFY(made->displayRoute().size() >= 2);
        }
    }

    // Shapes and connectors draw from one sequence, and a number given by the caller moves it on.
    // After 1 and a chosen 40 the connector gets 41, not 2, so numbers handed out later do not run
    // into the chosen one.
    void routerNumbersShapesAndConnectors()
    {
        Avoid::Router router(Avoid::OrthogonalRouting);
        auto *first = new Avoid::ShapeRef(&router, Bounds{0, 0, 10, 10}.rectangle());
        auto *chosen = new Avoid::ShapeRef(&router, Bounds{20, 0, 30, 10}.rectangle(), 40);
        auto *connector = new Avoid::ConnRef(&router, Avoid::ConnEnd(Avoid::Point(5, 5)),
                                             Avoid::ConnEnd(Avoid::Point(25, 5)));
        QCOMPARE(first->id(), 1u);
        QCOMPARE(chosen->id(), 40u);
        QCOMPARE(connector->id(), 41u);
        QCOMPARE(chosen->polygon().size(), std::size_t(4));
    }

    // Also pins the defaults that other tests lean on, above all that a new router starts without
    // transactions.
    void parametersAndOptionsReadBack()
    {
        Avoid::Router router(Avoid::OrthogonalRouting);
        router.setRoutingParameter(Avoid::clusterCrossingPenalty, 0.0);
        QVERIFY(router.routingOption(Avoid::performUnifyingNudgingPreprocessingStep));
        QCOMPARE(router.routingParameter(Avoid::idealNudgingDistance), 4.0);
        router.setRoutingOption(Avoid::performUnifyingNudgingPreprocessingStep, false);
        // Read again after an option has changed, to show that setting one does not reset the
        // other.
        QCOMPARE(router.routingParameter(Avoid::clusterCrossingPenalty), 0.0);
        QVERIFY(!router.routingOption(Avoid::performUnifyingNudgingPreprocessingStep));
        QVERIFY(!router.transactionUse());
        // Zero selects no kind of routing, and the constructor refuses it with an exception.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Avoid::Router(0));
    }
};

// The moc include has to follow the class, because Q_OBJECT is used in a source file here and the
// generated code needs the full class definition.
TVL_TEST_CLASS(RouterTransactionTest);

#include "router_transaction_test.moc"
