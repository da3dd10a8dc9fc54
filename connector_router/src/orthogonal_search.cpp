#include "orthogonal_search.h"

#include "route_straightening.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace Avoid {

namespace {

// Cost of one bend, in scene units of length: a route takes a detour of up to this
// length rather than one more corner.
constexpr double bendCost = 50.0;
// The estimate of the remaining cost is weighted up, which steers the search towards the
// target instead of through every corridor of equal promise; the corners this greed costs
// are taken out again afterwards (route_straightening.h).
constexpr double estimateWeight = 1.5;
constexpr std::uint32_t noParent = UINT32_MAX;
// A route is first looked for near its ends: within their bounds grown by this share of
// their span (and at least the minimum), which keeps searches of close boxes small.
constexpr double nearbyShare = 0.25;
constexpr double nearbyMinimum = 400.0;

// The lines of `sorted` from the last one at or before `low` to the first one at or after
// `high`, with the two end coordinates added.
std::vector<double> linesWithin(const std::vector<double> &sorted, double low, double high,
                                double first, double second)
{
    auto begin = std::upper_bound(sorted.begin(), sorted.end(), low);
    if (begin != sorted.begin())
        --begin;
    auto end = std::lower_bound(sorted.begin(), sorted.end(), high);
    if (end != sorted.end())
        ++end;
    std::vector<double> lines;
    lines.reserve(std::size_t(end - begin) + 2);
    lines.assign(begin, end);
    for (double value : {first, second}) {
        auto position = std::lower_bound(lines.begin(), lines.end(), value);
        if (position == lines.end() || *position != value)
            lines.insert(position, value);
    }
    return lines;
}

std::size_t indexOf(const std::vector<double> &lines, double value)
{
    return std::size_t(std::lower_bound(lines.begin(), lines.end(), value) - lines.begin());
}

struct OpenEntry {
    double estimate;
    double cost;
    std::uint32_t state;
};

// Smallest estimate first; among equals the longer partial path, then the lower state,
// so that the search order, and with it the route, never depends on anything but input.
struct LaterEntry {
    bool operator()(const OpenEntry &a, const OpenEntry &b) const
    {
        if (a.estimate != b.estimate)
            return a.estimate > b.estimate;
        if (a.cost != b.cost)
            return a.cost < b.cost;
        return a.state > b.state;
    }
};

} // namespace

// States are grid nodes times the axis of travel: 0 horizontal, 1 vertical.
struct OrthogonalSearch::Grid {
    std::vector<double> xs;
    std::vector<double> ys;
    std::size_t sourceColumn = 0;
    std::size_t sourceRow = 0;
    std::size_t targetColumn = 0;
    std::size_t targetRow = 0;

    std::uint32_t state(std::size_t column, std::size_t row, int axis) const
    {
        return std::uint32_t((column * ys.size() + row) * 2 + std::size_t(axis));
    }
    std::size_t column(std::uint32_t state) const { return state / 2 / ys.size(); }
    std::size_t row(std::uint32_t state) const { return state / 2 % ys.size(); }
    static int axis(std::uint32_t state) { return int(state % 2); }
    Point point(std::uint32_t state) const { return {xs[column(state)], ys[row(state)]}; }

    // Remaining length plus the fewest bends still needed: never overestimates.
    double estimate(std::uint32_t state) const
    {
        const std::size_t c = column(state);
        const std::size_t r = row(state);
        const double length = std::abs(xs[c] - xs[targetColumn]) + std::abs(ys[r] - ys[targetRow]);
        int bends = 0;
        if (c != targetColumn && r != targetRow)
            bends = 1;
        else if (c != targetColumn)
            bends = axis(state) == 0 ? 0 : 1;
        else if (r != targetRow)
            bends = axis(state) == 1 ? 0 : 1;
        return length + bendCost * bends;
    }
};

SearchResult OrthogonalSearch::findRoute(const ObstacleIndex &index, const std::vector<double> &xs,
                                         const std::vector<double> &ys, const Point &source,
                                         const Point &target,
                                         const std::vector<std::size_t> &exempt)
{
    SearchResult result;
    if (source == target) {
        result.route.ps = {source, target};
        return result;
    }
    const double reach = std::max(nearbyMinimum, nearbyShare * std::max(std::abs(source.x - target.x),
                                                                        std::abs(source.y - target.y)));
    const double infinity = std::numeric_limits<double>::infinity();
    for (double margin : {reach, infinity}) {
        Grid grid;
        grid.xs = linesWithin(xs, std::min(source.x, target.x) - margin,
                              std::max(source.x, target.x) + margin, source.x, target.x);
        grid.ys = linesWithin(ys, std::min(source.y, target.y) - margin,
                              std::max(source.y, target.y) + margin, source.y, target.y);
        grid.sourceColumn = indexOf(grid.xs, source.x);
        grid.sourceRow = indexOf(grid.ys, source.y);
        grid.targetColumn = indexOf(grid.xs, target.x);
        grid.targetRow = indexOf(grid.ys, target.y);
        if (search(grid, index, exempt)) {
            result.route = straightenedRoute(tracePath(grid), index, exempt);
            result.route.ps.front() = source;
            result.route.ps.back() = target;
            return result;
        }
    }
    result.clear = false;
    result.route.ps = {source};
    if (source.x != target.x && source.y != target.y)
        result.route.ps.emplace_back(target.x, source.y);
    result.route.ps.push_back(target);
    return result;
}

bool OrthogonalSearch::search(const Grid &grid, const ObstacleIndex &index,
                              const std::vector<std::size_t> &exempt)
{
    const std::size_t stateCount = grid.xs.size() * grid.ys.size() * 2;
    if (m_stamp.size() < stateCount) {
        m_stamp.assign(stateCount, 0);
        m_cost.resize(stateCount);
        m_parent.resize(stateCount);
        m_currentStamp = 0;
    }
    ++m_currentStamp;

    std::priority_queue<OpenEntry, std::vector<OpenEntry>, LaterEntry> open;
    auto offer = [&](std::uint32_t state, double cost, std::uint32_t parent) {
        if (m_stamp[state] == m_currentStamp && m_cost[state] <= cost)
            return;
        m_stamp[state] = m_currentStamp;
        m_cost[state] = cost;
        m_parent[state] = parent;
        open.push({cost + estimateWeight * grid.estimate(state), cost, state});
    };
    for (int axis = 0; axis < 2; ++axis)
        offer(grid.state(grid.sourceColumn, grid.sourceRow, axis), 0.0, noParent);

    while (!open.empty()) {
        const OpenEntry entry = open.top();
        open.pop();
        const std::uint32_t state = entry.state;
        if (entry.cost > m_cost[state])
            continue;
        const std::size_t column = grid.column(state);
        const std::size_t row = grid.row(state);
        if (column == grid.targetColumn && row == grid.targetRow) {
            m_goalState = state;
            return true;
        }
        const int axis = Grid::axis(state);
        offer(grid.state(column, row, 1 - axis), entry.cost + bendCost, state);

        if (axis == 0) {
            const double y = grid.ys[row];
            if (column > 0 && !index.blocks((grid.xs[column - 1] + grid.xs[column]) / 2, y, exempt))
                offer(grid.state(column - 1, row, 0),
                      entry.cost + grid.xs[column] - grid.xs[column - 1], state);
            if (column + 1 < grid.xs.size()
                && !index.blocks((grid.xs[column] + grid.xs[column + 1]) / 2, y, exempt))
                offer(grid.state(column + 1, row, 0),
                      entry.cost + grid.xs[column + 1] - grid.xs[column], state);
        } else {
            const double x = grid.xs[column];
            if (row > 0 && !index.blocks(x, (grid.ys[row - 1] + grid.ys[row]) / 2, exempt))
                offer(grid.state(column, row - 1, 1),
                      entry.cost + grid.ys[row] - grid.ys[row - 1], state);
            if (row + 1 < grid.ys.size()
                && !index.blocks(x, (grid.ys[row] + grid.ys[row + 1]) / 2, exempt))
                offer(grid.state(column, row + 1, 1),
                      entry.cost + grid.ys[row + 1] - grid.ys[row], state);
        }
    }
    return false;
}

PolyLine OrthogonalSearch::tracePath(const Grid &grid) const
{
    // Walking back from the goal, a change of axis marks a corner of the route.
    std::vector<Point> reversed{grid.point(m_goalState)};
    std::uint32_t state = m_goalState;
    while (m_parent[state] != noParent) {
        const std::uint32_t parent = m_parent[state];
        if (Grid::axis(parent) != Grid::axis(state) && grid.point(parent) != reversed.back())
            reversed.push_back(grid.point(parent));
        state = parent;
    }
    if (grid.point(state) != reversed.back())
        reversed.push_back(grid.point(state));
    PolyLine route;
    route.ps.assign(reversed.rbegin(), reversed.rend());
    return route;
}

} // namespace Avoid
