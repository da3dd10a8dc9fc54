#pragma once

// A step that changes nothing when undone or redone; it follows the push rule
// of the move step.

#include "core/undo_redo/undo_base.h"

namespace undo_redo {

class undo_rename_namespace : public undo_base
{
public:
    undo_rename_namespace();
    ~undo_rename_namespace() override;

    void undo() override;
    void redo() override;
    bool canBePushedToUndoStack() const override;
};

} // namespace undo_redo
