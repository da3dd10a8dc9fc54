#pragma once

// The keys under which the diagram's items keep values of their own with
// QGraphicsItem::setData(); each key holds the same kind of value on every
// item that has it.

namespace view::item_data {

enum role : int {
    // The model object that the item shows: a box's entity, enumeration or
    // comment, a row's property.
    model_object = 0,
    // The namespace of the box, as text.
    namespace_name = 1,
    // The box's obstacle in the connector router (Avoid::ShapeRef *).
    router_obstacle = 2,
    // The connector's route in the connector router (Avoid::ConnRef *).
    router_connector = 3,
};

} // namespace view::item_data
