#pragma once

// What another program's change of a project file alters and the window's
// own diagram and layout writes leave alone: a digest of the model's rows
// (entities, properties and their types, relationships, enumerations,
// comments), read through the current connection, and the file's identity
// (device and inode), which a file replaced by rename changes.

#include <QByteArray>
#include <QString>

namespace undo_redo {

struct project_file_mark
{
    QByteArray digest;
    quint64 device = 0;
    quint64 inode = 0;

    // Empty when the rows or the file could not be read.
    bool isValid() const { return !digest.isEmpty(); }
    bool sameFile(const project_file_mark &other) const { return device == other.device && inode == other.inode; }
    bool operator==(const project_file_mark &other) const { return digest == other.digest && sameFile(other); }
    bool operator!=(const project_file_mark &other) const { return !(*this == other); }
    // Takes the identity of the file that this process put in its place.
    void adoptFile(const project_file_mark &other)
    {
        device = other.device;
        inode = other.inode;
    }

    // The mark of the project file as the current connection reads it now.
    static project_file_mark of(const QString &projectPath);
};

} // namespace undo_redo
