#pragma once

// What the file system lets this process do with a project file, asked
// before the file is opened: a file that cannot be read is refused for that
// reason, and one that cannot be written is opened for reading only.

#include <QString>

namespace context {

// Empty when the file can be read, else the message that names the file and
// the reason ("'<file>' cannot be read: permission denied").
[[nodiscard]] QString unreadableFileProblem(const QString &path);

// Whether this process may write the file and make the undo journal that
// SQLite keeps beside it while it writes.
bool canWriteProjectFile(const QString &path);

} // namespace context
