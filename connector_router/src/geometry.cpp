#include "connector_router/geometry.h"

namespace Avoid {

Point::Point(double xValue, double yValue) : x(xValue), y(yValue) {}

bool Point::operator==(const Point &other) const { return x == other.x && y == other.y; }

bool Point::operator!=(const Point &other) const { return !(*this == other); }

Polygon::Polygon(std::size_t pointCount) : ps(pointCount) {}

std::size_t Polygon::size() const { return ps.size(); }

bool Polygon::empty() const { return ps.empty(); }

const Point &Polygon::at(std::size_t index) const { return ps.at(index); }

Rectangle::Rectangle(const Point &topLeft, const Point &bottomRight)
    : Polygon(4)
{
    ps[0] = topLeft;
    ps[1] = Point(bottomRight.x, topLeft.y);
    ps[2] = bottomRight;
    ps[3] = Point(topLeft.x, bottomRight.y);
}

} // namespace Avoid
