#pragma once

#include <vector>

// Box rectangles as left, top, right, bottom.
using BoxRectangles = std::vector<std::vector<double>>;

struct RoutingTimes {
    double fullRouteMs = 0.0;
    // Mean over several single-box moves, each processed as one transaction.
    double moveRerouteMs = 0.0;
    double meanConnectorsReroutedPerMove = 0.0;
};

// Routes every edge between box centres around the boxes (grown by the obstacle margin),
// then moves a few boxes one at a time and times each re-routing.
RoutingTimes timeRouting(const BoxRectangles &boxes,
                         const std::vector<std::pair<unsigned, unsigned>> &edges);
