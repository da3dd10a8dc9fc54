#pragma once

#include "layout_item.h"

#include <vector>

namespace layouttest {

// Overlap removal written the plain way, with the same pushes and moves: each round sorts
// by left side by insertion from the round before, and scans every later item up to the
// first whose left side reaches the current item's right side; the final sweep tests every
// earlier item. The places it gives are the ones removeOverlaps must give. Returns whether
// the final sweep ran.
bool removeOverlapsPlainly(std::vector<cola::LayoutItem> &items, cola::Axes axes);

} // namespace layouttest
