/*
 * Runs a JSON import as one step that can be undone. importProject() first settles the file, from
 * the command line, the dialog or the path already set, then copies the project, lets runImport()
 * do the work, copies the project again and offers both copies to the undo stack. runImport()
 * hands the reading to a process object and tells the host through signals what to reload and lay
 * out. The plug-in keeps no stored settings, so the settings methods do nothing.
 */
#include "json_import.h"

#include "json_import_process.h"
#include "wnd_json_import.h"
#include "wnd_json_import_result.h"

#include "core/context/ctx_project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/export_run_helper.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/undo_redo/undo_host.h"
#include "core/undo_redo/undo_project.h"
#include "core/plugin/host.h"

#include <memory>

namespace plugin {

json_import::json_import() = default;

json_import::~json_import() = default;

// The unresolved form returns the path exactly as it was set; the resolved one depends on the
// project file that is current at the time of the call.
QString json_import::getImportFile(bool resolved) const
{
    return resolved ? context::ctx_project::getPathFromProjectFile(m_sImportFile) : m_sImportFile;
}

QString json_import::getGuid() const
{
    return QString::fromLatin1(guid::json_import);
}

QString json_import::getName() const
{
    return QStringLiteral("TvlJsonImport");
}

QString json_import::getShortDesc() const
{
    return QStringLiteral("Import from JSON file");
}

QString json_import::getDescription() const
{
    return QStringLiteral("This plugin imports in opened project entities from a JSON text file.");
}

QString json_import::getVersion() const
{
    return QStringLiteral("1.1.3");
}

QString json_import::getCommandLineInfos() const
{
    return QStringLiteral("\n  --TvlJsonImport_file=\"<full path to your json file>\" : [Required] run Tavrelo loading "
                          "a *.tvl project from a JSON file");
}

QIcon json_import::getIcon() const
{
    return QIcon(QStringLiteral(":/json_import/images/json_import.png"));
}

QIcon json_import::getIconSettings() const
{
    return getIcon();
}

bool json_import::hasSettings() const
{
    return false;
}

bool json_import::showSettings()
{
    return false;
}

QSqlError json_import::saveSettings()
{
    return QSqlError();
}

QSqlError json_import::loadSettings()
{
    return QSqlError();
}

void json_import::clearSettings() {}

QWidget *json_import::getPreviewWidget()
{
    return nullptr;
}

void json_import::terminate() {}

// The flag is static: the command line is consulted at most once per process, whatever the number
// of plug-in objects. Later runs go to the dialog, or straight on in batch mode. An empty optional
// means carry on, a value means stop with that result.
std::optional<kz_bool> json_import::chooseImportFile()
{
    static bool bCanGetAppArg = true;
    plugin::host *window = plugin::host::instance();
    if (window && bCanGetAppArg) {
        bCanGetAppArg = false;
        const QStringList values = window->getAppArg(QStringLiteral("--TvlJsonImport_file"));
        if (!values.isEmpty()) {
            setImportFile(values.first());
            return std::nullopt;
        }
    }
    // Also spends the chance when there was no host to ask, so a later run does not pick up the
    // argument.
    bCanGetAppArg = false;
    // Batch mode opens no dialog: the import runs on the file it has.
    if (export_run::isBatchRun())
        return std::nullopt;
    view::wnd_json_import dialog(plugin::host::window());
    dialog.setPlugin(this);
    if (tools::prompter::current().execDialog(&dialog) == QDialog::Accepted)
        return std::nullopt;
    // Cancelling counts as success, so the host gets no error to report.
    return kz_bool(true);
}

kz_bool json_import::runImport(model::project &project)
{
    json_import_process process;
    Q_EMIT onMessage(QStringLiteral("Start JSON import process, please wait..."), 1, 10000);
    const kz_bool result = process.import(this, project);
    // Runs after a failure as well, and before the signals, so that their receivers find the
    // context already reloaded.
    context::ctx_project::loadContext();
    if (result) {
        Q_EMIT onReloadProject();
        Q_EMIT onMessage(QStringLiteral("Organize diagram layout"), 1, 10000);
        Q_EMIT onOrganizeLayout();
        Q_EMIT onMessage(QStringLiteral("JSON plugin import process to current project finished"), 1, 10000);
        return kz_bool(true);
    }
    Q_EMIT onMessage(QStringLiteral("An error occurred during JSON import process"), 1, 10000);
    // Without a window the failure is the step's result, for the host to
    // print and to end the run with a failed status; the project file is as
    // it was, so nothing is reloaded.
    if (export_run::isBatchRun())
        return result;
    view::wnd_json_import_result dialog(plugin::host::window());
    dialog.setListOfErrors(QStringList({result.getDescription()}));
    tools::prompter::current().execDialog(&dialog);
    Q_EMIT onReloadProject();
    // The user has just seen the error in the dialog, so the failure is not passed on a second
    // time. Only batch mode returns it.
    return kz_bool(true);
}

kz_bool json_import::importProject(model::project &project)
{
    // Comes before the undo copy, so a cancelled dialog leaves no step behind.
    if (const std::optional<kz_bool> ended = chooseImportFile())
        return *ended;

    auto step = std::make_unique<undo_redo::undo_project>();
    step->setText(QStringLiteral("import from JSON file"));
    // A failed copy is only logged and the import still runs; canBePushedToUndoStack() decides at
    // the end whether the step is usable.
    const kz_bool undoCopy = step->backupUndoProject(context::ctx_project::getProject());
    if (!undoCopy)
        qDebug("[Tavrelo] plugin::json_import::importProject() - backupUndoProject() : %s",
               qPrintable(undoCopy.getDescription()));
    kz_bool result(true);
    {
        // The flag is raised for the import alone; the inner block lowers it again before the
        // second copy is taken and the step is pushed.
        const tools::scoped_in_event inEvent(undo_redo::undo_base::m_bCreateUndoRedoInEvent, true, -1);
        result = runImport(project);
    }
    const kz_bool redoCopy = step->backupRedoProject(context::ctx_project::getProject());
    if (!redoCopy)
        qDebug("[Tavrelo] plugin::json_import::importProject() - backupRedoProject() : %s",
               qPrintable(redoCopy.getDescription()));
    plugin::host *window = plugin::host::instance();
    undo_redo::undo_host *undo = window ? undo_redo::undo_host::instance() : nullptr;
    // The stack owns the step only once addUndoRedoCommand() has returned true, hence the release
    // afterwards. In every other case, such as a run without a host, the unique_ptr deletes it.
    if (undo && step->canBePushedToUndoStack() && undo->addUndoRedoCommand(step.get()))
        step.release();
    return result;
}

} // namespace plugin
