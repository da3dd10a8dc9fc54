/*
 * Computes places for all boxes of a project in memory and writes them to the box rows, with no
 * diagram on screen. The entry point builds one box for each distinct comment, enumeration and
 * entity, derives the links between entity boxes from the relations, passes both to the scene's
 * static layout functions and moves the boxes to the resulting places before saving them. The
 * order matters: links point at boxes, so the boxes come first. All boxes belong to one local
 * holder and die when the call returns.
 */
#include "core/view/diagram/held_diagram_layout.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/view/diagram/box_state_rows.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/connector_key.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/diagram/scene_layout_input.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

namespace view::held_diagram_layout {

namespace {

QString heldLayoutText(const char *text)
{
    // A free function has no tr(), so the translation context is spelled out here; translations
    // are found only under exactly this name.
    return QCoreApplication::translate("view::held_diagram_layout", text);
}

// The boxes of one layout, in the order of the scene's layout: comments,
// enumerations, entities, each in the project's order.
struct held_boxes
{
    // The sole owner. The other members hold plain pointers into it, which stay valid when the
    // vector grows because only the unique_ptrs move, not the boxes.
    std::vector<std::unique_ptr<base_item>> owned;
    QList<base_item *> ordered;
    // Keyed by entity id: finds the box at the far end of a relation and tells whether an entity
    // already has a box.
    QHash<long, entity_item *> entities;
    // The hash has no dependable order, so the links are derived by walking this list.
    QList<entity_item *> entityOrder;
};

template <class Box>
Box *keepHeldBox(held_boxes &boxes, std::unique_ptr<Box> box)
{
    // The plain pointer is taken before the move, which leaves `box` empty.
    Box *kept = box.get();
    boxes.ordered.append(kept);
    boxes.owned.push_back(std::move(box));
    return kept;
}

held_boxes makeHeldBoxes(const model::project_ptr &project)
{
    // The saved rows of each kind are fetched once, up front, and then matched to boxes in memory,
    // so the loops below need no query for each box.
    bool read = false;
    QSet<QString> unreadPlaces;
    const auto commentRows = box_state_rows::fetchSaved<comment_item>(
        heldLayoutText("An error occurred loading all comments items state in the scene :\n"), read, unreadPlaces);
    const auto enumerationRows = box_state_rows::fetchSaved<enumeration_item>(
        heldLayoutText("An error occurred loading all enumerations items state in the scene :\n"), read, unreadPlaces);
    const auto entityRows = box_state_rows::fetchSaved<entity_item>(
        heldLayoutText("An error occurred loading all entities items state in the scene :\n"), read, unreadPlaces);

    held_boxes boxes;
    QSet<long> known;
    const model::list_of_comment_ptr comments = project->getListOfAllComments();
    for (long i = 0; comments && i < comments->count(); ++i) {
        const model::comment_ptr comment = comments->getByPosition(i);
        // Null entries and repeated ids are passed over: the first object with an id gets the box.
        if (!comment || known.contains(comment->getId()))
            continue;
        known.insert(comment->getId());
        comment_item *box = keepHeldBox(boxes, std::make_unique<comment_item>(comment));
        const auto row = box_state_rows::savedRowOf(commentRows, box);
        // Only a row that stores a closed section changes the box; without a row it stays as
        // constructed.
        if (row && !row->getExpandHeaderComment())
            box->setExpandHeaderComment(false);
    }
    // Ids are compared within one kind only: without this reset an enumeration with id 5 would get
    // no box if a comment had id 5.
    known.clear();
    const model::list_of_enumeration_ptr enumerations = project->getListOfAllEnums();
    for (long i = 0; enumerations && i < enumerations->count(); ++i) {
        const model::enumeration_ptr enumeration = enumerations->getByPosition(i);
        if (!enumeration || known.contains(enumeration->getId()))
            continue;
        known.insert(enumeration->getId());
        enumeration_item *box = keepHeldBox(boxes, std::make_unique<enumeration_item>(enumeration));
        const auto row = box_state_rows::savedRowOf(enumerationRows, box);
        if (row && !row->getExpandHeaderAllValues())
            box->setExpandHeaderAllValues(false);
    }
    const model::list_of_entity_ptr entities = project->getListOfAllEntities();
    for (long i = 0; entities && i < entities->count(); ++i) {
        const model::entity_ptr entity = entities->getByPosition(i);
        if (!entity || boxes.entities.contains(entity->getId()))
            continue;
        // Looked up by key and not by box, because the section states are needed to create the
        // box. Without a row both sections count as open.
        const auto row = box_state_rows::savedRowOf(entityRows, base_item::keyOf(entity->getId()));
        entity_item *box = keepHeldBox(boxes, entity_item::sized(entity, !row || row->getExpandHeaderAllProperties(),
                                                                 !row || row->getExpandHeaderAllRelations()));
        boxes.entities.insert(entity->getId(), box);
        boxes.entityOrder.append(box);
    }
    return boxes;
}

// One link per connector that a load of the diagram draws, in its order.
QList<std::pair<base_item *, base_item *>> heldConnectorLinks(const held_boxes &boxes)
{
    // The result has one pair of source and target box for each connector; relations that lead to
    // no box add nothing.
    QList<std::pair<base_item *, base_item *>> links;
    QSet<std::pair<QString, QString>> drawn;
    for (entity_item *box : boxes.entityOrder) {
        const model::entity_ptr entity = box->getEntity();
        if (!entity || entity->getId() == 0)
            continue;
        const model::list_of_relationship_ptr relations = entity->getListOfRelation();
        for (long i = 0; relations && i < relations->count(); ++i) {
            const model::relationship_ptr relation = relations->getByPosition(i);
            const model::property_ptr property = relation ? relation->getProperty() : nullptr;
            const model::entity_ptr target = relation ? relation->getEntityTarget() : nullptr;
            // An id of 0 is treated like a missing property or target, so such a relation gives no
            // link.
            if (!property || property->getId() == 0 || !target || target->getId() == 0)
                continue;
            entity_item *targetBox = boxes.entities.value(target->getId(), nullptr);
            if (!targetBox)
                continue;
            const auto key = connectorKeyOf(entity, property, target, relation->getInverse());
            // A relation seen from its other end has the key halves swapped: once (a, b) is in the
            // set, a later (b, a) is dropped, so the pair is linked once.
            if (drawn.contains(key) || drawn.contains(std::make_pair(key.second, key.first)))
                continue;
            drawn.insert(key);
            links.append(std::make_pair(box, targetBox));
        }
    }
    return links;
}

} // namespace

QSqlError organize(const model::project_ptr &project)
{
    if (!project)
        return QSqlError();
    const held_boxes boxes = makeHeldBoxes(project);
    if (boxes.ordered.isEmpty())
        return QSqlError();
    scene_layout_input input = scene::prepareLayout(boxes.ordered, heldConnectorLinks(boxes));
    // The box list is copied before the input goes into the layout run, so the save below covers
    // the boxes as prepared.
    const QList<base_item *> laidOut = input.boxes;
    // This moves the boxes in memory only; the save has to follow, as it stores the state the
    // boxes have by then.
    for (const auto &[box, place] : scene::runLayout(input, nullptr))
        box->setPos(place);
    return base_item::saveStateList(laidOut, heldLayoutText("An error occurred saving the item state :\n"));
}

} // namespace view::held_diagram_layout
