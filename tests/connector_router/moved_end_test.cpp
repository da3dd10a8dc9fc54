#include "route_checks.h"
#include "support/test_registry.h"

#include <QtTest>

#include <vector>

using routetest::Bounds;

namespace {

// "from" and "to" linked by one connector between their centres. "wall" stands across the
// line from the centre of "from" to the right, so the route leaves "from" downwards and
// bends once below "to": (50, 30), (50, 330), (450, 330). "post" stands just right of that
// route, clear of it.
struct MovedEndScene {
    MovedEndScene()
    {
        router.setTransactionUse(true);
        for (const Bounds &box : {from, to, wall, post})
            new Avoid::ShapeRef(&router, box.rectangle());
        connector = new Avoid::ConnRef(&router, Avoid::ConnEnd(from.centre()), Avoid::ConnEnd(to.centre()));
        router.processTransaction();
    }

    Avoid::Router router{Avoid::OrthogonalRouting};
    const Bounds from{0, 0, 100, 60};
    const Bounds to{400, 300, 500, 360};
    const Bounds wall{200, -100, 300, 100};
    const Bounds post{58, 150, 120, 200};
    Avoid::ConnRef *connector = nullptr;
};

int bendCount(const Avoid::PolyLine &route) { return int(route.size()) - 2; }

} // namespace

Q_DECLARE_METATYPE(Avoid::Point)

// An end moved inside the box it lies in, as the diagram spreads the ends along a side:
// the route keeps its course, shifted onto the new end, without a search, unless the
// shifted route would cross a box or the end left its box.
class MovedEndTest : public QObject {
    Q_OBJECT

private slots:
    void endMovedInsideItsBox_data()
    {
        QTest::addColumn<Avoid::Point>("source");
        QTest::addColumn<Avoid::Point>("target");
        QTest::addColumn<std::size_t>("searches");

        QTest::newRow("source moved in its box: shifted, no search")
            << Avoid::Point(40, 45) << Avoid::Point(450, 330) << std::size_t(0);
        QTest::newRow("both ends moved in their boxes: shifted, no search")
            << Avoid::Point(40, 20) << Avoid::Point(460, 320) << std::size_t(0);
        QTest::newRow("shifted route would cross a box: searched")
            << Avoid::Point(60, 45) << Avoid::Point(450, 330) << std::size_t(1);
        QTest::newRow("source moved into another box: searched")
            << Avoid::Point(250, 0) << Avoid::Point(450, 330) << std::size_t(1);
    }

    void endMovedInsideItsBox()
    {
        QFETCH(Avoid::Point, source);
        QFETCH(Avoid::Point, target);
        QFETCH(std::size_t, searches);

        MovedEndScene scene;
        const Avoid::PolyLine before = scene.connector->displayRoute();
        QCOMPARE(bendCount(before), 1);
        scene.connector->setSourceEndpoint(Avoid::ConnEnd(source));
        scene.connector->setDestEndpoint(Avoid::ConnEnd(target));
        scene.router.processTransaction();

        QCOMPARE(scene.router.lastRoutingSearches(), searches);
        const Avoid::PolyLine &after = scene.connector->displayRoute();
        QCOMPARE(routetest::routeFault(after, source, target, {scene.from, scene.to, scene.wall, scene.post}),
                 QString());
        if (searches == 0)
            QCOMPARE(bendCount(after), bendCount(before));
    }

    // A route without a bend cannot follow an end moved off its line by a shift alone.
    void straightRouteIsSearchedAgain()
    {
        Avoid::Router router(Avoid::OrthogonalRouting);
        router.setTransactionUse(true);
        const Bounds left{0, 0, 100, 60};
        const Bounds right{400, 0, 500, 60};
        new Avoid::ShapeRef(&router, left.rectangle());
        new Avoid::ShapeRef(&router, right.rectangle());
        auto *connector = new Avoid::ConnRef(&router, Avoid::ConnEnd(left.centre()), Avoid::ConnEnd(right.centre()));
        router.processTransaction();
        QCOMPARE(connector->displayRoute().size(), std::size_t(2));

        connector->setSourceEndpoint(Avoid::ConnEnd(Avoid::Point(75, 20)));
        router.processTransaction();

        QCOMPARE(router.lastRoutingSearches(), std::size_t(1));
        QCOMPARE(routetest::routeFault(connector->displayRoute(), Avoid::Point(75, 20), right.centre(), {left, right}),
                 QString());
    }
};

TVL_TEST_CLASS(MovedEndTest);

#include "moved_end_test.moc"
