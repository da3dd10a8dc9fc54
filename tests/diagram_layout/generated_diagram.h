#pragma once

#include "diagram_layout/diagram_layout.h"

#include <vector>

namespace layouttest {

struct BoxSize {
    double width;
    double height;
};

// A made-up diagram: boxes of varied sizes in namespaces (namespace -1: a comment, in no
// cluster) and about one and a half connectors per box, most inside a namespace.
struct GeneratedDiagram {
    std::vector<BoxSize> sizes;
    std::vector<int> namespaceOf;
    std::vector<cola::Edge> edges;
    int namespaceCount = 0;
};

GeneratedDiagram generateDiagram(unsigned boxCount, unsigned seed);

// The diagram's layout input as the diagram builds it: boxes on a grid, grown by the
// margin, and one rectangular cluster per namespace under the root.
struct LayoutInput {
    vpsc::Rectangles rectangles;
    cola::RootCluster *root = nullptr;
};

constexpr double rectangleMargin = 40.0;

LayoutInput layoutInput(const GeneratedDiagram &diagram);

// Runs the layout the way the diagram does and returns the final rectangles as
// left, top, right, bottom quadruples read back through the topology add-on.
std::vector<std::vector<double>> runLayout(const GeneratedDiagram &diagram);

} // namespace layouttest
