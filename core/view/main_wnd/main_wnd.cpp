/*
 * Builds the main window in steps, shows messages and progress, and unregisters the window when it
 * is destroyed. Everything it holds sits behind `d`, which both the init steps and the slots use,
 * so a step may rely on pointers an earlier one stored: the right dock needs the central tabs, and
 * the status bar needs the main view. The message and progress slots run pending events during
 * long work so that the window repaints. Other slots can therefore run in the middle of a load,
 * which is why key presses are filtered by the window's state.
 */
#include "core/view/main_wnd/main_wnd.h"

#include "core/context/ctx_global.h"
#include "core/plugin/host.h"
#include "core/tools/heap_settings.h"
#include "core/tools/prompter.h"
#include "core/undo_redo/undo_host.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/main_view_navigator.h"
#include "core/view/diagram/scene.h"
#include "core/view/diagram/zoom_in_out.h"
#include "core/view/editors/row_grid_params.h"
#include "core/view/main_wnd/project_welcome.h"

#include <QApplication>
#include <QDockWidget>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QtDebug>

namespace view {

namespace {

// Prefix before a status message and level name in its log line, by level.
struct status_level
{
    // Markup put before the message, hence the rich text format of the status label; read as
    // Latin-1, so it must stay within that set.
    const char *prefix;
    const char *name;
};

// Levels 1 to 3 get an icon. Any other number, such as 0, falls to the default: no icon, logged as
// TRACE.
status_level statusLevelOf(int level)
{
    switch (level) {
    case 1:
        return {"<img src=':/images/info.png' width='16' height='16' />   ", "INFO"};
    case 2:
        return {"<img src=':/images/warning.png' width='16' height='16' />   ", "WARNING"};
    case 3:
        return {"<img src=':/images/error.png' width='16' height='16' />   ", "ERROR"};
    default:
        return {"", "TRACE"};
    }
}

// A dock kept in one area of the window, with the given features.
QDockWidget *addAreaDock(QMainWindow *window, const QString &title, const QString &name,
                         Qt::DockWidgetArea area, QDockWidget::DockWidgetFeatures features)
{
    auto *dock = new QDockWidget(title, window);
    // QMainWindow's saved layouts identify a dock by its object name, so a changed name no longer
    // matches a layout stored earlier.
    dock->setObjectName(name);
    window->addDockWidget(area, dock);
    dock->setFeatures(features);
    dock->setAllowedAreas(area);
    return dock;
}

} // namespace

main_wnd::main_wnd(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), d(std::make_unique<main_wnd_private>())
{
}

// Each registration is cleared only if it still points at this window, so one taken over by
// another window is left alone. The project is released here in the body, while `d` still exists.
main_wnd::~main_wnd()
{
    // Nothing may reach a destroyed window through the registrations.
    if (context::ctx_global::getMainWnd() == this)
        context::ctx_global::setMainWnd(nullptr);
    if (undo_redo::undo_host::instance() == this)
        undo_redo::undo_host::setInstance(nullptr);
    if (plugin::host::instance() == this)
        plugin::host::setInstance(nullptr, nullptr);
    releaseProject();
}

bool main_wnd::isNoGui() const
{
    return d->m_bNoGui;
}

// Either flag is enough: a window not started as a viewer still answers true while the project is
// read-only.
bool main_wnd::isViewerMode() const
{
    return d->m_bViewerMode || d->m_bProjectReadOnly;
}

bool main_wnd::isLogSql() const
{
    return d->m_bLogSql;
}

bool main_wnd::isExecutingPlugin() const
{
    return d->m_bExecutingPlugin;
}

bool main_wnd::isExecutingProcess() const
{
    return d->m_bExecutingProcess;
}

bool main_wnd::isLoadingProject() const
{
    return d->m_bLoadingProject;
}

bool main_wnd::isTrustProjectPrograms() const
{
    return d->m_bTrustProjectPrograms;
}

QUndoStack *main_wnd::getUndoStack() const
{
    return d->m_pUndoStack;
}

void main_wnd::init()
{
    // First: the views built below find the window through the registration.
    context::ctx_global::setMainWnd(this);
    undo_redo::undo_host::setInstance(this);
    plugin::host::setInstance(this, this);
    // An undo, a redo or a reload frees a whole project, then reads the next.
    tools::mergeFreedBlocksAtOnce();
    setWindowIcon(QIcon(QStringLiteral(":app_icon/tvl_windows.ico")));
    initMenu();
    initPlugin();
    initToolbar();
    initMenuPlugin();
    initLeftDockWidget();
    {
        // The editors' rows of widgets are made once the event loop runs:
        // the command line of a batch run holds them first.
        const row_grid_params::deferred_pools deferred;
        // Must come before the next two steps: the right dock connects to the tab widget made
        // here, and the status bar hands the main view to the zoom tool.
        initCentralWidget();
    }
    initRightDockWidget();
    initStatusBar();
    initSignal();
    initState();
    initContextMenu();
    updateAction(false);
    updateRecentProjects();
    checkAppArguments();
    updateMainTitle();
    // A global database that cannot be used is said once, after the window
    // (or, without one, standard error) can show it.
    if (const QString problem = context::ctx_global::getLoadProblem(); !problem.isEmpty())
        QTimer::singleShot(0, this, [this, problem]() {
            tools::prompter::current().warning(
                this, QStringLiteral("Tavrelo"),
                tr("The global settings cannot be used, the defaults are kept and the file is not written :")
                    + QStringLiteral("\n") + problem);
        });
}

void main_wnd::moveItemFromUndoRedo(const undo_redo::undo_move_item *step, bool undo)
{
    // The scene's function is static, so the pointer serves only as the test that a diagram
    // exists.
    if (d->m_pScene)
        scene::moveItemFromUndoRedo(step, undo);
}

void main_wnd::placeItemsFromUndoRedo(const undo_redo::undo_place_items *step, bool undo)
{
    if (d->m_pScene)
        scene::placeItemsFromUndoRedo(step, undo);
}

QMenu *main_wnd::createPopupMenu()
{
    return nullptr;
}

void main_wnd::initLeftDockWidget()
{
    d->m_pProjectTreeDock =
        addAreaDock(this, tr("Project Explorer"), QStringLiteral("ProjectTreeViewDockWidget"),
                    Qt::LeftDockWidgetArea, QDockWidget::NoDockWidgetFeatures);
    initProjectTree(d->m_pProjectTreeDock);
}

void main_wnd::initCentralWidget()
{
    auto *welcome = new project_welcome(this);
    d->m_pProjectWelcome = welcome;
    d->m_pCentralTabWidget = new QTabWidget(this);
    // The scene is made before the main view and the navigator, which both take it, and belongs to
    // the tab widget.
    d->m_pScene = new scene(d->m_pCentralTabWidget);
    d->m_pGraphicsScene = d->m_pScene;

    auto *mainView = new main_view(d->m_pScene, d->m_pCentralTabWidget);
    d->m_pMainView = mainView;
    d->m_pViewerPage = mainView;
    d->m_pEntityPage = initEntityParams();
    d->m_pPropertyPage = initPropertyParams();
    d->m_pRelationshipPage = initRelationshipParams();
    d->m_pEnumerationPage = initEnumerationParams();
    // The indexes are kept as `addTab` returns them. In an empty tab widget the calls below give
    // viewer 0, entity 1, property 2, relationship 3 and enumeration 4.
    d->m_iTabViewerIndex = d->m_pCentralTabWidget->addTab(
        d->m_pViewerPage, QIcon(QStringLiteral(":/images/entities_viewer.png")), tr("Entities viewer"));
    d->m_iTabEntityIndex = d->m_pCentralTabWidget->addTab(
        d->m_pEntityPage, QIcon(QStringLiteral(":/images/entity.png")), tr("Entity"));
    d->m_iTabPropertyIndex = d->m_pCentralTabWidget->addTab(
        d->m_pPropertyPage, QIcon(QStringLiteral(":/images/property.png")), tr("Property"));
    d->m_iTabRelationshipIndex = d->m_pCentralTabWidget->addTab(
        d->m_pRelationshipPage, QIcon(QStringLiteral(":/images/relationship.png")),
        tr("Relationship"));
    d->m_iTabEnumerationIndex = d->m_pCentralTabWidget->addTab(
        d->m_pEnumerationPage, QIcon(QStringLiteral(":/images/enum.png")), tr("Enumeration"));
    // Added last, so that plug-in pages do not shift the indexes stored above.
    addPluginPreviewTabs(d->m_pCentralTabWidget);

    d->m_pCentralStackedWidget = new QStackedWidget(this);
    d->m_pCentralStackedWidget->addWidget(welcome);
    d->m_pCentralStackedWidget->addWidget(d->m_pCentralTabWidget);
    d->m_pCentralStackedWidget->setCurrentWidget(welcome);
    setCentralWidget(d->m_pCentralStackedWidget);

    // Without a GUI no navigator is made, so code using the dock or the navigator must allow for
    // its absence.
    if (!d->m_bNoGui) {
        d->m_pNavigatorDock =
            addAreaDock(this, tr("Navigator"), QStringLiteral("NavigatorDockWidget"),
                        Qt::LeftDockWidgetArea, QDockWidget::NoDockWidgetFeatures);
        auto *navigator = new main_view_navigator(d->m_pScene, mainView, d->m_pNavigatorDock);
        navigator->setMinimumHeight(100);
        navigator->setMaximumHeight(400);
        d->m_pNavigatorDock->setWidget(navigator);
        d->m_pNavigator = navigator;
    }
}

void main_wnd::initRightDockWidget()
{
    d->m_pParametersDock =
        addAreaDock(this, tr("Parameters"), QStringLiteral("ParametersDockWidget"),
                    Qt::RightDockWidgetArea, QDockWidget::DockWidgetClosable);
    d->m_pParametersTabWidget = new QTabWidget(d->m_pParametersDock);
    d->m_pParametersDock->setWidget(d->m_pParametersTabWidget);
    d->m_pParametersDock->hide();
    // Connected after the central tabs were filled, so the `currentChanged` sent when the first
    // tab was added does not reach `doTabChanged`.
    connect(d->m_pCentralTabWidget, SIGNAL(currentChanged(int)), this, SLOT(doTabChanged(int)),
            Qt::UniqueConnection);
    connect(d->m_pParametersTabWidget, SIGNAL(currentChanged(int)), this, SLOT(doTabChanged(int)),
            Qt::UniqueConnection);
}

void main_wnd::initStatusBar()
{
    d->m_pStatusBar = statusBar();
    d->m_pStatusMessage = new QLabel(this);
    d->m_pStatusMessage->setTextFormat(Qt::RichText);
    // Each of the three widgets is capped at the bar's present height less 8 pixels: a bar of 30
    // gives 22.
    d->m_pStatusMessage->setMaximumHeight(d->m_pStatusBar->height() - 8);
    // Stretch 1 gives the message all the width left over by the progress bar and the zoom tool,
    // both fixed at 250 pixels.
    d->m_pStatusBar->addPermanentWidget(d->m_pStatusMessage, 1);
    d->m_pProgressBar = new QProgressBar(this);
    d->m_pProgressBar->setMaximumHeight(d->m_pStatusBar->height() - 8);
    d->m_pProgressBar->setMinimumWidth(250);
    d->m_pProgressBar->setMaximumWidth(250);
    d->m_pStatusBar->addPermanentWidget(d->m_pProgressBar, 0);
    auto *zoom = new zoom_in_out(this);
    d->m_pZoomInOut = zoom;
    zoom->setMaximumHeight(d->m_pStatusBar->height() - 8);
    zoom->setMinimumWidth(250);
    zoom->setMaximumWidth(250);
    d->m_pStatusBar->addPermanentWidget(zoom, 0);
    zoom->setEnabled(false);
    zoom->setMainView(d->m_pMainView);
    d->m_pProgressBar->hide();
}

void main_wnd::doStatusBarMessage(const QString &msg, int type, int timeout)
{
    // Stops the previous message's countdown, which would otherwise blank the new text early.
    d->m_timerStatusBarMsg.stop();
    if (!d->m_pStatusMessage)
        return;
    const status_level level = statusLevelOf(type);
    d->m_pStatusMessage->setText(QString::fromLatin1(level.prefix) + msg);
    // Lets the label repaint before a long job goes on; other slots may run inside this call.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    // In milliseconds; with 0 no countdown starts and the text stays until something replaces it.
    if (timeout != 0)
        d->m_timerStatusBarMsg.start(timeout);
    qDebug("[Tavrelo] [%s] : %s", level.name, qPrintable(msg));
}

void main_wnd::doTimerResetStatusBarMsg()
{
    // Makes the reset happen once per message, even with a repeating timer.
    d->m_timerStatusBarMsg.stop();
    if (d->m_pStatusMessage)
        d->m_pStatusMessage->setText(QString());
}

void main_wnd::doProgressBar(int iCurrent, int iTotal)
{
    if (!d->m_pProgressBar)
        return;
    // Reaching the total ends the run: 10 of 10 hides the bar, and so does 0 of 0, which
    // `doOrganizeProgress` treats as busy instead.
    if (iCurrent >= iTotal) {
        d->m_pProgressBar->hide();
        d->m_progressPace.restart();
        return;
    }
    d->m_pProgressBar->setRange(0, iTotal);
    d->m_pProgressBar->setValue(iCurrent);
    d->m_pProgressBar->show();
    // The window draws the bar and answers a few times a second, whatever
    // the number of steps: a pass of its events costs more as the work grows.
    if (d->m_progressPace.isDue() && QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void main_wnd::doOrganizeProgress(int iCurrent, int iTotal)
{
    if (d->m_pProgressBar) {
        d->m_pProgressBar->setRange(0, iTotal);
        d->m_pProgressBar->setValue(iCurrent);
        // 0 of 0 shows the moving busy bar, 5 of 10 a half-filled one, and 10 of 10 hides it.
        d->m_pProgressBar->setVisible(iTotal == 0 || iCurrent < iTotal);
    }
    // Clicks and keys stay queued, so the user cannot start a command in the middle of a layout.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void main_wnd::keyPressEvent(QKeyEvent *event)
{
    // Keys can arrive during a load through the event passes above; they are dropped here, without
    // reaching the base class.
    if (d->m_bLoadingProject || d->m_bExecutingPlugin)
        return;
    // All three deletions are called in turn, whatever kind is selected; viewer mode blocks them,
    // but not F1 below.
    if (event->key() == Qt::Key_Delete && !isViewerMode()) {
        doDeleteEntity();
        doDeleteEnumeration();
        doDeleteComment();
    }
    if (event->key() == Qt::Key_F1)
        doHelpManual();
    QMainWindow::keyPressEvent(event);
}

} // namespace view
