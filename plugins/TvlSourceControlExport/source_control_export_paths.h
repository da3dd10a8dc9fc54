#pragma once

// Names that become paths of the source-control tree.

#include "core/mapping/support/kz_bool.h"

#include <QString>
#include <QStringList>

namespace plugin {
namespace source_control_paths {

// The kind directories of the tree, relative to the export directory.
const QStringList &kindDirectories();

// Success when the name can be one part of a path: not empty, not "." or
// "..", without "/", "\", NUL or another control character; else the
// failure "'<name>' cannot be used as a file name".
kz_bool checkFileName(const QString &name);

// The directory of a namespace below a kind directory: one level per part
// of the namespace split on "::", empty parts skipped, each part checked as
// a file name. Missing levels are created (within an export run, through
// its stage); a level that cannot be made, or that is a link, fails.
kz_bool namespaceDirectory(const QString &kindDir, const QString &nameSpace, QString *outDir);

// True when the cleaned path lies strictly inside the directory.
bool isInside(const QString &dir, const QString &path);

} // namespace source_control_paths
} // namespace plugin
