#pragma once

// Private folders of the temporary folder that hold full copies of a project
// (undo steps, import work files, tagged states). Each folder's name carries
// the id of the process that made it, so that a later start can remove the
// folders of a run that was killed before it could remove them itself.

#include <QString>

namespace tools {
namespace private_temp_dir {

// The template for QTemporaryDir: "<temporary folder>/<prefix>_<pid>_XXXXXX".
QString folderTemplate(const QString &prefix);

// Removes, with everything in them, the folders of the temporary folder
// named as folderTemplate makes them for one of the prefixes whose process
// is no longer running; returns how many it removed.
int removeLeftByEndedRuns();

} // namespace private_temp_dir
} // namespace tools
