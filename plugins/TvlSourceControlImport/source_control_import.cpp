/*
 * Runs an import from a source-control tree into the given project and records it as one undo
 * step. importProject() first gets a path, from the command line or from a dialog, then calls
 * runImport(), which takes a copy of the project before and after the work of
 * source_control_import_process. The result is shown in a dialog or, in batch mode, handed back to
 * the caller. One flag shared by the whole process decides whether the command line may still be
 * read.
 */
#include "source_control_import.h"

#include "source_control_import_process.h"
#include "wnd_source_control_import.h"
#include "wnd_source_control_import_result.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/undo_redo/undo_host.h"
#include "core/undo_redo/undo_project.h"
#include "core/plugin/host.h"

#include <memory>

namespace plugin {

namespace {

// The command-line option is read by the first run of the process only.
bool &scImportCanGetAppArg()
{
    // Returned by reference so that callers can set it. It belongs to the process, so a second
    // plug-in object sees the option as already used.
    static bool canGetAppArg = true;
    return canGetAppArg;
}

} // namespace

source_control_import::source_control_import() = default;

source_control_import::~source_control_import() = default;

QString source_control_import::getImportPath(bool resolved) const
{
    return resolved ? context::ctx_project::getPathFromProjectFile(m_sImportPath) : m_sImportPath;
}

void source_control_import::resetCommandLineRead()
{
    // Lets the next call of choosePath() look at the command line again.
    scImportCanGetAppArg() = true;
}

QString source_control_import::getGuid() const
{
    return QString::fromLatin1(guid::source_control_import);
}

QString source_control_import::getName() const
{
    return QStringLiteral("TvlSourceControlImport");
}

QString source_control_import::getShortDesc() const
{
    return QStringLiteral("Import from Source Control repository (Git, Perforce, CVS, etc...)");
}

QString source_control_import::getDescription() const
{
    return QStringLiteral("This plugin creates a new Tavrelo project file (*.tvl) based on a Source Control repository "
                          "(Git, Perforce, CVS, etc...).");
}

QString source_control_import::getVersion() const
{
    return QStringLiteral("1.1.0");
}

QString source_control_import::getCommandLineInfos() const
{
    return QStringLiteral("\n  --TvlSourceControlImport_path=\"<full path to your Source Control repository>\" : [Required] "
                          "run Tavrelo loading a *.tvl project from a Source Control repository");
}

QIcon source_control_import::getIcon() const
{
    return QIcon(QStringLiteral(":/source_control_import/images/source_control_import.png"));
}

QIcon source_control_import::getIconSettings() const
{
    return getIcon();
}

bool source_control_import::hasSettings() const
{
    // The plug-in has no settings dialog, so the load and save functions below just report
    // success; the path is remembered through savePluginSettings() of the import window.
    return false;
}

bool source_control_import::showSettings()
{
    return false;
}

QSqlError source_control_import::saveSettings()
{
    return QSqlError();
}

QSqlError source_control_import::loadSettings()
{
    return QSqlError();
}

void source_control_import::clearSettings()
{
}

QWidget *source_control_import::getPreviewWidget()
{
    return nullptr;
}

void source_control_import::terminate()
{
}

bool source_control_import::choosePath(QString &chosen)
{
    plugin::host *window = plugin::host::instance();
    if (window && scImportCanGetAppArg()) {
        // Cleared before the option is looked up, so the one chance is used even when the option
        // is absent.
        scImportCanGetAppArg() = false;
        const QStringList values = window->getAppArg(QStringLiteral("--TvlSourceControlImport_path"));
        if (!values.isEmpty()) {
            // `chosen` stays empty on this route, which tells importProject() not to remember a
            // path given on the command line.
            setImportPath(values.first());
            return true;
        }
    }
    // Needed for the case without a host window, where the block above was not entered: showing
    // the dialog also ends the first run.
    scImportCanGetAppArg() = false;
    view::wnd_source_control_import dialog(plugin::host::window());
    dialog.setPlugin(this);
    if (tools::prompter::current().execDialog(&dialog) != QDialog::Accepted)
        return false;
    chosen = dialog.getFileLocation();
    return true;
}

kz_bool source_control_import::runImport(model::project &project)
{
    plugin::host *window = plugin::host::instance();
    auto step = std::make_unique<undo_redo::undo_project>();
    step->setText(QStringLiteral("import from Source Control path"));
    const kz_bool undoCopy = step->backupUndoProject(context::ctx_project::getProject());
    // A failed copy is only logged and the import goes on; canBePushedToUndoStack() is asked later
    // whether the step can be used.
    if (!undoCopy)
        qDebug("[Tavrelo] plugin::source_control_import::importProject() - backupUndoProject() : %s",
               qPrintable(undoCopy.getDescription()));

    kz_bool result;
    {
        // The inner block ends the life of this guard and of the process object before the redo
        // copy is taken.
        const tools::scoped_in_event inEvent(undo_redo::undo_base::m_bCreateUndoRedoInEvent, true, -1);
        source_control_import_process process;
        // Passes the progress messages on as the plug-in's own. The connection ends with the
        // process object at the end of the block.
        connect(&process, &source_control_import_process::onMessage, this, &base_interface::onMessage);
        Q_EMIT onMessage(QStringLiteral("Start Source Control import process, please wait..."), 1, 10000);
        result = process.import(this, project);
        // Done after a failure as well, and before onReloadProject(), so that listeners find the
        // reloaded context.
        context::ctx_project::loadContext();
        if (result) {
            Q_EMIT onReloadProject();
            Q_EMIT onMessage(QStringLiteral("Source Control plugin import process to current project finished"), 1, 10000);
        } else {
            Q_EMIT onMessage(QStringLiteral("An error occurred during Source Control import process"), 1, 10000);
            // Batch mode shows nothing and reloads nothing: the failure
            // becomes the plug-in step's, and the file is as it was.
            if (!window || !window->isNoGui()) {
                // The error is shown first and the project reloaded only once the dialog is
                // closed.
                view::wnd_source_control_import_result dialog(plugin::host::window());
                dialog.setListOfErrors(QStringList{result.getDescription()});
                tools::prompter::current().execDialog(&dialog);
                Q_EMIT onReloadProject();
            }
        }
    }

    // Taken whether or not the import worked, so a failed run can also leave an undo step.
    const kz_bool redoCopy = step->backupRedoProject(context::ctx_project::getProject());
    if (!redoCopy)
        qDebug("[Tavrelo] plugin::source_control_import::importProject() - backupRedoProject() : %s",
               qPrintable(redoCopy.getDescription()));
    // The window's undo stack owns a pushed step; without a window, or when
    // the step is refused, it goes here.
    undo_redo::undo_host *host = window ? undo_redo::undo_host::instance() : nullptr;
    // The order matters: release() gives up ownership only after the stack has accepted the step.
    // Releasing earlier would leak a refused step, and not releasing at all would delete one the
    // stack holds.
    if (host && step->canBePushedToUndoStack() && host->addUndoRedoCommand(step.get()))
        step.release();
    return result;
}

kz_bool source_control_import::importProject(model::project &project)
{
    QString chosen;
    // Cancelling the dialog is not an error: the caller gets a success and the project is
    // untouched.
    if (!choosePath(chosen))
        return kz_bool(true, 0, QString());
    const kz_bool result = runImport(project);
    // Only a path chosen in the dialog, and only after an import that worked, is stored.
    if (result && !chosen.isEmpty())
        (void)view::wnd_source_control_import::savePluginSettings(this, chosen); // remembered for next time
    plugin::host *window = plugin::host::instance();
    // Batch mode needs the failure as its result. In the other cases runImport() has already shown
    // it in a dialog, so the success below keeps it from being reported again.
    if (!result && window && window->isNoGui())
        return result;
    return kz_bool(true, 0, QString());
}

} // namespace plugin
