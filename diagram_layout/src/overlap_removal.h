#pragma once

#include "layout_item.h"

namespace cola {

// Moves items that are kept apart until no two of them overlap, pushing each overlapping
// pair apart along the axis of least overlap; a final sweep guarantees the result.
void removeOverlaps(std::vector<LayoutItem> &items, Axes axes);

// Whether one item overlaps another, as removeOverlaps counts overlaps.
bool overlapsAnother(const std::vector<LayoutItem> &items, std::size_t item);

} // namespace cola
