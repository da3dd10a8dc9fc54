#pragma once

#include <QGraphicsPixmapItem>

namespace view {

class property_item;

// The edit button of a property row: a frame while the pointer is over it; a
// release of any mouse button opens the row's property for editing. Dragging
// it moves nothing.
class button_item : public QGraphicsPixmapItem
{
public:
    // A child of `owner`.
    button_item(const QPixmap &pixmap, property_item *owner);
    ~button_item() override;

    property_item *getOwner() const { return m_pOwner; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    property_item *m_pOwner;
};

} // namespace view
