/*
 * Stores, reads and deletes a property together with its type object and its relationship, three
 * rows that name each other by id. A save writes the property row first, since the type row must
 * carry the property's id, then the type, then the relationship, and last stamps the owning
 * entity; the first error stops the sequence and is returned. A deletion removes the property row
 * itself, and the after-delete hook takes care of the other two rows and of the link on the
 * inverse side.
 */
#include "core/model/project/property.h"

#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "kzeron/dao/jz_dao_helper.h"
#include "kzeron/database/kz_inserted_ids.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sql_database.h"

namespace model {

namespace {

// A copied QSqlDatabase still refers to the same connection, so returning by value opens nothing
// new.
QSqlDatabase sessionDatabase(QSqlDatabase *database)
{
    return database ? *database : kz::KzSqlDatabase::getDatabase();
}

} // namespace

// With the project at version 7 and the entity at version 3 stamped for project version 6, the
// first call gives 4 and 7; later calls find 7 on both sides and change nothing until the project
// version moves.
void property::stampEntityVersion(long entityId, kz::KzSession &session)
{
    const project_ptr current = context::ctx_project::getProject();
    if (!current || m_bDisableCheckProjectVersion)
        return;
    // The project's own instance is stamped, not the one linked to a property, which may be a stub
    // holding only an id.
    const entity_ptr owner = current->getEntityById(entityId);
    if (!owner || owner->getProjectVersion() == current->getVersion())
        return;
    owner->setVersion(owner->getVersion() + 1);
    owner->setProjectVersion(current->getVersion());
    // Naming the two columns keeps other unsaved changes of the entity out of the database.
    session.update(*owner, kz::KzSqlQuery(),
                   {QStringLiteral("version"), QStringLiteral("project_version")});
}

void property::kzOnBeforeInsert(kz::dao::detail::JzDao_Helper *dao)
{
    persistable::kzOnBeforeInsert(dao);
    if (m_bDisableTriggers)
        return;
    const project_ptr current = context::ctx_project::getProject();
    if (!current)
        return;
    // Set before the row is written, so that the insert itself stores it.
    if (!m_bDisableCheckProjectVersion)
        m_lProjectVersion = current->getVersion();
    // A linked entity may be a stub from setEntityId, so the project's instance with the same id
    // is preferred for the version; the linked one serves when the project does not hold it.
    entity_ptr owner = m_pEntity;
    if (m_pEntity && m_pEntity->getId() != 0) {
        if (entity_ptr live = current->getEntityById(m_pEntity->getId()))
            owner = live;
    }
    // Version 0 counts as unknown and leaves the property's own version as it is.
    if (owner && owner->getVersion() != 0)
        m_lVersion = owner->getVersion();
}

QSqlError property::kzFetchById(QSqlDatabase *database)
{
    if (getId() == 0)
        return QSqlError();
    // Comes after the id test, so a property with id 0 keeps its contents and reports success.
    terminate();
    const QSqlError error = kz::dao::fetch_by_id_with_relation(
        {QStringLiteral("property_type_id"), QStringLiteral("relation_id")}, *this, database);
    // Called for its side effect: the relationship just read gets its link back to this property.
    if (!error.isValid() && m_pRelation)
        getRelation();
    return error;
}

QSqlError property::kzSave(QSqlDatabase *database)
{
    // Tested before the database is touched; the code below uses the type without further null
    // tests.
    if (!m_pType)
        return QSqlError(QStringLiteral("[Tavrelo]"),
                         QStringLiteral("a property cannot be saved without type !"),
                         QSqlError::UnknownError);
    kz::KzSession session(sessionDatabase(database));
    // Remembered now because the insert gives this object an id, and the later steps still need to
    // know which case it was.
    const bool stored = getId() != 0;
    const relationship_ptr relation = getRelation();
    // A new property's row names its new type and relationship by the ids
    // they are expected to get; a link whose row got another id is written
    // once that row exists, as without a guess.
    const bool newType = !stored && m_pType->getId() == 0;
    const bool newRelation = !stored && relation && relation->getId() == 0;
    const long expectedType =
        newType ? kz::dao::KzInsertedIds::expectedNext(*session.database(), QStringLiteral("t_property_type")) : 0;
    const long expectedRelation =
        newRelation ? kz::dao::KzInsertedIds::expectedNext(*session.database(), QStringLiteral("t_relationship"))
                    : 0;
    if (stored) {
        session.update(*this);
    } else {
        // The guesses are in place only while the property row is written. With a guess of 41, the
        // row stores 41 as its type id.
        m_pType->setId(expectedType);
        if (newRelation)
            relation->setId(expectedRelation);
        session += kz::dao::insert(*this, session.database());
        // Back to 0 even when the insert failed, so that no guessed id stays behind and the type
        // and the new relationship are then written as new rows.
        m_pType->setId(0);
        if (newRelation)
            relation->setId(0);
    }
    if (!session.isValid())
        return session.firstError();

    m_pType->setPropertyId(getId());
    if (stored) {
        session += kz::dao::update(*m_pType, session.database());
    } else {
        session += kz::dao::insert(*m_pType, session.database());
        // If the type's row got 41 as guessed, nothing more is written; if it got 42, or there was
        // no guess (0), the property's link column is corrected.
        if (session.isValid() && (expectedType == 0 || m_pType->getId() != expectedType))
            session.update(*this, kz::KzSqlQuery(), {QStringLiteral("property_type_id")});
    }
    if (!session.isValid())
        return session.firstError();

    if (relation) {
        relation->getInverse();
        // The relationship's own property is this one, written just above.
        session += kz::dao::save(*relation, session.database());
        // For a stored property the guess is 0, so the column is written after each successful
        // save, which covers a relationship that received its id only now.
        if (session.isValid() && (expectedRelation == 0 || relation->getId() != expectedRelation))
            session.update(*this, kz::KzSqlQuery(), {QStringLiteral("relation_id")});
    }
    // Last, so that the entity's version rises only once the three rows are written.
    if (session.isValid())
        stampEntityVersion(getEntityId(), session);
    return session.firstError();
}

QSqlError property::kzDeleteById(QSqlDatabase *database)
{
    if (getId() == 0)
        return QSqlError();
    kz::KzSession session(sessionDatabase(database));
    // Names only the property's own row; the type and relationship rows follow in kzOnAfterDelete.
    const QSqlError error = kz::dao::delete_by_id(*this, session.database());
    if (error.isValid())
        session += error;
    return session.firstError();
}

void property::kzOnAfterDelete(kz::dao::detail::JzDao_Helper *dao)
{
    // With triggers disabled, the type and relationship rows are left in place.
    if (!dao || m_bDisableTriggers)
        return;
    QSqlDatabase *database = &dao->database();
    if (m_pType && m_pType->getId() != 0) {
        const QSqlError error = kz::dao::delete_by_id(*m_pType, database);
        if (error.isValid()) {
            // The hook returns nothing, so errors reach the caller through the helper.
            dao->updateError(error);
            return;
        }
    }
    if (!m_pRelation || m_pRelation->getId() == 0)
        return;
    // Taken before the relationship is deleted, because the other side must still be found
    // afterwards to clear its link.
    const property_ptr inverse = m_pRelation->getInverse();
    const QSqlError error = kz::dao::delete_by_id(*m_pRelation, database);
    if (error.isValid()) {
        dao->updateError(error);
        return;
    }
    if (!inverse || inverse->getId() == 0 || !inverse->hasRelationship())
        return;
    const relationship_ptr other = inverse->getRelation();
    // The inverse side may belong to an entity deleted earlier in the same
    // run (a list or a whole namespace deleted at once): its relationship row
    // is gone and there is no link left to clear.
    long remaining = 0;
    kz::KzSqlQuery stillStored(QStringLiteral("WHERE t_relationship.id = :id"));
    stillStored.bind(QStringLiteral(":id"), QVariant::fromValue<qlonglong>(other->getId()));
    const QSqlError counted = kz::dao::count<relationship>(remaining, stillStored, database);
    if (counted.isValid()) {
        dao->updateError(counted);
        return;
    }
    if (remaining == 0)
        return;
    // The surviving relationship must not go on naming the deleted property; only that one column
    // is written.
    other->setInverse(nullptr);
    const QSqlError cleared =
        kz::dao::update(*other, database, {QStringLiteral("inverse_property_id")});
    if (cleared.isValid())
        dao->updateError(cleared);
}

} // namespace model
