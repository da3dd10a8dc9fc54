#include "core/view/diagram/main_view_navigator.h"

#include "core/plugin/host.h"
#include "core/tools/scoped_in_event.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/scene.h"

#include <QCursor>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>

namespace view {

namespace {

// How long the scene stays unchanged before the mini-map is drawn again.
constexpr int pictureQuietMs = 300;

} // namespace

main_view_navigator_transparent::main_view_navigator_transparent(QWidget *parent)
    : QWidget(parent)
{
}

void main_view_navigator_transparent::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainterPath outside;
    outside.addRect(QRectF(0.0, 0.0, width(), height()));
    QPainterPath visible;
    visible.addRect(QRectF(childrenRect()));
    const QColor veil(125, 125, 125, 40);
    QPainter painter(this);
    painter.setPen(veil);
    painter.setBrush(veil);
    painter.drawPath(outside.subtracted(visible));
}

main_view_navigator_mover::main_view_navigator_mover(main_view_navigator *navigator,
                                                     QWidget *parent)
    : QWidget(parent), m_pNavigator(navigator)
{
    setCursor(Qt::OpenHandCursor);
}

void main_view_navigator_mover::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (m_pNavigator)
        m_pNavigator->setMoving(true);
    m_ptLastGlobal = event->globalPosition().toPoint();
    m_ptPress = event->position().toPoint();
    event->accept();
}

void main_view_navigator_mover::mouseMoveEvent(QMouseEvent *event)
{
    QWidget *overlay = parentWidget();
    if (!m_pNavigator || !m_pNavigator->isMoving() || !overlay || !m_pNavigator->getMainView()) {
        event->ignore();
        return;
    }
    event->accept();
    const QPoint topLeft = mapToParent(event->position().toPoint() - m_ptPress);
    if (!QRect(0, 0, overlay->width(), overlay->height()).contains(QRect(topLeft, size()))) {
        QCursor::setPos(m_ptLastGlobal);
        return;
    }
    m_ptLastGlobal = event->globalPosition().toPoint();
    move(topLeft);
    overlay->update();
    const QPoint centre = mapToParent(QPoint((width() - 1) / 2, (height() - 1) / 2));
    m_pNavigator->getMainView()->centerOn(m_pNavigator->mapToScene(centre));
}

void main_view_navigator_mover::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (m_pNavigator)
        m_pNavigator->setMoving(false);
    m_ptPress = QPoint();
    m_ptLastGlobal = QPoint();
    event->accept();
}

void main_view_navigator_mover::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QBrush(QColor(50, 50, 250)), 2.0, Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    painter.drawRect(QRect(0, 0, width(), height()));
}

main_view_navigator::main_view_navigator(view::scene *diagram, main_view *mainView, QWidget *parent)
    : QGraphicsView(diagram, parent), m_pScene(diagram), m_pMainView(mainView)
{
    init();
}

void main_view_navigator::init()
{
    QWidget *window = plugin::host::window();
    if (!window || !m_pScene)
        return;
    m_pOverlay = new main_view_navigator_transparent(this);
    m_pMover = new main_view_navigator_mover(this, m_pOverlay);
    auto *grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pOverlay);
    setLayout(grid);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    if (m_pMainView && m_pMainView->horizontalScrollBar() && m_pMainView->verticalScrollBar()) {
        connect(m_pMainView->horizontalScrollBar(), &QScrollBar::actionTriggered, this,
                &main_view_navigator::doScrollbarChanged);
        connect(m_pMainView->verticalScrollBar(), &QScrollBar::actionTriggered, this,
                &main_view_navigator::doScrollbarChanged);
        connect(m_pMainView, &main_view::onViewMoved, this, &main_view_navigator::doMainViewMoved);
    }
    qRegisterMetaType<model::project_ptr>("model::project_ptr");
    connect(window, SIGNAL(onProjectLoaded(model::project_ptr)), this,
            SLOT(doProjectLoaded(model::project_ptr)));
    connect(m_pScene, &QGraphicsScene::sceneRectChanged, this,
            &main_view_navigator::doSceneRectChanged);
    connect(m_pScene, &QGraphicsScene::selectionChanged, this,
            &main_view_navigator::doSceneSelectionChanged);
    m_timerPicture.setSingleShot(true);
    m_timerPicture.setInterval(pictureQuietMs);
    connect(&m_timerPicture, &QTimer::timeout, this, [this] {
        m_bPictureStale = true;
        viewport()->update();
    });
    connect(m_pScene, &QGraphicsScene::changed, this, &main_view_navigator::doSceneChanged);
    doSceneRectChanged(m_pScene->sceneRect());
}

void main_view_navigator::doSceneChanged()
{
    m_timerPicture.start();
}

void main_view_navigator::drawPicture()
{
    const qreal ratio = viewport()->devicePixelRatioF();
    m_picture = QPixmap(viewport()->size() * ratio);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(viewport()->palette().color(viewport()->backgroundRole()));
    if (m_pScene) {
        QPainter painter(&m_picture);
        painter.setRenderHints(renderHints());
        const QRectF target(QPointF(0.0, 0.0), QSizeF(viewport()->size()));
        m_pScene->render(&painter, target, mapToScene(viewport()->rect()).boundingRect(), Qt::IgnoreAspectRatio);
    }
    m_bPictureStale = false;
}

void main_view_navigator::paintEvent(QPaintEvent *event)
{
    if (m_bPictureStale || m_picture.deviceIndependentSize().toSize() != viewport()->size())
        drawPicture();
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, m_picture);
}

void main_view_navigator::doSceneRectChanged(const QRectF &rect)
{
    // Without a project there is no view to show: no frame.
    if (m_pMover)
        m_pMover->setVisible(m_pScene && m_pScene->hasProject());
    if (m_bMoving || m_bInEvent || (m_pScene && m_pScene->isLoadingProject()))
        return;
    const tools::scoped_in_event inEvent(m_bInEvent, true, -1);
    // Fitting again draws the whole mini-map again: only when it changed.
    if (rect != m_rectFitted || viewport()->size() != m_sizeFitted) {
        setSceneRect(rect);
        fitInView(rect, Qt::KeepAspectRatio);
        m_rectFitted = rect;
        m_sizeFitted = viewport()->size();
        m_bPictureStale = true;
    }
    if (!m_pMainView || !m_pMainView->viewport() || !m_pMover)
        return;
    m_pMainView->setSceneRect(rect);
    const QRectF visible = m_pMainView->mapToScene(m_pMainView->viewport()->rect()).boundingRect();
    const QRect shown = mapFromScene(visible).boundingRect();
    m_pMover->setFixedSize(shown.size());
    m_pMover->move(shown.topLeft());
}

void main_view_navigator::doScrollbarChanged(int action)
{
    Q_UNUSED(action);
    if (m_pScene)
        doSceneRectChanged(m_pScene->sceneRect());
}

void main_view_navigator::doProjectLoaded(model::project_ptr p)
{
    Q_UNUSED(p);
    if (m_pScene)
        doSceneRectChanged(m_pScene->sceneRect());
}

void main_view_navigator::doMainViewMoved()
{
    if (m_pScene)
        doSceneRectChanged(m_pScene->sceneRect());
}

void main_view_navigator::doSceneSelectionChanged()
{
    QTimer::singleShot(100, this, &main_view_navigator::doMainViewMoved);
}

void main_view_navigator::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (m_pScene)
        doSceneRectChanged(m_pScene->sceneRect());
}

} // namespace view
