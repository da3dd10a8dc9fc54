/*
 * Shows the diagram scene and turns wheel, keyboard and mouse input into zooming, scrolling,
 * selecting and menu requests. The transform and the scroll bars hold the live zoom and position;
 * the mapped members are only a snapshot, filled when the state is saved and applied when it is
 * restored. Zoom changes go through one range-checked setter, and changes to the visible part are
 * announced by a signal. Whether Control is held is kept as a flag that decides between band
 * selection and hand dragging and lets the wheel zoom.
 */
#include "core/view/diagram/main_view.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_register.h"
#include "core/tools/prompter.h"
#include "core/undo_redo/undo_host.h"
#include "core/view/diagram/scene.h"
#include "core/view/view_record_stream.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

template <>
void kz::register_class(kz::KzClass<view::main_view> &descriptor)
{
    using view::main_view;
    // The table and column names are the stored format: they must match the existing database, or
    // saved views are no longer found.
    descriptor.setName(QStringLiteral("t_view_main_view"));
    kz::KzDataMemberX<main_view> *members = descriptor.dataMemberX();
    members->id(&main_view::m_id, QStringLiteral("id"));
    members->add(&main_view::m_posX, QStringLiteral("pos_x"));
    members->add(&main_view::m_posY, QStringLiteral("pos_y"));
    members->add(&main_view::m_zoomPercent, QStringLiteral("zoom_percent"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, main_view)

namespace view {

namespace {

// Step and limits are in percent of the original size; one wheel event changes the zoom by 10
// points, whatever the size of its delta.
constexpr int mainViewZoomStep = 10;
constexpr int mainViewMinZoom = 10;
constexpr int mainViewMaxZoom = 300;

} // namespace

TVL_VIEW_RECORD_STREAM_OPERATORS(main_view)

main_view::main_view() = default;

// Only this constructor calls init(); a default-constructed object keeps Qt's own view settings.
main_view::main_view(view::scene *diagram, QWidget *parent) : QGraphicsView(diagram, parent)
{
    init();
}

void main_view::init()
{
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragMode(QGraphicsView::RubberBandDrag);
}

double main_view::getZoomFactor() const
{
    // The horizontal scale stands for the whole zoom, which holds as long as the view is scaled
    // equally on both axes, as setZoomPercent does.
    return transform().m11();
}

int main_view::getZoomPercent() const
{
    // The small allowance keeps a scale of exactly 2.5 reached through
    // rounded factors from reading 249.
    return int(100.0 * getZoomFactor() + 1e-9);
}

bool main_view::setZoomPercent(int percent)
{
    // scale() multiplies the current transform, so the wanted percentage becomes a relative
    // factor: going from 50 to 100 gives 2.0. A value outside the limits is refused only if it
    // leads further away: 310 is refused at 300, but accepted at 320. Zero and negative values
    // give a factor below 1 and are refused too.
    const double factor = (percent / 100.0) / getZoomFactor();
    if ((percent < mainViewMinZoom && factor < 1.0) || (percent > mainViewMaxZoom && factor > 1.0))
        return false;
    scale(factor, factor);
    emit onViewZoomed(getZoomPercent());
    emit onViewMoved();
    return true;
}

void main_view::showWhole(const QRectF &rect)
{
    // An empty rectangle or viewport would make the divisions below meaningless, so the view stays
    // as it is.
    const QSizeF room = viewport()->size();
    if (rect.isEmpty() || room.isEmpty())
        return;
    // The tighter direction decides: a 4000 x 1000 rectangle in a 1000 x 500 viewport gives
    // min(0.25, 0.5), so 25 %. The zoom is only ever reduced here; a rectangle that already fits
    // is just centred. Rounding down keeps the edges inside, since 25.7 % rounded up would cut
    // them off.
    const double fit = std::min(room.width() / rect.width(), room.height() / rect.height());
    if (fit < getZoomFactor())
        (void)setZoomPercent(std::max(mainViewMinZoom, int(std::floor(100.0 * fit)))); // at least 10 %: never refused
    centerOn(rect.center());
    emit onViewMoved();
}

void main_view::setScrollView(const QPoint &delta)
{
    // The delta is subtracted so that the content follows it: a positive x moves the picture to
    // the right. The scroll bars clamp the result to their range.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
    emit onViewMoved();
}

QSqlError main_view::restoreState()
{
    // A view that was never saved is not an error; it keeps its current zoom and position.
    if (!kz::dao::exist(*this).getValue())
        return QSqlError();
    const QSqlError error = kz::dao::fetch_by_id(*this);
    if (error.isValid()) {
        tools::prompter::current().critical(this, QStringLiteral("Tavrelo"),
                                            tr("An error occurred loading the main view state :\n")
                                                + error.text());
        return error;
    }
    // The zoom has to come first: it sets the range of the scroll bars, and a position set before
    // it could be clamped to the old range. A stored zoom that the setter refuses leaves the scale
    // as it is.
    setZoomPercent(m_zoomPercent);
    horizontalScrollBar()->setValue(m_posX);
    verticalScrollBar()->setValue(m_posY);
    return QSqlError();
}

QSqlError main_view::saveState()
{
    // Viewer mode writes nothing and reports success. Without a host the state is saved as usual.
    const undo_redo::undo_host *host = undo_redo::undo_host::instance();
    if (host && host->isViewerMode())
        return QSqlError();
    // The members may be out of date until here, so they are refreshed from the live view just
    // before the write.
    m_posX = horizontalScrollBar()->value();
    m_posY = verticalScrollBar()->value();
    m_zoomPercent = getZoomPercent();
    const QSqlError error = kz::dao::save(*this);
    if (error.isValid())
        tools::prompter::current().critical(this, QStringLiteral("Tavrelo"),
                                            tr("An error occurred saving the main view state :\n")
                                                + error.text());
    return error;
}

void main_view::setControlHeld(bool held)
{
    // Flag and drag mode change together, so callers use this method and do not set either alone.
    m_bControlHeld = held;
    setDragMode(held ? QGraphicsView::ScrollHandDrag : QGraphicsView::RubberBandDrag);
}

void main_view::wheelEvent(QWheelEvent *event)
{
    // The wheel event carries the keyboard's modifiers also when another
    // widget has the focus and the view never saw Control pressed.
    if (!m_bControlHeld && !event->modifiers().testFlag(Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        event->accept();
        return;
    }
    const QPoint mouse = event->position().toPoint();
    // The scene point under the mouse is noted before scaling, because the same pixel shows
    // another point afterwards.
    const QPointF underMouse = mapToScene(mouse);
    const int delta = event->angleDelta().y();
    int percent = getZoomPercent();
    if (delta < 0)
        percent -= mainViewZoomStep;
    else if (delta > 0)
        percent += mainViewZoomStep;
    // A step past a limit is refused whole, not shortened: from 295 a step up asks for 305 and the
    // zoom stays at 295. The ignored event can then go on to the parent widget.
    if (!setZoomPercent(percent)) {
        event->ignore();
        return;
    }
    // The new scale repaints the whole viewport: bringing the point back
    // under the mouse need not first move the old picture across it.
    const ViewportUpdateMode updates = viewportUpdateMode();
    setViewportUpdateMode(FullViewportUpdate);
    // The distance the noted point has drifted: if it was at (200, 100) and now lies at (220,
    // 110), both bars advance by 20 and 10, which pulls it back under the mouse.
    const QPoint moved = mapFromScene(underMouse) - mouse;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + moved.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + moved.y());
    setViewportUpdateMode(updates);
    emit onViewMoved();
    event->accept();
}

void main_view::keyPressEvent(QKeyEvent *event)
{
    QGraphicsView::keyPressEvent(event);
    if (event->key() == Qt::Key_Control) {
        event->accept();
        setControlHeld(true);
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        // The view holds a plain graphics scene, so the cast also covers having no scene or one of
        // another type; the shortcut then does nothing here.
        if (auto *diagram = dynamic_cast<view::scene *>(scene())) {
            event->accept();
            diagram->doSelectAllEntities();
        }
    }
}

void main_view::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsView::keyReleaseEvent(event);
    if (event->key() == Qt::Key_Control) {
        event->accept();
        setControlHeld(false);
    }
}

void main_view::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    // Compares for the left button alone; with a second button held as well, no signal is sent
    // from here.
    if (event->buttons() == Qt::LeftButton)
        emit onViewMoved();
    // Control released outside the view.
    if (m_bControlHeld && !QApplication::keyboardModifiers().testFlag(Qt::ControlModifier)) {
        event->accept();
        setControlHeld(false);
    }
}

void main_view::mouseReleaseEvent(QMouseEvent *event)
{
    // The scene and its items get the release first; the tests below see what they left behind.
    QGraphicsView::mouseReleaseEvent(event);
    auto *diagram = dynamic_cast<view::scene *>(scene());
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        // A right click on an item is left to that item; only empty ground asks for the project
        // menu.
        if (!itemAt(at) && diagram) {
            event->accept();
            diagram->raiseEvent_ShowCtxMnuProject();
        }
    } else if (event->button() == Qt::LeftButton) {
        // A left release over an item may end the dragging of a box, so the scene rectangle is
        // brought up to date.
        if (itemAt(at)) {
            event->accept();
            if (diagram)
                diagram->doUpdateSceneRect(QList<QString>());
        }
    }
}

void main_view::scrollContentsBy(int dx, int dy)
{
    // After a scroll the view replays its last mouse event, as if the
    // pointer were still where it last was in the viewport. With the pointer
    // elsewhere (the menu, the navigator) that would hover whatever now lies
    // on that spot; a drag still replays, so that the dragged box follows.
    const bool pointerAway = QApplication::mouseButtons() == Qt::NoButton
                             && !viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos()));
    // A view that is already non-interactive also takes the plain path; the other branch would end
    // by switching interaction on for it.
    if (!pointerAway || !isInteractive()) {
        QGraphicsView::scrollContentsBy(dx, dy);
    } else {
        // Without interaction the replayed mouse event does not reach the items. It must be
        // switched back on right after the scroll, or the view would stop reacting to the mouse.
        setInteractive(false);
        QGraphicsView::scrollContentsBy(dx, dy);
        setInteractive(true);
    }
    // The scroll bars announce an action before their value changes: what
    // the view shows is known only now.
    emit onViewMoved();
}

void main_view::resizeEvent(QResizeEvent *event)
{
    // A new size changes the visible part even when no scroll bar moves, so the signal is sent
    // here as well.
    QGraphicsView::resizeEvent(event);
    emit onViewMoved();
}

} // namespace view
