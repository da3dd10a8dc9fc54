#pragma once

#include "connector_router/connector_router.h"

#include <QString>

#include <optional>
#include <vector>

namespace routetest {

struct Bounds {
    double left;
    double top;
    double right;
    double bottom;

    Avoid::Rectangle rectangle() const;
    Avoid::Point centre() const;
    bool contains(const Avoid::Point &point) const;
};

// Describes the first fault of a route, or returns an empty text for a good one: every
// segment axis-parallel, ends at the given points, and no segment through the inside of an
// obstacle that holds neither end.
QString routeFault(const Avoid::PolyLine &route, const Avoid::Point &source,
                   const Avoid::Point &target, const std::vector<Bounds> &obstacles);

// What a route costs the router's search: its length plus the penalty of its bends.
double routeCost(const Avoid::PolyLine &route);

// Describes the first place where the segment after a route's start or before its end lies
// inside an obstacle that holds that end (so the route would leave its box with a bend
// inside it), or returns an empty text. Routes from a point back to itself are left out.
QString endInsideFault(const std::vector<Avoid::PolyLine> &routes,
                       const std::vector<Bounds> &obstacles);

// Describes the first two routes that run on top of each other for some length outside
// the obstacles that hold an end of both, or returns an empty text.
QString overlapFault(const std::vector<Avoid::PolyLine> &routes,
                     const std::vector<Bounds> &obstacles);

// A generated diagram: boxes on a jittered grid, connectors between pseudo-random pairs.
struct GeneratedDiagram {
    std::vector<Bounds> boxes;
    std::vector<std::pair<std::size_t, std::size_t>> links;
};

GeneratedDiagram generatedDiagram(std::size_t boxCount, unsigned seed);

// The end points of the diagram's links: the box centres, or, as the diagram spreads the
// ends of a box's connectors, a point of its own inside the box for every end.
std::vector<std::pair<Avoid::Point, Avoid::Point>> linkEnds(const GeneratedDiagram &diagram,
                                                            bool ownPoints);

// Bytes the C library's heap hands out at this moment, in every thread's arena; none when
// another allocator serves the process (the sanitizer's), whose heap the C library cannot read.
std::optional<std::size_t> heapInUse();

// Counts route-changed callbacks per connector; the callback context is the counter slot.
struct CallbackCounter {
    static void count(void *slot);
};

} // namespace routetest
