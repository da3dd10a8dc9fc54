/*
 * Handles mouse release and double click for a box, with the base class handling and the context
 * menu passed in as callbacks.
 */
#include "core/view/diagram/box_mouse.h"

#include "core/undo_redo/undo_move_item.h"
#include "core/view/diagram/base_item.h"
#include "core/view/diagram/scene.h"

#include <QGraphicsSceneMouseEvent>
#include <QTimer>

namespace view::box_mouse {

// Runs `base` once on every path. True means a plain click: not the right button, and the box has
// not moved.
bool release(base_item &box, QGraphicsSceneMouseEvent *event, bool hasModel, const std::function<void()> &base,
             const std::function<void()> &contextMenu)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        base();
        // With the box as context object, the pending call is dropped if the box is destroyed
        // first.
        QTimer::singleShot(100, &box, contextMenu);
        return false;
    }
    if (box.pos() != box.getOldPosition()) {
        if (hasModel && event->button() == Qt::LeftButton)
            // No step for a move that the undo stack does not record (disabled, viewer).
            (void)undo_redo::undo_move_item::createUndoCommand(&box, box.getOldPosition(), box.pos(),
                                                         box.getOtherItemsSelected());
        base();
        return false;
    }
    base();
    return true;
}

scene *doubleClickScene(const base_item &box, const QGraphicsSceneMouseEvent *event, bool animating)
{
    if (event->button() != Qt::LeftButton || animating)
        return nullptr;
    // Null too when the box is in no scene or in one of another class.
    return qobject_cast<view::scene *>(box.scene());
}

} // namespace view::box_mouse
