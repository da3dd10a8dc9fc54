#pragma once

// What the file system lets this process do with a project file, asked
// before the file is opened: a file that cannot be read is refused for that
// reason, and one that cannot be written is opened for reading only.

#include <QString>

namespace context {

// "'<file>' is not a regular file": the refusal of a FIFO, a device, a socket
// or a folder where a file is read.
[[nodiscard]] QString notRegularFileText(const QString &path);

// Empty unless the path names something that exists and is no regular file
// (a FIFO, a device, a socket, a folder): then "'<file>' is not a regular
// file". Asked before anything opens it, so that no read waits on it.
[[nodiscard]] QString notRegularFileProblem(const QString &path);

// Empty when the file is a regular one that can be read, else the message that names the file and
// the reason ("'<file>' cannot be read: permission denied").
[[nodiscard]] QString unreadableFileProblem(const QString &path);

// Whether this process may write the file and make the undo journal that
// SQLite keeps beside it while it writes.
bool canWriteProjectFile(const QString &path);

} // namespace context
