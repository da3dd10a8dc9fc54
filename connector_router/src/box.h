#pragma once

#include "connector_router/geometry.h"

#include <algorithm>

namespace Avoid {

// Axis-aligned bounds; the router treats every shape as the bounds of its polygon.
struct Box {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    static Box boundsOf(const Polygon &polygon)
    {
        Box box;
        if (polygon.empty())
            return box;
        box = {polygon.ps[0].x, polygon.ps[0].y, polygon.ps[0].x, polygon.ps[0].y};
        for (const Point &point : polygon.ps) {
            box.left = std::min(box.left, point.x);
            box.right = std::max(box.right, point.x);
            box.top = std::min(box.top, point.y);
            box.bottom = std::max(box.bottom, point.y);
        }
        return box;
    }

    static Box spanning(const Point &a, const Point &b)
    {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    // Points on the border count as inside: an end on a box's edge belongs to that box.
    bool contains(const Point &point) const
    {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }

    // Strictly inside: routes may run along the border of an obstacle but not through it.
    bool interiorContains(double x, double y) const
    {
        return x > left && x < right && y > top && y < bottom;
    }

    bool touches(const Box &other) const
    {
        return left <= other.right && other.left <= right && top <= other.bottom
            && other.top <= bottom;
    }

    // Whether an axis-parallel segment passes through the interior.
    bool segmentCrossesInterior(const Point &from, const Point &to) const
    {
        if (from.y == to.y) {
            return from.y > top && from.y < bottom && std::max(from.x, to.x) > left
                && std::min(from.x, to.x) < right;
        }
        return from.x > left && from.x < right && std::max(from.y, to.y) > top
            && std::min(from.y, to.y) < bottom;
    }
};

} // namespace Avoid
