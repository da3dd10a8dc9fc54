/*
 * Prepares an export run: settles the export directory, guards output paths and reloads the user
 * script. An export first calls checkExportDirectory() and, if that fails, returns the result
 * through exportResultWhenStopped(), which turns a cancelled dialog into success.
 * checkOutputPath() works on its own, from the path text and the links on disk.
 * reloadCustomScript() leaves the engine with the plug-in and reads the modifiers through a query
 * that can be replaced for the whole process.
 */
#include "core/plugin/export_run_helper.h"

#include "core/context/ctx_project.h"
#include "core/plugin/export_interface.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/prompter.h"
#include "core/undo_redo/undo_host.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

plugin::export_run::type_modifier_query exportRunModifierQuery = nullptr;

} // namespace

namespace plugin {
namespace export_run {

void setModifierQuery(type_modifier_query query)
{
    exportRunModifierQuery = query;
}

Qt::KeyboardModifiers keyboardModifiers()
{
    return exportRunModifierQuery ? exportRunModifierQuery() : QGuiApplication::keyboardModifiers();
}

// Without an undo_host the run counts as interactive, so questions may be asked.
bool isBatchRun()
{
    const undo_redo::undo_host *host = undo_redo::undo_host::instance();
    return host && host->isNoGui();
}

// The code of a directory check that stopped the export because the user
// cancelled its settings: the export then reports success with nothing done.
constexpr qint64 exportCancelledCode = 1;

kz_bool checkExportDirectory(export_interface &plugin, QString &storedPath, const QString &projectLocation,
                             const QString &missingPrefix)
{
    // Both lambdas read storedPath when called, so they follow the changes made by this function
    // and by the dialog.
    const auto resolved = [&storedPath] { return context::ctx_project::getPathFromProjectFile(storedPath); };
    const auto isDirectory = [&resolved] { return QFileInfo(resolved()).isDir(); };
    // A path that exists is named as what it is; a missing one with the plug-in's text.
    const auto refused = [&] {
        const QFileInfo info(resolved());
        if (!storedPath.isEmpty() && info.exists())
            return kz_bool(false, 0, QStringLiteral("Export path '") + info.absoluteFilePath()
                                         + (info.isFile() ? QStringLiteral("' is a file, not a folder")
                                                          : QStringLiteral("' is not a folder")));
        return kz_bool(false, 0, missingPrefix + storedPath + QStringLiteral("'"));
    };
    if (isBatchRun())
        return storedPath.isEmpty() || !isDirectory() ? refused() : kz_bool(true);

    if (!storedPath.isEmpty() && !isDirectory()) {
        // Something that exists but is no directory cannot be created, so the user is warned
        // instead of asked, and the settings dialog follows.
        if (QFileInfo::exists(resolved())) {
            tools::prompter::current().warning(nullptr, QStringLiteral("Tavrelo - ") + plugin.getName(),
                                               refused().getDescription());
        } else {
            const QMessageBox::StandardButton answer = tools::prompter::current().question(
                nullptr, QStringLiteral("Tavrelo - ") + plugin.getName(),
                QStringLiteral("Export directory '") + resolved()
                    + QStringLiteral("' doesn't exist.\nDo you want to create it and start the export process ?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
            if (answer == QMessageBox::Yes)
                QDir().mkpath(resolved());
        }
    }
    // Tested again on disk, because the user may have refused or mkpath may have failed.
    if (!storedPath.isEmpty() && isDirectory())
        return kz_bool(true);

    storedPath = projectLocation;
    if (!plugin.showSettings()) {
        storedPath.clear();
        // The code sets a cancelled dialog apart from the refusals above, which carry code 0.
        return kz_bool(false, exportCancelledCode, QString());
    }
    if (storedPath.isEmpty() || !isDirectory())
        return refused();
    return kz_bool(true);
}

// Success and real failures pass through unchanged.
kz_bool exportResultWhenStopped(const kz_bool &directoryCheck)
{
    if (!directoryCheck && directoryCheck.getCode() == exportCancelledCode)
        return kz_bool(true);
    return directoryCheck;
}

kz_bool checkOutputPath(const QString &exportDir, const QString &path)
{
    const QString root = QDir::cleanPath(QDir(exportDir).absolutePath());
    // A relative path is taken from the export directory: for /p/out, the path a/../../x becomes
    // /p/x and is refused. The slash in the test below also keeps /p/outer/x out.
    const QString full = QDir::cleanPath(QDir(root).absoluteFilePath(path));
    if (!full.startsWith(root + QLatin1Char('/')) || full.length() <= root.length() + 1)
        return kz_bool(false, 0, QStringLiteral("Cannot write to '") + path
                                     + QStringLiteral("' : it is not inside the export directory '") + root
                                     + QStringLiteral("'"));
    QString current = root;
    // Cleaning the path works on text alone and sees no links, so each part below the root is
    // looked up on disk.
    for (const QString &part : full.mid(root.length() + 1).split(QLatin1Char('/'))) {
        current += QLatin1Char('/') + part;
        const QFileInfo info(current);
        // This must come before exists(), which follows links: a dangling link would look like a
        // missing part and end the loop as accepted.
        if (info.isSymLink())
            return kz_bool(false, 0, QStringLiteral("Cannot write to '") + current
                                         + QStringLiteral("' : it is a symbolic link"));
        // Below a missing part nothing exists yet.
        if (!info.exists())
            break;
    }
    return kz_bool(true);
}

kz_bool reloadCustomScript(export_interface &plugin, const QString &scriptFile)
{
    std::shared_ptr<tools::custom_javascript> engine = plugin.getCustomScript();
    // Both references are dropped so that the old engine can go before a new one is made, and the
    // empty pointer makes the load below run. An engine being debugged stays, and the script file
    // is then not read again.
    if (engine && !engine->isDebugging()) {
        plugin.setCustomScript(nullptr);
        engine.reset();
    }
    if (!scriptFile.isEmpty() && !engine) {
        engine = std::make_shared<tools::custom_javascript>();
        // The plug-in holds the engine before the script loads, and it keeps it when the load
        // fails.
        plugin.setCustomScript(engine);
        const kz_bool loaded = engine->initEngine(scriptFile, &plugin);
        if (!loaded)
            return loaded;
    }
    // The comparison is exact, so Shift together with Ctrl does not start the debugger.
    if (engine && !engine->isDebugging() && keyboardModifiers() == Qt::ShiftModifier) {
        const kz_bool debugger = engine->runDebugger();
        if (!debugger)
            return debugger;
    }
    return kz_bool(true);
}

} // namespace export_run
} // namespace plugin
