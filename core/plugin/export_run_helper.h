#pragma once

// Steps that every export plug-in takes before its builder runs: the export
// directory (offered for creation, else the settings dialog; never a
// question in batch mode) and the user script loaded anew.

#include "core/mapping/support/kz_bool.h"

#include <QString>
#include <Qt>

namespace plugin {

class export_interface;

namespace export_run {

// True while the program runs without a window: nothing may be asked.
bool isBatchRun();

// `storedPath` is the plug-in's export path as stored (resolved against the
// project file when used). A missing directory is offered for creation;
// refused or empty, the settings dialog opens on the project's directory.
// A path that is no folder is named as what it is. Batch mode asks nothing
// and makes nothing. Success when the export goes on; otherwise the export
// stops here and returns `exportResultWhenStopped` of the result: success
// with nothing done when the dialog is cancelled (the path is then
// emptied), else `missingPrefix` + the stored path + "'", or the path and
// what it is.
[[nodiscard]] kz_bool checkExportDirectory(export_interface &plugin, QString &storedPath,
                                           const QString &projectLocation, const QString &missingPrefix);
// What an export returns when checkExportDirectory stopped it.
[[nodiscard]] kz_bool exportResultWhenStopped(const kz_bool &directoryCheck);

// Refuses an output path that is, or lies below, a symbolic link inside the
// export directory (to a file or a folder, dangling or not), naming the
// link, and a path that leads out of the directory: an export never writes
// through a link nor replaces one. The directory itself may be a link.
[[nodiscard]] kz_bool checkOutputPath(const QString &exportDir, const QString &path);

// The keyboard modifiers that an export reads when it starts (Shift asks
// for the script debugger): the application's unless a query is set; a null
// query sets the application's back.
typedef Qt::KeyboardModifiers (*type_modifier_query)();
void setModifierQuery(type_modifier_query query);
Qt::KeyboardModifiers keyboardModifiers();

// Drops the plug-in's engine unless a debugger is attached to it, loads the
// script file anew when one is given, and asks for the debugger when Shift
// is held; a failure is the export's result.
kz_bool reloadCustomScript(export_interface &plugin, const QString &scriptFile);

} // namespace export_run
} // namespace plugin
