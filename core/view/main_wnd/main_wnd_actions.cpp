// Which actions are enabled, the recent-projects menu and the title.
#include "core/view/main_wnd/main_wnd.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_scoped.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/view/main_wnd/main_wnd_private.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QUndoStack>

namespace view {

namespace {

// Null entries are skipped, so the lists in updateAction may name an action that was not created.
void enableActions(std::initializer_list<QAction *> actions, bool enabled)
{
    for (QAction *action : actions)
        if (action)
            action->setEnabled(enabled);
}

// An element whose id is still 0 counts as no selection, so the commands that modify, clone,
// colour or delete it stay disabled.
template <typename T>
bool hasSavedSelection(const std::shared_ptr<T> &selected)
{
    return selected && selected->getId() != 0;
}

} // namespace

// Works out each state afresh from the window's data and keeps nothing from the previous call, so
// it can be called after any change of project, selection or undo stack. With busy true every flag
// below is false and all the actions handled here are disabled, Exit included.
void main_wnd::updateAction(bool busy)
{
    const bool project = !busy && d->m_pProject;
    // Editing needs a project and isViewerMode() to be false. New Project and the exports test
    // m_bViewerMode itself instead, so a project that is merely read-only does not disable them.
    const bool edit = project && !isViewerMode();
    const bool entity = !busy && hasSavedSelection(d->m_pSelectedEntity);
    const bool enumeration = !busy && hasSavedSelection(d->m_pSelectedEnumeration);
    const bool comment = !busy && hasSavedSelection(d->m_pSelectedComment);
    // A multiple selection starts at two elements; a list holding a single one leaves the decision
    // to the selected element above.
    const bool entities = !busy && d->m_lstSelectedEntities.count() > 1;
    const bool enumerations = !busy && d->m_lstSelectedEnums.count() > 1;
    const bool comments = !busy && d->m_lstSelectedComments.count() > 1;

    enableActions({d->m_pActionExit, d->m_pActionOpenProject}, !busy);
    enableActions({d->m_pActionNewProject}, !busy && !d->m_bViewerMode);
    enableActions({d->m_pActionReloadProject, d->m_pActionSwitchModeSplitter, d->m_pActionExpandAll,
                   d->m_pActionExpandEntity, d->m_pActionExpandProperty, d->m_pActionExpandRelationship,
                   d->m_pActionExpandEnum, d->m_pActionCollapseAll, d->m_pActionCollapseEntity,
                   d->m_pActionCollapseProperty, d->m_pActionCollapseRelationship,
                   d->m_pActionCollapseEnum, d->m_pActionZoom100, d->m_pActionZoom75, d->m_pActionZoom50,
                   d->m_pActionZoom25},
                  project);
    enableActions({d->m_pActionProjectSettings, d->m_pActionNewEntity, d->m_pActionNewEnumeration,
                   d->m_pActionNewComment, d->m_pActionTagProjectState, d->m_pActionOrganizeLayout,
                   d->m_pActionPluginScript, d->m_pActionNamingConventionSnakeCase,
                   d->m_pActionNamingConventionCamelCase, d->m_pActionNamingConventionPascalCase,
                   d->m_pActionRenameNamespace, d->m_pActionColorNamespace, d->m_pActionDeleteNamespace,
                   d->m_pActionDeleteNamespaceRecursive},
                  edit);
    // Modify, clone and colour work on exactly one element, delete on one or several. With an
    // entity selected and three entities in the list, entity and entities are both true: these
    // three actions are disabled, while Delete Entity stays enabled.
    enableActions({d->m_pActionModifyEntity, d->m_pActionCloneEntity, d->m_pActionColorEntity},
                  edit && entity && !entities);
    enableActions({d->m_pActionDeleteEntity}, edit && (entity || entities));
    enableActions({d->m_pActionModifyEnumeration, d->m_pActionCloneEnumeration,
                   d->m_pActionColorEnumeration},
                  edit && enumeration && !enumerations);
    enableActions({d->m_pActionDeleteEnumeration}, edit && (enumeration || enumerations));
    enableActions({d->m_pActionModifyComment, d->m_pActionCloneComment, d->m_pActionColorComment},
                  edit && comment && !comments);
    enableActions({d->m_pActionDeleteComment}, edit && (comment || comments));
    // Without an undo stack both actions keep the state they had, even when busy is true.
    if (d->m_pUndoStack) {
        enableActions({d->m_pActionUndo}, edit && d->m_pUndoStack->canUndo());
        enableActions({d->m_pActionRedo}, edit && d->m_pUndoStack->canRedo());
    }
    // Exports only read the project: a file the user cannot write is exported too.
    for (const auto &plugin : d->m_lstExportPlugin)
        enableActions({plugin.second.first}, project && !d->m_bViewerMode);
    for (const auto &plugin : d->m_lstImportPlugin)
        enableActions({plugin.second.first}, edit);
    // Only the Tools entries that carry a non-empty string as data follow the edit state; the
    // others in this menu are left as they are.
    if (d->m_pMenuTools)
        for (QAction *action : d->m_pMenuTools->actions())
            if (!action->data().toString().isEmpty())
                action->setEnabled(edit);
}

// Locking disables both actions directly. Unlocking recomputes all actions through updateAction,
// so Undo comes back only if the stack has something to undo. The lock itself is not recorded: any
// updateAction(false) in between sets both actions by the stack again.
void main_wnd::lockUndoRedoCommand(bool lock)
{
    if (!d->m_pUndoStack || !d->m_pActionUndo || !d->m_pActionRedo)
        return;
    if (lock)
        enableActions({d->m_pActionUndo, d->m_pActionRedo}, false);
    else
        updateAction(false);
}

void main_wnd::updateRecentProjects()
{
    const context::ctx_scoped scope(kz::KzSingleton<context::ctx_global>::getSingleton());
    const std::shared_ptr<model::global_params> params = context::ctx_global::getGlobalParams();
    if (!params)
        return;
    // clear() also deletes the actions that the menu owns, and with them the project pointers kept
    // in their data.
    if (d->m_pMenuRecentProjects)
        d->m_pMenuRecentProjects->clear();
    // A new list replaces the old one instead of emptying it, so whoever still holds the old
    // pointer keeps an unchanged list.
    d->m_pListOfRecentProjects = std::make_shared<main_wnd_private::type_lst_project>();
    for (const QString &recent : params->getRecentProjects()) {
        if (recent.isEmpty())
            continue;
        auto project = std::make_shared<model::project>();
        // An entry has the form location|name: "/data/shop.tvl|Shop" gives the location
        // "/data/shop.tvl" and the name "Shop". Without a bar the whole entry is the location and
        // the name is empty.
        project->setLocation(recent.section(QLatin1Char('|'), 0, 0));
        project->setName(recent.section(QLatin1Char('|'), 1, 1));
        // Inserting at count() keeps the order of the settings, so position 0 is the first recent
        // project, the one checkAppArguments may reopen. The list is filled even when there is no
        // menu.
        d->m_pListOfRecentProjects->insert(d->m_pListOfRecentProjects->count(), project);
        if (!d->m_pMenuRecentProjects)
            continue;
        const QString text = project->getName() + QStringLiteral(" - ") + project->getLocation();
        QAction *action =
            d->m_pMenuRecentProjects->addAction(QIcon(QStringLiteral(":/images/project.png")), text);
        action->setToolTip(text);
        // All entries trigger the same slot; the data is what ties an action to its project.
        action->setData(QVariant::fromValue(project));
        connect(action, &QAction::triggered, this, &main_wnd::doLoadProjectByAction);
    }
    updateProjectTreeRecentProjects();
}

void main_wnd::updateMainTitle()
{
    QString title = context::ctx_global::getAppName();
    if (d->m_pProject)
        title += QStringLiteral(" - ") + d->m_pProject->getName() + QStringLiteral(" - ")
                 + d->m_pProject->getLocation();
    // The mark depends on m_bProjectReadOnly alone, not on the viewer mode. A read-only project
    // gives, after the application name, " - Shop - /data/shop.tvl (read-only)"; without a project
    // the title is just the application name.
    if (d->m_pProject && d->m_bProjectReadOnly)
        title += tr(" (read-only)");
    setWindowTitle(title);
}

} // namespace view
