/*
 * Sorts a place into free, taken or undecided from a grid of cells, and turns to the scene's shape
 * query only for the undecided ones. The constructor feeds the parentless items to update(), which
 * files each under every cell its region reaches; lookUp() then reads just the cells under the
 * asked place. Both queries share that lookup and differ in which items count. The index keeps
 * item pointers and cached regions, so a caller that moves an item has to call update() before the
 * next query.
 */
#include "core/view/diagram/scene_free_place.h"

#include "core/view/diagram/base_item.h"

#include <QGraphicsScene>

#include <cmath>

namespace view {

namespace {

constexpr double freePlaceCellSize = 512.0;
// Regions are grown so that rounding never hides an item that touches.
constexpr double freePlaceRegionMargin = 2.0;
// A box counts as taking a place only when they share at least this much
// in both directions, well inside what the scene's own test finds.
constexpr double freePlaceClearOverlap = 1.0;

bool isFramedBoxType(int type)
{
    return type == base_item::entityItemType || type == base_item::enumerationItemType;
}

// Comment boxes count here but not in isFramedBoxType: they can make a place taken for isTaken,
// while touchesBox passes over them.
bool isBoxType(int type)
{
    return isFramedBoxType(type) || type == base_item::commentItemType;
}

// Whether the item is a box whose filled rectangle the scene's shape test
// sees as it is: visible, not faded out, not clipped to another shape.
bool isPlainBox(const QGraphicsItem *item)
{
    return isBoxType(item->type()) && item->isVisible() && item->effectiveOpacity() > 0.0
           && !(item->flags() & QGraphicsItem::ItemClipsToShape);
}

bool clearlyOverlaps(const QGraphicsItem *item, const QRectF &place)
{
    // The cast relies on isPlainBox having accepted the item's type first, as lookUp does.
    const auto *box = static_cast<const base_item *>(item);
    const QRectF shared = place.intersected(box->mapRectToScene(box->rect()));
    // A shared strip 30 wide but 0.5 high fails here, and the place is left to the scene.
    return shared.width() >= freePlaceClearOverlap && shared.height() >= freePlaceClearOverlap;
}

} // namespace

scene_free_place::scene_free_place(const QGraphicsScene &scene) : m_scene(scene)
{
    for (QGraphicsItem *item : scene.items())
        if (!item->parentItem())
            update(item);
}

QRectF scene_free_place::regionOf(const QGraphicsItem *item)
{
    const QRectF own = item->sceneBoundingRect();
    // The children's rectangle comes in the item's own coordinates and covers all descendants, so
    // indexing top-level items is enough.
    const QRectF children = item->mapRectToScene(item->childrenBoundingRect());
    const QRectF all = children.isNull() ? own : own.united(children);
    return all.adjusted(-freePlaceRegionMargin, -freePlaceRegionMargin, freePlaceRegionMargin,
                        freePlaceRegionMargin);
}

QList<QPoint> scene_free_place::cellsOf(const QRectF &region) const
{
    QList<QPoint> cells;
    // Rounding down keeps cells equally wide on both sides of zero: a region from x = -10 to 600
    // takes columns -1, 0 and 1.
    const int left = int(std::floor(region.left() / freePlaceCellSize));
    const int right = int(std::floor(region.right() / freePlaceCellSize));
    const int top = int(std::floor(region.top() / freePlaceCellSize));
    const int bottom = int(std::floor(region.bottom() / freePlaceCellSize));
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            cells.append(QPoint(x, y));
    return cells;
}

void scene_free_place::update(QGraphicsItem *item)
{
    if (!item)
        return;
    // The old cells come from the stored region, since the item may have moved already; otherwise
    // it would stay listed where it no longer is.
    const auto known = m_regions.constFind(item);
    if (known != m_regions.constEnd())
        for (const QPoint &cell : cellsOf(known.value()))
            m_cells[cell].removeOne(item);
    const QRectF region = regionOf(item);
    m_regions.insert(item, region);
    for (const QPoint &cell : cellsOf(region))
        m_cells[cell].append(item);
}

scene_free_place::answer scene_free_place::lookUp(const QRectF &place, bool boxesOnly,
                                                  const QGraphicsItem *self) const
{
    answer found = answer::free;
    for (const QPoint &cell : cellsOf(place)) {
        const auto items = m_cells.constFind(cell);
        if (items == m_cells.constEnd())
            continue;
        for (QGraphicsItem *item : items.value()) {
            if (boxesOnly && (item == self || !isFramedBoxType(item->type())))
                continue;
            if (!m_regions.value(item).intersects(place))
                continue;
            if (isPlainBox(item) && clearlyOverlaps(item, place))
                return answer::taken;
            // An undecided item does not end the search, because a later one may still settle the
            // place as taken.
            found = answer::ask_scene;
        }
    }
    return found;
}

bool scene_free_place::touchesBox(const QRectF &place, const QGraphicsItem *self) const
{
    const answer known = lookUp(place, true, self);
    if (known != answer::ask_scene)
        return known == answer::taken;
    for (const QGraphicsItem *item :
         m_scene.items(place, Qt::IntersectsItemShape, Qt::AscendingOrder, QTransform()))
        if (item != self && isFramedBoxType(item->type()))
            return true;
    return false;
}

bool scene_free_place::isTaken(const QRectF &place) const
{
    // Without boxesOnly the self argument is never read, so null will do.
    const answer known = lookUp(place, false, nullptr);
    if (known != answer::ask_scene)
        return known == answer::taken;
    return !m_scene.items(place, Qt::IntersectsItemShape, Qt::AscendingOrder, QTransform()).isEmpty();
}

} // namespace view
