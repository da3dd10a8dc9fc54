/*
 * Fills an export setup with small entities, each built from a key and a few members or relations.
 * One counter, passed by reference through the helpers, numbers the entities, and property ids are
 * derived from it as entity id times ten plus a small offset. The type and collection names come
 * from the editor's own list models, read once and kept, so the loops follow what the editor
 * offers. Both public functions start the counter at 0, so each expects a setup that does not
 * already hold the other's entities.
 */
#include "cpp_type_table_model.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/common_model.h"

#include <QRegularExpression>
#include <QStandardItemModel>

#include <tuple>
#include <utility>
#include <vector>

namespace cpp_test {

namespace {

// Upper limit on the rows taken from the start of the editor's type list; later rows are left out
// of the type table.
const int editorMemberTypeCount = 26;

// A whole run of other characters becomes one "_": "kz::KzCollection" gives "kz_KzCollection".
// Names that differ only in such characters would collide. The copy is needed because replace()
// changes the string in place.
QString identifierPart(const QString &text)
{
    return QString(text).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
}

// A new entity of the key with its long key "id" (property id `id` * 10).
model::entity_ptr keyedEntity(export_setup &setup, long id, const QString &key)
{
    const model::entity_ptr made = setup.addEntity(id, key);
    // The factor ten leaves nine numbers for further properties: entity 3 has key 30 and may use
    // 31 to 39 before it meets key 40 of entity 4.
    addIdentifiedProperty(made, id * 10, QStringLiteral("id"), QStringLiteral("long"), true);
    return made;
}

using collection_row = std::pair<QString, model::property_type::enum_collection>;

// A parent holding its children in the collection and a child with its
// parent, per collection.
void addCollectionPairs(export_setup &setup, long &id, const std::vector<collection_row> &collections)
{
    for (const auto &[name, collection] : collections) {
        const model::entity_ptr parent = keyedEntity(setup, ++id, QStringLiteral("types::parent_") + identifierPart(name));
        const model::entity_ptr child = keyedEntity(setup, ++id, QStringLiteral("types::child_") + identifierPart(name));
        // From here `id` is the child's, and both relations are numbered from it, also the one
        // that belongs to the parent. For the first pair of an empty setup, parent 1 and child 2
        // have keys 10 and 20, "owner" is 21 and "children" is 22.
        const model::property_ptr owner =
            addRelation(child, id * 10 + 1, QStringLiteral("owner"), parent, model::relationship::many_to_one);
        const model::property_ptr children =
            addRelation(parent, id * 10 + 2, QStringLiteral("children"), child, model::relationship::one_to_many);
        children->getType()->setCollection(collection);
        // The foreign key of the one-to-many side is the name of the child's member that points
        // back, so it must match "owner" above.
        children->getRelation()->setForeignKey(QStringLiteral("owner"));
        children->getRelation()->setInverse(owner);
    }
}

// Uses a fixed choice of seven collections, whereas the collection table passes the editor's list
// to the overload above.
void addCollectionPairs(export_setup &setup, long &id)
{
    addCollectionPairs(setup, id,
                       {{QStringLiteral("kz::KzCollection"), model::property_type::collection_kz_collection},
                        {QStringLiteral("std::list"), model::property_type::collection_std_list},
                        {QStringLiteral("QHash"), model::property_type::collection_qt_hash},
                        {QStringLiteral("QList"), model::property_type::collection_qt_list},
                        {QStringLiteral("QVector"), model::property_type::collection_qt_vector},
                        {QStringLiteral("std::vector"), model::property_type::collection_std_vector},
                        {QStringLiteral("QLinkedList"), model::property_type::collection_qt_linked_list}});
}

// The parent's relationship row is the older, so it is the side drawn.
void addOneToOnePair(export_setup &setup, long &id)
{
    const model::entity_ptr parent = keyedEntity(setup, ++id, QStringLiteral("types::parent_one"));
    const model::entity_ptr child = keyedEntity(setup, ++id, QStringLiteral("types::child_one"));
    // Made first and with the lower number (offset 1 against 2), which is what makes the parent's
    // row the older one.
    const model::property_ptr drawn =
        addRelation(parent, id * 10 + 1, QStringLiteral("child"), child, model::relationship::one_to_one);
    const model::property_ptr inverse =
        addRelation(child, id * 10 + 2, QStringLiteral("parent"), parent, model::relationship::one_to_one);
    drawn->getRelation()->setInverse(inverse);
    inverse->getRelation()->setInverse(drawn);
}

void addInheritanceAndLinks(export_setup &setup, long &id)
{
    const model::entity_ptr shelf = keyedEntity(setup, ++id, QStringLiteral("types::shelf"));
    const model::entity_ptr item = keyedEntity(setup, ++id, QStringLiteral("types::item"));
    item->setIsAbstract(true);
    addIdentifiedProperty(item, id * 10 + 1, QStringLiteral("label"), QStringLiteral("QString"));
    addRelation(item, id * 10 + 2, QStringLiteral("shelf"), shelf, model::relationship::many_to_one);
    // Made without keyedEntity: the key "id" comes from the parent entity "types::item", so a
    // second one must not be added here.
    const model::entity_ptr book = setup.addEntity(++id, QStringLiteral("types::book"));
    book->setParent(item);
    addIdentifiedProperty(book, id * 10 + 1, QStringLiteral("pages"), QStringLiteral("int"));

    const model::entity_ptr tag = keyedEntity(setup, ++id, QStringLiteral("types::tag"));
    const model::entity_ptr label = keyedEntity(setup, ++id, QStringLiteral("types::label"));
    const model::property_ptr labels =
        addRelation(tag, id * 10 + 1, QStringLiteral("labels"), label, model::relationship::many_to_many);
    const model::property_ptr tags =
        addRelation(label, id * 10 + 2, QStringLiteral("tags"), tag, model::relationship::many_to_many);
    // Both sides name the same link table with the two columns swapped: "labels" has "tag_id" as
    // its foreign key and "label_id" as the owner's, "tags" the reverse. The tuples copy only the
    // pointers, so the settings reach the properties made above.
    for (const auto &[side, owner, other] :
         {std::tuple(labels, QStringLiteral("tag_id"), QStringLiteral("label_id")),
          std::tuple(tags, QStringLiteral("label_id"), QStringLiteral("tag_id"))}) {
        side->getRelation()->setExtraTable(QStringLiteral("t_tag_label"));
        side->getRelation()->setForeignKey(owner);
        side->getRelation()->setForeignKeyOwner(other);
    }
    labels->getRelation()->setInverse(tags);
    tags->getRelation()->setInverse(labels);
}

} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::pair<QString, model::property_type::enum_collection>> &editorCollections()
{
    static const std::vector<collection_row> collections = [] {
        std::vector<collection_row> rows;
        // The relationship editor's list; its values sit in the role after
        // the user role.
        const QStandardItemModel *list = tools::common_model::getModelAllCollection();
        for (int row = 0; row < list->rowCount(); ++row) {
            const int value = list->item(row)->data(Qt::UserRole + 1).toInt();
            // The editor's entry for no collection is skipped, since a one-to-many member needs a
            // container for its children.
            if (value != model::property_type::collection_none)
                rows.emplace_back(list->item(row)->text(), static_cast<model::property_type::enum_collection>(value));
        }
        return rows;
    }();
    return collections;
}

void addCollectionTableModel(export_setup &setup)
{
    long id = 0;
    addCollectionPairs(setup, id, editorCollections());
}

const QStringList &editorMemberTypes()
{
    static const QStringList types = [] {
        QStringList rows;
        const QStandardItemModel *list = tools::common_model::getModelPrimitiveType(false);
        // Stops at the limit or at the end of the list, whichever comes first, so item(row) is not
        // asked for a row that does not exist.
        for (int row = 0; row < editorMemberTypeCount && row < list->rowCount(); ++row)
            rows << list->item(row)->text();
        return rows;
    }();
    return types;
}

void addTypeTableModel(export_setup &setup)
{
    long id = 0;
    for (const QString &type : editorMemberTypes()) {
        const model::entity_ptr plain = keyedEntity(setup, ++id, QStringLiteral("types::value_") + identifierPart(type));
        addIdentifiedProperty(plain, id * 10 + 1, QStringLiteral("plain"), type);
        const model::entity_ptr optional =
            keyedEntity(setup, ++id, QStringLiteral("types::optional_") + identifierPart(type));
        // The type name stays the plain one, such as "int"; the optional is expressed by the
        // decoration on the new property's type.
        addIdentifiedProperty(optional, id * 10 + 1, QStringLiteral("maybe"), type)
            ->getType()
            ->setDecoration(model::property_type::decoration_boost_optional);
    }
    // The order of these calls fixes the ids. With 26 types the loop uses 1 to 52, the seven
    // collection pairs 53 to 66, the one-to-one pair 67 and 68, the next five entities 69 to 73,
    // and the view gets 74. Inserting a step renumbers what follows.
    addCollectionPairs(setup, id);
    addOneToOnePair(setup, id);
    addInheritanceAndLinks(setup, id);
    const model::entity_ptr view = keyedEntity(setup, ++id, QStringLiteral("types::view_only"));
    view->setTableName(QStringLiteral("t_view_only"));
    view->setIsReadOnly(true);
}

} // namespace cpp_test
