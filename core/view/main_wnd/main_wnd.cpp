#include "core/view/main_wnd/main_wnd.h"

#include "core/context/ctx_global.h"
#include "core/undo_redo/undo_host.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/main_view_navigator.h"
#include "core/view/diagram/scene.h"
#include "core/view/diagram/zoom_in_out.h"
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
#include <QtDebug>

namespace view {

namespace {

// Prefix before a status message and level name in its log line, by level.
struct status_level
{
    const char *prefix;
    const char *name;
};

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
    dock->setObjectName(name);
    window->addDockWidget(area, dock);
    dock->setFeatures(features);
    dock->setAllowedAreas(area);
    return dock;
}

} // namespace

main_wnd::main_wnd(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags),
      m_pListOfRecentProjects(std::make_shared<type_lst_project>()),
      m_pPrivate(std::make_shared<main_wnd_private>())
{
}

main_wnd::~main_wnd()
{
    // Nothing may reach a destroyed window through the registrations.
    if (context::ctx_global::getMainWnd() == this)
        context::ctx_global::setMainWnd(nullptr);
    if (undo_redo::undo_host::instance() == this)
        undo_redo::undo_host::setInstance(nullptr);
    releaseProject();
}

void main_wnd::init()
{
    // First: the views built below find the window through the registration.
    context::ctx_global::setMainWnd(this);
    undo_redo::undo_host::setInstance(this);
    setWindowIcon(QIcon(QStringLiteral(":app_icon/tvl_windows.ico")));
    initMenu();
    initPlugin();
    initToolbar();
    initMenuPlugin();
    initLeftDockWidget();
    initCentralWidget();
    initRightDockWidget();
    initStatusBar();
    initSignal();
    initState();
    initContextMenu();
    updateAction(false);
    updateRecentProjects();
    checkAppArguments();
    updateMainTitle();
}

void main_wnd::moveItemFromUndoRedo(const undo_redo::undo_move_item *step, bool undo)
{
    if (m_pPrivate->m_pScene)
        scene::moveItemFromUndoRedo(step, undo);
}

void main_wnd::placeItemsFromUndoRedo(const undo_redo::undo_place_items *step, bool undo)
{
    if (m_pPrivate->m_pScene)
        scene::placeItemsFromUndoRedo(step, undo);
}

QMenu *main_wnd::createPopupMenu()
{
    return nullptr;
}

void main_wnd::initLeftDockWidget()
{
    m_pProjectTreeDock =
        addAreaDock(this, tr("Project Explorer"), QStringLiteral("ProjectTreeViewDockWidget"),
                    Qt::LeftDockWidgetArea, QDockWidget::NoDockWidgetFeatures);
    initProjectTree(m_pProjectTreeDock);
}

void main_wnd::initCentralWidget()
{
    auto *welcome = new project_welcome(this);
    m_pPrivate->m_pProjectWelcome = welcome;
    m_pCentralTabWidget = new QTabWidget(this);
    m_pPrivate->m_pScene = new scene(m_pCentralTabWidget);
    m_pPrivate->m_pGraphicsScene = m_pPrivate->m_pScene;

    auto *mainView = new main_view(m_pPrivate->m_pScene, m_pCentralTabWidget);
    m_pPrivate->m_pMainView = mainView;
    m_pViewerPage = mainView;
    m_pEntityPage = initEntityParams();
    m_pPropertyPage = initPropertyParams();
    m_pRelationshipPage = initRelationshipParams();
    m_pEnumerationPage = initEnumerationParams();
    m_iTabViewerIndex = m_pCentralTabWidget->addTab(
        m_pViewerPage, QIcon(QStringLiteral(":/images/entities_viewer.png")), tr("Entities viewer"));
    m_iTabEntityIndex = m_pCentralTabWidget->addTab(
        m_pEntityPage, QIcon(QStringLiteral(":/images/entity.png")), tr("Entity"));
    m_iTabPropertyIndex = m_pCentralTabWidget->addTab(
        m_pPropertyPage, QIcon(QStringLiteral(":/images/property.png")), tr("Property"));
    m_iTabRelationshipIndex = m_pCentralTabWidget->addTab(
        m_pRelationshipPage, QIcon(QStringLiteral(":/images/relationship.png")),
        tr("Relationship"));
    m_iTabEnumerationIndex = m_pCentralTabWidget->addTab(
        m_pEnumerationPage, QIcon(QStringLiteral(":/images/enum.png")), tr("Enumeration"));
    addPluginPreviewTabs(m_pCentralTabWidget);

    m_pCentralStackedWidget = new QStackedWidget(this);
    m_pCentralStackedWidget->addWidget(welcome);
    m_pCentralStackedWidget->addWidget(m_pCentralTabWidget);
    m_pCentralStackedWidget->setCurrentWidget(welcome);
    setCentralWidget(m_pCentralStackedWidget);

    if (!m_bNoGui) {
        m_pNavigatorDock =
            addAreaDock(this, tr("Navigator"), QStringLiteral("NavigatorDockWidget"),
                        Qt::LeftDockWidgetArea, QDockWidget::NoDockWidgetFeatures);
        auto *navigator = new main_view_navigator(m_pPrivate->m_pScene, mainView, m_pNavigatorDock);
        navigator->setMinimumHeight(100);
        navigator->setMaximumHeight(400);
        m_pNavigatorDock->setWidget(navigator);
        m_pPrivate->m_pNavigator = navigator;
    }
}

void main_wnd::initRightDockWidget()
{
    m_pParametersDock =
        addAreaDock(this, tr("Parameters"), QStringLiteral("ParametersDockWidget"),
                    Qt::RightDockWidgetArea, QDockWidget::DockWidgetClosable);
    m_pParametersTabWidget = new QTabWidget(m_pParametersDock);
    m_pParametersDock->setWidget(m_pParametersTabWidget);
    m_pParametersDock->hide();
    connect(m_pCentralTabWidget, SIGNAL(currentChanged(int)), this, SLOT(doTabChanged(int)),
            Qt::UniqueConnection);
    connect(m_pParametersTabWidget, SIGNAL(currentChanged(int)), this, SLOT(doTabChanged(int)),
            Qt::UniqueConnection);
}

void main_wnd::initStatusBar()
{
    m_pStatusBar = statusBar();
    m_pStatusMessage = new QLabel(this);
    m_pStatusMessage->setTextFormat(Qt::RichText);
    m_pStatusMessage->setMaximumHeight(m_pStatusBar->height() - 8);
    m_pStatusBar->addPermanentWidget(m_pStatusMessage, 1);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setMaximumHeight(m_pStatusBar->height() - 8);
    m_pProgressBar->setMinimumWidth(250);
    m_pProgressBar->setMaximumWidth(250);
    m_pStatusBar->addPermanentWidget(m_pProgressBar, 0);
    auto *zoom = new zoom_in_out(this);
    m_pPrivate->m_pZoomInOut = zoom;
    zoom->setMaximumHeight(m_pStatusBar->height() - 8);
    zoom->setMinimumWidth(250);
    zoom->setMaximumWidth(250);
    m_pStatusBar->addPermanentWidget(zoom, 0);
    zoom->setEnabled(false);
    zoom->setMainView(m_pPrivate->m_pMainView);
    m_pProgressBar->hide();
}

void main_wnd::doStatusBarMessage(const QString &msg, int type, int timeout)
{
    m_timerStatusBarMsg.stop();
    if (!m_pStatusMessage)
        return;
    const status_level level = statusLevelOf(type);
    m_pStatusMessage->setText(QString::fromLatin1(level.prefix) + msg);
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    if (timeout != 0)
        m_timerStatusBarMsg.start(timeout);
    qDebug("[Tavrelo] [%s] : %s", level.name, qPrintable(msg));
}

void main_wnd::doTimerResetStatusBarMsg()
{
    m_timerStatusBarMsg.stop();
    if (m_pStatusMessage)
        m_pStatusMessage->setText(QString());
}

void main_wnd::doProgressBar(int iCurrent, int iTotal)
{
    if (!m_pProgressBar)
        return;
    if (iCurrent >= iTotal) {
        m_pProgressBar->hide();
        return;
    }
    m_pProgressBar->setRange(0, iTotal);
    m_pProgressBar->setValue(iCurrent);
    m_pProgressBar->show();
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void main_wnd::doOrganizeProgress(int iCurrent, int iTotal)
{
    if (m_pProgressBar) {
        m_pProgressBar->setRange(0, iTotal);
        m_pProgressBar->setValue(iCurrent);
        m_pProgressBar->setVisible(iTotal == 0 || iCurrent < iTotal);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void main_wnd::keyPressEvent(QKeyEvent *event)
{
    if (m_bLoadingProject || m_bExecutingPlugin)
        return;
    if (event->key() == Qt::Key_Delete && !m_bViewerMode) {
        doDeleteEntity();
        doDeleteEnumeration();
        doDeleteComment();
    }
    if (event->key() == Qt::Key_F1)
        doHelpManual();
    QMainWindow::keyPressEvent(event);
}

} // namespace view
