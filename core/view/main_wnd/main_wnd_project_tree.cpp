// The project explorer in the window's left dock.
#include "core/view/main_wnd/main_wnd.h"

#include "core/view/main_wnd/main_wnd_private.h"
#include "core/view/project_tree/project_tree.h"

#include <QDockWidget>

namespace view {

void main_wnd::initProjectTree(QDockWidget *dock)
{
    auto *tree = new project_tree(dock);
    dock->setWidget(tree);
    m_pPrivate->m_pProjectTree = tree;
    tree->init();
}

void main_wnd::connectProjectTree()
{
    project_tree *tree = m_pPrivate->m_pProjectTree;
    if (!tree)
        return;
    connect(tree, SIGNAL(onNewProject()), this, SLOT(doNewProject()));
    connect(tree, SIGNAL(onOpenProject()), this, SLOT(doOpenProject()));
    connect(tree, SIGNAL(onLoadProject(model::project_ptr)), this,
            SLOT(doLoadProject(model::project_ptr)));
    connect(tree, SIGNAL(onSelectEntity(model::entity_ptr)), this,
            SLOT(doSelectEntity(model::entity_ptr)));
    connect(tree, SIGNAL(onSelectProperty(model::property_ptr)), this,
            SLOT(doSelectProperty(model::property_ptr)));
    connect(tree, SIGNAL(onSelectEnumeration(model::enumeration_ptr)), this,
            SLOT(doSelectEnumeration(model::enumeration_ptr)));
    connect(tree, SIGNAL(onSelectComment(model::comment_ptr)), this,
            SLOT(doSelectComment(model::comment_ptr)));
    connect(tree, SIGNAL(onShowCtxMnuProject(model::project_ptr)), this,
            SLOT(doShowCtxMnuProject(model::project_ptr)));
    connect(tree, SIGNAL(onShowCtxMnuEntity(model::entity_ptr)), this,
            SLOT(doShowCtxMnuEntity(model::entity_ptr)));
    connect(tree, SIGNAL(onShowCtxMnuProperty(model::property_ptr)), this,
            SLOT(doShowCtxMnuProperty(model::property_ptr)));
    connect(tree, SIGNAL(onShowCtxMnuEnumeration(model::enumeration_ptr)), this,
            SLOT(doShowCtxMnuEnumeration(model::enumeration_ptr)));
    connect(tree, SIGNAL(onShowCtxMnuComment(model::comment_ptr)), this,
            SLOT(doShowCtxMnuComment(model::comment_ptr)));
    connect(tree, SIGNAL(onSelectListOfEntities(QList<model::entity_ptr>)), this,
            SLOT(doSelectListOfEntities(QList<model::entity_ptr>)));
    connect(tree, SIGNAL(onSelectListOfEnums(QList<model::enumeration_ptr>)), this,
            SLOT(doSelectListOfEnums(QList<model::enumeration_ptr>)));
    connect(tree, SIGNAL(onSelectListOfComments(QList<model::comment_ptr>)), this,
            SLOT(doSelectListOfComments(QList<model::comment_ptr>)));
    connect(tree, SIGNAL(onShowCtxMnuNamespace(const QString &)), this,
            SLOT(doShowCtxMnuNamespace(const QString &)));
    connect(tree, SIGNAL(onLoading(int, int)), this, SLOT(doProgressBar(int, int)));
}

void main_wnd::updateProjectTreeRecentProjects()
{
    if (project_tree *tree = m_pPrivate->m_pProjectTree)
        tree->setListOfProjects(m_pListOfRecentProjects, m_pProject);
}

void main_wnd::saveProjectTreeState()
{
    if (project_tree *tree = m_pPrivate->m_pProjectTree)
        tree->saveState();
}

void main_wnd::restoreProjectTreeState()
{
    if (project_tree *tree = m_pPrivate->m_pProjectTree)
        tree->restoreState();
}

} // namespace view
