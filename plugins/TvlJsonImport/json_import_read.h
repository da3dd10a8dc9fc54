#pragma once

// Reading the JSON file of the JSON import into a new project: the file is
// refused over 64 MiB before it is read, parsed by Qt's JSON reader (whose
// error number and text a parse failure keeps), refused when nested deeper
// than the archive forms store, and handed to the JSON conversion of
// registered classes.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QString>

namespace plugin::json_import_read {

// The largest JSON file that the import reads.
constexpr qint64 maxFileSize = qint64(64) * 1024 * 1024;

// Fills `project` (a new, empty project) from the file.
kz_bool readProject(const QString &file, model::project &project);

} // namespace plugin::json_import_read
