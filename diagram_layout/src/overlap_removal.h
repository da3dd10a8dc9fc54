#pragma once

#include "layout_item.h"

namespace cola {

// Moves items that are kept apart until no two of them overlap, pushing each overlapping
// pair apart along the axis of least overlap; a final sweep guarantees the result.
void removeOverlaps(std::vector<LayoutItem> &items, Axes axes);

} // namespace cola
