/*
 * Judges routes for the router tests and makes the diagrams they run on. The fault functions look
 * through routes in order and return a text for the first breach, or an empty string, so a test
 * can compare the result with QString() and print the reason on failure. Box tests come in two
 * kinds: contains counts the border as inside and decides which boxes hold an end, while
 * crossesInside and strictlyInside leave the border out, so that a route may run along a side.
 * generatedDiagram and linkEnds belong together and depend only on their arguments.
 */
#include "route_checks.h"

#include "orthogonal_search.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <tuple>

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

double routeCost(const Avoid::PolyLine &route)
{
    double cost = 0.0;
    // No axis yet, so the first segment that has a length adds no bend: (0, 0), (10, 0), (10, 5)
    // costs 15 plus one bendCost.
    int previousAxis = -1;
    for (std::size_t at = 1; at < route.size(); ++at) {
        const Avoid::Point &from = route.ps[at - 1];
        const Avoid::Point &to = route.ps[at];
        // A repeated point would count as a horizontal piece and charge two bends in the middle of
        // a vertical run.
        if (from == to)
            continue;
        cost += std::abs(to.x - from.x) + std::abs(to.y - from.y);
        const int axis = from.y == to.y ? 0 : 1;
        if (previousAxis >= 0 && axis != previousAxis)
            cost += Avoid::OrthogonalSearch::bendCost;
        previousAxis = axis;
    }
    return cost;
}

namespace {

// Expects an axis-parallel segment; a slanted one would be read as vertical at a.x, which is why
// routeFault turns diagonals away first. For a box from (0, 0) to (100, 60), a segment at y 60
// only follows the side, while one at y 59 from x -10 to 10 crosses.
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
            // A box that holds either end is left out for the whole route, not just for the
            // segment at that end.
            if (box.contains(source) || box.contains(target))
                continue;
            if (crossesInside(a, b, box))
                return QStringLiteral("segment %1-%2 crosses obstacle at %3")
                    .arg(pointText(a), pointText(b), pointText(box.centre()));
        }
    }
    return QString();
}

namespace {

bool strictlyInside(const Avoid::Point &point, const Bounds &box)
{
    return point.x > box.left && point.x < box.right && point.y > box.top && point.y < box.bottom;
}

// Gives the indexes in ascending order, counting an end on the border as held. The route must have
// at least one point, since front() and back() are read.
std::vector<std::size_t> endObstacles(const Avoid::PolyLine &route, const std::vector<Bounds> &obstacles)
{
    std::vector<std::size_t> holding;
    for (std::size_t index = 0; index < obstacles.size(); ++index)
        if (obstacles[index].contains(route.ps.front()) || obstacles[index].contains(route.ps.back()))
            holding.push_back(index);
    return holding;
}

// One segment of non-zero length, told by the coordinate it keeps (line) and the range it covers
// on the other axis (low to high); route is the index of the route it came from.
struct Piece {
    std::size_t route;
    bool horizontal;
    double line;
    double low;
    double high;
};

// The length of [low, high] on the line that lies outside every listed obstacle.
double lengthOutside(double low, double high, bool horizontal, double line,
                     const std::vector<const Bounds *> &boxes)
{
    std::vector<std::pair<double, double>> covered;
    for (const Bounds *box : boxes) {
        const double across0 = horizontal ? box->top : box->left;
        const double across1 = horizontal ? box->bottom : box->right;
        if (line < across0 || line > across1)
            continue;
        const double from = std::max(low, horizontal ? box->left : box->top);
        const double to = std::min(high, horizontal ? box->right : box->bottom);
        if (to > from)
            covered.emplace_back(from, to);
    }
    // The sweep below needs the ranges by ascending start. For 0 to 100 with 20-50 and 40-70
    // covered, it adds 20, moves reached to 50 and then 70, and the rest of 30 makes 50.
    std::sort(covered.begin(), covered.end());
    double outside = 0.0;
    double reached = low;
    for (const auto &[from, to] : covered) {
        if (from > reached)
            outside += from - reached;
        reached = std::max(reached, to);
    }
    return outside + std::max(0.0, high - reached);
}

} // namespace

QString endInsideFault(const std::vector<Avoid::PolyLine> &routes, const std::vector<Bounds> &obstacles)
{
    for (std::size_t index = 0; index < routes.size(); ++index) {
        const std::vector<Avoid::Point> &points = routes[index].ps;
        if (points.size() < 2 || points.front() == points.back())
            continue;
        // With two points the neighbour of one end is the other end, so a straight route between
        // points strictly inside one box is a fault here too.
        for (const Bounds &box : obstacles) {
            if (box.contains(points.front()) && strictlyInside(points[1], box))
                return QStringLiteral("route %1 bends at %2 inside its source box")
                    .arg(index).arg(pointText(points[1]));
            if (box.contains(points.back()) && strictlyInside(points[points.size() - 2], box))
                return QStringLiteral("route %1 bends at %2 inside its target box")
                    .arg(index).arg(pointText(points[points.size() - 2]));
        }
    }
    return QString();
}

QString overlapFault(const std::vector<Avoid::PolyLine> &routes, const std::vector<Bounds> &obstacles)
{
    std::vector<Piece> pieces;
    std::vector<std::vector<std::size_t>> ends;
    for (std::size_t route = 0; route < routes.size(); ++route) {
        const std::vector<Avoid::Point> &points = routes[route].ps;
        ends.push_back(endObstacles(routes[route], obstacles));
        for (std::size_t index = 1; index < points.size(); ++index) {
            const Avoid::Point &a = points[index - 1];
            const Avoid::Point &b = points[index];
            if (a == b)
                continue;
            const bool horizontal = a.y == b.y;
            pieces.push_back({route, horizontal, horizontal ? a.y : a.x,
                              horizontal ? std::min(a.x, b.x) : std::min(a.y, b.y),
                              horizontal ? std::max(a.x, b.x) : std::max(a.y, b.y)});
        }
    }
    // Brings pieces on the same line together, by ascending low, which lets the inner loop stop at
    // the first piece that starts at or beyond a.high. Lines are matched exactly, without
    // tolerance.
    std::sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) {
        return std::make_tuple(a.horizontal, a.line, a.low) < std::make_tuple(b.horizontal, b.line, b.low);
    });
    for (std::size_t first = 0; first < pieces.size(); ++first) {
        for (std::size_t second = first + 1; second < pieces.size(); ++second) {
            const Piece &a = pieces[first];
            const Piece &b = pieces[second];
            if (b.horizontal != a.horizontal || b.line != a.line || b.low >= a.high)
                break;
            if (a.route == b.route)
                continue;
            std::vector<const Bounds *> shared;
            for (std::size_t box : ends[a.route])
                if (std::find(ends[b.route].begin(), ends[b.route].end(), box) != ends[b.route].end())
                    shared.push_back(&obstacles[box]);
            const double high = std::min(a.high, b.high);
            // b starts no earlier than a, so the common stretch begins at b.low: 0-100 and 60-140
            // share 60-100. The tolerance absorbs rounding in the summed lengths.
            if (lengthOutside(b.low, high, a.horizontal, a.line, shared) > 1e-9)
                return QStringLiteral("routes %1 and %2 share %3 %4 from %5 to %6")
                    .arg(a.route).arg(b.route)
                    .arg(a.horizontal ? QStringLiteral("y") : QStringLiteral("x"))
                    .arg(a.line).arg(b.low).arg(high);
        }
    }
    return QString();
}

GeneratedDiagram generatedDiagram(std::size_t boxCount, unsigned seed)
{
    GeneratedDiagram diagram;
    unsigned state = seed;
    auto next = [&state](unsigned range) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % range;
    };
    const std::size_t columns = 8;
    for (std::size_t index = 0; index < boxCount; ++index) {
        // A box ends at most 258 from its column's start (59 + 120 + 79) and 178 from its row's
        // start (59 + 60 + 59), so neighbours stay at least 42 apart in a grid of 300 by 220.
        const double left = double(index % columns) * 300 + next(60);
        const double top = double(index / columns) * 220 + next(60);
        diagram.boxes.push_back({left, top, left + 120 + next(80), top + 60 + next(60)});
    }
    // Three links for every two boxes; a link may repeat or join a box to itself.
    for (std::size_t index = 0; index < boxCount * 3 / 2; ++index)
        diagram.links.emplace_back(next(unsigned(boxCount)), next(unsigned(boxCount)));
    return diagram;
}

std::vector<std::pair<Avoid::Point, Avoid::Point>> linkEnds(const GeneratedDiagram &diagram,
                                                            bool ownPoints)
{
    std::vector<int> endCount(diagram.boxes.size(), 0);
    for (const auto &[from, to] : diagram.links) {
        ++endCount[from];
        ++endCount[to];
    }
    std::vector<int> taken(diagram.boxes.size(), 0);
    auto endIn = [&](std::size_t box) {
        const Bounds &bounds = diagram.boxes[box];
        if (!ownPoints)
            return bounds.centre();
        // The ends of a box lie evenly on its diagonal, strictly inside: with three ends they sit
        // at 1/4, 2/4 and 3/4.
        const double share = double(++taken[box]) / double(endCount[box] + 1);
        return Avoid::Point(bounds.left + (bounds.right - bounds.left) * share,
                            bounds.top + (bounds.bottom - bounds.top) * share);
    };
    std::vector<std::pair<Avoid::Point, Avoid::Point>> ends;
    for (const auto &[from, to] : diagram.links) {
        // Taken in a statement of its own so that the source gets its place before the target, as
        // function arguments have no set order.
        const Avoid::Point source = endIn(from);
        ends.emplace_back(source, endIn(to));
    }
    return ends;
}

void CallbackCounter::count(void *slot) { ++*static_cast<int *>(slot); }

std::optional<std::size_t> heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // Large blocks that the C library maps on their own are counted apart in hblkhd.
    const std::size_t inUse = info.uordblks + info.hblkhd;
    if (inUse == 0)
        return std::nullopt;
    return inUse;
}

} // namespace routetest
