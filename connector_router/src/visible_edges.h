#pragma once

#include "obstacle_index.h"

#include <cstdint>
#include <vector>

namespace Avoid {

// The edges of a search grid that lie on a line of sight: from a corner of an obstacle or
// from a route end, straight on along a grid line until an obstacle blocks the way, and
// along the border of the searched area. Routes that run on these edges and bend only where
// two of them meet lose nothing of the least cost, and the search visits far fewer states.
// Every marked edge is clear of the obstacles.
class VisibleEdges {
public:
    struct Grid {
        const std::vector<double> *xs;
        const std::vector<double> *ys;
        // Obstacles that meet the searched area, and the ones the route may cross.
        const std::vector<std::size_t> *obstacles;
        const std::vector<std::size_t> *exempt;
    };

    // `ends` are the (column, row) nodes of the route's ends.
    void build(const Grid &grid, const ObstacleIndex &index,
               const std::vector<std::pair<std::size_t, std::size_t>> &ends);

    // The edge from `column` to `column + 1` on `row`.
    bool horizontal(std::size_t column, std::size_t row) const
    {
        return (m_horizontal[row * (m_columns - 1) + column] & sightBits) != 0;
    }
    // The edge from `row` to `row + 1` on `column`.
    bool vertical(std::size_t column, std::size_t row) const
    {
        return (m_vertical[column * (m_rows - 1) + row] & sightBits) != 0;
    }

private:
    static constexpr std::uint8_t sightBits = 3;

    void markBlocked();
    static void castAlong(std::uint8_t *edges, std::size_t nodeCount, std::size_t from, int direction);
    void castFrom(std::size_t column, std::size_t row);

    // Set while the edges are built.
    const Grid *m_grid = nullptr;
    const ObstacleIndex *m_index = nullptr;
    std::size_t m_columns = 0;
    std::size_t m_rows = 0;
    // Per edge: bit 1 marked by a sight line going up the coordinates, bit 2 going down,
    // bit 4 blocked by an obstacle.
    std::vector<std::uint8_t> m_horizontal;
    std::vector<std::uint8_t> m_vertical;
};

} // namespace Avoid
