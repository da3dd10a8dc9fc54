#pragma once

#include "obstacle_index.h"

namespace Avoid {

// Replaces runs of corners by a single elbow (or a straight line) wherever that stays clear
// of the obstacles, then drops points that do not turn. An elbow between two route points is
// never longer than the run it replaces.
PolyLine straightenedRoute(const PolyLine &route, const ObstacleIndex &index,
                           const std::vector<std::size_t> &exempt);

} // namespace Avoid
