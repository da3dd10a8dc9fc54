#pragma once

#include "box.h"

#include <vector>

namespace Avoid {

// The most bends that `routeOfFewBendsThrough` looks at.
constexpr int fewestBendsListed = 2;

// Whether some route from `source` to `target` with at most two bends passes through the
// closed `place`, costs less than `bound` (length plus the penalty per bend) and crosses
// the inside of none of `obstacles`. Each such route is one, two or three axis-parallel
// segments; where a middle segment may lie anywhere, the places left for it form intervals.
// A route that costs exactly the bound may count as below it.
bool routeOfFewBendsThrough(const Point &source, const Point &target, const Box &place, double bound,
                            const std::vector<Box> &obstacles);

} // namespace Avoid
