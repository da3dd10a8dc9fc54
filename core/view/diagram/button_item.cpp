/*
 * Draws a property row's button and passes its mouse releases on to the row, which decides what
 * the click does.
 */
#include "core/view/diagram/button_item.h"

#include "core/view/diagram/property_item.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace view {

button_item::button_item(const QPixmap &pixmap, property_item *owner)
    : QGraphicsPixmapItem(pixmap, owner), m_pOwner(owner)
{
}

button_item::~button_item() = default;

void button_item::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QGraphicsPixmapItem::paint(painter, option, widget);
    if (!painter || !option || !(option->state & QStyle::State_MouseOver))
        return;
    // The frame stands 2 units outside the picture on each side: a picture 16 wide gets a frame
    // from -2 to 18.
    painter->setPen(QColor(125, 125, 125));
    painter->drawRoundedRect(QRectF(-2.0, -2.0, pixmap().width() + 4.0, pixmap().height() + 4.0), 2.0,
                             2.0, Qt::AbsoluteSize);
}

void button_item::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPixmapItem::mouseReleaseEvent(event);
    if (!m_pOwner)
        return;
    event->accept();
    // The owner is called last, after the event is accepted, and receives this button to tell
    // which one was clicked.
    m_pOwner->doButtonClicked(this);
}

// Left empty so that the base class's dragging of movable items does not run.
void button_item::mouseMoveEvent(QGraphicsSceneMouseEvent *) {}

} // namespace view
