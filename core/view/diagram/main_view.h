#pragma once

// The diagram's large view in the main window's "Entities viewer" tab. It
// scrolls, zooms with Control and the mouse wheel, with or without keyboard
// focus (10 to 300 %, only a change back toward that range outside it), selects by rubber band, raises the
// project's context menu on empty space, hovers after a scroll only what lies
// under the pointer, and stores its scroll position and
// zoom in the project file: the single row (id 1) of "t_view_main_view".

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"

#include <QGraphicsView>
#include <QPoint>
#include <QSqlError>

class QDataStream;

namespace view {

class scene;

class main_view : public QGraphicsView
{
    Q_OBJECT

    friend void kz::register_class<kz::KzClass<view::main_view>>(
        kz::KzClass<view::main_view> &descriptor);

public:
    // A record of the mapping layer, without scene.
    main_view();
    main_view(view::scene *diagram, QWidget *parent);

    // Render hints, scroll bars as needed, rubber-band selection.
    void init();

    long getId() const { return m_id; }
    // The horizontal scale of the view; the view is only scaled uniformly.
    double getZoomFactor() const;
    // 100 x the zoom factor, truncated.
    int getZoomPercent() const;
    // False, with nothing changed and nothing emitted, for a percent of 9 or
    // less that zooms out or above 300 that zooms in.
    bool setZoomPercent(int percent);
    void setScrollView(const QPoint &delta);
    // Centres `rect`, zooming out first as far as it needs to fit (not below
    // 10 %); a rectangle that fits keeps the zoom.
    void showWhole(const QRectF &rect);

    // The stored row read and applied; nothing without a row. A failed read
    // is shown and changes nothing.
    [[nodiscard]] QSqlError restoreState();
    // Scroll position and zoom written to the row; a failure is shown.
    // Nothing is written in viewer mode (the file is read-only).
    [[nodiscard]] QSqlError saveState();

signals:
    void onViewZoomed(int percent);
    void onViewMoved();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void setControlHeld(bool held);

    long m_id = 1;
    int m_posX = 0;
    int m_posY = 0;
    int m_zoomPercent = 100;
    bool m_bControlHeld = false;
};

QDataStream &operator<<(QDataStream &stream, const main_view &object);
QDataStream &operator>>(QDataStream &stream, main_view &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::main_view, QObject, 0)
KZ_DECLARE_MAPPED_ARCHIVE(view::main_view)
