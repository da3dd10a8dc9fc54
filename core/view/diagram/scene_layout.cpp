// Automatic layout of the diagram: the boxes first on a grid, then laid out
// by the constrained layout with their namespaces as clusters, reporting its
// progress; the result is written back to the boxes, their obstacles,
// connectors, rows and frames.
#include "core/view/diagram/scene.h"

#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene_layout_input.h"
#include "core/view/diagram/scene_layout_pulse.h"
#include "core/view/diagram/scene_views_hold.h"

#include "core/tools/scoped_in_event.h"
#include "core/undo_redo/undo_place_items.h"

#include <QGraphicsView>
#include <QPointer>
#include <QtMath>

#include <connector_router/router.h>

#include <memory>
#include <vector>

namespace view {

namespace {

// Places the diagram's boxes automatically and replays such placements for undo and redo.
// doOrganizeLayout() has prepareLayout() put the boxes on a grid and describe them as rectangles,
// edges and clusters, lets runLayout() compute places from that input, then gives the moved boxes
// to applyBoxPlaces(), which placeItemsFromUndoRedo() uses too. A box's rectangle index, its node
// id and its position in `boxes` must stay the same number throughout. Events can run during a
// layout, so m_bOrganizingLayout bars a second run and the boxes are held by guarded pointers.
constexpr int layoutGridGap = 5;
constexpr int layoutMinColumns = 2;
constexpr double layoutIdealEdgeLength = 10.0;

// The floor of the square root plus one keeps the count close to a square grid: 10 boxes give 3 +
// 1 = 4, while an empty diagram gives 1, raised to the minimum of 2.
int layoutColumnsFor(long boxCount)
{
    return qMax(layoutMinColumns, int(std::floor(std::sqrt(double(boxCount)))) + 1);
}

// Reports a running layout to the window through the scene.
class layout_progress : public cola::PreIteration
{
public:
    explicit layout_progress(scene &diagram) : m_pulse(diagram) {}

    bool operator()() override
    {
        m_pulse();
        // True lets the layout go on with its iterations; false would ask it to stop.
        return true;
    }

private:
    layout_pulse m_pulse;
};

// Frees the objects a layout was given when the scope ends.
class layout_objects_freed
{
public:
    // The layout must outlive this object, so it has to be declared first in the same scope.
    explicit layout_objects_freed(cola::ConstrainedFDLayout &layout) : m_layout(layout) {}
    ~layout_objects_freed() { m_layout.freeAssociatedObjects(); }
    layout_objects_freed(const layout_objects_freed &) = delete;
    layout_objects_freed &operator=(const layout_objects_freed &) = delete;

private:
    cola::ConstrainedFDLayout &m_layout;
};

} // namespace

layout_pulse::layout_pulse(scene &diagram) : m_scene(diagram) {}

void layout_pulse::operator()()
{
    // An unstarted timer is not valid, so the first call reports at once. The timer restarts after
    // the emit, so time spent in directly connected slots does not count towards the interval: if
    // they take 30 ms, the next report comes at least 50 ms after they return.
    if (!m_sinceReport.isValid() || m_sinceReport.elapsed() >= layout_pulse_interval) {
        emit m_scene.onOrganizing(0, 0);
        m_sinceReport.start();
    }
}

scene_layout_input::scene_layout_input() : rootCluster(std::make_unique<cola::RootCluster>()) {}

scene_layout_input::~scene_layout_input()
{
    // The vector holds raw pointers, freed here unless handOver() or a move has emptied it; the
    // clusters go with rootCluster.
    for (vpsc::Rectangle *each : rectangles)
        delete each;
}

scene_layout_input::scene_layout_input(scene_layout_input &&other) noexcept
    : columns(other.columns),
      rectangles(std::move(other.rectangles)),
      edges(std::move(other.edges)),
      rootCluster(std::move(other.rootCluster)),
      namespaceClusters(std::move(other.namespaceClusters)),
      boxes(std::move(other.boxes))
{
    other.rectangles.clear();
}

void scene_layout_input::handOver()
{
    // Ownership is given up without deleting anything: release() leaves the root cluster alive for
    // the layout, and the namespace pointers, which the root owns, are just dropped. `boxes` stays
    // filled because runLayout() still turns node ids into boxes afterwards.
    rectangles.clear();
    static_cast<void>(rootCluster.release());
    namespaceClusters.clear();
}

QList<base_item *> scene::layoutOrder() const
{
    // Comments come first, then enumerations, then entities, with null entries left out. This
    // order decides the grid places and the rectangle indices.
    QList<base_item *> ordered;
    for (const auto &each : m_lstCommentItems)
        if (each.second)
            ordered.append(each.second);
    for (const auto &each : m_lstEnumerationItems)
        if (each.second)
            ordered.append(each.second);
    for (const auto &each : m_lstEntityItems)
        if (each.second)
            ordered.append(each.second);
    return ordered;
}

scene_layout_input scene::prepareLayout()
{
    QList<std::pair<base_item *, base_item *>> links;
    for (const auto &each : m_lstRelationshipItems) {
        const relationship_item *connector = each.second;
        if (connector && connector->getItemFrom() && connector->getItemTo())
            links.append(std::make_pair(connector->getItemFrom(), connector->getItemTo()));
    }
    return prepareLayout(layoutOrder(), links);
}

// Moves the boxes as a side effect. The grid loop comes first because the rectangles are made from
// the positions it sets, which are where the layout starts.
scene_layout_input scene::prepareLayout(const QList<base_item *> &ordered,
                                        const QList<std::pair<base_item *, base_item *>> &links)
{
    scene_layout_input input;
    input.columns = layoutColumnsFor(ordered.count());
    int x = 0;
    int y = 0;
    int inRow = 0;
    int rowHeight = 0;
    for (base_item *box : std::as_const(ordered)) {
        box->setPos(x, y);
        ++inRow;
        if (inRow > input.columns) {
            y = y + rowHeight + layoutGridGap;
            x = 0;
            inRow = 0;
            rowHeight = 0;
        } else {
            x = int(x + box->rect().width() + layoutGridGap);
            rowHeight = qMax(rowHeight, int(box->rect().height()));
        }
    }

    QHash<base_item *, long> indexOfBox;
    const double margin = scene_layout_input::rectangleMargin;
    for (base_item *box : std::as_const(ordered)) {
        cola::Cluster *cluster = input.rootCluster.get();
        if (box->type() != base_item::commentItemType) {
            QString ns;
            // A box other than a comment that has no namespace is skipped before it takes an
            // index, so `rectangles` and `boxes` keep matching positions. It stays on the grid.
            if (!namespaceOfBox(box, ns))
                continue;
            cola::RectangularCluster *frame = input.namespaceClusters.value(ns, nullptr);
            // The first box of a namespace makes its cluster; the root owns it, and the hash
            // serves to find it again for later boxes.
            if (!frame) {
                auto made = std::make_unique<cola::RectangularCluster>();
                frame = made.get();
                input.rootCluster->addChildCluster(made.release());
                input.namespaceClusters.insert(ns, frame);
            }
            cluster = frame;
        }
        const unsigned index = unsigned(input.rectangles.size());
        const QPointF at = box->pos();
        const QRectF size = box->rect();
        // A box at (100, 50) sized 200 by 120 gives x from 60 to 340 and y from 10 to 210. Two
        // such rectangles that merely touch leave 80 between their boxes.
        auto rectangle = std::make_unique<vpsc::Rectangle>(at.x() - margin, at.x() + size.width() + margin,
                                                           at.y() - margin, at.y() + size.height() + margin, false);
        // The unique_ptr lets go only once the vector holds the pointer, so a throwing push_back
        // leaks nothing.
        input.rectangles.push_back(rectangle.get());
        static_cast<void>(rectangle.release());
        input.boxes.append(box);
        indexOfBox.insert(box, index);
        cluster->addChildNode(index);
    }

    for (const auto &link : links) {
        const auto from = indexOfBox.constFind(link.first);
        const auto to = indexOfBox.constFind(link.second);
        if (from == indexOfBox.constEnd() || to == indexOfBox.constEnd())
            continue;
        // Edges name their ends by rectangle index, so a link to a box that got no rectangle was
        // dropped above.
        input.edges.emplace_back(unsigned(from.value()), unsigned(to.value()));
    }
    return input;
}

layout_places scene::runLayout(scene_layout_input &input, cola::PreIteration *progress)
{
    layout_places places;
    if (input.rectangles.empty())
        return places;
    topology::ColaTopologyAddon addon;
    cola::ConstrainedFDLayout layout(input.rectangles, input.edges, layoutIdealEdgeLength, true,
                                     cola::EdgeLengths(), nullptr, progress);
    // The hierarchy is passed while `input` still holds it: after handOver() get() would give
    // null.
    layout.setClusterHierarchy(input.rootCluster.get());
    // The pointers are copied before handOver() empties the vector; below, just their count is
    // needed, to bound the node ids.
    const vpsc::Rectangles rectangles = input.rectangles;
    input.handOver();
    // The layout owns the rectangles and clusters now: they are freed with it,
    // also when it throws.
    const layout_objects_freed freed(layout);
    layout.setTopology(&addon);
    layout.makeFeasible();
    layout.run(true, true);
    // The caller owns the returned copy. Being declared after `freed`, it is destroyed first, and
    // its nodes' rectangles are read while they still exist.
    const std::unique_ptr<cola::TopologyAddonInterface> result(layout.getTopology());
    if (const auto *nodes = dynamic_cast<const topology::ColaTopologyAddon *>(result.get())) {
        const double margin = scene_layout_input::rectangleMargin;
        for (const topology::Node *node : nodes->topologyNodes) {
            // A place is taken only from a node with a rectangle and an id that indexes a box.
            // Adding the margin undoes the earlier growth: a rectangle starting at x = 60 puts its
            // box at 100.
            if (!node || !node->rect || node->id >= rectangles.size() || int(node->id) >= input.boxes.count())
                continue;
            places.append({input.boxes.at(int(node->id)),
                           QPointF(node->rect->getMinX() + margin, node->rect->getMinY() + margin)});
        }
    }
    return places;
}

void scene::doOrganizeLayout()
{
    if (m_bOrganizingLayout)
        return;
    const tools::scoped_in_event organizing(m_bOrganizingLayout, true, -1);
    // Collects the routes before and after the layout, in that order; without a router it stays
    // empty.
    std::vector<Avoid::RoutesSnapshot> routes;
    if (m_pRouter)
        routes.push_back(m_pRouter->saveRoutes());
    m_lstLayoutRoutes.clear();
    QList<QPointer<base_item>> boxes;
    {
        // The boxes move twice (onto the grid, then to their places): the
        // views show them at their places once applied.
        const views_without_input disabled(views());
        const views_update_held held(views());
        scene_layout_input input = prepareLayout();
        boxes = QList<QPointer<base_item>>(input.boxes.cbegin(), input.boxes.cend());
        layout_progress progress(*this);
        const layout_places places = runLayout(input, &progress);
        emit onOrganizing(0, 0);
        // Events ran during the layout: a box deleted meanwhile drops out. A
        // box that the layout left keeps its place on the grid.
        for (const auto &[box, place] : places)
            if (boxes.contains(box))
                box->setPos(place);
    }
    // A box taken off the scene may still await its deferred deletion, so a non-null pointer is
    // not enough and the scene is checked too.
    QList<base_item *> moved;
    for (const QPointer<base_item> &box : boxes)
        if (box && box->scene() == this)
            moved.append(box.data());
    applyBoxPlaces(moved);
    if (m_pRouter) {
        routes.push_back(m_pRouter->saveRoutes());
        m_lstLayoutRoutes = std::move(routes);
    }
    emit onOrganizing(1, 1);
}

QList<std::pair<base_item *, QPointF>> scene::boxPlaces() const
{
    QList<std::pair<base_item *, QPointF>> places;
    for (base_item *box : layoutOrder())
        places.append({box, box->pos()});
    return places;
}

void scene::placeItemsFromUndoRedo(const undo_redo::undo_place_items *step, bool undo)
{
    scene *diagram = m_pSingleton;
    if (!diagram || !step || diagram->m_bLoadingProject || diagram->m_bOrganizingLayout)
        return;
    QList<base_item *> moved;
    for (const undo_redo::undo_place_items::box_place &each : step->getPlaces()) {
        // Boxes are looked up by type and id because a model change may have rebuilt them since
        // the step was recorded; one that is gone is skipped.
        base_item *box = diagram->boxOfType(each.itemType, each.itemId);
        if (!box)
            continue;
        box->setPos(undo ? each.before : each.after);
        moved.append(box);
    }
    diagram->applyBoxPlaces(moved);
    emit diagram->onOrganizing(1, 1);
}

// Expects the boxes to stand at their final positions already and brings everything that depends
// on them up to date.
void scene::applyBoxPlaces(const QList<base_item *> &boxes)
{
    {
        const views_without_input disabled(views());
        const views_update_held held(views());
        layout_pulse pulse(*this);
        for (base_item *box : boxes)
            box->updateOldPosition();
        routeBoxPlaces(boxes);
        // One set serves the whole loop, so what one box's update records is known to the next.
        QSet<base_item *> visited;
        for (base_item *box : boxes) {
            box->updateConnectorsPosition(true, visited);
            pulse();
        }
        (void)base_item::saveStateList(boxes, tr("An error occurred saving the item state :\n")); // shows its own error
        pulse();
        // Frames follow once the boxes are settled, and the scene rectangle comes after the frames
        // because it has to take in their new extent.
        for (const auto &frame : m_lstNamespaceItems)
            refreshNamespaceItem(frame.second);
        doUpdateSceneRect(QList<QString>());
        pulse();
    }
    // Runs after the block, when the hold on the views has ended; a null rectangle invalidates the
    // whole scene.
    invalidate(QRectF(), QGraphicsScene::AllLayers);
}

} // namespace view
