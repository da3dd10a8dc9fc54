/*
 * Carries a route over to new ends by moving points of a copy, then checks the result against the
 * obstacle index. shiftedRoute compares the obstacles around the old and new ends, moves the two
 * points at each end, and tests the segments this changed. A failed test gives an empty route, and
 * the route passed in stays as it was.
 */
#include "shifted_route.h"

#include <algorithm>

namespace Avoid {

namespace {

bool inSameObstacles(const ObstacleIndex &index, const Point &from, const Point &to)
{
    if (from == to)
        return true;
    const std::vector<std::size_t> held = index.obstaclesContaining(from);
    // An end that lies in no obstacle passes only when it has not moved.
    return !held.empty() && held == index.obstaclesContaining(to);
}

bool horizontalStep(const Point &from, const Point &to) { return from.y == to.y; }

// The direction of a step along its axis: -1, 0 or 1.
int stepSign(const Point &from, const Point &to, bool horizontal)
{
    const double step = horizontal ? to.x - from.x : to.y - from.y;
    return (step > 0.0) - (step < 0.0);
}

bool crossesOtherObstacle(const Point &from, const Point &to, const ObstacleIndex &index,
                          const std::vector<std::size_t> &endObstacles)
{
    // A visited box is a reference into this array, so its distance from the first one is the
    // obstacle number that `endObstacles` lists.
    const Box *first = index.obstacles().data();
    bool crossed = false;
    index.visitObstaclesTouching(Box::spanning(from, to), [&](const Box &box) {
        if (!crossed && box.segmentCrossesInterior(from, to)
            && std::find(endObstacles.begin(), endObstacles.end(), std::size_t(&box - first)) == endObstacles.end())
            crossed = true;
    });
    return crossed;
}

} // namespace

bool bendsInsideEndObstacle(const PolyLine &route, const ObstacleIndex &index,
                            const std::vector<std::size_t> &endObstacles)
{
    if (route.size() < 3)
        return false;
    // In a route of three points both names refer to the one corner.
    const Point &afterSource = route.ps[1];
    const Point &beforeTarget = route.ps[route.size() - 2];
    for (std::size_t obstacle : endObstacles) {
        const Box &box = index.obstacles()[obstacle];
        if ((box.contains(route.ps.front()) && box.interiorContains(afterSource.x, afterSource.y))
            || (box.contains(route.ps.back()) && box.interiorContains(beforeTarget.x, beforeTarget.y)))
            return true;
    }
    return false;
}

PolyLine shiftedRoute(const PolyLine &route, const Point &source, const Point &target,
                      const ObstacleIndex &index, const std::vector<std::size_t> &endObstacles)
{
    const std::size_t count = route.size();
    if (count < 3 || !inSameObstacles(index, route.ps.front(), source)
        || !inSameObstacles(index, route.ps.back(), target))
        return {};
    const std::vector<Point> &before = route.ps;
    PolyLine shifted = route;
    std::vector<Point> &points = shifted.ps;
    // An end segment moves across its own axis, which is the axis along which the segment
    // next to it changes length.
    const auto moveEnd = [&](std::size_t end, std::size_t next, const Point &to) {
        if (horizontalStep(before[end], before[next]))
            points[next].y = to.y;
        else
            points[next].x = to.x;
        points[end] = to;
    };
    // With three points both calls adjust the same corner, each in its own coordinate: (0,0),
    // (10,0), (10,10) with ends moved to (0,2) and (12,10) gets its corner at (12,2).
    moveEnd(0, 1, source);
    moveEnd(count - 1, count - 2, target);
    // Only the two segments at each end changed.
    for (std::size_t segment : {std::size_t(0), std::size_t(1), count - 3, count - 2}) {
        // The axis comes from the old route, since a segment shrunk to nothing would pass for
        // horizontal.
        const bool horizontal = horizontalStep(before[segment], before[segment + 1]);
        const int step = stepSign(points[segment], points[segment + 1], horizontal);
        // A vertical segment from y 0 to 10 whose start moves to y 12 now steps -1 instead of 1,
        // so the route is given up.
        if (step == 0 || step != stepSign(before[segment], before[segment + 1], horizontal)
            || crossesOtherObstacle(points[segment], points[segment + 1], index, endObstacles))
            return {};
    }
    if (bendsInsideEndObstacle(shifted, index, endObstacles))
        return {};
    return shifted;
}

} // namespace Avoid
