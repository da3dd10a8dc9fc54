#include "few_bend_routes.h"

#include "orthogonal_search.h"

#include <algorithm>
#include <cmath>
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

// Routes of two bends whose first and last segments are horizontal: from the source along
// its row to some x, along that column to the target's row, and along it to the target.
bool rowColumnRow(const Point &source, const Point &target, const Box &place, double bound,
                  const std::vector<Box> &obstacles)
{
    if (source.y == target.y)
        return false;
    const double least = std::abs(target.x - source.x) + std::abs(target.y - source.y)
        + 2.0 * OrthogonalSearch::bendCost;
    if (least >= bound)
        return false;
    // Going beyond the ends' columns adds twice the way.
    const double reach = (bound - least) / 2.0;
    Range allowed{std::min(source.x, target.x) - reach, std::max(source.x, target.x) + reach};
    allowed = intersected(allowed, clearAlongRow(source, obstacles));
    allowed = intersected(allowed, clearAlongRow(target, obstacles));
    if (allowed.low > allowed.high)
        return false;
    const double top = std::min(source.y, target.y);
    const double bottom = std::max(source.y, target.y);
    std::vector<Range> blocked;
    for (const Box &obstacle : obstacles)
        if (obstacle.top < bottom && obstacle.bottom > top)
            blocked.push_back({obstacle.left, obstacle.right});
    std::sort(blocked.begin(), blocked.end(), [](const Range &a, const Range &b) { return a.low < b.low; });
    const Range column = top <= place.bottom && bottom >= place.top ? Range{place.left, place.right}
                                                                    : Range{infinity, -infinity};
    for (const Range &meeting : {meetingAlongRow(source, place), column, meetingAlongRow(target, place)}) {
        const Range range = intersected(allowed, meeting);
        if (range.low <= range.high && freePointIn(range, blocked))
            return true;
    }
    return false;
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
    if (rowColumnRow(source, target, place, bound, obstacles))
        return true;
    std::vector<Box> turned(obstacles.size());
    std::transform(obstacles.begin(), obstacles.end(), turned.begin(), [](const Box &box) { return transposed(box); });
    return rowColumnRow(transposed(source), transposed(target), transposed(place), bound, turned);
}

} // namespace Avoid
