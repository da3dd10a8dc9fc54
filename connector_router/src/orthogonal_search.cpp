#include "orthogonal_search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <queue>

namespace Avoid {

namespace {

constexpr std::uint32_t noParent = UINT32_MAX;
constexpr double infinity = std::numeric_limits<double>::infinity();
// The first area searched: the ends' bounds grown by this share of their span, and at
// least by the minimum.
constexpr double startShare = 0.02;
constexpr double startMinimum = 60.0;
// Each failed search grows the area this many times, until it holds every obstacle.
constexpr double growthFactor = 4.0;
// Bounds the growing of the area, which ends far sooner in any real case.
constexpr int maximumAttempts = 64;

Box grown(const Box &box, double margin)
{
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

bool covers(const Box &outer, const Box &inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right
        && outer.bottom >= inner.bottom;
}

void sortUnique(std::vector<double> &values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

std::size_t indexOf(const std::vector<double> &lines, double value)
{
    return std::size_t(std::lower_bound(lines.begin(), lines.end(), value) - lines.begin());
}

// A step from `from` to `to` along a sorted line list: never negative, so that a cost
// never falls below the cost of the state it is reached from, even for lines one unit in
// the last place apart.
double stepLength(double from, double to) { return std::abs(to - from); }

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

bool insideAny(const ObstacleIndex &index, const std::vector<std::size_t> &obstacles, double x,
               double y)
{
    for (std::size_t obstacle : obstacles)
        if (index.obstacles()[obstacle].interiorContains(x, y))
            return true;
    return false;
}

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

    // Remaining length plus the fewest bends still needed: never overestimates, and never
    // drops by more than a step costs, so that a state's first expansion is its best.
    double estimate(std::size_t c, std::size_t r, int axis) const
    {
        const double length = std::abs(xs[c] - xs[targetColumn]) + std::abs(ys[r] - ys[targetRow]);
        int bends = 0;
        if (c != targetColumn && r != targetRow)
            bends = 1;
        else if (c != targetColumn)
            bends = axis == 0 ? 0 : 1;
        else if (r != targetRow)
            bends = axis == 1 ? 0 : 1;
        return length + bendCost * bends;
    }
};

void OrthogonalSearch::FreeRecords::operator()(Record *records) const { std::free(records); }

SearchResult OrthogonalSearch::findRoute(const ObstacleIndex &index, const Point &source,
                                         const Point &target,
                                         const std::vector<std::size_t> &exempt)
{
    SearchResult result;
    const Box ends = Box::spanning(source, target);
    result.searchArea = ends;
    if (source == target) {
        result.route.ps = {source, target};
        return result;
    }
    Box limit = ends;
    if (!index.obstacles().empty()) {
        const Box &extent = index.extent();
        limit = {std::min(limit.left, extent.left), std::min(limit.top, extent.top),
                 std::max(limit.right, extent.right), std::max(limit.bottom, extent.bottom)};
    }
    const double manhattan = (ends.right - ends.left) + (ends.bottom - ends.top);
    const double startMargin =
        std::max(startMinimum, startShare * std::max(ends.right - ends.left, ends.bottom - ends.top));
    for (bool straightExits : {true, false}) {
        double margin = startMargin;
        for (int attempt = 0; attempt < maximumAttempts; ++attempt) {
            const Box area = grown(ends, margin);
            PolyLine route;
            const double cost = searchArea(index, area, source, target, exempt, straightExits, route);
            if (cost < infinity) {
                // A route that leaves the area goes more than the margin beyond the ends'
                // bounds and back, with two bends at least.
                const double needed = (cost - manhattan) / 2 - bendCost;
                if (needed <= margin || attempt + 1 == maximumAttempts) {
                    result.route = std::move(route);
                    result.searchArea = area;
                    return result;
                }
                // The grown area holds every route that costs no more than this one.
                margin = needed;
                continue;
            }
            if (covers(area, limit))
                break;
            margin *= growthFactor;
        }
    }
    result.clear = false;
    result.searchArea = {-infinity, -infinity, infinity, infinity};
    result.route.ps = {source};
    if (source.x != target.x && source.y != target.y)
        result.route.ps.emplace_back(target.x, source.y);
    result.route.ps.push_back(target);
    return result;
}

double OrthogonalSearch::searchArea(const ObstacleIndex &index, const Box &area,
                                    const Point &source, const Point &target,
                                    const std::vector<std::size_t> &exempt, bool straightExits,
                                    PolyLine &route)
{
    Grid grid;
    grid.xs = {area.left, area.right, source.x, target.x};
    grid.ys = {area.top, area.bottom, source.y, target.y};
    const std::vector<std::size_t> near = index.obstaclesTouching(area);
    for (std::size_t obstacle : near) {
        const Box &box = index.obstacles()[obstacle];
        for (double x : {box.left, box.right})
            if (x > area.left && x < area.right)
                grid.xs.push_back(x);
        for (double y : {box.top, box.bottom})
            if (y > area.top && y < area.bottom)
                grid.ys.push_back(y);
    }
    sortUnique(grid.xs);
    sortUnique(grid.ys);
    grid.sourceColumn = indexOf(grid.xs, source.x);
    grid.sourceRow = indexOf(grid.ys, source.y);
    grid.targetColumn = indexOf(grid.xs, target.x);
    grid.targetRow = indexOf(grid.ys, target.y);
    const VisibleEdges::Grid lines{&grid.xs, &grid.ys, &near, &exempt};
    m_visible.build(lines, index, {{grid.sourceColumn, grid.sourceRow}, {grid.targetColumn, grid.targetRow}});
    const double cost = search(grid, index, exempt, straightExits);
    if (cost < infinity) {
        route = tracePath(grid);
        route.ps.front() = source;
        route.ps.back() = target;
    }
    return cost;
}

void OrthogonalSearch::prepareRecords(std::size_t stateCount)
{
    if (m_recordCount < stateCount || m_currentStamp == UINT32_MAX) {
        m_records.reset(static_cast<Record *>(std::calloc(stateCount, sizeof(Record))));
        if (!m_records)
            throw std::bad_alloc();
        m_recordCount = stateCount;
        m_currentStamp = 0;
    }
    ++m_currentStamp;
}

double OrthogonalSearch::search(const Grid &grid, const ObstacleIndex &index,
                                const std::vector<std::size_t> &exempt, bool straightExits)
{
    prepareRecords(grid.xs.size() * grid.ys.size() * 2);
    Record *records = m_records.get();
    const std::uint32_t stamp = m_currentStamp;

    std::priority_queue<OpenEntry, std::vector<OpenEntry>, LaterEntry> open;
    auto offer = [&](std::size_t column, std::size_t row, int axis, double cost,
                     std::uint32_t parent) {
        const std::uint32_t state = grid.state(column, row, axis);
        Record &record = records[state];
        if (record.stamp == stamp && record.cost <= cost)
            return;
        record = {cost, parent, stamp};
        open.push({cost + grid.estimate(column, row, axis), cost, state});
    };
    for (int axis = 0; axis < 2; ++axis)
        offer(grid.sourceColumn, grid.sourceRow, axis, 0.0, noParent);

    while (!open.empty()) {
        const OpenEntry entry = open.top();
        open.pop();
        const std::uint32_t state = entry.state;
        if (entry.cost > records[state].cost)
            continue;
        const std::size_t column = grid.column(state);
        const std::size_t row = grid.row(state);
        if (column == grid.targetColumn && row == grid.targetRow) {
            m_goalState = state;
            return entry.cost;
        }
        const int axis = Grid::axis(state);
        const double x = grid.xs[column];
        const double y = grid.ys[row];
        // Whether the route can go on from (c, r) along `along` in `direction`.
        auto canMove = [&](std::size_t c, std::size_t r, int along, int direction) {
            if (along == 0)
                return direction < 0 ? c > 0 && m_visible.horizontal(c - 1, r)
                                     : c + 1 < grid.xs.size() && m_visible.horizontal(c, r);
            return direction < 0 ? r > 0 && m_visible.vertical(c, r - 1)
                                 : r + 1 < grid.ys.size() && m_visible.vertical(c, r);
        };
        auto canBend = [&](std::size_t c, std::size_t r, int along) {
            return canMove(c, r, 1 - along, -1) || canMove(c, r, 1 - along, 1);
        };
        if (canBend(column, row, axis) && (!straightExits || !insideAny(index, exempt, x, y)))
            offer(column, row, 1 - axis, entry.cost + bendCost, state);

        // Straight on to the next node where the route could bend or end: the nodes in
        // between offer nothing else.
        for (int direction : {-1, 1}) {
            if (!canMove(column, row, axis, direction))
                continue;
            std::size_t c = column;
            std::size_t r = row;
            do {
                (axis == 0 ? c : r) += direction;
            } while (!(c == grid.targetColumn && r == grid.targetRow) && !canBend(c, r, axis)
                     && canMove(c, r, axis, direction));
            offer(c, r, axis,
                  entry.cost + (axis == 0 ? stepLength(x, grid.xs[c]) : stepLength(y, grid.ys[r])), state);
        }
    }
    return infinity;
}

PolyLine OrthogonalSearch::tracePath(const Grid &grid) const
{
    // Walking back from the goal, a change of axis marks a corner of the route. Costs only
    // fall when a state gets a new parent, so parents cannot form a cycle; the walk is
    // bounded all the same.
    const Record *records = m_records.get();
    std::vector<Point> reversed{grid.point(m_goalState)};
    std::uint32_t state = m_goalState;
    for (std::size_t steps = 0; records[state].parent != noParent && steps < m_recordCount; ++steps) {
        const std::uint32_t parent = records[state].parent;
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
