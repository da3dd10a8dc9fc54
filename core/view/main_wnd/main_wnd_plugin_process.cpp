// The programs that a project runs before and after a plug-in.
#include "core/view/main_wnd/main_wnd.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/trust_service.h"
#include "core/tools/wait_cursor.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "core/view/main_wnd/plugin_process.h"
#include "kzeron/database/kz_sql_database.h"

#include <QFile>
#include <QFileInfo>

namespace view {

// Runs one program that the project names and then reloads the project, so that the window shows
// what the program left in the file. An empty name or no open project counts as success with
// nothing run. A missing file warns and marks the batch run as failed, yet returns success, so
// runPlugin carries on; a refused trust check returns false with its text, which makes runPlugin
// stop.
kz_bool main_wnd::doExecuteProcess(const QString &sProcess, const QString &sMessage)
{
    if (!d->m_pProject || sProcess.isEmpty())
        return kz_bool(true);
    const QString program = context::ctx_project::getPathFromProjectFile(sProcess);
    if (!QFileInfo::exists(program)) {
        d->m_bBatchFailed = true;
        tools::prompter::current().warning(
            this, tr("Script error"),
            tr("File '%1' doesn't exist : cannot execute script !").arg(sProcess));
        return kz_bool(true);
    }

    // What runs is the file that was trusted: its canonical path.
    const QString canonical = QFileInfo(program).canonicalFilePath();
    QFile file(canonical);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QString notTrusted;
    if (!tools::trust_service::instance().checkTrusted(tools::trust_service::kind::program,
                                                       canonical, content, notTrusted, this))
        return kz_bool(false, 0, notTrusted);

    const tools::wait_cursor waitCursor;
    kz::KzSqlDatabase::clearAllDatabases();
    // The guard lives until the method returns, so the flag covers the reload below as well as the
    // program.
    const tools::scoped_in_event running(d->m_bExecutingProcess, true, -1);
    if (!sMessage.isEmpty())
        doStatusBarMessage(sMessage, 1, 10000);
    const QString project = QFileInfo(d->m_pProject->getKey()).absoluteFilePath();
    // A failed program only marks the batch run: the reload still follows and the result is still
    // success.
    if (!plugin_process::run(canonical, {project}).succeeded())
        d->m_bBatchFailed = true;
    context::ctx_project::setProject(d->m_pProject);
    // Inside a plug-in run the reload takes the slot that a plug-in's own reload signal is
    // connected to.
    if (d->m_bExecutingPlugin)
        doReloadProjectFromPlugin();
    else
        doReloadProject();
    return kz_bool(true);
}

} // namespace view
