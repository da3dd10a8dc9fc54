#pragma once

#include "layout_item.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace cola {

// Overlaps below this are rounding, not overlaps; pushes add it so that pairs end apart.
constexpr double overlapTolerance = 1e-6;

inline double left(const LayoutItem &item) { return item.x - item.width / 2; }
inline double right(const LayoutItem &item) { return item.x + item.width / 2; }
inline double top(const LayoutItem &item) { return item.y - item.height / 2; }
inline double bottom(const LayoutItem &item) { return item.y + item.height / 2; }

inline double overlapX(const LayoutItem &a, const LayoutItem &b)
{
    return std::min(right(a), right(b)) - std::max(left(a), left(b));
}

inline double overlapY(const LayoutItem &a, const LayoutItem &b)
{
    return std::min(bottom(a), bottom(b)) - std::max(top(a), top(b));
}

// Moves an overlapping pair half each way apart along the axis given.
inline void pushAlongAxis(LayoutItem &a, LayoutItem &b, bool horizontally, double alongX, double alongY)
{
    const double sign = (horizontally ? a.x <= b.x : a.y <= b.y) ? 1.0 : -1.0;
    const double shift = (horizontally ? alongX : alongY) / 2 + overlapTolerance;
    (horizontally ? a.x : a.y) -= sign * shift;
    (horizontally ? b.x : b.y) += sign * shift;
}

// Moves an overlapping pair half each way apart along the line through their centres, just
// far enough to end apart: the pair keeps its direction, so a crowd of items spreads out
// evenly instead of in rows along the axes. Coincident centres part along x, the first
// item going left.
inline void pushAlongCentres(LayoutItem &a, LayoutItem &b, bool aFirst)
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

// Sorts by insertion, unless that takes more than `shiftLimit` shifts: false when it stops
// there, with the order part sorted.
template <typename Before>
bool sortByInsertion(std::vector<std::size_t> &order, Before before, std::size_t shiftLimit)
{
    for (std::size_t next = 1; next < order.size(); ++next) {
        const std::size_t item = order[next];
        std::size_t at = next;
        for (; at > 0 && before(item, order[at - 1]); --at)
            order[at] = order[at - 1];
        order[at] = item;
        if (next - at > shiftLimit)
            return false;
        shiftLimit -= next - at;
    }
    return true;
}

// The order of the final sweep: item indices by left side (or top side), ties by index.
std::vector<std::size_t> sweepOrder(const std::vector<LayoutItem> &items, bool horizontally);

// Moves an item along x (or y) on past each of the items `across` (indices) that it
// overlaps, pass after pass until it overlaps none of them.
void moveOnPast(LayoutItem &item, const std::vector<LayoutItem> &items, const std::vector<std::size_t> &across,
                bool horizontally);

} // namespace cola
