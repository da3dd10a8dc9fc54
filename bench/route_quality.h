#pragma once

#include "routing_timer.h"

#include <QString>

struct RouteQuality {
    // Routes that do not run from their ends, are not orthogonal or cross an obstacle.
    std::size_t faults = 0;
    QString firstFault;
    double meanBends = 0.0;
    double totalLength = 0.0;
    // Points where a horizontal and a vertical segment of two connectors cross.
    std::size_t crossings = 0;
    // Share of the drawn length outside the end boxes that lies on another connector.
    double sharedShare = 0.0;
};

RouteQuality measureRoutes(const RoutedDiagram &routed);

struct BendComparison {
    double ours = 0.0;
    // Routes of least cost for the router's own cost (length plus its bend penalty), as its
    // search finds them before connectors sharing a corridor are spread apart.
    double optimum = 0.0;
    std::size_t sample = 0;
};

// Mean bends per connector on an even sample of the connectors, ours against the least
// the router's cost allows.
BendComparison compareBends(const RoutedDiagram &routed, std::size_t sampleSize);
