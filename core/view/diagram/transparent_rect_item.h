#pragma once

#include <QGraphicsRectItem>

namespace view {

// An invisible rectangle that holds the rows of one section of a box, so that
// the section is hidden, resized and animated as a whole. Its rectangle gives
// the section height; only its children are drawn.
class transparent_rect_item : public QGraphicsRectItem
{
public:
    explicit transparent_rect_item(QGraphicsItem *parent);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;
};

} // namespace view
