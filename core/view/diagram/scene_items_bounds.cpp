#include "core/view/diagram/scene_items_bounds.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <optional>

namespace view {

namespace {

// Far beyond any diagram: the half-planes are rectangles of this reach.
constexpr qreal farAway = 1e9;
// How far inside the earlier edge an item counts as reaching it.
constexpr qreal edgeDepth = 1.0;

QRectF unionOfShownItems(const QList<QGraphicsItem *> &items)
{
    QRectF bounds;
    for (const QGraphicsItem *item : items)
        if (item->isVisible())
            bounds |= item->sceneBoundingRect();
    return bounds;
}

// The items' outermost coordinate on one side, among the items that touch
// the half-plane; none when no item does, for then the edge lies further in.
// The index finds shown items only.
template <class Edge, class Outer>
std::optional<qreal> outermostIn(const QGraphicsScene &diagram, const QRectF &halfPlane, Edge edge, Outer outer)
{
    std::optional<qreal> found;
    for (const QGraphicsItem *item :
         diagram.items(halfPlane, Qt::IntersectsItemBoundingRect, Qt::SortOrder(-1), QTransform())) {
        const QRectF rect = item->sceneBoundingRect();
        if (rect.isNull())
            continue;
        found = found ? outer(*found, edge(rect)) : edge(rect);
    }
    return found;
}

} // namespace

items_bounds itemsBoundsFrom(const QGraphicsScene &diagram, const QRectF &previous)
{
    // Hidden items are few (closed sections, connectors during a drag) and
    // the index does not find them: they are read one by one.
    const QList<QGraphicsItem *> items = diagram.items(Qt::SortOrder(-1));
    QRectF hidden;
    bool anyShown = false;
    for (const QGraphicsItem *item : items) {
        if (item->isVisible())
            anyShown = true;
        else
            hidden |= item->sceneBoundingRect();
    }
    if (!anyShown)
        return {QRectF(), hidden};
    std::optional<qreal> left;
    std::optional<qreal> right;
    std::optional<qreal> top;
    std::optional<qreal> bottom;
    if (!previous.isNull()) {
        const auto lesser = [](qreal a, qreal b) { return qMin(a, b); };
        const auto greater = [](qreal a, qreal b) { return qMax(a, b); };
        left = outermostIn(
            diagram, QRectF(QPointF(-farAway, -farAway), QPointF(previous.left() + edgeDepth, farAway)),
            [](const QRectF &rect) { return rect.left(); }, lesser);
        right = outermostIn(
            diagram, QRectF(QPointF(previous.right() - edgeDepth, -farAway), QPointF(farAway, farAway)),
            [](const QRectF &rect) { return rect.right(); }, greater);
        top = outermostIn(
            diagram, QRectF(QPointF(-farAway, -farAway), QPointF(farAway, previous.top() + edgeDepth)),
            [](const QRectF &rect) { return rect.top(); }, lesser);
        bottom = outermostIn(
            diagram, QRectF(QPointF(-farAway, previous.bottom() - edgeDepth), QPointF(farAway, farAway)),
            [](const QRectF &rect) { return rect.bottom(); }, greater);
    }
    const QRectF shown = left && right && top && bottom ? QRectF(QPointF(*left, *top), QPointF(*right, *bottom))
                                                       : unionOfShownItems(items);
    return {shown, shown | hidden};
}

} // namespace view
