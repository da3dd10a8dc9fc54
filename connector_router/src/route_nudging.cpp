#include "route_nudging.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Avoid {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// How far, in spacings per segment, a group looks for the obstacles that bound it.
constexpr double reachPerSegment = 4.0;

// A route being nudged. Only the points from `fixedUntil` to before `fixedFrom` may move:
// the parts before and after them lie inside the obstacles that hold the ends.
struct WorkRoute {
    std::vector<Point> points;
    std::size_t fixedUntil = 0;
    std::size_t fixedFrom = 0;
};

// Coordinate along the axis a segment runs on, and across it.
double along(const Point &point, bool horizontal) { return horizontal ? point.x : point.y; }
double across(const Point &point, bool horizontal) { return horizontal ? point.y : point.x; }
double &acrossRef(Point &point, bool horizontal) { return horizontal ? point.y : point.x; }

struct Segment {
    std::size_t route;
    std::size_t first; // the segment runs from point `first` to point `first + 1`
    double line;
    double low;
    double high;
    // Which way the route goes off the line beyond each end: -1, +1, or 0 when it ends.
    int lowTurn;
    int highTurn;
};

// The point where the segment from `end` towards `next` leaves the last obstacle holding
// `end`, but not beyond `next`.
Point exitPoint(const Point &end, const Point &next, const ObstacleIndex &index,
                const std::vector<std::size_t> &endObstacles)
{
    const bool horizontal = end.y == next.y;
    const double direction = along(next, horizontal) >= along(end, horizontal) ? 1.0 : -1.0;
    double reach = along(end, horizontal);
    for (std::size_t obstacle : endObstacles) {
        const Box &box = index.obstacles()[obstacle];
        if (!box.contains(end))
            continue;
        const double side = horizontal ? (direction > 0 ? box.right : box.left)
                                       : (direction > 0 ? box.bottom : box.top);
        reach = direction > 0 ? std::max(reach, side) : std::min(reach, side);
    }
    const double limit = along(next, horizontal);
    reach = direction > 0 ? std::min(reach, limit) : std::max(reach, limit);
    return horizontal ? Point(reach, end.y) : Point(end.x, reach);
}

// The route with a doubled point where each end part leaves its obstacles: the segment
// between the two copies has no length until the part beyond it moves.
WorkRoute workRouteOf(const NudgingRoute &input, const ObstacleIndex &index)
{
    const std::vector<Point> &points = input.route->ps;
    WorkRoute work;
    if (points.size() < 2 || points.front() == points.back()) {
        work.points = points;
        work.fixedUntil = points.size();
        work.fixedFrom = 0;
        return work;
    }
    const Point sourceExit = exitPoint(points[0], points[1], index, *input.endObstacles);
    const std::size_t last = points.size() - 1;
    const Point targetExit = exitPoint(points[last], points[last - 1], index, *input.endObstacles);
    work.points = {points[0], sourceExit, sourceExit};
    work.points.insert(work.points.end(), points.begin() + 1, points.end() - 1);
    work.points.insert(work.points.end(), {targetExit, targetExit, points[last]});
    work.fixedUntil = 2;
    work.fixedFrom = work.points.size() - 2;
    return work;
}

// Which way the route leaves the line at point `at`, looking from `at` away from `towards`.
int turnBeyond(const WorkRoute &route, std::size_t at, bool forwards, bool horizontal)
{
    const double line = across(route.points[at], horizontal);
    for (std::size_t next = at; forwards ? next + 1 < route.points.size() : next > 0;) {
        next = forwards ? next + 1 : next - 1;
        const double offset = across(route.points[next], horizontal) - line;
        if (offset != 0.0)
            return offset < 0 ? -1 : 1;
        // Going on along the line: the route ends that way.
        if (along(route.points[next], horizontal) != along(route.points[at], horizontal))
            return 0;
    }
    return 0;
}

std::vector<Segment> movableSegments(const std::vector<WorkRoute> &routes, bool horizontal)
{
    std::vector<Segment> segments;
    for (std::size_t route = 0; route < routes.size(); ++route) {
        const WorkRoute &work = routes[route];
        for (std::size_t first = work.fixedUntil; first + 1 < work.fixedFrom; ++first) {
            const Point &a = work.points[first];
            const Point &b = work.points[first + 1];
            if (a == b || across(a, horizontal) != across(b, horizontal))
                continue;
            const bool forwards = along(b, horizontal) > along(a, horizontal);
            const std::size_t lowPoint = forwards ? first : first + 1;
            const std::size_t highPoint = forwards ? first + 1 : first;
            segments.push_back({route, first, across(a, horizontal),
                                std::min(along(a, horizontal), along(b, horizontal)),
                                std::max(along(a, horizontal), along(b, horizontal)),
                                turnBeyond(work, lowPoint, !forwards, horizontal),
                                turnBeyond(work, highPoint, forwards, horizontal)});
        }
    }
    return segments;
}

// Votes for `a` lying on the lower side of `b`: where one of them ends inside the other's
// span, or both end together, the one that turns to the lower side goes there.
int lowerSideVotes(const Segment &a, const Segment &b)
{
    int votes = 0;
    if (a.low > b.low)
        votes -= a.lowTurn;
    else if (b.low > a.low)
        votes += b.lowTurn;
    else
        votes += (b.lowTurn - a.lowTurn) / 2;
    if (a.high < b.high)
        votes -= a.highTurn;
    else if (b.high < a.high)
        votes += b.highTurn;
    else
        votes += (b.highTurn - a.highTurn) / 2;
    return votes;
}

// The free space across the group's span: from the nearest obstacle side on the lower
// side to the nearest on the upper side, within the reach.
std::pair<double, double> freeSpace(const ObstacleIndex &index, bool horizontal, double line,
                                    double low, double high, double reach)
{
    double lower = line - reach;
    double upper = line + reach;
    const Box band = horizontal ? Box{low, lower, high, upper} : Box{lower, low, upper, high};
    for (std::size_t obstacle : index.obstaclesTouching(band)) {
        const Box &box = index.obstacles()[obstacle];
        const double boxLow = horizontal ? box.left : box.top;
        const double boxHigh = horizontal ? box.right : box.bottom;
        if (boxHigh <= low || boxLow >= high)
            continue;
        const double sideLow = horizontal ? box.top : box.left;
        const double sideHigh = horizontal ? box.bottom : box.right;
        if (sideHigh <= line)
            lower = std::max(lower, sideHigh);
        else if (sideLow >= line)
            upper = std::min(upper, sideLow);
    }
    return {lower, upper};
}

// New lines for the members of one group, given in their order from the lower side.
std::vector<double> spreadLines(std::size_t count, double line, std::pair<double, double> space,
                                const NudgingSettings &settings)
{
    const auto [lower, upper] = space;
    double spacing = settings.spacing;
    if (count > 1 && spacing * double(count - 1) > upper - lower)
        spacing = (upper - lower) / double(count - 1);
    const double width = spacing * double(count - 1);
    double start = settings.centreInFreeSpace ? (lower + upper - width) / 2 : line - width / 2;
    start = std::min(std::max(start, lower), upper - width);
    std::vector<double> lines;
    for (std::size_t member = 0; member < count; ++member)
        lines.push_back(start + spacing * double(member));
    return lines;
}

void nudgeGroup(std::vector<WorkRoute> &routes, std::vector<Segment> group, bool horizontal,
                const ObstacleIndex &index, const NudgingSettings &settings)
{
    std::vector<int> score(group.size(), 0);
    for (std::size_t a = 0; a < group.size(); ++a)
        for (std::size_t b = 0; b < group.size(); ++b)
            if (a != b)
                score[a] += lowerSideVotes(group[a], group[b]);
    std::vector<std::size_t> order(group.size());
    for (std::size_t member = 0; member < order.size(); ++member)
        order[member] = member;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (score[a] != score[b])
            return score[a] > score[b];
        return group[a].route < group[b].route;
    });
    double low = group.front().low;
    double high = group.front().high;
    for (const Segment &segment : group) {
        low = std::min(low, segment.low);
        high = std::max(high, segment.high);
    }
    const double line = group.front().line;
    const double reach = settings.spacing * reachPerSegment * double(group.size() + 1);
    const std::vector<double> lines =
        spreadLines(group.size(), line, freeSpace(index, horizontal, line, low, high, reach), settings);
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const Segment &segment = group[order[rank]];
        WorkRoute &route = routes[segment.route];
        acrossRef(route.points[segment.first], horizontal) = lines[rank];
        acrossRef(route.points[segment.first + 1], horizontal) = lines[rank];
    }
}

void nudgeAxis(std::vector<WorkRoute> &routes, bool horizontal, const ObstacleIndex &index,
               const NudgingSettings &settings)
{
    std::vector<Segment> segments = movableSegments(routes, horizontal);
    std::sort(segments.begin(), segments.end(), [](const Segment &a, const Segment &b) {
        if (a.line != b.line)
            return a.line < b.line;
        if (a.low != b.low)
            return a.low < b.low;
        if (a.route != b.route)
            return a.route < b.route;
        return a.first < b.first;
    });
    // Groups: runs on one line whose spans overlap for more than a point.
    std::size_t begin = 0;
    while (begin < segments.size()) {
        std::size_t end = begin + 1;
        double reached = segments[begin].high;
        while (end < segments.size() && segments[end].line == segments[begin].line
               && segments[end].low < reached) {
            reached = std::max(reached, segments[end].high);
            ++end;
        }
        if (end - begin > 1)
            nudgeGroup(routes, std::vector<Segment>(segments.begin() + std::ptrdiff_t(begin),
                                                    segments.begin() + std::ptrdiff_t(end)),
                       horizontal, index, settings);
        begin = end;
    }
}

// Drops repeated points and points that do not turn, keeping both ends.
std::vector<Point> withoutStraightPoints(const std::vector<Point> &points)
{
    std::vector<Point> kept;
    for (const Point &point : points) {
        if (!kept.empty() && kept.back() == point)
            continue;
        if (kept.size() >= 2) {
            const Point &before = kept[kept.size() - 2];
            const Point &middle = kept.back();
            if ((before.x == middle.x && middle.x == point.x)
                || (before.y == middle.y && middle.y == point.y))
                kept.pop_back();
        }
        kept.push_back(point);
    }
    if (kept.size() == 1)
        kept.push_back(kept.front());
    return kept;
}

} // namespace

std::vector<PolyLine> nudgedRoutes(const std::vector<NudgingRoute> &routes,
                                   const ObstacleIndex &index, const NudgingSettings &settings)
{
    std::vector<WorkRoute> work;
    work.reserve(routes.size());
    for (const NudgingRoute &route : routes)
        work.push_back(workRouteOf(route, index));
    if (settings.spacing > 0.0) {
        nudgeAxis(work, true, index, settings);
        nudgeAxis(work, false, index, settings);
    }
    std::vector<PolyLine> nudged(routes.size());
    for (std::size_t route = 0; route < routes.size(); ++route)
        nudged[route].ps = routes[route].route->ps.size() < 2 ? routes[route].route->ps
                                                              : withoutStraightPoints(work[route].points);
    return nudged;
}

} // namespace Avoid
