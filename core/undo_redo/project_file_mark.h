#pragma once

// What any write of a project file alters: SQLite's file change counter,
// which every write transaction raises, the file's size, and its identity
// (device and inode), which a file replaced by rename changes. Reading it
// costs the same whatever the project's size.
//
// The program's own writes change it too: the mark of the file as this
// process last left it is noted after each of them (the mapping layer's
// commits, a restored copy, a taken step), so that a file whose mark differs
// from that one was changed by another program.

#include <QString>

class QSqlDatabase;

namespace undo_redo {

struct project_file_mark
{
    quint32 changeCounter = 0;
    qint64 size = -1;
    quint64 device = 0;
    quint64 inode = 0;

    // False when the file or its header could not be read.
    bool isValid() const { return size >= 0; }
    bool sameFile(const project_file_mark &other) const { return device == other.device && inode == other.inode; }
    bool operator==(const project_file_mark &other) const
    {
        return changeCounter == other.changeCounter && size == other.size && sameFile(other);
    }
    bool operator!=(const project_file_mark &other) const { return !(*this == other); }

    // The mark of the project file now, its counter read through the current
    // connection to it; invalid when the connection is on another file.
    static project_file_mark of(const QString &projectPath);
    // The same through the given connection to it.
    static project_file_mark through(const QSqlDatabase &database, const QString &projectPath);

    // The mark noted after this process's latest write of the file; invalid
    // when none was noted for that file.
    static project_file_mark lastOwn(const QString &projectPath);
    // Notes the file's mark now as the one this process left.
    static void noteOwn(const QString &projectPath, const project_file_mark &mark);
    // From the first call on, every commit of the mapping layer's connections
    // to the noted file notes its mark.
    static void followOwnWrites();
};

} // namespace undo_redo
