// The diagram's clicks: the selection that a press makes is told to the
// window after the release.
#include "core/view/diagram/scene.h"

#include <QGraphicsSceneMouseEvent>

namespace view {

void scene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_bLeftButtonDown = event->button() == Qt::LeftButton;
    QGraphicsScene::mousePressEvent(event);
}

void scene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_bLeftButtonDown = false;
    if (m_bSelectionReportHeld)
        doSelectionChanged();
}

} // namespace view
