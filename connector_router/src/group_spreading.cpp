#include "group_spreading.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace Avoid {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// How far, in spacings per segment, a group looks for the obstacles that bound it.
constexpr double reachPerSegment = 4.0;
// How often a group's spacing may halve to fit its members' ranges.
constexpr int maximumSpacingHalvings = 6;

bool sameObstacle(const std::optional<Box> &a, const std::optional<Box> &b)
{
    return a.has_value() == b.has_value() && (!a || sameBox(*a, *b));
}

// Coordinate along the axis a segment runs on, and across it.
double along(const Point &point, bool horizontal) { return horizontal ? point.x : point.y; }
double across(const Point &point, bool horizontal) { return horizontal ? point.y : point.x; }
double &acrossRef(Point &point, bool horizontal) { return horizontal ? point.y : point.x; }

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

// Follows links that point one way to the place that links to itself, halving the way.
std::size_t followLinks(std::vector<std::size_t> &links, std::size_t at)
{
    while (links[at] != at)
        at = links[at] = links[links[at]];
    return at;
}

constexpr std::size_t none = std::numeric_limits<std::size_t>::max();

// Narrows a member's range so that it keeps the spacing from the segments of other groups
// beside its span, wherever they have moved in this pass: those that started the pass
// within twice the reach of its line. Only segments on a line less than the spacing
// outside the range can narrow it, and on each side only the one nearest to its line does:
// so it looks outwards from its line for the nearest such segment on each side, among
// those still on their start line (by start line) and among the moved ones (by new line).
void keepClearOfOtherGroups(const AxisSegments &all, std::size_t member, double reach,
                            double spacing, std::pair<double, double> &range)
{
    const Segment &segment = all.segments[member];
    const std::size_t group = all.groupOf[member];
    const double startLine = all.startLines[member];
    const double lowest = range.first - spacing;
    const double highest = range.second + spacing;
    auto beside = [&](std::size_t other) {
        ++all.segmentsReadBeside;
        const Segment &near = all.segments[other];
        return all.groupOf[other] != group && near.low < segment.high && segment.low < near.high
            && all.startLines[other] >= startLine - 2 * reach && all.startLines[other] <= startLine + 2 * reach;
    };
    auto narrow = [&](double line) {
        if (line <= segment.line)
            range.first = std::max(range.first, std::min(segment.line, line + spacing));
        else
            range.second = std::min(range.second, std::max(segment.line, line - spacing));
    };
    // Still on its start line: one closer than the spacing whose span overlaps is in the
    // member's group, so the look starts beyond those lines.
    const auto lines = all.startLines.begin();
    const auto placeOf = [&](auto bound) { return std::size_t(bound - lines); };
    const std::size_t first = placeOf(
        std::lower_bound(lines, all.startLines.end(), std::max(startLine - 2 * reach, lowest)));
    const std::size_t below = placeOf(std::partition_point(lines, all.startLines.end(), [&](double line) {
        return segment.line - line > spacing;
    }));
    const std::size_t above = placeOf(std::partition_point(lines, all.startLines.end(), [&](double line) {
        return !(line - segment.line > spacing);
    }));
    const std::size_t end = placeOf(
        std::upper_bound(lines, all.startLines.end(), std::min(startLine + 2 * reach, highest)));
    if (first < below) {
        const std::size_t found = all.open.find(first, below - 1, segment.low, segment.high, true,
                                                all.segmentsReadBeside);
        if (found != none)
            narrow(all.segments[found].line);
    }
    if (above < end) {
        const std::size_t found = all.open.find(above, end - 1, segment.low, segment.high, false,
                                                all.segmentsReadBeside);
        if (found != none)
            narrow(all.segments[found].line);
    }
    // Moved, below and then above.
    const auto movedSplit = all.moved.upper_bound(segment.line);
    for (auto at = std::make_reverse_iterator(movedSplit); at != all.moved.rend() && at->first >= lowest; ++at)
        if (beside(at->second)) {
            narrow(at->first);
            break;
        }
    for (auto at = movedSplit; at != all.moved.end() && at->first <= highest; ++at)
        if (beside(at->second)) {
            narrow(at->first);
            break;
        }
}

// Each member's votes for lying on the lower side of the others, summed over them: where
// one of two members ends inside the other's span, or both end together, the one that
// turns to the lower side goes there. Counted by sorting the members by each end.
std::vector<int> lowerSideScores(const std::vector<Segment> &group)
{
    std::vector<int> score(group.size(), 0);
    // One end: `end` gives its coordinate and turn; a member passed beyond that end
    // (`beyond`) by another votes against its own turn, one that ends beyond the other
    // gains the other's turn, and ends together count half the difference of the turns.
    auto count = [&](auto end, bool beyondIsLower) {
        std::vector<std::size_t> order(group.size());
        for (std::size_t member = 0; member < order.size(); ++member)
            order[member] = member;
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return end(group[a]).first < end(group[b]).first; });
        long turnsBefore = 0;
        long total = 0;
        for (const Segment &segment : group)
            total += end(segment).second;
        for (std::size_t first = 0; first < order.size();) {
            const double at = end(group[order[first]]).first;
            std::size_t last = first;
            long turns = 0;
            long up = 0;
            long down = 0;
            for (; last < order.size() && end(group[order[last]]).first == at; ++last) {
                const int turn = end(group[order[last]]).second;
                turns += turn;
                up += turn == 1;
                down += turn == -1;
            }
            const long before = long(first);
            const long after = long(order.size() - last);
            const long turnsAfter = total - turnsBefore - turns;
            for (std::size_t rank = first; rank < last; ++rank) {
                const int turn = end(group[order[rank]]).second;
                const long passed = beyondIsLower ? before : after;
                const long gained = beyondIsLower ? turnsAfter : turnsBefore;
                const long together = turn == -1 ? up : turn == 1 ? -down : 0;
                score[order[rank]] += int(-turn * passed + gained + together);
            }
            turnsBefore += turns;
            first = last;
        }
    };
    count([](const Segment &segment) { return std::make_pair(segment.low, segment.lowTurn); }, true);
    count([](const Segment &segment) { return std::make_pair(segment.high, segment.highTurn); }, false);
    return score;
}

} // namespace

bool FreeSpaces::Key::operator==(const Key &other) const
{
    return horizontal == other.horizontal && line == other.line && low == other.low && high == other.high
        && reach == other.reach;
}

std::size_t FreeSpaces::KeyHash::operator()(const Key &key) const
{
    std::size_t hash = key.horizontal ? 1 : 0;
    for (double value : {key.line, key.low, key.high, key.reach})
        hash = hash * 1000003u ^ std::hash<double>()(value);
    return hash;
}

std::pair<double, double> FreeSpaces::of(const ObstacleIndex &index, bool horizontal, const Segment &segment,
                                         double reach)
{
    const Key key{horizontal, segment.line, segment.low, segment.high, reach};
    const auto known = m_known.find(key);
    if (known != m_known.end())
        return known->second;
    const std::pair<double, double> space = freeSpace(index, horizontal, segment, reach);
    m_known.emplace(key, space);
    return space;
}

bool sameBox(const Box &a, const Box &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool sameWorkRoute(const WorkRoute &a, const WorkRoute &b)
{
    return a.points == b.points && a.sourceStep == b.sourceStep && a.targetStep == b.targetStep
        && a.frozen == b.frozen && sameObstacle(a.sourceObstacle, b.sourceObstacle)
        && sameObstacle(a.targetObstacle, b.targetObstacle);
}

WorkRoute workRouteOf(const NudgingRoute &input, const ObstacleIndex &index)
{
    const std::vector<Point> &points = input.route->ps;
    WorkRoute work;
    work.points = points;
    if (input.fixed || points.size() < 2 || points.front() == points.back())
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

bool segmentBefore(const Segment &a, const Segment &b)
{
    if (a.line != b.line)
        return a.line < b.line;
    if (a.low != b.low)
        return a.low < b.low;
    if (a.route != b.route)
        return a.route < b.route;
    return a.first < b.first;
}

double reachOf(std::size_t memberCount, const NudgingSettings &settings)
{
    return settings.spacing * reachPerSegment * double(memberCount + 1);
}

Box freeSpaceBand(const Segment &segment, bool horizontal, double reach)
{
    return horizontal ? Box{segment.low, segment.line - reach, segment.high, segment.line + reach}
                      : Box{segment.line - reach, segment.low, segment.line + reach, segment.high};
}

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
    for (std::size_t member : members)
        all.open.setOpen(member, false);
    for (std::size_t member = 0; member < group.size(); ++member) {
        const Segment &segment = group[member];
        ranges.push_back(all.freeSpaces ? all.freeSpaces->of(index, horizontal, segment, reach)
                                        : freeSpace(index, horizontal, segment, reach));
        const std::pair<double, double> free = ranges.back();
        keepClearOfOtherGroups(all, members[member], reach, settings.spacing, ranges.back());
        memberRanges.push_back({free, ranges.back()});
        space.first = std::max(space.first, ranges.back().first);
        space.second = std::min(space.second, ranges.back().second);
        anySpace.first = std::min(anySpace.first, ranges.back().first);
        anySpace.second = std::max(anySpace.second, ranges.back().second);
    }
    for (std::size_t member : members)
        all.open.setOpen(member, true);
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
    const std::vector<int> score = lowerSideScores(group);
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
        all.open.setOpen(members[member], false);
    }
}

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
    // Each segment joins to its group the groups of the segments after it closer than the
    // spacing whose spans overlap its own. On each line these are sorted by their low end,
    // so only those that start before its high end are read; runs of neighbours already
    // known to share a group are read as one: skipped when in the segment's group, else up
    // to the first that overlaps. Neighbouring runs found in one group become one run.
    std::vector<std::size_t> lineEnd(count);
    for (std::size_t segment = count; segment-- > 0;)
        lineEnd[segment] = segment + 1 < count && segments[segment + 1].line == segments[segment].line
            ? lineEnd[segment + 1]
            : segment + 1;
    std::vector<std::size_t> runEnd(count);
    for (std::size_t segment = 0; segment < count; ++segment)
        runEnd[segment] = segment;
    Groups groups;
    std::size_t end = 0;
    for (std::size_t a = 0; a < count; ++a) {
        end = std::max(end, a + 1);
        while (end < count && segments[end].line - segments[a].line <= settings.spacing)
            ++end;
        const std::size_t own = root(a);
        for (std::size_t line = a + 1; line < end; line = lineEnd[line]) {
            const auto startsBefore = std::partition_point(
                segments.begin() + std::ptrdiff_t(line), segments.begin() + std::ptrdiff_t(std::min(lineEnd[line], end)),
                [&](const Segment &segment) { return segment.low < segments[a].high; });
            const std::size_t stop = std::size_t(startsBefore - segments.begin());
            for (std::size_t b = line; b < stop;) {
                const std::size_t runLast = followLinks(runEnd, b);
                const std::size_t last = std::min(runLast, stop - 1);
                if (root(b) != own) {
                    for (std::size_t at = b; at <= last; ++at, ++groups.spansCompared)
                        if (segments[a].low < segments[at].high) {
                            parent[root(at)] = own;
                            break;
                        }
                }
                if (runLast == last && last + 1 < count && root(last) == root(last + 1))
                    runEnd[last] = last + 1;
                b = last + 1;
            }
        }
    }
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
    all.open.reset(segments);
    return groups;
}

void OpenSpans::reset(const std::vector<Segment> &segments)
{
    m_leaves = 1;
    while (m_leaves < segments.size())
        m_leaves *= 2;
    m_low.assign(m_leaves, infinity);
    m_high.assign(m_leaves, -infinity);
    for (std::size_t place = 0; place < segments.size(); ++place) {
        m_low[place] = segments[place].low;
        m_high[place] = segments[place].high;
    }
    m_lowest.assign(2 * m_leaves, infinity);
    m_highest.assign(2 * m_leaves, -infinity);
    for (std::size_t place = 0; place < m_leaves; ++place) {
        m_lowest[m_leaves + place] = m_low[place];
        m_highest[m_leaves + place] = m_high[place];
    }
    for (std::size_t node = m_leaves; node-- > 1;) {
        m_lowest[node] = std::min(m_lowest[2 * node], m_lowest[2 * node + 1]);
        m_highest[node] = std::max(m_highest[2 * node], m_highest[2 * node + 1]);
    }
}

void OpenSpans::setOpen(std::size_t place, bool open)
{
    std::size_t node = m_leaves + place;
    m_lowest[node] = open ? m_low[place] : infinity;
    m_highest[node] = open ? m_high[place] : -infinity;
    for (node /= 2; node >= 1; node /= 2) {
        m_lowest[node] = std::min(m_lowest[2 * node], m_lowest[2 * node + 1]);
        m_highest[node] = std::max(m_highest[2 * node], m_highest[2 * node + 1]);
    }
}

std::size_t OpenSpans::find(std::size_t from, std::size_t to, double low, double high, bool last,
                            std::size_t &read) const
{
    return findInNode(1, 0, m_leaves - 1, from, to, low, high, last, read);
}

std::size_t OpenSpans::findInNode(std::size_t node, std::size_t nodeFrom, std::size_t nodeTo, std::size_t from,
                                 std::size_t to, double low, double high, bool last, std::size_t &read) const
{
    if (nodeTo < from || nodeFrom > to || !(m_lowest[node] < high) || !(m_highest[node] > low))
        return none;
    if (nodeFrom == nodeTo) {
        ++read;
        return nodeFrom;
    }
    const std::size_t middle = nodeFrom + (nodeTo - nodeFrom) / 2;
    const std::size_t before = findInNode(2 * node + (last ? 1 : 0), last ? middle + 1 : nodeFrom,
                                         last ? nodeTo : middle, from, to, low, high, last, read);
    if (before != none)
        return before;
    return findInNode(2 * node + (last ? 0 : 1), last ? nodeFrom : middle + 1, last ? middle : nodeTo, from, to,
                     low, high, last, read);
}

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

} // namespace Avoid
