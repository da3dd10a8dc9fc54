#pragma once

#include "diagram_layout/constrained_fd_layout.h"
#include "layout_item.h"

namespace cola {

// Moves the item centres so that their distances approach the graph distances, where an
// edge spans its length plus the two items' radii (stress majorisation, in place). Pinned
// items stay where they are.
void applyStressLayout(std::vector<LayoutItem> &items, const std::vector<ItemEdge> &edges,
                       Axes axes, TestConvergence &convergence, PreIteration *preIteration);

} // namespace cola
