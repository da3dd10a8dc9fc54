// The command line: options, batch mode and the start-up load and run.
#include "core/view/main_wnd/main_wnd.h"

#include "core/context/ctx_global.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/plugin/export_interface.h"
#include "core/plugin/import_interface.h"
#include "core/tools/prompter.h"
#include "core/tools/trust_service.h"
#include "core/tools/app_arguments.h"
#include "core/view/editors/entity_params.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "kzeron/database/kz_sql_database.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTimer>
#include <QtDebug>

#include <cstdio>

namespace view {

namespace {

// The delayed steps run from the event loop, after the code that reads the arguments has returned.
// This matters for endBatchRun, because QCoreApplication::exit() has no effect before the loop
// runs.
const int appArgumentsStartupDelayMs = 50;

// Plug-ins without an interface pointer are left out. The plug-in lists must be filled before the
// arguments are checked, or the help shows only the global options.
QString commandLineHelpText(const main_wnd_private::type_lst_import_plugin &importPlugins,
                            const main_wnd_private::type_lst_export_plugin &exportPlugins)
{
    QString help = QStringLiteral("\n*** ") + context::ctx_global::getAppName()
                   + QStringLiteral(" ") + context::ctx_global::getAppVersionStr()
                   + QStringLiteral(" application global command line parameters ***\n");
    help += QStringLiteral("\n  --project=\"<full path to *.tvl project file>\" : run Tavrelo defining a "
                           "*.tvl project to load at startup");
    help += QStringLiteral("\n  --no_gui : run Tavrelo without displaying the user interface");
    help += QStringLiteral("\n  --viewer_mode : run Tavrelo in read-only mode");
    help += QStringLiteral("\n  --log_sql : run Tavrelo tracing all SQL logs, this parameter logs all "
                           "SQL queries executed to *.tvl SQLite database");
    help += QStringLiteral("\n  --font : define application font (due to issues since macOS Catalina "
                           "10.15) with syntax <family>||<pointSize>||<weight>||<italic> (only "
                           "<family> is required), for example : Courier New||14");
    help += QStringLiteral("\n  --style_sheet : define application style sheet (more details here : "
                           "https://doc.qt.io/qt-6/stylesheet-reference.html), for example : "
                           "QWidget { background-color: black }");
    help += QStringLiteral("\n  --plugin=<plugin name> : run Tavrelo and execute automatically a "
                           "plugin process (see below for specific parameters per plugin)");
    help += QStringLiteral("\n  --trust_project_programs : run the project's before/after programs "
                           "and user scripts without asking (this run only)");
    for (const auto &entry : importPlugins) {
        if (plugin::import_interface *plugin = entry.second.second)
            help += QStringLiteral("\n\n*** Import plugin ") + plugin->getName()
                    + QStringLiteral(" ***\n") + plugin->getCommandLineInfos();
    }
    for (const auto &entry : exportPlugins) {
        if (plugin::export_interface *plugin = entry.second.second)
            help += QStringLiteral("\n\n*** Export plugin ") + plugin->getName()
                    + QStringLiteral(" ***\n") + plugin->getCommandLineInfos();
    }
    return help;
}

// Without a window nothing may wait for a user: the boxes of the default
// prompter give way to standard error. A prompter that a test installed
// stays.
void useBatchPrompterWithoutWindow()
{
    // The prompter is installed by address and used after this function returns, hence static.
    static tools::batch_prompter console;
    if (dynamic_cast<tools::widget_prompter *>(&tools::prompter::current()))
        tools::prompter::setCurrent(&console);
}

} // namespace

void main_wnd::checkAppArguments()
{
    checkAppArguments(QCoreApplication::arguments());
}

// The loop applies what concerns a single argument and collects all keys; the switches are read
// from that collection afterwards. The order of the later blocks matters: a missing start-up
// project first cancels the batch mode, help then turns it on again, and only after that is
// m_bNoGui final and acted on.
void main_wnd::checkAppArguments(const QStringList &arguments)
{
    bool helpAsked = false;
    d->m_lstAppArgsTaken.clear();
    for (int index = 0; index < arguments.size(); ++index) {
        qDebug("[Tavrelo] app arguments (%d) : %s", index,
               qPrintable(tools::app_arguments::toLogText(arguments.at(index))));
        // Argument 0 is the program itself: it is logged but not parsed.
        if (index == 0)
            continue;
        QString key;
        QString value;
        if (!tools::app_arguments::split(arguments.at(index), key, value))
            continue;

        // An argument with an empty key names the project just as --project does. If several are
        // given the last one wins; each starts a timer, but the first load clears the path, so the
        // later calls of doLoadProjectAtStartup return at once.
        if (key.isEmpty() || key == QLatin1String("--project")) {
            d->m_sProjectFileToLoadAtStartup = value;
            QTimer::singleShot(appArgumentsStartupDelayMs, this, &main_wnd::doLoadProjectAtStartup);
        }

        if (tools::app_arguments::isHelpKey(key))
            helpAsked = true;

        // Names are kept in command-line order and untrimmed, and a name given twice runs twice.
        // They must equal the plug-in's getName() exactly.
        if (key == QLatin1String("--plugin") && !value.trimmed().isEmpty())
            d->m_lstPluginToExecuteAtStartup.append(value);

        if (key == QLatin1String("--font") && !value.trimmed().isEmpty()) {
            const tools::app_arguments::font_value font = tools::app_arguments::readFont(value);
            // A value without a family is ignored as a whole. "Courier New||14" sets the family
            // and the point size; readFont decides the weight and italic that were left out.
            if (!font.family.isEmpty()) {
                qDebug("[Tavrelo] apply application font (family: %s, pointSize: %d, weight: %d, "
                       "italic: %d)",
                       qPrintable(font.family), font.pointSize, font.weight, int(font.italic));
                QApplication::setFont(QFont(font.family, font.pointSize, font.weight, font.italic));
            }
        }

        if (key == QLatin1String("--style_sheet") && !value.trimmed().isEmpty()) {
            qDebug("[Tavrelo] apply application style sheet : %s", qPrintable(value.trimmed()));
            // Set on the window, not on the application, so it covers the window and its child
            // widgets.
            setStyleSheet(value.trimmed());
        }

        // Unknown keys are stored too, which is how plug-in parameters become available through
        // getAppArg.
        d->m_lstAppArgs.insert(key, value);
    }

    // The presence of the key is enough to turn a switch on; its value is not looked at. A switch
    // that is absent is set to false.
    const std::pair<const char *, bool *> switches[] = {
        {"--no_gui", &d->m_bNoGui}, {"--viewer_mode", &d->m_bViewerMode}, {"--log_sql", &d->m_bLogSql}};
    for (const auto &[key, flag] : switches)
        *flag = d->m_lstAppArgs.contains(QLatin1String(key));
    // Unlike the switches above, this flag has its value read, and without the argument it keeps
    // its current state. An unreadable value does not stop the run but makes a batch run end with
    // exit code 1.
    const QStringList trust = d->m_lstAppArgs.values(QStringLiteral("--trust_project_programs"));
    const QString error = trust.isEmpty()
                              ? QString()
                              : tools::app_arguments::readFlag(QStringLiteral("--trust_project_programs"), trust,
                                                               d->m_bTrustProjectPrograms);
    if (!error.isEmpty()) {
        qDebug("[Tavrelo] [ERROR] %s", qPrintable(error));
        d->m_bBatchFailed = true;
    }

    // The actions depend on the viewer mode, so they are recomputed once it is known.
    if (d->m_bViewerMode)
        updateAction(false);
    if (d->m_bLogSql)
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);

    if (d->m_sProjectFileToLoadAtStartup.isEmpty()) {
        // Both act only on a start-up project.
        d->m_bNoGui = false;
        // The plug-ins are dropped before a recent project is chosen below, so a project reopened
        // automatically is shown in the window and runs none of them.
        d->m_lstPluginToExecuteAtStartup.clear();
        const std::shared_ptr<model::global_params> params = context::ctx_global::getGlobalParams();
        if (!helpAsked && params && params->getAutoLoadLastProjectAtStartup()
            && d->m_pListOfRecentProjects && d->m_pListOfRecentProjects->count() > 0) {
            const model::project_ptr recent = d->m_pListOfRecentProjects->getByPosition(0);
            // If the file is gone the start-up path stays empty and nothing is loaded; the next
            // recent project is not tried.
            if (recent && QFile::exists(recent->getKey())) {
                d->m_sProjectFileToLoadAtStartup = recent->getKey();
                QTimer::singleShot(appArgumentsStartupDelayMs, this, &main_wnd::doLoadProjectAtStartup);
            }
        }
    }

    if (helpAsked) {
        // Standard output, so that the help can be piped into a pager.
        std::fprintf(stdout, "%s\n\n",
                     commandLineHelpText(d->m_lstImportPlugin, d->m_lstExportPlugin).toLocal8Bit().constData());
        std::fflush(stdout);
        // Set after the block above, which may just have cleared it, so that help runs without a
        // window even when no project was given.
        d->m_bNoGui = true;
        terminate();
        // terminate() has already been called here, so endBatchRun is told not to call it again.
        QTimer::singleShot(appArgumentsStartupDelayMs, this, [this]() { endBatchRun(false); });
    }

    // Also reached after a request for help, since that sets the flag too.
    if (d->m_bNoGui) {
        useBatchPrompterWithoutWindow();
        holdDiagram();
        // Nobody edits in a batch run: the editor makes no rows ahead.
        if (d->m_pEntityParams)
            d->m_pEntityParams->holdRowPools();
    }
    // Handed over last, because the blocks above may still change m_bNoGui.
    tools::trust_service::instance().setExplicitTrust(d->m_bTrustProjectPrograms);
    tools::trust_service::instance().setNoGui(d->m_bNoGui);
}

// Gives every value stored under the key, or an empty list when the key was not on the command
// line.
QStringList main_wnd::getAppArg(const QString &key) const
{
    return d->m_lstAppArgs.values(key);
}

// Lets a plug-in use the command-line parameters once: the first call with a name returns true,
// later calls with the same name return false, until checkAppArguments clears the set.
bool main_wnd::takeAppArgs(const QString &pluginName)
{
    if (d->m_lstAppArgsTaken.contains(pluginName))
        return false;
    d->m_lstAppArgsTaken.insert(pluginName);
    return true;
}

// Loads the start-up project, runs the requested plug-ins and, in a batch run, ends the
// application. The path is cleared after loading, so a second timer finds nothing to do.
void main_wnd::doLoadProjectAtStartup()
{
    if (d->m_bLoadingProject || d->m_sProjectFileToLoadAtStartup.isEmpty())
        return;
    doLoadProject(d->m_sProjectFileToLoadAtStartup);
    d->m_sProjectFileToLoadAtStartup.clear();
    // A failed load does not return early: doExecutePluginAtStartup still goes through the names,
    // so a batch run logs each plug-in that could not run.
    if (!d->m_pProject)
        d->m_bBatchFailed = true;
    doExecutePluginAtStartup();
    if (d->m_bNoGui)
        endBatchRun(true);
}

// Exports are gathered before imports. If an export and an import share the requested name, both
// run, the export first.
void main_wnd::doExecutePluginAtStartup()
{
    for (const QString &name : std::as_const(d->m_lstPluginToExecuteAtStartup)) {
        QList<QAction *> actions;
        for (const auto &entry : d->m_lstExportPlugin) {
            if (entry.second.first && entry.second.second && entry.second.second->getName() == name)
                actions.append(entry.second.first);
        }
        for (const auto &entry : d->m_lstImportPlugin) {
            if (entry.second.first && entry.second.second && entry.second.second->getName() == name)
                actions.append(entry.second.first);
        }
        // With a window an unknown name is passed over silently; a batch run logs it, goes on with
        // the next name and ends with exit code 1.
        if (d->m_bNoGui && actions.isEmpty()) {
            qDebug("[Tavrelo] [ERROR] Plugin '%s' not found", qPrintable(name));
            d->m_bBatchFailed = true;
            continue;
        }
        for (QAction *action : std::as_const(actions)) {
            // The run refuses to start without a project, while one loads
            // and in viewer mode; a batch run must say so.
            if (d->m_bNoGui && (d->m_bLoadingProject || !d->m_pProject || d->m_bViewerMode)) {
                qDebug("[Tavrelo] [ERROR] Plugin '%s' not run", qPrintable(name));
                d->m_bBatchFailed = true;
                continue;
            }
            // activate() emits triggered() at once and returns when the directly connected slots
            // are done, so the plug-ins run one after the other and the batch run ends after them.
            action->activate(QAction::Trigger);
        }
    }
}

void main_wnd::endBatchRun(bool terminateFirst)
{
    // Help and a start-up project can each ask for the end of the same run; only the first request
    // counts.
    if (d->m_bBatchEnded)
        return;
    d->m_bBatchEnded = true;
    if (terminateFirst)
        terminate();
    close();
    // The exit code is 1 once a step has set m_bBatchFailed, for instance a project that did not
    // load or a plug-in that was not found, and 0 otherwise.
    QCoreApplication::exit(d->m_bBatchFailed ? 1 : 0);
}

} // namespace view
