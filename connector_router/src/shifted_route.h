#pragma once

#include "obstacle_index.h"

#include <cstddef>
#include <vector>

namespace Avoid {

// Whether the route bends inside an obstacle that holds its end: the search takes such a
// route only when no route leaves the end's obstacles straight.
bool bendsInsideEndObstacle(const PolyLine &route, const ObstacleIndex &index,
                            const std::vector<std::size_t> &endObstacles);

// A searched route carried over to new ends that lie in the same obstacles as its old ones,
// as when the diagram spreads the ends of a box's connectors inside the box: its first and
// last segments move sideways onto the new ends and the segments next to them stretch or
// shrink; every other segment stays. Empty, so that the connector is searched again, when
// the route has no bend, when an end left the obstacles it lay in, or when the moved route
// would turn a segment round, cross an obstacle that holds neither end (`endObstacles` hold
// the new ends), or bend inside an end's obstacle.
PolyLine shiftedRoute(const PolyLine &route, const Point &source, const Point &target,
                      const ObstacleIndex &index, const std::vector<std::size_t> &endObstacles);

} // namespace Avoid
