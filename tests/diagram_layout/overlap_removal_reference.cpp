/*
 * Removes overlaps by repeated rounds of pairwise pushes and, if these do not settle, by one sweep
 * that places the items one after another. Items are changed in place, and those with keepApart
 * unset are passed over. The index order by left side is carried from round to round, while the
 * pushes and moves themselves come from the cola functions.
 */
#include "overlap_removal_reference.h"

#include "overlap_steps.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace layouttest {

namespace {

using cola::Axes;
using cola::LayoutItem;
using cola::left;
using cola::overlapTolerance;
using cola::overlapX;
using cola::overlapY;
using cola::right;

constexpr int maximumPushRounds = 200;
constexpr int centreRounds = 100;

void orderByLeft(const std::vector<LayoutItem> &items, std::vector<std::size_t> &order)
{
    // Starts from index order the first time; later rounds reuse the nearly sorted order, which
    // suits insertion sort. Equal left sides are ordered by index.
    if (order.size() != items.size()) {
        order.resize(items.size());
        std::iota(order.begin(), order.end(), 0);
    }
    auto before = [&items](std::size_t a, std::size_t b) {
        return left(items[a]) < left(items[b]) || (left(items[a]) == left(items[b]) && a < b);
    };
    cola::sortByInsertion(order, before, std::numeric_limits<std::size_t>::max());
}

bool pushOverlappingPairsApart(std::vector<LayoutItem> &items, Axes axes, bool alongCentres,
                               std::vector<std::size_t> &order)
{
    bool pushed = false;
    orderByLeft(items, order);
    for (std::size_t first = 0; first < order.size(); ++first) {
        LayoutItem &a = items[order[first]];
        if (!a.keepApart)
            continue;
        for (std::size_t second = first + 1; second < order.size(); ++second) {
            LayoutItem &b = items[order[second]];
            // The order is by left side, so the scan can end here. Pushes shift items during the
            // round without re-sorting, and pairs this hides are left to the next round.
            if (left(b) >= right(a))
                break;
            const double alongX = overlapX(a, b);
            const double alongY = overlapY(a, b);
            if (!b.keepApart || alongX <= overlapTolerance || alongY <= overlapTolerance)
                continue;
            pushed = true;
            if (alongCentres && axes.x && axes.y)
                cola::pushAlongCentres(a, b, order[first] < order[second]);
            else
                cola::pushAlongAxis(a, b, axes.x && (!axes.y || alongX <= alongY), alongX, alongY);
        }
    }
    return pushed;
}

void sweepApart(std::vector<LayoutItem> &items, Axes axes)
{
    // When both axes are free the sweep moves along x.
    const bool horizontally = axes.x;
    const std::vector<std::size_t> order = cola::sweepOrder(items, horizontally);
    std::vector<std::size_t> across;
    for (std::size_t placed = 1; placed < order.size(); ++placed) {
        LayoutItem &item = items[order[placed]];
        if (!item.keepApart)
            continue;
        across.clear();
        // Collects the already placed items that overlap this one on the other axis; the rest
        // cannot collide with it however far it moves along the sweep.
        for (std::size_t earlier = 0; earlier < placed; ++earlier) {
            const LayoutItem &other = items[order[earlier]];
            if (other.keepApart
                && (horizontally ? overlapY(item, other) : overlapX(item, other)) > overlapTolerance)
                across.push_back(order[earlier]);
        }
        cola::moveOnPast(item, items, across, horizontally);
    }
}

} // namespace

bool removeOverlapsPlainly(std::vector<LayoutItem> &items, Axes axes)
{
    if (!axes.x && !axes.y)
        return false;
    std::vector<std::size_t> order;
    // Rounds 0 to 99 push along the centres if both axes are free, and rounds 100 to 199 along one
    // axis. A round without a push ends the work, with no sweep.
    for (int round = 0; round < maximumPushRounds; ++round)
        if (!pushOverlappingPairsApart(items, axes, round < centreRounds, order))
            return false;
    sweepApart(items, axes);
    return true;
}

} // namespace layouttest
