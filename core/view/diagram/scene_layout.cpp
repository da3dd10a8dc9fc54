// Automatic layout of the diagram: the boxes first on a grid, then laid out
// by the constrained layout with their namespaces as clusters; the result is
// written back to the boxes, their obstacles, connectors, rows and frames.
#include "core/view/diagram/scene.h"

#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene_layout_input.h"

#include <QGraphicsView>
#include <QtMath>

#include <memory>

namespace view {

namespace {

constexpr int layoutGridGap = 5;
constexpr int layoutMinColumns = 2;
constexpr double layoutIdealEdgeLength = 10.0;

int layoutColumnsFor(long boxCount)
{
    return qMax(layoutMinColumns, int(std::floor(std::sqrt(double(boxCount)))) + 1);
}

} // namespace

scene_layout_input::scene_layout_input() : rootCluster(new cola::RootCluster()) {}

scene_layout_input::~scene_layout_input()
{
    for (vpsc::Rectangle *each : rectangles)
        delete each;
    delete rootCluster;
}

scene_layout_input::scene_layout_input(scene_layout_input &&other) noexcept
    : columns(other.columns),
      rectangles(std::move(other.rectangles)),
      edges(std::move(other.edges)),
      rootCluster(other.rootCluster),
      namespaceClusters(std::move(other.namespaceClusters)),
      boxes(std::move(other.boxes))
{
    other.rectangles.clear();
    other.rootCluster = nullptr;
}

void scene_layout_input::handOver()
{
    rectangles.clear();
    rootCluster = nullptr;
    namespaceClusters.clear();
}

scene_layout_input scene::prepareLayout()
{
    scene_layout_input input;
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

    input.columns = layoutColumnsFor(m_lstCommentItems.count() + m_lstEnumerationItems.count()
                                     + m_lstEntityItems.count());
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
        cola::Cluster *cluster = input.rootCluster;
        if (box->type() != base_item::commentItemType) {
            QString ns;
            if (!namespaceOfBox(box, ns))
                continue;
            cola::RectangularCluster *frame = input.namespaceClusters.value(ns, nullptr);
            if (!frame) {
                frame = new cola::RectangularCluster();
                input.namespaceClusters.insert(ns, frame);
                input.rootCluster->addChildCluster(frame);
            }
            cluster = frame;
        }
        const unsigned index = unsigned(input.rectangles.size());
        const QPointF at = box->pos();
        const QRectF size = box->rect();
        input.rectangles.push_back(new vpsc::Rectangle(at.x() - margin, at.x() + size.width() + margin,
                                                       at.y() - margin, at.y() + size.height() + margin,
                                                       false));
        input.boxes.append(box);
        indexOfBox.insert(box, index);
        cluster->addChildNode(index);
    }

    for (const auto &each : m_lstRelationshipItems) {
        const relationship_item *connector = each.second;
        if (!connector || !connector->getItemFrom() || !connector->getItemTo())
            continue;
        const auto from = indexOfBox.constFind(connector->getItemFrom());
        const auto to = indexOfBox.constFind(connector->getItemTo());
        if (from == indexOfBox.constEnd() || to == indexOfBox.constEnd())
            continue;
        input.edges.emplace_back(unsigned(from.value()), unsigned(to.value()));
    }
    return input;
}

void scene::doOrganizeLayout()
{
    topology::ColaTopologyAddon addon;
    setViewsUpdateMode(QGraphicsView::NoViewportUpdate);
    scene_layout_input input = prepareLayout();
    QList<QGraphicsItem *> moved;
    if (!input.rectangles.empty()) {
        cola::ConstrainedFDLayout layout(input.rectangles, input.edges, layoutIdealEdgeLength, true);
        layout.setClusterHierarchy(input.rootCluster);
        const vpsc::Rectangles rectangles = input.rectangles;
        input.handOver();
        layout.setTopology(&addon);
        layout.makeFeasible();
        layout.run(true, true);
        const std::unique_ptr<cola::TopologyAddonInterface> result(layout.getTopology());
        if (const auto *nodes = dynamic_cast<const topology::ColaTopologyAddon *>(result.get())) {
            const double margin = scene_layout_input::rectangleMargin;
            for (const topology::Node *node : nodes->topologyNodes) {
                if (!node || !node->rect || node->id >= rectangles.size()
                    || int(node->id) >= input.boxes.count())
                    continue;
                base_item *box = input.boxes.at(int(node->id));
                box->setPos(node->rect->getMinX() + margin, node->rect->getMinY() + margin);
                moved.append(box);
            }
        }
        layout.freeAssociatedObjects();
    }

    updateObstacleToRouter(moved);
    QSet<base_item *> visited;
    for (base_item *box : std::as_const(input.boxes))
        box->updateConnectorsPosition(true, visited);
    base_item::saveStateList(input.boxes, tr("An error occurred saving the item state :\n"));
    for (const auto &frame : m_lstNamespaceItems)
        refreshNamespaceItem(frame.second);
    setViewsUpdateMode(QGraphicsView::MinimalViewportUpdate);
    doUpdateSceneRect(QList<QString>());
    invalidate(QRectF(), QGraphicsScene::AllLayers);
}

} // namespace view
