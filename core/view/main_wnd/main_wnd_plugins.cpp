// Plug-in hosting: loading, menus and runs.
#include "core/view/main_wnd/main_wnd.h"

#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/validation/project_structure.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/export_interface.h"
#include "core/plugin/import_interface.h"
#include "core/plugin/plugin_loader.h"
#include "core/plugin/plugin_meta_types.h"
#include "core/tools/common_model.h"
#include "core/tools/prompter.h"
#include "core/view/diagram/scene.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "kzeron/support/kz_exception.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QtDebug>

#include <exception>
#include <functional>
#include <utility>

namespace view {

namespace {

// The plug-in named by the data of the action that sent the signal; null
// without such an action or plug-in.
template <class Table>
auto pluginOfSendingAction(QObject *sender, const Table &table)
    -> decltype(table.getByKey(QString()).second)
{
    // sender() is null when the slot is called directly instead of by a signal; the cast passes
    // null on, and the calling slot then does nothing.
    const auto *action = qobject_cast<QAction *>(sender);
    if (!action)
        return nullptr;
    const QString guid = action->data().toString();
    if (!table.contains(guid))
        return nullptr;
    return table.getByKey(guid).second;
}

// Accepts the listed plug-ins whose identifier is known: each gets the
// window, an action in the menu and an entry in the table. Returns them.
template <class Interface, class Table>
QList<std::pair<QAction *, Interface *>> acceptPlugins(const QList<Interface *> &plugins,
                                                       const QStringList &acceptedGuids,
                                                       main_wnd *window, QMenu *menu, Table &table)
{
    QList<std::pair<QAction *, Interface *>> accepted;
    for (Interface *plugin : plugins) {
        if (!plugin)
            continue;
        const QString guid = plugin->getGuid();
        // When two plug-ins carry the same identifier, the first in the list is kept; the later
        // one gets no window, action or table entry.
        if (!acceptedGuids.contains(guid) || table.contains(guid))
            continue;
        plugin->setMainWindow(window);
        auto *action = new QAction(plugin->getIcon(), plugin->getShortDesc(), window);
        action->setToolTip(plugin->getName() + QStringLiteral(" : ") + plugin->getDescription());
        // The action carries the table's key, which pluginOfSendingAction reads back when the
        // action is triggered. The data and the key inserted below must stay equal.
        action->setData(QVariant(guid));
        if (menu)
            menu->addAction(action);
        table.insert(guid, std::make_pair(action, plugin));
        accepted.append(std::make_pair(action, plugin));
    }
    return accepted;
}

// The programs that the project runs around the plug-in: before, after.
QStringList pluginPrograms(const model::project_ptr &project, const QString &guid)
{
    const model::project_params_ptr params = project ? project->getParams() : nullptr;
    if (!params)
        return QStringList();
    const model::project_params::type_lst_plugin_script scripts = params->getListOfPluginScript();
    // Index 0 of the list is the program run before the plug-in and index 1 the one run after; a
    // plug-in without an entry gets an empty list.
    return scripts.contains(guid) ? scripts.getByKey(guid) : QStringList();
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
        // The list is empty only until this table's first entry, so each table with settings gets
        // one separator, and a table without them adds none to the menu.
        if (actions.isEmpty() && menu)
            menu->addSeparator();
        auto *action = new QAction(plugin->getIconSettings(),
                                   plugin->getShortDesc() + main_wnd::tr(" (settings)"), window);
        // This is the same identifier that the plug-in's run action carries, so the settings slots
        // find the plug-in with the same lookup.
        action->setData(QVariant(entry.first));
        if (menu)
            menu->addAction(action);
        actions.append(action);
    }
    return actions;
}

// Holds the views' model batch for the length of a plug-in run. `finish`
// ends it, the held entities going to `relay`; a run left by an exception
// ends it with the held inserts alone.
class plugin_run_view_batch
{
public:
    // The relay is stored before the batch begins, and its functions are called only when the
    // batch ends, so whatever they capture must outlive this object.
    plugin_run_view_batch(main_wnd_private &views, main_wnd_private::held_entity_relay relay)
        : m_views(views), m_relay(std::move(relay))
    {
        m_views.beginPluginViewBatch();
    }
    // After finish the batch is no longer held, so this second end returns at once. It has work to
    // do only when an exception skipped finish.
    ~plugin_run_view_batch()
    {
        // With no update function, the end relays the inserts and drops the held updates.
        const main_wnd_private::held_entity_relay inserts{m_relay.insert, nullptr};
        m_views.endPluginViewBatch(&inserts);
    }
    // A copy's destructor would end the batch while the run still needs it.
    plugin_run_view_batch(const plugin_run_view_batch &) = delete;
    plugin_run_view_batch &operator=(const plugin_run_view_batch &) = delete;

    void finish() { m_views.endPluginViewBatch(&m_relay); }

private:
    main_wnd_private &m_views;
    const main_wnd_private::held_entity_relay m_relay;
};

} // namespace

// The window's flag and the scene's copy of it change together here; setting the flag directly
// would leave the scene behind.
void main_wnd::setExecutingPlugin(bool running)
{
    d->m_bExecutingPlugin = running;
    if (d->m_pScene)
        d->m_pScene->setPluginRunning(running);
}

// The previous value is read in the initializer list, before the body overwrites it. A scope
// opened inside another therefore gives back the outer one's value: with the flag already true, it
// stays true after the inner scope ends.
main_wnd::executing_plugin_scope::executing_plugin_scope(main_wnd &window, bool running)
    : m_window(window), m_bPrevious(window.d->m_bExecutingPlugin)
{
    m_window.setExecutingPlugin(running);
}

main_wnd::executing_plugin_scope::~executing_plugin_scope()
{
    m_window.setExecutingPlugin(m_bPrevious);
}

// Fills the export and import tables from the plugins directory beside the application and
// connects each accepted plug-in. It has to run before initMenuPlugin, which builds the settings
// entries from these tables. Without the directory both tables stay empty.
void main_wnd::initPlugin()
{
    d->m_lstPluginGuid = plugin::acceptedGuids();
    plugin::registerMetaTypes();
    QDir directory(QCoreApplication::applicationDirPath());
    if (!directory.cd(QStringLiteral("./plugins/")))
        return;
    // An exception ends the loading with a debug line and goes no further; plug-ins already put in
    // a table stay there.
    try {
        const auto exportPlugins = acceptPlugins(
            plugin::loader<plugin::export_interface>::getListOfPluginsByDir(directory, d->m_lstPluginGuid),
            d->m_lstPluginGuid, this, d->m_pMenuExport, d->m_lstExportPlugin);
        for (const auto &accepted : exportPlugins) {
            connect(accepted.first, &QAction::triggered, this, &main_wnd::doPluginExport);
            connectPluginSignals(accepted.second);
        }
        const auto importPlugins = acceptPlugins(
            plugin::loader<plugin::import_interface>::getListOfPluginsByDir(directory, d->m_lstPluginGuid),
            d->m_lstPluginGuid, this, d->m_pMenuImport, d->m_lstImportPlugin);
        for (const auto &accepted : importPlugins) {
            connect(accepted.first, &QAction::triggered, this, &main_wnd::doPluginImport);
            connectPluginSignals(accepted.second);
        }
    } catch (...) {
        qDebug("[Tavrelo] view::main_wnd : unknown error loading all plugins");
    }
}

// These connections name signals and slots as text, so Qt matches them at run time: a signature
// that differs on either side still compiles, and the connection then fails with only a warning. A
// change to one of these signals or slots has to be repeated here by hand.
void main_wnd::connectPluginSignals(plugin::base_interface *plugin)
{
    connect(plugin, SIGNAL(onMessage(const QString &, int, int)), this,
            SLOT(doStatusBarMessage(const QString &, int, int)));
    connect(plugin, SIGNAL(onLoading(int, int)), this, SLOT(doProgressBar(int, int)));
    connect(plugin, SIGNAL(onReloadProject()), this, SLOT(doReloadProjectFromPlugin()));
    connect(plugin, SIGNAL(onOrganizeLayout()), this, SLOT(doOrganizeLayoutFromPlugin()));
    connectPluginElementSignals(plugin);
    // The views hear of a plug-in's comments straight away.
    connect(plugin, SIGNAL(onInsertComment(model::comment_ptr)), this,
            SIGNAL(onInsertComment(model::comment_ptr)));
    connect(plugin, SIGNAL(onUpdateComment(model::comment_ptr)), this,
            SIGNAL(onUpdateComment(model::comment_ptr)));
    connect(plugin, SIGNAL(onDeleteComment(model::comment_ptr)), this,
            SIGNAL(onDeleteComment(model::comment_ptr)));
    connect(plugin, SIGNAL(onSelectComment(model::comment_ptr)), this,
            SIGNAL(onSelectComment(model::comment_ptr)));
}

// The returned lists hold just the new settings actions, so the export and import entries can go
// to different slots although they share one menu.
void main_wnd::initMenuPlugin()
{
    connect(d->m_pActionPluginAbout, &QAction::triggered, this, &main_wnd::doPluginAbout);
    connect(d->m_pActionPluginScript, &QAction::triggered, this, &main_wnd::doPluginScript);
    for (QAction *action : addPluginSettingsActions(d->m_lstExportPlugin, this, d->m_pMenuTools))
        connect(action, &QAction::triggered, this, &main_wnd::doPluginExportSettings);
    for (QAction *action : addPluginSettingsActions(d->m_lstImportPlugin, this, d->m_pMenuTools))
        connect(action, &QAction::triggered, this, &main_wnd::doPluginImportSettings);
}

void main_wnd::doPluginExport()
{
    // An export only reads the project: a file that cannot be written is exported too.
    if (d->m_bLoadingProject || !d->m_pProject || d->m_bViewerMode)
        return;
    if (plugin::export_interface *plugin = pluginOfSendingAction(sender(), d->m_lstExportPlugin))
        runPlugin(plugin, [plugin](model::project &project) {
            // No export writes elements that point nowhere or share a name.
            const QStringList problems = model::findProjectStructureProblems(project);
            // A false result reaches runPlugin as the error text, one problem per line, and the
            // plug-in's export is not called.
            if (!problems.isEmpty())
                return kz_bool(false, 0, problems.join(QLatin1Char('\n')));
            return plugin->exportProject(project);
        });
}

void main_wnd::doPluginImport()
{
    if (d->m_bLoadingProject || !d->m_pProject || isViewerMode())
        return;
    // The sender is looked up here, in the slot itself; runPlugin receives the plug-in and a
    // function, and needs no sender.
    if (plugin::import_interface *plugin = pluginOfSendingAction(sender(), d->m_lstImportPlugin))
        runPlugin(plugin, [plugin](model::project &project) { return plugin->importProject(project); });
}

// Runs the before program, the plug-in and, only if it succeeded, the after program. Failures from
// results and exceptions end up in one text, shown once the try block has been left, when the
// running flag is restored and the view batch has ended.
void main_wnd::runPlugin(plugin::base_interface *plugin,
                         const std::function<kz_bool(model::project &)> &run)
{
    QString error;
    bool succeeded = false;
    try {
        // The matching updateAction(false) is the last statement of the method; the handlers below
        // catch every exception type, so it is reached after a failed run too.
        updateAction(true);
        const executing_plugin_scope running(*this, true);
        // Declared after the running scope, so it is destroyed first: when an exception ends the
        // run, the held inserts are relayed while the window still counts as running a plug-in.
        plugin_run_view_batch batch(*d,
                                    {[this](const model::entity_ptr &entity) { doInsertEntity(entity); },
                                     [this](const model::entity_ptr &entity) { doUpdateEntity(entity); }});
        const QStringList programs = pluginPrograms(d->m_pProject, plugin->getGuid());
        // value() gives an empty string for a missing index, and doExecuteProcess treats that as
        // success. A list with one program thus runs it before the plug-in and runs nothing after.
        const QString before = programs.value(0);
        const QString after = programs.value(1);
        const kz_bool beforeRun =
            doExecuteProcess(before, tr("Execute custom process before calling plugin : '")
                                         + before + QLatin1Char('\''));
        // The reload after a before program replaces the project object, and
        // leaves none when the file can no longer be read.
        if (!beforeRun) {
            error = beforeRun.getDescription();
        } else if (d->m_pProject) {
            // The project is read from the member here, not before the program ran, because the
            // reload may have replaced it. With no project left, the run counts as failed but has
            // no error text, so no message box appears.
            const kz_bool result = run(*d->m_pProject);
            succeeded = result.getValue();
            if (!succeeded)
                error = result.getDescription();
        }
        // The views catch up before the after program starts, since that program is followed by a
        // reload of its own. This also happens after a failed result, so the entities that the
        // plug-in did add or change are shown.
        batch.finish();
        if (succeeded) {
            const kz_bool afterRun =
                doExecuteProcess(after, tr("Execute custom process after calling plugin : '")
                                            + after + QLatin1Char('\''));
            // The after program has the last word: if its trust check is refused, a successful
            // plug-in run turns into a failed one with that text.
            succeeded = afterRun.getValue();
            error = afterRun.getDescription();
        }
    } catch (const kz::exception &caught) {
        error = caught.getDescription();
    } catch (const std::exception &caught) {
        error = QString::fromUtf8(caught.what());
    } catch (...) {
        error = tr("Unknow error during plugin execution") + QStringLiteral(" (") + plugin->getName()
                + QStringLiteral(")");
    }
    // The entity list skipped the plug-in's inserts and updates.
    tools::common_model::getModelAllEntities(true);
    if (!succeeded)
        d->m_bBatchFailed = true;
    // Without a GUI the error goes to the debug output alone, so no dialog waits for an answer.
    if (!error.isEmpty()) {
        qDebug("[Tavrelo] [ERROR] Plugin error : %s", qPrintable(error));
        if (!d->m_bNoGui)
            tools::prompter::current().critical(this, tr("Plugin error"), error);
    }
    updateAction(false);
}

void main_wnd::doPluginExportSettings()
{
    if (d->m_bLoadingProject || !d->m_pProject || isViewerMode())
        return;
    // Only the export table is searched; the import settings have their own slot because the two
    // tables hold different interface types.
    if (plugin::export_interface *plugin = pluginOfSendingAction(sender(), d->m_lstExportPlugin))
        showPluginSettings(plugin);
}

void main_wnd::doPluginImportSettings()
{
    if (d->m_bLoadingProject || !d->m_pProject || isViewerMode())
        return;
    if (plugin::import_interface *plugin = pluginOfSendingAction(sender(), d->m_lstImportPlugin))
        showPluginSettings(plugin);
}

// Opens the plug-in's settings without the running flag, the view batch or the project's programs
// that runPlugin puts around a run. An exception becomes a message and leaves the batch run's
// failure flag as it was.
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
    if (!d->m_bNoGui)
        tools::prompter::current().critical(this, tr("Plugin settings error"), error);
}

} // namespace view
