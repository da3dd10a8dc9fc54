#include "route_nudging.h"

#include "group_spreading.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

namespace Avoid {

namespace {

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
               std::vector<char> &touched, std::size_t &spreadAfresh, FreeSpaces &freeSpaces)
{
    for (const WorkRoute &route : routes)
        record.startPoints.insert(record.startPoints.end(), route.points.begin(), route.points.end());
    AxisSegments all;
    all.freeSpaces = &freeSpaces;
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

RouteNudging::RouteNudging(Memory memory) : m_memory(memory) {}

RouteNudging::~RouteNudging() = default;

std::vector<PolyLine> RouteNudging::nudged(const std::vector<NudgingRoute> &routes,
                                           const ObstacleIndex &index, const NudgingSettings &settings)
{
    const std::size_t count = routes.size();
    const bool keeps = m_memory == Memory::KeepLast;
    auto record = std::make_unique<Record>();
    record->settings = settings;
    if (keeps) {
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
    }

    // Taken over here, so that a nudging cut short leaves none to start from.
    const std::unique_ptr<Record> previous = std::move(m_record);
    Record *last = previous && previous->settings.spacing == settings.spacing
            && previous->settings.centreInFreeSpace == settings.centreInFreeSpace
            && previous->routePoints.size() == count
        ? previous.get()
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
    if (keeps)
        record->work = work;
    record->pointStart.assign(count + 1, 0);
    for (std::size_t route = 0; route < count; ++route)
        record->pointStart[route + 1] = record->pointStart[route] + work[route].points.size();
    if (keeps)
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
    FreeSpaces freeSpaces;
    PassRecord unkeptPass;
    for (std::size_t pass = 0; settings.spacing > 0.0 && pass < std::size_t(maximumPasses); ++pass) {
        const PassRecord *base = last && pass < last->passes.size() ? &last->passes[pass] : nullptr;
        std::vector<char> touched(count, 0);
        // A nudging that keeps nothing needs each pass's record only during the pass.
        PassRecord &passRecord = keeps ? record->passes.emplace_back() : (unkeptPass = PassRecord{});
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
                              m_groupsSpreadAfresh, freeSpaces);
        } else {
            std::fill(dirty.begin(), dirty.end(), 1);
            moved = nudgeAxis(work, horizontal, index, settings, nullptr, passRecord, touched,
                              m_groupsSpreadAfresh, freeSpaces);
        }
        for (std::size_t route = 0; route < count; ++route)
            mayDiffer[route] = changedWork[route] || dirty[route] || touched[route];
        if (!moved && !lastMoved)
            break;
        lastMoved = moved;
        horizontal = !horizontal;
    }
    if (keeps)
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
    return RouteNudging(RouteNudging::Memory::None).nudged(routes, index, settings);
}

} // namespace Avoid
