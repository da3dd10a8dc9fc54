/*
 * Measures how well a set of routed connectors is drawn and how its bends compare with those of an
 * exact search. `measureRoutes` checks each route, splits the valid ones into horizontal and
 * vertical segments, and derives length, mean bends, the share of line that connectors run along
 * together, and crossings. `compareBends` reroutes a regular sample of the same connectors over
 * the same obstacles and averages the bends of both. Both rely on `routes` and `ends` being
 * parallel, with entry i of each describing one connector.
 */
#include "route_quality.h"

#include "obstacle_index.h"
#include "orthogonal_search.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Counts changes between horizontal and vertical. Repeated points are skipped because they have no
// direction: (0,0) (5,0) (5,0) (5,3) has one bend. The -1 keeps the first segment from counting as
// a turn.
int bendsOf(const Avoid::PolyLine &route)
{
    int bends = 0;
    int previousAxis = -1;
    for (std::size_t at = 1; at < route.size(); ++at) {
        if (route.ps[at - 1] == route.ps[at])
            continue;
        const int axis = route.ps[at - 1].y == route.ps[at].y ? 0 : 1;
        bends += previousAxis >= 0 && axis != previousAxis ? 1 : 0;
        previousAxis = axis;
    }
    return bends;
}

// A stretch of one connector along a line. The line's coordinate is held outside, in the map key
// or in `horizontalLines`.
struct Piece {
    std::size_t route;
    double low;
    double high;
};

// The parts of [low, high] on the line outside the box (when the box holds the line).
void cutOut(std::vector<std::pair<double, double>> &parts, const routetest::Bounds &box,
            bool horizontal, double line)
{
    const double acrossLow = horizontal ? box.top : box.left;
    const double acrossHigh = horizontal ? box.bottom : box.right;
    if (line < acrossLow || line > acrossHigh)
        return;
    const double boxLow = horizontal ? box.left : box.top;
    const double boxHigh = horizontal ? box.right : box.bottom;
    std::vector<std::pair<double, double>> kept;
    // A part can survive on either side of the box, on both or on neither. With the box from 3 to
    // 6, [0, 10] becomes [0, 3] and [6, 10], [4, 8] becomes [6, 8], and [4, 5] vanishes. The
    // strict comparisons keep out parts without length.
    for (const auto &[low, high] : parts) {
        if (std::min(high, boxLow) > low)
            kept.emplace_back(low, std::min(high, boxLow));
        if (high > std::max(low, boxHigh))
            kept.emplace_back(std::max(low, boxHigh), high);
    }
    parts = kept;
}

// Length covered by two connectors or more, each counted for every connector on it.
double sharedLength(std::vector<Piece> pieces)
{
    // Sweeps along the line, adding 1 where a piece starts and taking 1 off where it ends. For [0,
    // 10] and [4, 12], two pieces cover 4 to 10, which gives 2 * 6 = 12.
    std::vector<std::pair<double, int>> events;
    for (const Piece &piece : pieces) {
        events.emplace_back(piece.low, 1);
        events.emplace_back(piece.high, -1);
    }
    std::sort(events.begin(), events.end());
    double shared = 0.0;
    int covering = 0;
    for (std::size_t at = 0; at < events.size(); ++at) {
        if (at > 0 && covering >= 2)
            shared += covering * (events[at].first - events[at - 1].first);
        covering += events[at].second;
    }
    return shared;
}

} // namespace

RouteQuality measureRoutes(const RoutedDiagram &routed)
{
    RouteQuality quality;
    // Keyed by direction and exact coordinate, so segments share a line only when their
    // coordinates are equal to the last bit.
    std::map<std::pair<bool, double>, std::vector<Piece>> lines;
    struct Vertical {
        double x;
        double low;
        double high;
        std::size_t route;
    };
    std::vector<Vertical> verticals;
    std::vector<Piece> horizontals;
    std::vector<double> horizontalLines;
    double drawn = 0.0;
    for (std::size_t index = 0; index < routed.routes.size(); ++index) {
        const Avoid::PolyLine &route = routed.routes[index];
        const auto &[source, target] = routed.ends[index];
        const QString fault = routetest::routeFault(route, source, target, routed.obstacles);
        if (!fault.isEmpty()) {
            if (quality.faults++ == 0)
                quality.firstFault = fault;
            // A faulty route is left out of every other figure, so its shape cannot improve or
            // spoil them; the mean divides by the valid routes only.
            continue;
        }
        quality.meanBends += bendsOf(route);
        for (std::size_t at = 1; at < route.size(); ++at) {
            const Avoid::Point &a = route.ps[at - 1];
            const Avoid::Point &b = route.ps[at];
            if (a == b)
                continue;
            const bool horizontal = a.y == b.y;
            const double line = horizontal ? a.y : a.x;
            const double low = horizontal ? std::min(a.x, b.x) : std::min(a.y, b.y);
            const double high = horizontal ? std::max(a.x, b.x) : std::max(a.y, b.y);
            quality.totalLength += high - low;
            if (horizontal) {
                horizontals.push_back({index, low, high});
                horizontalLines.push_back(line);
            } else {
                verticals.push_back({line, low, high, index});
            }
            // Stretches inside a box that holds one of the connector's own ends are cut away
            // before looking for shared lines, though `totalLength` still includes them.
            std::vector<std::pair<double, double>> parts{{low, high}};
            for (const routetest::Bounds &box : routed.boxes)
                if (box.contains(source) || box.contains(target))
                    cutOut(parts, box, horizontal, line);
            for (const auto &[partLow, partHigh] : parts) {
                drawn += partHigh - partLow;
                lines[{horizontal, line}].push_back({index, partLow, partHigh});
            }
        }
    }
    const std::size_t valid = routed.routes.size() - quality.faults;
    quality.meanBends = valid > 0 ? quality.meanBends / double(valid) : 0.0;

    double shared = 0.0;
    for (const auto &[line, pieces] : lines)
        if (pieces.size() > 1)
            shared += sharedLength(pieces);
    // Both sums count a stretch once per connector, so the share stays within 0 and 1: in the
    // example above it is 12 of 18 drawn.
    quality.sharedShare = drawn > 0 ? shared / drawn : 0.0;

    std::sort(verticals.begin(), verticals.end(),
              [](const Vertical &a, const Vertical &b) { return a.x < b.x; });
    for (std::size_t index = 0; index < horizontals.size(); ++index) {
        const Piece &horizontal = horizontals[index];
        const double y = horizontalLines[index];
        // Sorted by x, the verticals strictly between the segment's ends form one run, found by
        // binary search. Strict comparisons on both axes mean that lines which merely touch at an
        // end do not cross.
        auto at = std::upper_bound(verticals.begin(), verticals.end(), horizontal.low,
                                   [](double x, const Vertical &vertical) { return x < vertical.x; });
        for (; at != verticals.end() && at->x < horizontal.high; ++at)
            if (at->route != horizontal.route && at->low < y && y < at->high)
                ++quality.crossings;
    }
    return quality;
}

BendComparison compareBends(const RoutedDiagram &routed, std::size_t sampleSize)
{
    std::vector<Avoid::Box> boxes;
    for (const routetest::Bounds &obstacle : routed.obstacles)
        boxes.push_back({obstacle.left, obstacle.top, obstacle.right, obstacle.bottom});
    Avoid::ObstacleIndex index;
    index.rebuild(boxes);
    Avoid::OrthogonalSearch exact;
    BendComparison comparison;
    // 1000 routes and a sample size of 200 give every fifth route. Rounding down can yield a few
    // more than asked for, 210 of 1050, and the two lower bounds prevent a division by zero and a
    // step of 0.
    const std::size_t step = std::max<std::size_t>(1, routed.routes.size() / std::max<std::size_t>(1, sampleSize));
    for (std::size_t connector = 0; connector < routed.routes.size(); connector += step) {
        const auto &[source, target] = routed.ends[connector];
        // The obstacles around either end are exempt, as the route has to leave the one and enter
        // the other. One that holds both ends is listed once.
        std::vector<std::size_t> exempt = index.obstaclesContaining(source);
        for (std::size_t obstacle : index.obstaclesContaining(target))
            if (std::find(exempt.begin(), exempt.end(), obstacle) == exempt.end())
                exempt.push_back(obstacle);
        comparison.optimum += bendsOf(exact.findRoute(index, source, target, exempt, Avoid::OrthogonalSearch::Reach::LeastCost).route);
        comparison.ours += bendsOf(routed.routes[connector]);
        ++comparison.sample;
    }
    if (comparison.sample > 0) {
        comparison.optimum /= double(comparison.sample);
        comparison.ours /= double(comparison.sample);
    }
    return comparison;
}
