#include "route_checks.h"

#include <algorithm>

namespace routetest {

Avoid::Rectangle Bounds::rectangle() const
{
    return Avoid::Rectangle(Avoid::Point(left, top), Avoid::Point(right, bottom));
}

Avoid::Point Bounds::centre() const { return Avoid::Point((left + right) / 2, (top + bottom) / 2); }

bool Bounds::contains(const Avoid::Point &point) const
{
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
}

namespace {

bool crossesInside(const Avoid::Point &a, const Avoid::Point &b, const Bounds &box)
{
    if (a.y == b.y)
        return a.y > box.top && a.y < box.bottom && std::max(a.x, b.x) > box.left
            && std::min(a.x, b.x) < box.right;
    return a.x > box.left && a.x < box.right && std::max(a.y, b.y) > box.top
        && std::min(a.y, b.y) < box.bottom;
}

QString pointText(const Avoid::Point &point)
{
    return QStringLiteral("(%1, %2)").arg(point.x).arg(point.y);
}

} // namespace

QString routeFault(const Avoid::PolyLine &route, const Avoid::Point &source,
                   const Avoid::Point &target, const std::vector<Bounds> &obstacles)
{
    if (route.size() < 2)
        return QStringLiteral("route has %1 points").arg(route.size());
    if (route.ps.front() != source || route.ps.back() != target)
        return QStringLiteral("route runs from %1 to %2")
            .arg(pointText(route.ps.front()), pointText(route.ps.back()));
    for (std::size_t index = 1; index < route.size(); ++index) {
        const Avoid::Point &a = route.ps[index - 1];
        const Avoid::Point &b = route.ps[index];
        if (a.x != b.x && a.y != b.y)
            return QStringLiteral("diagonal segment %1-%2").arg(pointText(a), pointText(b));
        for (const Bounds &box : obstacles) {
            if (box.contains(source) || box.contains(target))
                continue;
            if (crossesInside(a, b, box))
                return QStringLiteral("segment %1-%2 crosses obstacle at %3")
                    .arg(pointText(a), pointText(b), pointText(box.centre()));
        }
    }
    return QString();
}

void CallbackCounter::count(void *slot) { ++*static_cast<int *>(slot); }

} // namespace routetest
