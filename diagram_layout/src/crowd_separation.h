#pragma once

#include "layout_item.h"

#include <vector>

namespace cola {

// Parts a crowd of items kept apart so that their edges stay short: scales the crowd about
// its mean by factors from the one spreadScale gives down towards none, removes the
// overlaps left each time, and keeps the result whose edges are shortest, centre to centre
// along the axes. Among results of equal length the widest spread wins, so a crowd without
// edges is spread by the full factor. No two items kept apart overlap after.
void separateCrowd(std::vector<LayoutItem> &items, const std::vector<ItemEdge> &edges, Axes axes);

} // namespace cola
