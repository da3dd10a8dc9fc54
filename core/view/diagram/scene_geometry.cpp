// Scene geometry: the scene rectangle and the frames after boxes changed,
// new boxes moved clear of others, the sections of every box opened or
// closed at once, and box moves replayed by undo and redo.
#include "core/view/diagram/scene.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/undo_redo/undo_move_item.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene_free_place.h"
#include "core/view/diagram/scene_items_bounds.h"

#include <QGraphicsView>

namespace view {

namespace {

// Sections that the expand and collapse slots touch.
enum scene_section_flag {
    // Each section is a single bit, so one int can name several and expandCollapse tests them with
    // &. All four together make 0xF.
    sectionEntityProperties = 0x1,
    sectionEntityRelations = 0x2,
    sectionEnumerationValues = 0x4,
    sectionCommentText = 0x8,
    sectionEveryEntityList = sectionEntityProperties | sectionEntityRelations,
    sectionEveryList = sectionEveryEntityList | sectionEnumerationValues | sectionCommentText
};

// Bounds the repeated passes of checkCollisions(), which therefore ends even if its last pass
// still moved a box.
constexpr int maxCollisionPasses = 50;
constexpr double collisionGap = 20.0;
constexpr double sceneRectMargin = 50.0;

bool isCollidingBoxType(int type)
{
    return type == base_item::entityItemType || type == base_item::enumerationItemType;
}

QList<QGraphicsItem *> itemsOnRect(const QGraphicsScene &diagram, const QRectF &rect)
{
    return diagram.items(rect, Qt::IntersectsItemShape, Qt::AscendingOrder, QTransform());
}

} // namespace

// Null entries are skipped, so the result can be shorter than topItemCount(), which counts them.
QList<const QGraphicsItem *> scene::topItems() const
{
    QList<const QGraphicsItem *> tops;
    tops.reserve(topItemCount());
    const auto addEach = [&tops](const auto &items) {
        for (const auto &each : items)
            if (each.second)
                tops.append(each.second);
    };
    addEach(m_lstEntityItems);
    addEach(m_lstEnumerationItems);
    addEach(m_lstCommentItems);
    addEach(m_lstNamespaceItems);
    addEach(m_lstRelationshipItems);
    return tops;
}

qsizetype scene::topItemCount() const
{
    return m_lstEntityItems.count() + m_lstEnumerationItems.count() + m_lstCommentItems.count()
           + m_lstNamespaceItems.count() + m_lstRelationshipItems.count();
}

// Tries up to three sources in turn: an empty optional from one passes the question on to the
// next.
QRectF scene::itemsBounds() const
{
    // A model batch tells what it changed; other changes are found by
    // reading every box, frame and connector, and items other than those
    // by reading every item.
    if (m_bBoundsFromChanges)
        if (const std::optional<QRectF> bounds = m_topItemBounds.ofChanges(topItemCount()))
            return *bounds;
    if (const std::optional<QRectF> bounds = m_topItemBounds.of(*this, topItems()))
        return *bounds;
    // The search starts from the shown bounds of the last such call and stores the new ones for
    // the next. Hidden items are left out of the stored rectangle but are part of the returned
    // one.
    const items_bounds bounds = itemsBoundsFrom(*this, m_shownItemsBounds);
    m_shownItemsBounds = bounds.shown;
    return bounds.all;
}

void scene::doUpdateSceneRect(const QList<QString> &namespaces)
{
    if (m_bLoadingProject)
        return;
    QStringList names;
    // The selection is read at the time of the call, even inside a batch, so the namespaces of
    // boxes deselected before the batch ends are still kept.
    for (const QGraphicsItem *each : selectedItems()) {
        QString ns;
        if (namespaceOfBox(each, ns) && !names.contains(ns))
            names.append(ns);
    }
    for (const QString &ns : namespaces)
        if (!names.contains(ns))
            names.append(ns);
    if (m_iModelBatchDepth > 0) {
        // Once for the whole batch, at its end.
        m_bModelBatchSceneRect = true;
        for (const QString &ns : std::as_const(names))
            if (!m_lstModelBatchNamespaces.contains(ns))
                m_lstModelBatchNamespaces.append(ns);
        return;
    }
    const tools::wait_cursor wait;
    // Items reaching from (0, 0) to (400, 300) give a scene rectangle from (-50, -50) to (450,
    // 350).
    setSceneRect(itemsBounds().adjusted(-sceneRectMargin, -sceneRectMargin, sceneRectMargin, sceneRectMargin));
    for (const QString &ns : std::as_const(names))
        if (m_lstNamespaceItems.contains(ns))
            refreshNamespaceItem(m_lstNamespaceItems.getByKey(ns));
}

// Writes ns only when it returns true. A null item, a box without its model object and any other
// kind of item, such as a comment, give false.
bool scene::namespaceOfBox(const QGraphicsItem *item, QString &ns)
{
    if (const auto *entityBox = dynamic_cast<const entity_item *>(item)) {
        if (!entityBox->getEntity())
            return false;
        ns = entityBox->getEntity()->getNamespace();
        return true;
    }
    if (const auto *enumerationBox = dynamic_cast<const enumeration_item *>(item)) {
        if (!enumerationBox->getEnumeration())
            return false;
        ns = enumerationBox->getEnumeration()->getNamespace();
        return true;
    }
    return false;
}

// Moves the box to the right if an entity or enumeration box touches its place, and returns
// whether it moved. Unlike moveClearOfOthers, it also saves the box and updates the router, so
// each call that moves something carries that cost.
bool scene::checkCollisions(base_item *item)
{
    if (!item)
        return false;
    QRectF place(item->pos(), item->boundingRect().size());
    bool collides = false;
    for (const QGraphicsItem *each : itemsOnRect(*this, place)) {
        if (each != item && isCollidingBoxType(each->type())) {
            collides = true;
            break;
        }
    }
    if (!collides)
        return false;
    // Any item blocks the new place, comments included, though only entity and enumeration boxes
    // start a move. Each step is the box's width plus the gap: a box 200 wide at x = 100 tries
    // 320, then 540. The box itself is still at its old position during the search.
    do {
        place.moveLeft(place.x() + place.width() + collisionGap);
    } while (!itemsOnRect(*this, place).isEmpty());
    item->setPos(place.topLeft());
    item->updateOldPosition();
    (void)item->saveState(true); // shows its own error
    // The router's obstacle follows the box, so that routes avoid its new
    // place at once.
    updateObstacleToRouter(QList<QGraphicsItem *>() << item);
    return true;
}

// Makes the same search as checkCollisions(item) but asks the index. The index is const here and
// does not learn of the move, so the caller has to pass the box to its update() before asking
// about another place. Saving the box and updating the router are not done here either.
bool scene::moveClearOfOthers(base_item *item, const scene_free_place &free)
{
    QRectF place(item->pos(), item->boundingRect().size());
    if (!free.touchesBox(place, item))
        return false;
    do {
        place.moveLeft(place.x() + place.width() + collisionGap);
    } while (free.isTaken(place));
    item->setPos(place.topLeft());
    item->updateOldPosition();
    return true;
}

void scene::checkCollisions()
{
    // A box moved in several passes is listed once for each move.
    QList<QGraphicsItem *> moved;
    bool movedInPass = true;
    // Passes repeat until one moves nothing, as a box checked early in a pass is not looked at
    // again until the next.
    for (int pass = 0; movedInPass && pass < maxCollisionPasses; ++pass) {
        movedInPass = false;
        const auto checkEach = [&](const auto &boxes) {
            for (const auto &each : boxes) {
                if (checkCollisions(each.second)) {
                    moved.append(each.second);
                    movedInPass = true;
                }
            }
        };
        checkEach(m_lstEntityItems);
        checkEach(m_lstEnumerationItems);
        checkEach(m_lstCommentItems);
    }
    if (!moved.isEmpty())
        updateObstacleToRouter(moved);
    doUpdateSceneRect(QList<QString>());
}

void scene::expandCollapse(int sections, bool expand)
{
    {
        // Both guards live only as long as this block, so they are gone before the router update
        // that follows it.
        const tools::wait_cursor wait;
        const tools::scoped_in_event inEvent(m_bExpandCollapseInEvent, true, -1);
        setViewsUpdateMode(QGraphicsView::NoViewportUpdate);
        QList<base_item *> changed;
        if (sections & sectionEveryEntityList) {
            for (const auto &each : m_lstEntityItems) {
                entity_item *box = each.second;
                if (!box)
                    continue;
                if (sections & sectionEntityProperties)
                    box->setExpandHeaderAllProperties(expand);
                if (sections & sectionEntityRelations)
                    box->setExpandHeaderAllRelations(expand);
                // Added once even when both of its lists change, so the box appears a single time
                // in the list to save.
                changed.append(box);
            }
        }
        if (sections & sectionEnumerationValues) {
            for (const auto &each : m_lstEnumerationItems) {
                if (each.second) {
                    each.second->setExpandHeaderAllValues(expand);
                    changed.append(each.second);
                }
            }
        }
        if (sections & sectionCommentText) {
            for (const auto &each : m_lstCommentItems) {
                if (each.second) {
                    each.second->setExpandHeaderComment(expand);
                    changed.append(each.second);
                }
            }
        }
        (void)base_item::saveStateList(changed, tr("An error occurred saving the item state :\n")); // shows its own error
        // Frames are refreshed once, after all boxes have their new sections, instead of after
        // each box.
        for (const auto &frame : m_lstNamespaceItems)
            refreshNamespaceItem(frame.second);
        // This sets a fixed mode and does not restore whatever mode the views had before.
        setViewsUpdateMode(QGraphicsView::MinimalViewportUpdate);
    }
    updateAllObstacleToRouter();
    // A null rectangle stands for the whole scene. The views did not repaint while their updates
    // were off, so everything is marked for redrawing now.
    invalidate(QRectF(), QGraphicsScene::AllLayers);
}

void scene::doExpandAll()
{
    // This slot and the nine after it differ only in the sections they name and the direction.
    expandCollapse(sectionEveryList, true);
}

void scene::doExpandEntity()
{
    expandCollapse(sectionEveryEntityList, true);
}

void scene::doExpandProperty()
{
    expandCollapse(sectionEntityProperties, true);
}

void scene::doExpandRelationship()
{
    expandCollapse(sectionEntityRelations, true);
}

void scene::doExpandEnum()
{
    expandCollapse(sectionEnumerationValues, true);
}

void scene::doCollapseAll()
{
    expandCollapse(sectionEveryList, false);
}

void scene::doCollapseEntity()
{
    expandCollapse(sectionEveryEntityList, false);
}

void scene::doCollapseProperty()
{
    expandCollapse(sectionEntityProperties, false);
}

void scene::doCollapseRelationship()
{
    expandCollapse(sectionEntityRelations, false);
}

void scene::doCollapseEnum()
{
    expandCollapse(sectionEnumerationValues, false);
}

// The id is looked up only in the list of its type. Asking contains() first turns an id that has
// left the diagram into null, which callers have to check.
base_item *scene::boxOfType(int type, long id) const
{
    switch (type) {
    case base_item::entityItemType:
        return m_lstEntityItems.contains(id) ? m_lstEntityItems.getByKey(id) : nullptr;
    case base_item::enumerationItemType:
        return m_lstEnumerationItems.contains(id) ? m_lstEnumerationItems.getByKey(id) : nullptr;
    case base_item::commentItemType:
        return m_lstCommentItems.contains(id) ? m_lstCommentItems.getByKey(id) : nullptr;
    default:
        return nullptr;
    }
}

void scene::moveItemFromUndoRedo(const undo_redo::undo_move_item *step, bool undo)
{
    // Works on the singleton scene and silently does nothing when there is none, when the step has
    // no item id, or while a project loads or connectors are being updated.
    scene *diagram = m_pSingleton;
    if (!diagram || !step || step->getItemId() == 0 || diagram->m_bLoadingProject
        || diagram->m_bUpdateConnectorInEvent)
        return;
    const QPointF target = undo ? step->getUndoPosition() : step->getRedoPosition();
    // The first box goes to an absolute position and the others shift by this offset. With undo at
    // (100, 50) and redo at (160, 50), undoing puts the first box at (100, 50) and shifts the
    // others by (-60, 0); redoing shifts them by (60, 0).
    const QPointF offset = undo ? step->getUndoPosition() - step->getRedoPosition()
                                : step->getRedoPosition() - step->getUndoPosition();
    base_item *first = diagram->boxOfType(step->getItemType(), step->getItemId());
    // If the first box is gone, the others stay where they are too.
    if (!first)
        return;
    diagram->setViewsUpdateMode(QGraphicsView::NoViewportUpdate);
    const auto moveBox = [](base_item *box, const QPointF &place) {
        box->setPos(place);
        box->updateOldPosition();
        (void)box->saveState(false); // shows its own error
        box->updateAllLinks();
    };
    moveBox(first, target);
    QList<QGraphicsItem *> moved{first};
    for (const std::pair<int, long> &other : step->getOtherItemsSelected()) {
        base_item *box = diagram->boxOfType(other.first, other.second);
        // The first box already stands at its target, so an entry for it among the others must be
        // skipped or it would be shifted a second time.
        if (!box || box == first)
            continue;
        // The shift starts from the box's present position, so it lands on the recorded place only
        // if the box has not been moved otherwise since.
        moveBox(box, box->pos() + offset);
        moved.append(box);
    }
    diagram->updateObstacleToRouter(moved);
    diagram->doUpdateSceneRect(QList<QString>());
    // Comes after the scene rectangle update, because a view by default scrolls only within that
    // rectangle. The null rectangle means the item's own bounds, kept 50 pixels from the view's
    // edges where possible.
    first->ensureVisible(QRectF(), 50, 50);
    diagram->setViewsUpdateMode(QGraphicsView::MinimalViewportUpdate);
    diagram->m_timerRefreshScene.start(50);
    diagram->invalidate(QRectF(), QGraphicsScene::AllLayers);
}

} // namespace view
