#pragma once

// The one diagram of the open project: a box per entity, enumeration and
// comment, a frame per namespace and a connector per relationship. It turns
// the Qt selection into the model-level selection signals that the main
// window relays, and selects boxes on the main window's request.

#include "core/mapping/support/kz_collection.h"
#include "core/model/support/model_fwd.h"
#include "core/view/diagram/top_item_bounds.h"

#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Avoid {
class ConnRef;
class Router;
class RoutesSnapshot;
} // namespace Avoid

namespace undo_redo {
class undo_move_item;
class undo_place_items;
} // namespace undo_redo

namespace cola {
class PreIteration;
} // namespace cola

namespace view {

class base_item;
class comment_item;
class entity_item;
class enumeration_item;
class namespace_item;
class relationship_item;
class scene_free_place;
class scene_layout_input;

// Boxes with the places a layout gives them.
using layout_places = QList<std::pair<view::base_item *, QPointF>>;

class scene : public QGraphicsScene
{
    Q_OBJECT

public:
    typedef kz::KzCollection<long, view::entity_item *> type_lst_entity_item;
    typedef kz::KzCollection<long, view::enumeration_item *> type_lst_enumeration_item;
    typedef kz::KzCollection<std::pair<QString, QString>, view::relationship_item *>
        type_lst_relationship_item;
    typedef kz::KzCollection<long, view::comment_item *> type_lst_comment_item;
    typedef kz::KzCollection<QString, view::namespace_item *> type_lst_namespace_item;

    // Connected to the main window when one is registered (init).
    explicit scene(QObject *parent);
    ~scene() override;

    // The one scene, for static callbacks; null when none is alive.
    static scene *m_pSingleton;

    // Second construction step, called by the constructor: without a main
    // window nothing is connected and the scene stays silent.
    void init();

    bool isExpandCollapseInEvent() const { return m_bExpandCollapseInEvent; }
    bool isLoadingProject() const { return m_bLoadingProject; }

    // Empties the diagram and resets the z counters (frames 1, connectors
    // 1000, boxes 1000000). The project stays.
    void clearCurrentScene();
    void terminate() { clearCurrentScene(); }
    // Selects every entity box and reports the new selection once.
    void doSelectAllEntities();

    // Puts the box into the frame of its namespace (created when needed)
    // and stores the namespace in the box's data role 1. `kind` is "ENTITY"
    // or "ENUM".
    void associateToNamespaceItem(view::base_item *item, const QString &ns, const QString &kind);
    void refreshNamespaceItem(view::namespace_item *item);

    // A new box of the model object, filed in its collection under the
    // object's id and added to the scene with the next box z value.
    view::entity_item *fileEntityItem(const model::entity_ptr &entity);
    view::enumeration_item *fileEnumerationItem(const model::enumeration_ptr &enumeration);
    view::comment_item *fileCommentItem(const model::comment_ptr &comment);

    // Whether a project is drawn (none before the first load and after a
    // load of no project).
    bool hasProject() const { return m_pProject != nullptr; }
    const type_lst_entity_item &getListOfEntityItems() const { return m_lstEntityItems; }
    const type_lst_enumeration_item &getListOfEnumerationItems() const { return m_lstEnumerationItems; }
    const type_lst_comment_item &getListOfCommentItems() const { return m_lstCommentItems; }
    const type_lst_namespace_item &getListOfNamespaceItems() const { return m_lstNamespaceItems; }

    // Geometry (scene_geometry.cpp). The scene rectangle is the items'
    // bounds grown by 50; the frames of the listed namespaces and of the
    // selected boxes' namespaces are recomputed. Nothing while loading.
    void doUpdateSceneRect(const QList<QString> &namespaces);
    // The bounds of every item, as itemsBoundingRect() gives them, without
    // first sorting the items by stacking order.
    QRectF itemsBounds() const;
    // The boxes, frames and connectors: the scene's top-level items.
    QList<const QGraphicsItem *> topItems() const;
    qsizetype topItemCount() const;
    // A box, frame or connector of this scene changed its place or size.
    void topItemChanged(const QGraphicsItem *top) { m_topItemBounds.touch(top); }
    // Moves a box lying on an entity or enumeration box to the right until
    // its place is free, with its router obstacle; true when it moved.
    bool checkCollisions(view::base_item *item);
    // The same for every box until none moves, at most 50 passes.
    void checkCollisions();
    // Replays a box move of the undo stack (`undo` false: redo): the moved
    // box to its stored place, the others by the same offset.
    static void moveItemFromUndoRedo(const undo_redo::undo_move_item *step, bool undo);

    // Automatic layout (scene_layout.cpp): the boxes on a grid, then one
    // rectangle per box, one edge per connector and one cluster per
    // namespace as the layout's input; the input laid out and written back
    // to the boxes, their obstacles, connectors, rows and frames. While it
    // runs, onOrganizing reports it when each step begins and about every
    // 50 ms (0 of 0), and once more at its end (1 of 1), the views take no
    // input and repaint once it ended; a second request meanwhile does
    // nothing.
    view::scene_layout_input prepareLayout();
    // The layout's input of these boxes (in this order, put on the grid) and
    // links; also for boxes that lie in no scene.
    static view::scene_layout_input prepareLayout(const QList<view::base_item *> &ordered,
                                                  const QList<std::pair<view::base_item *, view::base_item *>> &links);
    // The places the layout gives the input's boxes; `progress` runs before
    // each iteration when not null. The boxes do not move.
    static view::layout_places runLayout(view::scene_layout_input &input, cola::PreIteration *progress);
    void doOrganizeLayout();
    bool isOrganizingLayout() const { return m_bOrganizingLayout; }
    // The routing of a layout, its undo or redo runs, its router
    // transactions on a worker thread: the views take no input and boxes
    // moved meanwhile are routed after it, while onOrganizing reports it
    // (0 of 0) about every 50 ms.
    bool isRoutingInBackground() const { return m_bRoutingInBackground; }
    // After boxes took new places (a layout, its undo or redo): their
    // obstacles and connectors, their rows saved in one transaction, the
    // frames and the scene rectangle, reported and with the views held as a
    // layout is. The routes the diagram had before and
    // after the last layout come back when the boxes are put back to those
    // places; other places are routed in the background.
    void applyBoxPlaces(const QList<view::base_item *> &boxes);
    // Every entity, enumeration and comment box with its current place.
    QList<std::pair<view::base_item *, QPointF>> boxPlaces() const;
    // Puts the boxes of a layout step at its places before (undo) or after
    // it, and applies them.
    static void placeItemsFromUndoRedo(const undo_redo::undo_place_items *step, bool undo);
    // The boxes that the load placed (scene_placement.cpp) and whose places
    // no row holds yet; the next write of box rows takes them along and,
    // once it succeeded, forgets them.
    QList<view::base_item *> unsavedPlaces() const;
    void forgetUnsavedPlaces() { m_lstUnsavedPlaces.clear(); }

    // Routing of the connectors. Every box has an obstacle (its rectangle
    // grown by 20, item data 2), every connector a route between the box
    // centres (item data 3). Nothing is routed without a router (old-style
    // connectors), while loading or while a plug-in runs; batches of changes
    // are routed in one router transaction.
    Avoid::Router *getRouter() const { return m_pRouter.get(); }
    const type_lst_relationship_item &getListOfRelationshipItems() const { return m_lstRelationshipItems; }
    void addObstacleToRouter(view::base_item *item);
    // Moves the obstacles of the listed boxes that moved or changed size.
    void updateObstacleToRouter(const QList<QGraphicsItem *> &items);
    void updateAllObstacleToRouter();
    void removeObstacleFromRouter(view::base_item *item);
    // One connector per relationship pair of the entity box whose target has
    // a box; a relationship and its inverse share one.
    void addRelationshipsToScene(view::entity_item *item);
    void addRelationshipsToScene(const QList<view::entity_item *> &items);
    void addAllRelationshipsToScene();
    void removeAllRelationshipsFromScene();
    // The connectors leaving and arriving at the box.
    void removeRelationshipsFromScene(view::entity_item *item);
    // Model reactions between begin and end (an entity's update relayed
    // with those of its linked entities, a plug-in run) are batched. The
    // boxes of elements inserted meanwhile are built at the end, in
    // insertion order, each placed clear of the boxes before it as an
    // insert places it; the rows of those that moved are saved in one
    // transaction and their obstacles and connectors routed in one router
    // transaction. An update or deletion of a box in the batch builds them
    // first. The connectors made and obstacles moved by updates are routed,
    // spread and redrawn once at the end, and the scene rectangle and the
    // frames are updated once, before the views scroll to the new boxes.
    // Pairs nest; updates are routed in a batch only with a router, outside
    // a load and while no plug-in runs (the scene routes no update for a
    // plug-in: the reload it asks for draws its changes).
    void beginModelBatch();
    void endModelBatch();
    // Told by the window while a plug-in's import or export runs: the scene
    // then routes nothing and leaves selections and entity updates to the
    // reload that the plug-in asks for.
    void setPluginRunning(bool running) { m_bPluginRunning = running; }
    bool isPluginRunning() const { return m_bPluginRunning; }

    // Emitters called by the boxes, rows, connectors, frames and the view.
    void raiseEvent_ShowCtxMnuEntity(view::entity_item *item, model::entity_ptr p);
    void raiseEvent_ShowCtxMnuEnumeration(view::enumeration_item *item, model::enumeration_ptr p);
    void raiseEvent_ShowCtxMnuComment(view::comment_item *item, model::comment_ptr p);
    void raiseEvent_ShowCtxMnuProject();
    // `item`: the row whose edit button was released, or a connector.
    void raiseEvent_ModifyProperty(QGraphicsItem *item, model::property_ptr p);

signals:
    void onLoading(int iCurrent, int iTotal);
    void onOrganizing(int iCurrent, int iTotal);
    void onShowCtxMnuProject(model::project_ptr p);
    void onSelectEntity(model::entity_ptr p);
    void onModifyEntity(model::entity_ptr p);
    void onShowCtxMnuEntity(model::entity_ptr p);
    void onSelectListOfEntities(QList<model::entity_ptr> lst);
    void onSelectProperty(model::property_ptr p);
    void onModifyProperty(model::property_ptr p);
    void onShowCtxMnuProperty(model::property_ptr p);
    void onSelectEnumeration(model::enumeration_ptr p);
    void onModifyEnumeration(model::enumeration_ptr p);
    void onShowCtxMnuEnumeration(model::enumeration_ptr p);
    void onSelectListOfEnums(QList<model::enumeration_ptr> lst);
    void onSelectComment(model::comment_ptr p);
    void onModifyComment(model::comment_ptr p);
    void onShowCtxMnuComment(model::comment_ptr p);
    void onSelectListOfComments(QList<model::comment_ptr> lst);

public slots:
    void doLoadProject(model::project_ptr p);

private slots:
    void doRouterProcessTransaction();
    void doTimerRefreshScene();
    void doInsertEntity(model::entity_ptr p);
    void doUpdateEntity(model::entity_ptr p);
    void doDeleteEntity(model::entity_ptr p);
    void doSelectEntity(model::entity_ptr p);
    void doDeleteListOfEntitiesBegin();
    void doDeleteListOfEntitiesEnd();
    void doInsertProperty(model::property_ptr p);
    void doUpdateProperty(model::property_ptr p);
    void doDeleteProperty(model::property_ptr p);
    void doSelectProperty(model::property_ptr p);
    void doInsertEnumeration(model::enumeration_ptr p);
    void doUpdateEnumeration(model::enumeration_ptr p);
    void doDeleteEnumeration(model::enumeration_ptr p);
    void doSelectEnumeration(model::enumeration_ptr p);
    void doInsertComment(model::comment_ptr p);
    void doUpdateComment(model::comment_ptr p);
    void doDeleteComment(model::comment_ptr p);
    void doSelectComment(model::comment_ptr p);
    void doSelectionChanged();
    void doExpandAll();
    void doExpandEntity();
    void doExpandProperty();
    void doExpandRelationship();
    void doExpandEnum();
    void doCollapseAll();
    void doCollapseEntity();
    void doCollapseProperty();
    void doCollapseRelationship();
    void doCollapseEnum();

protected:
    // A click's selection is reported once the button is released: the
    // window's leave question must not come between the press and the
    // release, which the box needs to show its connectors again.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // The router's callback for the route `ptr` that changed.
    static void doUpdateConnector(void *ptr);
    // The rectangle of the box's obstacle.
    static QRectF obstacleRectOf(const view::base_item *item);
    // Forgets the connector's route, ends it and deletes it later.
    void dropConnector(view::relationship_item *connector);
    // The router of a load, unless connectors are drawn the old way.
    void createRouter();
    // Comments, enumerations, then entities: the order of the layout's input.
    QList<view::base_item *> layoutOrder() const;
    // One link per relationship between two of the boxes, from the model
    // (the connectors are not made yet during a load).
    QList<std::pair<view::base_item *, view::base_item *>>
    relationLinksAmong(const QList<view::base_item *> &ordered) const;
    // The layout of the unplaced boxes of a load, as one block to the right
    // of the others (at the layout's own place when all are unplaced).
    void placeUnplacedBoxes(const QList<view::base_item *> &unplaced);
    void setViewsUpdateMode(int mode);
    // The expand and collapse slots' frame: the sections named by the
    // flags of scene_geometry.cpp opened or closed in every box, the rows
    // saved in one transaction, then frames, obstacles and the picture.
    void expandCollapse(int sections, bool expand);
    // The box registered under the id for that item type; null otherwise.
    view::base_item *boxOfType(int type, long id) const;
    // The namespace of an entity or enumeration box with its model object;
    // false for any other item.
    static bool namespaceOfBox(const QGraphicsItem *item, QString &ns);
    // Steps of the model reactions shared by the three box kinds; `kind` is
    // the frame's type text, empty for comments (no frame).
    template <class Box, class Collection, class Object>
    void insertModelItem(Collection &items, const Object &object, const QString &kind);
    template <class Box, class Collection, class Object>
    void replaceModelItem(Collection &items, const Object &object, const QString &kind);
    template <class Box, class Collection, class Object>
    void deleteModelItem(Collection &items, const Object &object, const QString &kind,
                         const QString &message);
    // The insertion steps of a box inserted during a batch, at the batch's
    // end; the place index follows every item the steps add or move, and a
    // box that moved clear of others joins `moved`.
    template <class Box, class Object>
    view::base_item *insertBatchedBox(const Object &object, const QString &kind,
                                      view::scene_free_place &free, QList<view::base_item *> &moved);
    // Builds the boxes inserted during the batch so far, then saves the rows
    // of those that moved in one transaction and routes them; the views
    // scroll to them in order at the batch's end.
    void placeBatchInserts();
    // checkCollisions for a box of a batch: the same place, asked of the
    // index; the row is saved by the caller. True when it moved.
    bool moveClearOfOthers(view::base_item *item, const view::scene_free_place &free);
    // Moves the box's router obstacle to where the box is now.
    void moveObstacleWithBox(view::base_item *item);
    // Moves the obstacles of the listed boxes that moved or changed size and
    // puts their connectors' ends to the box centres; those boxes.
    QList<view::base_item *> moveObstaclesOf(const QList<QGraphicsItem *> &items);
    // Routes the connectors of moved boxes, spreads their ends and routes
    // again, in the background or at once.
    void routeMovedBoxes(const QList<view::base_item *> &moved, bool inBackground);
    // The routing of boxes a layout, its undo or redo placed (see
    // isRoutingInBackground).
    void routeBoxPlaces(const QList<view::base_item *> &boxes);
    // The router's transaction on a worker thread while the event loop runs
    // without user input, then the callbacks of the changed routes, in the
    // router's order.
    void routeTransactionInBackground();
    // Gives the router back the routes saved before or after the last layout
    // when the boxes are where they were then; true when it did.
    bool restoreLayoutRoutes();
    // The entity boxes among `linked`, then `box`: the boxes whose
    // connectors are made again after `box` changed.
    static QList<view::entity_item *> linkedEntityItems(const QList<view::base_item *> &linked,
                                                        view::entity_item *box);
    // The update steps after an entity box took its entity in place: its
    // connectors made again, selection, obstacle, scene rectangle, scroll.
    void refreshedEntityItem(view::entity_item *box, const QList<view::base_item *> &linked);
    // Takes the box out of the frame whose name it holds (item data 1).
    void removeFromNamespaceItem(view::base_item *item, const QString &kind);
    void scrollToItem(view::base_item *item);

    template <class Box, class Collection, class Object>
    Box *fileBoxItem(Collection &items, const Object &object);
    // A box asking for its context menu becomes the selection unless it is
    // part of it; false without box or model object.
    bool selectForContextMenu(QGraphicsItem *item, bool hasObject);
    // Selects the box alone and scrolls the views to it; an unknown id or an
    // empty pointer deselects the boxes of that collection only (steps
    // shared by the select slots).
    template <class Collection>
    void selectItemById(Collection &items, long id);

    model::project_ptr m_pProject;
    type_lst_entity_item m_lstEntityItems;
    type_lst_enumeration_item m_lstEnumerationItems;
    type_lst_relationship_item m_lstRelationshipItems;
    type_lst_comment_item m_lstCommentItems;
    type_lst_namespace_item m_lstNamespaceItems;
    bool m_bSelectionChangedInEvent = false;
    bool m_bSelectingAll = false;
    // The left button is down on the scene; a selection made meanwhile
    // waits for its release.
    bool m_bLeftButtonDown = false;
    bool m_bSelectionReportHeld = false;
    bool m_bModelEventInProgress = false;
    QTimer m_timerRefreshScene;
    bool m_bLoadingProject = false;
    double m_dZValueNamespace = 0.0;
    double m_dZValueRelationship = 0.0;
    double m_dZValueItem = 0.0;
    bool m_bExpandCollapseInEvent = false;
    std::shared_ptr<Avoid::Router> m_pRouter;
    std::shared_ptr<QHash<Avoid::ConnRef *, view::relationship_item *>> m_pMapConnectors;
    bool m_bUpdateConnectorInEvent = false;
    bool m_bSavedTransactionUse = false;
    int m_iModelBatchDepth = 0;
    bool m_bPluginRunning = false;
    bool m_bModelBatchRouting = false;
    bool m_bModelBatchTransactionUse = false;
    bool m_bModelBatchSceneRect = false;
    // The shown items' bounds at the last scene rectangle update: the next
    // update looks for each edge near them.
    mutable QRectF m_shownItemsBounds;
    // The bounds kept per box, frame and connector: an update reads again
    // the ones that changed.
    mutable top_item_bounds m_topItemBounds;
    // At the end of a model batch, whose changes the bounds were told of.
    bool m_bBoundsFromChanges = false;
    QList<QPointer<view::base_item>> m_lstModelBatchBoxes;
    QStringList m_lstModelBatchNamespaces;
    QList<std::function<view::base_item *(view::scene_free_place &, QList<view::base_item *> &)>>
        m_lstModelBatchInserts;
    QList<QPointer<view::base_item>> m_lstModelBatchScrolls;
    QList<QPointer<view::base_item>> m_lstUnsavedPlaces;
    bool m_bOrganizingLayout = false;
    bool m_bRoutingInBackground = false;
    // Boxes that moved while the router worked in the background.
    QList<QPointer<view::base_item>> m_lstRoutingQueued;
    // The router's states before and after the last layout.
    std::vector<Avoid::RoutesSnapshot> m_lstLayoutRoutes;
};

} // namespace view
