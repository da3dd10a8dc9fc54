#include "orthogonal_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Avoid {

namespace {

constexpr std::uint32_t noParent = UINT32_MAX;
constexpr std::uint16_t unreached = SightGraph::unreached;
constexpr double infinity = std::numeric_limits<double>::infinity();
// The first area searched: the ends' bounds grown by this share of their span, and at
// least by the minimum.
constexpr double startShare = 0.02;
constexpr double startMinimum = 150.0;
// A near search keeps its route unless a route leaving the area would have to go less than
// this many times the margin beyond the ends' bounds to cost less; it then grows the area
// once, to hold every route that could.
constexpr double nearSlack = 2.0;
// Each failed search grows the area this many times, until it holds every obstacle.
constexpr double growthFactor = 4.0;
// A near search weighs its estimate of the remaining cost by this factor: the route found
// costs at most that many times the least, and far fewer states are looked at on the way.
constexpr double nearWeight = 1.01;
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

std::size_t indexOf(const std::vector<double> &lines, double value)
{
    return std::size_t(std::lower_bound(lines.begin(), lines.end(), value) - lines.begin());
}

// A step from `from` to `to` along a sorted line list: never negative, so that a cost
// never falls below the cost of the state it is reached from, even for lines one unit in
// the last place apart.
double stepLength(double from, double to) { return std::abs(to - from); }

using OpenEntry = SearchOpenEntry;

// Where a route with straight exits may not bend: strictly inside an obstacle that holds an
// end, unless the place also lies in an obstacle that holds only the other end. Boxes side by
// side have overlapping obstacles; the route leaves one of them into the other's and must be
// able to turn there, between the boxes, rather than run through the other box to its far
// side.
class BendRule {
public:
    BendRule(const ObstacleIndex &index, const std::vector<std::size_t> &exempt, const Point &source,
             const Point &target)
    {
        for (std::size_t obstacle : exempt) {
            const Box &box = index.obstacles()[obstacle];
            const bool holdsSource = box.contains(source);
            const bool holdsTarget = box.contains(target);
            (holdsSource && holdsTarget ? m_both : holdsSource ? m_source : m_target).push_back(&box);
        }
    }

    bool forbidsBend(double x, double y) const
    {
        return insideAny(m_both, x, y) || (insideAny(m_source, x, y) && !onAny(m_target, x, y))
               || (insideAny(m_target, x, y) && !onAny(m_source, x, y));
    }

private:
    static bool insideAny(const std::vector<const Box *> &boxes, double x, double y)
    {
        for (const Box *box : boxes)
            if (box->interiorContains(x, y))
                return true;
        return false;
    }
    static bool onAny(const std::vector<const Box *> &boxes, double x, double y)
    {
        for (const Box *box : boxes)
            if (box->contains(Point(x, y)))
                return true;
        return false;
    }

    std::vector<const Box *> m_both;
    std::vector<const Box *> m_source;
    std::vector<const Box *> m_target;
};

} // namespace

// States are graph nodes times the direction of travel.
struct OrthogonalSearch::Grid {
    std::vector<double> xs;
    std::vector<double> ys;
    std::size_t sourceColumn = 0;
    std::size_t sourceRow = 0;
    std::size_t targetColumn = 0;
    std::size_t targetRow = 0;

    // Remaining length: never overestimates, and never drops by more than a step costs.
    double remainingLength(const SightGraph::Node &node) const
    {
        return std::abs(xs[node.column] - xs[targetColumn]) + std::abs(ys[node.row] - ys[targetRow]);
    }

    // The fewest bends left going on in `direction`, whatever the obstacles: two when the
    // target lies behind, one when it lies aside. Only a bend lowers it, by one.
    int bendsLeft(const SightGraph::Node &node, int direction) const
    {
        const long across = long(targetColumn) - long(node.column);
        const long down = long(targetRow) - long(node.row);
        const bool horizontal = direction % 2 == 0;
        const long ahead = (horizontal ? across : down) * (direction < 2 ? 1 : -1);
        if (ahead < 0)
            return 2;
        return (horizontal ? down : across) != 0 ? 1 : 0;
    }
};

SearchResult OrthogonalSearch::findRoute(const ObstacleIndex &index, const Point &source,
                                         const Point &target,
                                         const std::vector<std::size_t> &exempt, Reach reach)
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
    const double weight = reach == Reach::Near ? nearWeight : 1.0;
    // The route depends on every area searched for it: a search that found no way out of
    // the end boxes straight decided the kind of route the next one looks for.
    Box searched = ends;
    for (bool straightExits : {true, false}) {
        double margin = startMargin;
        for (int attempt = 0; attempt < maximumAttempts; ++attempt) {
            const Box area = grown(ends, margin);
            searched = {std::min(searched.left, area.left), std::min(searched.top, area.top),
                        std::max(searched.right, area.right), std::max(searched.bottom, area.bottom)};
            PolyLine route;
            const double cost = searchArea(index, area, source, target, exempt, straightExits, weight, route);
            if (cost < infinity) {
                // A route that leaves the area goes more than the margin beyond the ends'
                // bounds and back, with two bends at least.
                const double needed = (cost - manhattan) / 2 - bendCost;
                const bool enough = reach == Reach::Near ? needed <= nearSlack * margin || attempt > 0
                                                         : needed <= margin;
                if (enough || attempt + 1 == maximumAttempts) {
                    result.route = std::move(route);
                    result.searchArea = searched;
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
                                    double weight, PolyLine &route)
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
    m_lineSort.sortUnique(grid.xs);
    m_lineSort.sortUnique(grid.ys);
    grid.sourceColumn = indexOf(grid.xs, source.x);
    grid.sourceRow = indexOf(grid.ys, source.y);
    grid.targetColumn = indexOf(grid.xs, target.x);
    grid.targetRow = indexOf(grid.ys, target.y);
    const SightGraph::Lines lines{&grid.xs, &grid.ys, &near, &exempt};
    m_graph.build(lines, index, {{grid.sourceColumn, grid.sourceRow}, {grid.targetColumn, grid.targetRow}});
    const double cost = search(grid, index, exempt, straightExits, weight);
    if (cost < infinity) {
        route = tracePath(grid);
        route.ps.front() = source;
        route.ps.back() = target;
    }
    return cost;
}

double OrthogonalSearch::search(const Grid &grid, const ObstacleIndex &index,
                                const std::vector<std::size_t> &exempt, bool straightExits,
                                double weight)
{
    const std::vector<SightGraph::Node> &nodes = m_graph.nodes();
    if (m_records.size() < nodes.size() * 4)
        m_records.resize(nodes.size() * 4, {infinity, noParent, 0, false});
    if (++m_search == 1U << 31) {
        for (Record &record : m_records)
            record.search = 0;
        m_search = 1;
    }
    const std::uint32_t source = m_graph.nodeAt(grid.sourceColumn, grid.sourceRow);
    const std::uint32_t target = m_graph.nodeAt(grid.targetColumn, grid.targetRow);
    countBendsToTarget(target);
    const BendRule bends(index, exempt, Point(grid.xs[grid.sourceColumn], grid.ys[grid.sourceRow]),
                         Point(grid.xs[grid.targetColumn], grid.ys[grid.targetRow]));

    // The estimate adds the fewest bends still needed, by the chains and by the direction,
    // to the remaining length; each only falls by what a step costs, so that, unweighted, a
    // state's first expansion is its best. Weighted, a state is expanded once too and a
    // cheaper way to it found later is dropped: the route found still costs at most the
    // weight times the least, and states are not looked at again and again.
    // The earliest entry offered since the last pop waits beside the open list: most often it
    // is the next to expand, and so never enters the list. Entries are strictly ordered, so
    // the order of expansion is that of the list alone.
    SearchOpenList &open = m_open;
    open.clear();
    OpenEntry waiting{};
    bool anyWaiting = false;
    auto add = [&](const OpenEntry &entry) {
        if (!anyWaiting) {
            waiting = entry;
            anyWaiting = true;
        } else if (searchEntryLater(waiting, entry)) {
            open.push(waiting);
            waiting = entry;
        } else {
            open.push(entry);
        }
    };
    auto takeEarliest = [&]() {
        if (anyWaiting && (open.empty() || !searchEntryLater(waiting, open.front()))) {
            anyWaiting = false;
            return waiting;
        }
        return open.pop();
    };
    auto offer = [&](std::uint32_t node, int direction, double cost, std::uint32_t parent) {
        const std::uint32_t state = node * 4 + std::uint32_t(direction);
        Record &record = m_records[state];
        if (record.search != m_search)
            record = {infinity, noParent, m_search, false};
        const std::uint16_t bends = m_bendsToTarget[nodes[node].chain[direction % 2]];
        if (record.cost <= cost || record.expanded || bends == unreached)
            return;
        record = {cost, parent, m_search, false};
        const int fewest = std::max(int(bends), grid.bendsLeft(nodes[node], direction));
        add({cost + weight * (grid.remainingLength(nodes[node]) + bendCost * fewest), cost, state});
    };
    for (int direction = 0; direction < 4; ++direction)
        offer(source, direction, 0.0, noParent);

    while (anyWaiting || !open.empty()) {
        const OpenEntry entry = takeEarliest();
        const std::uint32_t state = entry.state;
        if (entry.cost > m_records[state].cost)
            continue;
        m_records[state].expanded = true;
        const std::uint32_t at = state / 4;
        if (at == target) {
            m_goalState = state;
            return entry.cost;
        }
        const int direction = int(state % 4);
        const SightGraph::Node &node = nodes[at];
        auto stepTo = [&](std::uint32_t next, int along) {
            return along % 2 == 0 ? stepLength(grid.xs[node.column], grid.xs[nodes[next].column])
                                  : stepLength(grid.ys[node.row], grid.ys[nodes[next].row]);
        };
        const std::uint32_t ahead = node.next[direction];
        if (ahead != SightGraph::noNode)
            offer(ahead, direction, entry.cost + stepTo(ahead, direction), state);
        // A bend and the step after it are one move, so that bent states need no entry of
        // their own in the open list.
        bool mayBend = !straightExits;
        bool bendChecked = !straightExits;
        for (int turn : {1, 3}) {
            const int side = (direction + turn) % 4;
            const std::uint32_t beside = node.next[side];
            if (beside == SightGraph::noNode)
                continue;
            if (!bendChecked) {
                mayBend = !bends.forbidsBend(grid.xs[node.column], grid.ys[node.row]);
                bendChecked = true;
            }
            if (mayBend)
                offer(beside, side, entry.cost + bendCost + stepTo(beside, side), state);
        }
    }
    return infinity;
}

// Bends out of an obstacle that holds an end are allowed, so that the count is a lower
// bound for both kinds of search.
void OrthogonalSearch::countBendsToTarget(std::uint32_t target)
{
    m_graph.countBendsTo(target, m_bendsToTarget, m_chainQueue);
}

PolyLine OrthogonalSearch::tracePath(const Grid &grid) const
{
    // Walking back from the goal, a change of axis marks a corner of the route. Costs only
    // fall when a state gets a new parent, so parents cannot form a cycle; the walk is
    // bounded all the same.
    const std::vector<SightGraph::Node> &nodes = m_graph.nodes();
    auto point = [&](std::uint32_t state) {
        const SightGraph::Node &node = nodes[state / 4];
        return Point(grid.xs[node.column], grid.ys[node.row]);
    };
    std::vector<Point> reversed{point(m_goalState)};
    std::uint32_t state = m_goalState;
    for (std::size_t steps = 0; m_records[state].parent != noParent && steps < m_records.size(); ++steps) {
        const std::uint32_t parent = m_records[state].parent;
        if (parent % 2 != state % 2 && point(parent) != reversed.back())
            reversed.push_back(point(parent));
        state = parent;
    }
    if (point(state) != reversed.back())
        reversed.push_back(point(state));
    PolyLine route;
    route.ps.assign(reversed.rbegin(), reversed.rend());
    return route;
}

} // namespace Avoid
