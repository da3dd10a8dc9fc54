// Plug-in hosting: loading, menus and runs.
#include "core/view/main_wnd/main_wnd.h"

#include "core/model/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/export_interface.h"
#include "core/plugin/import_interface.h"
#include "core/plugin/plugin_loader.h"
#include "core/plugin/plugin_meta_types.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "kzeron/kz_exception.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QtDebug>

#include <exception>

namespace view {

namespace {

// The plug-in named by the data of the action that sent the signal; null
// without such an action or plug-in.
template <class Table>
auto pluginOfSendingAction(QObject *sender, const Table &table)
    -> decltype(table.getByKey(QString()).second)
{
    const auto *action = qobject_cast<QAction *>(sender);
    if (!action)
        return nullptr;
    const QString guid = action->data().toString();
    if (!table.contains(guid))
        return nullptr;
    return table.getByKey(guid).second;
}

// Accepts the listed plug-ins whose identifier is known: each gets the
// window, an action in the menu and an entry in the table.
template <class Interface, class Table>
QList<QAction *> acceptPlugins(const QList<Interface *> &plugins, const QStringList &acceptedGuids,
                               main_wnd *window, QMenu *menu, Table &table)
{
    QList<QAction *> actions;
    for (Interface *plugin : plugins) {
        if (!plugin)
            continue;
        const QString guid = plugin->getGuid();
        if (!acceptedGuids.contains(guid) || table.contains(guid))
            continue;
        plugin->setMainWindow(window);
        auto *action = new QAction(plugin->getIcon(), plugin->getShortDesc(), window);
        action->setToolTip(plugin->getName() + QStringLiteral(" : ") + plugin->getDescription());
        action->setData(QVariant(guid));
        if (menu)
            menu->addAction(action);
        table.insert(guid, std::make_pair(action, plugin));
        actions.append(action);
    }
    return actions;
}

// The settings entries of one table in the "&Tools" menu, a separator before
// the first.
template <class Table>
QList<QAction *> addPluginSettingsActions(const Table &table, main_wnd *window, QMenu *menu)
{
    QList<QAction *> actions;
    for (const auto &entry : table) {
        const auto *plugin = entry.second.second;
        if (!plugin || !plugin->hasSettings())
            continue;
        if (actions.isEmpty() && menu)
            menu->addSeparator();
        auto *action = new QAction(plugin->getIconSettings(),
                                   plugin->getShortDesc() + main_wnd::tr(" (settings)"), window);
        action->setData(QVariant(entry.first));
        if (menu)
            menu->addAction(action);
        actions.append(action);
    }
    return actions;
}

} // namespace

void main_wnd::initPlugin()
{
    m_lstPluginGuid = plugin::acceptedGuids();
    plugin::registerMetaTypes();
    QDir directory(QCoreApplication::applicationDirPath());
    if (!directory.cd(QStringLiteral("./plugins/")))
        return;
    try {
        const QList<QAction *> exportActions = acceptPlugins(
            plugin::loader<plugin::export_interface>::getListOfPluginsByDir(directory, m_lstPluginGuid),
            m_lstPluginGuid, this, m_pMenuExport, m_lstExportPlugin);
        for (QAction *action : exportActions)
            connect(action, &QAction::triggered, this, &main_wnd::doPluginExport);
        const QList<QAction *> importActions = acceptPlugins(
            plugin::loader<plugin::import_interface>::getListOfPluginsByDir(directory, m_lstPluginGuid),
            m_lstPluginGuid, this, m_pMenuImport, m_lstImportPlugin);
        for (QAction *action : importActions)
            connect(action, &QAction::triggered, this, &main_wnd::doPluginImport);
    } catch (...) {
        qDebug("[Tavrelo] view::main_wnd : unknown error loading all plugins");
    }
}

void main_wnd::initMenuPlugin()
{
    for (QAction *action : addPluginSettingsActions(m_lstExportPlugin, this, m_pMenuTools))
        connect(action, &QAction::triggered, this, &main_wnd::doPluginExportSettings);
    for (QAction *action : addPluginSettingsActions(m_lstImportPlugin, this, m_pMenuTools))
        connect(action, &QAction::triggered, this, &main_wnd::doPluginImportSettings);
}

void main_wnd::doPluginExport()
{
    if (m_bLoadingProject || !m_pProject || m_bViewerMode)
        return;
    if (plugin::export_interface *plugin = pluginOfSendingAction(sender(), m_lstExportPlugin))
        runPlugin(plugin, [plugin](model::project &project) { return plugin->exportProject(project); });
}

void main_wnd::doPluginImport()
{
    if (m_bLoadingProject || !m_pProject || m_bViewerMode)
        return;
    if (plugin::import_interface *plugin = pluginOfSendingAction(sender(), m_lstImportPlugin))
        runPlugin(plugin, [plugin](model::project &project) { return plugin->importProject(project); });
}

void main_wnd::runPlugin(plugin::base_interface *plugin,
                         const std::function<kz_bool(model::project &)> &run)
{
    QString error;
    bool succeeded = false;
    try {
        updateAction(true);
        const tools::scoped_in_event running(m_bExecutingPlugin, true, -1);
        const kz_bool result = run(*m_pProject);
        succeeded = result.getValue();
        if (!succeeded)
            error = result.getDescription();
    } catch (const kz::exception &caught) {
        error = caught.getDescription();
    } catch (const std::exception &caught) {
        error = QString::fromUtf8(caught.what());
    } catch (...) {
        error = tr("Unknow error during plugin execution") + QStringLiteral(" (") + plugin->getName()
                + QStringLiteral(")");
    }
    if (!succeeded)
        m_bBatchFailed = true;
    if (!error.isEmpty()) {
        qDebug("[Tavrelo] [ERROR] Plugin error : %s", qPrintable(error));
        if (!m_bNoGui)
            tools::prompter::current().critical(this, tr("Plugin error"), error);
    }
    updateAction(false);
}

void main_wnd::doPluginExportSettings()
{
    if (m_bLoadingProject || !m_pProject || m_bViewerMode)
        return;
    if (plugin::export_interface *plugin = pluginOfSendingAction(sender(), m_lstExportPlugin))
        showPluginSettings(plugin);
}

void main_wnd::doPluginImportSettings()
{
    if (m_bLoadingProject || !m_pProject || m_bViewerMode)
        return;
    if (plugin::import_interface *plugin = pluginOfSendingAction(sender(), m_lstImportPlugin))
        showPluginSettings(plugin);
}

void main_wnd::showPluginSettings(plugin::base_interface *plugin)
{
    QString error;
    try {
        plugin->showSettings();
    } catch (const kz::exception &caught) {
        error = caught.getDescription();
    } catch (const std::exception &caught) {
        error = QString::fromUtf8(caught.what());
    } catch (...) {
        error = tr("Unknow error during plugin settings execution") + QStringLiteral(" (")
                + plugin->getName() + QStringLiteral(")");
    }
    if (error.isEmpty())
        return;
    qDebug("[Tavrelo] [ERROR] Plugin settings error : %s", qPrintable(error));
    if (!m_bNoGui)
        tools::prompter::current().critical(this, tr("Plugin settings error"), error);
}

} // namespace view
