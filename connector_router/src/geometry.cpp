/*
 * Plain point and polygon values, with a rectangle stored as a four-point polygon.
 */
#include "connector_router/geometry.h"

#include <algorithm>
#include <cmath>

namespace Avoid {

Point::Point(double xValue, double yValue) : x(xValue), y(yValue) {}

bool Point::isFinite() const { return std::isfinite(x) && std::isfinite(y); }

Polygon::Polygon(std::size_t pointCount) : ps(pointCount) {}

std::size_t Polygon::size() const { return ps.size(); }

bool Polygon::empty() const { return ps.empty(); }

const Point &Polygon::at(std::size_t index) const { return ps.at(index); }

// True for a polygon without points as well.
bool Polygon::isFinite() const
{
    return std::all_of(ps.begin(), ps.end(), [](const Point &point) { return point.isFinite(); });
}

// Corners go round in order, so neighbours share a side: (0, 0) and (10, 5) give (0, 0), (10, 0),
// (10, 5), (0, 5).
Rectangle::Rectangle(const Point &topLeft, const Point &bottomRight)
    : Polygon(4)
{
    ps[0] = topLeft;
    ps[1] = Point(bottomRight.x, topLeft.y);
    ps[2] = bottomRight;
    ps[3] = Point(topLeft.x, bottomRight.y);
}

} // namespace Avoid
