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
    d->m_pProjectTree = tree;
    tree->init();
}

void main_wnd::connectProjectTree()
{
    project_tree *tree = d->m_pProjectTree;
    if (!tree)
        return;
    connect(tree, SIGNAL(onNewProject()), this, SLOT(doNewProject()));
    connect(tree, SIGNAL(onOpenProject()), this, SLOT(doOpenProject()));
    connect(tree, SIGNAL(onLoadProject(model::project_ptr)), this,
            SLOT(doLoadProject(model::project_ptr)));
    connectViewRequests(tree);
    connect(tree, SIGNAL(onShowCtxMnuNamespace(const QString &)), this,
            SLOT(doShowCtxMnuNamespace(const QString &)));
}

void main_wnd::updateProjectTreeRecentProjects()
{
    if (project_tree *tree = d->m_pProjectTree)
        tree->setListOfProjects(d->m_pListOfRecentProjects, d->m_pProject);
}

void main_wnd::saveProjectTreeState()
{
    // The viewer's project file, or one the user cannot write, is read-only,
    // and a batch run shows no tree: their states are not stored.
    if (isViewerMode() || d->m_bNoGui)
        return;
    if (project_tree *tree = d->m_pProjectTree)
        (void)tree->saveState(); // shows its own error
}

void main_wnd::restoreProjectTreeState()
{
    if (project_tree *tree = d->m_pProjectTree)
        (void)tree->restoreState(); // shows its own error
}

} // namespace view
