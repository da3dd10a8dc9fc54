#include "core/tools/model_helper.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/stored_property_rows.h"
#include "kzeron/database/kz_inserted_ids.h"
#include "kzeron/database/kz_session.h"

#include <QHash>

namespace tools {

namespace {

const QString &typeRelation()
{
    static const QString name = QStringLiteral("property_type_id");
    return name;
}

// The properties whose type row, written with them, already holds the link
// to them: stored properties whose type points at their id. Keyed by the
// property, with that id.
using type_links = QHash<const model::property *, long>;

void noteStoredTypeLink(type_links &links, const model::property_ptr &item)
{
    const model::property_type_ptr type = item ? item->getType() : nullptr;
    const model::property_ptr linked = type ? type->getProperty() : nullptr;
    if (item->getId() != 0 && linked && linked->getId() == item->getId())
        links.insert(item.get(), item->getId());
}

// Writes the type's link to its property, whose id may only now exist. A
// type that does not point at its property yet is linked to it first, so
// that the stored type always names the property it belongs to. A link that
// the type's row got when it was saved is not written again.
void storeTypeLink(kz::KzSession &session, const model::property_ptr &item, const type_links &stored)
{
    const model::property_type_ptr type = item->getType();
    if (!type || type->getId() == 0)
        return;
    const auto known = stored.constFind(item.get());
    if (known != stored.constEnd() && known.value() == item->getId())
        return;
    const model::property_ptr linked = type->getProperty();
    if (!linked || linked->getId() != item->getId())
        type->setProperty(item);
    session += kz::dao::update(*type, session.database(), {QStringLiteral("property_id")});
}

const QString &propertyTable()
{
    static const QString name = QStringLiteral("t_property");
    return name;
}

// New properties whose type row is written with the id that the property's
// own row is expected to get, keyed by the property, with that id.
using predicted_links = QHash<const model::property *, long>;

// Writes the expected id of the new property into its type's row: the type
// names a stand-in of that id until the property's row exists.
void predictTypeLink(predicted_links &predicted, const model::property_ptr &item, long expectedId)
{
    const model::property_type_ptr type = item ? item->getType() : nullptr;
    if (!type || expectedId <= 0 || item->getId() != 0)
        return;
    type->setPropertyId(expectedId);
    predicted.insert(item.get(), expectedId);
}

// A type row written with the id its property then got needs no update:
// it only links to the property itself again.
void settlePredictedLink(predicted_links &predicted, type_links &stored, const model::property_ptr &item)
{
    const auto expected = predicted.constFind(item.get());
    if (expected == predicted.constEnd())
        return;
    const model::property_type_ptr type = item->getType();
    if (item->getId() == expected.value() && type) {
        type->setProperty(item);
        stored.insert(item.get(), item->getId());
    }
    predicted.erase(expected);
}

// Saves the property with its type as the save with the type relation does,
// the type's row first: each row is updated when it exists, else inserted.
// Rows that the file was found to hold are updated without asking again.
QSqlError saveProperty(QSqlDatabase *database, const model::property_ptr &item, const stored_property_rows &stored)
{
    const model::property_type_ptr type = item->getType();
    const bool typeStored = !type || stored.holdsType(type->getId());
    if (!stored.holdsProperty(item->getId()) || !typeStored)
        return kz::dao::save_with_relation({typeRelation()}, *item, database);
    if (type)
        if (const QSqlError error = kz::dao::update(*type, database); error.isValid())
            return error;
    return kz::dao::update(*item, database);
}

} // namespace

QSqlError model_helper::saveEntity(model::entity *entity,
                                   model::list_of_property_ptr *propertiesToDelete,
                                   QSqlDatabase *database)
{
    const long id = entity->getId();
    kz::KzSession session(database ? *database : QSqlDatabase());
    const model::list_of_property_ptr removed =
        propertiesToDelete ? *propertiesToDelete : model::list_of_property_ptr();
    if (id != 0 && session.isValid() && removed && removed->count() > 0)
        session += kz::dao::delete_by_id(*removed, session.database());
    const stored_property_rows stored(*session.database(), session.isValid() ? id : 0);

    // Links to rows saved later in this run are written once those rows
    // exist; a row saved with a link that was already known holds it.
    // A new row names a new row of the same save by the id it is expected to
    // get (one more than the last property row written); a link whose row got
    // another id is written once that row exists, as without a guess.
    const model::property_ptr key = entity->getPropertyId(false);
    const long keyId = key ? key->getId() : 0;
    type_links storedLinks;
    predicted_links predictedLinks;
    if (key)
        noteStoredTypeLink(storedLinks, key);
    const long expectedKeyId =
        key && keyId == 0 ? kz::dao::KzInsertedIds::expectedNext(*session.database(), propertyTable()) : 0;
    const bool keyPredicted = id == 0 && expectedKeyId > 0;
    if (session.isValid()) {
        if (keyPredicted)
            key->setId(expectedKeyId);
        session += kz::dao::save(*entity, session.database());
        if (keyPredicted)
            key->setId(0);
    }

    predictTypeLink(predictedLinks, key, expectedKeyId);
    if (key && session.isValid())
        session += saveProperty(session.database(), key, stored);
    if (key && session.isValid() && (keyId == 0 || key->getId() != keyId)
        && !(keyPredicted && key->getId() == expectedKeyId))
        session += kz::dao::update(*entity, session.database(), {QStringLiteral("property_id")});
    if (key && session.isValid()) {
        settlePredictedLink(predictedLinks, storedLinks, key);
        storeTypeLink(session, key, storedLinks);
    }

    const model::list_of_property_ptr properties = entity->getListOfPropertyHelper(true);
    const long firstExpectedId = kz::dao::KzInsertedIds::expectedNext(*session.database(), propertyTable());
    long newProperties = 0;
    for (long i = 0; properties && i < properties->count(); ++i) {
        const model::property_ptr item = properties->getByPosition(i);
        if (!item)
            continue;
        noteStoredTypeLink(storedLinks, item);
        if (item->getId() == 0 && firstExpectedId > 0)
            predictTypeLink(predictedLinks, item, firstExpectedId + newProperties++);
    }
    for (long i = 0; properties && session.isValid() && i < properties->count(); ++i)
        if (const model::property_ptr item = properties->getByPosition(i))
            session += saveProperty(session.database(), item, stored);
    if (properties && session.isValid()) {
        for (long i = 0; i < properties->count(); ++i) {
            const model::property_ptr item = properties->getByPosition(i);
            if (item && item->getId() != 0) {
                settlePredictedLink(predictedLinks, storedLinks, item);
                storeTypeLink(session, item, storedLinks);
            }
        }
    }

    const model::list_of_relationship_ptr relations = entity->getListOfRelation();
    if (session.isValid() && relations->count() > 0)
        session += kz::dao::save_with_relation({QStringLiteral("property_id")}, *relations,
                                               session.database());
    if (session.isValid() && properties && properties->count() > 0 && relations->count() > 0)
        session += kz::dao::update(*properties, session.database(),
                                   {QStringLiteral("relation_id")});
    // The transaction ends before the result is read, so that a commit that
    // fails is reported as the failure it is.
    session.close();
    return session.firstError();
}

} // namespace tools
