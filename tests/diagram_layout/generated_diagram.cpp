/*
 * Makes a repeatable pseudo-random diagram from a box count and a seed, turns it into rectangles
 * and a cluster tree, and runs the libcola layout on them. Data passes from generateDiagram
 * through layoutInput to runLayout. A box's index is its identity throughout: it selects the size,
 * the namespace and the rectangle, and it is what edges and clusters refer to, so these must stay
 * in the same order.
 */
#include "generated_diagram.h"

#include <cmath>
#include <map>
#include <memory>

namespace layouttest {

GeneratedDiagram generateDiagram(unsigned boxCount, unsigned seed)
{
    GeneratedDiagram diagram;
    unsigned state = seed;
    // A linear congruential generator on wrapping unsigned arithmetic. The result comes from the
    // upper bits because the low bits of such a generator repeat after few steps. `range` must not
    // be zero.
    auto next = [&state](unsigned range) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % range;
    };
    // 50 boxes give 2 namespaces, 600 give 24.
    diagram.namespaceCount = int(std::max(2u, boxCount / 25));
    for (unsigned box = 0; box < boxCount; ++box) {
        diagram.sizes.push_back({120.0 + next(180), 60.0 + next(180)});
        diagram.namespaceOf.push_back(next(10) == 0 ? -1 : int(next(unsigned(diagram.namespaceCount))));
    }
    std::map<int, std::vector<unsigned>> members;
    for (unsigned box = 0; box < boxCount; ++box)
        if (diagram.namespaceOf[box] >= 0)
            members[diagram.namespaceOf[box]].push_back(box);
    for (unsigned edge = 0; edge < boxCount * 3 / 2; ++edge) {
        const unsigned from = next(boxCount);
        // Comments were left out of `members`, so for a comment this adds and yields an empty
        // list, and the size test below sends the connector to any box.
        const std::vector<unsigned> &mates = members[diagram.namespaceOf[from]];
        // Most connectors stay inside a namespace, as relationships of a module do: three in
        // four go to another member of `from`'s namespace, the rest and those of comments to
        // any box. Drawing among all members but the last, and taking the last in place of
        // `from` itself, reaches every other member equally often.
        unsigned to = 0;
        // The size test also keeps the range passed to next() above zero.
        if (next(4) != 0 && mates.size() > 1) {
            to = mates[next(unsigned(mates.size()) - 1)];
            // With mates 3, 8, 12 and `from` 8, the draw is 3 or 8, and 8 becomes 12.
            if (to == from)
                to = mates.back();
        } else {
            to = next(boxCount);
        }
        diagram.edges.emplace_back(from, to);
    }
    return diagram;
}

LayoutInput layoutInput(const GeneratedDiagram &diagram)
{
    LayoutInput input;
    input.root = new cola::RootCluster;
    std::map<int, cola::RectangularCluster *> clusters;
    const auto count = unsigned(diagram.sizes.size());
    const unsigned columns = std::max(2u, unsigned(std::sqrt(double(count))) + 1);
    double x = 0;
    double y = 0;
    double rowHeight = 0;
    for (unsigned box = 0; box < count; ++box) {
        const BoxSize &size = diagram.sizes[box];
        // Boxes start 5 apart but grow by 40 on each side, so neighbours in a row begin with
        // rectangles that overlap by 75.
        input.rectangles.push_back(new vpsc::Rectangle(x - rectangleMargin, x + size.width + rectangleMargin,
                                                       y - rectangleMargin, y + size.height + rectangleMargin));
        x += size.width + 5;
        rowHeight = std::max(rowHeight, size.height);
        if ((box + 1) % columns == 0) {
            x = 0;
            y += rowHeight + 5;
            rowHeight = 0;
        }
        const int space = diagram.namespaceOf[box];
        if (space < 0) {
            input.root->addChildNode(box);
            continue;
        }
        // A reference into the map, so the cluster created below is stored for the namespace's
        // later boxes. A namespace without boxes gets no cluster.
        auto &cluster = clusters[space];
        if (!cluster) {
            cluster = new cola::RectangularCluster;
            input.root->addChildCluster(cluster);
        }
        cluster->addChildNode(box);
    }
    return input;
}

std::vector<std::vector<double>> runLayout(const GeneratedDiagram &diagram)
{
    const LayoutInput input = layoutInput(diagram);
    topology::ColaTopologyAddon addon;
    cola::ConstrainedFDLayout layout(input.rectangles, diagram.edges, 10.0, true);
    layout.setClusterHierarchy(input.root);
    layout.setTopology(&addon);
    layout.makeFeasible();
    layout.run(true, true);

    std::vector<std::vector<double>> result;
    // The unique_ptr takes ownership of the object getTopology() returns.
    const std::unique_ptr<cola::TopologyAddonInterface> copy(layout.getTopology());
    if (const auto *topology = dynamic_cast<const topology::ColaTopologyAddon *>(copy.get())) {
        for (const topology::Node *node : topology->topologyNodes)
            result.push_back({node->rect->getMinX(), node->rect->getMinY(), node->rect->getMaxX(),
                              node->rect->getMaxY()});
    }
    // Frees the rectangles and clusters allocated in layoutInput, so the coordinates must have
    // been copied into `result` before this.
    layout.freeAssociatedObjects();
    return result;
}

} // namespace layouttest
