/*
 * Keeps a connector's two ends, callback and route, and tells its router when an end really moves.
 * The constructor enters the connector with the router; afterwards both endpoint setters go
 * through moveEnd, which refuses coordinates that are not finite.
 */
#include "connector_router/conn_ref.h"
#include "connector_router/router.h"

namespace Avoid {

ConnEnd::ConnEnd(const Point &point) : m_point(point) {}

const Point &ConnEnd::point() const { return m_point; }

ConnRef::ConnRef(Router *router, const ConnEnd &source, const ConnEnd &destination,
                 unsigned int id)
    : m_router(router), m_source(source), m_destination(destination), m_id(id)
{
    m_router->addConnector(this);
}

unsigned int ConnRef::id() const { return m_id; }

Router *ConnRef::router() const { return m_router; }

// Orthogonal is the only routing type, so there is nothing to switch.
void ConnRef::setRoutingType(ConnType) {}

ConnType ConnRef::routingType() const { return ConnType_Orthogonal; }

void ConnRef::setCallback(void (*callback)(void *), void *context)
{
    m_callback = callback;
    m_callbackContext = context;
}

bool ConnRef::setSourceEndpoint(const ConnEnd &source) { return moveEnd(m_source, source); }

bool ConnRef::setDestEndpoint(const ConnEnd &destination) { return moveEnd(m_destination, destination); }

// False means refused, with the old end kept; moving to the same point succeeds without notifying
// the router.
bool ConnRef::moveEnd(ConnEnd &end, const ConnEnd &to)
{
    if (!to.point().isFinite())
        return false;
    if (to.point() != end.point()) {
        end = to;
        m_router->connectorEndsChanged(this);
    }
    return true;
}

// The constructor takes its ends unchecked, so a connector can be unroutable until both are set to
// finite points.
bool ConnRef::isRoutable() const { return m_source.point().isFinite() && m_destination.point().isFinite(); }

const PolyLine &ConnRef::displayRoute() const { return m_route; }

} // namespace Avoid
