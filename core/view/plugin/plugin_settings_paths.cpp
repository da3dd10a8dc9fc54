/*
 * Chooses, checks and tries out the paths typed in the settings dialogs. The choosers write
 * straight into the given field, while checkPaths() and debugScript() show nothing themselves and
 * return the warning, empty when there is none. Both resolve a typed path through
 * ctx_project::getPathFromProjectFile() before testing that it exists.
 */
#include "core/view/plugin/plugin_settings_paths.h"

#include "core/context/ctx_project.h"
#include "core/plugin/export_interface.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace view::plugin_settings_paths {

void chooseDirectory(QWidget *dialog, QLineEdit *field)
{
    const QString typed = field->text();
    // A path that is empty or does not exist is not offered as the starting point; the chooser
    // then gets an empty one.
    const QString start = !typed.isEmpty() && QFileInfo::exists(typed) ? typed : QString();
    const QString chosen = tools::prompter::current().existingDirectory(dialog, QString(), start);
    if (!chosen.isEmpty())
        field->setText(QDir::toNativeSeparators(QDir(chosen).absolutePath()));
}

void chooseFile(QWidget *dialog, QLineEdit *field)
{
    const QString chosen = tools::prompter::current().openFileName(dialog, QString(), QString(), QString());
    // An empty result means that nothing was chosen, and the typed text is kept.
    if (!chosen.isEmpty())
        field->setText(QDir::toNativeSeparators(chosen));
}

QString checkPaths(const QString &directory, const QString &script)
{
    if (!QFileInfo::exists(context::ctx_project::getPathFromProjectFile(directory)))
        return QStringLiteral("Directory doesn't exist : '") + directory + QStringLiteral("'");
    // The script is optional and is checked only when typed, whereas the directory is checked in
    // every case. The directory comes first, so its warning wins when both are wrong.
    if (!script.isEmpty() && !QFileInfo::exists(context::ctx_project::getPathFromProjectFile(script)))
        return QStringLiteral("Custom script file doesn't exist : '") + script + QStringLiteral("'");
    return QString();
}

QString debugScript(const QString &typed, plugin::export_interface *plugin)
{
    if (typed.isEmpty())
        return QStringLiteral("Cannot debug custom script : custom script file location is empty");
    if (!QFileInfo::exists(context::ctx_project::getPathFromProjectFile(typed)))
        return QStringLiteral("Cannot debug custom script : custom script file '") + typed
               + QStringLiteral("' doesn't exist");
    if (!plugin)
        return QString();
    plugin->setCustomScript(nullptr);
    const auto engine = std::make_shared<tools::custom_javascript>();
    const kz_bool loaded = engine->initEngine(typed, plugin);
    // The kz_bool carries its own message: a failed load returns its reason, otherwise the
    // debugger's description becomes the result.
    if (!loaded)
        return loaded.getDescription();
    return engine->runDebugger().getDescription();
}

} // namespace view::plugin_settings_paths
