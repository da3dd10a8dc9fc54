// The menu bar, the toolbar and the context menus of the main window.
#include "core/view/main_wnd/main_wnd.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>

namespace view {

namespace {

QIcon menuIcon(const char *name)
{
    return QIcon(QStringLiteral(":/images/") + QString::fromLatin1(name));
}

QAction *addMenuEntry(QMenu *menu, const char *icon, const QString &text)
{
    return menu->addAction(menuIcon(icon), text);
}

// A toolbar button running `defaultAction` on a click and offering every
// action of the list through its arrow.
void addMenuButton(QToolBar *toolBar, const QList<QAction *> &actions, QAction *defaultAction)
{
    auto *menu = new QMenu(toolBar);
    menu->addActions(actions);
    menu->setDefaultAction(defaultAction);
    auto *button = new QToolButton(toolBar);
    button->setMenu(menu);
    button->setDefaultAction(defaultAction);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    toolBar->addWidget(button);
}

// A context menu of one kind of element: its four commands, then its colours.
QMenu *newElementMenu(QWidget *parent, const QString &title, const char *icon,
                      const QList<QAction *> &commands, QAction *colors)
{
    auto *menu = new QMenu(title, parent);
    menu->setIcon(menuIcon(icon));
    menu->addActions(commands);
    menu->addSeparator();
    menu->addAction(colors);
    return menu;
}

} // namespace

void main_wnd::initMenu()
{
    m_pUndoStack = new QUndoStack(this);
    m_pUndoStack->setUndoLimit(50);

    QMenuBar *bar = menuBar();
    m_pMenuFile = bar->addMenu(tr("&File"));
    m_pMenuImport = bar->addMenu(tr("&Import"));
    m_pMenuExport = bar->addMenu(tr("&Export"));
    m_pMenuView = bar->addMenu(tr("&View"));
    m_pMenuActions = bar->addMenu(tr("&Actions"));
    m_pMenuNamingConvention = bar->addMenu(tr("&Naming convention"));
    m_pMenuTools = bar->addMenu(tr("&Tools"));
    m_pMenuHelp = bar->addMenu(tr("&Help"));

    m_pActionNewProject = addMenuEntry(m_pMenuFile, "new.png", tr("&New project"));
    m_pActionOpenProject = addMenuEntry(m_pMenuFile, "open.png", tr("&Open project"));
    m_pActionOpenProject->setShortcut(QKeySequence::Open);
    m_pActionReloadProject = addMenuEntry(m_pMenuFile, "refresh.png", tr("&Reload project"));
    m_pActionReloadProject->setShortcut(QKeySequence::Refresh);
    m_pMenuRecentProjects = m_pMenuFile->addMenu(tr("&Recent projects"));
    m_pMenuFile->addSeparator();
    m_pActionExit = addMenuEntry(m_pMenuFile, "exit.png", tr("&Exit"));

    m_pActionSwitchModeSplitter =
        addMenuEntry(m_pMenuView, "splitter.png", tr("&Show/hide splitter mode"));
    m_pMenuView->addSeparator();
    m_pActionExpandAll = addMenuEntry(m_pMenuView, "expand_all.png", tr("&Expand all"));
    m_pActionExpandEntity =
        addMenuEntry(m_pMenuView, "expand_entity.png", tr("&Expand all entities"));
    m_pActionExpandProperty =
        addMenuEntry(m_pMenuView, "expand_property.png", tr("&Expand all properties"));
    m_pActionExpandRelationship =
        addMenuEntry(m_pMenuView, "expand_relationship.png", tr("&Expand all relationships"));
    m_pActionExpandEnum = addMenuEntry(m_pMenuView, "expand_enum.png", tr("&Expand all enumerations"));
    m_pMenuView->addSeparator();
    m_pActionCollapseAll = addMenuEntry(m_pMenuView, "collapse_all.png", tr("&Collapse all"));
    m_pActionCollapseEntity =
        addMenuEntry(m_pMenuView, "collapse_entity.png", tr("&Collapse all entities"));
    m_pActionCollapseProperty =
        addMenuEntry(m_pMenuView, "collapse_property.png", tr("&Collapse all properties"));
    m_pActionCollapseRelationship =
        addMenuEntry(m_pMenuView, "collapse_relationship.png", tr("&Collapse all relationships"));
    m_pActionCollapseEnum =
        addMenuEntry(m_pMenuView, "collapse_enum.png", tr("&Collapse all enumerations"));
    m_pMenuView->addSeparator();
    m_pActionZoom100 = addMenuEntry(m_pMenuView, "zoom_in.png", tr("&Zoom view to 100%"));
    m_pActionZoom75 = addMenuEntry(m_pMenuView, "zoom_out.png", tr("&Zoom view to 75%"));
    m_pActionZoom50 = addMenuEntry(m_pMenuView, "zoom_out.png", tr("&Zoom view to 50%"));
    m_pActionZoom25 = addMenuEntry(m_pMenuView, "zoom_out.png", tr("&Zoom view to 25%"));
    m_pMenuView->addSeparator();
    m_pActionOrganizeLayout =
        addMenuEntry(m_pMenuView, "layout.png", tr("&Organize diagram layout"));

    m_pActionUndo = m_pUndoStack->createUndoAction(this, tr("&Undo"));
    m_pActionUndo->setIcon(menuIcon("undo.png"));
    m_pActionUndo->setShortcut(QKeySequence::Undo);
    m_pMenuActions->addAction(m_pActionUndo);
    m_pActionRedo = m_pUndoStack->createRedoAction(this, tr("&Redo"));
    m_pActionRedo->setIcon(menuIcon("redo.png"));
    m_pActionRedo->setShortcut(QKeySequence::Redo);
    m_pMenuActions->addAction(m_pActionRedo);
    m_pMenuActions->addSeparator();
    m_pActionNewEntity = addMenuEntry(m_pMenuActions, "entity_new.png", tr("&New entity"));
    m_pActionNewEntity->setShortcut(QKeySequence::New);
    m_pActionModifyEntity = addMenuEntry(m_pMenuActions, "entity_modify.png", tr("&Modify entity"));
    m_pActionCloneEntity = addMenuEntry(m_pMenuActions, "entity_clone.png", tr("&Clone entity"));
    m_pActionDeleteEntity = addMenuEntry(m_pMenuActions, "entity_delete.png", tr("&Delete entity"));
    m_pActionColorEntity = addMenuEntry(m_pMenuActions, "color.png", tr("&Define entity colors"));
    m_pMenuActions->addSeparator();
    m_pActionNewEnumeration = addMenuEntry(m_pMenuActions, "enum_new.png", tr("&New enumeration"));
    m_pActionNewEnumeration->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    m_pActionModifyEnumeration =
        addMenuEntry(m_pMenuActions, "enum_modify.png", tr("&Modify enumeration"));
    m_pActionCloneEnumeration =
        addMenuEntry(m_pMenuActions, "enum_clone.png", tr("&Clone enumeration"));
    m_pActionDeleteEnumeration =
        addMenuEntry(m_pMenuActions, "enum_delete.png", tr("&Delete enumeration"));
    m_pActionColorEnumeration =
        addMenuEntry(m_pMenuActions, "color.png", tr("&Define enumeration colors"));
    m_pMenuActions->addSeparator();
    m_pActionNewComment = addMenuEntry(m_pMenuActions, "comment_new.png", tr("&New comment"));
    m_pActionModifyComment =
        addMenuEntry(m_pMenuActions, "comment_modify.png", tr("&Modify comment"));
    m_pActionCloneComment = addMenuEntry(m_pMenuActions, "comment_clone.png", tr("&Clone comment"));
    m_pActionDeleteComment =
        addMenuEntry(m_pMenuActions, "comment_delete.png", tr("&Delete comment"));
    m_pActionColorComment = addMenuEntry(m_pMenuActions, "color.png", tr("&Define comment colors"));
    m_pMenuActions->addSeparator();
    m_pActionTagProjectState = addMenuEntry(m_pMenuActions, "tag.png", tr("&Tag project state"));

    m_pActionNamingConventionNote = m_pMenuNamingConvention->addAction(
        tr("Note : naming convention actions iterate over each entity/property/enum to change "
           "the displayed name"));
    m_pActionNamingConventionNote->setEnabled(false);
    m_pMenuNamingConvention->addSeparator();
    m_pActionNamingConventionSnakeCase =
        addMenuEntry(m_pMenuNamingConvention, "naming_convention_snake_case.png",
                     tr("&snake_case (for example : my_entity)"));
    m_pActionNamingConventionCamelCase =
        addMenuEntry(m_pMenuNamingConvention, "naming_convention_lower_camel_case.png",
                     tr("&camelCase (for example : myEntity)"));
    m_pActionNamingConventionPascalCase =
        addMenuEntry(m_pMenuNamingConvention, "naming_convention_upper_camel_case.png",
                     tr("&PascalCase or upper CamelCase (for example : MyEntity)"));

    m_pActionGlobalSettings =
        addMenuEntry(m_pMenuTools, "global_settings.png", tr("&Global settings"));
    m_pMenuTools->addSeparator();
    m_pActionProjectSettings =
        addMenuEntry(m_pMenuTools, "project_settings.png", tr("&Project settings"));
    m_pActionPluginScript = addMenuEntry(m_pMenuTools, "script.png", tr("&Plugins scripts"));

    m_pActionPluginAbout = addMenuEntry(m_pMenuHelp, "plugin_info.png", tr("&About plugins"));
    m_pActionApplicationAbout = addMenuEntry(m_pMenuHelp, "info.png", tr("&About Tavrelo"));
    m_pActionHelpManual =
        addMenuEntry(m_pMenuHelp, "help_manual.png", tr("&Documentation - Manual - User guide"));

    m_pCtxMnuNamespace = new QMenu(this);
    m_pActionRenameNamespace =
        addMenuEntry(m_pCtxMnuNamespace, "edit.png", tr("&Move entities to another namespace"));
    m_pCtxMnuNamespace->addSeparator();
    m_pActionColorNamespace =
        addMenuEntry(m_pCtxMnuNamespace, "color.png", tr("&Define colors by namespace"));
    m_pCtxMnuNamespace->addSeparator();
    m_pActionDeleteNamespace = addMenuEntry(m_pCtxMnuNamespace, "delete.png", tr("&Delete namespace"));
    m_pActionDeleteNamespaceRecursive = addMenuEntry(
        m_pCtxMnuNamespace, "delete.png", tr("&Delete namespace and all sub-namespaces"));
}

void main_wnd::initToolbar()
{
    m_pToolBar = addToolBar(tr("Main ToolBar"));
    m_pToolBar->setObjectName(QStringLiteral("MainToolBarWidget"));
    m_pToolBar->setIconSize(QSize(16, 16));
    m_pToolBar->setMovable(false);
    m_pToolBar->setFloatable(false);
    m_pToolBar->addAction(m_pActionExit);
    m_pToolBar->addSeparator();
    m_pToolBar->addActions({m_pActionNewProject, m_pActionOpenProject, m_pActionReloadProject});
    m_pToolBar->addSeparator();
    m_pToolBar->addActions({m_pActionUndo, m_pActionRedo});
    m_pToolBar->addSeparator();
    m_pToolBar->addActions(
        {m_pActionNewEntity, m_pActionModifyEntity, m_pActionCloneEntity, m_pActionDeleteEntity});
    m_pToolBar->addSeparator();
    m_pToolBar->addActions({m_pActionNewEnumeration, m_pActionModifyEnumeration,
                            m_pActionCloneEnumeration, m_pActionDeleteEnumeration});
    m_pToolBar->addSeparator();
    m_pToolBar->addActions({m_pActionNewComment, m_pActionModifyComment, m_pActionCloneComment,
                            m_pActionDeleteComment});
    m_pToolBar->addSeparator();
    m_pToolBar->addAction(m_pActionTagProjectState);
    m_pToolBar->addSeparator();
    m_pToolBar->addAction(m_pActionSwitchModeSplitter);
    m_pToolBar->addSeparator();
    addMenuButton(m_pToolBar,
                  {m_pActionExpandAll, m_pActionExpandEntity, m_pActionExpandProperty,
                   m_pActionExpandRelationship, m_pActionExpandEnum},
                  m_pActionExpandAll);
    addMenuButton(m_pToolBar,
                  {m_pActionCollapseAll, m_pActionCollapseEntity, m_pActionCollapseProperty,
                   m_pActionCollapseRelationship, m_pActionCollapseEnum},
                  m_pActionCollapseAll);
    if (m_lstExportPlugin.count() > 0) {
        m_pToolBar->addSeparator();
        for (const auto &plugin : m_lstExportPlugin)
            m_pToolBar->addAction(plugin.second.first);
    }
    if (m_lstImportPlugin.count() > 0) {
        m_pToolBar->addSeparator();
        for (const auto &plugin : m_lstImportPlugin)
            m_pToolBar->addAction(plugin.second.first);
    }
}

void main_wnd::initContextMenu()
{
    m_pCtxMnuEntity = newElementMenu(
        this, tr("Entity"), "entity.png",
        {m_pActionNewEntity, m_pActionModifyEntity, m_pActionCloneEntity, m_pActionDeleteEntity},
        m_pActionColorEntity);
    m_pCtxMnuEnumeration =
        newElementMenu(this, tr("Enumeration"), "enum.png",
                       {m_pActionNewEnumeration, m_pActionModifyEnumeration,
                        m_pActionCloneEnumeration, m_pActionDeleteEnumeration},
                       m_pActionColorEnumeration);
    m_pCtxMnuComment = newElementMenu(this, tr("Comment"), "comment.png",
                                      {m_pActionNewComment, m_pActionModifyComment,
                                       m_pActionCloneComment, m_pActionDeleteComment},
                                      m_pActionColorComment);

    auto *exportMenu = new QMenu(tr("Export"), this);
    exportMenu->setIcon(menuIcon("export.png"));
    for (const auto &plugin : m_lstExportPlugin)
        exportMenu->addAction(plugin.second.first);
    auto *importMenu = new QMenu(tr("Import"), this);
    importMenu->setIcon(menuIcon("import.png"));
    for (const auto &plugin : m_lstImportPlugin)
        importMenu->addAction(plugin.second.first);
    auto *viewMenu = new QMenu(tr("View"), this);
    viewMenu->setIcon(menuIcon("view.png"));
    viewMenu->addAction(m_pActionSwitchModeSplitter);
    viewMenu->addSeparator();
    viewMenu->addActions({m_pActionExpandAll, m_pActionExpandEntity, m_pActionExpandProperty,
                          m_pActionExpandRelationship, m_pActionExpandEnum});
    viewMenu->addSeparator();
    viewMenu->addActions({m_pActionCollapseAll, m_pActionCollapseEntity, m_pActionCollapseProperty,
                          m_pActionCollapseRelationship, m_pActionCollapseEnum});
    viewMenu->addSeparator();
    viewMenu->addActions({m_pActionZoom100, m_pActionZoom75, m_pActionZoom50, m_pActionZoom25});
    viewMenu->addSeparator();
    viewMenu->addAction(m_pActionOrganizeLayout);

    m_pCtxMnuProject = new QMenu(this);
    m_pCtxMnuProject->addActions({m_pActionProjectSettings, m_pActionReloadProject});
    m_pCtxMnuProject->addSeparator();
    m_pCtxMnuProject->addMenu(m_pCtxMnuEntity);
    m_pCtxMnuProject->addMenu(m_pCtxMnuEnumeration);
    m_pCtxMnuProject->addMenu(m_pCtxMnuComment);
    m_pCtxMnuProject->addSeparator();
    m_pCtxMnuProject->addMenu(exportMenu);
    m_pCtxMnuProject->addMenu(importMenu);
    m_pCtxMnuProject->addSeparator();
    m_pCtxMnuProject->addMenu(viewMenu);
    m_pCtxMnuProject->addSeparator();
    m_pCtxMnuProject->addAction(m_pActionColorNamespace);
}

} // namespace view
