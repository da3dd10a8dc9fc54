#pragma once

// The path fields that the export plug-ins' settings dialogs share: the
// choosers of the export directory and the user script, the check on Ok and
// the debug button of the user script. Boxes and choosers go through the
// prompter.

#include <QString>

class QLineEdit;
class QWidget;

namespace plugin {
class export_interface;
}

namespace view::plugin_settings_paths {

// Puts the chosen directory (absolute, native separators) into the field;
// the chooser starts in the typed path when it exists.
void chooseDirectory(QWidget *dialog, QLineEdit *field);
// Puts the chosen file (native separators) into the field.
void chooseFile(QWidget *dialog, QLineEdit *field);
// The warning for a typed directory, or a typed non-empty script, that
// exists neither as typed nor beside the project file; empty when both can
// be used.
[[nodiscard]] QString checkPaths(const QString &directory, const QString &script);
// Drops the plug-in's script engine, loads the typed script into a new one
// and asks it for its debugger; the warning to show.
QString debugScript(const QString &typed, plugin::export_interface *plugin);

} // namespace view::plugin_settings_paths
