#pragma once

// A copy of the project file read and compressed on a thread of its own.
// The thread reads under SQLite's shared lock, taken on a connection of its
// own before the call returns: a later write of this process waits for the
// read to end instead of reaching the file halfway through it, and the
// window goes on while the file is read.

#include "core/undo_redo/project_file_mark.h"

#include <QByteArray>
#include <QString>

#include <future>

namespace undo_redo {

struct locked_background_copy
{
    // The file's mark while it was read; invalid when it could not be read.
    std::shared_future<project_file_mark> mark;
    // The compressed bytes; empty when the file could not be read.
    std::shared_future<QByteArray> compressed;

    // Invalid futures when the lock could not be taken: nothing was read.
    static locked_background_copy start(const QString &projectPath);
};

} // namespace undo_redo
