#include "core/undo_redo/undo_base.h"

namespace undo_redo {

bool undo_base::m_bUndoRedoInEvent = false;
bool undo_base::m_bCreateUndoRedoInEvent = false;

undo_base::undo_base() : QUndoCommand(nullptr) {}

undo_base::~undo_base() = default;

bool undo_base::isUndoRedoInEvent()
{
    return m_bUndoRedoInEvent;
}

bool undo_base::skipFirstRedo()
{
    if (m_bFirstRedoDone)
        return false;
    m_bFirstRedoDone = true;
    return true;
}

} // namespace undo_redo
