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

// Whether the scene's index finds the item: shown, and not fully
// transparent (the index leaves out an opacity below 0.001).
bool isFoundByIndex(const QGraphicsItem *item)
{
    return item->isVisible() && item->effectiveOpacity() >= 0.001;
}

QRectF unionOfShownItems(const QList<QGraphicsItem *> &items)
{
    QRectF bounds;
    for (const QGraphicsItem *item : items)
        if (isFoundByIndex(item))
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

// The shown items' bounds, each edge looked for among the items that reach
// past the seed's edge; none when an edge is not found there.
std::optional<QRectF> edgesFrom(const QGraphicsScene &diagram, const QRectF &seed)
{
    const auto lesser = [](qreal a, qreal b) { return qMin(a, b); };
    const auto greater = [](qreal a, qreal b) { return qMax(a, b); };
    const std::optional<qreal> left = outermostIn(
        diagram, QRectF(QPointF(-farAway, -farAway), QPointF(seed.left() + edgeDepth, farAway)),
        [](const QRectF &rect) { return rect.left(); }, lesser);
    const std::optional<qreal> right = outermostIn(
        diagram, QRectF(QPointF(seed.right() - edgeDepth, -farAway), QPointF(farAway, farAway)),
        [](const QRectF &rect) { return rect.right(); }, greater);
    const std::optional<qreal> top = outermostIn(
        diagram, QRectF(QPointF(-farAway, -farAway), QPointF(farAway, seed.top() + edgeDepth)),
        [](const QRectF &rect) { return rect.top(); }, lesser);
    const std::optional<qreal> bottom = outermostIn(
        diagram, QRectF(QPointF(-farAway, seed.bottom() - edgeDepth), QPointF(farAway, farAway)),
        [](const QRectF &rect) { return rect.bottom(); }, greater);
    if (!left || !right || !top || !bottom)
        return std::nullopt;
    return QRectF(QPointF(*left, *top), QPointF(*right, *bottom));
}

// The holders with everything under them, hidden items included; whether
// any of them is shown. Qt keeps each item's rectangle of its children,
// hidden ones included, up to date.
QRectF unionOfHolders(const QList<const QGraphicsItem *> &holders, bool &anyShown)
{
    QRectF bounds;
    for (const QGraphicsItem *holder : holders) {
        anyShown = anyShown || holder->isVisible();
        bounds |= holder->sceneBoundingRect() | holder->mapRectToScene(holder->childrenBoundingRect());
    }
    return bounds;
}

} // namespace

items_bounds itemsBoundsFrom(const QGraphicsScene &diagram, const QRectF &previous,
                             const QList<const QGraphicsItem *> *hiddenHolders)
{
    QRectF hidden;
    bool anyShown = false;
    QList<QGraphicsItem *> items;
    if (hiddenHolders) {
        hidden = unionOfHolders(*hiddenHolders, anyShown);
    } else {
        // The index does not find hidden or transparent items: they are read
        // one by one.
        items = diagram.items(Qt::SortOrder(-1));
        for (const QGraphicsItem *item : std::as_const(items)) {
            if (isFoundByIndex(item))
                anyShown = true;
            else
                hidden |= item->sceneBoundingRect();
        }
    }
    if (!anyShown)
        return {QRectF(), hidden};
    std::optional<QRectF> shown = previous.isNull() ? std::nullopt : edgesFrom(diagram, previous);
    // A child that its box clips reaches past where the index finds it: the
    // holders' own edges lead to the box, and the index to the child.
    if (!shown && hiddenHolders && !hidden.isNull())
        shown = edgesFrom(diagram, hidden);
    if (!shown) {
        if (items.isEmpty())
            items = diagram.items(Qt::SortOrder(-1));
        shown = unionOfShownItems(items);
    }
    return {*shown, *shown | hidden};
}

} // namespace view
