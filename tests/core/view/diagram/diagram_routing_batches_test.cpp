// Routing work in batches: the bulk-deletion brackets, an entity's update
// relayed by the window with its linked entities, connectors made while a
// plug-in runs, obstacles that follow a box's size, and the connectors
// hidden during a drag.
#include "box_fixture.h"
#include "diagram_project_fixture.h"

#include "core/model/project/entity.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/main_wnd/main_wnd.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene.h"
#include "support/test_registry.h"

#include <connector_router/conn_ref.h>
#include <connector_router/router.h>
#include <connector_router/shape_ref.h>

#include <QTest>

namespace {

using diagram_project_test::diagram_project;

// X -> Y around M, which lies between them; S -> T apart.
void fillBatchProject(diagram_project &diagram)
{
    const model::entity_ptr x = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("X"));
    const model::entity_ptr y = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("Y"));
    const model::entity_ptr m = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("M"));
    const model::entity_ptr s = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("S"));
    const model::entity_ptr t = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("T"));
    // No inverse properties are created, so the three relations stand for three connectors: X to
    // Y, S to T and M to T.
    diagram.saveRelation(x, QStringLiteral("y"), y, false);
    diagram.saveRelation(s, QStringLiteral("t"), t, false);
    // Gives M a connector of its own, which releaseShowsHiddenConnectors() hides and shows.
    diagram.saveRelation(m, QStringLiteral("t"), t, false);
    diagram.placeBox(x, 0.0, 0.0);
    // M starts 20 above X and Y and halfway between them, so the X to Y connector has to go round
    // it. deletionBrackets() depends on that detour.
    diagram.placeBox(m, 300.0, -20.0);
    diagram.placeBox(y, 600.0, 0.0);
    diagram.placeBox(s, 0.0, 400.0);
    diagram.placeBox(t, 600.0, 400.0);
    diagram.load();
}

// The obstacle is dereferenced unchecked: call this only for a box in a scene that has a router.
QRectF obstacleRect(const view::base_item *box)
{
    const Avoid::Polygon &polygon = box->data(view::item_data::router_obstacle).value<Avoid::ShapeRef *>()->polygon();
    QPointF topLeft(polygon.at(0).x, polygon.at(0).y);
    QPointF bottomRight = topLeft;
    // Works for any corner order: (90, 0), (90, 50), (10, 50), (10, 0) ends with top left (10, 0)
    // and bottom right (90, 50).
    for (const Avoid::Point &point : polygon.ps) {
        topLeft = QPointF(qMin(topLeft.x(), point.x), qMin(topLeft.y(), point.y));
        bottomRight = QPointF(qMax(bottomRight.x(), point.x), qMax(bottomRight.y(), point.y));
    }
    return QRectF(topLeft, bottomRight);
}

} // namespace

// Each test builds its own diagram_project, so a router's transaction use or the old-style setting
// does not carry over to the next.
class DiagramRoutingBatchesTest : public QObject
{
    Q_OBJECT

private slots:
    void deletionBrackets_data();
    void deletionBrackets();
    void bracketsWithoutRouter();
    void relayedUpdate_data();
    void relayedUpdate();
    void connectorsWhilePluginRuns();
    void obstacleFollowsSize();
    void releaseShowsHiddenConnectors();
};

TVL_TEST_CLASS(DiagramRoutingBatchesTest);

// Both earlier values are tried, because an end bracket that simply switched transactions off
// would pass with the first row alone.
void DiagramRoutingBatchesTest::deletionBrackets_data()
{
    QTest::addColumn<bool>("transactionBefore");

    QTest::newRow("transaction use off before: on between the brackets, off after") << false;
    QTest::newRow("transaction use on before: on after") << true;
}

void DiagramRoutingBatchesTest::deletionBrackets()
{
    QFETCH(bool, transactionBefore);

    diagram_project diagram;
    fillBatchProject(diagram);
    Avoid::Router *router = diagram.scene()->getRouter();
    view::relationship_item *around = diagram.connector(QStringLiteral("X"), QStringLiteral("Y"));
    // A copy, since the connector itself is redrawn later.
    const QPainterPath before = around->getPath();
    // Set after the load, so the begin bracket meets exactly this value.
    router->setTransactionUse(transactionBefore);

    emit diagram.window->onDeleteListOfEntitiesBegin();
    QVERIFY(router->transactionUse());
    emit diagram.window->onDeleteEntity(diagram.entityBox(QStringLiteral("M"))->getEntity());
    // The removal of M's obstacle waits for the end bracket.
    QVERIFY(!diagram.entityBox(QStringLiteral("M")));
    // M's box is already gone, yet the route still bends round its place, because rerouting waits
    // for the transaction to end.
    QCOMPARE(around->getPath(), before);
    emit diagram.window->onDeleteListOfEntitiesEnd();

    QCOMPARE(router->transactionUse(), transactionBefore);
    // With the obstacle removed the detour is no longer needed, so an unchanged path would mean
    // that the router never processed the batch.
    QVERIFY(around->getPath() != before);
}

void DiagramRoutingBatchesTest::relayedUpdate_data()
{
    // The router's transaction use before the update. The update must route in both cases and
    // leave the value as it found it.
    QTest::addColumn<bool>("transactionBefore");

    QTest::newRow("transaction use off before: routed, spread and drawn, off after") << false;
    QTest::newRow("transaction use on before: routed all the same, on after") << true;
}

void DiagramRoutingBatchesTest::relayedUpdate()
{
    QFETCH(bool, transactionBefore);

    // Two connectors from A to B leave A through one side; C links to A.
    diagram_project diagram;
    const model::entity_ptr a = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("A"));
    const model::entity_ptr b = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("B"));
    const model::entity_ptr c = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("C"));
    // Two relations to the same target make two connectors between the same boxes, which the
    // spreading check below needs.
    diagram.saveRelation(a, QStringLiteral("first"), b, false);
    diagram.saveRelation(a, QStringLiteral("second"), b, false);
    diagram.saveRelation(c, QStringLiteral("a"), a, false);
    diagram.placeBox(a, 0.0, 0.0);
    diagram.placeBox(b, 700.0, 0.0);
    diagram.placeBox(c, 0.0, 500.0);
    diagram.load();
    Avoid::Router *router = diagram.scene()->getRouter();
    router->setTransactionUse(transactionBefore);

    // The window relays A's update to B, then to A itself.
    diagram.window->doUpdateEntity(a);

    QCOMPARE(router->transactionUse(), transactionBefore);
    const view::entity_item *boxA = diagram.entityBox(QStringLiteral("A"));
    // One connector per relation: the update, which reaches B as well as A, must neither lose nor
    // double one.
    QCOMPARE(diagram.scene()->getListOfRelationshipItems().count(), 3L);
    QList<QPointF> endsAtA;
    for (const auto &each : diagram.scene()->getListOfRelationshipItems()) {
        const view::relationship_item *link = each.second;
        const auto *route = link->data(view::item_data::router_connector).value<Avoid::ConnRef *>();
        QVERIFY(route);
        const std::vector<Avoid::Point> &points = route->displayRoute().ps;
        // Guards front() and back() below, and a line needs two points anyway.
        QVERIFY(points.size() >= 2);
        // Drawn from the route it has now.
        QCOMPARE(link->getPath().elementCount(), int(points.size()));
        QCOMPARE(QPointF(link->getPath().elementAt(0)), QPointF(points.front().x, points.front().y));
        QCOMPARE(QPointF(link->getPath().elementAt(int(points.size()) - 1)),
                 QPointF(points.back().x, points.back().y));
        // The connector from C ends at A but starts at C, so only the two that leave A are
        // collected.
        if (link->getItemFrom() == boxA)
            endsAtA << QPointF(points.front().x, points.front().y);
    }
    // Spread apart along A's side, both inside A.
    QCOMPARE(endsAtA.count(), 2);
    QVERIFY(endsAtA.at(0) != endsAtA.at(1));
    for (const QPointF &end : std::as_const(endsAtA))
        QVERIFY(boxA->sceneBoundingRect().contains(end));
    // The scene rectangle follows the items with a margin of 50: items from 0 to 900 would give
    // -50 to 950.
    QCOMPARE(diagram.scene()->sceneRect(),
             diagram.scene()->itemsBoundingRect().adjusted(-50, -50, 50, 50));
}

void DiagramRoutingBatchesTest::bracketsWithoutRouter()
{
    diagram_project diagram;
    // Must precede fillBatchProject(), whose load() rebuilds the scene in the old style and so
    // without a router.
    diagram.setOldStyle(true);
    fillBatchProject(diagram);
    QVERIFY(!diagram.scene()->getRouter());
    const long connectors = diagram.scene()->getListOfRelationshipItems().count();
    // Nothing is deleted between the brackets, so the connector count has to stay the same; the
    // point is that both cope with a null router.
    emit diagram.window->onDeleteListOfEntitiesBegin();
    emit diagram.window->onDeleteListOfEntitiesEnd();
    QVERIFY(!diagram.scene()->getRouter());
    QCOMPARE(diagram.scene()->getListOfRelationshipItems().count(), connectors);
}

void DiagramRoutingBatchesTest::connectorsWhilePluginRuns()
{
    diagram_project diagram;
    fillBatchProject(diagram);
    view::entity_item *source = diagram.entityBox(QStringLiteral("S"));
    diagram.scene()->removeRelationshipsFromScene(source);
    // Makes sure that the connector found further down is a new one and not a leftover of the
    // load.
    QVERIFY(!diagram.connector(QStringLiteral("S"), QStringLiteral("T")));

    // The flag is cleared straight after the call, so it covers nothing but the making of the
    // connectors.
    view::main_wnd_test_access::setExecutingPlugin(*diagram.window, true);
    diagram.scene()->addRelationshipsToScene(QList<view::entity_item *>{source});
    view::main_wnd_test_access::setExecutingPlugin(*diagram.window, false);

    const view::relationship_item *link = diagram.connector(QStringLiteral("S"), QStringLiteral("T"));
    QVERIFY(link);
    // A connector that was made but never routed would have no line to draw.
    QVERIFY(link->getPath().elementCount() >= 2);
    // Adding connectors must not leave a transaction open, or later changes would wait unrouted.
    QVERIFY(!diagram.scene()->getRouter()->transactionUse());
}

void DiagramRoutingBatchesTest::obstacleFollowsSize()
{
    diagram_project diagram;
    fillBatchProject(diagram);
    view::entity_item *box = diagram.entityBox(QStringLiteral("S"));
    // Measured while the sections are open, as placeBox() stored them.
    const QRectF open = obstacleRect(box);
    // Collapsing changes the box's rectangle; the call after it brings the obstacles in line with
    // the new sizes.
    box->setExpandHeaderAllProperties(false);
    diagram.scene()->updateAllObstacleToRouter();

    // A box of 200 by 100 at (0, 400) would need an obstacle from (-20, 380) to (220, 520).
    const QRectF expected = QRectF(box->pos(), box->rect().size()).adjusted(-20, -20, 20, 20);
    QCOMPARE(obstacleRect(box), expected);
    // Shows that the collapse did shrink the box; otherwise a stale obstacle would pass the
    // comparison above.
    QVERIFY(expected.height() < open.height());
}

void DiagramRoutingBatchesTest::releaseShowsHiddenConnectors()
{
    diagram_project diagram;
    fillBatchProject(diagram);
    view::scene *scene = diagram.scene();
    view::entity_item *pressed = diagram.entityBox(QStringLiteral("S"));
    view::entity_item *other = diagram.entityBox(QStringLiteral("M"));
    const view::relationship_item *otherLink = other->getAllLinks().first();
    // With both boxes selected, a press on S hides the connectors of M as well.
    pressed->setSelected(true);
    other->setSelected(true);
    // Half the width and 8 below the top edge, a point in the title. It is mapped because the
    // mouse events take scene coordinates.
    const QPointF title = pressed->mapToScene(QPointF(pressed->rect().width() / 2.0, 8.0));

    box_test::sendMouse(scene, QEvent::GraphicsSceneMousePress, title, Qt::LeftButton);
    QVERIFY(!otherLink->isVisible());
    QVERIFY(!pressed->getAllLinks().first()->isVisible());
    // The release then cannot rely on the selection: it has to show the connectors that were noted
    // at the press.
    scene->clearSelection();
    box_test::sendMouse(scene, QEvent::GraphicsSceneMouseRelease, title, Qt::LeftButton);
    QVERIFY(otherLink->isVisible());
    QVERIFY(pressed->getAllLinks().first()->isVisible());

    // The release emptied the list: a later press and release of the box
    // alone leaves the other box's connectors as they are.
    other->getAllLinks().first()->setVisible(false);
    // M is not selected now. If its connector were still listed from the first drag, this release
    // would show it again.
    box_test::click(scene, title, Qt::LeftButton);
    QVERIFY(!otherLink->isVisible());
}

#include "diagram_routing_batches_test.moc"
