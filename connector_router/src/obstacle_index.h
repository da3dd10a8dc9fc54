#pragma once

#include "box.h"
#include "grid_cells.h"

#include <cstddef>
#include <vector>

namespace Avoid {

// Uniform bucket grid over the obstacles, answering "which obstacles hold this point"
// in constant time for the route search. Obstacles of the same bounds are held once: they
// block, exempt and bound routes alike, and boxes piled on one place (a diagram without
// positions) mostly share their bounds.
class ObstacleIndex {
public:
    void rebuild(const std::vector<Box> &obstacles);

    // Moves one obstacle in place, answering from then on as a rebuild from the changed list
    // would: possible when `from` is held for one shape only and `to` is not held yet, so
    // that no obstacle changes its number. False, with the index as it was, otherwise.
    bool replace(const Box &from, const Box &to);

    const std::vector<Box> &obstacles() const { return m_obstacles; }

    // Indices of the obstacles whose closed box contains the point, ascending.
    std::vector<std::size_t> obstaclesContaining(const Point &point) const;

    // Whether the point is strictly inside an obstacle not listed in `exempt`.
    bool blocks(double x, double y, const std::vector<std::size_t> &exempt) const;

    // Indices of the obstacles whose closed box meets the closed area, ascending.
    std::vector<std::size_t> obstaclesTouching(const Box &area) const;

    // Calls `visit` with each obstacle whose closed box meets the closed area, in no set
    // order and some more than once: for questions whose answer does not depend on either.
    template <typename Visit>
    void visitObstaclesTouching(const Box &area, Visit visit) const
    {
        forBucketsIn(area, [&](std::size_t bucket) {
            for (std::size_t index : m_buckets[bucket])
                if (m_obstacles[index].touches(area))
                    visit(m_obstacles[index]);
        });
    }

    // The bounds of all obstacles; meaningless without obstacles.
    const Box &extent() const { return m_extent; }

private:
    const std::vector<std::size_t> *bucketAt(double x, double y) const;
    // Calls `visit` with the number of every bucket that the closed area meets.
    template <typename Visit>
    void forBucketsIn(const Box &area, Visit visit) const
    {
        if (!m_buckets.empty() && m_extent.touches(area))
            m_grid.forCellsIn(area, visit);
    }
    // The obstacles without repeats, each where it first came, and how often each came.
    static std::vector<Box> distinctBoxes(const std::vector<Box> &obstacles, std::vector<std::size_t> &counts);
    // The number of the obstacle with exactly these bounds, or std::size_t(-1).
    std::size_t find(const Box &box) const;
    void computeExtent();

    std::vector<Box> m_obstacles;
    // How many of the obstacles given to the last rebuild each distinct one stands for.
    std::vector<std::size_t> m_counts;
    // Each bucket's obstacles, ascending.
    std::vector<std::vector<std::size_t>> m_buckets;
    Box m_extent;
    // The grid stays where the last rebuild put it; obstacles moved beyond it since fall in
    // its border cells, as do the places looked up there.
    GridCells m_grid;
};

} // namespace Avoid
