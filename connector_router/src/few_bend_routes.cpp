#include "few_bend_routes.h"

#include "orthogonal_search.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace Avoid {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

struct Range {
    double low;
    double high;
};

Range intersected(const Range &a, const Range &b) { return {std::max(a.low, b.low), std::min(a.high, b.high)}; }

Point transposed(const Point &point) { return {point.y, point.x}; }

Box transposed(const Box &box) { return {box.top, box.left, box.bottom, box.right}; }

std::vector<Box> sortedByLeft(std::vector<Box> boxes)
{
    std::sort(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) { return a.left < b.left; });
    return boxes;
}

std::vector<Box> transposedAll(const std::vector<Box> &boxes)
{
    std::vector<Box> turned(boxes.size());
    std::transform(boxes.begin(), boxes.end(), turned.begin(), [](const Box &box) { return transposed(box); });
    return sortedByLeft(std::move(turned));
}

bool clear(const Point &from, const Point &to, const std::vector<Box> &obstacles)
{
    return std::none_of(obstacles.begin(), obstacles.end(),
                        [&](const Box &obstacle) { return obstacle.segmentCrossesInterior(from, to); });
}

double lengthOf(const Point &from, const Point &to) { return std::abs(to.x - from.x) + std::abs(to.y - from.y); }

// The ends x of the horizontal segments from `from` to (x, from.y) that stay clear.
Range clearAlongRow(const Point &from, const std::vector<Box> &obstacles)
{
    Range range{-infinity, infinity};
    for (const Box &obstacle : obstacles) {
        if (!(obstacle.top < from.y && from.y < obstacle.bottom))
            continue;
        if (obstacle.left >= from.x)
            range.high = std::min(range.high, obstacle.left);
        else if (obstacle.right <= from.x)
            range.low = std::max(range.low, obstacle.right);
        else
            range = intersected(range, {from.x, from.x});
    }
    return range;
}

// The x at which a horizontal segment from `from` to (x, from.y) meets the place.
Range meetingAlongRow(const Point &from, const Box &place)
{
    if (from.y < place.top || from.y > place.bottom)
        return {infinity, -infinity};
    if (from.x < place.left)
        return {place.left, infinity};
    if (from.x > place.right)
        return {-infinity, place.right};
    return {-infinity, infinity};
}

// Whether some x in the range lies in none of the open intervals, sorted by their start.
bool freePointIn(const Range &range, const std::vector<Range> &blocked)
{
    double at = range.low;
    for (const Range &interval : blocked) {
        if (interval.low >= at)
            break;
        at = std::max(at, interval.high);
        if (at > range.high)
            return false;
    }
    return at <= range.high;
}

// The obstacles in the coordinates of a family of routes, and turned about the diagonal,
// so that a family and its turned twin share one piece of code; both sorted by their left
// side.
struct Sides {
    const std::vector<Box> &rows;
    const std::vector<Box> &turned;
};

// The y at which a vertical segment from `from` to (from.x, y) meets the place.
Range meetingAlongColumn(const Point &from, const Box &place)
{
    return meetingAlongRow(transposed(from), transposed(place));
}

// The open intervals of x that the inside of an obstacle across the rows top..bottom takes,
// sorted by their start as the obstacles are by their left side.
void blockedColumns(double top, double bottom, const std::vector<Box> &obstacles, std::vector<Range> &blocked)
{
    blocked.clear();
    for (const Box &obstacle : obstacles)
        if (obstacle.top < bottom && obstacle.bottom > top)
            blocked.push_back({obstacle.left, obstacle.right});
}

// Whether some point of `allowed` in one of the meeting ranges lies in no blocked interval.
bool freePointMeeting(const Range &allowed, std::initializer_list<Range> meetings, const std::vector<Range> &blocked)
{
    for (const Range &meeting : meetings) {
        const Range range = intersected(allowed, meeting);
        if (range.low <= range.high && freePointIn(range, blocked))
            return true;
    }
    return false;
}

constexpr Range nowhere{infinity, -infinity};
constexpr Range everywhere{-infinity, infinity};

// The coordinates less than `reach` beyond the range between a and b.
Range within(double a, double b, double reach)
{
    return {std::nextafter(std::min(a, b) - reach, infinity), std::nextafter(std::max(a, b) + reach, -infinity)};
}

// Of the turned obstacles, those that cross some column x of the range, the only ones that
// can block a vertical segment at such an x.
std::vector<Box> acrossColumns(const Range &xs, const std::vector<Box> &turned)
{
    std::vector<Box> across;
    for (const Box &obstacle : turned)
        if (obstacle.top < xs.high && obstacle.bottom > xs.low)
            across.push_back(obstacle);
    return across;
}

// Routes of two bends whose first and last segments are horizontal: from the source along
// its row to some x, along that column to the target's row, and along it to the target.
bool rowColumnRow(const Point &source, const Point &target, const Box &place, double bound, const Sides &sides)
{
    if (source.y == target.y)
        return false;
    const double least = lengthOf(source, target) + 2.0 * OrthogonalSearch::bendCost;
    if (least >= bound)
        return false;
    // Going beyond the ends' columns adds twice the way.
    Range allowed = within(source.x, target.x, (bound - least) / 2.0);
    allowed = intersected(allowed, clearAlongRow(source, sides.rows));
    allowed = intersected(allowed, clearAlongRow(target, sides.rows));
    if (allowed.low > allowed.high)
        return false;
    const double top = std::min(source.y, target.y);
    const double bottom = std::max(source.y, target.y);
    std::vector<Range> blocked;
    blockedColumns(top, bottom, sides.rows, blocked);
    const Range column = top <= place.bottom && bottom >= place.top ? Range{place.left, place.right} : nowhere;
    return freePointMeeting(allowed, {meetingAlongRow(source, place), column, meetingAlongRow(target, place)},
                            blocked);
}

// Routes of three bends that start horizontally: from the source along its row to some x,
// along that column to some y, along that row to the target's column, and along it to the
// target. Given y, the x that keep such a route clear and through the place form intervals
// whose ends are edges of obstacles or of the place, and the cost is least at such an end
// or anywhere between the ends' columns; so some x among those edges and the ends' columns
// does as well as any, and for each the y form intervals again. A route whose second
// segment has no length counts too, though it turns back where the first and third meet.
bool rowColumnRowColumn(const Point &source, const Point &target, const Box &place, double bound, const Sides &sides)
{
    const double least = lengthOf(source, target) + 3.0 * OrthogonalSearch::bendCost;
    if (least >= bound)
        return false;
    const double reach = (bound - least) / 2.0;
    const Range xs = intersected(within(source.x, target.x, reach), clearAlongRow(source, sides.rows));
    const Range ys = intersected(within(source.y, target.y, reach),
                                 clearAlongRow(transposed(target), sides.turned));
    if (xs.low > xs.high || ys.low > ys.high)
        return false;
    std::vector<double> candidates{source.x, target.x, place.left, place.right};
    for (const Box &obstacle : sides.rows)
        candidates.insert(candidates.end(), {obstacle.left, obstacle.right});
    const Range towardsTarget = meetingAlongColumn(target, place);
    const Range sourceRowMeets = meetingAlongRow(source, place);
    const std::vector<Box> acrossSecond = acrossColumns(xs, sides.turned);
    std::vector<Range> blocked;
    for (double x : candidates) {
        if (x < xs.low || x > xs.high)
            continue;
        // What going beyond the ends' columns took of the reach is left for the rows.
        const double beyond = std::max(0.0, std::min(source.x, target.x) - x) + std::max(0.0, x - std::max(source.x, target.x));
        const Range reachable = intersected(ys, within(source.y, target.y, reach - beyond));
        const bool firstMeets = x >= sourceRowMeets.low && x <= sourceRowMeets.high;
        const Range second = x >= place.left && x <= place.right ? meetingAlongColumn(Point(x, source.y), place) : nowhere;
        const Range third = std::min(x, target.x) <= place.right && std::max(x, target.x) >= place.left
            ? Range{place.top, place.bottom}
            : nowhere;
        const Range fourth = target.x >= place.left && target.x <= place.right ? towardsTarget : nowhere;
        // Where no row within reach lets the route meet the place, the obstacles need no look.
        const auto meetsWithinReach = [&reachable](const Range &meeting) {
            const Range range = intersected(reachable, meeting);
            return range.low <= range.high;
        };
        if (!firstMeets && !meetsWithinReach(second) && !meetsWithinReach(third) && !meetsWithinReach(fourth))
            continue;
        const Range rows = intersected(reachable, clearAlongRow(transposed(Point(x, source.y)), acrossSecond));
        if (rows.low > rows.high)
            continue;
        blockedColumns(std::min(x, target.x), std::max(x, target.x), sides.turned, blocked);
        if (freePointMeeting(rows, {firstMeets ? everywhere : nowhere, second, third, fourth}, blocked))
            return true;
    }
    return false;
}

// Whether a way from `from` along its row, then along some column, reaches the place.
bool rowThenColumnReaches(const Point &from, const Box &place, const Sides &sides)
{
    if (from.y >= place.top && from.y <= place.bottom)
        return false;
    const Range xs = intersected(clearAlongRow(from, sides.rows), {place.left, place.right});
    if (xs.low > xs.high)
        return false;
    std::vector<Range> blocked;
    const double edge = from.y < place.top ? place.top : place.bottom;
    blockedColumns(std::min(from.y, edge), std::max(from.y, edge), sides.rows, blocked);
    return freePointIn(xs, blocked);
}

// Whether a way from `from` along its row, a column and a row reaches the place. As the
// columns that do form intervals whose ends are edges of obstacles or of the place, one of
// those edges does if any column does.
bool rowColumnRowReaches(const Point &from, const Box &place, const Sides &sides)
{
    const Range xs = clearAlongRow(from, sides.rows);
    std::vector<double> candidates{place.left, place.right};
    for (const Box &obstacle : sides.rows)
        candidates.insert(candidates.end(), {obstacle.left, obstacle.right});
    const std::vector<Box> acrossSecond = acrossColumns(xs, sides.turned);
    std::vector<Range> blocked;
    for (double x : candidates) {
        // From a column over the place, a way that reaches it bends once only.
        if (x < xs.low || x > xs.high || (x >= place.left && x <= place.right))
            continue;
        const Range ys = intersected(clearAlongRow(transposed(Point(x, from.y)), acrossSecond),
                                     {place.top, place.bottom});
        if (ys.low > ys.high)
            continue;
        const double edge = x < place.left ? place.left : place.right;
        blockedColumns(std::min(x, edge), std::max(x, edge), sides.turned, blocked);
        if (freePointIn(ys, blocked))
            return true;
    }
    return false;
}

bool straightReaches(const Point &from, const Box &place, const std::vector<Box> &rows)
{
    const Range xs = clearAlongRow(from, rows);
    return from.y >= place.top && from.y <= place.bottom && xs.low <= place.right && xs.high >= place.left;
}

} // namespace

bool routeOfFewBendsThrough(const Point &source, const Point &target, const Box &place, double bound,
                            const std::vector<Box> &obstacles)
{
    const auto through = [&](const Point &corner) {
        return (place.touches(Box::spanning(source, corner)) || place.touches(Box::spanning(corner, target)))
            && clear(source, corner, obstacles) && clear(corner, target, obstacles);
    };
    const double length = lengthOf(source, target);
    if (source.x == target.x || source.y == target.y) {
        if (length < bound && through(source))
            return true;
    } else if (length + OrthogonalSearch::bendCost < bound
               && (through(Point(target.x, source.y)) || through(Point(source.x, target.y)))) {
        return true;
    }
    const std::vector<Box> rows = sortedByLeft(obstacles);
    const std::vector<Box> turned = transposedAll(obstacles);
    const Sides sides{rows, turned};
    const Sides turnedSides{turned, rows};
    const Point turnedSource = transposed(source);
    const Point turnedTarget = transposed(target);
    const Box turnedPlace = transposed(place);
    return rowColumnRow(source, target, place, bound, sides)
        || rowColumnRow(turnedSource, turnedTarget, turnedPlace, bound, turnedSides)
        || rowColumnRowColumn(source, target, place, bound, sides)
        || rowColumnRowColumn(turnedSource, turnedTarget, turnedPlace, bound, turnedSides);
}

int fewestBendsToPlace(const Point &from, const Box &place, const Box &region, const std::vector<Box> &obstacles)
{
    if (place.contains(from))
        return 0;
    // The region's outside blocks as an obstacle does.
    std::vector<Box> walled = obstacles;
    walled.insert(walled.end(), {{-infinity, -infinity, region.left, infinity},
                                 {region.right, -infinity, infinity, infinity},
                                 {-infinity, -infinity, infinity, region.top},
                                 {-infinity, region.bottom, infinity, infinity}});
    const std::vector<Box> rows = sortedByLeft(std::move(walled));
    const std::vector<Box> turned = transposedAll(rows);
    const Sides sides{rows, turned};
    const Sides turnedSides{turned, rows};
    const Point turnedFrom = transposed(from);
    const Box turnedPlace = transposed(place);
    if (straightReaches(from, place, rows) || straightReaches(turnedFrom, turnedPlace, turned))
        return 0;
    if (rowThenColumnReaches(from, place, sides) || rowThenColumnReaches(turnedFrom, turnedPlace, turnedSides))
        return 1;
    if (rowColumnRowReaches(from, place, sides) || rowColumnRowReaches(turnedFrom, turnedPlace, turnedSides))
        return 2;
    return 3;
}

} // namespace Avoid
