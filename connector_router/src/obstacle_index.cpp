/*
 * Spreads the distinct obstacles over a grid of buckets, so that a query tests only the boxes
 * listed near the place asked about. rebuild drops repeats, sizes the grid and lists each
 * obstacle's number in the buckets it meets; a point query then reads one bucket, an area query
 * those the area meets. replace edits the lists in place. The methods rely on each bucket's
 * numbers ascending and on m_extent bounding all obstacles, since a lookup outside it reads no
 * bucket.
 */
#include "obstacle_index.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Avoid {

void ObstacleIndex::rebuild(const std::vector<Box> &obstacles)
{
    m_obstacles = distinctBoxes(obstacles, m_counts);
    // Having no buckets marks an index without obstacles; lookups test for that first, as m_extent
    // and m_grid then keep their earlier values.
    m_buckets.clear();
    if (m_obstacles.empty())
        return;

    computeExtent();
    double widths = 0.0;
    double heights = 0.0;
    for (const Box &box : m_obstacles) {
        widths += box.right - box.left;
        heights += box.bottom - box.top;
    }
    // About one obstacle per bucket on a spread-out diagram; buckets no smaller than an
    // average obstacle, so that obstacles piled on each other fill a few buckets each
    // rather than every bucket.
    const double count = double(m_obstacles.size());
    const auto side = std::max(1.0, std::ceil(std::sqrt(count)));
    const double width = m_extent.right - m_extent.left;
    const double height = m_extent.bottom - m_extent.top;
    // With 100 boxes 50 wide piled up in an extent 60 wide, side is 10 and an even share would be
    // 6, so the average width of 50 is used.
    m_grid = GridCells(m_extent, std::max(width / side, widths / count), std::max(height / side, heights / count));
    m_buckets.assign(m_grid.count(), {});

    // Going through the numbers upwards leaves every bucket ascending without a sort.
    for (std::size_t index = 0; index < m_obstacles.size(); ++index)
        forBucketsIn(m_obstacles[index], [&](std::size_t bucket) { m_buckets[bucket].push_back(index); });
}

// Needs at least one obstacle. Starting afresh, rather than widening the old bounds, lets the
// extent shrink when an obstacle at its border moves inwards.
void ObstacleIndex::computeExtent()
{
    m_extent = m_obstacles.front();
    for (const Box &box : m_obstacles) {
        m_extent.left = std::min(m_extent.left, box.left);
        m_extent.top = std::min(m_extent.top, box.top);
        m_extent.right = std::max(m_extent.right, box.right);
        m_extent.bottom = std::max(m_extent.bottom, box.bottom);
    }
}

// Bounds are compared exactly. The same obstacle may turn up in several buckets, but as no two
// share their bounds, every match gives the same number.
std::size_t ObstacleIndex::find(const Box &box) const
{
    std::size_t found = std::size_t(-1);
    forBucketsIn(box, [&](std::size_t bucket) {
        for (std::size_t index : m_buckets[bucket])
            if (std::tie(m_obstacles[index].left, m_obstacles[index].top, m_obstacles[index].right,
                         m_obstacles[index].bottom)
                == std::tie(box.left, box.top, box.right, box.bottom))
                found = index;
    });
    return found;
}

bool ObstacleIndex::replace(const Box &from, const Box &to)
{
    const std::size_t moved = find(from);
    // Comes first because find(to) below would meet the obstacle itself and refuse a move that
    // changes nothing.
    if (moved != std::size_t(-1) && std::tie(from.left, from.top, from.right, from.bottom)
                                        == std::tie(to.left, to.top, to.right, to.bottom))
        return true;
    // A box standing for two shapes would have to split, and one landing on bounds already held
    // would have to merge; either would change the list of distinct obstacles.
    if (moved == std::size_t(-1) || m_counts[moved] != 1 || find(to) != std::size_t(-1))
        return false;
    // Done while m_extent is still the old one, so that the buckets visited are those the obstacle
    // was listed in.
    forBucketsIn(from, [&](std::size_t bucket) {
        std::vector<std::size_t> &held = m_buckets[bucket];
        held.erase(std::lower_bound(held.begin(), held.end(), moved));
    });
    m_obstacles[moved] = to;
    // Must precede the insertion: forBucketsIn skips an area outside m_extent, so a box moved
    // beyond the old bounds would be listed nowhere.
    computeExtent();
    forBucketsIn(to, [&](std::size_t bucket) {
        std::vector<std::size_t> &held = m_buckets[bucket];
        held.insert(std::lower_bound(held.begin(), held.end(), moved), moved);
    });
    return true;
}

// For boxes B, A, B with A less than B, order becomes 1, 0, 2, firsts 1, 0 and repeats 1, 2; put
// back by firsts, the result is B, A with counts 2, 1.
std::vector<Box> ObstacleIndex::distinctBoxes(const std::vector<Box> &obstacles, std::vector<std::size_t> &counts)
{
    const auto lessThan = [](const Box &a, const Box &b) {
        return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
    };
    // Kept in their first order, which fixes the order of every answer.
    std::vector<std::size_t> firsts;
    std::vector<std::size_t> order(obstacles.size());
    for (std::size_t at = 0; at < order.size(); ++at)
        order[at] = at;
    // Being stable, the sort puts the earliest of several equal boxes at the head of its group.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return lessThan(obstacles[a], obstacles[b]); });
    std::vector<std::size_t> repeats;
    for (std::size_t at = 0; at < order.size(); ++at) {
        if (at == 0 || lessThan(obstacles[order[at - 1]], obstacles[order[at]])) {
            firsts.push_back(order[at]);
            repeats.push_back(0);
        }
        ++repeats.back();
    }
    // Each first, with its count, back in the order the obstacles came.
    std::vector<std::size_t> byFirst(firsts.size());
    for (std::size_t at = 0; at < byFirst.size(); ++at)
        byFirst[at] = at;
    std::sort(byFirst.begin(), byFirst.end(), [&](std::size_t a, std::size_t b) { return firsts[a] < firsts[b]; });
    std::vector<Box> distinct;
    distinct.reserve(firsts.size());
    counts.clear();
    counts.reserve(firsts.size());
    for (std::size_t at : byFirst) {
        distinct.push_back(obstacles[firsts[at]]);
        counts.push_back(repeats[at]);
    }
    return distinct;
}

const std::vector<std::size_t> *ObstacleIndex::bucketAt(double x, double y) const
{
    // Written as a negation so that a NaN coordinate, for which the comparisons fail, gets no
    // bucket either.
    if (m_buckets.empty() || !(x >= m_extent.left && x <= m_extent.right && y >= m_extent.top
                                && y <= m_extent.bottom))
        return nullptr;
    return &m_buckets[m_grid.cellAt(x, y)];
}

std::vector<std::size_t> ObstacleIndex::obstaclesContaining(const Point &point) const
{
    std::vector<std::size_t> found;
    if (const auto *bucket = bucketAt(point.x, point.y)) {
        // One bucket lists a number once and in ascending order, so the result needs no sorting.
        for (std::size_t index : *bucket)
            if (m_obstacles[index].contains(point))
                found.push_back(index);
    }
    return found;
}

std::vector<std::size_t> ObstacleIndex::obstaclesTouching(const Box &area) const
{
    std::vector<std::size_t> found;
    forBucketsIn(area, [&](std::size_t bucket) {
        for (std::size_t index : m_buckets[bucket])
            if (m_obstacles[index].touches(area))
                found.push_back(index);
    });
    // A box across several buckets was found in each of them: 4, 7, 4 becomes 4, 7.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

bool ObstacleIndex::blocks(double x, double y, const std::vector<std::size_t> &exempt) const
{
    const auto *bucket = bucketAt(x, y);
    if (!bucket)
        return false;
    for (std::size_t index : *bucket) {
        // A point on the edge of an obstacle is not blocked by it.
        if (!m_obstacles[index].interiorContains(x, y))
            continue;
        bool isExempt = false;
        // The numbers in exempt are those of this index, and are scanned only for a box that holds
        // the point.
        for (std::size_t skipped : exempt)
            isExempt = isExempt || skipped == index;
        if (!isExempt)
            return true;
    }
    return false;
}

} // namespace Avoid
