#include "overlap_steps.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace cola {

void pushAlongAxis(LayoutItem &a, LayoutItem &b, bool horizontally, double alongX, double alongY)
{
    const double sign = (horizontally ? a.x <= b.x : a.y <= b.y) ? 1.0 : -1.0;
    const double shift = (horizontally ? alongX : alongY) / 2 + overlapTolerance;
    (horizontally ? a.x : a.y) -= sign * shift;
    (horizontally ? b.x : b.y) += sign * shift;
}

void pushAlongCentres(LayoutItem &a, LayoutItem &b, bool aFirst)
{
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    if (std::abs(dx) < overlapTolerance && std::abs(dy) < overlapTolerance)
        dx = aFirst ? overlapTolerance : -overlapTolerance;
    const double wantedX = (a.width + b.width) / 2 + overlapTolerance;
    const double wantedY = (a.height + b.height) / 2 + overlapTolerance;
    const double infinity = std::numeric_limits<double>::infinity();
    const double scaleX = std::abs(dx) > 0.0 ? wantedX / std::abs(dx) : infinity;
    const double scaleY = std::abs(dy) > 0.0 ? wantedY / std::abs(dy) : infinity;
    const double half = (std::min(scaleX, scaleY) - 1.0) / 2;
    a.x -= half * dx;
    a.y -= half * dy;
    b.x += half * dx;
    b.y += half * dy;
}

std::vector<std::size_t> sweepOrder(const std::vector<LayoutItem> &items, bool horizontally)
{
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return horizontally ? left(items[a]) < left(items[b]) : top(items[a]) < top(items[b]);
    });
    return order;
}

void moveOnPast(LayoutItem &item, const std::vector<LayoutItem> &items, const std::vector<std::size_t> &across,
                bool horizontally)
{
    bool moved = true;
    while (moved) {
        moved = false;
        for (const std::size_t index : across) {
            const LayoutItem &other = items[index];
            if (!((horizontally ? overlapX(item, other) : overlapY(item, other)) > overlapTolerance))
                continue;
            if (horizontally)
                item.x = right(other) + item.width / 2;
            else
                item.y = bottom(other) + item.height / 2;
            moved = true;
        }
    }
}

} // namespace cola
