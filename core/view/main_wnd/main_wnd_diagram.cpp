// The diagram's commands of the main window: the diagram held in a batch run
// until a step needs it, the zoom actions, the automatic layout as one undo
// step of box places (also at a plug-in's request; a held diagram is laid
// out without building it), the zoom
// tool's state, and the main view's state stored per project.
#include "core/view/main_wnd/main_wnd.h"

#include "core/tools/wait_cursor.h"
#include "core/undo_redo/undo_place_items.h"
#include "core/view/diagram/base_item.h"
#include "core/view/diagram/held_diagram_layout.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/scene.h"
#include "core/view/diagram/zoom_in_out.h"
#include "core/view/main_wnd/main_wnd_private.h"

#include <QAction>
#include <QPointer>
#include <QTabWidget>

#include <utility>

namespace view {

void main_wnd::connectDiagramCommands()
{
    for (QAction *zoom : {d->m_pActionZoom100, d->m_pActionZoom75, d->m_pActionZoom50, d->m_pActionZoom25})
        connect(zoom, &QAction::triggered, this, &main_wnd::doZoomInOut);
    connect(d->m_pActionOrganizeLayout, &QAction::triggered, this, &main_wnd::doOrganizeLayout);
}

void main_wnd::doZoomInOut()
{
    zoom_in_out *zoom = d->m_pZoomInOut;
    if (d->m_bLoadingProject || !zoom)
        return;
    const QObject *action = sender();
    int percent = 0;
    if (action && action == d->m_pActionZoom100)
        percent = 100;
    else if (action && action == d->m_pActionZoom75)
        percent = 75;
    else if (action && action == d->m_pActionZoom50)
        percent = 50;
    else if (action && action == d->m_pActionZoom25)
        percent = 25;
    if (percent != 0)
        zoom->setZoomPercent(percent);
}

void main_wnd::holdDiagram()
{
    if (!d->m_pScene)
        return;
    if (d->m_pGraphicsScene == d->m_pScene)
        d->m_pGraphicsScene = nullptr;
    // The view and the window's connections let go of the scene with it.
    delete std::exchange(d->m_pScene, nullptr);
    d->m_bDiagramHeld = true;
}

void main_wnd::buildHeldDiagram()
{
    if (!d->m_bDiagramHeld)
        return;
    d->m_bDiagramHeld = false;
    d->m_pScene = new scene(d->m_pCentralTabWidget);
    if (!d->m_pGraphicsScene)
        d->m_pGraphicsScene = d->m_pScene;
    if (d->m_pMainView)
        d->m_pMainView->setScene(d->m_pScene);
    connectScene();
    d->m_pScene->setPluginRunning(d->m_bExecutingPlugin);
    if (d->m_pProject) {
        d->m_pScene->doLoadProject(d->m_pProject);
        restoreMainViewState();
    }
    // A plug-in's batch of the views, begun without the scene, ends with it.
    if (d->isPluginViewBatchHeld())
        d->m_pScene->beginModelBatch();
}

void main_wnd::doOrganizeLayout()
{
    const tools::wait_cursor wait;
    if (d->m_bDiagramHeld) {
        // Nobody sees the diagram: it is laid out from the model and only
        // the places are written, as the scene's layout writes them.
        if (d->m_bLoadingProject || !d->m_pProject)
            return;
        doStatusBarMessage(tr("Organizing diagram layout..."), 0, 0);
        (void)held_diagram_layout::organize(d->m_pProject); // shows its own error
        doStatusBarMessage(tr("Diagram layout organized"), 0, 3000);
        return;
    }
    scene *diagram = d->m_pScene;
    if (d->m_bLoadingProject || !d->m_pProject || !diagram || diagram->isOrganizingLayout())
        return;
    QList<std::pair<QPointer<base_item>, undo_redo::undo_place_items::box_place>> before;
    for (const auto &[box, place] : diagram->boxPlaces())
        before.append({box, {box->type(), box->getItemId(), place, place}});
    doStatusBarMessage(tr("Organizing diagram layout..."), 0, 0);
    diagram->doOrganizeLayout();
    QList<undo_redo::undo_place_items::box_place> places;
    for (auto &[box, place] : before) {
        if (!box)
            continue;
        place.after = box->pos();
        places.append(place);
    }
    undo_redo::undo_place_items::createUndoCommand(QStringLiteral("organize diagram layout"), places);
    if (main_view *view = d->m_pMainView)
        view->showWhole(diagram->itemsBounds());
    doStatusBarMessage(tr("Diagram layout organized"), 0, 3000);
    updateAction(false);
}

void main_wnd::doOrganizeLayoutFromPlugin()
{
    {
        // The layout routes only while no plug-in is said to run.
        const executing_plugin_scope notRunning(*this, false);
        doOrganizeLayout();
    }
    updateAction(false);
}

void main_wnd::updateZoomToolState()
{
    if (zoom_in_out *zoom = d->m_pZoomInOut)
        zoom->setEnabled(d->m_pProject && d->m_pCentralTabWidget
                         && d->m_pCentralTabWidget->currentIndex() == d->m_iTabViewerIndex);
}

void main_wnd::saveMainViewState()
{
    // A batch run shows no view: the file keeps the state a window stored.
    if (d->m_bNoGui)
        return;
    if (main_view *view = d->m_pMainView)
        (void)view->saveState(); // shows its own error
}

void main_wnd::restoreMainViewState()
{
    if (main_view *view = d->m_pMainView)
        (void)view->restoreState(); // shows its own error
}

} // namespace view
