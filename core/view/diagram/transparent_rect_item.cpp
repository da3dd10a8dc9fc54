/*
 * An empty paint() override keeps the base class from drawing the rectangle's pen and brush.
 */
#include "core/view/diagram/transparent_rect_item.h"

namespace view {

transparent_rect_item::transparent_rect_item(QGraphicsItem *parent) : QGraphicsRectItem(parent) {}

void transparent_rect_item::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) {}

} // namespace view
