// The saved window layout, closing the window and releasing the project.
#include "core/view/main_wnd/main_wnd.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/project.h"
#include "core/tools/common_model.h"
#include "core/tools/wait_cursor.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "core/view/main_wnd/widget_state.h"

#include <QCloseEvent>

namespace view {

namespace {

const QString mainWndStateKey = QStringLiteral("view::main_wnd");

} // namespace

void main_wnd::initState()
{
    const context::ctx_scoped scope(kz::KzSingleton<context::ctx_global>::getSingleton());
    widget_state state;
    state.setKey(mainWndStateKey);
    if (!kz::dao::exist(state).getValue()) {
        // First start of this installation.
        setWindowState(Qt::WindowMaximized);
        return;
    }
    if (kz::dao::fetch_by_id(state).isValid())
        return;
    restoreGeometry(state.getGeometry());
    restoreState(state.getState(), state.getVersion());
    if (state.getSplitter())
        switchModeSplitter(true);
    restoreEditorStates();
}

void main_wnd::closeEvent(QCloseEvent *event)
{
    const tools::wait_cursor waitCursor;
    d->m_timerStatusBarMsg.stop();
    if (d->m_bNoGui) {
        // Batch runs never touch the stored layout.
        QMainWindow::closeEvent(event);
        return;
    }
    if (d->m_bLoadingProject || d->m_bExecutingPlugin || !confirmLeavingEditors()) {
        event->ignore();
        return;
    }
    if (d->m_pProject) {
        saveMainViewState();
        saveProjectTreeState();
    }
    terminatePlugins();

    const context::ctx_scoped scope(kz::KzSingleton<context::ctx_global>::getSingleton());
    widget_state state;
    state.setKey(mainWndStateKey);
    state.setGeometry(saveGeometry());
    state.setState(saveState(0));
    state.setVersion(0);
    state.setSplitter(d->m_bModeSplitter);
    (void)kz::dao::save(state); // best effort while the window closes: its geometry only
    saveEditorStates();

    QMainWindow::closeEvent(event);
    // From now on the parameters dock being hidden leaves the split mode.
    d->m_bClosing = true;
}

void main_wnd::terminate()
{
    releaseProject();
    terminatePlugins();
}

void main_wnd::releaseProject()
{
    d->m_pSelectedEntity.reset();
    d->m_pSelectedProperty.reset();
    d->m_pSelectedEnumeration.reset();
    d->m_pSelectedComment.reset();
    d->m_lstSelectedEntities.clear();
    d->m_lstSelectedEnums.clear();
    d->m_lstSelectedComments.clear();
    if (d->m_pProject) {
        d->m_pProject->terminate();
        d->m_pProject.reset();
        // The editors' shared lists of entities and types keep nothing of it.
        tools::common_model::getModelAllEntities(true);
        tools::common_model::getModelPrimitiveType(true);
    }
}

} // namespace view
