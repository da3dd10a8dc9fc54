#include "route_nudging.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

namespace Avoid {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// How far, in spacings per segment, a group looks for the obstacles that bound it.
constexpr double reachPerSegment = 4.0;
// Passes after the sixth move few segments, by little, on diagrams of hundreds of boxes,
// but cost as much as the first ones.
constexpr int maximumPasses = 6;
// How often a group's spacing may halve to fit its members' ranges.
constexpr int maximumSpacingHalvings = 6;

// A route being nudged. The points before `sourceStep` and after `targetStep` (each end and
// the point where the route leaves the obstacles holding it) never move; each of the two
// step points starts as a copy of the exit and moves with the segment beyond it, so that
// the route steps aside along the obstacle's side. A frozen route does not move at all.
struct WorkRoute {
    std::vector<Point> points;
    std::size_t sourceStep = 0;
    std::size_t targetStep = 0;
    // The obstacles the route leaves its ends through, when the ends lie in one; copies, so
    // that a work route kept for the next nudging does not refer into a rebuilt index.
    std::optional<Box> sourceObstacle;
    std::optional<Box> targetObstacle;
    bool frozen = true;
};

bool sameBox(const Box &a, const Box &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool sameObstacle(const std::optional<Box> &a, const std::optional<Box> &b)
{
    return a.has_value() == b.has_value() && (!a || sameBox(*a, *b));
}

bool sameWorkRoute(const WorkRoute &a, const WorkRoute &b)
{
    return a.points == b.points && a.sourceStep == b.sourceStep && a.targetStep == b.targetStep
        && a.frozen == b.frozen && sameObstacle(a.sourceObstacle, b.sourceObstacle)
        && sameObstacle(a.targetObstacle, b.targetObstacle);
}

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
    // False for the parts that hold an end point, which the others make room for.
    bool movable;
};

// Where the first segment of a route, walked from one end, leaves the last of the
// obstacles that hold that end (at most at the segment's other end), and the obstacle it
// leaves through; an end in no obstacle is its own exit.
struct EndExit {
    Point point;
    const Box *obstacle = nullptr;
};

EndExit endExitOf(const Point &end, const Point &next, const ObstacleIndex &index,
                  const std::vector<std::size_t> &endObstacles)
{
    const bool horizontal = end.y == next.y;
    const bool forwards = along(next, horizontal) >= along(end, horizontal);
    EndExit exit;
    double reach = along(end, horizontal);
    for (std::size_t obstacle : endObstacles) {
        const Box &box = index.obstacles()[obstacle];
        if (!box.contains(end))
            continue;
        const double side = horizontal ? (forwards ? box.right : box.left)
                                       : (forwards ? box.bottom : box.top);
        if (forwards ? side > reach : side < reach) {
            reach = side;
            exit.obstacle = &box;
        }
    }
    const double limit = along(next, horizontal);
    reach = forwards ? std::min(reach, limit) : std::max(reach, limit);
    exit.point = horizontal ? Point(reach, end.y) : Point(end.x, reach);
    return exit;
}

// Where a segment can be cut so that its parts can move apart: it runs along the side of
// obstacles on one side and further on along obstacles on the other side, so that, whole,
// it has no room to move either way. Each cut lies midway in the gap between two such
// obstacles, in the order from `from` to `to`.
std::vector<double> cutsBetweenSides(const Point &from, const Point &to, const ObstacleIndex &index)
{
    const bool horizontal = from.y == to.y;
    const double line = across(from, horizontal);
    const double low = std::min(along(from, horizontal), along(to, horizontal));
    const double high = std::max(along(from, horizontal), along(to, horizontal));
    // Along the span: where an obstacle side lies on the line, and which side it holds.
    std::vector<std::pair<std::pair<double, double>, bool>> touching;
    for (std::size_t obstacle : index.obstaclesTouching(Box::spanning(from, to))) {
        const Box &box = index.obstacles()[obstacle];
        const double boxLow = std::max(low, horizontal ? box.left : box.top);
        const double boxHigh = std::min(high, horizontal ? box.right : box.bottom);
        if (boxHigh <= boxLow)
            continue;
        const double sideLow = horizontal ? box.top : box.left;
        const double sideHigh = horizontal ? box.bottom : box.right;
        if (sideHigh == line || sideLow == line)
            touching.push_back({{boxLow, boxHigh}, sideHigh == line});
    }
    std::sort(touching.begin(), touching.end());
    std::vector<double> cuts;
    for (std::size_t at = 1; at < touching.size(); ++at) {
        const auto &[span, below] = touching[at];
        if (below == touching[at - 1].second)
            continue;
        // The last obstacle on the other side must end before this one starts.
        double end = -infinity;
        for (std::size_t before = 0; before < at; ++before)
            if (touching[before].second != below)
                end = std::max(end, touching[before].first.second);
        bool sameSideBetween = false;
        for (std::size_t before = 0; before < at; ++before)
            sameSideBetween = sameSideBetween
                || (touching[before].second == below && touching[before].first.second > end);
        if (end < span.first && !sameSideBetween)
            cuts.push_back((end + span.first) / 2);
    }
    if (along(to, horizontal) < along(from, horizontal))
        std::reverse(cuts.begin(), cuts.end());
    return cuts;
}

// Cuts the movable segments that have no room as a whole (cutsBetweenSides): each cut is
// two points on one spot, which become a short step across when the parts move apart.
void cutPinnedSegments(WorkRoute &work, const ObstacleIndex &index)
{
    std::vector<Point> points(work.points.begin(), work.points.begin() + std::ptrdiff_t(work.sourceStep) + 1);
    for (std::size_t first = work.sourceStep; first < work.targetStep; ++first) {
        const Point &from = work.points[first];
        const Point &to = work.points[first + 1];
        if (from != to) {
            const bool horizontal = from.y == to.y;
            for (double cut : cutsBetweenSides(from, to, index)) {
                const Point point = horizontal ? Point(cut, from.y) : Point(from.x, cut);
                points.insert(points.end(), {point, point});
            }
        }
        points.push_back(to);
    }
    const std::size_t added = points.size() - (work.targetStep + 1);
    points.insert(points.end(), work.points.begin() + std::ptrdiff_t(work.targetStep) + 1, work.points.end());
    work.points = std::move(points);
    work.targetStep += added;
}

// The route with a step point after each end's exit (see WorkRoute).
WorkRoute workRouteOf(const NudgingRoute &input, const ObstacleIndex &index)
{
    const std::vector<Point> &points = input.route->ps;
    WorkRoute work;
    work.points = points;
    if (points.size() < 2 || points.front() == points.back())
        return work;
    const std::size_t last = points.size() - 1;
    const EndExit source = endExitOf(points[0], points[1], index, *input.endObstacles);
    const EndExit target = endExitOf(points[last], points[last - 1], index, *input.endObstacles);
    // Exits on one straight route that pass each other leave nothing to move.
    if (last == 1) {
        const bool horizontal = points[0].y == points[1].y;
        const double direction = along(points[1], horizontal) >= along(points[0], horizontal) ? 1.0 : -1.0;
        if ((along(source.point, horizontal) - along(target.point, horizontal)) * direction > 0)
            return work;
    }
    work.points = {points[0], source.point, source.point};
    work.sourceStep = 2;
    work.points.insert(work.points.end(), points.begin() + 1, points.end() - 1);
    work.targetStep = work.points.size();
    work.points.insert(work.points.end(), {target.point, target.point, points[last]});
    if (source.obstacle)
        work.sourceObstacle = *source.obstacle;
    if (target.obstacle)
        work.targetObstacle = *target.obstacle;
    work.frozen = false;
    cutPinnedSegments(work, index);
    return work;
}

// Which way the route leaves the line of point `at`, looking on from it forwards or
// backwards along the route.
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

// Only segments between the two step points move.
bool movable(const WorkRoute &route, std::size_t first)
{
    return !route.frozen && first >= route.sourceStep && first + 1 <= route.targetStep;
}

// Appends the segments of one route that run along the axis.
void appendSegmentsAlong(const WorkRoute &work, std::size_t route, bool horizontal,
                         std::vector<Segment> &segments)
{
    for (std::size_t first = 0; first + 1 < work.points.size(); ++first) {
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
                            turnBeyond(work, highPoint, forwards, horizontal),
                            movable(work, first)});
    }
}

// The order segments are grouped and spread in; total, as no two segments share route and
// first point.
bool segmentBefore(const Segment &a, const Segment &b)
{
    return std::tie(a.line, a.low, a.route, a.first) < std::tie(b.line, b.low, b.route, b.first);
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

// The reach of a group: how far from its lines it looks for obstacles and other groups.
double reachOf(std::size_t memberCount, const NudgingSettings &settings)
{
    return settings.spacing * reachPerSegment * double(memberCount + 1);
}

// The band beside a segment whose obstacles bound its free space.
Box freeSpaceBand(const Segment &segment, bool horizontal, double reach)
{
    return horizontal ? Box{segment.low, segment.line - reach, segment.high, segment.line + reach}
                      : Box{segment.line - reach, segment.low, segment.line + reach, segment.high};
}

// The free space beside a segment's span: from the nearest obstacle side on the lower
// side to the nearest on the upper side, within the reach.
std::pair<double, double> freeSpace(const ObstacleIndex &index, bool horizontal,
                                    const Segment &segment, double reach)
{
    const double line = segment.line;
    const double low = segment.low;
    const double high = segment.high;
    double lower = line - reach;
    double upper = line + reach;
    index.visitObstaclesTouching(freeSpaceBand(segment, horizontal, reach), [&](const Box &box) {
        const double boxLow = horizontal ? box.left : box.top;
        const double boxHigh = horizontal ? box.right : box.bottom;
        if (boxHigh <= low || boxLow >= high)
            return;
        const double sideLow = horizontal ? box.top : box.left;
        const double sideHigh = horizontal ? box.bottom : box.right;
        if (sideHigh <= line)
            lower = std::max(lower, sideHigh);
        else if (sideLow >= line)
            upper = std::min(upper, sideLow);
    });
    return {lower, upper};
}

// New lines for the members of one group, given in their order from the lower side, each
// within its own range, the spacing apart except where `together` lets a member share the
// line of the one before (parts that cannot move, on one line). The group is first spread
// evenly (around `line` or the middle of the space, or from `line` at the `anchor` member
// when there is one: the first that cannot move, else one that should keep its line);
// then each line is pushed into its range and past its lower neighbour, and back below
// its upper neighbour. Where the ranges leave too little room the spacing shrinks; false
// when even that does not fit them all, and the lines are then only kept within the ranges.
bool placeLines(double line, std::pair<double, double> space,
                const std::vector<std::pair<double, double>> &ranges,
                const std::vector<bool> &together, std::size_t anchor,
                const NudgingSettings &settings, std::vector<double> &lines)
{
    const std::size_t count = ranges.size();
    std::vector<double> slot(count, 0.0);
    for (std::size_t rank = 1; rank < count; ++rank)
        slot[rank] = slot[rank - 1] + (together[rank] ? 0.0 : 1.0);
    const double gaps = count > 0 ? slot.back() : 0.0;
    const double width = space.second - space.first;
    double spacing = gaps > 0 ? std::min(settings.spacing, width / gaps) : 0.0;
    lines.assign(count, line);
    for (int attempt = 0; attempt < maximumSpacingHalvings; ++attempt, spacing /= 2) {
        const double spread = spacing * gaps;
        double start = settings.centreInFreeSpace ? (space.first + space.second - spread) / 2
                                                  : line - spread / 2;
        if (anchor < count)
            start = line - spacing * slot[anchor];
        start = std::min(std::max(start, space.first), space.second - spread);
        for (std::size_t rank = 0; rank < count; ++rank) {
            lines[rank] = std::max(start + spacing * slot[rank], ranges[rank].first);
            if (rank > 0)
                lines[rank] = std::max(lines[rank], lines[rank - 1] + (together[rank] ? 0.0 : spacing));
        }
        bool fits = true;
        for (std::size_t rank = count; rank-- > 0;) {
            lines[rank] = std::min(lines[rank], ranges[rank].second);
            if (rank + 1 < count)
                lines[rank] = std::min(lines[rank],
                                       lines[rank + 1] - (together[rank + 1] ? 0.0 : spacing));
            fits = fits && lines[rank] >= ranges[rank].first;
        }
        if (fits)
            return true;
    }
    for (std::size_t rank = 0; rank < count; ++rank)
        lines[rank] = std::min(std::max(lines[rank], ranges[rank].first), ranges[rank].second);
    return false;
}

// The segments of one axis, sorted by the line they started the pass on, with the group
// each belongs to; `line` follows the segment as groups move it, and the segments moved so
// far in the pass are also listed by their new line.
struct AxisSegments {
    std::vector<Segment> segments;
    std::vector<double> startLines;
    std::vector<std::size_t> groupOf;
    std::multimap<double, std::size_t> moved;
};

// Narrows a member's range so that it keeps the spacing from the segments of other groups
// beside its span, wherever they have moved in this pass: those that started the pass
// within twice the reach of its line. Only segments on a line less than the spacing
// outside the range can narrow it, so only those are looked at: the ones still on their
// first line by that line, the moved ones by their new line.
void keepClearOfOtherGroups(const AxisSegments &all, std::size_t member, double reach,
                            double spacing, std::pair<double, double> &range)
{
    const Segment &segment = all.segments[member];
    const double startLine = all.startLines[member];
    const double lowest = range.first - spacing;
    const double highest = range.second + spacing;
    auto narrow = [&](std::size_t other) {
        const Segment &beside = all.segments[other];
        if (all.groupOf[other] == all.groupOf[member] || beside.low >= segment.high
            || segment.low >= beside.high || all.startLines[other] < startLine - 2 * reach
            || all.startLines[other] > startLine + 2 * reach)
            return;
        if (beside.line <= segment.line)
            range.first = std::max(range.first, std::min(segment.line, beside.line + spacing));
        else
            range.second = std::min(range.second, std::max(segment.line, beside.line - spacing));
    };
    const auto begin = std::lower_bound(all.startLines.begin(), all.startLines.end(),
                                        std::max(startLine - 2 * reach, lowest));
    const auto end = std::upper_bound(all.startLines.begin(), all.startLines.end(),
                                      std::min(startLine + 2 * reach, highest));
    for (auto at = begin; at < end; ++at)
        narrow(std::size_t(at - all.startLines.begin()));
    for (auto at = all.moved.lower_bound(lowest); at != all.moved.end() && at->first <= highest; ++at)
        narrow(at->second);
}

// The moves that spread one group: which member (by its place in the group) goes to which
// line, in the order they are made.
using GroupMoves = std::vector<std::pair<std::size_t, double>>;

// A member's free space beside its span, and what keepClearOfOtherGroups left of it.
struct MemberRanges {
    std::pair<double, double> free;
    std::pair<double, double> clear;
};

// How one group spreads, from the routes and the lines of the other groups as they are now.
GroupMoves spreadGroup(const std::vector<WorkRoute> &routes, const AxisSegments &all,
                       const std::vector<std::size_t> &members, bool horizontal,
                       const ObstacleIndex &index, const NudgingSettings &settings,
                       std::vector<MemberRanges> &memberRanges)
{
    std::vector<Segment> group;
    for (std::size_t member : members)
        group.push_back(all.segments[member]);
    // Members are sorted by line: the middle of their lines stands for the group.
    const double line = (group.front().line + group.back().line) / 2;
    const double reach = reachOf(group.size(), settings);

    // Each member's range: the free space beside its own span, clear of other groups;
    // fixed parts stay on their line; a segment that leaves an end obstacle steps aside
    // along its side, so it stays level with that side. The members spread over the space
    // they all share.
    memberRanges.clear();
    std::vector<std::pair<double, double>> ranges;
    std::pair<double, double> space{-infinity, infinity};
    std::pair<double, double> anySpace{infinity, -infinity};
    for (std::size_t member = 0; member < group.size(); ++member) {
        const Segment &segment = group[member];
        ranges.push_back(freeSpace(index, horizontal, segment, reach));
        const std::pair<double, double> free = ranges.back();
        keepClearOfOtherGroups(all, members[member], reach, settings.spacing, ranges.back());
        memberRanges.push_back({free, ranges.back()});
        space.first = std::max(space.first, ranges.back().first);
        space.second = std::min(space.second, ranges.back().second);
        anySpace.first = std::min(anySpace.first, ranges.back().first);
        anySpace.second = std::max(anySpace.second, ranges.back().second);
    }
    if (space.first >= space.second)
        space = anySpace;
    // Where that leaves no room, it steps beyond the side's corner instead.
    auto keepLevelWith = [&](std::pair<double, double> &range, const std::optional<Box> &obstacle) {
        if (!obstacle)
            return;
        const std::pair<double, double> level{
            std::max(range.first, horizontal ? obstacle->top : obstacle->left),
            std::min(range.second, horizontal ? obstacle->bottom : obstacle->right)};
        if (level.first < level.second)
            range = level;
    };
    for (std::size_t member = 0; member < group.size(); ++member) {
        const Segment &segment = group[member];
        const WorkRoute &route = routes[segment.route];
        if (!segment.movable)
            ranges[member] = {segment.line, segment.line};
        if (segment.movable && segment.first == route.sourceStep)
            keepLevelWith(ranges[member], route.sourceObstacle);
        if (segment.movable && segment.first + 1 == route.targetStep)
            keepLevelWith(ranges[member], route.targetObstacle);
    }

    // Members that cannot move, or have no room to.
    auto pinned = [&](std::size_t member) {
        return !group[member].movable || ranges[member].first == ranges[member].second;
    };
    // Members whose segment starts where the route leaves the box of an end.
    auto leavesEndBox = [&](std::size_t member) {
        const Segment &segment = group[member];
        const WorkRoute &route = routes[segment.route];
        return segment.movable && (segment.first == route.sourceStep || segment.first + 1 == route.targetStep);
    };
    // Members keep the order of their lines. On one line, those that can only go to one
    // side go first or last, the others by their turns, then in route order.
    auto side = [&](std::size_t member) {
        const auto [lower, upper] = ranges[member];
        const double own = group[member].line;
        if (lower == own && upper == own)
            return own == space.first ? 0 : own == space.second ? 2 : 1;
        return upper == own ? 0 : lower == own ? 2 : 1;
    };
    std::vector<int> score(group.size(), 0);
    for (std::size_t a = 0; a < group.size(); ++a)
        for (std::size_t b = 0; b < group.size(); ++b)
            if (a != b)
                score[a] += lowerSideVotes(group[a], group[b]);
    std::vector<std::size_t> order(group.size());
    for (std::size_t member = 0; member < order.size(); ++member)
        order[member] = member;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (group[a].line != group[b].line)
            return group[a].line < group[b].line;
        if (side(a) != side(b))
            return side(a) < side(b);
        if (pinned(a) != pinned(b))
            return pinned(a);
        if (score[a] != score[b])
            return score[a] > score[b];
        return group[a].route < group[b].route;
    });
    std::vector<double> lines;
    auto place = [&]() {
        std::vector<std::pair<double, double>> orderedRanges;
        std::vector<bool> together;
        std::size_t anchor = group.size();
        for (std::size_t rank = 0; rank < order.size(); ++rank) {
            orderedRanges.push_back(ranges[order[rank]]);
            together.push_back(rank > 0 && pinned(order[rank]) && pinned(order[rank - 1])
                               && group[order[rank]].line == group[order[rank - 1]].line);
            if (anchor == group.size() && pinned(order[rank]))
                anchor = rank;
        }
        // Spread round the routed lines with nothing pinned, a member that would have to
        // step aside at the box of its end keeps its line: a step is two bends.
        for (std::size_t rank = 0; anchor == group.size() && !settings.centreInFreeSpace && rank < order.size(); ++rank)
            if (leavesEndBox(order[rank]))
                anchor = rank;
        const double centre = anchor < group.size() ? group[order[anchor]].line : line;
        return placeLines(centre, space, orderedRanges, together, anchor, settings, lines);
    };
    // A crowded corridor whose ranges do not fit that order: the members that must stay
    // lowest go first.
    if (!place()) {
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return ranges[a].second < ranges[b].second;
        });
        place();
    }
    GroupMoves moves;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const Segment &segment = group[order[rank]];
        if (segment.movable && lines[rank] != segment.line)
            moves.emplace_back(order[rank], lines[rank]);
    }
    return moves;
}

void makeMoves(std::vector<WorkRoute> &routes, AxisSegments &all,
               const std::vector<std::size_t> &members, bool horizontal, const GroupMoves &moves)
{
    for (const auto &[member, line] : moves) {
        Segment &segment = all.segments[members[member]];
        WorkRoute &route = routes[segment.route];
        acrossRef(route.points[segment.first], horizontal) = line;
        acrossRef(route.points[segment.first + 1], horizontal) = line;
        segment.line = line;
        all.moved.emplace(line, members[member]);
    }
}

// Whether the group holds segments of two routes or more, one of them movable.
bool worthSpreading(const AxisSegments &all, const std::vector<std::size_t> &members)
{
    bool anyMovable = false;
    bool twoRoutes = false;
    for (std::size_t member : members) {
        anyMovable = anyMovable || all.segments[member].movable;
        twoRoutes = twoRoutes || all.segments[member].route != all.segments[members.front()].route;
    }
    return anyMovable && twoRoutes;
}

constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

// One pass as it was made, for the next nudging to compare with and take over.
struct PassRecord {
    // The routes' points at the start of the pass, one route after another.
    std::vector<Point> startPoints;
    // The segments, sorted, on their lines at the start of the pass, and the root of the
    // group of each.
    std::vector<Segment> segments;
    std::vector<std::size_t> groupOf;
    // Each segment's line at the end of the pass.
    std::vector<double> endLines;
    // The moves of the spread groups one group after another, and where each group's lie
    // among them, by the group's root.
    GroupMoves moves;
    std::vector<std::pair<std::size_t, std::size_t>> movesOfGroup;
    // The ranges of the members of spread groups.
    std::vector<MemberRanges> ranges;
};

// What changed since the same pass of the last nudging: the routes whose points differ
// from the recorded ones at the start of the pass, among them those whose work route
// changed, no segment of which counts as recorded, and the obstacles added or removed.
struct PassChanges {
    const PassRecord &base;
    const std::vector<char> &dirtyRoutes;
    const std::vector<std::size_t> &dirtyList;
    const std::vector<char> &changedWork;
    const std::vector<Box> &changedObstacles;
};

// Where each segment of a pass lies in the recorded pass, or none for a new one, and the
// recorded segments that are gone.
struct BaseMatch {
    std::vector<std::size_t> baseIndex;
    std::vector<std::size_t> gone;
};

bool sameSegment(const Segment &a, const Segment &b)
{
    return a.route == b.route && a.first == b.first && a.line == b.line && a.low == b.low
        && a.high == b.high && a.lowTurn == b.lowTurn && a.highTurn == b.highTurn
        && a.movable == b.movable;
}

// The segments of the pass, sorted. With changes, those of unchanged routes are the recorded
// ones, merged with those of the changed routes; a segment of a changed route that is as
// recorded, on a work route that stayed, counts as the recorded one.
std::vector<Segment> sortedSegments(const std::vector<WorkRoute> &routes, bool horizontal,
                                    const PassChanges *changes, BaseMatch &match)
{
    std::vector<Segment> fresh;
    if (!changes) {
        fresh.reserve(routes.size() * 4);
        for (std::size_t route = 0; route < routes.size(); ++route)
            appendSegmentsAlong(routes[route], route, horizontal, fresh);
        std::sort(fresh.begin(), fresh.end(), segmentBefore);
        match.baseIndex.assign(fresh.size(), none);
        return fresh;
    }
    for (std::size_t route : changes->dirtyList)
        appendSegmentsAlong(routes[route], route, horizontal, fresh);
    std::sort(fresh.begin(), fresh.end(), segmentBefore);
    const std::vector<Segment> &kept = changes->base.segments;
    // The recorded segments of the changed routes, by route and first point.
    std::vector<std::size_t> recorded;
    for (std::size_t old = 0; old < kept.size(); ++old)
        if (changes->dirtyRoutes[kept[old].route])
            recorded.push_back(old);
    auto byPlace = [&kept](std::size_t a, std::size_t b) {
        return std::tie(kept[a].route, kept[a].first) < std::tie(kept[b].route, kept[b].first);
    };
    std::sort(recorded.begin(), recorded.end(), byPlace);
    std::vector<char> found(recorded.size(), 0);
    std::vector<std::size_t> freshBase(fresh.size(), none);
    for (std::size_t at = 0; at < fresh.size(); ++at) {
        if (changes->changedWork[fresh[at].route])
            continue;
        const auto place = std::lower_bound(recorded.begin(), recorded.end(), fresh[at],
                                            [&kept](std::size_t old, const Segment &segment) {
                                                return std::tie(kept[old].route, kept[old].first)
                                                    < std::tie(segment.route, segment.first);
                                            });
        if (place != recorded.end() && sameSegment(kept[*place], fresh[at])) {
            freshBase[at] = *place;
            found[std::size_t(place - recorded.begin())] = 1;
        }
    }
    for (std::size_t at = 0; at < recorded.size(); ++at)
        if (!found[at])
            match.gone.push_back(recorded[at]);

    std::vector<Segment> segments;
    segments.reserve(kept.size() + fresh.size());
    match.baseIndex.reserve(kept.size() + fresh.size());
    std::size_t next = 0;
    for (std::size_t old = 0; old < kept.size(); ++old) {
        if (changes->dirtyRoutes[kept[old].route])
            continue;
        for (; next < fresh.size() && segmentBefore(fresh[next], kept[old]); ++next) {
            segments.push_back(fresh[next]);
            match.baseIndex.push_back(freshBase[next]);
        }
        segments.push_back(kept[old]);
        match.baseIndex.push_back(old);
    }
    for (; next < fresh.size(); ++next) {
        segments.push_back(fresh[next]);
        match.baseIndex.push_back(freshBase[next]);
    }
    return segments;
}

// The groups of a pass: the members of the group rooted at r are members[start[r]] to
// members[start[r + 1] - 1], ascending.
struct Groups {
    std::vector<std::size_t> start;
    std::vector<std::size_t> members;
};

// Groups the sorted segments: segments linked by lying closer than the spacing with spans
// that overlap for more than a point. Fills in their start lines and group roots.
Groups groupSegments(AxisSegments &all, const NudgingSettings &settings)
{
    const std::vector<Segment> &segments = all.segments;
    const std::size_t count = segments.size();
    std::vector<std::size_t> parent(count);
    for (std::size_t segment = 0; segment < count; ++segment)
        parent[segment] = segment;
    auto root = [&parent](std::size_t segment) {
        while (parent[segment] != segment)
            segment = parent[segment] = parent[parent[segment]];
        return segment;
    };
    for (std::size_t a = 0; a < count; ++a)
        for (std::size_t b = a + 1; b < count && segments[b].line - segments[a].line <= settings.spacing; ++b)
            if (segments[b].low < segments[a].high && segments[a].low < segments[b].high)
                parent[root(b)] = root(a);
    Groups groups;
    all.startLines.resize(count);
    all.groupOf.resize(count);
    groups.start.assign(count + 1, 0);
    for (std::size_t segment = 0; segment < count; ++segment) {
        all.startLines[segment] = segments[segment].line;
        all.groupOf[segment] = root(segment);
        ++groups.start[all.groupOf[segment] + 1];
    }
    for (std::size_t group = 0; group < count; ++group)
        groups.start[group + 1] += groups.start[group];
    groups.members.resize(count);
    std::vector<std::size_t> fill(groups.start.begin(), groups.start.end() - 1);
    for (std::size_t segment = 0; segment < count; ++segment)
        groups.members[fill[all.groupOf[segment]]++] = segment;
    return groups;
}

// A segment that a group may read otherwise than in the recorded pass: one of a changed
// route, new or gone, or one whose line may be read otherwise. A segment of an unchanged
// route starts on the same line and has the same span in both passes.
struct Watched {
    double startLine;
    double low;
    double high;
    std::size_t segment;     // in this pass, or none for a gone one
    std::size_t baseSegment; // in the recorded pass, or none for a new one
};

// Watched segments in a grid of start lines and spans, to find those beside a member's span
// within a window of start lines without looking at the others.
class WatchedGrid {
public:
    explicit WatchedGrid(const std::vector<Watched> &watched)
    {
        if (watched.empty())
            return;
        m_lines = {watched.front().startLine, watched.front().startLine};
        m_spans = {watched.front().low, watched.front().high};
        for (const Watched &each : watched) {
            m_lines = {std::min(m_lines.first, each.startLine), std::max(m_lines.second, each.startLine)};
            m_spans = {std::min(m_spans.first, each.low), std::max(m_spans.second, each.high)};
        }
        m_rowScale = double(rows) / std::max(1e-9, m_lines.second - m_lines.first);
        m_columnScale = double(columns) / std::max(1e-9, m_spans.second - m_spans.first);
        m_cellStart.assign(rows * columns + 1, 0);
        auto forCells = [&](const Watched &each, auto use) {
            const std::size_t row = rowOf(each.startLine);
            const std::size_t lastColumn = columnOf(each.high);
            for (std::size_t column = columnOf(each.low); column <= lastColumn; ++column)
                use(row * columns + column);
        };
        for (const Watched &each : watched)
            forCells(each, [&](std::size_t cell) { ++m_cellStart[cell + 1]; });
        for (std::size_t cell = 0; cell < rows * columns; ++cell)
            m_cellStart[cell + 1] += m_cellStart[cell];
        m_entries.resize(m_cellStart.back());
        std::vector<std::size_t> fill(m_cellStart.begin(), m_cellStart.end() - 1);
        for (const Watched &each : watched)
            forCells(each, [&](std::size_t cell) { m_entries[fill[cell]++] = each; });
    }

    // Whether `check` holds for every watched segment that starts on a line from `lowest`
    // to `highest` with a span that meets `low` to `high`; it may also be asked about
    // others, and about some more than once.
    template <typename Check>
    bool all(double lowest, double highest, double low, double high, Check check) const
    {
        if (m_entries.empty() || highest < m_lines.first || lowest > m_lines.second
            || high < m_spans.first || low > m_spans.second)
            return true;
        const std::size_t lastRow = rowOf(highest);
        const std::size_t firstColumn = columnOf(low);
        const std::size_t lastColumn = columnOf(high);
        for (std::size_t row = rowOf(lowest); row <= lastRow; ++row)
            for (std::size_t cell = row * columns + firstColumn; cell <= row * columns + lastColumn; ++cell)
                for (std::size_t at = m_cellStart[cell]; at < m_cellStart[cell + 1]; ++at)
                    if (!check(m_entries[at]))
                        return false;
        return true;
    }

private:
    static constexpr std::size_t rows = 48;
    static constexpr std::size_t columns = 16;

    // The cell along one side that a value falls in; `scale` is cells per unit.
    static std::size_t cellOf(double value, std::pair<double, double> extent, double scale, std::size_t count)
    {
        const double cell = (value - extent.first) * scale;
        if (!(cell > 0.0))
            return 0;
        return cell >= double(count) ? count - 1 : std::size_t(cell);
    }
    std::size_t rowOf(double line) const { return cellOf(line, m_lines, m_rowScale, rows); }
    std::size_t columnOf(double along) const { return cellOf(along, m_spans, m_columnScale, columns); }

    std::pair<double, double> m_lines;
    std::pair<double, double> m_spans;
    double m_rowScale = 1.0;
    double m_columnScale = 1.0;
    std::vector<std::size_t> m_cellStart;
    std::vector<Watched> m_entries;
};

// A segment as a group reads it in keepClearOfOtherGroups.
struct ReadSegment {
    double startLine;
    double line;
    double low;
    double high;
};

// Finds the groups of a pass that spread exactly as in the recorded pass. Such a group has
// the same members (all of unchanged routes, forming a whole recorded group), so the same
// start lines, spans and routes, and no changed obstacle in the free-space band of any
// member, so the same free space; then each member's range clear of other groups is the
// recorded one when every segment read otherwise than there leaves it so: a segment read
// there and no longer (a gone one, or one on another line now) did not bound the range,
// and one read now and not there does not cut into it. The groups are spread in the order
// of their roots, and a group whose members stay the same keeps its root, so groups whose
// members stay the same keep their order among each other: only the lines of segments in
// changed groups, and in unchanged groups that came out otherwise, can be read otherwise.
class RecordedPass {
public:
    RecordedPass(const AxisSegments &all, const BaseMatch &match, const Groups &groups,
                 const PassChanges &changes, bool horizontal, const NudgingSettings &settings)
        : m_all(all), m_baseIndex(match.baseIndex), m_changes(changes), m_horizontal(horizontal),
          m_settings(settings)
    {
        const PassRecord &base = changes.base;
        const std::vector<std::size_t> &baseIndex = match.baseIndex;
        std::vector<char> changedBaseGroup(base.segments.size(), 0);
        std::vector<Watched> watched;
        for (std::size_t segment : match.gone) {
            changedBaseGroup[base.groupOf[segment]] = 1;
            const Segment &gone = base.segments[segment];
            watched.push_back({gone.line, gone.low, gone.high, none, segment});
        }
        m_sameMembers.assign(all.segments.size(), 0);
        for (std::size_t group = 0; group < all.segments.size(); ++group) {
            const std::size_t begin = groups.start[group];
            const std::size_t end = groups.start[group + 1];
            if (begin == end)
                continue;
            bool same = true;
            for (std::size_t at = begin; at < end && same; ++at)
                same = baseIndex[groups.members[at]] != none;
            same = same && !changedBaseGroup[base.groupOf[baseIndex[groups.members[begin]]]];
            m_sameMembers[group] = same;
            // A member of an unchanged route still on its start line is read there in both
            // passes until it moves (see noteSpread).
            for (std::size_t at = begin; at < end && !same; ++at)
                if (!stayedInBase(groups.members[at]))
                    watched.push_back(watchedOf(groups.members[at]));
        }
        m_grid.emplace(watched);
    }

    // Whether the group rooted at `root` has the members of a recorded group.
    bool hasSameMembers(std::size_t root) const { return m_sameMembers[root]; }

    // The root of the group in the recorded pass when it spreads as there; else none.
    std::size_t recordedGroup(const std::vector<std::size_t> &members) const
    {
        if (!m_sameMembers[m_all.groupOf[members.front()]])
            return none;
        const std::size_t baseRoot = m_changes.base.groupOf[m_baseIndex[members.front()]];
        const double reach = reachOf(members.size(), m_settings);
        for (std::size_t member : members) {
            const Segment &segment = m_all.segments[member];
            const Box band = freeSpaceBand(segment, m_horizontal, reach);
            for (const Box &obstacle : m_changes.changedObstacles)
                if (obstacle.touches(band))
                    return none;
            const MemberRanges &ranges = m_changes.base.ranges[m_baseIndex[member]];
            auto keepsRange = [&](const Watched &watched) {
                return keepsRangeOf(segment, reach, ranges, watched, baseRoot);
            };
            const double lowest = segment.line - 2 * reach;
            const double highest = segment.line + 2 * reach;
            if (!m_grid->all(lowest, highest, segment.low, segment.high, keepsRange))
                return none;
            for (auto at = m_movedOtherwise.lower_bound(lowest);
                 at != m_movedOtherwise.end() && at->first <= highest; ++at)
                if (!keepsRange(at->second))
                    return none;
        }
        return baseRoot;
    }

    // After a group was spread afresh: watches the members that may now be read otherwise,
    // those of a group with the same members as recorded that ended on other lines than
    // there, and those of unchanged routes in a changed group that moved now and not there.
    void noteSpread(const std::vector<std::size_t> &members)
    {
        const bool sameMembers = m_sameMembers[m_all.groupOf[members.front()]];
        for (std::size_t member : members) {
            const double line = m_all.segments[member].line;
            const bool readOtherwise = sameMembers
                ? line != m_changes.base.endLines[m_baseIndex[member]]
                : stayedInBase(member) && line != m_all.startLines[member];
            if (readOtherwise)
                m_movedOtherwise.emplace(m_all.startLines[member], watchedOf(member));
        }
    }

private:
    // Whether the segment was recorded and ended the recorded pass on its start line.
    bool stayedInBase(std::size_t segment) const
    {
        const std::size_t baseSegment = m_baseIndex[segment];
        return baseSegment != none
            && m_changes.base.endLines[baseSegment] == m_changes.base.segments[baseSegment].line;
    }

    Watched watchedOf(std::size_t segment) const
    {
        const Segment &watched = m_all.segments[segment];
        return {m_all.startLines[segment], watched.low, watched.high, segment, m_baseIndex[segment]};
    }

    // Whether a watched segment leaves a member's recorded range clear of other groups as
    // it is (see the class comment).
    bool keepsRangeOf(const Segment &member, double reach, const MemberRanges &ranges,
                      const Watched &watched, std::size_t baseRoot) const
    {
        if (watched.low >= member.high || member.low >= watched.high
            || watched.startLine < member.line - 2 * reach || watched.startLine > member.line + 2 * reach)
            return true;
        std::optional<ReadSegment> before;
        if (watched.baseSegment != none) {
            const PassRecord &base = m_changes.base;
            const Segment &segment = base.segments[watched.baseSegment];
            // Its end line when its group was spread before, else its start line.
            const double line = base.groupOf[watched.baseSegment] < baseRoot
                ? base.endLines[watched.baseSegment]
                : segment.line;
            before = ReadSegment{segment.line, line, segment.low, segment.high};
        }
        std::optional<ReadSegment> now;
        if (watched.segment != none) {
            const Segment &segment = m_all.segments[watched.segment];
            now = ReadSegment{m_all.startLines[watched.segment], segment.line, segment.low, segment.high};
        }
        if (before && now && before->line == now->line)
            return true;
        const auto [lower, upper] = ranges.clear;
        double bound = 0.0;
        if (before && boundOn(member, reach, ranges.free, *before, bound)
            && (before->line <= member.line ? bound >= lower && bound > ranges.free.first
                                            : bound <= upper && bound < ranges.free.second))
            return false;
        if (now && boundOn(member, reach, ranges.free, *now, bound))
            return now->line <= member.line ? bound <= lower : bound >= upper;
        return true;
    }

    // Whether keepClearOfOtherGroups bounds a member's range by a segment of another group
    // beside its span, given the member's free space, and to which line.
    bool boundOn(const Segment &member, double reach, std::pair<double, double> free,
                 const ReadSegment &read, double &bound) const
    {
        const double spacing = m_settings.spacing;
        const double startLine = member.line;
        const double lowest = free.first - spacing;
        const double highest = free.second + spacing;
        if (read.low >= member.high || member.low >= read.high || read.startLine < startLine - 2 * reach
            || read.startLine > startLine + 2 * reach)
            return false;
        const bool listedByStart = read.startLine >= std::max(startLine - 2 * reach, lowest)
            && read.startLine <= std::min(startLine + 2 * reach, highest);
        const bool listedAsMoved = read.line != read.startLine && read.line >= lowest && read.line <= highest;
        if (!listedByStart && !listedAsMoved)
            return false;
        bound = read.line <= member.line ? std::min(member.line, read.line + spacing)
                                         : std::max(member.line, read.line - spacing);
        return true;
    }

    const AxisSegments &m_all;
    const std::vector<std::size_t> &m_baseIndex;
    const PassChanges &m_changes;
    const bool m_horizontal;
    const NudgingSettings &m_settings;
    // By the root of each group in this pass.
    std::vector<char> m_sameMembers;
    std::optional<WatchedGrid> m_grid;
    std::multimap<double, Watched> m_movedOtherwise;
};

// Spreads the groups along one axis, recording the pass; false when nothing moved. With
// changes, a group that spreads as in the recorded pass makes the recorded moves; the
// routes with a segment in a group spread afresh, or in a group whose members changed, are
// marked in `touched`.
bool nudgeAxis(std::vector<WorkRoute> &routes, bool horizontal, const ObstacleIndex &index,
               const NudgingSettings &settings, const PassChanges *changes, PassRecord &record,
               std::vector<char> &touched, std::size_t &spreadAfresh)
{
    for (const WorkRoute &route : routes)
        record.startPoints.insert(record.startPoints.end(), route.points.begin(), route.points.end());
    AxisSegments all;
    BaseMatch match;
    all.segments = sortedSegments(routes, horizontal, changes, match);
    const std::vector<std::size_t> &baseIndex = match.baseIndex;
    record.segments = all.segments;
    const Groups groups = groupSegments(all, settings);
    record.groupOf = all.groupOf;
    const std::size_t count = all.segments.size();
    record.movesOfGroup.assign(count, {0, 0});
    record.ranges.resize(count);
    std::optional<RecordedPass> recorded;
    if (changes)
        recorded.emplace(all, match, groups, *changes, horizontal, settings);
    bool moved = false;
    std::vector<std::size_t> members;
    GroupMoves moves;
    std::vector<MemberRanges> memberRanges;
    for (std::size_t group = 0; group < count; ++group) {
        if (recorded && !recorded->hasSameMembers(group))
            for (std::size_t at = groups.start[group]; at < groups.start[group + 1]; ++at)
                touched[all.segments[groups.members[at]].route] = 1;
        // A group of one segment has nothing to spread.
        if (groups.start[group + 1] - groups.start[group] < 2)
            continue;
        members.assign(groups.members.begin() + std::ptrdiff_t(groups.start[group]),
                       groups.members.begin() + std::ptrdiff_t(groups.start[group + 1]));
        if (!worthSpreading(all, members))
            continue;
        const std::size_t baseRoot = recorded ? recorded->recordedGroup(members) : none;
        if (baseRoot != none) {
            const PassRecord &base = changes->base;
            const auto [from, to] = base.movesOfGroup[baseRoot];
            moves.assign(base.moves.begin() + std::ptrdiff_t(from), base.moves.begin() + std::ptrdiff_t(to));
            for (std::size_t member : members)
                record.ranges[member] = base.ranges[baseIndex[member]];
        } else {
            moves = spreadGroup(routes, all, members, horizontal, index, settings, memberRanges);
            ++spreadAfresh;
            for (std::size_t member = 0; member < members.size(); ++member) {
                touched[all.segments[members[member]].route] = 1;
                record.ranges[members[member]] = memberRanges[member];
            }
        }
        makeMoves(routes, all, members, horizontal, moves);
        if (baseRoot == none && recorded)
            recorded->noteSpread(members);
        record.movesOfGroup[group] = {record.moves.size(), record.moves.size() + moves.size()};
        record.moves.insert(record.moves.end(), moves.begin(), moves.end());
        moved = moved || !moves.empty();
    }
    record.endLines.resize(count);
    for (std::size_t segment = 0; segment < count; ++segment)
        record.endLines[segment] = all.segments[segment].line;
    return moved;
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

// The last nudging: its input, its work routes and its passes.
struct RouteNudging::Record {
    NudgingSettings settings;
    std::vector<std::vector<Point>> routePoints;
    std::vector<std::vector<Box>> endObstacles;
    // Sorted, to find the obstacles added or removed since.
    std::vector<Box> obstacles;
    std::vector<WorkRoute> work;
    // Where each route's points start among the points of a pass.
    std::vector<std::size_t> pointStart;
    std::vector<PassRecord> passes;
};

namespace {

bool boxBefore(const Box &a, const Box &b)
{
    return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
}

bool sameBoxes(const std::vector<Box> &a, const std::vector<Box> &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), sameBox);
}

// Whether a changed obstacle meets the route: only then can its exits and cuts change.
bool meetsRoute(const std::vector<Point> &points, const std::vector<Box> &obstacles)
{
    for (std::size_t first = 0; first + 1 < points.size(); ++first) {
        const Box span = Box::spanning(points[first], points[first + 1]);
        for (const Box &obstacle : obstacles)
            if (obstacle.touches(span))
                return true;
    }
    return false;
}

} // namespace

RouteNudging::RouteNudging() = default;

RouteNudging::~RouteNudging() = default;

std::vector<PolyLine> RouteNudging::nudged(const std::vector<NudgingRoute> &routes,
                                           const ObstacleIndex &index, const NudgingSettings &settings)
{
    const std::size_t count = routes.size();
    auto record = std::make_unique<Record>();
    record->settings = settings;
    record->routePoints.reserve(count);
    record->endObstacles.reserve(count);
    for (const NudgingRoute &route : routes) {
        record->routePoints.push_back(route.route->ps);
        std::vector<Box> &ends = record->endObstacles.emplace_back();
        for (std::size_t obstacle : *route.endObstacles)
            ends.push_back(index.obstacles()[obstacle]);
    }
    record->obstacles = index.obstacles();
    std::sort(record->obstacles.begin(), record->obstacles.end(), boxBefore);

    Record *last = m_record && m_record->settings.spacing == settings.spacing
            && m_record->settings.centreInFreeSpace == settings.centreInFreeSpace
            && m_record->routePoints.size() == count
        ? m_record.get()
        : nullptr;
    std::vector<Box> changedObstacles;
    if (last)
        std::set_symmetric_difference(last->obstacles.begin(), last->obstacles.end(),
                                      record->obstacles.begin(), record->obstacles.end(),
                                      std::back_inserter(changedObstacles), boxBefore);

    std::vector<WorkRoute> work;
    work.reserve(count);
    std::vector<char> changedWork(count, 1);
    for (std::size_t route = 0; route < count; ++route) {
        const bool sameInput = last && last->routePoints[route] == record->routePoints[route]
            && sameBoxes(last->endObstacles[route], record->endObstacles[route])
            && !meetsRoute(record->routePoints[route], changedObstacles);
        work.push_back(sameInput ? std::move(last->work[route]) : workRouteOf(routes[route], index));
        changedWork[route] = !sameInput && (!last || !sameWorkRoute(work[route], last->work[route]));
    }
    record->work = work;
    record->pointStart.assign(count + 1, 0);
    for (std::size_t route = 0; route < count; ++route)
        record->pointStart[route + 1] = record->pointStart[route] + work[route].points.size();
    record->passes.reserve(std::size_t(maximumPasses));

    // Steps taken at end obstacles in one pass can meet segments of the other axis, and a
    // spread group can land on a line another route runs on, so the passes take turns
    // until neither axis moves anything.
    m_groupsSpreadAfresh = 0;
    std::vector<char> mayDiffer = changedWork;
    std::vector<char> dirty(count);
    std::vector<std::size_t> dirtyList;
    bool horizontal = true;
    bool lastMoved = true;
    for (std::size_t pass = 0; settings.spacing > 0.0 && pass < std::size_t(maximumPasses); ++pass) {
        const PassRecord *base = last && pass < last->passes.size() ? &last->passes[pass] : nullptr;
        std::vector<char> touched(count, 0);
        PassRecord &passRecord = record->passes.emplace_back();
        bool moved = false;
        if (base) {
            dirtyList.clear();
            for (std::size_t route = 0; route < count; ++route) {
                const auto start = base->startPoints.begin();
                dirty[route] = mayDiffer[route]
                    && (changedWork[route]
                        || !std::equal(work[route].points.begin(), work[route].points.end(),
                                       start + std::ptrdiff_t(last->pointStart[route]),
                                       start + std::ptrdiff_t(last->pointStart[route + 1])));
                if (dirty[route])
                    dirtyList.push_back(route);
            }
            const PassChanges changes{*base, dirty, dirtyList, changedWork, changedObstacles};
            moved = nudgeAxis(work, horizontal, index, settings, &changes, passRecord, touched,
                              m_groupsSpreadAfresh);
        } else {
            std::fill(dirty.begin(), dirty.end(), 1);
            moved = nudgeAxis(work, horizontal, index, settings, nullptr, passRecord, touched,
                              m_groupsSpreadAfresh);
        }
        for (std::size_t route = 0; route < count; ++route)
            mayDiffer[route] = changedWork[route] || dirty[route] || touched[route];
        if (!moved && !lastMoved)
            break;
        lastMoved = moved;
        horizontal = !horizontal;
    }
    m_record = std::move(record);

    std::vector<PolyLine> nudged(count);
    for (std::size_t route = 0; route < count; ++route)
        nudged[route].ps = routes[route].route->ps.size() < 2 ? routes[route].route->ps
                                                              : withoutStraightPoints(work[route].points);
    return nudged;
}

std::size_t RouteNudging::groupsSpreadAfresh() const { return m_groupsSpreadAfresh; }

std::vector<PolyLine> nudgedRoutes(const std::vector<NudgingRoute> &routes,
                                   const ObstacleIndex &index, const NudgingSettings &settings)
{
    return RouteNudging().nudged(routes, index, settings);
}

} // namespace Avoid
