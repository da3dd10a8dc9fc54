#pragma once

// The export directory check that export plug-ins run before they write:
// in batch mode nothing is asked and an unset or missing directory fails;
// otherwise a missing directory may be created, and without a usable one
// the plug-in's settings dialog opens on the project's location.

#include "core/mapping/support/kz_bool.h"

#include <QString>

namespace plugin {

class base_interface;

// `exportPath` is the plug-in's path as entered (relative paths are taken
// from the project file's directory); the dialog may change it, Cancel
// empties it. False, with the result to return, when the export stops
// here: the failure `missingLead` + the path as entered + "'", or success
// after Cancel.
bool checkExportDirectory(base_interface &plugin, QString &exportPath, const QString &projectLocation,
                          const QString &missingLead, kz_bool &result);

} // namespace plugin
