/*
 * Holds a shape's polygon and id, putting a default polygon in place of one that is not finite,
 * and registers the shape with its router.
 */
#include "connector_router/router.h"
#include "connector_router/shape_ref.h"

namespace Avoid {

ShapeRef::ShapeRef(Router *router, const Polygon &polygon, unsigned int id)
    : m_router(router), m_polygon(polygon.isFinite() ? polygon : Polygon()), m_id(id)
{
    m_router->addShape(this);
}

unsigned int ShapeRef::id() const { return m_id; }

Router *ShapeRef::router() const { return m_router; }

const Polygon &ShapeRef::polygon() const { return m_polygon; }

} // namespace Avoid
