// The diagram follows the model: a new element gets a box, a changed one a
// rebuilt box in the same place, a deleted one loses its box and its saved
// row.
#include "core/view/diagram/scene.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene_free_place.h"

#include <connector_router/router.h>
#include <connector_router/shape_ref.h>

#include <type_traits>
#include <utility>

namespace view {

namespace {

// Keeps the diagram's boxes in step with the model's entities, enumerations and comments. The
// slots at the end pass their collection and frame kind to three shared templates that insert,
// replace or delete a box along with its frame membership, obstacle and, for entities, connectors.
// While a batch is open, inserts are queued as callbacks that placeBatchInserts() runs together;
// replacing and deleting run it first, so that a box still queued can be found. An empty kind, as
// comments have, skips the frame steps.
const QString &entityFrameKind()
{
    static const QString kind = QStringLiteral("ENTITY");
    return kind;
}

const QString &enumerationFrameKind()
{
    static const QString kind = QStringLiteral("ENUM");
    return kind;
}

// Ids key the box collections, so a null object or one whose id is still 0 is turned away before
// any lookup.
template <class Object>
bool isStoredObject(const Object &object)
{
    return object && object->getId() != 0;
}

// The namespace of an element with a frame; nothing for a comment.
template <class Object>
QString namespaceOfObject(const Object &object)
{
    // The test is made at compile time, so the comment type need not have a getNamespace() at all.
    if constexpr (std::is_same_v<Object, model::comment_ptr>)
        return QString();
    else
        return object->getNamespace();
}

// These overloads give the templates one name to call; the object's pointer type picks the filing
// method.
entity_item *fileNewBox(scene &diagram, const model::entity_ptr &entity)
{
    return diagram.fileEntityItem(entity);
}

enumeration_item *fileNewBox(scene &diagram, const model::enumeration_ptr &enumeration)
{
    return diagram.fileEnumerationItem(enumeration);
}

comment_item *fileNewBox(scene &diagram, const model::comment_ptr &comment)
{
    return diagram.fileCommentItem(comment);
}

} // namespace

void scene::scrollToItem(base_item *item)
{
    // The current position becomes the old one before the views scroll. The null rectangle below
    // stands for the whole item, kept 50 pixels from the view's edges where possible.
    item->updateOldPosition();
    item->ensureVisible(QRectF(), 50, 50);
}

void scene::removeFromNamespaceItem(base_item *item, const QString &kind)
{
    // The name comes from the box, not from the model object, which may already carry a new
    // namespace while the box is still listed in the old frame.
    const QString ns = item->data(item_data::namespace_name).toString();
    if (m_lstNamespaceItems.contains(ns))
        if (namespace_item *frame = m_lstNamespaceItems.getByKey(ns))
            frame->removeItem(kind, item->getKey());
}

template <class Box, class Collection, class Object>
void scene::insertModelItem(Collection &items, const Object &object, const QString &kind)
{
    if (!isStoredObject(object))
        return;
    Q_UNUSED(items);
    if (m_iModelBatchDepth > 0) {
        // The callback captures its own copies of the object and kind, because it runs after this
        // call has returned. No box exists until then.
        m_lstModelBatchInserts.append([this, object, kind](scene_free_place &free, QList<base_item *> &moved) {
            return insertBatchedBox<Box>(object, kind, free, moved);
        });
        return;
    }
    const tools::scoped_in_event modelEvent(m_bModelEventInProgress, true, -1);
    Box *box = fileNewBox(*this, object);
    clearSelection();
    if (!kind.isEmpty())
        associateToNamespaceItem(box, namespaceOfObject(object), kind);
    // The obstacle goes in before the connectors, so that the router knows the box when they are
    // attached to it.
    addObstacleToRouter(box);
    if constexpr (std::is_same_v<Box, entity_item>)
        addRelationshipsToScene(box);
    box->setSelected(true);
    checkCollisions(box);
    doUpdateSceneRect(QList<QString>());
    scrollToItem(box);
}

// Does for one queued object what insertModelItem() does at once, but reports the items it changes
// to `free`, so that the search for a clear place works with current bounds. Saving, the scene
// rectangle and scrolling are left to placeBatchInserts(), which does them once for the whole
// queue.
template <class Box, class Object>
base_item *scene::insertBatchedBox(const Object &object, const QString &kind, scene_free_place &free,
                                   QList<base_item *> &moved)
{
    Box *box = fileNewBox(*this, object);
    free.update(box);
    // The selection is read before it is cleared, since afterwards nothing would tell which items
    // lost it.
    const QList<QGraphicsItem *> selected = selectedItems();
    clearSelection();
    for (QGraphicsItem *each : selected)
        free.update(each);
    if (!kind.isEmpty()) {
        associateToNamespaceItem(box, namespaceOfObject(object), kind);
        free.update(m_lstNamespaceItems.getByKey(box->data(item_data::namespace_name).toString()));
    }
    addObstacleToRouter(box);
    if constexpr (std::is_same_v<Box, entity_item>) {
        // New connectors are taken to be appended, so the old count marks the first of them: with
        // 12 before and 15 after, positions 12, 13 and 14 are reported.
        const long connectors = m_lstRelationshipItems.count();
        addRelationshipsToScene(box);
        for (long i = connectors; i < m_lstRelationshipItems.count(); ++i)
            free.update(m_lstRelationshipItems.getByPosition(i));
    }
    box->setSelected(true);
    free.update(box);
    // Only a box that really had to move needs its obstacle moved and its state saved, so `moved`
    // may end up shorter than the list of inserted boxes.
    if (moveClearOfOthers(box, free)) {
        moveObstacleWithBox(box);
        free.update(box);
        moved.append(box);
    }
    // The frame grows round the box as the scene rectangle's update grows
    // the frame of the selected box.
    if (!kind.isEmpty()) {
        namespace_item *frame = m_lstNamespaceItems.getByKey(box->data(item_data::namespace_name).toString());
        refreshNamespaceItem(frame);
        free.update(frame);
    }
    // Done last, so that the old position is the final place and not the one before the move.
    box->updateOldPosition();
    return box;
}

void scene::placeBatchInserts()
{
    if (m_lstModelBatchInserts.isEmpty())
        return;
    // The queue is emptied before its callbacks run, so a nested call finds nothing to do and no
    // box is inserted twice.
    const auto inserts = std::exchange(m_lstModelBatchInserts, {});
    const tools::scoped_in_event modelEvent(m_bModelEventInProgress, true, -1);
    // With transactions on, the router gathers the obstacle and connector changes and processes
    // them together instead of after each box. The earlier setting is remembered so that it can be
    // put back.
    const bool transactionUse = m_pRouter && m_pRouter->transactionUse();
    if (m_pRouter)
        m_pRouter->setTransactionUse(true);
    scene_free_place free(*this);
    // Guarded pointers, because the scrolling happens later and a box may be deleted before it.
    QList<QPointer<base_item>> placed;
    QList<base_item *> moved;
    for (const auto &insert : inserts) {
        base_item *box = insert(free, moved);
        placed.append(box);
        if (m_bModelBatchRouting)
            m_lstModelBatchBoxes.append(box);
    }
    (void)base_item::saveStateList(moved, tr("An error occurred saving the item state :\n")); // shows its own error
    // If transactions were already on, whoever turned them on is left to process them; otherwise
    // the setting is restored and the gathered changes are processed here.
    if (m_pRouter && !transactionUse) {
        m_pRouter->setTransactionUse(false);
        doRouterProcessTransaction();
    }
    // Inside the batch: the scene rectangle follows at its end, and the
    // views scroll to the new boxes after it.
    doUpdateSceneRect(QList<QString>());
    m_lstModelBatchScrolls += placed;
}

// Rebuilds the box of a changed object, carrying over its position, z value, open or closed
// sections and router obstacle. An entity box that can take the change as it stands is refreshed
// instead. An object without a box is ignored.
template <class Box, class Collection, class Object>
void scene::replaceModelItem(Collection &items, const Object &object, const QString &kind)
{
    if (!isStoredObject(object))
        return;
    placeBatchInserts();
    const tools::scoped_in_event modelEvent(m_bModelEventInProgress, true, -1);
    const long id = object->getId();
    Box *old = items.contains(id) ? items.getByKey(id) : nullptr;
    if (!old)
        return;
    // What the new box inherits is read before the old one is taken apart.
    const QPointF position = old->pos();
    const double z = old->zValue();
    const QVariant obstacle = old->data(item_data::router_obstacle);
    QList<base_item *> linked;
    if constexpr (std::is_same_v<Box, entity_item>) {
        // The neighbours are collected while the old connectors still exist, because those
        // connectors are removed before the new box is linked.
        linked = old->getAllItemsLinked();
        // A box of the same shape in the same frame shows the entity as it is.
        if (old->data(item_data::namespace_name).toString() == namespaceOfObject(object)
            && old->refreshInPlace(object)) {
            refreshedEntityItem(old, linked);
            return;
        }
    }

    items.removeByKey(id);
    if constexpr (std::is_same_v<Box, entity_item>)
        removeRelationshipsFromScene(old);
    const QString oldNamespace = old->data(item_data::namespace_name).toString();
    if (!kind.isEmpty())
        removeFromNamespaceItem(old, kind);
    old->terminate();
    removeItem(old);
    m_topItemBounds.forget(old);
    // Deletion waits for the event loop, which keeps `old` readable for the section states copied
    // below. A plain delete here would leave those reads dangling.
    old->deleteLater();
    update();

    auto *box = new Box(object, nullptr);
    items.insert(id, box);
    addItem(box);
    m_topItemBounds.touch(box);
    box->setPos(position);
    box->setZValue(z);
    if constexpr (std::is_same_v<Box, entity_item>) {
        box->setExpandHeaderAllProperties(old->getExpandHeaderAllProperties());
        box->setExpandHeaderAllRelations(old->getExpandHeaderAllRelations());
    } else if constexpr (std::is_same_v<Box, enumeration_item>) {
        box->setExpandHeaderAllValues(old->getExpandHeaderAllValues());
    } else {
        box->setExpandHeaderComment(old->getExpandHeaderComment());
    }
    // The obstacle passes to the new box and was not removed from the router, unlike in
    // deleteModelItem(). It must be set before updateObstacleToRouter(), which is given this box
    // further down.
    box->setData(item_data::router_obstacle, obstacle);
    clearSelection();
    if constexpr (std::is_same_v<Box, entity_item>)
        addRelationshipsToScene(linkedEntityItems(linked, box));
    if (!kind.isEmpty())
        associateToNamespaceItem(box, namespaceOfObject(object), kind);
    box->setSelected(true);
    updateObstacleToRouter(QList<QGraphicsItem *>() << box);
    // The old namespace is named because its frame lost the box: for an entity going from A to B,
    // A is passed here, while associateToNamespaceItem() has dealt with B.
    doUpdateSceneRect(kind.isEmpty() ? QList<QString>() : QList<QString>() << oldNamespace);
    scrollToItem(box);
}

// Linked items that are not entity boxes are left out, and the box itself comes last, so the
// result is never empty.
QList<entity_item *> scene::linkedEntityItems(const QList<base_item *> &linked, entity_item *box)
{
    QList<entity_item *> boxes;
    for (base_item *each : linked)
        if (auto *entityBox = dynamic_cast<entity_item *>(each))
            boxes.append(entityBox);
    boxes.append(box);
    return boxes;
}

void scene::refreshedEntityItem(entity_item *box, const QList<base_item *> &linked)
{
    // Its rows took new texts inside the same box.
    m_topItemBounds.touch(box);
    // The box, its frame and its obstacle are kept, but the connectors are made anew from the
    // neighbours gathered by the caller before this removal.
    removeRelationshipsFromScene(box);
    clearSelection();
    addRelationshipsToScene(linkedEntityItems(linked, box));
    box->setSelected(true);
    updateObstacleToRouter(QList<QGraphicsItem *>() << box);
    doUpdateSceneRect(QList<QString>() << box->data(item_data::namespace_name).toString());
    scrollToItem(box);
}

// Takes the box out of the collection, connectors, frame, router and scene, then deletes its saved
// row. An object without a box returns early, so no row is deleted for it.
template <class Box, class Collection, class Object>
void scene::deleteModelItem(Collection &items, const Object &object, const QString &kind,
                            const QString &message)
{
    if (!isStoredObject(object))
        return;
    placeBatchInserts();
    const long id = object->getId();
    Box *box = items.contains(id) ? items.getByKey(id) : nullptr;
    if (!box)
        return;
    items.removeByKey(id);
    if constexpr (std::is_same_v<Box, entity_item>)
        removeRelationshipsFromScene(box);
    // Kept in a variable because the scene rectangle's update at the end needs the name after the
    // box has been terminated.
    const QString ns = box->data(item_data::namespace_name).toString();
    if (!kind.isEmpty())
        removeFromNamespaceItem(box, kind);
    // The router lets go of the obstacle while the box is still intact and on the scene.
    removeObstacleFromRouter(box);
    box->terminate();
    removeItem(box);
    m_topItemBounds.forget(box);
    box->deleteLater();
    update();

    // The saved row goes by its key, "ITEM_" and the element's id.
    Box row;
    // `row` is a fresh box that merely carries the key to the delete: id 42 gives "ITEM_42". A
    // database error brings a warning, and the box stays removed from the diagram.
    row.setKey(QStringLiteral("ITEM_") + QString::number(id));
    const QSqlError error = kz::dao::delete_by_id(row);
    if (error.isValid())
        tools::prompter::current().warning(nullptr, QStringLiteral("Tavrelo"), message + error.text());
    doUpdateSceneRect(kind.isEmpty() ? QList<QString>() : QList<QString>() << ns);
}

void scene::doInsertEntity(model::entity_ptr p)
{
    insertModelItem<entity_item>(m_lstEntityItems, p, entityFrameKind());
}

void scene::doUpdateEntity(model::entity_ptr p)
{
    // Entity changes are ignored while a plugin runs; enumeration and comment updates have no such
    // check.
    if (isPluginRunning())
        return;
    replaceModelItem<entity_item>(m_lstEntityItems, p, entityFrameKind());
}

void scene::doDeleteEntity(model::entity_ptr p)
{
    deleteModelItem<entity_item>(m_lstEntityItems, p, entityFrameKind(),
                                 tr("An error occurred deleting entity item state in the scene :\n"));
}

void scene::doInsertEnumeration(model::enumeration_ptr p)
{
    insertModelItem<enumeration_item>(m_lstEnumerationItems, p, enumerationFrameKind());
}

void scene::doUpdateEnumeration(model::enumeration_ptr p)
{
    replaceModelItem<enumeration_item>(m_lstEnumerationItems, p, enumerationFrameKind());
}

void scene::doDeleteEnumeration(model::enumeration_ptr p)
{
    deleteModelItem<enumeration_item>(
        m_lstEnumerationItems, p, enumerationFrameKind(),
        tr("An error occurred deleting enumeration item state in the scene :\n"));
}

void scene::doInsertComment(model::comment_ptr p)
{
    // The empty kind means no frame: the box is not associated with a namespace, and a later
    // update or delete passes no frame name to doUpdateSceneRect().
    insertModelItem<comment_item>(m_lstCommentItems, p, QString());
}

void scene::doUpdateComment(model::comment_ptr p)
{
    replaceModelItem<comment_item>(m_lstCommentItems, p, QString());
}

void scene::doDeleteComment(model::comment_ptr p)
{
    deleteModelItem<comment_item>(m_lstCommentItems, p, QString(),
                                  tr("An error occurred deleting comment item state in the scene :\n"));
}

} // namespace view
