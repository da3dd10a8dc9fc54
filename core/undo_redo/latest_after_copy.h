#pragma once

// The compressed bytes of the latest after-copy that a step took, with the
// project file's mark as it was while they were read. A step's before-copy
// of a file that still has that mark holds the same bytes: it takes them
// instead of reading and compressing the whole file again, so that a step
// reads the file once.

#include "core/undo_redo/project_file_mark.h"

#include <QByteArray>
#include <QString>

#include <future>

namespace undo_redo {

class latest_after_copy
{
public:
    // Keeps `compressed` as the bytes of `projectPath` while it has `mark`
    // (read with the bytes).
    static void note(const QString &projectPath, std::shared_future<project_file_mark> mark,
                     std::shared_future<QByteArray> compressed);
    // The kept bytes when the file has the noted mark now; an invalid
    // future otherwise.
    static std::shared_future<QByteArray> sameAs(const QString &projectPath);
    // Drops the kept bytes: the file was written other than through SQLite.
    static void forget();
};

} // namespace undo_redo
