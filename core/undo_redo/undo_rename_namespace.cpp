/*
 * Undo and redo have empty bodies; the one decision made here, whether to push, comes straight
 * from isLightStepPushAllowed().
 */
#include "core/undo_redo/undo_rename_namespace.h"

namespace undo_redo {

undo_rename_namespace::undo_rename_namespace() = default;

undo_rename_namespace::~undo_rename_namespace() = default;

void undo_rename_namespace::undo() {}

void undo_rename_namespace::redo() {}

bool undo_rename_namespace::canBePushedToUndoStack() const
{
    return isLightStepPushAllowed();
}

} // namespace undo_redo
