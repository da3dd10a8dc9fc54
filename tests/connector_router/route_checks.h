#pragma once

#include "connector_router/connector_router.h"

#include <QString>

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

// Counts route-changed callbacks per connector; the callback context is the counter slot.
struct CallbackCounter {
    static void count(void *slot);
};

} // namespace routetest
