#pragma once

#include "diagram_layout/constrained_fd_layout.h"
#include "layout_item.h"

namespace cola {

struct ArrangementSettings {
    double idealLength = 0.0;
    bool preventOverlaps = false;
    bool withStress = true;
    Axes axes;
    const EdgeLengths *edgeLengths = nullptr;
    TestConvergence *convergence = nullptr;
    PreIteration *preIteration = nullptr;
};

// Lays the rectangles out level by level from the deepest clusters up: each cluster is
// laid out on its own, then moves as one block, padded, among its siblings. Rectangles in
// no cluster (or all of them, without hierarchy) are blocks of the top level. The clusters
// right below the root are then laid out once more with their outside neighbours held in
// place, where that shortens the edges, and the rectangles of the top level in no cluster
// move up to the boxes they connect to.
void arrangeHierarchy(const vpsc::Rectangles &rectangles, const std::vector<Edge> &edges,
                      const Cluster *root, const ArrangementSettings &settings);

} // namespace cola
