#pragma once

// The main window's state, behind its private pointer: menus, actions,
// docks and pages, the hosted plug-ins, the open project and the selection,
// the command line, the flags of what runs, and the views. Included by the
// window's own sources and by the tests that read or set that state.

#include "core/mapping/support/kz_collection.h"
#include "core/model/support/model_fwd.h"
#include "core/tools/progress_pace.h"

#include <QList>
#include <QMultiHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

class QAction;
class QDockWidget;
class QGraphicsScene;
class QLabel;
class QMenu;
class QProgressBar;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QUndoStack;
class QWidget;

namespace plugin {
class export_interface;
class import_interface;
} // namespace plugin

namespace view {

class project_tree;
class main_view;
class main_view_navigator;
class scene;
class entity_params;
class property_params;
class enumeration_params;
class relationship_params;
class project_welcome;
class zoom_in_out;

class main_wnd_private
{
public:
    // How often a long piece of work reporting its progress lets the
    // window process its events.
    static constexpr qint64 progressEventIntervalMs = 100;

    typedef kz::KzCollection<QString, std::pair<QAction *, plugin::export_interface *>>
        type_lst_export_plugin;
    typedef kz::KzCollection<QString, std::pair<QAction *, plugin::import_interface *>>
        type_lst_import_plugin;
    typedef kz::KzCollection<long, model::project_ptr> type_lst_project;

    // Menus of the menu bar, in their order, and the other menus.
    QMenu *m_pMenuFile = nullptr;
    QMenu *m_pMenuImport = nullptr;
    QMenu *m_pMenuExport = nullptr;
    QMenu *m_pMenuView = nullptr;
    QMenu *m_pMenuActions = nullptr;
    QMenu *m_pMenuNamingConvention = nullptr;
    QMenu *m_pMenuTools = nullptr;
    QMenu *m_pMenuHelp = nullptr;
    QMenu *m_pMenuRecentProjects = nullptr;
    QMenu *m_pCtxMnuNamespace = nullptr;
    QMenu *m_pCtxMnuEntity = nullptr;
    QMenu *m_pCtxMnuEnumeration = nullptr;
    QMenu *m_pCtxMnuComment = nullptr;
    QMenu *m_pCtxMnuProject = nullptr;
    QToolBar *m_pToolBar = nullptr;

    // "&File"
    QAction *m_pActionNewProject = nullptr;
    QAction *m_pActionOpenProject = nullptr;
    QAction *m_pActionReloadProject = nullptr;
    QAction *m_pActionExit = nullptr;
    // "&View"
    QAction *m_pActionSwitchModeSplitter = nullptr;
    QAction *m_pActionExpandAll = nullptr;
    QAction *m_pActionExpandEntity = nullptr;
    QAction *m_pActionExpandProperty = nullptr;
    QAction *m_pActionExpandRelationship = nullptr;
    QAction *m_pActionExpandEnum = nullptr;
    QAction *m_pActionCollapseAll = nullptr;
    QAction *m_pActionCollapseEntity = nullptr;
    QAction *m_pActionCollapseProperty = nullptr;
    QAction *m_pActionCollapseRelationship = nullptr;
    QAction *m_pActionCollapseEnum = nullptr;
    QAction *m_pActionZoom100 = nullptr;
    QAction *m_pActionZoom75 = nullptr;
    QAction *m_pActionZoom50 = nullptr;
    QAction *m_pActionZoom25 = nullptr;
    QAction *m_pActionOrganizeLayout = nullptr;
    // "&Actions"
    QAction *m_pActionUndo = nullptr;
    QAction *m_pActionRedo = nullptr;
    QAction *m_pActionNewEntity = nullptr;
    QAction *m_pActionModifyEntity = nullptr;
    QAction *m_pActionCloneEntity = nullptr;
    QAction *m_pActionDeleteEntity = nullptr;
    QAction *m_pActionColorEntity = nullptr;
    QAction *m_pActionNewEnumeration = nullptr;
    QAction *m_pActionModifyEnumeration = nullptr;
    QAction *m_pActionCloneEnumeration = nullptr;
    QAction *m_pActionDeleteEnumeration = nullptr;
    QAction *m_pActionColorEnumeration = nullptr;
    QAction *m_pActionNewComment = nullptr;
    QAction *m_pActionModifyComment = nullptr;
    QAction *m_pActionCloneComment = nullptr;
    QAction *m_pActionDeleteComment = nullptr;
    QAction *m_pActionColorComment = nullptr;
    QAction *m_pActionTagProjectState = nullptr;
    // "&Naming convention"
    QAction *m_pActionNamingConventionNote = nullptr;
    QAction *m_pActionNamingConventionSnakeCase = nullptr;
    QAction *m_pActionNamingConventionCamelCase = nullptr;
    QAction *m_pActionNamingConventionPascalCase = nullptr;
    // "&Tools"
    QAction *m_pActionGlobalSettings = nullptr;
    QAction *m_pActionProjectSettings = nullptr;
    QAction *m_pActionPluginScript = nullptr;
    // "&Help"
    QAction *m_pActionPluginAbout = nullptr;
    QAction *m_pActionApplicationAbout = nullptr;
    QAction *m_pActionHelpManual = nullptr;
    // Namespace context menu
    QAction *m_pActionRenameNamespace = nullptr;
    QAction *m_pActionColorNamespace = nullptr;
    QAction *m_pActionDeleteNamespace = nullptr;
    QAction *m_pActionDeleteNamespaceRecursive = nullptr;

    QUndoStack *m_pUndoStack = nullptr;
    QStatusBar *m_pStatusBar = nullptr;
    QDockWidget *m_pProjectTreeDock = nullptr;
    QDockWidget *m_pParametersDock = nullptr;
    QDockWidget *m_pNavigatorDock = nullptr;
    QTabWidget *m_pCentralTabWidget = nullptr;
    QTabWidget *m_pParametersTabWidget = nullptr;
    QStackedWidget *m_pCentralStackedWidget = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    tools::progress_pace m_progressPace{progressEventIntervalMs};
    QLabel *m_pStatusMessage = nullptr;
    // The pages of the diagram and of the four editors, in the order
    // entity, property, relationship, enumeration for the editors.
    QWidget *m_pViewerPage = nullptr;
    QWidget *m_pEntityPage = nullptr;
    QWidget *m_pPropertyPage = nullptr;
    QWidget *m_pRelationshipPage = nullptr;
    QWidget *m_pEnumerationPage = nullptr;

    type_lst_export_plugin m_lstExportPlugin;
    type_lst_import_plugin m_lstImportPlugin;
    std::shared_ptr<type_lst_project> m_pListOfRecentProjects = std::make_shared<type_lst_project>();
    model::project_ptr m_pProject;

    model::entity_ptr m_pSelectedEntity;
    model::property_ptr m_pSelectedProperty;
    model::enumeration_ptr m_pSelectedEnumeration;
    model::comment_ptr m_pSelectedComment;
    QList<model::entity_ptr> m_lstSelectedEntities;
    QList<model::enumeration_ptr> m_lstSelectedEnums;
    QList<model::comment_ptr> m_lstSelectedComments;

    int m_iTabViewerIndex = -1;
    int m_iTabEntityIndex = -1;
    int m_iTabPropertyIndex = -1;
    int m_iTabEnumerationIndex = -1;
    int m_iTabRelationshipIndex = -1;
    int m_iParamsEntityIndex = -1;
    int m_iParamsPropertyIndex = -1;
    int m_iParamsEnumerationIndex = -1;
    int m_iParamsRelationshipIndex = -1;

    bool m_bModeSplitter = false;
    bool m_bClosing = false;
    bool m_bLoadingProject = false;
    bool m_bShowingCtxMnu = false;
    QString m_sProjectFileToLoadAtStartup;
    QTimer m_timerStatusBarMsg;
    bool m_bNoGui = false;
    QStringList m_lstPluginToExecuteAtStartup;
    bool m_bExecutingPlugin = false;
    QStringList m_lstPluginGuid;
    bool m_bViewerMode = false;
    // The current project's file cannot be written by this user: shown as in viewer mode.
    bool m_bProjectReadOnly = false;
    QString m_sNamespaceCtxMnu;
    bool m_bDeletingListOfEntities = false;
    bool m_bLogSql = false;
    bool m_bExecutingProcess = false;
    bool m_bTrustProjectPrograms = false;
    QMultiHash<QString, QString> m_lstAppArgs;
    QSet<QString> m_lstAppArgsTaken;
    bool m_bReloadingProject = false;
    // The views are being shown the selection again after a Cancel.
    bool m_bShowingSelectionAgain = false;
    // Batch run: a requested step (the start-up load, a start-up plug-in)
    // failed; the run has ended and asked the event loop to exit.
    bool m_bBatchFailed = false;
    bool m_bBatchEnded = false;
    // Batch run: the diagram waits, without scene, until a step needs it.
    bool m_bDiagramHeld = false;

    // The views that other parts of the program reach through the main
    // window. Set while the window is built; each stays null until its view
    // exists, and every call on a null one is skipped. Owns none of them.
    project_tree *m_pProjectTree = nullptr;
    main_view *m_pMainView = nullptr;
    main_view_navigator *m_pNavigator = nullptr;
    scene *m_pScene = nullptr;
    entity_params *m_pEntityParams = nullptr;
    property_params *m_pPropertyParams = nullptr;
    enumeration_params *m_pEnumerationParams = nullptr;
    relationship_params *m_pRelationshipParams = nullptr;
    project_welcome *m_pProjectWelcome = nullptr;
    zoom_in_out *m_pZoomInOut = nullptr;
    // The diagram scene as the picture writers draw it: m_pScene, set with
    // it; tests give a plain scene.
    QGraphicsScene *m_pGraphicsScene = nullptr;
    // The tab shown last in the central and in the parameters tab widget:
    // the page that a tab change leaves.
    int m_iShownCentralTab = -1;
    int m_iShownParametersTab = -1;
    // Set while the editor pages move between the tab widgets: the switch
    // asked about the shown page before, the moves ask nothing.
    bool m_bMovingEditorPages = false;
    // Set while a reload follows a change of the file under the editors (an
    // undo or redo, a plug-in): their pages are not asked about.
    bool m_bReloadAfterFileChange = false;
    // Set while a reload reads a copy that an undo or redo step has just
    // written back: the file needs no new search for damage.
    bool m_bReloadingRestoredCopy = false;

    // Empties the tables that depend on entities once the project file holds
    // no entity any more (a plug-in deleted the last one).
    static void checkEntityCountToResetProject();

    // What the window does with the entities a held batch kept, at its end:
    // the inserted ones first, inside the views' batch (their boxes are built
    // once), then the updated ones in the order of their last signals (none
    // without `update`).
    struct held_entity_relay
    {
        std::function<void(const model::entity_ptr &)> insert;
        std::function<void(const model::entity_ptr &)> update;
    };

    // A plug-in run holds the diagram's and the explorer's model batch, and
    // the window's entity inserts and updates, one per entity. End relays
    // them as held_entity_relay says, unless `relay` is null: a reload
    // reads every entity again, so a run that asks for one costs one load.
    // Begin does nothing while the batch is held, end nothing while it is
    // not.
    void beginPluginViewBatch();
    void endPluginViewBatch(const held_entity_relay *relay);
    bool isPluginViewBatchHeld() const { return m_bPluginViewBatch; }
    // Keep the entity's insert or update for the batch's end; false when no
    // batch is held or its entities are being relayed.
    bool holdEntityInsert(const model::entity_ptr &entity);
    bool holdEntityUpdate(const model::entity_ptr &entity);

private:
    bool m_bPluginViewBatch = false;
    bool m_bRelayingEntityUpdates = false;
    QList<model::entity_ptr> m_lstHeldEntityInserts;
    QList<model::entity_ptr> m_lstHeldEntityUpdates;
    // The ids of the held updates: a run's first update of an entity is
    // appended without a search of the list.
    QSet<long> m_setHeldEntityUpdateIds;
};

} // namespace view
