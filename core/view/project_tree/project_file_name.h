#pragma once

#include <QString>

namespace model {
class project;
}

namespace view {

// The project name less a trailing ".tvl", as the start of the names of the
// files made beside the project file or in a temporary folder. Empty when
// that name cannot be a file name ("." or "..", a path separator, NUL or a
// control character); `error` then tells why.
QString projectFileBaseName(const model::project &project, QString &error);

// "Project name '<name>' cannot be used as a file name".
QString projectNameError(const model::project &project);

// True when `path` names an entry directly inside `folder`.
bool isPathInFolder(const QString &path, const QString &folder);

} // namespace view
