#pragma once

#include "box.h"

#include <cstddef>
#include <vector>

namespace Avoid {

// Uniform bucket grid over the obstacles, answering "which obstacles hold this point"
// in constant time for the route search.
class ObstacleIndex {
public:
    void rebuild(const std::vector<Box> &obstacles);

    const std::vector<Box> &obstacles() const { return m_obstacles; }

    // Indices of the obstacles whose closed box contains the point, ascending.
    std::vector<std::size_t> obstaclesContaining(const Point &point) const;

    // Whether the point is strictly inside an obstacle not listed in `exempt`.
    bool blocks(double x, double y, const std::vector<std::size_t> &exempt) const;

    // Indices of the obstacles whose closed box meets the closed area, ascending.
    std::vector<std::size_t> obstaclesTouching(const Box &area) const;

    // The bounds of all obstacles; meaningless without obstacles.
    const Box &extent() const { return m_extent; }

private:
    const std::vector<std::size_t> *bucketAt(double x, double y) const;
    // Calls `visit` with the number of every bucket that the closed area meets.
    template <typename Visit>
    void forBucketsIn(const Box &area, Visit visit) const;

    std::vector<Box> m_obstacles;
    std::vector<std::vector<std::size_t>> m_buckets;
    Box m_extent;
    std::size_t m_columns = 0;
    std::size_t m_rows = 0;
    double m_cellWidth = 1.0;
    double m_cellHeight = 1.0;
};

} // namespace Avoid
