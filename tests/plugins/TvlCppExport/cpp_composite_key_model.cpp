/*
 * Fills the project of an export setup with related entities, some of which have a key of several
 * columns. Such a key is one property with a pair or tuple type whose column names are joined by
 * '|', in the order of the type's parts. Entities and their plain properties are made first, since
 * a relation needs its target to exist; the two sides of a relation are then given matching
 * columns and tied together as inverses. Property ids start at ten times the entity's id and count
 * up from there, which keeps them unique as long as an entity has at most ten.
 */
#include "cpp_composite_key_model.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"

namespace cpp_test {

namespace {

// A new entity of the key whose key property (id `id` * 10) has that type
// and those columns.
model::entity_ptr keyedEntity(export_setup &setup, long id, const QString &key, const QString &keyName,
                              const QString &keyType, const QString &columns)
{
    const model::entity_ptr made = setup.addEntity(id, key);
    const model::property_ptr property = addIdentifiedProperty(made, id * 10, keyName, keyType, true);
    // An empty text means that the key keeps the column name it was created with.
    if (!columns.isEmpty())
        property->setColumnName(columns);
    return made;
}

// Both sides of the many-to-many relation name the same link table and swap the column lists: what
// one side passes as its own columns the other passes as the other's. Both lists must be changed
// together.
void linkThrough(const model::property_ptr &side, const QString &ownColumns, const QString &otherColumns)
{
    side->getRelation()->setExtraTable(QStringLiteral("t_line_tag"));
    side->getRelation()->setForeignKey(ownColumns);
    side->getRelation()->setForeignKeyOwner(otherColumns);
}

} // namespace

void addCompositeKeyModel(export_setup &setup)
{
    const model::entity_ptr product =
        keyedEntity(setup, 1, QStringLiteral("keys::product"), QStringLiteral("id"), QStringLiteral("long"), QString());
    addIdentifiedProperty(product, 11, QStringLiteral("name"), QStringLiteral("QString"));
    // The pair's long is stored in order_no and its QString in code.
    const model::entity_ptr line = keyedEntity(setup, 2, QStringLiteral("keys::line"), QStringLiteral("order_no_code"),
                                               QStringLiteral("std::pair<long, QString>"),
                                               QStringLiteral("order_no|code"));
    addIdentifiedProperty(line, 21, QStringLiteral("quantity"), QStringLiteral("int"));
    const model::entity_ptr note =
        keyedEntity(setup, 3, QStringLiteral("keys::note"), QStringLiteral("id"), QStringLiteral("long"), QString());
    addIdentifiedProperty(note, 31, QStringLiteral("text"), QStringLiteral("QString"));
    const model::entity_ptr tag =
        keyedEntity(setup, 4, QStringLiteral("keys::tag"), QStringLiteral("id"), QStringLiteral("long"), QString());
    addIdentifiedProperty(tag, 41, QStringLiteral("label"), QStringLiteral("QString"));

    const model::property_ptr ofLine =
        addRelation(line, 22, QStringLiteral("product"), product, model::relationship::many_to_one);
    ofLine->setColumnName(QStringLiteral("product_id"));
    const model::property_ptr lines =
        addRelation(product, 12, QStringLiteral("lines"), line, model::relationship::one_to_many);
    lines->getType()->setCollection(model::property_type::collection_kz_collection);
    // The foreign key of this side is the name of the property in line that points back, not the
    // column product_id set above.
    lines->getRelation()->setForeignKey(QStringLiteral("product"));
    lines->getRelation()->setInverse(ofLine);

    const model::property_ptr ofNote =
        addRelation(note, 32, QStringLiteral("line"), line, model::relationship::many_to_one);
    // A reference to line needs a column for each part of its key, in the same order:
    // line_order_no for order_no and line_code for code.
    ofNote->setColumnName(QStringLiteral("line_order_no|line_code"));
    const model::property_ptr notes =
        addRelation(line, 23, QStringLiteral("notes"), note, model::relationship::one_to_many);
    notes->getRelation()->setForeignKey(QStringLiteral("line"));
    notes->getRelation()->setInverse(ofNote);

    const model::property_ptr tags =
        addRelation(line, 24, QStringLiteral("tags"), tag, model::relationship::many_to_many);
    const model::property_ptr tagLines =
        addRelation(tag, 42, QStringLiteral("lines"), line, model::relationship::many_to_many);
    // The hash is set on the side that collects lines, the entity with the two-column key.
    tagLines->getType()->setCollection(model::property_type::collection_qt_hash);
    linkThrough(tags, QStringLiteral("line_order_no|line_code"), QStringLiteral("tag_id"));
    linkThrough(tagLines, QStringLiteral("tag_id"), QStringLiteral("line_order_no|line_code"));
    // Here each side names the other as its inverse, while in the relations above only the
    // one-to-many side does.
    tags->getRelation()->setInverse(tagLines);
    tagLines->getRelation()->setInverse(tags);

    // A key of three parts, with a tuple in place of a pair. This entity and the next have no
    // relations.
    const model::entity_ptr cell = keyedEntity(setup, 5, QStringLiteral("keys::cell"), QStringLiteral("x_y_sheet"),
                                               QStringLiteral("std::tuple<long, QString, int>"),
                                               QStringLiteral("x|y|sheet"));
    addIdentifiedProperty(cell, 51, QStringLiteral("content"), QStringLiteral("QString"));
    // The same kind of key as in line, but with Qt's name for the pair and no space after the
    // comma in its type.
    const model::entity_ptr grant = keyedEntity(setup, 6, QStringLiteral("keys::grant_row"), QStringLiteral("user_id_role"),
                                                QStringLiteral("QPair<int,QString>"), QStringLiteral("user_id|role"));
    addIdentifiedProperty(grant, 61, QStringLiteral("level"), QStringLiteral("int"));
}

} // namespace cpp_test
