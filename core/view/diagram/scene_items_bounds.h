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

struct items_bounds
{
    QRectF shown; // the shown items only
    QRectF all;   // hidden ones included
};

// The unions of the scene bounding rectangles of the items. `previousShown`
// is any earlier answer's `shown` (a null one reads every item).
items_bounds itemsBoundsFrom(const QGraphicsScene &diagram, const QRectF &previousShown);

} // namespace view
