/*
 * Keeps the pointer to the registered host and hands steps to its undo stack once the checks pass.
 */
#include "core/undo_redo/undo_host.h"

#include "core/undo_redo/undo_base.h"

#include <QUndoStack>

namespace undo_redo {

namespace {
undo_host *g_registeredUndoHost = nullptr;
} // namespace

undo_host::~undo_host()
{
    // Destroying a host that has since been replaced leaves the newer registration in place.
    if (g_registeredUndoHost == this)
        g_registeredUndoHost = nullptr;
}

bool undo_host::addUndoRedoCommand(undo_base *step)
{
    if (isViewerMode() || isNoGui() || !getUndoStack() || !step || !step->canBePushedToUndoStack()
        || undo_base::isUndoRedoDisabled())
        return false;
    // QUndoStack may merge the step into the previous one and delete it, so the pointer must not
    // be used afterwards.
    getUndoStack()->push(step);
    return true;
}

void undo_host::placeItemsFromUndoRedo(const undo_place_items *step, bool undo)
{
    Q_UNUSED(step);
    Q_UNUSED(undo);
}

undo_host *undo_host::instance()
{
    return g_registeredUndoHost;
}

void undo_host::setInstance(undo_host *host)
{
    g_registeredUndoHost = host;
}

} // namespace undo_redo
