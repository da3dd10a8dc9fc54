#pragma once

// The rectangle that holds every item of a scene, kept per top-level item:
// each one's union with its descendants is read again only when the item
// changed (its scene rectangle or its children's rectangle),
// so that an edit reads the items it touched instead of all. The answer is
// the same as QGraphicsScene::itemsBoundingRect(), hidden items included.
// A change that the children's rectangle does not show (a row that reaches
// past its clipping box grows further) needs forget() for its top item.
// Where every change is told (touch() and forget()), ofChanges() reads
// only the touched items.

#include <QHash>
#include <QRectF>
#include <QSet>

#include <optional>

class QGraphicsItem;
class QGraphicsScene;

namespace view {

class top_item_bounds
{
public:
    // The union of the scene bounding rectangles of `tops` and of all their
    // descendants; nothing when these are not every item of the scene.
    std::optional<QRectF> of(const QGraphicsScene &diagram, const QList<const QGraphicsItem *> &tops);
    // The same from the last answer and the items touched or forgotten
    // since, when `tops` is the number of top items; nothing without an
    // earlier answer or when a top item came that was not touched.
    std::optional<QRectF> ofChanges(qsizetype tops);
    // The item, added or changed, is read again at the next call; it stays
    // alive until then or is forgotten.
    void touch(const QGraphicsItem *top);
    // The item's union is read again at the next call; a removed item's
    // rectangle is dropped.
    void forget(const QGraphicsItem *top);
    void clear();

private:
    // What the union was read from, and the union with its item count;
    // `pass` tells the call that last listed the item.
    struct kept_union
    {
        QRectF own;
        QRectF children;
        QRectF bounds;
        qsizetype items = 0;
        quint64 pass = 0;
    };
    // The union read from the kept rectangles, checked as of() tells.
    std::optional<QRectF> unionOf(const QGraphicsScene &diagram, const QList<const QGraphicsItem *> &tops);
    static kept_union read(const QGraphicsItem &top);
    static bool isCurrent(const kept_union &kept, const QGraphicsItem &top);
    // Whether a rectangle that goes makes the last answer shrink.
    bool reachesAnEdge(const QRectF &bounds) const;

    QHash<const QGraphicsItem *, kept_union> m_kept;
    quint64 m_pass = 0;
    std::optional<QRectF> m_answer;
    QSet<const QGraphicsItem *> m_touched;
    bool m_bEdgeLeft = false;
};

} // namespace view
