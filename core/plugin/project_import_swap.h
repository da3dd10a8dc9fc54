#pragma once

// Puts the filled copy of an import in place of the project file, all or
// nothing: the copy is written beside the project file under a temporary
// name, the current file is copied to "<file>.old" (replacing an older one),
// then the copy is renamed over the project file. Any failure leaves the
// project file as it was.

#include "core/mapping/support/kz_bool.h"

#include <QString>

namespace plugin {
namespace import_swap {

// Failure: "Cannot copy imported project file to directory :\n" + project file.
kz_bool replaceProjectFile(const QString &filledCopy, const QString &projectFile);

} // namespace import_swap
} // namespace plugin
