// Boxes without a usable stored place, placed when the project opens: the
// layout arranges them as one block to the right of the stored boxes, which
// keep their places. The new places stay in memory until the next write of
// box rows takes them along.
#include "core/view/diagram/scene.h"

#include "core/model/project/entity.h"
#include "core/model/project/relationship.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/scene_layout_input.h"

#include <QSet>

namespace view {

namespace {

// Space between the stored boxes and the block of the placed ones.
constexpr double placedBlockGap = 100.0;

QRectF placeRect(const base_item *box, const QPointF &at)
{
    return QRectF(at, box->rect().size());
}

} // namespace

QList<std::pair<base_item *, base_item *>> scene::relationLinksAmong(const QList<base_item *> &ordered) const
{
    // The links follow the boxes' order, never a set's (its order changes with
    // the process), so that every load of a file makes the same layout.
    const QSet<base_item *> boxes(ordered.cbegin(), ordered.cend());
    QList<std::pair<base_item *, base_item *>> links;
    for (base_item *box : ordered) {
        const auto *entityBox = dynamic_cast<const entity_item *>(box);
        const model::entity_ptr entity = entityBox ? entityBox->getEntity() : nullptr;
        const model::list_of_relationship_ptr relations = entity ? entity->getListOfRelation() : nullptr;
        for (long i = 0; relations && i < relations->count(); ++i) {
            const model::relationship_ptr relation = relations->getByPosition(i);
            const model::entity_ptr target = relation ? relation->getEntityTarget() : nullptr;
            if (!target || !m_lstEntityItems.contains(target->getId()))
                continue;
            base_item *targetBox = m_lstEntityItems.getByKey(target->getId());
            if (boxes.contains(targetBox))
                links.append(std::make_pair(box, targetBox));
        }
    }
    return links;
}

void scene::placeUnplacedBoxes(const QList<base_item *> &unplaced)
{
    m_lstUnsavedPlaces.clear();
    if (unplaced.isEmpty())
        return;
    const QSet<base_item *> loose(unplaced.cbegin(), unplaced.cend());
    QRectF stored;
    for (base_item *box : layoutOrder())
        if (!loose.contains(box))
            stored = stored.united(placeRect(box, box->pos()));

    scene_layout_input input = prepareLayout(unplaced, relationLinksAmong(unplaced));
    const layout_places places = runLayout(input, nullptr);
    QRectF block;
    for (const auto &[box, place] : places)
        block = block.united(placeRect(box, place));
    const QPointF shift = stored.isNull() ? QPointF()
                                          : QPointF(stored.right() + placedBlockGap - block.left(),
                                                    stored.top() - block.top());
    for (const auto &[box, place] : places) {
        box->setPos(place + shift);
        box->updateOldPosition();
    }
    m_lstUnsavedPlaces = QList<QPointer<base_item>>(unplaced.cbegin(), unplaced.cend());
}

QList<base_item *> scene::unsavedPlaces() const
{
    QList<base_item *> boxes;
    for (const QPointer<base_item> &box : m_lstUnsavedPlaces)
        if (box && box->scene() == this)
            boxes.append(box.data());
    return boxes;
}

} // namespace view
