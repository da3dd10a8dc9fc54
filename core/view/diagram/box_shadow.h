#pragma once

// The drop shadow of a box: the picture QGraphicsDropShadowEffect draws (the
// box's outline blurred and offset under it, then the box itself). The
// shadow depends only on the outline as the screen shows it, so it is made
// from the outline alone and kept in the pixmap cache for every box of that
// size at that scale; the box and its rows are then drawn straight through
// the painter, as an item without effect is. A zoom step blurs one picture
// per box size instead of one per box, and no box is first drawn into a
// pixmap of its own.

#include <QGraphicsDropShadowEffect>

class QGraphicsRectItem;
class QPixmap;
class QTransform;

namespace view {

class box_shadow : public QGraphicsDropShadowEffect
{
    Q_OBJECT

public:
    // `box` draws a rounded rectangle of its rect() with its pen() and
    // corners of `cornerRadius`; it owns the effect.
    box_shadow(const QGraphicsRectItem *box, qreal cornerRadius);

    // The shadow under the box drawn through `device`, and the device
    // point of its top left corner; the navigator draws it beside the box.
    QPixmap shadowPicture(const QTransform &device, qreal pixelRatio, QPoint &at) const;

protected:
    void draw(QPainter *painter) override;

private:

    const QGraphicsRectItem *m_box;
    qreal m_cornerRadius;
};

} // namespace view
