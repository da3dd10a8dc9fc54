#pragma once

// The mouse handling that the entity, enumeration and comment boxes share.

#include <functional>

class QGraphicsSceneMouseEvent;

namespace view {

class base_item;
class scene;

namespace box_mouse {

// A release on a box: the right button runs `contextMenu` 100 ms later (never
// after the box is gone); a left-button drag of a box with a model object
// makes the move step of the box and the other selected boxes. `base` (the
// base item's handling) runs in every case. True for a release without move,
// whose clicks on headers and rows the box then handles.
bool release(base_item &box, QGraphicsSceneMouseEvent *event, bool hasModel, const std::function<void()> &base,
             const std::function<void()> &contextMenu);
// The diagram scene to tell of a double click with the left button while no
// section of the box animates; null otherwise.
scene *doubleClickScene(const base_item &box, const QGraphicsSceneMouseEvent *event, bool animating);

} // namespace box_mouse
} // namespace view
