/*
 * Puts items in sweep order and slides one item clear of others, rightwards or downwards. Neither
 * step looks at pinned or at the other axis, so callers choose what may move.
 */
#include "overlap_steps.h"

#include <numeric>

namespace cola {

std::vector<std::size_t> sweepOrder(const std::vector<LayoutItem> &items, bool horizontally)
{
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // The indices start ascending and the sort is stable, so equal sides keep index order and the
    // result is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return horizontally ? left(items[a]) < left(items[b]) : top(items[a]) < top(items[b]);
    });
    return order;
}

void moveOnPast(LayoutItem &item, const std::vector<LayoutItem> &items, const std::vector<std::size_t> &across,
                bool horizontally)
{
    // A push may land the item on one already checked, hence another pass. Each push increases the
    // coordinate, so passes end, provided `across` leaves out the item itself.
    bool moved = true;
    while (moved) {
        moved = false;
        for (const std::size_t index : across) {
            const LayoutItem &other = items[index];
            if (!((horizontally ? overlapX(item, other) : overlapY(item, other)) > overlapTolerance))
                continue;
            // With the other's right side at 10 and a width of 4, x becomes 12: the sides touch,
            // an overlap of 0.
            if (horizontally)
                item.x = right(other) + item.width / 2;
            else
                item.y = bottom(other) + item.height / 2;
            moved = true;
        }
    }
}

} // namespace cola
