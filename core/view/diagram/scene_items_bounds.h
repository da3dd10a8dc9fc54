#pragma once

// The rectangle that holds every item of a scene, found through the scene's
// index from an earlier answer: each edge is looked for among the items that
// reach past the earlier edge, so that an edit far from the edges reads a few
// shown items instead of all. The answer is the same as the union of the
// scene bounding rectangles of every item, hidden ones included, as
// QGraphicsScene::itemsBoundingRect() gives it.

#include <QRectF>

class QGraphicsScene;

namespace view {

// The union of the scene bounding rectangles of every item. `previous` is
// any earlier answer (a null one reads every item).
QRectF itemsBoundsFrom(const QGraphicsScene &diagram, const QRectF &previous);

} // namespace view
