#include "core/view/diagram/main_view_navigator.h"

#include "core/plugin/host.h"
#include "core/tools/scoped_in_event.h"
#include "core/view/diagram/base_item.h"
#include "core/view/diagram/box_shadow.h"
#include "core/view/diagram/box_text.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/scene.h"

#include <QCursor>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace view {

namespace {

// How long the scene stays unchanged before the mini-map is drawn again.
constexpr int pictureQuietMs = 300;
// The margin QGraphicsView::fitInView leaves round a fitted rectangle.
constexpr qreal fitMargin = 2.0;
// Items smaller than this in both directions on the mini-map are not seen.
constexpr qreal unseenPixels = 0.5;

// The shadow of a box with one, drawn where the box lies in the mini-map.
// Its picture is made with the box's corner on a whole pixel, so boxes of
// one size share a picture instead of one per box and sub-pixel place.
void drawShadow(QPainter &painter, const QGraphicsItem &item, const QTransform &toPicture)
{
    const auto *shadow = qobject_cast<const box_shadow *>(item.graphicsEffect());
    if (!shadow || !shadow->isEnabled())
        return;
    const QPointF corner = toPicture.map(QPointF(0.0, 0.0));
    const QPointF snap(std::round(corner.x()) - corner.x(), std::round(corner.y()) - corner.y());
    const QTransform snapped = toPicture * QTransform::fromTranslate(snap.x(), snap.y());
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QPoint at;
    const QPixmap picture = shadow->shadowPicture(snapped, ratio, at);
    if (picture.isNull())
        return;
    painter.setWorldTransform(QTransform());
    painter.drawPixmap(at, picture);
}

// The scene's boxes, frames and connectors (its items without parent) in
// their stacking order, without sorting every row of every box.
QList<QGraphicsItem *> drawnItems(const view::scene &diagram)
{
    QList<QGraphicsItem *> items;
    const auto add = [&items](const auto &list) {
        for (const auto &each : list)
            items.append(each.second);
    };
    add(diagram.getListOfNamespaceItems());
    add(diagram.getListOfEntityItems());
    add(diagram.getListOfEnumerationItems());
    add(diagram.getListOfCommentItems());
    add(diagram.getListOfRelationshipItems());
    std::stable_sort(items.begin(), items.end(),
                     [](const QGraphicsItem *a, const QGraphicsItem *b) { return a->zValue() < b->zValue(); });
    return items;
}

bool drawnBehind(const QGraphicsItem *child)
{
    return child->zValue() < 0.0 || (child->flags() & QGraphicsItem::ItemStacksBehindParent);
}

// `item` and its children as the scene draws them, in their stacking order,
// through `scene`'s transform onto the mini-map, each painted straight
// (no item is first drawn into a picture of its own for an effect). What
// falls within half a pixel is not drawn; the hover highlight of the main
// view is not shown here.
void drawItem(QPainter &painter, QGraphicsItem &item, const QTransform &scene, const QPalette &palette)
{
    if (!item.isVisible())
        return;
    const QTransform toPicture = item.sceneTransform() * scene;
    const QRectF shown = toPicture.mapRect(item.boundingRect());
    if (shown.width() < unseenPixels && shown.height() < unseenPixels)
        return;
    painter.setWorldTransform(toPicture);
    // The rows and headers of a box draw nothing where text is not legible.
    QList<QGraphicsItem *> children;
    if (!dynamic_cast<const base_item *>(&item) || box_text::isTextLegible(painter))
        children = item.childItems();
    std::stable_sort(children.begin(), children.end(), [](const QGraphicsItem *a, const QGraphicsItem *b) {
        return drawnBehind(a) != drawnBehind(b) ? drawnBehind(a) : a->zValue() < b->zValue();
    });
    const auto front = std::find_if(children.begin(), children.end(),
                                    [](const QGraphicsItem *child) { return !drawnBehind(child); });
    for (auto child = children.begin(); child != front; ++child)
        drawItem(painter, **child, scene, palette);
    drawShadow(painter, item, toPicture);
    if (!(item.flags() & QGraphicsItem::ItemHasNoContents)) {
        QStyleOptionGraphicsItem option;
        option.palette = palette;
        option.exposedRect = item.boundingRect();
        option.rect = option.exposedRect.toAlignedRect();
        option.state = QStyle::State_None;
        if (item.isEnabled())
            option.state |= QStyle::State_Enabled;
        if (item.isSelected())
            option.state |= QStyle::State_Selected;
        painter.save();
        painter.setWorldTransform(toPicture);
        item.paint(&painter, &option, nullptr);
        painter.restore();
    }
    for (auto child = front; child != children.end(); ++child)
        drawItem(painter, **child, scene, palette);
}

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

// The navigator draws the scene from its own picture and is not one of the
// scene's views: the scene pads each shadowed box by its shadow as seen in
// every view, which at the mini-map's scale reaches hundreds of scene units,
// and the main view would then draw boxes far outside what it repaints.
main_view_navigator::main_view_navigator(view::scene *diagram, main_view *mainView, QWidget *parent)
    : QGraphicsView(parent), m_pScene(diagram), m_pMainView(mainView)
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
        drawScene(painter);
    }
    m_bPictureStale = false;
}

void main_view_navigator::drawScene(QPainter &painter) const
{
    const QRectF target(QPointF(0.0, 0.0), QSizeF(viewport()->size()));
    const QRectF source = mapToScene(viewport()->rect()).boundingRect();
    if (source.isEmpty())
        return;
    const QTransform scene = QTransform::fromTranslate(-source.left(), -source.top())
                             * QTransform::fromScale(target.width() / source.width(),
                                                     target.height() / source.height());
    if (m_pScene->backgroundBrush().style() != Qt::NoBrush) {
        painter.setWorldTransform(scene);
        painter.fillRect(source, m_pScene->backgroundBrush());
    }
    const QPalette palette = m_pScene->palette();
    for (QGraphicsItem *item : drawnItems(*m_pScene))
        drawItem(painter, *item, scene, palette);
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
    // The fit is made afresh each time: one made while the dock was hidden
    // or not yet laid out (during a load, a layout or its undo) can be left
    // offset although the rectangle and the size are the same. The
    // mini-map is drawn again only when what it shows changed.
    const QRectF shownBefore = mapToScene(viewport()->rect()).boundingRect();
    fitInViewport(rect);
    if (rect != m_rectFitted || viewport()->size() != m_sizeFitted
        || mapToScene(viewport()->rect()).boundingRect() != shownBefore) {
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

void main_view_navigator::fitInViewport(const QRectF &rect)
{
    const QRectF area = QRectF(viewport()->rect()).adjusted(fitMargin, fitMargin, -fitMargin, -fitMargin);
    if (rect.isEmpty() || area.isEmpty())
        return;
    const qreal ratio = std::min(area.width() / rect.width(), area.height() / rect.height());
    // The view shows exactly the viewport's share of the scene around the
    // rectangle's middle, so that it has nothing to scroll or align. The fit
    // starts from no transform: one kept from an earlier fit leaves the
    // view's scroll offsets of then.
    const QSizeF shown(viewport()->width() / ratio, viewport()->height() / ratio);
    resetTransform();
    setSceneRect(QRectF(rect.center() - QPointF(shown.width() / 2.0, shown.height() / 2.0), shown));
    setTransform(QTransform::fromScale(ratio, ratio));
    centerOn(rect.center());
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
