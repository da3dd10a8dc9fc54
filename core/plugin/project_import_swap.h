#pragma once

// Puts the filled copy of an import in place of the project file, all or
// nothing: the copy is written beside the project file under a temporary
// name and synced to disk, the current file gets the second name
// "<file>.old" (replacing an older one; a copy where the file system has
// no hard links), then the copy is renamed over the project file
// and the folder is synced, so that the new name survives a power loss. Any
// failure before the rename leaves the project file as it was.

#include "core/mapping/support/kz_bool.h"

#include <QString>

namespace plugin {
namespace import_swap {

// Failures: "'<file>' is read-only" (a file that this process could not
// write in place is never replaced), "Cannot copy imported project file
// to directory :\n" + project file, and, once the file was replaced,
// "Cannot sync the project file's folder to disk :\n" + folder.
kz_bool replaceProjectFile(const QString &filledCopy, const QString &projectFile);

} // namespace import_swap
} // namespace plugin
