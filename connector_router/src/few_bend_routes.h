#pragma once

#include "box.h"

#include <vector>

namespace Avoid {

// The most bends that `routeOfFewBendsThrough` looks at.
constexpr int fewestBendsListed = 3;

// Whether some route from `source` to `target` with at most three bends passes through the
// closed `place`, costs less than `bound` (length plus the penalty per bend) and crosses
// the inside of none of `obstacles`. Each such route is up to four axis-parallel segments;
// where a middle segment may lie anywhere, the places left for it form intervals. A "no" is
// sure; a route of three bends that turns back on itself may count. Up to two bends the
// answer is exact.
bool routeOfFewBendsThrough(const Point &source, const Point &target, const Box &place, double bound,
                            const std::vector<Box> &obstacles);

// The fewest bends of a way from `from` that keeps to the closed `region`, crosses the
// inside of none of `obstacles` and ends where it meets the closed `place`: 0, 1, 2, or 3
// for three or more.
int fewestBendsToPlace(const Point &from, const Box &place, const Box &region, const std::vector<Box> &obstacles);

} // namespace Avoid
