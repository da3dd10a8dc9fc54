#pragma once

#include "connector_router/connector_router.h"
#include "route_checks.h"

#include <vector>

// Space between a box and its obstacle, as the diagram leaves it.
constexpr double obstacleMargin = 20.0;

struct RoutedDiagram {
    // The boxes, their obstacles and the connectors' ends (a point of its own inside its box
    // for every end, as the diagram spreads them).
    std::vector<routetest::Bounds> boxes;
    std::vector<routetest::Bounds> obstacles;
    std::vector<std::pair<Avoid::Point, Avoid::Point>> ends;
    std::vector<Avoid::PolyLine> routes;
    std::size_t blocked = 0;
    double fullRouteMs = 0.0;
    // The process's CPU time of the same routing, every thread counted.
    double fullRouteCpuMs = 0.0;
    // Mean over several single-box moves, each processed as one transaction.
    double moveRerouteMs = 0.0;
    // The process's CPU time of the same re-routings, every thread counted, per move.
    double moveRerouteCpuMs = 0.0;
    double meanConnectorsReroutedPerMove = 0.0;
    // Mean count of the moved box's own connectors.
    double meanOwnConnectorsPerMove = 0.0;
    // Mean count of the connectors any router must change for a move that keeps routes
    // valid: the moved box's own, and those whose route its new obstacle blocks.
    double meanConnectorsBlockedPerMove = 0.0;
    // Mean time of the same moves when only the moved box's own connectors are routed.
    double ownConnectorsMoveMs = 0.0;
};

// Routes every edge around the boxes' obstacles as the diagram does (transaction use on,
// its routing parameter and option), then, when asked, moves a few boxes one at a time and
// times each re-routing. Boxes are left, top, right, bottom.
RoutedDiagram routeDiagram(const std::vector<std::vector<double>> &boxes,
                           const std::vector<std::pair<unsigned, unsigned>> &edges, bool timeMoves);

// Routes the diagram as routeDiagram does, then moves `moveCount` boxes chosen at random, each
// by a random step with its connectors' ends along, routing after each move; the diagram and
// routes after the last move. `fullRouteMs` holds the mean time of one move.
RoutedDiagram routeAfterRandomMoves(const std::vector<std::vector<double>> &boxes,
                                    const std::vector<std::pair<unsigned, unsigned>> &edges, int moveCount,
                                    unsigned seed);
