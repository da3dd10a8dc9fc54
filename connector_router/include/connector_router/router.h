#pragma once

#include "connector_router/conn_ref.h"
#include "connector_router/geometry.h"
#include "connector_router/shape_ref.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Avoid {

enum RouterFlag { OrthogonalRouting = 2 };

// Routing parameters, numbered as callers pass them:
// - clusterCrossingPenalty (default 0): kept for callers to set and read back; the router
//   has no clusters, so it changes no route;
// - shapeBufferDistance (default 0): every obstacle is grown by it on each side;
// - idealNudgingDistance (default 4): the distance between connectors that share a
//   corridor once they are spread apart.
enum RoutingParameter {
    clusterCrossingPenalty = 3,
    shapeBufferDistance = 6,
    idealNudgingDistance = 7
};
// Routing options, numbered as callers pass them:
// - performUnifyingNudgingPreprocessingStep (default on): connectors that share a corridor
//   are spread around its middle; off, they are spread from the line they were routed on,
//   which one of them keeps when it would otherwise have to step aside where it leaves the
//   box of its end.
enum RoutingOption { performUnifyingNudgingPreprocessingStep = 4 };

// Thrown by Router::processTransaction when some connectors have no route that keeps clear
// of the obstacles. Those connectors still get a route, a plain elbow between their ends,
// and every other connector is routed normally.
class UnsatisfiableException : public std::runtime_error {
public:
    explicit UnsatisfiableException(std::vector<ConnRef *> blockedConnectors);

    const std::vector<ConnRef *> &blockedConnectors() const;

private:
    std::vector<ConnRef *> m_blockedConnectors;
};

// What a routing without callbacks did: the connectors whose route changed, in the order
// the connectors were made, and those left without a clear route (an elbow).
struct DeferredRouting {
    std::vector<ConnRef *> changed;
    std::vector<ConnRef *> blocked;
};

// The routing state of a router at one moment: every shape's polygon, every connector's ends
// and route, and the changes then pending. Router::restoreRoutes gives it back.
class RoutesSnapshot {
public:
    RoutesSnapshot();
    ~RoutesSnapshot();
    RoutesSnapshot(const RoutesSnapshot &);
    RoutesSnapshot &operator=(const RoutesSnapshot &);

    bool empty() const;

private:
    friend class Router;
    struct Data;
    std::shared_ptr<const Data> m_data;
};

// Routes connectors orthogonally around shapes, each by the route of least length plus a
// penalty per bend in an area around its ends, then spreads connectors that share a
// corridor apart. Two or more connectors to search share helper threads that the router
// keeps waiting. With transaction use off every change is routed at once; with it on,
// changes wait for processTransaction.
// The first routing, and the first after a changed parameter or option, routes and spreads
// every connector. After that routing is local: a change searches again only the connectors
// whose ends moved (ends moved inside the shapes they lay in, with no shape changed near the
// route, shift the route onto them instead when it stays clear and keeps its bends), those
// whose route an added, moved or resized shape now crosses, and those
// for which a way through the place a shape left could be clearly cheaper than their route
// (taking the new route when it is); it spreads those routes among the routes near them, and every other connector keeps its route point for
// point (a deleted connector changes no other route). Routes after any sequence of changes
// keep clear of the shapes and end at their ends, but need not be those a new router given
// the same shapes and connectors would draw. Each connector whose route changed gets its
// callback once, in the order the connectors were made. Geometry that is not finite is
// refused by every call that takes it, and leaves the router as it was.
class Router {
public:
    explicit Router(unsigned int flags);
    ~Router();
    Router(const Router &) = delete;
    Router &operator=(const Router &) = delete;

    void setTransactionUse(bool transactions);
    bool transactionUse() const;

    // A value that is not finite is refused: false, and the parameter keeps its value.
    bool setRoutingParameter(RoutingParameter parameter, double value);
    double routingParameter(RoutingParameter parameter) const;
    void setRoutingOption(RoutingOption option, bool value);
    bool routingOption(RoutingOption option) const;

    // Routes the pending changes; true when there were any.
    bool processTransaction();
    // Routes the pending changes as processTransaction does with transaction use on, but
    // calls no callback and throws nothing for blocked connectors: the caller handles the
    // connectors whose route changed. Safe on another thread than the one that made the
    // router while nothing else uses the router; the connectors' routes may then be read
    // once it has returned.
    DeferredRouting processTransactionDeferred();
    // Calls the callbacks of the connectors a deferred routing returned, in their order, as
    // processTransaction would have; none of them may have been deleted since.
    void callCallbacks(const std::vector<ConnRef *> &connectors);

    // The present routing state, to give back later.
    RoutesSnapshot saveRoutes() const;
    // Gives back the routing state saved in `snapshot` when the router holds the same shapes,
    // each with the polygon it had then, and the same connectors, with the same routing
    // parameters and options: every connector its ends and route of then, and the changes
    // pending then instead of those pending now. No callback is called; the connectors whose
    // route changed are returned, in creation order. Otherwise nothing changes: false.
    bool restoreRoutes(const RoutesSnapshot &snapshot, std::vector<ConnRef *> &changed);

    // `firstMove` says the shape has had no routed position yet, so its old place need not
    // be cleared. A polygon with a point that is not finite is refused: false, and the
    // shape stays where it was.
    bool moveShape(ShapeRef *shape, const Polygon &newPolygon, bool firstMove = false);
    void deleteShape(ShapeRef *shape);
    void deleteConnector(ConnRef *connector);

    // How many times the obstacle index was built from the shapes. Shape changes only mark
    // it out of date; it is built again when a routing with connectors needs it.
    std::size_t obstacleIndexBuilds() const;

    // How many connectors the last routing searched for a route again.
    std::size_t lastRoutingSearches() const;
    // The connectors the last routing searched for a route again, in creation order.
    const std::vector<ConnRef *> &lastRoutingSearched() const;

private:
    friend class ShapeRef;
    friend class ConnRef;
    struct State;

    void addShape(ShapeRef *shape);
    void addConnector(ConnRef *connector);
    void connectorEndsChanged(ConnRef *connector);
    void processIfImmediate();
    std::vector<ConnRef *> routePendingChanges();
    std::vector<std::uint64_t> routeOneRound();
    std::vector<ConnRef *> blockedConnectors() const;

    std::unique_ptr<State> m_state;
};

} // namespace Avoid
