// Which actions are enabled, the recent-projects menu and the title.
#include "core/view/main_wnd/main_wnd.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_scoped.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QUndoStack>

namespace view {

namespace {

void enableActions(std::initializer_list<QAction *> actions, bool enabled)
{
    for (QAction *action : actions)
        if (action)
            action->setEnabled(enabled);
}

template <typename T>
bool hasSavedSelection(const std::shared_ptr<T> &selected)
{
    return selected && selected->getId() != 0;
}

} // namespace

void main_wnd::updateAction(bool busy)
{
    const bool project = !busy && m_pProject;
    const bool edit = project && !m_bViewerMode;
    const bool entity = !busy && hasSavedSelection(m_pSelectedEntity);
    const bool enumeration = !busy && hasSavedSelection(m_pSelectedEnumeration);
    const bool comment = !busy && hasSavedSelection(m_pSelectedComment);
    const bool entities = !busy && m_lstSelectedEntities.count() > 1;
    const bool enumerations = !busy && m_lstSelectedEnums.count() > 1;
    const bool comments = !busy && m_lstSelectedComments.count() > 1;

    enableActions({m_pActionExit, m_pActionOpenProject}, !busy);
    enableActions({m_pActionNewProject}, !busy && !m_bViewerMode);
    enableActions({m_pActionReloadProject, m_pActionSwitchModeSplitter, m_pActionExpandAll,
                   m_pActionExpandEntity, m_pActionExpandProperty, m_pActionExpandRelationship,
                   m_pActionExpandEnum, m_pActionCollapseAll, m_pActionCollapseEntity,
                   m_pActionCollapseProperty, m_pActionCollapseRelationship,
                   m_pActionCollapseEnum, m_pActionZoom100, m_pActionZoom75, m_pActionZoom50,
                   m_pActionZoom25},
                  project);
    enableActions({m_pActionProjectSettings, m_pActionNewEntity, m_pActionNewEnumeration,
                   m_pActionNewComment, m_pActionTagProjectState, m_pActionOrganizeLayout,
                   m_pActionPluginScript, m_pActionNamingConventionSnakeCase,
                   m_pActionNamingConventionCamelCase, m_pActionNamingConventionPascalCase,
                   m_pActionRenameNamespace, m_pActionColorNamespace, m_pActionDeleteNamespace,
                   m_pActionDeleteNamespaceRecursive},
                  edit);
    enableActions({m_pActionModifyEntity, m_pActionCloneEntity, m_pActionColorEntity},
                  edit && entity && !entities);
    enableActions({m_pActionDeleteEntity}, edit && (entity || entities));
    enableActions({m_pActionModifyEnumeration, m_pActionCloneEnumeration,
                   m_pActionColorEnumeration},
                  edit && enumeration && !enumerations);
    enableActions({m_pActionDeleteEnumeration}, edit && (enumeration || enumerations));
    enableActions({m_pActionModifyComment, m_pActionCloneComment, m_pActionColorComment},
                  edit && comment && !comments);
    enableActions({m_pActionDeleteComment}, edit && (comment || comments));
    if (m_pUndoStack) {
        enableActions({m_pActionUndo}, edit && m_pUndoStack->canUndo());
        enableActions({m_pActionRedo}, edit && m_pUndoStack->canRedo());
    }
    for (const auto &plugin : m_lstExportPlugin)
        enableActions({plugin.second.first}, edit);
    for (const auto &plugin : m_lstImportPlugin)
        enableActions({plugin.second.first}, edit);
    if (m_pMenuTools)
        for (QAction *action : m_pMenuTools->actions())
            if (!action->data().toString().isEmpty())
                action->setEnabled(edit);
}

void main_wnd::lockUndoRedoCommand(bool lock)
{
    if (!m_pUndoStack || !m_pActionUndo || !m_pActionRedo)
        return;
    if (lock)
        enableActions({m_pActionUndo, m_pActionRedo}, false);
    else
        updateAction(false);
}

void main_wnd::updateRecentProjects()
{
    const context::ctx_scoped scope(kz::KzSingleton<context::ctx_global>::getSingleton());
    const std::shared_ptr<model::global_params> params = context::ctx_global::getGlobalParams();
    if (!params)
        return;
    if (m_pMenuRecentProjects)
        m_pMenuRecentProjects->clear();
    m_pListOfRecentProjects = std::make_shared<type_lst_project>();
    for (const QString &recent : params->getRecentProjects()) {
        if (recent.isEmpty())
            continue;
        auto project = std::make_shared<model::project>();
        project->setLocation(recent.section(QLatin1Char('|'), 0, 0));
        project->setName(recent.section(QLatin1Char('|'), 1, 1));
        m_pListOfRecentProjects->insert(m_pListOfRecentProjects->count(), project);
        if (!m_pMenuRecentProjects)
            continue;
        const QString text = project->getName() + QStringLiteral(" - ") + project->getLocation();
        QAction *action =
            m_pMenuRecentProjects->addAction(QIcon(QStringLiteral(":/images/project.png")), text);
        action->setToolTip(text);
        action->setData(QVariant::fromValue(project));
        connect(action, &QAction::triggered, this, &main_wnd::doLoadProjectByAction);
    }
    updateProjectTreeRecentProjects();
}

void main_wnd::updateMainTitle()
{
    QString title = context::ctx_global::getAppName();
    if (m_pProject)
        title += QStringLiteral(" - ") + m_pProject->getName() + QStringLiteral(" - ")
                 + m_pProject->getLocation();
    setWindowTitle(title);
}

} // namespace view
