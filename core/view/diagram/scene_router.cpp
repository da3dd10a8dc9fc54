// Connector routing on the scene: the boxes' obstacles, the connectors with
// their routes, the router's transactions and its route callback; the
// routing of a layout with its transactions on a worker thread, and the
// routes of before and after a layout given back by its undo and redo.
#include "core/view/diagram/scene.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/connector_key.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene_layout_pulse.h"
#include "core/view/diagram/scene_views_hold.h"

#include <connector_router/conn_ref.h>
#include <connector_router/router.h>
#include <connector_router/shape_ref.h>

#include <QEventLoop>
#include <QGraphicsView>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtMath>

#include <exception>

namespace view {

namespace {

// An item that never got an obstacle has an invalid QVariant in this slot, which reads as a null
// pointer, so callers need to test only the result.
Avoid::ShapeRef *obstacleOf(const QGraphicsItem *item)
{
    return item ? item->data(item_data::router_obstacle).value<Avoid::ShapeRef *>() : nullptr;
}

Avoid::ConnRef *routeOf(const QGraphicsItem *item)
{
    return item ? item->data(item_data::router_connector).value<Avoid::ConnRef *>() : nullptr;
}

Avoid::Rectangle routerRectangle(const QRectF &rect)
{
    return Avoid::Rectangle(Avoid::Point(rect.left(), rect.top()),
                            Avoid::Point(rect.right(), rect.bottom()));
}

// Uses the box's position and the size of its rectangle: a box at (100, 50) measuring 80 by 40 has
// its centre at (140, 70).
Avoid::Point centreOfBox(const base_item *box)
{
    return Avoid::Point(box->pos().x() + box->rect().width() / 2.0,
                        box->pos().y() + box->rect().height() / 2.0);
}

// Whether the four-point polygon is the rectangle, each side within 1e-6.
bool sameObstacle(const Avoid::Polygon &polygon, const QRectF &rect)
{
    if (polygon.size() != 4)
        return false;
    double left = polygon.at(0).x;
    double right = left;
    double top = polygon.at(0).y;
    double bottom = top;
    // Comparing the extremes makes the result independent of the corner the polygon starts with
    // and of the direction it runs in.
    for (const Avoid::Point &point : polygon.ps) {
        left = qMin(left, point.x);
        right = qMax(right, point.x);
        top = qMin(top, point.y);
        bottom = qMax(bottom, point.y);
    }
    return qAbs(left - rect.left()) <= 1e-6 && qAbs(top - rect.top()) <= 1e-6
           && qAbs(right - rect.right()) <= 1e-6 && qAbs(bottom - rect.bottom()) <= 1e-6;
}

// Transaction use on for the scope, then as it was.
class transaction_use
{
public:
    // The earlier state is read before it is changed, so scopes nest: an inner one finds
    // transaction use on and leaves it on. The router is held by reference and must outlive the
    // scope.
    explicit transaction_use(Avoid::Router &router) : m_router(router), m_before(router.transactionUse())
    {
        m_router.setTransactionUse(true);
    }
    ~transaction_use() { m_router.setTransactionUse(m_before); }
    transaction_use(const transaction_use &) = delete;
    transaction_use &operator=(const transaction_use &) = delete;

private:
    Avoid::Router &m_router;
    bool m_before;
};

} // namespace

// The obstacle is the box in scene coordinates with a margin of 20 on each side. A box at (100,
// 50) measuring 80 by 40 gives an obstacle from (80, 30) to (200, 110).
QRectF scene::obstacleRectOf(const base_item *item)
{
    const QPointF at = item->pos();
    const QRectF box = item->rect();
    return QRectF(QPointF(at.x() - 20.0, at.y() - 20.0),
                  QPointF(at.x() + box.width() + 20.0, at.y() + box.height() + 20.0));
}

// The item carries the pointer to its shape, and the other methods find it there through
// obstacleOf. An earlier pointer is overwritten without a look, so the box must not have an
// obstacle yet.
void scene::addObstacleToRouter(base_item *item)
{
    if (!item || !m_pRouter)
        return;
    auto *shape = new Avoid::ShapeRef(m_pRouter.get(), routerRectangle(obstacleRectOf(item)), 0);
    item->setData(item_data::router_obstacle, QVariant::fromValue(shape));
}

void scene::moveObstacleWithBox(base_item *item)
{
    if (Avoid::ShapeRef *shape = m_pRouter ? obstacleOf(item) : nullptr)
        m_pRouter->moveShape(shape, routerRectangle(obstacleRectOf(item)), false);
}

void scene::removeObstacleFromRouter(base_item *item)
{
    if (!item || !m_pRouter)
        return;
    // The stored pointer is cleared together with the shape. Otherwise moveObstacleWithBox would
    // hand a deleted shape to the router; so cleared, a second removal does nothing.
    if (Avoid::ShapeRef *shape = obstacleOf(item)) {
        m_pRouter->deleteShape(shape);
        item->setData(item_data::router_obstacle, QVariant::fromValue<Avoid::ShapeRef *>(nullptr));
    }
}

// Brings the obstacles in line with the boxes and returns just the boxes whose obstacle really
// changed place, so that callers can skip the routing when nothing moved. Items that are no boxes,
// or have no obstacle, are passed over. Callers keep transaction use on, so the moves are
// collected and not routed one by one.
QList<base_item *> scene::moveObstaclesOf(const QList<QGraphicsItem *> &items)
{
    QList<base_item *> moved;
    QSet<base_item *> visited;
    layout_pulse pulse(*this);
    for (QGraphicsItem *each : items) {
        auto *box = dynamic_cast<base_item *>(each);
        Avoid::ShapeRef *shape = obstacleOf(box);
        if (!shape)
            continue;
        const QRectF rect = obstacleRectOf(box);
        const Avoid::Polygon &now = shape->polygon();
        // This must be tested before moveShape, because `now` refers to the shape's own polygon.
        if (now.size() != 4 || sameObstacle(now, rect))
            continue;
        moved.append(box);
        m_pRouter->moveShape(shape, routerRectangle(rect), false);
        box->putAllConnectorsToCenter(true, visited);
        if (m_bRoutingInBackground)
            pulse();
    }
    return moved;
}

// Runs in two rounds: the collision checks look at the routes of the first transaction, and the
// second carries out whatever router changes those checks leave pending. One set is shared by the
// checks of all boxes. Transaction use must be on, as both callers ensure.
void scene::routeMovedBoxes(const QList<base_item *> &moved, bool inBackground)
{
    if (inBackground)
        routeTransactionInBackground();
    else
        doRouterProcessTransaction();
    QSet<base_item *> spread;
    layout_pulse pulse(*this);
    for (base_item *box : moved) {
        box->checkConnectorsCollisions(true, spread);
        if (inBackground)
            pulse();
    }
    if (inBackground)
        routeTransactionInBackground();
    else
        doRouterProcessTransaction();
}

void scene::updateObstacleToRouter(const QList<QGraphicsItem *> &items)
{
    if (!m_pRouter || m_bLoadingProject || m_bExpandCollapseInEvent || isPluginRunning())
        return;
    // The router is busy on the worker thread: the boxes are routed after it.
    if (m_bRoutingInBackground) {
        // Held as guarded pointers, since a box may be deleted before routeBoxPlaces reads the
        // queue after the worker's routing.
        for (QGraphicsItem *each : items)
            if (auto *box = dynamic_cast<base_item *>(each))
                m_lstRoutingQueued.append(box);
        return;
    }
    const transaction_use transactions(*m_pRouter);
    const tools::wait_cursor wait;
    const QList<base_item *> moved = moveObstaclesOf(items);
    // In a model batch the obstacles move now, but routing waits for endModelBatch, which takes
    // the boxes from this list. Transaction use was already on there, so the scope above leaves it
    // on.
    if (m_bModelBatchRouting) {
        for (base_item *box : moved)
            m_lstModelBatchBoxes.append(box);
    } else if (!moved.isEmpty()) {
        routeMovedBoxes(moved, false);
    }
}

// Routes boxes that got new places, with the transactions on a worker thread. Saved layout routes
// are tried first, and routing runs only if none of them is accepted. Inside a model batch the
// boxes are merely noted for its end, without the worker.
void scene::routeBoxPlaces(const QList<base_item *> &boxes)
{
    if (!m_pRouter || m_bLoadingProject || isPluginRunning() || m_bRoutingInBackground)
        return;
    if (m_bModelBatchRouting) {
        updateObstacleToRouter(QList<QGraphicsItem *>(boxes.cbegin(), boxes.cend()));
        return;
    }
    {
        // The flag makes updateObstacleToRouter queue boxes for as long as the worker may use the
        // router. The block has to end before the queue is read below: with the flag still set,
        // the queued boxes would just be queued again.
        const tools::scoped_in_event inBackground(m_bRoutingInBackground, true, -1);
        const transaction_use transactions(*m_pRouter);
        const QList<base_item *> moved = moveObstaclesOf(QList<QGraphicsItem *>(boxes.cbegin(), boxes.cend()));
        if (!moved.isEmpty() && !restoreLayoutRoutes())
            routeMovedBoxes(moved, true);
    }
    QList<QGraphicsItem *> queued;
    // The queue is emptied before it is worked through; boxes deleted or taken off this scene
    // meanwhile drop out.
    for (const QPointer<base_item> &box : std::exchange(m_lstRoutingQueued, {}))
        if (box && box->scene() == this)
            queued.append(box.data());
    if (!queued.isEmpty())
        updateObstacleToRouter(queued);
}

// Tries the snapshots in list order and stops at the first one the router accepts. False, also for
// an empty list, tells the caller to route the boxes itself.
bool scene::restoreLayoutRoutes()
{
    std::vector<Avoid::ConnRef *> changed;
    for (const Avoid::RoutesSnapshot &routes : m_lstLayoutRoutes)
        if (m_pRouter->restoreRoutes(routes, changed))
            return true;
    return false;
}

// Computes the transaction on a worker thread while a local event loop keeps the window alive,
// then applies the results on the calling thread. User input is held back, but timers and other
// events still run, so scene code can be entered again during the wait; m_bRoutingInBackground has
// to be set for that time.
void scene::routeTransactionInBackground()
{
    Avoid::DeferredRouting routing;
    std::exception_ptr failure;
    Avoid::Router *router = m_pRouter.get();
    {
        QEventLoop loop;
        // The lambda writes to locals of this method by reference, which holds only because wait()
        // below joins the thread before they are read or go out of scope. An exception must not
        // leave the thread's function, so it is carried over and rethrown here.
        const std::unique_ptr<QThread> worker(QThread::create([router, &routing, &failure] {
            try {
                routing = router->processTransactionDeferred();
            } catch (...) {
                failure = std::current_exception();
            }
        }));
        // Connected before the start, and delivered through this thread's event queue, so a worker
        // that finishes before exec() still ends the loop.
        connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        QTimer pulse;
        pulse.setInterval(layout_pulse_interval);
        connect(&pulse, &QTimer::timeout, this, [this] { emit onOrganizing(0, 0); });
        worker->start();
        pulse.start();
        emit onOrganizing(0, 0);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        worker->wait();
    }
    if (failure)
        std::rethrow_exception(failure);
    // Connectors without a clear route keep the elbow the router gave them.
    layout_pulse pulse(*this);
    // The callbacks end in doUpdateConnector, which changes scene items, so they run on this
    // thread and not on the worker.
    for (Avoid::ConnRef *route : routing.changed) {
        router->callCallbacks({route});
        pulse();
    }
}

// Passing every box is cheap when little has changed, as boxes with a matching obstacle are
// dropped in moveObstaclesOf.
void scene::updateAllObstacleToRouter()
{
    if (!m_pRouter)
        return;
    const tools::wait_cursor wait;
    QList<QGraphicsItem *> boxes;
    for (const auto &each : m_lstEntityItems)
        if (each.second)
            boxes.append(each.second);
    for (const auto &each : m_lstEnumerationItems)
        if (each.second)
            boxes.append(each.second);
    for (const auto &each : m_lstCommentItems)
        if (each.second)
            boxes.append(each.second);
    updateObstacleToRouter(boxes);
}

void scene::doRouterProcessTransaction()
{
    if (!m_pRouter)
        return;
    // Connectors without a clear route keep the elbow the router gave them.
    try {
        m_pRouter->processTransaction();
    } catch (const Avoid::UnsatisfiableException &) {
    }
}

// Makes the missing connectors from this box to targets that have a box on the scene, then routes
// them, depending on who owns the transaction. If transaction use was already on, the caller
// routes later; if it was off, this method switches it on, routes and switches it off again.
// During loading or a plugin run nothing is routed here.
void scene::addRelationshipsToScene(entity_item *item)
{
    const model::entity_ptr entity = item ? item->getEntity() : nullptr;
    if (!entity || entity->getId() == 0)
        return;
    const bool pluginRunning = isPluginRunning();
    const model::list_of_relationship_ptr relations = entity->getListOfRelation();
    const bool transactionUse = m_pRouter && m_pRouter->transactionUse();
    const bool ownsBatch = m_pRouter && !m_bLoadingProject && !pluginRunning && !transactionUse;
    if (ownsBatch)
        m_pRouter->setTransactionUse(true);

    for (long i = 0; relations && i < relations->count(); ++i) {
        const model::relationship_ptr relation = relations->getByPosition(i);
        if (!relation)
            continue;
        const model::property_ptr property = relation->getProperty();
        const model::entity_ptr target = relation->getEntityTarget();
        if (!property || property->getId() == 0 || !target || target->getId() == 0
            || !m_lstEntityItems.contains(target->getId()))
            continue;
        entity_item *targetItem = m_lstEntityItems.getByKey(target->getId());
        if (!targetItem)
            continue;
        // A connector may already exist from the other end, filed with the two halves of the key
        // swapped. Checking both orders keeps one connector for the pair.
        const auto key = connectorKeyOf(entity, property, target, relation->getInverse());
        const auto reverse = std::make_pair(key.second, key.first);
        if (m_lstRelationshipItems.contains(key) || m_lstRelationshipItems.contains(reverse))
            continue;
        auto *connector = new relationship_item(key, property, item, targetItem, m_pRouter.get(), nullptr);
        m_lstRelationshipItems.insert(key, connector);
        addItem(connector);
        m_topItemBounds.touch(connector);
        connector->setZValue(m_dZValueRelationship);
        m_dZValueRelationship += 1.0;
        if (!m_pRouter || !obstacleOf(item) || !obstacleOf(targetItem))
            continue;
        // The ends are plain points at the box centres, not attachments to the shapes, so moving a
        // shape does not carry them along.
        auto *route = new Avoid::ConnRef(m_pRouter.get(), Avoid::ConnEnd(centreOfBox(item)),
                                         Avoid::ConnEnd(centreOfBox(targetItem)), 0);
        connector->setData(item_data::router_connector, QVariant::fromValue(route));
        // The callback receives only the route; this map leads it back to the connector. The entry
        // must exist before a transaction runs, or the new route would not be drawn.
        if (m_pMapConnectors)
            m_pMapConnectors->insert(route, connector);
        route->setRoutingType(Avoid::ConnType_Orthogonal);
        route->setCallback(&scene::doUpdateConnector, route);
    }

    QSet<base_item *> visited;
    if (!m_pRouter) {
        item->updateConnectorsPosition(true, visited);
        return;
    }
    // The connectors exist now; the owner of the running transaction routes and redraws them.
    if (transactionUse)
        return;
    if (m_bLoadingProject || pluginRunning) {
        m_pRouter->setTransactionUse(false);
        return;
    }
    doRouterProcessTransaction();
    item->checkConnectorsCollisions(true, visited);
    doRouterProcessTransaction();
    m_pRouter->setTransactionUse(false);
    // The redraw starts with an empty set, as the collision checks have already filled the other
    // one.
    QSet<base_item *> redrawn;
    item->updateConnectorsPosition(true, redrawn);
}

void scene::addRelationshipsToScene(const QList<entity_item *> &items)
{
    if (m_bModelBatchRouting) {
        // Transaction use is on: the connectors are made now and routed at
        // the batch's end.
        for (entity_item *item : items) {
            if (item) {
                addRelationshipsToScene(item);
                m_lstModelBatchBoxes.append(item);
            }
        }
        return;
    }
    const bool pluginRunning = isPluginRunning();
    // With transaction use on, each call for a single box returns before routing, and the whole
    // list is routed here once. Ten boxes thus take two transactions instead of twenty.
    const bool ownsBatch = m_pRouter && !pluginRunning;
    const bool transactionUse = m_pRouter && m_pRouter->transactionUse();
    if (ownsBatch)
        m_pRouter->setTransactionUse(true);
    for (entity_item *item : items)
        if (item)
            addRelationshipsToScene(item);
    if (ownsBatch) {
        doRouterProcessTransaction();
        QSet<base_item *> visited;
        for (entity_item *item : items)
            if (item)
                item->checkConnectorsCollisions(true, visited);
        doRouterProcessTransaction();
    }
    // During loading doUpdateConnector returns early, so the connectors get their positions from
    // this pass and not from the router's callback.
    QSet<base_item *> redrawn;
    for (entity_item *item : items)
        if (item)
            item->updateConnectorsPosition(true, redrawn);
    if (ownsBatch && !transactionUse)
        m_pRouter->setTransactionUse(false);
}

// The depth is counted before any early return, so each call needs its endModelBatch even when no
// routing batch starts. Only the outermost call saves the transaction use and switches it on.
void scene::beginModelBatch()
{
    if (m_iModelBatchDepth++ > 0 || !m_pRouter || m_bLoadingProject || isPluginRunning())
        return;
    m_bModelBatchRouting = true;
    m_bModelBatchTransactionUse = m_pRouter->transactionUse();
    m_pRouter->setTransactionUse(true);
}

void scene::endModelBatch()
{
    if (m_iModelBatchDepth == 0)
        return;
    // Still inside the batch: the new boxes' scene rectangle update and
    // routing join the batch's own.
    if (m_iModelBatchDepth == 1)
        placeBatchInserts();
    // Only the outermost end goes on: with a depth of 2, the first call lowers it to 1 and
    // returns, and the second does the work.
    if (--m_iModelBatchDepth > 0)
        return;
    // The boxes still drawn, once each; replaced boxes have left the scene.
    QList<base_item *> boxes;
    for (const QPointer<base_item> &box : std::as_const(m_lstModelBatchBoxes))
        if (box && box->scene() == this && !boxes.contains(box.data()))
            boxes.append(box.data());
    m_lstModelBatchBoxes.clear();
    if (m_bModelBatchRouting && m_pRouter) {
        // Cleared before routing: from here on updateObstacleToRouter would otherwise add boxes to
        // a list that has already been read.
        m_bModelBatchRouting = false;
        doRouterProcessTransaction();
        QSet<base_item *> visited;
        for (base_item *box : std::as_const(boxes))
            box->checkConnectorsCollisions(true, visited);
        doRouterProcessTransaction();
        m_pRouter->setTransactionUse(m_bModelBatchTransactionUse);
        QSet<base_item *> redrawn;
        for (base_item *box : std::as_const(boxes)) {
            box->updateConnectorsPosition(true, redrawn);
            for (const relationship_item *connector : box->getAllLinks())
                m_topItemBounds.touch(connector);
        }
    }
    // Also resets the flag when the router has gone since the batch began.
    m_bModelBatchRouting = false;
    if (m_bModelBatchSceneRect) {
        m_bModelBatchSceneRect = false;
        const tools::scoped_in_event fromChanges(m_bBoundsFromChanges, true, -1);
        doUpdateSceneRect(std::exchange(m_lstModelBatchNamespaces, QStringList()));
    }
    // Scrolling comes last, when the routes and the scene rectangle are up to date.
    for (const QPointer<base_item> &box : std::exchange(m_lstModelBatchScrolls, {}))
        if (box && box->scene() == this)
            box->ensureVisible(QRectF(), 50, 50);
}

void scene::addAllRelationshipsToScene()
{
    QList<entity_item *> boxes;
    for (const auto &each : m_lstEntityItems)
        if (each.second)
            boxes.append(each.second);
    addRelationshipsToScene(boxes);
}

// The router calls this with the route as its only argument, so the scene comes from m_pSingleton.
// A route missing from the map, such as one dropConnector has taken out, is ignored.
void scene::doUpdateConnector(void *ptr)
{
    scene *current = m_pSingleton;
    if (!ptr || !current || !current->m_pMapConnectors || current->m_bLoadingProject
        || current->m_bUpdateConnectorInEvent)
        return;
    relationship_item *connector =
        current->m_pMapConnectors->value(static_cast<Avoid::ConnRef *>(ptr), nullptr);
    if (!connector)
        return;
    connector->updatePosition();
    current->m_topItemBounds.touch(connector);
    if (!connector->isPathHasChanged())
        return;
    // The collision checks may lead to further route callbacks; while the flag is set, those
    // return at once instead of recursing.
    const tools::scoped_in_event inEvent(current->m_bUpdateConnectorInEvent, true, -1);
    QSet<base_item *> visited;
    if (base_item *from = connector->getItemFrom())
        from->checkConnectorsCollisions(false, visited);
    if (base_item *to = connector->getItemTo())
        to->checkConnectorsCollisions(false, visited);
}

void scene::removeAllRelationshipsFromScene()
{
    setViewsUpdateMode(QGraphicsView::NoViewportUpdate);
    bool removed = false;
    for (long i = m_lstRelationshipItems.count() - 1; i >= 0; --i) {
        relationship_item *connector = m_lstRelationshipItems.getByPosition(i);
        if (!connector)
            continue;
        dropConnector(connector);
        removed = true;
    }
    m_lstRelationshipItems.clear();
    if (removed)
        update();
    setViewsUpdateMode(QGraphicsView::MinimalViewportUpdate);
}

void scene::removeRelationshipsFromScene(entity_item *item)
{
    if (!item)
        return;
    bool removed = false;
    for (relationship_item *connector : item->getAllLinks()) {
        if (!connector)
            continue;
        // The connector may be filed under either order of its key. Both are cleared, since a
        // leftover entry would point to a deleted connector and keep addRelationshipsToScene from
        // making a new one.
        const auto key = connector->getKey();
        const auto reverse = std::make_pair(key.second, key.first);
        if (m_lstRelationshipItems.contains(key))
            m_lstRelationshipItems.removeByKey(key);
        if (m_lstRelationshipItems.contains(reverse))
            m_lstRelationshipItems.removeByKey(reverse);
        dropConnector(connector);
        removed = true;
    }
    if (removed)
        update();
}

// The route is read and unmapped before terminate(), so a late callback can no longer reach the
// connector. Deletion waits for the event loop, as callers up the stack may still hold the
// pointer. Taking the connector out of m_lstRelationshipItems is left to the caller.
void scene::dropConnector(relationship_item *connector)
{
    Avoid::ConnRef *route = routeOf(connector);
    if (m_pMapConnectors && route)
        m_pMapConnectors->remove(route);
    connector->terminate();
    removeItem(connector);
    m_topItemBounds.forget(connector);
    connector->deleteLater();
}

void scene::setViewsUpdateMode(int mode)
{
    for (QGraphicsView *view : views())
        view->setViewportUpdateMode(static_cast<QGraphicsView::ViewportUpdateMode>(mode));
}

} // namespace view
