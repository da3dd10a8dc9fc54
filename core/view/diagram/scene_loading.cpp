// Building the whole diagram of a loaded project: boxes at their saved
// places with their saved sections (those without a finite stored place
// placed by the layout), namespace frames, the router and the connectors.
#include "core/view/diagram/scene.h"

#include "core/context/ctx_global.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/view/diagram/box_state_rows.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/diagram/relationship_item.h"

#include <connector_router/conn_ref.h>
#include <connector_router/router.h>

#include <QGraphicsView>
#include <QSet>
#include <QtMath>

#include <cmath>

namespace view {

namespace {

// Moves the box to its saved place, which becomes its old position; false,
// leaving the box, for a place that is not a finite number.
bool placeAtSavedState(base_item *box, const base_item &row)
{
    if (!qIsFinite(row.getPosX()) || !qIsFinite(row.getPosY()))
        return false;
    box->setPos(row.getPosX(), row.getPosY());
    box->updateOldPosition();
    return true;
}

// The items that the index's tree holds: boxes, frames and connectors (the
// rows and headers of a box lie inside it, which clips them).
int topLevelItemCount(const QGraphicsScene &diagram)
{
    int count = 0;
    for (const QGraphicsItem *item : diagram.items(Qt::SortOrder(-1)))
        if (!item->parentItem())
            ++count;
    return count;
}

// The depth of the index's tree for that many items: two to four a leaf.
// Qt's own depth counts every row and header too, and its many small leaves
// have each move of a box or of a long connector touch hundreds of them.
int indexDepthFor(int topLevelItems)
{
    return qMax(5, qCeil(std::log2(qMax(topLevelItems, 1))) - 2);
}

} // namespace

void scene::doLoadProject(model::project_ptr p)
{
    const tools::scoped_in_event loading(m_bLoadingProject, true, -1);
    // Boxes still waiting for a batch's end belong to the project left.
    m_lstModelBatchInserts.clear();
    m_lstModelBatchScrolls.clear();
    m_pProject = p;
    clearCurrentScene();
    if (!m_pProject)
        return;
    // The boxes are added and placed without an index of places, then indexed
    // once: the growing diagram would have the index rebuilt at every query.
    // The scene keeps a set rectangle until the loaded diagram's is known: a
    // null one would have it work out the bounds of every box filed so far at
    // each pass of the window's events.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    setSceneRect(QRectF(0.0, 0.0, 150.0, 150.0));
    for (QGraphicsView *view : views())
        view->centerOn(75.0, 75.0);

    bool entityRowsRead = false;
    bool enumerationRowsRead = false;
    bool commentRowsRead = false;
    QSet<QString> unreadPlaces;
    const auto entityRows = box_state_rows::fetchSaved<entity_item>(
        tr("An error occurred loading all entities items state in the scene :\n"), entityRowsRead, unreadPlaces);
    const auto enumerationRows = box_state_rows::fetchSaved<enumeration_item>(
        tr("An error occurred loading all enumerations items state in the scene :\n"), enumerationRowsRead,
        unreadPlaces);
    const auto commentRows = box_state_rows::fetchSaved<comment_item>(
        tr("An error occurred loading all comments items state in the scene :\n"), commentRowsRead, unreadPlaces);

    setViewsUpdateMode(QGraphicsView::NoViewportUpdate);
    const model::list_of_comment_ptr comments = m_pProject->getListOfAllComments();
    const model::list_of_entity_ptr entities = m_pProject->getListOfAllEntities();
    const model::list_of_enumeration_ptr enumerations = m_pProject->getListOfAllEnums();
    const long commentCount = comments ? comments->count() : 0;
    const long entityCount = entities ? entities->count() : 0;
    const long enumerationCount = enumerations ? enumerations->count() : 0;
    const int total = int(commentCount + entityCount + enumerationCount);

    m_dZValueNamespace = 1.0;
    m_dZValueRelationship = 1000.0;
    m_dZValueItem = 1000000.0;
    m_pMapConnectors = std::make_shared<QHash<Avoid::ConnRef *, relationship_item *>>();
    createRouter();

    // Boxes without a usable stored place get their obstacle once placed.
    // Boxes of a kind whose rows could not be read stay at the origin: a row
    // may hold their place, which no write may replace by a made-up one.
    QList<base_item *> unplaced;
    QStringList notFinite;
    const auto placeOrKeep = [&](base_item *box, const std::shared_ptr<base_item> &row, const QString &name,
                                 bool rowsRead) {
        if ((row && placeAtSavedState(box, *row)) || !rowsRead) {
            addObstacleToRouter(box);
            return;
        }
        if (row || unreadPlaces.contains(box->getKey()))
            notFinite.append(name);
        unplaced.append(box);
    };

    for (long i = 0; i < commentCount; ++i) {
        const model::comment_ptr comment = comments->getByPosition(i);
        if (!comment)
            continue;
        comment_item *box = fileCommentItem(comment);
        emit onLoading(int(total + 1 + i), 2 * total);
        const auto row = box_state_rows::savedRowOf(commentRows, box);
        if (row && !row->getExpandHeaderComment())
            box->setExpandHeaderComment(false);
        placeOrKeep(box, row, comment->getTitle(), commentRowsRead);
    }
    for (long i = 0; i < entityCount; ++i) {
        const model::entity_ptr entity = entities->getByPosition(i);
        if (!entity)
            continue;
        entity_item *box = fileEntityItem(entity);
        emit onLoading(int(total + commentCount + 1 + i), 2 * total);
        associateToNamespaceItem(box, entity->getNamespace(), QStringLiteral("ENTITY"));
        const auto row = box_state_rows::savedRowOf(entityRows, box);
        if (row && !row->getExpandHeaderAllProperties())
            box->setExpandHeaderAllProperties(false);
        if (row && !row->getExpandHeaderAllRelations())
            box->setExpandHeaderAllRelations(false);
        placeOrKeep(box, row, entity->getName(), entityRowsRead);
    }
    for (long i = 0; i < enumerationCount; ++i) {
        const model::enumeration_ptr enumeration = enumerations->getByPosition(i);
        if (!enumeration)
            continue;
        enumeration_item *box = fileEnumerationItem(enumeration);
        emit onLoading(int(total + commentCount + entityCount + 1 + i), 2 * total);
        associateToNamespaceItem(box, enumeration->getNamespace(), QStringLiteral("ENUM"));
        const auto row = box_state_rows::savedRowOf(enumerationRows, box);
        if (row && !row->getExpandHeaderAllValues())
            box->setExpandHeaderAllValues(false);
        placeOrKeep(box, row, enumeration->getName(), enumerationRowsRead);
    }

    placeUnplacedBoxes(unplaced);
    for (base_item *box : std::as_const(unplaced))
        addObstacleToRouter(box);
    if (!notFinite.isEmpty())
        tools::prompter::current().warning(
            nullptr, QStringLiteral("Tavrelo"),
            tr("The stored places of these boxes in '%1' are not finite numbers; the boxes were placed "
               "anew:\n- %2")
                .arg(m_pProject->getKey(), notFinite.join(QStringLiteral("\n- "))));

    addAllRelationshipsToScene();
    for (const auto &frame : m_lstNamespaceItems)
        refreshNamespaceItem(frame.second);

    m_bLoadingProject = false;
    // A new index learns the scene rectangle from its next change, which
    // the rectangle of the loaded diagram is: indexed before it is set.
    const int depth = indexDepthFor(topLevelItemCount(*this));
    setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    setBspTreeDepth(depth);
    doUpdateSceneRect(QList<QString>());
    // A diagram the load placed shows in the views (a stored view state, read
    // after the load, takes precedence).
    if (!unplaced.isEmpty()) {
        // The box nearest the diagram's middle: the middle itself may fall
        // between the frames of two namespaces.
        const QPointF middle = sceneRect().center();
        QPointF shown = unplaced.first()->sceneBoundingRect().center();
        for (const base_item *box : std::as_const(unplaced)) {
            const QPointF centre = box->sceneBoundingRect().center();
            if (QLineF(centre, middle).length() < QLineF(shown, middle).length())
                shown = centre;
        }
        for (QGraphicsView *view : views()) {
            view->setSceneRect(sceneRect());
            view->centerOn(shown);
        }
    }
    setViewsUpdateMode(QGraphicsView::MinimalViewportUpdate);
    m_timerRefreshScene.setInterval(50);
    m_timerRefreshScene.start();
    invalidate(QRectF(), QGraphicsScene::AllLayers);
}

void scene::createRouter()
{
    m_lstLayoutRoutes.clear();
    const std::shared_ptr<model::global_params> params = context::ctx_global::getGlobalParams();
    if (params && params->getOldStyleToDrawRelationship())
        return;
    m_pRouter = std::make_shared<Avoid::Router>(Avoid::OrthogonalRouting);
    m_pRouter->setTransactionUse(false);
    m_pRouter->setRoutingParameter(Avoid::clusterCrossingPenalty, 0.0);
    m_pRouter->setRoutingOption(Avoid::performUnifyingNudgingPreprocessingStep, false);
}

} // namespace view
