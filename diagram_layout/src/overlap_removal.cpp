#include "overlap_removal.h"

#include "interval_buckets.h"
#include "overlap_steps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace cola {

namespace {

constexpr int maximumPushRounds = 200;
// The first rounds push pairs apart along the line through their centres; the later ones
// along the axis of least overlap, which settles the last overlaps sooner.
constexpr int centreRounds = 100;
// Steps off a settled item along the axis of least overlap an item takes at most, before
// it moves straight away from the item it is pushed from.
constexpr int shortStepLimit = 8;
// The share of its disc that a crowd of items covers after spreading out.
constexpr double spreadDensity = 0.6;
constexpr double pi = 3.14159265358979323846;
bool overlap(const LayoutItem &a, const LayoutItem &b)
{
    return a.keepApart && b.keepApart && overlapX(a, b) > overlapTolerance && overlapY(a, b) > overlapTolerance;
}

// Item indices by left side, ties by index, for sweeping along x. The order of the round
// before is a good start, as items mostly move little between rounds: an insertion sort
// then costs about one pass. Once it has shifted items more often than a full sort would
// compare them, the rest is left to a full sort, which gives the same order, as ties go by
// index. A left side that is not a number compares with none: such an item keeps its
// place, and the items between two of them are sorted among themselves.
void orderByLeft(const std::vector<LayoutItem> &items, std::vector<std::size_t> &order)
{
    const std::size_t count = items.size();
    if (order.size() != count) {
        order.resize(count);
        std::iota(order.begin(), order.end(), 0);
    }
    auto before = [&items](std::size_t a, std::size_t b) {
        const double leftA = left(items[a]);
        const double leftB = left(items[b]);
        return leftA < leftB || (leftA == leftB && a < b);
    };
    const std::size_t fullSortComparisons = std::size_t(double(count) * std::log2(double(count) + 1.0));
    if (sortByInsertion(order, before, fullSortComparisons))
        return;
    auto notANumber = [&items](std::size_t item) { return std::isnan(left(items[item])); };
    for (auto from = order.begin(); from != order.end();) {
        const auto to = std::find_if(from, order.end(), notANumber);
        std::sort(from, to, before);
        from = to == order.end() ? to : to + 1;
    }
}

// The sides of the items of one round, as left(), right(), top() and bottom() give them, in
// the round's order by left side: the scan past each item reads each side one after the
// other instead of jumping through the items.
struct RoundSides {
    std::vector<double> left;
    std::vector<double> right;
    std::vector<double> top;
    std::vector<double> bottom;
    std::vector<char> keepApart;

    void resize(std::size_t count)
    {
        for (std::vector<double> *side : {&left, &right, &top, &bottom})
            side->resize(count);
        keepApart.resize(count);
    }

    void set(std::size_t at, const LayoutItem &item)
    {
        left[at] = cola::left(item);
        right[at] = cola::right(item);
        top[at] = cola::top(item);
        bottom[at] = cola::bottom(item);
        keepApart[at] = item.keepApart ? 1 : 0;
    }
};

// The first item from `from` on, in the round's order, that the scan past `first` must look
// at: one whose left side ends the scan, or one that reaches into the rows of `first` (a
// pair that overlaps does, and a side that is not a number lets it through too). The many
// items that do neither are passed by a few at a time.
std::size_t nextToLookAt(const RoundSides &sides, std::size_t first, std::size_t from)
{
    constexpr std::size_t block = 4;
    const std::size_t count = sides.left.size();
    const double right = sides.right[first];
    const double top = sides.top[first];
    const double bottom = sides.bottom[first];
    auto looked = [&](std::size_t at) {
        return (sides.left[at] >= right) | (!(sides.top[at] >= bottom) & !(sides.bottom[at] <= top));
    };
    std::size_t at = from;
    for (; at + block <= count; at += block) {
        bool any = false;
        for (std::size_t next = 0; next < block; ++next)
            any |= looked(at + next);
        if (any)
            break;
    }
    for (; at < count; ++at)
        if (looked(at))
            return at;
    return count;
}

// One round: pushes every overlapping pair half each way apart; false when none overlapped.
// The sides of every item are worked out once and again only for the items a push moves.
// An item that is not kept apart is pushed by none, and a push moves only the pair, so
// its scan is left out.
bool pushOverlappingPairsApart(std::vector<LayoutItem> &items, Axes axes, bool alongCentres,
                               std::vector<std::size_t> &order, RoundSides &sides)
{
    bool pushed = false;
    orderByLeft(items, order);
    sides.resize(items.size());
    for (std::size_t at = 0; at < order.size(); ++at)
        sides.set(at, items[order[at]]);
    const std::size_t count = order.size();
    for (std::size_t first = 0; first < count; ++first) {
        if (!sides.keepApart[first])
            continue;
        const std::size_t indexA = order[first];
        for (std::size_t second = nextToLookAt(sides, first, first + 1); second < count;
             second = nextToLookAt(sides, first, second + 1)) {
            if (sides.left[second] >= sides.right[first])
                break;
            const double alongX = std::min(sides.right[first], sides.right[second])
                - std::max(sides.left[first], sides.left[second]);
            const double alongY = std::min(sides.bottom[first], sides.bottom[second])
                - std::max(sides.top[first], sides.top[second]);
            if (!sides.keepApart[second] || alongX <= overlapTolerance || alongY <= overlapTolerance)
                continue;
            pushed = true;
            const std::size_t indexB = order[second];
            LayoutItem &a = items[indexA];
            LayoutItem &b = items[indexB];
            if (alongCentres && axes.x && axes.y)
                pushAlongCentres(a, b, indexA < indexB);
            else
                pushAlongAxis(a, b, axes.x && (!axes.y || alongX <= alongY), alongX, alongY);
            sides.set(first, a);
            sides.set(second, b);
        }
    }
    return pushed;
}

// Guaranteed end: walking from left to right (or top to bottom), each item moves on past
// every earlier item it still overlaps. An item moves along one axis only, so the earlier
// items it can overlap are those that reach across it on the other: they are found once,
// in the order of the walk, among the earlier items whose sides on the other axis lie in
// the same buckets, and the passes until it overlaps none go over them alone.
void sweepApart(std::vector<LayoutItem> &items, Axes axes)
{
    const bool horizontally = axes.x;
    const std::vector<std::size_t> order = sweepOrder(items, horizontally);
    auto reachesAcross = [horizontally](const LayoutItem &a, const LayoutItem &b) {
        return (horizontally ? overlapY(a, b) : overlapX(a, b)) > overlapTolerance;
    };
    std::vector<IntervalBuckets::Interval> sidesAcross;
    for (const std::size_t index : order) {
        const LayoutItem &item = items[index];
        sidesAcross.push_back(horizontally ? IntervalBuckets::Interval{top(item), bottom(item)}
                                           : IntervalBuckets::Interval{left(item), right(item)});
    }
    IntervalBuckets earlier(std::move(sidesAcross));
    std::vector<std::size_t> across;
    for (std::size_t placed = 0; placed < order.size(); ++placed) {
        LayoutItem &item = items[order[placed]];
        if (!item.keepApart)
            continue;
        // One that does not reach across itself reaches across no other item either.
        if (reachesAcross(item, item)) {
            earlier.sharingABucket(placed, across);
            across.erase(std::remove_if(across.begin(), across.end(),
                                        [&](std::size_t at) { return !reachesAcross(item, items[order[at]]); }),
                         across.end());
            for (std::size_t &at : across)
                at = order[at];
            moveOnPast(item, items, across, horizontally);
        }
        earlier.add(placed);
    }
}

// Moves an item off a settled one along the axis on which that takes the shortest step,
// to the side away from the settled one's centre.
void stepOff(LayoutItem &item, const LayoutItem &settled, Axes axes)
{
    const double alongX = overlapX(item, settled);
    const double alongY = overlapY(item, settled);
    const bool horizontally = axes.x && (!axes.y || alongX <= alongY);
    if (horizontally)
        item.x += (item.x >= settled.x ? 1.0 : -1.0) * (alongX + overlapTolerance);
    else
        item.y += (item.y >= settled.y ? 1.0 : -1.0) * (alongY + overlapTolerance);
}

// Moves an item off a settled one straight along a direction (of unit length).
void slideOff(LayoutItem &item, const LayoutItem &settled, double dx, double dy)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const double clearX = dx == 0.0
        ? infinity
        : ((dx > 0 ? right(settled) - left(item) : right(item) - left(settled)) + overlapTolerance) / std::abs(dx);
    const double clearY = dy == 0.0
        ? infinity
        : ((dy > 0 ? bottom(settled) - top(item) : bottom(item) - top(settled)) + overlapTolerance) / std::abs(dy);
    const double step = std::min(clearX, clearY);
    item.x += step * dx;
    item.y += step * dy;
}

// The items settled so far, which stay where they are, by their left sides: the first
// settled item that an item overlaps is found among those whose left side lies within the
// widest settled item's width of its own, not among all of them.
class SettledItems {
public:
    explicit SettledItems(const std::vector<LayoutItem> &items) : m_items(items) {}

    void add(std::size_t index)
    {
        const Entry entry{left(m_items[index]), m_count++, index};
        m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), entry, byLeft), entry);
        m_widest = std::max(m_widest, m_items[index].width);
    }

    // The earliest settled item that `item` overlaps, or none.
    const LayoutItem *firstOverlapped(const LayoutItem &item) const
    {
        const Entry from{left(item) - m_widest, 0, 0};
        const Entry *first = nullptr;
        for (auto at = std::lower_bound(m_entries.begin(), m_entries.end(), from, byLeft);
             at != m_entries.end() && at->left < right(item); ++at)
            if ((!first || at->rank < first->rank) && overlap(item, m_items[at->index]))
                first = &*at;
        return first ? &m_items[first->index] : nullptr;
    }

private:
    struct Entry {
        double left;
        std::size_t rank;
        std::size_t index;
    };
    static bool byLeft(const Entry &a, const Entry &b) { return a.left < b.left; }

    const std::vector<LayoutItem> &m_items;
    std::vector<Entry> m_entries;
    std::size_t m_count = 0;
    double m_widest = 0.0;
};

} // namespace

bool overlapsAnother(const std::vector<LayoutItem> &items, std::size_t item)
{
    for (std::size_t other = 0; other < items.size(); ++other)
        if (other != item && overlap(items[item], items[other]))
            return true;
    return false;
}

void pushAwayFrom(std::vector<LayoutItem> &items, std::size_t source, Axes axes)
{
    if (!axes.x && !axes.y)
        return;
    const LayoutItem centre = items[source];
    auto distanceSquare = [&centre](const LayoutItem &item) {
        return (item.x - centre.x) * (item.x - centre.x) + (item.y - centre.y) * (item.y - centre.y);
    };
    std::vector<std::size_t> order;
    for (std::size_t item = 0; item < items.size(); ++item)
        if (item != source && items[item].keepApart)
            order.push_back(item);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return distanceSquare(items[a]) < distanceSquare(items[b]);
    });
    SettledItems settled(items);
    settled.add(source);
    for (std::size_t index : order) {
        LayoutItem &item = items[index];
        const LayoutItem *blocking = settled.firstOverlapped(item);
        for (int step = 0; blocking && step < shortStepLimit; ++step) {
            stepOff(item, *blocking, axes);
            blocking = settled.firstOverlapped(item);
        }
        // Squeezed between settled items: straight out, away from the source, which ends
        // as every step leaves one settled item behind for good.
        double dx = axes.x ? item.x - centre.x : 0.0;
        double dy = axes.y ? item.y - centre.y : 0.0;
        if (dx == 0.0 && dy == 0.0)
            (axes.x ? dx : dy) = 1.0;
        const double length = std::sqrt(dx * dx + dy * dy);
        for (; blocking; blocking = settled.firstOverlapped(item))
            slideOff(item, *blocking, dx / length, dy / length);
        settled.add(index);
    }
}

double spreadScale(const std::vector<LayoutItem> &items, Axes axes)
{
    if (items.size() < 2 || !axes.x || !axes.y)
        return 1.0;
    double centreX = 0.0;
    double centreY = 0.0;
    double area = 0.0;
    for (const LayoutItem &item : items) {
        centreX += item.x;
        centreY += item.y;
        if (item.keepApart)
            area += item.width * item.height;
    }
    centreX /= double(items.size());
    centreY /= double(items.size());
    double meanSquare = 0.0;
    for (const LayoutItem &item : items)
        meanSquare += (item.x - centreX) * (item.x - centreX) + (item.y - centreY) * (item.y - centreY);
    meanSquare /= double(items.size());
    // Items spread evenly over a disc of radius r lie r * r / 2 from its centre, squared,
    // on average.
    const double wantedRadiusSquare = area / (spreadDensity * pi);
    if (!(meanSquare > 0.0) || wantedRadiusSquare <= 2.0 * meanSquare)
        return 1.0;
    return std::sqrt(wantedRadiusSquare / (2.0 * meanSquare));
}

void scaleAboutMean(std::vector<LayoutItem> &items, double scale)
{
    if (items.empty() || scale == 1.0)
        return;
    double centreX = 0.0;
    double centreY = 0.0;
    for (const LayoutItem &item : items) {
        centreX += item.x;
        centreY += item.y;
    }
    centreX /= double(items.size());
    centreY /= double(items.size());
    for (LayoutItem &item : items) {
        item.x = centreX + (item.x - centreX) * scale;
        item.y = centreY + (item.y - centreY) * scale;
    }
}

void removeOverlaps(std::vector<LayoutItem> &items, Axes axes)
{
    if (!axes.x && !axes.y)
        return;
    std::vector<std::size_t> order;
    RoundSides sides;
    for (int round = 0; round < maximumPushRounds; ++round)
        if (!pushOverlappingPairsApart(items, axes, round < centreRounds, order, sides))
            return;
    sweepApart(items, axes);
}

} // namespace cola
