// The command line: options, batch mode and the start-up load and run.
#include "core/view/main_wnd/main_wnd.h"

#include "core/context/ctx_global.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/plugin/export_interface.h"
#include "core/plugin/import_interface.h"
#include "core/tools/prompter.h"
#include "core/tools/trust_service.h"
#include "core/view/main_wnd/app_arguments.h"
#include "kzeron/database/kz_sql_database.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTimer>
#include <QtDebug>

namespace view {

namespace {

const int appArgumentsStartupDelayMs = 50;

QString commandLineHelpText(const main_wnd::type_lst_import_plugin &importPlugins,
                            const main_wnd::type_lst_export_plugin &exportPlugins)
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
    static tools::batch_prompter console;
    if (dynamic_cast<tools::widget_prompter *>(&tools::prompter::current()))
        tools::prompter::setCurrent(&console);
}

} // namespace

void main_wnd::checkAppArguments()
{
    checkAppArguments(QCoreApplication::arguments());
}

void main_wnd::checkAppArguments(const QStringList &arguments)
{
    bool helpAsked = false;
    m_lstAppArgsTaken.clear();
    for (int index = 0; index < arguments.size(); ++index) {
        qDebug("[Tavrelo] app arguments (%d) : %s", index,
               qPrintable(app_arguments::toLogText(arguments.at(index))));
        if (index == 0)
            continue;
        QString key;
        QString value;
        if (!app_arguments::split(arguments.at(index), key, value))
            continue;

        if (key.isEmpty() || key == QLatin1String("--project")) {
            m_sProjectFileToLoadAtStartup = value;
            QTimer::singleShot(appArgumentsStartupDelayMs, this, &main_wnd::doLoadProjectAtStartup);
        }

        if (app_arguments::isHelpKey(key))
            helpAsked = true;

        if (key == QLatin1String("--plugin") && !value.trimmed().isEmpty())
            m_lstPluginToExecuteAtStartup.append(value);

        if (key == QLatin1String("--font") && !value.trimmed().isEmpty()) {
            const app_arguments::font_value font = app_arguments::readFont(value);
            if (!font.family.isEmpty()) {
                qDebug("[Tavrelo] apply application font (family: %s, pointSize: %d, weight: %d, "
                       "italic: %d)",
                       qPrintable(font.family), font.pointSize, font.weight, int(font.italic));
                QApplication::setFont(QFont(font.family, font.pointSize, font.weight, font.italic));
            }
        }

        if (key == QLatin1String("--style_sheet") && !value.trimmed().isEmpty()) {
            qDebug("[Tavrelo] apply application style sheet : %s", qPrintable(value.trimmed()));
            setStyleSheet(value.trimmed());
        }

        m_lstAppArgs.insert(key, value);
    }

    const std::pair<const char *, bool *> switches[] = {
        {"--no_gui", &m_bNoGui}, {"--viewer_mode", &m_bViewerMode}, {"--log_sql", &m_bLogSql}};
    for (const auto &[key, flag] : switches)
        *flag = m_lstAppArgs.contains(QLatin1String(key));
    const QStringList trust = m_lstAppArgs.values(QStringLiteral("--trust_project_programs"));
    const QString error = trust.isEmpty() ? QString()
                                          : app_arguments::readFlag(QStringLiteral("--trust_project_programs"), trust,
                                                                    m_bTrustProjectPrograms);
    if (!error.isEmpty()) {
        qDebug("[Tavrelo] [ERROR] %s", qPrintable(error));
        m_bBatchFailed = true;
    }

    if (m_bViewerMode)
        updateAction(false);
    if (m_bLogSql)
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);

    if (m_sProjectFileToLoadAtStartup.isEmpty()) {
        // Both act only on a start-up project.
        m_bNoGui = false;
        m_lstPluginToExecuteAtStartup.clear();
        const std::shared_ptr<model::global_params> params = context::ctx_global::getGlobalParams();
        if (!helpAsked && params && params->getAutoLoadLastProjectAtStartup()
            && m_pListOfRecentProjects && m_pListOfRecentProjects->count() > 0) {
            const model::project_ptr recent = m_pListOfRecentProjects->getByPosition(0);
            if (recent && QFile::exists(recent->getKey())) {
                m_sProjectFileToLoadAtStartup = recent->getKey();
                QTimer::singleShot(appArgumentsStartupDelayMs, this, &main_wnd::doLoadProjectAtStartup);
            }
        }
    }

    if (helpAsked) {
        qDebug("[Tavrelo] Command line parameters help : \n%s\n",
               qPrintable(commandLineHelpText(m_lstImportPlugin, m_lstExportPlugin)));
        m_bNoGui = true;
        terminate();
        QTimer::singleShot(appArgumentsStartupDelayMs, this, [this]() { endBatchRun(false); });
    }

    if (m_bNoGui)
        useBatchPrompterWithoutWindow();
    tools::trust_service::instance().setExplicitTrust(m_bTrustProjectPrograms);
    tools::trust_service::instance().setNoGui(m_bNoGui);
}

QStringList main_wnd::getAppArg(const QString &key) const
{
    return m_lstAppArgs.values(key);
}

bool main_wnd::takeAppArgs(const QString &pluginName)
{
    if (m_lstAppArgsTaken.contains(pluginName))
        return false;
    m_lstAppArgsTaken.insert(pluginName);
    return true;
}

void main_wnd::doLoadProjectAtStartup()
{
    if (m_bLoadingProject || m_sProjectFileToLoadAtStartup.isEmpty())
        return;
    doLoadProject(m_sProjectFileToLoadAtStartup);
    m_sProjectFileToLoadAtStartup.clear();
    if (!m_pProject)
        m_bBatchFailed = true;
    doExecutePluginAtStartup();
    if (m_bNoGui)
        endBatchRun(true);
}

void main_wnd::doExecutePluginAtStartup()
{
    for (const QString &name : std::as_const(m_lstPluginToExecuteAtStartup)) {
        QList<QAction *> actions;
        for (const auto &entry : m_lstExportPlugin) {
            if (entry.second.first && entry.second.second && entry.second.second->getName() == name)
                actions.append(entry.second.first);
        }
        for (const auto &entry : m_lstImportPlugin) {
            if (entry.second.first && entry.second.second && entry.second.second->getName() == name)
                actions.append(entry.second.first);
        }
        if (m_bNoGui && actions.isEmpty()) {
            qDebug("[Tavrelo] [ERROR] Plugin '%s' not found", qPrintable(name));
            m_bBatchFailed = true;
            continue;
        }
        for (QAction *action : std::as_const(actions)) {
            // The run refuses to start without a project, while one loads
            // and in viewer mode; a batch run must say so.
            if (m_bNoGui && (m_bLoadingProject || !m_pProject || m_bViewerMode)) {
                qDebug("[Tavrelo] [ERROR] Plugin '%s' not run", qPrintable(name));
                m_bBatchFailed = true;
                continue;
            }
            action->activate(QAction::Trigger);
        }
    }
}

void main_wnd::endBatchRun(bool terminateFirst)
{
    if (m_bBatchEnded)
        return;
    m_bBatchEnded = true;
    if (terminateFirst)
        terminate();
    close();
    QCoreApplication::exit(m_bBatchFailed ? 1 : 0);
}

} // namespace view
