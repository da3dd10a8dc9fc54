#include "route_checks.h"
#include "support/test_registry.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QtTest>

#include <memory>

using routetest::Bounds;

namespace {

Bounds boundsOf(const QRectF &rect) { return {rect.left(), rect.top(), rect.right(), rect.bottom()}; }

Avoid::Point pointOf(const QPointF &point) { return Avoid::Point(point.x(), point.y()); }

// A generated diagram: boxes on a jittered grid, connectors between pseudo-random pairs.
struct GeneratedDiagram {
    std::vector<Bounds> boxes;
    std::vector<std::pair<std::size_t, std::size_t>> links;
};

GeneratedDiagram generatedDiagram(std::size_t boxCount, unsigned seed)
{
    GeneratedDiagram diagram;
    unsigned state = seed;
    auto next = [&state](unsigned range) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % range;
    };
    const std::size_t columns = 8;
    for (std::size_t index = 0; index < boxCount; ++index) {
        const double left = double(index % columns) * 300 + next(60);
        const double top = double(index / columns) * 220 + next(60);
        diagram.boxes.push_back({left, top, left + 120 + next(80), top + 60 + next(60)});
    }
    for (std::size_t index = 0; index < boxCount * 3 / 2; ++index)
        diagram.links.emplace_back(next(unsigned(boxCount)), next(unsigned(boxCount)));
    return diagram;
}

std::vector<Avoid::PolyLine> routeDiagram(const GeneratedDiagram &diagram)
{
    Avoid::Router router(Avoid::OrthogonalRouting);
    router.setTransactionUse(true);
    for (const Bounds &box : diagram.boxes)
        new Avoid::ShapeRef(&router, box.rectangle());
    std::vector<Avoid::ConnRef *> connectors;
    for (const auto &[from, to] : diagram.links)
        connectors.push_back(new Avoid::ConnRef(&router, Avoid::ConnEnd(diagram.boxes[from].centre()),
                                                Avoid::ConnEnd(diagram.boxes[to].centre())));
    router.processTransaction();
    std::vector<Avoid::PolyLine> routes;
    for (Avoid::ConnRef *connector : connectors)
        routes.push_back(connector->displayRoute());
    return routes;
}

} // namespace

class RouteShapeTest : public QObject {
    Q_OBJECT

private slots:
    void routesKeepClearOfObstacles_data()
    {
        QTest::addColumn<QList<QRectF>>("obstacles");
        QTest::addColumn<QPointF>("source");
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<int>("maximumPoints");

        const QRectF left(QPointF(0, 0), QPointF(100, 60));
        QTest::newRow("side by side, straight") << QList<QRectF>{left, QRectF(QPointF(300, 0), QPointF(400, 60))}
                                                << QPointF(50, 30) << QPointF(350, 30) << 2;
        QTest::newRow("stacked, straight") << QList<QRectF>{left, QRectF(QPointF(0, 200), QPointF(100, 260))}
                                           << QPointF(50, 30) << QPointF(50, 230) << 2;
        QTest::newRow("offset, one bend") << QList<QRectF>{left, QRectF(QPointF(300, 300), QPointF(400, 360))}
                                          << QPointF(50, 30) << QPointF(350, 330) << 3;
        QTest::newRow("box in the way") << QList<QRectF>{left, QRectF(QPointF(150, -50), QPointF(250, 110)),
                                                         QRectF(QPointF(300, 0), QPointF(400, 60))}
                                        << QPointF(50, 30) << QPointF(350, 30) << 4;
        QTest::newRow("box on the elbow") << QList<QRectF>{left, QRectF(QPointF(250, -100), QPointF(450, 150)),
                                                           QRectF(QPointF(300, 300), QPointF(400, 360))}
                                          << QPointF(50, 30) << QPointF(350, 330) << 3;
        QTest::newRow("wall of boxes") << QList<QRectF>{left, QRectF(QPointF(150, -200), QPointF(250, 0)),
                                                        QRectF(QPointF(150, 0), QPointF(250, 100)),
                                                        QRectF(QPointF(150, 100), QPointF(250, 300)),
                                                        QRectF(QPointF(300, 0), QPointF(400, 60))}
                                       << QPointF(50, 30) << QPointF(350, 30) << 4;
        QTest::newRow("source nested in two boxes") << QList<QRectF>{QRectF(QPointF(0, 0), QPointF(400, 400)),
                                                                     QRectF(QPointF(50, 50), QPointF(150, 150)),
                                                                     QRectF(QPointF(600, 100), QPointF(700, 200))}
                                                    << QPointF(100, 100) << QPointF(650, 150) << 3;
        QTest::newRow("both ends nested in one box") << QList<QRectF>{QRectF(QPointF(0, 0), QPointF(400, 400)),
                                                                      QRectF(QPointF(50, 50), QPointF(150, 150)),
                                                                      QRectF(QPointF(180, 180), QPointF(220, 220)),
                                                                      QRectF(QPointF(250, 250), QPointF(350, 350))}
                                                     << QPointF(100, 100) << QPointF(300, 300) << 4;
        QTest::newRow("end on an obstacle's edge") << QList<QRectF>{left, QRectF(QPointF(300, 0), QPointF(400, 60))}
                                                   << QPointF(100, 30) << QPointF(300, 30) << 2;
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

    void generatedDiagramRoutesKeepClear_data()
    {
        QTest::addColumn<int>("boxCount");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("40 boxes") << 40 << 7u;
        QTest::newRow("120 boxes") << 120 << 11u;
    }

    void generatedDiagramRoutesKeepClear()
    {
        QFETCH(int, boxCount);
        QFETCH(unsigned, seed);
        const GeneratedDiagram diagram = generatedDiagram(std::size_t(boxCount), seed);
        const std::vector<Avoid::PolyLine> routes = routeDiagram(diagram);
        for (std::size_t index = 0; index < routes.size(); ++index) {
            const auto &[from, to] = diagram.links[index];
            QCOMPARE(routetest::routeFault(routes[index], diagram.boxes[from].centre(),
                                           diagram.boxes[to].centre(), diagram.boxes),
                     QString());
        }
    }

    void sameInputGivesSameRoutes()
    {
        const GeneratedDiagram diagram = generatedDiagram(60, 3);
        const std::vector<Avoid::PolyLine> first = routeDiagram(diagram);
        const std::vector<Avoid::PolyLine> second = routeDiagram(diagram);
        QCOMPARE(first.size(), second.size());
        for (std::size_t index = 0; index < first.size(); ++index)
            QVERIFY(first[index].ps == second[index].ps);
    }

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
            QFAIL("no exception for an enclosed end");
        } catch (const Avoid::UnsatisfiableException &error) {
            QCOMPARE(error.blockedConnectors(), std::vector<Avoid::ConnRef *>{enclosed});
        }
        const Avoid::PolyLine &route = enclosed->displayRoute();
        QCOMPARE(route.ps.front(), Avoid::Point(-200, 150));
        QCOMPARE(route.ps.back(), Avoid::Point(150, 150));
        QCOMPARE(routetest::routeFault(free->displayRoute(), Avoid::Point(-200, 150),
                                       Avoid::Point(500, 150), ring),
                 QString());
    }
};

TVL_TEST_CLASS(RouteShapeTest);

#include "route_shape_test.moc"
