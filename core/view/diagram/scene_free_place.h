#pragma once

// Answers the two questions that place a new box clear of the others (does
// a place touch an entity or enumeration box; does it touch any item) as
// the scene's item query answers them, without walking every item of the
// scene at each step. The top-level items are kept in a grid by the
// region they and their children cover: a place that no region reaches is
// free, a place that clearly overlaps a visible box is taken, and any
// other place is asked of the scene itself.

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRectF>

class QGraphicsItem;
class QGraphicsScene;

namespace view {

class scene_free_place
{
public:
    // Indexes every top-level item of the scene as it is now.
    explicit scene_free_place(const QGraphicsScene &scene);

    // Indexes the top-level item again after it was added, moved, grown or
    // changed its children.
    void update(QGraphicsItem *item);

    // Whether an entity or enumeration box other than `self` touches the
    // place.
    bool touchesBox(const QRectF &place, const QGraphicsItem *self) const;
    // Whether any item, `self` included, touches the place.
    bool isTaken(const QRectF &place) const;

private:
    enum class answer { free, taken, ask_scene };

    // What the index knows of the place; with `boxesOnly`, only entity and
    // enumeration boxes other than `self` count.
    answer lookUp(const QRectF &place, bool boxesOnly, const QGraphicsItem *self) const;
    QList<QPoint> cellsOf(const QRectF &region) const;
    static QRectF regionOf(const QGraphicsItem *item);

    const QGraphicsScene &m_scene;
    QHash<QPoint, QList<QGraphicsItem *>> m_cells;
    QHash<QGraphicsItem *, QRectF> m_regions;
};

} // namespace view
