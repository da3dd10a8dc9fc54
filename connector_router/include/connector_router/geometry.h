#pragma once

#include <cstddef>
#include <vector>

namespace Avoid {

// A point in scene coordinates.
class Point {
public:
    Point() = default;
    Point(double x, double y);

    // Inline: routes and searches compare points in their inner loops.
    bool operator==(const Point &other) const { return x == other.x && y == other.y; }
    bool operator!=(const Point &other) const { return !(*this == other); }
    // Neither coordinate infinite or NaN: the router takes no other point.
    bool isFinite() const;

    double x = 0.0;
    double y = 0.0;
};

// An ordered list of points: a shape outline or a route.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::size_t pointCount);

    std::size_t size() const;
    bool empty() const;
    const Point &at(std::size_t index) const;
    // Every point finite (see Point::isFinite).
    bool isFinite() const;

    std::vector<Point> ps;
};

// A route is an open polygon.
using PolyLine = Polygon;

// An axis-aligned rectangle as a four-point polygon, clockwise from the top-left corner.
class Rectangle : public Polygon {
public:
    Rectangle(const Point &topLeft, const Point &bottomRight);
};

} // namespace Avoid
