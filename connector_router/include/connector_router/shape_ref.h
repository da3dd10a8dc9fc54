#pragma once

#include "connector_router/geometry.h"

#include <cstdint>

namespace Avoid {

class Router;

// An obstacle that routes keep clear of. It registers itself with its router when it is
// made; the router moves it (Router::moveShape) and deletes it (Router::deleteShape).
class ShapeRef {
public:
    // An id of 0 lets the router number the shape. A polygon with a point that is not
    // finite is refused: the shape is registered with an empty polygon and is no obstacle
    // until a move gives it one.
    ShapeRef(Router *router, const Polygon &polygon, unsigned int id = 0);
    ShapeRef(const ShapeRef &) = delete;
    ShapeRef &operator=(const ShapeRef &) = delete;

    unsigned int id() const;
    Router *router() const;
    const Polygon &polygon() const;

private:
    friend class Router;
    ~ShapeRef() = default;

    Router *m_router;
    Polygon m_polygon;
    unsigned int m_id;
    std::uint64_t m_sequence = 0;
};

} // namespace Avoid
