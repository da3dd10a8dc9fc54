#include "core/view/diagram/top_item_bounds.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

namespace view {

namespace {

void addSubtree(const QGraphicsItem &item, QRectF &bounds, qsizetype &items)
{
    bounds |= item.sceneBoundingRect();
    ++items;
    for (const QGraphicsItem *child : item.childItems())
        addSubtree(*child, bounds, items);
}

} // namespace

top_item_bounds::kept_union top_item_bounds::read(const QGraphicsItem &top)
{
    kept_union kept;
    kept.own = top.sceneBoundingRect();
    kept.children = top.childrenBoundingRect();
    addSubtree(top, kept.bounds, kept.items);
    return kept;
}

bool top_item_bounds::isCurrent(const kept_union &kept, const QGraphicsItem &top)
{
    return kept.own == top.sceneBoundingRect() && kept.children == top.childrenBoundingRect();
}

std::optional<QRectF> top_item_bounds::of(const QGraphicsScene &diagram, const QList<const QGraphicsItem *> &tops)
{
    const qsizetype sceneItems = diagram.items(Qt::SortOrder(-1)).size();
    // Two passes: the second reads every item again, for a change that the
    // kept rectangles do not show (a child added or removed in place).
    for (const bool readAll : {false, true}) {
        ++m_pass;
        QRectF bounds;
        qsizetype items = 0;
        for (const QGraphicsItem *top : tops) {
            auto kept = m_kept.find(top);
            if (kept == m_kept.end())
                kept = m_kept.insert(top, read(*top));
            else if (readAll || !isCurrent(*kept, *top))
                *kept = read(*top);
            kept->pass = m_pass;
            bounds |= kept->bounds;
            items += kept->items;
        }
        // Items no longer listed were removed: their rectangles go.
        if (m_kept.size() != tops.size())
            m_kept.removeIf([this](const auto &kept) { return kept.value().pass != m_pass; });
        if (items == sceneItems)
            return bounds;
    }
    return std::nullopt;
}

void top_item_bounds::forget(const QGraphicsItem *top)
{
    m_kept.remove(top);
}

void top_item_bounds::clear()
{
    m_kept.clear();
}

} // namespace view
