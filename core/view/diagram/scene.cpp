/*
 * Wires the diagram to the main window, keeps each kind of item in its own collection and
 * translates between Qt's item selection and the model-level signals. A selection travels both
 * ways: the select slots turn a model object into a selected box through its id, and
 * doSelectionChanged turns the selected boxes back into model objects read from their item data.
 * Flags shared by these paths stop one from setting off the other. Boxes and frames enter through
 * one filing path that also hands out their z values, and clearCurrentScene undoes all of it for
 * the next project or the destructor.
 */
#include "core/view/diagram/scene.h"

#include "core/context/ctx_global.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/main_wnd/main_wnd.h"

#include <connector_router/conn_ref.h>
#include <connector_router/router.h>
#include <connector_router/shape_ref.h>

#include <QGraphicsView>

namespace view {

scene *scene::m_pSingleton = nullptr;

scene::scene(QObject *parent) : QGraphicsScene(parent)
{
    init();
}

scene::~scene()
{
    // The views hear nothing of a scene that is going away.
    blockSignals(true);
    // Must happen here: the members are destroyed before QGraphicsScene's own destructor, which
    // would otherwise delete the remaining items with the collections and the router already gone.
    clearCurrentScene();
    // Static callbacks (router updates, undone moves) must never reach a
    // destroyed scene.
    if (m_pSingleton == this)
        m_pSingleton = nullptr;
}

void scene::init()
{
    main_wnd *window = context::ctx_global::getMainWnd();
    // Returning here also leaves m_pSingleton alone, so a scene without a window is never found by
    // the static callbacks.
    if (!window)
        return;
    // The scene initialised last wins; the destructor therefore resets the pointer only when it
    // still names the scene being destroyed.
    m_pSingleton = this;
    // The items are indexed by place: a repaint or a pointer event looks at
    // the items near its area, not at every item of a large diagram.
    setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    // Makes the names known to Qt's meta-type system, which queued connections and lookups by type
    // name rely on.
    qRegisterMetaType<model::project_ptr>("model::project_ptr");
    qRegisterMetaType<model::entity_ptr>("model::entity_ptr");
    qRegisterMetaType<model::property_ptr>("model::property_ptr");
    qRegisterMetaType<model::enumeration_ptr>("model::enumeration_ptr");
    qRegisterMetaType<model::relationship_ptr>("model::relationship_ptr");
    qRegisterMetaType<model::comment_ptr>("model::comment_ptr");
    qRegisterMetaType<Avoid::ShapeRef *>("Avoid::ShapeRef *");
    qRegisterMetaType<Avoid::ConnRef *>("Avoid::ConnRef *");

    connect(this, &QGraphicsScene::selectionChanged, this, &scene::doSelectionChanged);
    connect(window, &main_wnd::onLoadProject, this, &scene::doLoadProject);
    connect(window, &main_wnd::onInsertEntity, this, &scene::doInsertEntity);
    connect(window, &main_wnd::onUpdateEntity, this, &scene::doUpdateEntity);
    connect(window, &main_wnd::onDeleteEntity, this, &scene::doDeleteEntity);
    connect(window, &main_wnd::onSelectEntity, this, &scene::doSelectEntity);
    connect(window, &main_wnd::onDeleteListOfEntitiesBegin, this, &scene::doDeleteListOfEntitiesBegin);
    connect(window, &main_wnd::onDeleteListOfEntitiesEnd, this, &scene::doDeleteListOfEntitiesEnd);
    connect(window, &main_wnd::onInsertProperty, this, &scene::doInsertProperty);
    connect(window, &main_wnd::onUpdateProperty, this, &scene::doUpdateProperty);
    connect(window, &main_wnd::onDeleteProperty, this, &scene::doDeleteProperty);
    connect(window, &main_wnd::onSelectProperty, this, &scene::doSelectProperty);
    connect(window, &main_wnd::onInsertEnumeration, this, &scene::doInsertEnumeration);
    connect(window, &main_wnd::onUpdateEnumeration, this, &scene::doUpdateEnumeration);
    connect(window, &main_wnd::onDeleteEnumeration, this, &scene::doDeleteEnumeration);
    connect(window, &main_wnd::onSelectEnumeration, this, &scene::doSelectEnumeration);
    connect(window, &main_wnd::onInsertComment, this, &scene::doInsertComment);
    connect(window, &main_wnd::onUpdateComment, this, &scene::doUpdateComment);
    connect(window, &main_wnd::onDeleteComment, this, &scene::doDeleteComment);
    connect(window, &main_wnd::onSelectComment, this, &scene::doSelectComment);
    connect(window, &main_wnd::onExpandAll, this, &scene::doExpandAll);
    connect(window, &main_wnd::onExpandEntity, this, &scene::doExpandEntity);
    connect(window, &main_wnd::onExpandProperty, this, &scene::doExpandProperty);
    connect(window, &main_wnd::onExpandRelationship, this, &scene::doExpandRelationship);
    connect(window, &main_wnd::onExpandEnum, this, &scene::doExpandEnum);
    connect(window, &main_wnd::onCollapseAll, this, &scene::doCollapseAll);
    connect(window, &main_wnd::onCollapseEntity, this, &scene::doCollapseEntity);
    connect(window, &main_wnd::onCollapseProperty, this, &scene::doCollapseProperty);
    connect(window, &main_wnd::onCollapseRelationship, this, &scene::doCollapseRelationship);
    connect(window, &main_wnd::onCollapseEnum, this, &scene::doCollapseEnum);
    connect(&m_timerRefreshScene, &QTimer::timeout, this, &scene::doTimerRefreshScene);
}

// The order matters: the connectors go first, while their boxes and the router still exist, then
// clear() deletes the remaining items. The collections hold plain pointers that dangle from then
// on, so they are emptied before anything can look a box up.
void scene::clearCurrentScene()
{
    removeAllRelationshipsFromScene();
    clear();
    m_pRouter.reset();
    m_lstEntityItems.clear();
    m_lstEnumerationItems.clear();
    m_lstRelationshipItems.clear();
    m_lstCommentItems.clear();
    m_lstNamespaceItems.clear();
    m_pMapConnectors.reset();
    // A null rectangle takes back the explicit one, so that Qt derives the scene rectangle from
    // its items until another is set.
    setSceneRect(QRectF());
    m_shownItemsBounds = QRectF();
    m_topItemBounds.clear();
    m_dZValueNamespace = 1.0;
    m_dZValueRelationship = 1000.0;
    m_dZValueItem = 1000000.0;
}

// Each setSelected emits selectionChanged at once, so 200 boxes would give 200 reports;
// m_bSelectingAll silences them. Selected items of other kinds stay selected, and nothing is
// reported when every entity box was selected already.
void scene::doSelectAllEntities()
{
    const tools::wait_cursor wait;
    bool changed = false;
    {
        const tools::scoped_in_event selecting(m_bSelectingAll, true, -1);
        for (QGraphicsItem *each : items(Qt::AscendingOrder)) {
            if (each->type() == base_item::entityItemType && !each->isSelected()) {
                each->setSelected(true);
                changed = true;
            }
        }
    }
    // Called after the inner block, because doSelectionChanged returns at once while
    // m_bSelectingAll is set.
    if (changed)
        doSelectionChanged();
}

void scene::associateToNamespaceItem(base_item *item, const QString &ns, const QString &kind)
{
    if (!item)
        return;
    namespace_item *frame = m_lstNamespaceItems.contains(ns) ? m_lstNamespaceItems.getByKey(ns) : nullptr;
    if (!frame) {
        frame = new namespace_item(ns);
        m_lstNamespaceItems.insert(ns, frame);
        addItem(frame);
        m_topItemBounds.touch(frame);
        // Frames count up from 1 to stay behind the connectors, which start at 1000, and the
        // boxes, which start at 1000000. A new frame lies above the older ones.
        frame->setZValue(m_dZValueNamespace);
        m_dZValueNamespace += 1.0;
    }
    // The box remembers the name it was filed under, so its frame can still be found once the
    // model object has moved to another namespace.
    item->setData(item_data::namespace_name, ns);
    frame->insertItem(kind, item->getKey(), item);
}

void scene::refreshNamespaceItem(namespace_item *item)
{
    if (!item)
        return;
    item->forceRefresh();
    // A refresh can resize the frame, so its kept bounds have to be read again at the next update.
    m_topItemBounds.touch(item);
}

// Box appears only in the return type and must be named by the caller; the other two types are
// deduced. addItem gives the scene ownership of the box, while the collection only refers to it.
// After a clear the first box gets z 1000000 and the next 1000001, whatever their kinds, so a
// newer box covers an older one.
template <class Box, class Collection, class Object>
Box *scene::fileBoxItem(Collection &items, const Object &object)
{
    auto *box = new Box(object, nullptr);
    items.insert(object->getId(), box);
    addItem(box);
    m_topItemBounds.touch(box);
    box->setZValue(m_dZValueItem);
    m_dZValueItem += 1.0;
    return box;
}

entity_item *scene::fileEntityItem(const model::entity_ptr &entity)
{
    return fileBoxItem<entity_item>(m_lstEntityItems, entity);
}

enumeration_item *scene::fileEnumerationItem(const model::enumeration_ptr &enumeration)
{
    return fileBoxItem<enumeration_item>(m_lstEnumerationItems, enumeration);
}

comment_item *scene::fileCommentItem(const model::comment_ptr &comment)
{
    return fileBoxItem<comment_item>(m_lstCommentItems, comment);
}

// A box that already belongs to a selection of several leaves it untouched, so the menu can act on
// all of them. Otherwise the selection changes before the caller emits its menu signal.
bool scene::selectForContextMenu(QGraphicsItem *item, bool hasObject)
{
    if (!item || !hasObject)
        return false;
    if (!item->isSelected()) {
        clearSelection();
        item->setSelected(true);
    }
    return true;
}

void scene::raiseEvent_ShowCtxMnuEntity(entity_item *item, model::entity_ptr p)
{
    if (selectForContextMenu(item, p != nullptr))
        emit onShowCtxMnuEntity(p);
}

void scene::raiseEvent_ShowCtxMnuEnumeration(enumeration_item *item, model::enumeration_ptr p)
{
    if (selectForContextMenu(item, p != nullptr))
        emit onShowCtxMnuEnumeration(p);
}

void scene::raiseEvent_ShowCtxMnuComment(comment_item *item, model::comment_ptr p)
{
    if (selectForContextMenu(item, p != nullptr))
        emit onShowCtxMnuComment(p);
}

void scene::raiseEvent_ShowCtxMnuProject()
{
    if (m_pProject)
        emit onShowCtxMnuProject(m_pProject);
}

// The item is only tested for null; the signal carries the property alone.
void scene::raiseEvent_ModifyProperty(QGraphicsItem *item, model::property_ptr p)
{
    if (item && p)
        emit onModifyProperty(p);
}

void scene::doTimerRefreshScene()
{
    // Makes each start of the repeating timer count for one refresh.
    m_timerRefreshScene.stop();
    // A null rectangle means the whole scene, and AllLayers also drops what the views have cached
    // of the background.
    invalidate(QRectF(), QGraphicsScene::AllLayers);
}

template <class Collection>
void scene::selectItemById(Collection &items, long id)
{
    if (id == 0 || !items.contains(id)) {
        // Only this kind's boxes: asking for no enumeration must not take
        // the selected entity away.
        for (QGraphicsItem *each : selectedItems()) {
            const auto *shown = dynamic_cast<const base_item *>(each);
            const long shownId = shown ? shown->getItemId() : 0;
            // Comparing the pointer too keeps kinds apart whose ids coincide: when no enumeration
            // is asked for and entity 7 is selected, an enumeration 7 in the collection must not
            // cost the entity its selection.
            if (shownId != 0 && items.contains(shownId) && items.getByKey(shownId) == each)
                each->setSelected(false);
        }
        return;
    }
    QGraphicsItem *box = items.getByKey(id);
    if (!box)
        return;
    // Clearing first leaves the box as the only selected item, whatever kind was selected before.
    clearSelection();
    box->setSelected(true);
    for (QGraphicsView *view : views())
        view->ensureVisible(box->sceneBoundingRect(), 50, 50);
}

void scene::doSelectEntity(model::entity_ptr p)
{
    // The window may relay the scene's own report back. With A, B and C selected,
    // doSelectionChanged emits onSelectEntity for the first; acting on its echo would shrink the
    // selection to that one box.
    if (m_bSelectionChangedInEvent)
        return;
    if (isPluginRunning())
        return;
    selectItemById(m_lstEntityItems, p ? p->getId() : 0);
}

// Has the router collect the changes of a mass deletion, so that they are routed once at the end
// instead of after each entity. Only one earlier setting is kept, so these pairs must not nest: a
// second begin would save the true set by the first.
void scene::doDeleteListOfEntitiesBegin()
{
    if (!m_pRouter)
        return;
    m_bSavedTransactionUse = m_pRouter->transactionUse();
    m_pRouter->setTransactionUse(true);
}

void scene::doDeleteListOfEntitiesEnd()
{
    if (!m_pRouter)
        return;
    // Routes what was collected before the earlier setting comes back.
    doRouterProcessTransaction();
    m_pRouter->setTransactionUse(m_bSavedTransactionUse);
    m_bSavedTransactionUse = false;
}

// Properties have no box of their own.
void scene::doInsertProperty(model::property_ptr p)
{
    Q_UNUSED(p);
}

void scene::doUpdateProperty(model::property_ptr p)
{
    Q_UNUSED(p);
}

void scene::doDeleteProperty(model::property_ptr p)
{
    Q_UNUSED(p);
}

// Selecting a property leaves the selected boxes as they are.
void scene::doSelectProperty(model::property_ptr p)
{
    Q_UNUSED(p);
}

void scene::doSelectEnumeration(model::enumeration_ptr p)
{
    if (m_bSelectionChangedInEvent)
        return;
    selectItemById(m_lstEnumerationItems, p ? p->getId() : 0);
}

void scene::doSelectComment(model::comment_ptr p)
{
    if (m_bSelectionChangedInEvent)
        return;
    selectItemById(m_lstCommentItems, p ? p->getId() : 0);
}

// Reports the selection as three lists, then names one current object, entities before
// enumerations before comments. With two entities and a comment selected, the lists hold 2, 0 and
// 1 objects and only onSelectEntity follows.
void scene::doSelectionChanged()
{
    // Set while any scene reports a selection change.
    static bool bInEvent = false;
    if (bInEvent || m_bModelEventInProgress || m_bSelectingAll)
        return;
    if (m_bLeftButtonDown) {
        // Notes that a report is owed once the button is up; several changes during one press
        // leave a single one.
        m_bSelectionReportHeld = true;
        return;
    }
    m_bSelectionReportHeld = false;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    // The static flag stops nested reports across scenes; this member is what the select slots of
    // this scene test.
    const tools::scoped_in_event selecting(m_bSelectionChangedInEvent, true, -1);

    const QList<QGraphicsItem *> selected = selectedItems();
    // Sent ahead of the lists, so listeners drop the current property before they learn of the new
    // boxes.
    emit onSelectProperty(model::property_ptr());
    QList<model::entity_ptr> entities;
    QList<model::enumeration_ptr> enumerations;
    QList<model::comment_ptr> comments;
    for (const QGraphicsItem *each : selected) {
        switch (each->type()) {
        case base_item::entityItemType:
            if (auto entity = each->data(item_data::model_object).value<model::entity_ptr>())
                entities.append(entity);
            break;
        case base_item::enumerationItemType:
            if (auto enumeration = each->data(item_data::model_object).value<model::enumeration_ptr>())
                enumerations.append(enumeration);
            break;
        case base_item::commentItemType:
            if (auto comment = each->data(item_data::model_object).value<model::comment_ptr>())
                comments.append(comment);
            break;
        // Connectors and frames are not reported; a selection made of them alone counts as empty.
        default:
            break;
        }
    }
    emit onSelectListOfEntities(entities);
    emit onSelectListOfEnums(enumerations);
    emit onSelectListOfComments(comments);
    if (!entities.isEmpty()) {
        // Qt returns selected items in no particular order, so the first need not be the one
        // clicked first.
        emit onSelectEntity(entities.first());
    } else if (!enumerations.isEmpty()) {
        emit onSelectEnumeration(enumerations.first());
    } else if (!comments.isEmpty()) {
        emit onSelectComment(comments.first());
    } else {
        // With nothing to name, each kind gets a null pointer, so that no listener keeps an old
        // object as current.
        emit onSelectEntity(model::entity_ptr());
        emit onSelectEnumeration(model::enumeration_ptr());
        emit onSelectComment(model::comment_ptr());
    }
    // Comes last, so that a widget which took the focus while handling the signals gives it back
    // to the diagram.
    for (QGraphicsView *view : views())
        view->setFocus(Qt::OtherFocusReason);
}

} // namespace view
