#pragma once

#include "obstacle_index.h"
#include "route_nudging.h"

#include <cstddef>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

// How one nudging pass spreads the segments of the routes that share a line: the routes
// as the passes work on them, their segments along one axis, the groups of segments
// that overlap closer than the spacing, and the moves that spread one group.
namespace Avoid {

// Passes after the sixth move few segments, by little, on diagrams of hundreds of boxes,
// but cost as much as the first ones.
constexpr int maximumPasses = 6;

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

// Whether two boxes, or two work routes, are the same.
bool sameBox(const Box &a, const Box &b);
bool sameWorkRoute(const WorkRoute &a, const WorkRoute &b);

// A part of a work route along one axis.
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

// The route with a step point after each end's exit (see WorkRoute).
WorkRoute workRouteOf(const NudgingRoute &input, const ObstacleIndex &index);

// Appends the segments of one route that run along the axis.
void appendSegmentsAlong(const WorkRoute &work, std::size_t route, bool horizontal,
                         std::vector<Segment> &segments);

// The order segments are grouped and spread in; total, as no two segments share route and
// first point.
bool segmentBefore(const Segment &a, const Segment &b);

// The reach of a group: how far from its lines it looks for obstacles and other groups.
double reachOf(std::size_t memberCount, const NudgingSettings &settings);

// The band beside a segment whose obstacles bound its free space.
Box freeSpaceBand(const Segment &segment, bool horizontal, double reach);

// The spans of the segments of one axis that a group may have to keep clear of: those
// still on their start line and outside the group being spread, by their place in the
// start-line order. Finds the last (or first) of them within a run of places whose span
// overlaps a given one, looking only where the lowest low end and highest high end of a
// part of the places allow one.
class OpenSpans {
public:
    void reset(const std::vector<Segment> &segments);
    void setOpen(std::size_t place, bool open);
    // The last (`last`) or first open place in [from, to] whose span overlaps (low, high);
    // std::size_t(-1) when there is none. Counts the places it compared in `read`.
    std::size_t find(std::size_t from, std::size_t to, double low, double high, bool last,
                     std::size_t &read) const;

private:
    std::size_t findInNode(std::size_t node, std::size_t nodeFrom, std::size_t nodeTo, std::size_t from,
                          std::size_t to, double low, double high, bool last, std::size_t &read) const;

    std::size_t m_leaves = 0;
    std::vector<double> m_low;
    std::vector<double> m_high;
    std::vector<double> m_lowest;
    std::vector<double> m_highest;
};

// The free space beside the segments asked about in one nudging (see freeSpaceBand): the
// obstacles stay the same through its passes, and most segments keep their line and span
// from one pass to the next.
class FreeSpaces {
public:
    std::pair<double, double> of(const ObstacleIndex &index, bool horizontal, const Segment &segment,
                                 double reach);

private:
    struct Key {
        bool horizontal;
        double line;
        double low;
        double high;
        double reach;
        bool operator==(const Key &other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key &key) const;
    };
    std::unordered_map<Key, std::pair<double, double>, KeyHash> m_known;
};

// The segments of one axis, sorted by the line they started the pass on, with the group
// each belongs to; `line` follows the segment as groups move it, and the segments moved so
// far in the pass are also listed by their new line.
struct AxisSegments {
    std::vector<Segment> segments;
    std::vector<double> startLines;
    std::vector<std::size_t> groupOf;
    std::multimap<double, std::size_t> moved;
    // The segments not moved so far, less the group being spread (see spreadGroup).
    mutable OpenSpans open;
    // How many segments the groups read to keep clear of each other: the cost of a pass
    // grows with it.
    mutable std::size_t segmentsReadBeside = 0;
    // Free space already found in earlier passes of the nudging, when it keeps any.
    FreeSpaces *freeSpaces = nullptr;
};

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
                       std::vector<MemberRanges> &memberRanges);

// Moves the members' segments, and the points of their routes, to their new lines, and
// lists the moved segments by their new line.
void makeMoves(std::vector<WorkRoute> &routes, AxisSegments &all,
               const std::vector<std::size_t> &members, bool horizontal, const GroupMoves &moves);

// Whether the group holds segments of two routes or more, one of them movable.
bool worthSpreading(const AxisSegments &all, const std::vector<std::size_t> &members);

// The groups of a pass: the members of the group rooted at r are members[start[r]] to
// members[start[r + 1] - 1], ascending.
struct Groups {
    std::vector<std::size_t> start;
    std::vector<std::size_t> members;
    // How many pairs of spans the grouping compared: the cost of a pass grows with it.
    std::size_t spansCompared = 0;
};

// Groups the sorted segments: segments linked by lying closer than the spacing with spans
// that overlap for more than a point. Fills in their start lines and group roots.
Groups groupSegments(AxisSegments &all, const NudgingSettings &settings);

// Drops repeated points and points that do not turn, keeping both ends.
std::vector<Point> withoutStraightPoints(const std::vector<Point> &points);

} // namespace Avoid
