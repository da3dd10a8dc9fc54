#include "cluster_arrangement.h"

#include "cluster_orientation.h"
#include "crowd_separation.h"
#include "overlap_removal.h"
#include "stress_layout.h"

#include <algorithm>
#include <cmath>

namespace cola {

namespace {

// Space around the members of a cluster; two clusters end at least twice this apart.
constexpr double clusterPadding = 20.0;
// Rectangles laid out together end at least this far apart, so that connectors have room
// to pass between them without winding.
constexpr double boxSpacing = 40.0;
constexpr unsigned noOwner = ~0u;
// Places tried for a loose rectangle on the way from where its edges are shortest back to
// where it is.
constexpr int gatherSteps = 16;
// A second pass finds room beside the rectangles gathered in the first.
constexpr int gatherPasses = 2;

using Centre = std::pair<double, double>;

struct Extent {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
};

class HierarchyArranger {
public:
    HierarchyArranger(const vpsc::Rectangles &rectangles, const std::vector<Edge> &edges,
                      const ArrangementSettings &settings)
        : m_rectangles(rectangles), m_edges(edges), m_settings(settings),
          m_owner(rectangles.size(), nullptr)
    {
    }

    void arrange(const Cluster *root)
    {
        if (root)
            claimNodes(root);
        arrangeLevel(root, true);
        if (m_settings.withStress && !m_topLeaves.empty())
            refineClusters();
        if (m_settings.withStress) {
            for (int pass = 0; pass < gatherPasses; ++pass)
                gatherLooseRectangles();
            std::reverse(m_clusterMembers.begin(), m_clusterMembers.end());
            orientClusters(m_rectangles, m_edges, m_clusterMembers, m_settings.axes);
        }
    }

private:
    // Each rectangle belongs to the first cluster that lists it, walking depth first.
    void claimNodes(const Cluster *cluster)
    {
        for (unsigned node : cluster->nodes())
            if (node < m_owner.size() && !m_owner[node])
                m_owner[node] = cluster;
        for (const Cluster *child : cluster->clusters())
            claimNodes(child);
    }

    bool ownedHere(unsigned node, const Cluster *cluster, bool isTop) const
    {
        return m_owner[node] == cluster || (isTop && !m_owner[node]);
    }

    // Lays out one cluster's blocks and returns every rectangle index below it.
    std::vector<unsigned> arrangeLevel(const Cluster *cluster, bool isTop)
    {
        std::vector<LayoutItem> items;
        std::vector<std::vector<unsigned>> members;
        if (cluster) {
            for (const Cluster *child : cluster->clusters()) {
                std::vector<unsigned> nodes = arrangeLevel(child, false);
                if (nodes.empty())
                    continue;
                m_clusterMembers.push_back(nodes);
                if (isTop && child->clusters().empty())
                    m_topLeaves.push_back(items.size());
                const Extent extent = extentOf(nodes);
                items.push_back({(extent.minX + extent.maxX) / 2, (extent.minY + extent.maxY) / 2,
                                 extent.maxX - extent.minX + 2 * clusterPadding,
                                 extent.maxY - extent.minY + 2 * clusterPadding, true});
                members.push_back(std::move(nodes));
            }
        }
        const std::size_t clusterItems = items.size();
        for (unsigned node = 0; node < m_rectangles.size(); ++node) {
            if (!ownedHere(node, cluster, isTop))
                continue;
            const vpsc::Rectangle &rectangle = *m_rectangles[node];
            items.push_back({rectangle.getCentreX(), rectangle.getCentreY(), rectangle.width() + boxSpacing,
                             rectangle.height() + boxSpacing,
                             m_settings.preventOverlaps && !rectangle.allowOverlap()});
            members.push_back({node});
        }

        std::vector<LayoutItem> placed = items;
        if (m_settings.withStress) {
            const std::vector<ItemEdge> edges = levelEdges(members);
            applyStressLayout(placed, edges, m_settings.axes, *m_settings.convergence,
                              m_settings.preIteration);
            // The clusters of the top level, drawn as points by the stress, crowd into a
            // heap; spread out first, they part locally and keep the shape of the layout,
            // instead of being pushed out into rows that connectors must go around. A
            // crowd heaped at its middle needs less spread than an even one.
            if (isTop)
                separateCrowd(placed, edges, m_settings.axes);
        }
        removeOverlaps(placed, m_settings.axes);

        if (isTop) {
            m_topBlocks = members;
            m_topClusterBlocks = clusterItems;
        }
        moveBlocks(items, placed, members);
        std::vector<unsigned> allNodes;
        for (const std::vector<unsigned> &block : members)
            allNodes.insert(allNodes.end(), block.begin(), block.end());
        return allNodes;
    }

    // Refines the clusters below the root against their outside neighbours one by one, and
    // keeps each refinement only when it shortens the edges in all (orthogonally, centre to
    // centre).
    void refineClusters()
    {
        double length = totalEdgeLength();
        std::vector<Centre> before;
        for (std::size_t leaf : m_topLeaves) {
            saveCentres(before);
            refineAgainstNeighbours(m_topBlocks[leaf]);
            separateTopBlocks(leaf);
            const double refined = totalEdgeLength();
            if (refined < length) {
                length = refined;
                continue;
            }
            restoreCentres(before);
        }
    }

    void saveCentres(std::vector<Centre> &centres) const
    {
        centres.resize(m_rectangles.size());
        for (std::size_t node = 0; node < m_rectangles.size(); ++node)
            centres[node] = {m_rectangles[node]->getCentreX(), m_rectangles[node]->getCentreY()};
    }

    void restoreCentres(const std::vector<Centre> &centres)
    {
        for (std::size_t node = 0; node < m_rectangles.size(); ++node)
            m_rectangles[node]->moveCentre(centres[node].first, centres[node].second);
    }

    double totalEdgeLength() const
    {
        double length = 0.0;
        for (const auto &[from, to] : m_edges) {
            if (from >= m_rectangles.size() || to >= m_rectangles.size())
                continue;
            length += std::abs(m_rectangles[from]->getCentreX() - m_rectangles[to]->getCentreX())
                + std::abs(m_rectangles[from]->getCentreY() - m_rectangles[to]->getCentreY());
        }
        return length;
    }

    // Lays a cluster's members out again with the boxes they connect to outside held where
    // they are, so that members move to the side that faces their outside neighbours; the
    // members are then kept apart again.
    void refineAgainstNeighbours(const std::vector<unsigned> &cluster)
    {
        std::vector<unsigned> itemOf(m_rectangles.size(), noOwner);
        std::vector<LayoutItem> items;
        std::vector<unsigned> nodes;
        auto itemFor = [&](unsigned node, bool pinned) {
            if (itemOf[node] == noOwner) {
                const vpsc::Rectangle &rectangle = *m_rectangles[node];
                itemOf[node] = unsigned(items.size());
                items.push_back({rectangle.getCentreX(), rectangle.getCentreY(), rectangle.width() + boxSpacing,
                                 rectangle.height() + boxSpacing,
                                 !pinned && m_settings.preventOverlaps && !rectangle.allowOverlap(),
                                 pinned});
                nodes.push_back(node);
            }
            return itemOf[node];
        };
        for (unsigned node : cluster)
            itemFor(node, false);
        std::vector<ItemEdge> edges;
        for (std::size_t index = 0; index < m_edges.size(); ++index) {
            const auto [from, to] = m_edges[index];
            if (from >= m_rectangles.size() || to >= m_rectangles.size() || from == to)
                continue;
            const bool fromInside = itemOf[from] != noOwner && !items[itemOf[from]].pinned;
            const bool toInside = itemOf[to] != noOwner && !items[itemOf[to]].pinned;
            if (!fromInside && !toInside)
                continue;
            edges.push_back({itemFor(from, !fromInside), itemFor(to, !toInside),
                             m_settings.idealLength * edgeFactor(index)});
        }
        if (edges.empty() || items.size() == cluster.size())
            return;
        std::vector<LayoutItem> placed = items;
        applyStressLayout(placed, edges, m_settings.axes, *m_settings.convergence, m_settings.preIteration);
        removeOverlaps(placed, m_settings.axes);
        for (std::size_t item = 0; item < cluster.size(); ++item)
            m_rectangles[nodes[item]]->moveCentre(placed[item].x, placed[item].y);
    }

    // Pushes the blocks of the top level apart again, each moving as a whole, when the
    // changed block overlaps another; the others were apart before it changed.
    void separateTopBlocks(std::size_t changed)
    {
        const std::vector<LayoutItem> items = topBlockItems();
        if (!overlapsAnother(items, changed))
            return;
        std::vector<LayoutItem> placed = items;
        pushAwayFrom(placed, changed, m_settings.axes);
        moveBlocks(items, placed, m_topBlocks);
    }

    // The blocks of the top level as items, spaced as the top level was laid out.
    std::vector<LayoutItem> topBlockItems() const
    {
        std::vector<LayoutItem> items;
        for (std::size_t item = 0; item < m_topBlocks.size(); ++item) {
            const std::vector<unsigned> &block = m_topBlocks[item];
            const Extent extent = extentOf(block);
            const bool cluster = item < m_topClusterBlocks;
            const vpsc::Rectangle &first = *m_rectangles[block.front()];
            const double padding = cluster ? clusterPadding : 0.0;
            items.push_back({(extent.minX + extent.maxX) / 2, (extent.minY + extent.maxY) / 2,
                             extent.maxX - extent.minX + 2 * padding,
                             extent.maxY - extent.minY + 2 * padding,
                             cluster || (m_settings.preventOverlaps && !first.allowOverlap())});
        }
        return items;
    }

    // Moves each rectangle of the top level that is in no cluster closer to where its edges
    // are shortest (along each axis the median of its neighbours), to the nearest place on
    // the way there or beside a neighbour's block that overlaps no other block, or else
    // beside that block with the others pushed aside. Spreading the top level out scatters
    // these rectangles far from the boxes they connect to.
    void gatherLooseRectangles()
    {
        std::vector<std::vector<unsigned>> neighbours(m_rectangles.size());
        for (const auto &[from, to] : m_edges) {
            if (from >= m_rectangles.size() || to >= m_rectangles.size() || from == to)
                continue;
            neighbours[from].push_back(to);
            neighbours[to].push_back(from);
        }
        std::vector<std::size_t> blockOf(m_rectangles.size(), noOwner);
        for (std::size_t block = 0; block < m_topBlocks.size(); ++block)
            for (unsigned node : m_topBlocks[block])
                blockOf[node] = block;
        const Axes axes = m_settings.axes;
        std::vector<LayoutItem> items = topBlockItems();
        for (std::size_t item = m_topClusterBlocks; item < m_topBlocks.size(); ++item) {
            const unsigned node = m_topBlocks[item].front();
            if (neighbours[node].empty())
                continue;
            std::vector<double> xs;
            std::vector<double> ys;
            for (unsigned other : neighbours[node]) {
                xs.push_back(m_rectangles[other]->getCentreX());
                ys.push_back(m_rectangles[other]->getCentreY());
            }
            auto edgeLength = [&](double x, double y) {
                double length = 0.0;
                for (std::size_t other = 0; other < xs.size(); ++other)
                    length += std::abs(x - xs[other]) + std::abs(y - ys[other]);
                return length;
            };
            const LayoutItem start = items[item];
            const double targetX = axes.x ? median(xs) : start.x;
            const double targetY = axes.y ? median(ys) : start.y;
            LayoutItem best = start;
            double bestLength = edgeLength(start.x, start.y);
            // Whether the rectangle fits at a place; the shortest place that fits is kept.
            auto tryPlace = [&](double x, double y) {
                items[item].x = axes.x ? x : start.x;
                items[item].y = axes.y ? y : start.y;
                const double length = edgeLength(items[item].x, items[item].y);
                if (!(length < bestLength) || overlapsAnother(items, item))
                    return false;
                bestLength = length;
                best = items[item];
                return true;
            };
            for (int step = 0; step < gatherSteps; ++step) {
                const double share = double(step) / gatherSteps;
                if (tryPlace(targetX + share * (start.x - targetX), targetY + share * (start.y - targetY)))
                    break;
            }
            // The shortest place beside a neighbour's block, whether it fits or not.
            LayoutItem beside = best;
            double besideLength = bestLength;
            auto trySide = [&](double x, double y) {
                if (tryPlace(x, y))
                    return;
                const double length = edgeLength(items[item].x, items[item].y);
                if (length < besideLength) {
                    besideLength = length;
                    beside = items[item];
                }
            };
            for (unsigned other : neighbours[node]) {
                if (blockOf[other] == noOwner || blockOf[other] == item)
                    continue;
                const LayoutItem &block = items[blockOf[other]];
                trySide(block.x - (block.width + start.width) / 2, targetY);
                trySide(block.x + (block.width + start.width) / 2, targetY);
                trySide(targetX, block.y - (block.height + start.height) / 2);
                trySide(targetX, block.y + (block.height + start.height) / 2);
            }
            items[item] = best;
            m_rectangles[node]->moveCentre(best.x, best.y);
            if (besideLength < bestLength)
                pushInBeside(items, item, beside);
        }
    }

    // Moves a loose rectangle to a place beside a neighbour's block where it does not fit,
    // pushing the blocks in its way aside, and keeps that only when it shortens the edges
    // in all: where the top level is packed closely, no free place lies near its neighbours.
    void pushInBeside(std::vector<LayoutItem> &items, std::size_t item, const LayoutItem &beside)
    {
        const double length = totalEdgeLength();
        std::vector<Centre> before;
        saveCentres(before);
        std::vector<LayoutItem> placed = items;
        placed[item] = beside;
        pushAwayFrom(placed, item, m_settings.axes);
        moveBlocks(items, placed, m_topBlocks);
        if (totalEdgeLength() < length) {
            items = std::move(placed);
            return;
        }
        restoreCentres(before);
    }

    static double median(std::vector<double> values)
    {
        const std::size_t middle = values.size() / 2;
        std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(middle), values.end());
        const double upper = values[middle];
        if (values.size() % 2 != 0)
            return upper;
        return (*std::max_element(values.begin(), values.begin() + std::ptrdiff_t(middle)) + upper) / 2;
    }

    // Moves the rectangles of each block by the shift its item got.
    void moveBlocks(const std::vector<LayoutItem> &items, const std::vector<LayoutItem> &placed,
                    const std::vector<std::vector<unsigned>> &blocks)
    {
        for (std::size_t item = 0; item < items.size(); ++item) {
            const double dx = placed[item].x - items[item].x;
            const double dy = placed[item].y - items[item].y;
            for (unsigned node : blocks[item]) {
                vpsc::Rectangle &rectangle = *m_rectangles[node];
                rectangle.moveCentre(rectangle.getCentreX() + dx, rectangle.getCentreY() + dy);
            }
        }
    }

    double edgeFactor(std::size_t index) const
    {
        const EdgeLengths &lengths = *m_settings.edgeLengths;
        return index < lengths.size() ? lengths[index] : 1.0;
    }

    // The edges between different blocks of this level, each with its wanted length.
    std::vector<ItemEdge> levelEdges(const std::vector<std::vector<unsigned>> &members) const
    {
        std::vector<unsigned> itemOf(m_rectangles.size(), noOwner);
        for (unsigned item = 0; item < members.size(); ++item)
            for (unsigned node : members[item])
                itemOf[node] = item;
        std::vector<ItemEdge> edges;
        for (std::size_t index = 0; index < m_edges.size(); ++index) {
            const auto [from, to] = m_edges[index];
            if (from >= itemOf.size() || to >= itemOf.size())
                continue;
            if (itemOf[from] == noOwner || itemOf[to] == noOwner || itemOf[from] == itemOf[to])
                continue;
            edges.push_back({itemOf[from], itemOf[to], m_settings.idealLength * edgeFactor(index)});
        }
        return edges;
    }

    Extent extentOf(const std::vector<unsigned> &nodes) const
    {
        const vpsc::Rectangle &first = *m_rectangles[nodes.front()];
        Extent extent{first.getMinX(), first.getMinY(), first.getMaxX(), first.getMaxY()};
        for (unsigned node : nodes) {
            const vpsc::Rectangle &rectangle = *m_rectangles[node];
            extent.minX = std::min(extent.minX, rectangle.getMinX());
            extent.minY = std::min(extent.minY, rectangle.getMinY());
            extent.maxX = std::max(extent.maxX, rectangle.getMaxX());
            extent.maxY = std::max(extent.maxY, rectangle.getMaxY());
        }
        return extent;
    }

    const vpsc::Rectangles &m_rectangles;
    const std::vector<Edge> &m_edges;
    const ArrangementSettings &m_settings;
    std::vector<const Cluster *> m_owner;
    // Every rectangle below each laid-out cluster, inner clusters before outer ones.
    std::vector<std::vector<unsigned>> m_clusterMembers;
    // The blocks of the top level (its clusters, then its loose rectangles), each as its
    // rectangles, and those of them that are clusters holding no clusters.
    std::vector<std::vector<unsigned>> m_topBlocks;
    std::vector<std::size_t> m_topLeaves;
    // The first blocks of the top level are its clusters, this many.
    std::size_t m_topClusterBlocks = 0;
};

} // namespace

void arrangeHierarchy(const vpsc::Rectangles &rectangles, const std::vector<Edge> &edges,
                      const Cluster *root, const ArrangementSettings &settings)
{
    HierarchyArranger(rectangles, edges, settings).arrange(root);
}

} // namespace cola
