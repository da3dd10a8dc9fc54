#pragma once

#include "obstacle_index.h"

#include <cstdint>
#include <vector>

namespace Avoid {

struct SearchResult {
    PolyLine route;
    // False when no route keeps clear of the obstacles; the route is then a plain elbow.
    bool clear = true;
};

// Shortest orthogonal path with a cost per bend, found by A* over the grid formed by the
// obstacle edges and the route's own end points. Any shortest path with fewest bends runs
// along those lines, so the grid loses nothing. Buffers are kept between searches.
class OrthogonalSearch {
public:
    // `xs` and `ys` are the sorted obstacle edge coordinates; `exempt` the obstacles the
    // route may cross because one of its ends lies in them.
    SearchResult findRoute(const ObstacleIndex &index, const std::vector<double> &xs,
                           const std::vector<double> &ys, const Point &source,
                           const Point &target, const std::vector<std::size_t> &exempt);

private:
    struct Grid;

    bool search(const Grid &grid, const ObstacleIndex &index,
                const std::vector<std::size_t> &exempt);
    PolyLine tracePath(const Grid &grid) const;

    std::vector<double> m_cost;
    std::vector<std::uint32_t> m_parent;
    std::vector<std::uint32_t> m_stamp;
    std::uint32_t m_currentStamp = 0;
    std::uint32_t m_goalState = 0;
};

} // namespace Avoid
