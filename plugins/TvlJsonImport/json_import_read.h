#pragma once

// Reading the JSON file of the JSON import into a new project: a file that
// is not a regular one, or over 64 MiB, is refused before it is read; a
// syntax error or a key given twice in one object is refused naming the file
// and the offset; a text nested deeper than the archive forms store is
// refused; the rest is handed to the JSON conversion of registered classes.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QString>

namespace plugin::json_import_read {

// The largest JSON file that the import reads.
constexpr qint64 maxFileSize = qint64(64) * 1024 * 1024;

// Fills `project` (a new, empty project) from the file.
kz_bool readProject(const QString &file, model::project &project);

} // namespace plugin::json_import_read
