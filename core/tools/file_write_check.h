#pragma once

// Whether this process may write a file in place: the check that every
// write to a project file (a save, an import) makes before it starts, so
// that a file it could not write is never replaced by another one.

#include "core/mapping/support/kz_bool.h"

#include <QString>

namespace tools {
namespace file_write_check {

// Failure: "'<file>' is read-only" (its mode, its file system, or a user
// who may not write it).
kz_bool checkWritable(const QString &path);

} // namespace file_write_check
} // namespace tools
