#pragma once

// Keeps the host's Undo and Redo actions disabled for its scope, also when
// the scope ends early or by an exception.

#include "core/undo_redo/undo_host.h"

namespace undo_redo {

class undo_lock
{
public:
    explicit undo_lock(undo_host &host) : m_host(host) { m_host.lockUndoRedoCommand(true); }
    ~undo_lock() { m_host.lockUndoRedoCommand(false); }
    undo_lock(const undo_lock &) = delete;
    undo_lock &operator=(const undo_lock &) = delete;

private:
    undo_host &m_host;
};

} // namespace undo_redo
