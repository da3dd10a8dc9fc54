/*
 * Checks routing done off the calling thread and routes saved and put back, using generated
 * diagrams whose connectors record their callbacks. The fixture queues box moves in a router and
 * leaves the routing to the test, which can run the plain transaction, run the deferred one or
 * restore a snapshot over the same pending moves. Connectors are compared by index, because two
 * fixtures built from one seed hold different pointers but the same order. Expected routes come
 * from a second fixture or from copies taken earlier, not from stored data.
 */
#include "route_checks.h"
#include "support/test_registry.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <thread>

using routetest::Bounds;

namespace {

// A generated diagram in a router with transaction use on; each connector's callback
// appends its index to `calledBack`.
class RoutedDiagram {
public:
    RoutedDiagram(std::size_t boxCount, unsigned seed) : m_diagram(routetest::generatedDiagram(boxCount, seed))
    {
        // With transaction use on, the shapes, connectors and moves below only queue up until a
        // process call routes them together.
        m_router.setTransactionUse(true);
        for (const Bounds &bounds : m_diagram.boxes)
            m_shapes.push_back(new Avoid::ShapeRef(&m_router, bounds.rectangle()));
        // The link indexes point into this working copy; the boxes in m_diagram keep their
        // generated places.
        m_places = m_diagram.boxes;
        for (const auto &[from, to] : m_diagram.links) {
            auto *connector = new Avoid::ConnRef(&m_router, Avoid::ConnEnd(m_places[from].centre()),
                                                 Avoid::ConnEnd(m_places[to].centre()));
            // The size is read before the connector is pushed, so the slot gets the index the
            // connector is about to have.
            m_slots.push_back({this, m_connectors.size()});
            m_connectors.push_back(connector);
        }
        // Callbacks are set in a second pass because they keep the address of a slot, and m_slots
        // may reallocate while it is still growing.
        for (std::size_t at = 0; at < m_connectors.size(); ++at)
            m_connectors[at]->setCallback(&RoutedDiagram::record, &m_slots[at]);
        // The first routing happens here and its callbacks are dropped, so calledBack later names
        // only connectors rerouted by the test's own changes.
        m_router.processTransaction();
        calledBack.clear();
    }

    Avoid::Router &router() { return m_router; }
    const std::vector<Avoid::ConnRef *> &connectors() const { return m_connectors; }

    // Every box moved by (dx, dy) times its index modulo 3, with its connectors' ends.
    void shiftBoxes(double dx, double dy)
    {
        // Offsets start from the generated boxes, not the current ones, so calls do not add up and
        // shiftBoxes(0.0, 0.0) puts everything back. With (37, 23), box 5 has step 2 and moves by
        // (74, 46), while boxes 0 and 3 stay.
        for (std::size_t at = 0; at < m_places.size(); ++at) {
            const double step = double(at % 3);
            const Bounds &from = m_diagram.boxes[at];
            m_places[at] = {from.left + dx * step, from.top + dy * step, from.right + dx * step,
                            from.bottom + dy * step};
            m_router.moveShape(m_shapes[at], m_places[at].rectangle());
        }
        // The ends are plain points, not attached to the shapes, so they must be moved as well or
        // they would stay at the old centres.
        for (std::size_t at = 0; at < m_connectors.size(); ++at) {
            const auto &[from, to] = m_diagram.links[at];
            m_connectors[at]->setSourceEndpoint(Avoid::ConnEnd(m_places[from].centre()));
            m_connectors[at]->setDestEndpoint(Avoid::ConnEnd(m_places[to].centre()));
        }
    }

    // Returns copies, so a result can still be compared after the router has routed again.
    std::vector<std::vector<Avoid::Point>> routes() const
    {
        std::vector<std::vector<Avoid::Point>> all;
        for (const Avoid::ConnRef *connector : m_connectors)
            all.push_back(connector->displayRoute().ps);
        return all;
    }

    // The first route that leaves its ends or crosses a box, or an empty text.
    QString routeFault() const
    {
        for (std::size_t at = 0; at < m_connectors.size(); ++at) {
            const auto &[from, to] = m_diagram.links[at];
            // Judged against m_places, which changes as soon as boxes are shifted, so this is
            // meaningful only once the pending moves are routed or restored.
            const QString fault = routetest::routeFault(m_connectors[at]->displayRoute(), m_places[from].centre(),
                                                        m_places[to].centre(), m_places);
            if (!fault.isEmpty())
                return QStringLiteral("connector %1: %2").arg(at).arg(fault);
        }
        return QString();
    }

    // Keeps the order of the input. A pointer that is not one of the diagram's connectors gives
    // m_connectors.size(), an index no callback can record.
    std::vector<std::size_t> indexesOf(const std::vector<Avoid::ConnRef *> &connectors) const
    {
        std::vector<std::size_t> indexes;
        for (Avoid::ConnRef *connector : connectors)
            indexes.push_back(std::size_t(std::find(m_connectors.begin(), m_connectors.end(), connector)
                                          - m_connectors.begin()));
        return indexes;
    }

    std::vector<std::size_t> calledBack;

private:
    struct Slot {
        // Points back at the fixture, so a RoutedDiagram must stay where it was built; a copy's
        // callbacks would write to the original.
        RoutedDiagram *diagram;
        std::size_t index;
    };

    static void record(void *slot)
    {
        const auto *at = static_cast<Slot *>(slot);
        at->diagram->calledBack.push_back(at->index);
    }

    routetest::GeneratedDiagram m_diagram;
    Avoid::Router m_router{Avoid::OrthogonalRouting};
    std::vector<Avoid::ShapeRef *> m_shapes;
    std::vector<Bounds> m_places;
    std::vector<Avoid::ConnRef *> m_connectors;
    std::vector<Slot> m_slots;
};

} // namespace

class RouterDeferredTest : public QObject {
    Q_OBJECT

private slots:
    // The same changes routed with and without callbacks, the latter on another thread: the
    // same routes, and the connectors it returns are those the callbacks named, in their order.
    void deferredRoutingRoutesAsTheTransaction_data()
    {
        QTest::addColumn<int>("boxCount");
        QTest::addColumn<unsigned>("seed");
        // The seeds need the u suffix, since Qt Test requires the type of the data to match the
        // unsigned column.
        QTest::newRow("40 boxes") << 40 << 3u;
        QTest::newRow("150 boxes") << 150 << 11u;
    }

    void deferredRoutingRoutesAsTheTransaction()
    {
        QFETCH(int, boxCount);
        QFETCH(unsigned, seed);

        RoutedDiagram called(std::size_t(boxCount), seed);
        RoutedDiagram deferred(std::size_t(boxCount), seed);
        // Both diagrams must start out equal, or a later difference would say nothing about
        // deferred routing.
        QCOMPARE(deferred.routes(), called.routes());
        called.shiftBoxes(37.0, 23.0);
        deferred.shiftBoxes(37.0, 23.0);

        QVERIFY(called.router().processTransaction());
        Avoid::DeferredRouting routing;
        Avoid::Router &router = deferred.router();
        std::thread worker([&router, &routing] { routing = router.processTransactionDeferred(); });
        // The join comes before any read of routing or the diagram, so the two threads never use
        // them at once.
        worker.join();

        QVERIFY(deferred.calledBack.empty());
        // Without this, the comparison below could pass on two empty lists.
        QVERIFY(!called.calledBack.empty());
        QCOMPARE(deferred.indexesOf(routing.changed), called.calledBack);
        QCOMPARE(deferred.routes(), called.routes());
        QCOMPARE(deferred.routeFault(), QString());
        QVERIFY(routing.blocked.empty());
        // The deferred call only returned the connectors; their callbacks run here, on the test's
        // thread.
        deferred.router().callCallbacks(routing.changed);
        QCOMPARE(deferred.calledBack, called.calledBack);
        // Nothing is left pending.
        QVERIFY(!deferred.router().processTransaction());
        QVERIFY(deferred.router().processTransactionDeferred().changed.empty());
    }

    // A layout and its undo and redo: the shapes put back where they were, the routes of
    // then come back point for point, and later changes still route locally and validly.
    void restoredRoutesAreThoseSaved()
    {
        RoutedDiagram diagram(120, 7u);
        const auto before = diagram.routes();
        const Avoid::RoutesSnapshot saved = diagram.router().saveRoutes();
        QVERIFY(!saved.empty());
        diagram.shiftBoxes(45.0, -30.0);
        diagram.router().processTransaction();
        const auto after = diagram.routes();
        QVERIFY(after != before);
        const Avoid::RoutesSnapshot laidOut = diagram.router().saveRoutes();

        // Queues the moves back without routing them, so restoreRoutes has to settle them in place
        // of a transaction.
        diagram.shiftBoxes(0.0, 0.0);
        diagram.calledBack.clear();
        std::vector<Avoid::ConnRef *> changed;
        QVERIFY(diagram.router().restoreRoutes(saved, changed));
        QVERIFY(diagram.calledBack.empty());
        QCOMPARE(diagram.routes(), before);
        QVERIFY(!changed.empty());
        // Sorted indexes mean the changed connectors are reported in the order they were created.
        const std::vector<std::size_t> order = diagram.indexesOf(changed);
        QVERIFY(std::is_sorted(order.begin(), order.end()));
        QVERIFY(!diagram.router().processTransaction());

        diagram.shiftBoxes(45.0, -30.0);
        QVERIFY(diagram.router().restoreRoutes(laidOut, changed));
        QCOMPARE(diagram.routes(), after);

        // Relative to the restored layout, boxes move by only 0, 0.5 or 1 across, so fewer
        // searches than connectors are expected.
        diagram.shiftBoxes(45.5, -30.0);
        diagram.router().processTransaction();
        QVERIFY(diagram.router().lastRoutingSearches() < diagram.connectors().size());
        QCOMPARE(diagram.routeFault(), QString());
    }

    void restoreRefusesAnotherDiagram_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a shape elsewhere") << "shape";
        QTest::newRow("a shape added") << "added shape";
        QTest::newRow("a connector added") << "added connector";
        QTest::newRow("a connector deleted") << "deleted connector";
        QTest::newRow("another spacing") << "parameter";
    }

    void restoreRefusesAnotherDiagram()
    {
        QFETCH(QString, change);

        RoutedDiagram diagram(30, 5u);
        const Avoid::RoutesSnapshot saved = diagram.router().saveRoutes();
        if (change == QLatin1String("shape"))
            diagram.shiftBoxes(10.0, 0.0);
        else if (change == QLatin1String("added shape"))
            new Avoid::ShapeRef(&diagram.router(), Bounds{5000, 5000, 5100, 5060}.rectangle());
        else if (change == QLatin1String("added connector"))
            new Avoid::ConnRef(&diagram.router(), Avoid::ConnEnd(Avoid::Point(6000, 6000)),
                               Avoid::ConnEnd(Avoid::Point(6500, 6000)));
        else if (change == QLatin1String("deleted connector"))
            diagram.router().deleteConnector(diagram.connectors().back());
        else
            diagram.router().setRoutingParameter(Avoid::idealNudgingDistance, 6.0);
        // Routes the change first, so the refusal below concerns a settled diagram that differs
        // from the saved one, not pending work.
        diagram.router().processTransaction();
        // Taken from the first connector because one case deletes the last. A refused restore must
        // leave this route as it is.
        const std::vector<Avoid::Point> routed = diagram.connectors().front()->displayRoute().ps;

        std::vector<Avoid::ConnRef *> changed;
        QVERIFY(!diagram.router().restoreRoutes(saved, changed));
        QVERIFY(changed.empty());
        QCOMPARE(diagram.connectors().front()->displayRoute().ps, routed);
        QVERIFY(!diagram.router().restoreRoutes(Avoid::RoutesSnapshot(), changed));
    }
};

TVL_TEST_CLASS(RouterDeferredTest);

#include "router_deferred_test.moc"
