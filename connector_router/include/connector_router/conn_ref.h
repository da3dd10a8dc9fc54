#pragma once

#include "connector_router/geometry.h"

#include <cstdint>

namespace Avoid {

class Router;

// One end of a connector: a free point, which may lie inside a shape.
class ConnEnd {
public:
    ConnEnd() = default;
    explicit ConnEnd(const Point &point);

    const Point &point() const;

private:
    Point m_point;
};

// The router only draws orthogonal routes.
enum ConnType { ConnType_Orthogonal = 2 };

// A connector routed between two ends. It registers itself with its router when it is
// made and is deleted through Router::deleteConnector.
class ConnRef {
public:
    // An id of 0 lets the router number the connector. A connector made with an end that
    // is not finite is registered but not routed (see isRoutable).
    ConnRef(Router *router, const ConnEnd &source, const ConnEnd &destination,
            unsigned int id = 0);
    ConnRef(const ConnRef &) = delete;
    ConnRef &operator=(const ConnRef &) = delete;

    unsigned int id() const;
    Router *router() const;

    void setRoutingType(ConnType type);
    ConnType routingType() const;

    // Called with `context` each time the router gives this connector a different route.
    void setCallback(void (*callback)(void *), void *context);

    // Moving an end re-routes the connector (at once, or in the router's transaction). An
    // end that is not finite is refused: false, and the connector stays as it was.
    bool setSourceEndpoint(const ConnEnd &source);
    bool setDestEndpoint(const ConnEnd &destination);

    // Whether both ends are finite, so that the router routes the connector; one made with
    // an end that is not finite keeps an empty route until its ends are set finite.
    bool isRoutable() const;

    // The route from the source point to the destination point; every segment is
    // horizontal or vertical. Empty until the router has routed the connector.
    const PolyLine &displayRoute() const;

private:
    friend class Router;
    ~ConnRef() = default;
    bool moveEnd(ConnEnd &end, const ConnEnd &to);

    Router *m_router;
    ConnEnd m_source;
    ConnEnd m_destination;
    PolyLine m_route;
    void (*m_callback)(void *) = nullptr;
    void *m_callbackContext = nullptr;
    unsigned int m_id;
    std::uint64_t m_sequence = 0;
    bool m_blocked = false;
};

} // namespace Avoid
