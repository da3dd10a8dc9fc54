#pragma once

// The rectangle that holds every item of a scene, found through the scene's
// index from an earlier answer: each edge is looked for among the items that
// reach past the earlier edge, so that an edit far from the edges reads a few
// shown items instead of all. The answer is the same as the union of the
// scene bounding rectangles of every item, hidden ones included, as
// QGraphicsScene::itemsBoundingRect() gives it.

#include <QList>
#include <QRectF>

class QGraphicsItem;
class QGraphicsScene;

namespace view {

struct items_bounds
{
    QRectF shown; // the items that the index finds: shown, not transparent
    QRectF all;   // hidden ones included
};

// The unions of the scene bounding rectangles of the items. `previousShown`
// is any earlier answer's `shown` (a null one reads every item).
// `hiddenHolders`, when given, are items under which every hidden item of
// the scene lies (a diagram's boxes, frames and connectors): the hidden items
// are then taken from the rectangle of the holders' children, which Qt keeps
// for each item, instead of reading every item of the scene, and an edge not
// found past the earlier one is looked for past the holders' edge. Qt's
// rectangle of a box's children ends at the box when it clips them: a
// hidden child past its clip, or a shown one past its clip and past the
// holders' edge while its box lies further in, is then left out.
items_bounds itemsBoundsFrom(const QGraphicsScene &diagram, const QRectF &previousShown,
                             const QList<const QGraphicsItem *> *hiddenHolders = nullptr);

} // namespace view
