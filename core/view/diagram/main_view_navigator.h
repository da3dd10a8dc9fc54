#pragma once

// The navigator dock's mini-map: the whole scene fitted into a small view,
// veiled outside the part the main view shows (the overlay), with a frame
// (the mover) that the user drags to scroll the main view. The mini-map is
// drawn once into a picture, drawn again only after the scene changed (and
// has been quiet for a moment) or the fit did: scrolling the main view
// moves the mover over that picture and draws no item.

#include "core/model/support/model_fwd.h"

#include <QGraphicsView>
#include <QPoint>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QTimer>
#include <QWidget>

namespace view {

class main_view;
class main_view_navigator;
class scene;

// Covers the navigator and veils everything outside its child, the mover.
class main_view_navigator_transparent : public QWidget
{
    Q_OBJECT

public:
    explicit main_view_navigator_transparent(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The main view's visible part as seen in the navigator; a left drag moves
// it inside the overlay and centres the main view on its centre.
class main_view_navigator_mover : public QWidget
{
    Q_OBJECT

public:
    main_view_navigator_mover(view::main_view_navigator *navigator, QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    view::main_view_navigator *m_pNavigator;
    QPoint m_ptPress;
    QPoint m_ptLastGlobal;
};

class main_view_navigator : public QGraphicsView
{
    Q_OBJECT

public:
    main_view_navigator(view::scene *diagram, view::main_view *view, QWidget *parent);

    // Overlay, mover and connections; nothing without a registered main
    // window or without scene.
    void init();

    view::main_view *getMainView() const { return m_pMainView; }
    main_view_navigator_mover *getMover() const { return m_pMover; }
    main_view_navigator_transparent *getOverlay() const { return m_pOverlay; }
    // Set by the mover while it is dragged: the navigator does not refit.
    bool isMoving() const { return m_bMoving; }
    void setMoving(bool moving) { m_bMoving = moving; }

public slots:
    // Fits the scene rectangle into the navigator and gives the mover the
    // main view's visible part; nothing while dragged or loading.
    void doSceneRectChanged(const QRectF &rect);
    void doScrollbarChanged(int action);
    void doProjectLoaded(model::project_ptr p);
    void doMainViewMoved();
    // The mover follows 100 ms later, once the main view has scrolled.
    void doSceneSelectionChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // `rect` fitted into the viewport, whole and centred, keeping its aspect
    // ratio, as QGraphicsView::fitInView does for a view of a scene.
    void fitInViewport(const QRectF &rect);
    // The scene drawn as the navigator shows it, at the viewport's size.
    void drawPicture();
    // Every item of the scene painted straight through the fit, with the
    // boxes' shadows drawn from pictures shared by boxes of one size: at
    // this scale rows and texts draw nothing, and a render of the scene
    // would draw each box through its shadow effect.
    void drawScene(QPainter &painter) const;
    void doSceneChanged();

    // Neither owned; the window may destroy them before the navigator.
    QPointer<view::scene> m_pScene;
    QPointer<view::main_view> m_pMainView;
    main_view_navigator_mover *m_pMover = nullptr;
    main_view_navigator_transparent *m_pOverlay = nullptr;
    bool m_bMoving = false;
    bool m_bInEvent = false;
    // The fit last made: the scene rectangle and the viewport's size.
    QRectF m_rectFitted;
    QSize m_sizeFitted;
    QPixmap m_picture;
    bool m_bPictureStale = true;
    // Restarted by each change of the scene; the picture is drawn again
    // when it runs out.
    QTimer m_timerPicture;
};

} // namespace view
