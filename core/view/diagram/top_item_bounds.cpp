/*
 * Keeps one rectangle and item count per top-level item in m_kept and joins them into m_answer.
 * of() starts from the full list of top items and checks the result against the scene's item
 * count; ofChanges() starts from m_answer and reads just the items in m_touched. touch() and
 * forget() feed the second path, and m_bEdgeLeft carries over whether a forgotten rectangle may
 * have held an outer edge. ofChanges() gives nothing until of() has succeeded.
 */
#include "core/view/diagram/top_item_bounds.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <utility>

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

// A null rectangle adds nothing to a union, so losing it shrinks nothing. With an answer from 0 to
// 100 both ways, a rectangle from 40 to 100 reaches the right edge, while one from 10 to 90
// reaches none.
bool top_item_bounds::reachesAnEdge(const QRectF &bounds) const
{
    return m_answer && !bounds.isNull()
           && (bounds.left() <= m_answer->left() || bounds.top() <= m_answer->top()
               || bounds.right() >= m_answer->right() || bounds.bottom() >= m_answer->bottom());
}

std::optional<QRectF> top_item_bounds::of(const QGraphicsScene &diagram, const QList<const QGraphicsItem *> &tops)
{
    // Touched items lose their kept rectangle, so unionOf() reads them even where isCurrent()
    // would see no difference.
    for (const QGraphicsItem *top : std::as_const(m_touched))
        m_kept.remove(top);
    m_touched.clear();
    m_bEdgeLeft = false;
    m_answer = unionOf(diagram, tops);
    return m_answer;
}

std::optional<QRectF> top_item_bounds::unionOf(const QGraphicsScene &diagram, const QList<const QGraphicsItem *> &tops)
{
    const qsizetype sceneItems = diagram.items(Qt::SortOrder(-1)).size();
    // Two passes: the second reads every item again, for a change that the
    // kept rectangles do not show (a child added or removed in place).
    for (const bool readAll : {false, true}) {
        // A new number for each pass marks the entries listed in it; those with an older number
        // are dropped below.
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
        // Equal counts show that the kept subtrees cover the scene. If they hold 5 items and the
        // scene 6, the first pass goes on to read all again, and the second gives up.
        if (items == sceneItems)
            return bounds;
    }
    return std::nullopt;
}

std::optional<QRectF> top_item_bounds::ofChanges(qsizetype tops)
{
    if (!m_answer)
        return std::nullopt;
    bool edgeLeft = std::exchange(m_bEdgeLeft, false);
    QRectF grown;
    for (const QGraphicsItem *top : std::as_const(m_touched)) {
        auto kept = m_kept.find(top);
        if (kept == m_kept.end()) {
            kept = m_kept.insert(top, read(*top));
        } else {
            // Asked before the next line overwrites the old rectangle: an item that moves inward
            // from an edge can shrink the answer.
            edgeLeft = edgeLeft || reachesAnEdge(kept->bounds);
            *kept = read(*top);
        }
        grown |= kept->bounds;
    }
    m_touched.clear();
    // An unequal count means the kept entries are not the current top items. The answer is
    // dropped, so later calls return nothing until of() builds a new one.
    if (m_kept.size() != tops) {
        m_answer.reset();
        return std::nullopt;
    }
    // With an edge given up, the union is built anew from the kept rectangles, without reading
    // items. Otherwise it can only grow, and joining the touched rectangles is enough.
    if (edgeLeft) {
        QRectF bounds;
        for (const kept_union &kept : std::as_const(m_kept))
            bounds |= kept.bounds;
        m_answer = bounds;
    } else {
        *m_answer |= grown;
    }
    return m_answer;
}

void top_item_bounds::touch(const QGraphicsItem *top)
{
    m_touched.insert(top);
}

void top_item_bounds::forget(const QGraphicsItem *top)
{
    // Also taken out of the touched set, because ofChanges() dereferences what it finds there and
    // a removed item may be gone by then.
    m_touched.remove(top);
    const auto kept = m_kept.constFind(top);
    if (kept == m_kept.cend())
        return;
    m_bEdgeLeft = m_bEdgeLeft || reachesAnEdge(kept->bounds);
    m_kept.erase(kept);
}

void top_item_bounds::clear()
{
    m_kept.clear();
    m_touched.clear();
    m_answer.reset();
    m_bEdgeLeft = false;
}

} // namespace view
