// The menu bar, the toolbar and the context menus of the main window.
#include "core/view/main_wnd/main_wnd.h"

#include "core/view/main_wnd/main_wnd_private.h"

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
    // Turns new.png into :/images/new.png, a path in the Qt resources built into the program. A
    // name missing from them does not stop the program; the entry simply shows no picture.
    return QIcon(QStringLiteral(":/images/") + QString::fromLatin1(name));
}

QAction *addMenuEntry(QMenu *menu, const char *icon, const QString &text)
{
    // An action made by QMenu::addAction belongs to that menu. The toolbar and the context menus
    // add the same object without owning it.
    return menu->addAction(menuIcon(icon), text);
}

// A toolbar button running `defaultAction` on a click and offering every
// action of the list through its arrow.
void addMenuButton(QToolBar *toolBar, const QList<QAction *> &actions, QAction *defaultAction)
{
    // QToolButton::setMenu does not take ownership, so the menu gets the toolbar as its parent and
    // is deleted with it.
    auto *menu = new QMenu(toolBar);
    menu->addActions(actions);
    menu->setDefaultAction(defaultAction);
    auto *button = new QToolButton(toolBar);
    button->setMenu(menu);
    // The button takes its icon, text, tooltip and enabled state from this action. The call on the
    // menu above merely highlights the same entry in the list.
    button->setDefaultAction(defaultAction);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    toolBar->addWidget(button);
}

// A context menu of one kind of element: its four commands, then its colours.
QMenu *newElementMenu(QWidget *parent, const QString &title, const char *icon,
                      const QList<QAction *> &commands, QAction *colors)
{
    // The title becomes the text of the entry when this menu is added to another one as a submenu,
    // as initContextMenu does for the project menu. The actions are shared ones, so disabling one
    // greys it here, in the menu bar and on the toolbar together.
    auto *menu = new QMenu(title, parent);
    menu->setIcon(menuIcon(icon));
    menu->addActions(commands);
    menu->addSeparator();
    menu->addAction(colors);
    return menu;
}

} // namespace

// Has to run before initToolbar and initContextMenu, which reuse the action pointers stored here.
// The entries are created but not connected in this method; the undo and redo actions are the
// exception, as the stack wires them itself.
void main_wnd::initMenu()
{
    // Created first because the undo and redo actions further down are made by the stack.
    d->m_pUndoStack = new QUndoStack(this);
    // Qt accepts a limit only while the stack is empty, so it is set right after construction.
    // With 50, pushing a 51st command deletes the oldest one.
    d->m_pUndoStack->setUndoLimit(50);

    QMenuBar *bar = menuBar();
    // The order of these calls is the order of the menus on the bar. The ampersand marks the
    // access key and is not displayed; a translated text needs its own.
    d->m_pMenuFile = bar->addMenu(tr("&File"));
    d->m_pMenuImport = bar->addMenu(tr("&Import"));
    d->m_pMenuExport = bar->addMenu(tr("&Export"));
    d->m_pMenuView = bar->addMenu(tr("&View"));
    d->m_pMenuActions = bar->addMenu(tr("&Actions"));
    d->m_pMenuNamingConvention = bar->addMenu(tr("&Naming convention"));
    d->m_pMenuTools = bar->addMenu(tr("&Tools"));
    d->m_pMenuHelp = bar->addMenu(tr("&Help"));

    d->m_pActionNewProject = addMenuEntry(d->m_pMenuFile, "new.png", tr("&New project"));
    d->m_pActionOpenProject = addMenuEntry(d->m_pMenuFile, "open.png", tr("&Open project"));
    // Standard keys follow the platform, for instance Ctrl+O here on Windows.
    d->m_pActionOpenProject->setShortcut(QKeySequence::Open);
    d->m_pActionReloadProject = addMenuEntry(d->m_pMenuFile, "refresh.png", tr("&Reload project"));
    d->m_pActionReloadProject->setShortcut(QKeySequence::Refresh);
    // Added as an empty submenu that keeps its place between Reload and Exit; this method gives it
    // no entry.
    d->m_pMenuRecentProjects = d->m_pMenuFile->addMenu(tr("&Recent projects"));
    d->m_pMenuFile->addSeparator();
    d->m_pActionExit = addMenuEntry(d->m_pMenuFile, "exit.png", tr("&Exit"));

    // This action and the expand and collapse ones below are used again by the toolbar and by the
    // View submenu of the project context menu.
    d->m_pActionSwitchModeSplitter =
        addMenuEntry(d->m_pMenuView, "splitter.png", tr("&Show/hide splitter mode"));
    d->m_pMenuView->addSeparator();
    d->m_pActionExpandAll = addMenuEntry(d->m_pMenuView, "expand_all.png", tr("&Expand all"));
    d->m_pActionExpandEntity =
        addMenuEntry(d->m_pMenuView, "expand_entity.png", tr("&Expand all entities"));
    d->m_pActionExpandProperty =
        addMenuEntry(d->m_pMenuView, "expand_property.png", tr("&Expand all properties"));
    d->m_pActionExpandRelationship =
        addMenuEntry(d->m_pMenuView, "expand_relationship.png", tr("&Expand all relationships"));
    d->m_pActionExpandEnum = addMenuEntry(d->m_pMenuView, "expand_enum.png", tr("&Expand all enumerations"));
    d->m_pMenuView->addSeparator();
    d->m_pActionCollapseAll = addMenuEntry(d->m_pMenuView, "collapse_all.png", tr("&Collapse all"));
    d->m_pActionCollapseEntity =
        addMenuEntry(d->m_pMenuView, "collapse_entity.png", tr("&Collapse all entities"));
    d->m_pActionCollapseProperty =
        addMenuEntry(d->m_pMenuView, "collapse_property.png", tr("&Collapse all properties"));
    d->m_pActionCollapseRelationship =
        addMenuEntry(d->m_pMenuView, "collapse_relationship.png", tr("&Collapse all relationships"));
    d->m_pActionCollapseEnum =
        addMenuEntry(d->m_pMenuView, "collapse_enum.png", tr("&Collapse all enumerations"));
    d->m_pMenuView->addSeparator();
    d->m_pActionZoom100 = addMenuEntry(d->m_pMenuView, "zoom_in.png", tr("&Zoom view to 100%"));
    d->m_pActionZoom75 = addMenuEntry(d->m_pMenuView, "zoom_out.png", tr("&Zoom view to 75%"));
    d->m_pActionZoom50 = addMenuEntry(d->m_pMenuView, "zoom_out.png", tr("&Zoom view to 50%"));
    d->m_pActionZoom25 = addMenuEntry(d->m_pMenuView, "zoom_out.png", tr("&Zoom view to 25%"));
    d->m_pMenuView->addSeparator();
    d->m_pActionOrganizeLayout =
        addMenuEntry(d->m_pMenuView, "layout.png", tr("&Organize diagram layout"));

    // The stack enables and disables this action as its content changes, triggers the undo itself,
    // and puts the text of the next command after the given prefix. Enabling it by hand elsewhere
    // would be overwritten at the next change of the stack.
    d->m_pActionUndo = d->m_pUndoStack->createUndoAction(this, tr("&Undo"));
    d->m_pActionUndo->setIcon(menuIcon("undo.png"));
    d->m_pActionUndo->setShortcut(QKeySequence::Undo);
    d->m_pMenuActions->addAction(d->m_pActionUndo);
    // The counterpart for redo, enabled while there is an undone command to run again.
    d->m_pActionRedo = d->m_pUndoStack->createRedoAction(this, tr("&Redo"));
    d->m_pActionRedo->setIcon(menuIcon("redo.png"));
    d->m_pActionRedo->setShortcut(QKeySequence::Redo);
    d->m_pMenuActions->addAction(d->m_pActionRedo);
    d->m_pMenuActions->addSeparator();
    d->m_pActionNewEntity = addMenuEntry(d->m_pMenuActions, "entity_new.png", tr("&New entity"));
    // The standard New key belongs to the entity, not to New project, which has no shortcut.
    // Giving the same key to a second action of the window would make it ambiguous, and Qt then
    // triggers neither.
    d->m_pActionNewEntity->setShortcut(QKeySequence::New);
    d->m_pActionModifyEntity = addMenuEntry(d->m_pMenuActions, "entity_modify.png", tr("&Modify entity"));
    d->m_pActionCloneEntity = addMenuEntry(d->m_pMenuActions, "entity_clone.png", tr("&Clone entity"));
    d->m_pActionDeleteEntity = addMenuEntry(d->m_pMenuActions, "entity_delete.png", tr("&Delete entity"));
    d->m_pActionColorEntity = addMenuEntry(d->m_pMenuActions, "color.png", tr("&Define entity colors"));
    d->m_pMenuActions->addSeparator();
    d->m_pActionNewEnumeration = addMenuEntry(d->m_pMenuActions, "enum_new.png", tr("&New enumeration"));
    // Qt has no standard key for this command, so the combination is spelled out.
    d->m_pActionNewEnumeration->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    d->m_pActionModifyEnumeration =
        addMenuEntry(d->m_pMenuActions, "enum_modify.png", tr("&Modify enumeration"));
    d->m_pActionCloneEnumeration =
        addMenuEntry(d->m_pMenuActions, "enum_clone.png", tr("&Clone enumeration"));
    d->m_pActionDeleteEnumeration =
        addMenuEntry(d->m_pMenuActions, "enum_delete.png", tr("&Delete enumeration"));
    d->m_pActionColorEnumeration =
        addMenuEntry(d->m_pMenuActions, "color.png", tr("&Define enumeration colors"));
    d->m_pMenuActions->addSeparator();
    d->m_pActionNewComment = addMenuEntry(d->m_pMenuActions, "comment_new.png", tr("&New comment"));
    d->m_pActionModifyComment =
        addMenuEntry(d->m_pMenuActions, "comment_modify.png", tr("&Modify comment"));
    d->m_pActionCloneComment = addMenuEntry(d->m_pMenuActions, "comment_clone.png", tr("&Clone comment"));
    d->m_pActionDeleteComment =
        addMenuEntry(d->m_pMenuActions, "comment_delete.png", tr("&Delete comment"));
    d->m_pActionColorComment = addMenuEntry(d->m_pMenuActions, "color.png", tr("&Define comment colors"));
    d->m_pMenuActions->addSeparator();
    d->m_pActionTagProjectState = addMenuEntry(d->m_pMenuActions, "tag.png", tr("&Tag project state"));

    // A line of text rather than a command: it is a disabled action, so it can be read but not
    // chosen.
    d->m_pActionNamingConventionNote = d->m_pMenuNamingConvention->addAction(
        tr("Note : naming convention actions iterate over each entity/property/enum to change "
           "the displayed name"));
    d->m_pActionNamingConventionNote->setEnabled(false);
    d->m_pMenuNamingConvention->addSeparator();
    // The examples in these three labels show one name in each form: my_entity, myEntity and
    // MyEntity.
    d->m_pActionNamingConventionSnakeCase =
        addMenuEntry(d->m_pMenuNamingConvention, "naming_convention_snake_case.png",
                     tr("&snake_case (for example : my_entity)"));
    d->m_pActionNamingConventionCamelCase =
        addMenuEntry(d->m_pMenuNamingConvention, "naming_convention_lower_camel_case.png",
                     tr("&camelCase (for example : myEntity)"));
    d->m_pActionNamingConventionPascalCase =
        addMenuEntry(d->m_pMenuNamingConvention, "naming_convention_upper_camel_case.png",
                     tr("&PascalCase or upper CamelCase (for example : MyEntity)"));

    d->m_pActionGlobalSettings =
        addMenuEntry(d->m_pMenuTools, "global_settings.png", tr("&Global settings"));
    d->m_pMenuTools->addSeparator();
    d->m_pActionProjectSettings =
        addMenuEntry(d->m_pMenuTools, "project_settings.png", tr("&Project settings"));
    d->m_pActionPluginScript = addMenuEntry(d->m_pMenuTools, "script.png", tr("&Plugins scripts"));

    d->m_pActionPluginAbout = addMenuEntry(d->m_pMenuHelp, "plugin_info.png", tr("&About plugins"));
    d->m_pActionApplicationAbout = addMenuEntry(d->m_pMenuHelp, "info.png", tr("&About Tavrelo"));
    d->m_pActionHelpManual =
        addMenuEntry(d->m_pMenuHelp, "help_manual.png", tr("&Documentation - Manual - User guide"));

    // A popup menu that is not on the bar; the window is its parent and deletes it.
    d->m_pCtxMnuNamespace = new QMenu(this);
    // The label speaks of moving because the entities change namespace: when the target already
    // exists, they join the ones in it.
    d->m_pActionRenameNamespace =
        addMenuEntry(d->m_pCtxMnuNamespace, "edit.png", tr("&Move entities to another namespace"));
    d->m_pCtxMnuNamespace->addSeparator();
    // Added a second time at the end of the project context menu, so one action answers in both
    // places.
    d->m_pActionColorNamespace =
        addMenuEntry(d->m_pCtxMnuNamespace, "color.png", tr("&Define colors by namespace"));
    d->m_pCtxMnuNamespace->addSeparator();
    d->m_pActionDeleteNamespace = addMenuEntry(d->m_pCtxMnuNamespace, "delete.png", tr("&Delete namespace"));
    d->m_pActionDeleteNamespaceRecursive = addMenuEntry(
        d->m_pCtxMnuNamespace, "delete.png", tr("&Delete namespace and all sub-namespaces"));
}

// Needs the actions of initMenu, and the two plugin lists filled beforehand: a plugin added to
// them later gets no button from here.
void main_wnd::initToolbar()
{
    d->m_pToolBar = addToolBar(tr("Main ToolBar"));
    // QMainWindow::saveState and restoreState recognise a toolbar by its object name. Changing it
    // would make a layout saved earlier no longer apply to this toolbar.
    d->m_pToolBar->setObjectName(QStringLiteral("MainToolBarWidget"));
    d->m_pToolBar->setIconSize(QSize(16, 16));
    // Together these two calls pin the toolbar: it can neither be dragged to another edge nor
    // detached as a floating window.
    d->m_pToolBar->setMovable(false);
    d->m_pToolBar->setFloatable(false);
    d->m_pToolBar->addAction(d->m_pActionExit);
    d->m_pToolBar->addSeparator();
    // The buttons are the menu actions themselves, so icons, tooltips and enabled states need no
    // separate upkeep.
    d->m_pToolBar->addActions({d->m_pActionNewProject, d->m_pActionOpenProject, d->m_pActionReloadProject});
    d->m_pToolBar->addSeparator();
    d->m_pToolBar->addActions({d->m_pActionUndo, d->m_pActionRedo});
    d->m_pToolBar->addSeparator();
    d->m_pToolBar->addActions(
        {d->m_pActionNewEntity, d->m_pActionModifyEntity, d->m_pActionCloneEntity, d->m_pActionDeleteEntity});
    d->m_pToolBar->addSeparator();
    d->m_pToolBar->addActions({d->m_pActionNewEnumeration, d->m_pActionModifyEnumeration,
                            d->m_pActionCloneEnumeration, d->m_pActionDeleteEnumeration});
    d->m_pToolBar->addSeparator();
    d->m_pToolBar->addActions({d->m_pActionNewComment, d->m_pActionModifyComment, d->m_pActionCloneComment,
                            d->m_pActionDeleteComment});
    d->m_pToolBar->addSeparator();
    d->m_pToolBar->addAction(d->m_pActionTagProjectState);
    d->m_pToolBar->addSeparator();
    d->m_pToolBar->addAction(d->m_pActionSwitchModeSplitter);
    d->m_pToolBar->addSeparator();
    // The list names the default action too: a click on the button expands everything, and the
    // arrow offers that same command along with the four narrower ones.
    addMenuButton(d->m_pToolBar,
                  {d->m_pActionExpandAll, d->m_pActionExpandEntity, d->m_pActionExpandProperty,
                   d->m_pActionExpandRelationship, d->m_pActionExpandEnum},
                  d->m_pActionExpandAll);
    addMenuButton(d->m_pToolBar,
                  {d->m_pActionCollapseAll, d->m_pActionCollapseEntity, d->m_pActionCollapseProperty,
                   d->m_pActionCollapseRelationship, d->m_pActionCollapseEnum},
                  d->m_pActionCollapseAll);
    // The separator depends on the list, so a window without export plugins does not end up with
    // two separators in a row or one at the very end.
    if (d->m_lstExportPlugin.count() > 0) {
        d->m_pToolBar->addSeparator();
        // The value stored for a plugin is itself a pair, whose first member is the action to
        // show.
        for (const auto &plugin : d->m_lstExportPlugin)
            d->m_pToolBar->addAction(plugin.second.first);
    }
    if (d->m_lstImportPlugin.count() > 0) {
        d->m_pToolBar->addSeparator();
        for (const auto &plugin : d->m_lstImportPlugin)
            d->m_pToolBar->addAction(plugin.second.first);
    }
}

// Runs after initMenu for the same reason as the toolbar, and reads the plugin lists once, as they
// are at this moment.
void main_wnd::initContextMenu()
{
    // The entity, enumeration and comment menus are stored because they serve twice: as menus of
    // their own and as submenus of the project menu below.
    d->m_pCtxMnuEntity = newElementMenu(
        this, tr("Entity"), "entity.png",
        {d->m_pActionNewEntity, d->m_pActionModifyEntity, d->m_pActionCloneEntity, d->m_pActionDeleteEntity},
        d->m_pActionColorEntity);
    d->m_pCtxMnuEnumeration =
        newElementMenu(this, tr("Enumeration"), "enum.png",
                       {d->m_pActionNewEnumeration, d->m_pActionModifyEnumeration,
                        d->m_pActionCloneEnumeration, d->m_pActionDeleteEnumeration},
                       d->m_pActionColorEnumeration);
    d->m_pCtxMnuComment = newElementMenu(this, tr("Comment"), "comment.png",
                                      {d->m_pActionNewComment, d->m_pActionModifyComment,
                                       d->m_pActionCloneComment, d->m_pActionDeleteComment},
                                      d->m_pActionColorComment);

    // Local pointers are enough for the next three menus: the window owns them as their parent,
    // and the project menu reaches them as submenus. Without plugins, the Export and Import
    // submenus are still added, with no entry in them.
    auto *exportMenu = new QMenu(tr("Export"), this);
    exportMenu->setIcon(menuIcon("export.png"));
    for (const auto &plugin : d->m_lstExportPlugin)
        exportMenu->addAction(plugin.second.first);
    auto *importMenu = new QMenu(tr("Import"), this);
    importMenu->setIcon(menuIcon("import.png"));
    for (const auto &plugin : d->m_lstImportPlugin)
        importMenu->addAction(plugin.second.first);
    auto *viewMenu = new QMenu(tr("View"), this);
    viewMenu->setIcon(menuIcon("view.png"));
    // Repeats the commands of the View menu in the same order and groups, with the same action
    // objects. A command added to that menu has to be added here as well to appear in both.
    viewMenu->addAction(d->m_pActionSwitchModeSplitter);
    viewMenu->addSeparator();
    viewMenu->addActions({d->m_pActionExpandAll, d->m_pActionExpandEntity, d->m_pActionExpandProperty,
                          d->m_pActionExpandRelationship, d->m_pActionExpandEnum});
    viewMenu->addSeparator();
    viewMenu->addActions({d->m_pActionCollapseAll, d->m_pActionCollapseEntity, d->m_pActionCollapseProperty,
                          d->m_pActionCollapseRelationship, d->m_pActionCollapseEnum});
    viewMenu->addSeparator();
    viewMenu->addActions({d->m_pActionZoom100, d->m_pActionZoom75, d->m_pActionZoom50, d->m_pActionZoom25});
    viewMenu->addSeparator();
    viewMenu->addAction(d->m_pActionOrganizeLayout);

    d->m_pCtxMnuProject = new QMenu(this);
    d->m_pCtxMnuProject->addActions({d->m_pActionProjectSettings, d->m_pActionReloadProject});
    d->m_pCtxMnuProject->addSeparator();
    // These are the very menus built above, not copies, so an entry added to one of them later
    // shows up here too.
    d->m_pCtxMnuProject->addMenu(d->m_pCtxMnuEntity);
    d->m_pCtxMnuProject->addMenu(d->m_pCtxMnuEnumeration);
    d->m_pCtxMnuProject->addMenu(d->m_pCtxMnuComment);
    d->m_pCtxMnuProject->addSeparator();
    d->m_pCtxMnuProject->addMenu(exportMenu);
    d->m_pCtxMnuProject->addMenu(importMenu);
    d->m_pCtxMnuProject->addSeparator();
    d->m_pCtxMnuProject->addMenu(viewMenu);
    d->m_pCtxMnuProject->addSeparator();
    // Borrowed from the namespace context menu, which remains its owner.
    d->m_pCtxMnuProject->addAction(d->m_pActionColorNamespace);
}

} // namespace view
