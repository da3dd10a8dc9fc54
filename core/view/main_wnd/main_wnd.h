#pragma once

// The application's one top-level window: menus, toolbar, docks, status bar,
// the undo stack, the project that is open, the hosted plug-ins, and the hub
// of signals through which every view learns of model changes.

#include "core/context/window_modes.h"
#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"
#include "core/plugin/host.h"
#include "core/undo_redo/undo_host.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QDockWidget;
class QMenu;
class QTabWidget;
class QSqlError;
class QUndoStack;

namespace plugin {
class base_interface;
} // namespace plugin

namespace view {

class editor_changes;
class main_wnd_private;

class main_wnd : public QMainWindow,
                 public undo_redo::undo_host,
                 public plugin::host,
                 public context::window_modes
{
    Q_OBJECT

    // Let the in-process tests and benchmarks read and set the window's
    // state directly.
    friend class main_wnd_test_access;
    friend class main_wnd_internals;

public:
    // Only sets the members to their empty state; `init` builds the window.
    explicit main_wnd(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~main_wnd() override;

    // Registers the window, then builds menus, plug-ins, toolbar, docks,
    // pages, status bar and connections, restores the saved layout and reads
    // the command line. Called once, right after the constructor.
    void init();

    bool isNoGui() const override;
    bool isViewerMode() const override;
    bool isLogSql() const override;
    bool isExecutingPlugin() const override;
    bool isExecutingProcess() const;
    bool isLoadingProject() const override;
    // The run trusts the project's before/after programs and user scripts.
    bool isTrustProjectPrograms() const;
    QUndoStack *getUndoStack() const override;

    // Every command-line value given under exactly this key, the last one
    // first; empty when the key was never given.
    QStringList getAppArg(const QString &key) const override;
    // True the first time the named plug-in asks since this window read its
    // command line: a plug-in's options count for its first run only.
    bool takeAppArgs(const QString &pluginName) override;

    // Enables or disables every action from the window's state; busy
    // disables them all.
    void updateAction(bool busy);
    // Rebuilds the recent-projects menu and list from the global settings.
    void updateRecentProjects();
    // "Tavrelo", or "Tavrelo - <name> - <location>" with a project open.
    void updateMainTitle();
    // Moves the editor pages into the parameters dock (true) or back into
    // the central tab widget (false).
    void switchModeSplitter(bool splitter);
    // Releases the selection, the project and the plug-ins without closing.
    void terminate();
    // True disables Undo and Redo; false recomputes every action.
    void lockUndoRedoCommand(bool lock) override;
    // Replays a box move of the diagram; nothing without a diagram scene.
    void moveItemFromUndoRedo(const undo_redo::undo_move_item *step, bool undo) override;
    // Replays a layout of the diagram; nothing without a diagram scene.
    void placeItemsFromUndoRedo(const undo_redo::undo_place_items *step, bool undo) override;

    // No menu to hide docks or toolbars.
    QMenu *createPopupMenu() override;

    // Pictures of the diagram for the printing plug-in: the whole scene as a
    // PNG image or as one PDF page of the scene's size. True and nothing
    // written without a diagram scene; false with a message when the file
    // cannot be written (the PNG also when the scene is empty).
    kz_bool printAsPng(model::project &project, const QString &fileName) override;
    kz_bool printAsPdf(model::project &project, const QString &fileName) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    void initMenu();
    void initPlugin();
    void initToolbar();
    void initMenuPlugin();
    void initLeftDockWidget();
    void initCentralWidget();
    void initRightDockWidget();
    void initStatusBar();
    void initSignal();
    void initState();
    void initContextMenu();
    void checkAppArguments();
    // The same over a given list, the program path first.
    void checkAppArguments(const QStringList &arguments);
    // One tab per plug-in preview page, export plug-ins first.
    void addPluginPreviewTabs(QTabWidget *tabs);
    // Shows the parameters dock in split mode with a project, at least as
    // wide as its tab headers and its pages ask (up to half the window).
    void showParametersDock();
    // Calls `terminate` of every export, then every import plug-in.
    void terminatePlugins();
    // Drops the selection and terminates the project, whose objects point at
    // one another and are freed only so.
    void releaseProject();
    // Ends a run without a window: releases the project and the plug-ins
    // unless already done, closes the window and exits the event loop with
    // 0 when every requested step succeeded, else 1. Runs once.
    void endBatchRun(bool terminateFirst);
    // Runs one plug-in's export or import on the current project between the
    // project's before and after programs, and reports a failure.
    void runPlugin(plugin::base_interface *plugin,
                   const std::function<kz_bool(model::project &)> &run);
    // Connects the signals of an accepted plug-in to the window.
    void connectPluginSignals(plugin::base_interface *plugin);
    // Shows a plug-in's settings dialog and reports what it throws.
    void showPluginSettings(plugin::base_interface *plugin);

    // The project explorer in the left dock (main_wnd_project_tree.cpp):
    // built in the dock, wired to the window, given the recent projects, and
    // its state saved in and restored from the project file.
    void initProjectTree(QDockWidget *dock);
    void connectProjectTree();
    void updateProjectTreeRecentProjects();
    void saveProjectTreeState();
    void restoreProjectTreeState();

    // After a leave question: the explorer and the diagram show the selected
    // entity, or enumeration (the one still edited after Cancel), once the
    // request that asked has ended.
    void showSelectionAgainLater(bool enumeration);
    // The selection of each kind; true when the selection was taken.
    bool doSelectEntity_Impl(model::entity_ptr p);
    bool doSelectProperty_Impl(model::property_ptr p);
    bool doSelectEnumeration_Impl(model::enumeration_ptr p);
    // The entity and enumeration editor tabs named after the selected
    // elements as they are now (a rename shows once saved).
    void updateEditorCaptions();
    // The editor panels as the "Entity", "Property", "Relationship" and
    // "Enumeration" pages, connected to the window; their layout states are
    // read at start-up and written at close in the global database.
    QWidget *initEntityParams();
    QWidget *initPropertyParams();
    QWidget *initRelationshipParams();
    QWidget *initEnumerationParams();
    void restoreEditorStates();
    void saveEditorStates();

    // Element commands (main_wnd_element_commands.cpp). A clone runs inside
    // one undo step named `text`; false, with the error shown, when it failed.
    bool cloneWithUndoStep(const char *command, const QString &text,
                           const QString &errorSentence,
                           const std::function<QSqlError()> &clone);
    // The element read again from the project file, appended to the
    // project's list when new there; empty on failure.
    model::entity_ptr doInsertEntity_Impl(model::entity_ptr p);
    model::enumeration_ptr doInsertEnumeration_Impl(model::enumeration_ptr p);
    // Re-read in place; derived entities and relationship targets told.
    bool doUpdateEntity_Impl(model::entity_ptr e);
    bool doUpdateEntityChild_Impl(model::entity_ptr e);
    bool doUpdateEntityLinked_Impl(model::entity_ptr e);
    bool doUpdateEnumeration_Impl(model::enumeration_ptr e);

    // The rest of the signal hub and element commands (main_wnd_signal.cpp,
    // main_wnd_element_*.cpp).
    void connectScene();
    // A batch run builds no diagram (boxes, pictures, routes, layout) until a
    // step needs one: the scene goes until then, and every view call on it is
    // skipped. Building it gives the scene of the current project, as a load
    // would have made it.
    void holdDiagram();
    void buildHeldDiagram();
    // Selections, context menus, rubber bands and progress of the explorer
    // or the diagram.
    void connectViewRequests(QObject *view);
    void connectPluginElementSignals(plugin::base_interface *plugin);
    // Runs one of the window's context menus unless a menu shows, a project
    // loads, a plug-in runs or the window is a viewer.
    void showContextMenu(QMenu *menu);
    // Makes the editor page of that index current in the tab widget that
    // holds the editor pages (the dock's in split mode).
    void showEditorPage(int index);
    model::property_ptr doInsertProperty_Impl(model::property_ptr p);
    bool doUpdateProperty_Impl(model::property_ptr p);
    bool doDeleteProperty_Impl(model::property_ptr p);
    // Deletions: the element alone, or the list of selected ones when it is
    // part of it (or `fromCommand`, the user's own command). The ids that
    // went are added to `deleted`; false when refused or failed.
    void deleteEntityRequest(model::entity_ptr p, bool fromCommand);
    bool doDeleteEntity_Impl(model::entity_ptr p, bool fromCommand, QList<long> &deleted);
    bool doDeleteListOfSelectedEntities_Impl(QList<long> &deleted);
    void deleteEnumerationRequest(model::enumeration_ptr p, bool fromCommand);
    bool doDeleteEnumeration_Impl(model::enumeration_ptr p, bool fromCommand, QList<long> &deleted);
    bool doDeleteListOfSelectedEnums_Impl(QList<long> &deleted);
    // Empties the selection, each kind announced with an empty pointer in
    // the order enumeration (unless `keepEnumeration`), property, comment,
    // entity (unless `keepEntity`), then the three lists.
    void clearSelection(bool keepEnumeration, bool keepEntity = false);
    // The naming-convention passes; each true when it wrote or failed.
    bool namingConventionEntities(const QString &type);
    bool namingConventionProperties(const QString &type);
    bool namingConventionForeignKeys(const QString &type);
    bool namingConventionEnumerations(const QString &type);

    // Before the user leaves an editor page whose values differ from what is
    // stored (main_wnd_unsaved_changes.cpp): asks "Save the changes to
    // <kind> '<name>'?" with Save, Discard and Cancel. True when the road may
    // go on: saved as the page's Save button does, or discarded (with
    // `showStored` the page shows the stored element again). Never asks in
    // batch mode, while a project loads, or when nothing changed.
    bool confirmLeavingEditor(editor_changes *editor, bool showStored);
    // The same for every editor page, before the project is left.
    bool confirmLeavingEditors();
    // The entity and enumeration pages, left for the element `p` (empty: none).
    bool confirmLeavingEntityEditor(const model::entity_ptr &p);
    bool confirmLeavingEnumerationEditor(const model::enumeration_ptr &p);
    // The property and relationship pages, left for the property `p`.
    bool confirmLeavingPropertyEditors(const model::property_ptr &p);

    // The diagram (main_wnd_diagram.cpp): the zoom and layout actions
    // connected; the zoom tool enabled only on the diagram tab with a
    // project; the main view's state in the project file.
    void connectDiagramCommands();
    void updateZoomToolState();
    void saveMainViewState();
    void restoreMainViewState();

signals:
    void onLoadProject(model::project_ptr p);
    void onProjectLoaded(model::project_ptr p);
    void onInsertEntity(model::entity_ptr p);
    void onUpdateEntity(model::entity_ptr p);
    void onDeleteEntity(model::entity_ptr p);
    void onSelectEntity(model::entity_ptr p);
    void onDeleteListOfEntitiesBegin();
    void onDeleteListOfEntitiesEnd();
    void onInsertProperty(model::property_ptr p);
    void onUpdateProperty(model::property_ptr p);
    void onDeleteProperty(model::property_ptr p);
    void onSelectProperty(model::property_ptr p);
    void onInsertEnumeration(model::enumeration_ptr p);
    void onUpdateEnumeration(model::enumeration_ptr p);
    void onDeleteEnumeration(model::enumeration_ptr p);
    void onSelectEnumeration(model::enumeration_ptr p);
    void onInsertComment(model::comment_ptr p);
    void onUpdateComment(model::comment_ptr p);
    void onDeleteComment(model::comment_ptr p);
    void onSelectComment(model::comment_ptr p);
    void onExpandAll();
    void onExpandEntity();
    void onExpandProperty();
    void onExpandRelationship();
    void onExpandEnum();
    void onCollapseAll();
    void onCollapseEntity();
    void onCollapseProperty();
    void onCollapseRelationship();
    void onCollapseEnum();

protected slots:
    void doPluginExport();
    void doPluginImport();
    void doPluginExportSettings();
    void doPluginImportSettings();
    // Runs a program that the project names around a plug-in, with the
    // project file's absolute path as its one argument, then reloads the
    // project. False, with the message, only when the program is not trusted:
    // the plug-in run goes no further. A missing program shows a warning, an
    // exit code and a kill go to the debug log; each of them fails a batch run.
    kz_bool doExecuteProcess(const QString &sProcess, const QString &sMessage);
    // The list of the hosted plug-ins, and the editor of their programs.
    void doPluginAbout();
    void doPluginScript();
    void doSwitchModeSplitter();
    // Re-fits the grids of the editor pages that are shown.
    void doTabChanged(int index);
    void doApplicationAbout();
    void doGlobalSettings();
    void doProjectSettings();
    void doParametersDockVisibilityChanged(bool bVisible);
    void doProgressBar(int iCurrent, int iTotal);
    // The layout's progress: a busy bar while it runs (0 of 0), hidden at
    // its end; the window repaints and its timers run, the user's input
    // waits for the end.
    void doOrganizeProgress(int iCurrent, int iTotal);
    void doStatusBarMessage(const QString &msg, int type, int timeout = 0);
    void doTimerResetStatusBarMsg();
    void doExecutePluginAtStartup();
    void doTagProjectState();
    void doHelpManual();
    void doCloneEntity();
    void doCloneEnumeration();
    void doModifyEntity();
    void doModifyEntity(model::entity_ptr p);
    void doDeleteEntity();
    void doModifyProperty();
    void doModifyProperty(model::property_ptr p);
    void doNewEnumeration();
    void doModifyEnumeration();
    void doModifyEnumeration(model::enumeration_ptr p);
    void doDeleteEnumeration();
    void doNewComment();
    void doModifyComment();
    void doModifyComment(model::comment_ptr p);
    void doCloneComment();
    void doDeleteComment();
    void doDeleteComment(model::comment_ptr p);
    void doNamingConventionSnakeCase();
    void doNamingConventionCamelCase();
    void doNamingConventionPascalCase();
    void doNamingConvention(const QString &type);
    // The colour dialogs of the selected element and of a namespace.
    void doColorByEntity();
    void doColorByEnumeration();
    void doColorByComment();
    void doColorByNamespace();

public slots:
    void doNewProject();
    void doOpenProject();
    void doReloadProject();
    void doReloadProjectFromPlugin();
    void doReloadProjectFromUndoRedo(reloaded_file file) override;
    void doLoadProject(model::project_ptr p);
    void doLoadProject(const QString &sFullFileName);
    void doLoadProjectByAction();
    void doLoadProjectAtStartup();
    void doSelectEntity(model::entity_ptr p);
    void doSelectListOfEntities(QList<model::entity_ptr> lst);
    void doSelectProperty(model::property_ptr p);
    void doSelectEnumeration(model::enumeration_ptr p);
    void doSelectListOfEnums(QList<model::enumeration_ptr> lst);
    void doSelectComment(model::comment_ptr p);
    void doSelectListOfComments(QList<model::comment_ptr> lst);
    // The entity editor's signals.
    void doNewEntity();
    void doInsertEntity(model::entity_ptr p);
    void doUpdateEntity(model::entity_ptr p);
    void doGoToMainView();
    void doInsertEnumeration(model::enumeration_ptr p);
    void doUpdateEnumeration(model::enumeration_ptr p);
    void doShowCtxMnuProject(model::project_ptr p);
    void doDeleteEntity(model::entity_ptr p);
    void doShowCtxMnuEntity(model::entity_ptr p);
    void doRenameNamespace();
    void doDeleteNamespace();
    void doDeleteNamespaceRecursive();
    void doDeleteListOfEntitiesByNamespace(const QString &sNamespace, bool bRecursive);
    void doRenameNamespace(const QString &sOldNamespace, const QString &sNewNamespace);
    void doShowCtxMnuNamespace(const QString &sNamespace);
    void doInsertProperty(model::property_ptr p);
    void doUpdateProperty(model::property_ptr p);
    void doDeleteProperty(model::property_ptr p);
    void doShowCtxMnuProperty(model::property_ptr p);
    void doDeleteEnumeration(model::enumeration_ptr p);
    void doShowCtxMnuEnumeration(model::enumeration_ptr p);
    void doShowCtxMnuComment(model::comment_ptr p);
    // The view at the percent of the zoom action that sent the signal.
    void doZoomInOut();
    // Lays the diagram out in one undo step "organize diagram layout";
    // nothing without project or while one loads.
    void doOrganizeLayout();
    // The same while a plug-in runs: routing goes on during the layout.
    void doOrganizeLayoutFromPlugin();

private:
    // Whether a plug-in runs, told to the diagram scene as well; the scope
    // sets it for its length and then puts the previous value back.
    void setExecutingPlugin(bool running);
    class executing_plugin_scope
    {
    public:
        executing_plugin_scope(main_wnd &window, bool running);
        ~executing_plugin_scope();
        executing_plugin_scope(const executing_plugin_scope &) = delete;
        executing_plugin_scope &operator=(const executing_plugin_scope &) = delete;

    private:
        main_wnd &m_window;
        bool m_bPrevious;
    };

    // One warning listing the loaded project's entities that no class can be
    // made of (bases in a cycle or missing, empty names); nothing when none.
    void reportEntityStructureProblems(const model::project &project);

    // Everything the window holds (main_wnd_private.h).
    std::unique_ptr<main_wnd_private> d;
};

} // namespace view
