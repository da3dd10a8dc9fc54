/*
 * Deletes an entity together with the stored rows that belong to it or point at it. kzDeleteById
 * drives the steps on one session: first the raw SQL of deleteOwnRows, then the entity's own row,
 * then the properties elsewhere that are typed by it, and last the entities derived from it. A
 * step runs only while the session is still valid, and the caller gets the session's first error.
 * The last two steps work through the current project and report the other entities they altered
 * in `changed`.
 */
#include "core/model/project/entity.h"

#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_session.h"

#include <QList>
#include <QStringList>

namespace model {

namespace {

// The rows of the entity's stored properties (with their types, their
// relationships and the links of other relationships to them) and the rows
// that name the entity (its box, its group memberships, its history), as the
// file holds them, whatever the entity holds in memory. Tables that a file
// lacks are passed over.
[[nodiscard]] QSqlError deleteOwnRows(long id, QSqlDatabase *database)
{
    static const QString own = QStringLiteral("(SELECT id FROM t_property WHERE entity_id = :id)");
    // The order matters: the statements on types and relationships find their rows through
    // t_property, so the entity's rows there are deleted only after them.
    static const QList<QPair<QString, QString>> statements = {
        {QStringLiteral("t_property_type"),
         QStringLiteral("DELETE FROM t_property_type WHERE property_id IN %1 OR id IN "
                        "(SELECT property_type_id FROM t_property WHERE entity_id = :id)")},
        {QStringLiteral("t_relationship"),
         QStringLiteral("DELETE FROM t_relationship WHERE property_id IN %1 OR id IN "
                        "(SELECT relation_id FROM t_property WHERE entity_id = :id)")},
        {QStringLiteral("t_relationship"),
         QStringLiteral("UPDATE t_relationship SET inverse_property_id = NULL "
                        "WHERE inverse_property_id IN %1")},
        {QStringLiteral("t_property"), QStringLiteral("DELETE FROM t_property WHERE entity_id = :id")},
        {QStringLiteral("t_group_entity"),
         QStringLiteral("DELETE FROM t_group_entity WHERE entity_id = :id")},
        {QStringLiteral("t_entity_historic"),
         QStringLiteral("DELETE FROM t_entity_historic WHERE id_ref = :id")},
        {QStringLiteral("t_view_entity_item"),
         QStringLiteral("DELETE FROM t_view_entity_item WHERE key = :box")},
    };
    const QStringList tables = database->tables();
    for (const auto &[table, sql] : statements) {
        if (!tables.contains(table))
            continue;
        // The subselect brings a :id of its own, so the placeholder tests below must look at the
        // finished text. The UPDATE of t_relationship, for one, has :id only through %1.
        const QString text = sql.contains(QLatin1String("%1")) ? sql.arg(own) : sql;
        kz::KzSqlQuery statement(text);
        if (text.contains(QLatin1String(":id")))
            statement.bind(QStringLiteral(":id"), qlonglong(id));
        // The box is found by a text key made from the id: entity 12 has "ITEM_12".
        if (text.contains(QLatin1String(":box")))
            statement.bind(QStringLiteral(":box"), QStringLiteral("ITEM_") + QString::number(id));
        const QSqlError error = kz::dao::call_query(statement, database);
        if (error.isValid())
            return error;
    }
    return QSqlError();
}

} // namespace

QSqlError entity::kzDeleteById(QSqlDatabase *database, list_of_entity &changed)
{
    // Emptied before the id test, so a caller never sees entries of an earlier call, even for an
    // entity with id 0, which counts as nothing to delete and gives no error.
    changed.clear();
    if (getId() == 0)
        return QSqlError();
    // Every step below takes session.database() and not the `database` argument, which may be
    // null.
    kz::KzSession session(database ? *database : QSqlDatabase());
    if (session.isValid())
        session += deleteOwnRows(getId(), session.database());
    if (session.isValid())
        session += kz::dao::delete_by_id(*this, session.database());
    if (session.isValid())
        session += kzDeleteAsTarget(session.database(), changed);
    if (session.isValid())
        session += kzDeleteAsParent(session.database(), changed);
    // Left to the end because the steps above still read getId(), and skipped when one of them
    // failed.
    if (session.isValid())
        terminate();
    return session.firstError();
}

// Deletes the properties of other entities whose type is this entity. If entity 5 types properties
// 20 and 21 of entity 9, both properties go and 9 enters `changed` once. Without a project or an
// id it does nothing and gives no error.
QSqlError entity::kzDeleteAsTarget(QSqlDatabase *database, list_of_entity &changed)
{
    const project_ptr current = context::ctx_project::getProject();
    if (!current || getId() == 0)
        return QSqlError();
    kz::KzSqlQuery query(QStringLiteral("WHERE t_property_type.entity_id = :entity_id"));
    query.bind(QStringLiteral(":entity_id"), qlonglong(getId()));
    kz::KzCollection<long, property_type_ptr> types;
    QSqlError error = kz::dao::fetch_by_query(query, types, database);
    if (error.isValid())
        return error;
    for (long i = 0; i < types.count(); ++i) {
        const property_type_ptr type = types.getByPosition(i);
        const property_ptr typed = type ? type->getProperty() : property_ptr();
        if (!typed || typed->getId() == 0)
            continue;
        // Read afresh by its id, since the owner is asked of the property next.
        error = typed->kzFetchById(database);
        if (error.isValid())
            return error;
        const entity_ptr owner = typed->getEntity();
        if (!owner || owner->getId() == 0)
            continue;
        // Copied out before the property is deleted and terminated; the lookup in the project
        // needs it afterwards.
        const long ownerId = owner->getId();
        error = typed->kzDeleteById(database);
        typed->terminate();
        if (error.isValid())
            return error;
        // The list gets the project's own object, not the owner just read from the file. An owner
        // that the project lacks loses its property but is not reported.
        const entity_ptr changedOwner = current->getEntityById(ownerId);
        if (changedOwner && changedOwner->getId() != 0 && !changed.contains(ownerId))
            changed.insert(ownerId, changedOwner);
    }
    return QSqlError();
}

namespace {

// What detaching a derived entity changes in memory, so that a failure can
// put the project's object back as the rolled-back file has it.
struct detached_entity
{
    entity_ptr derived;
    entity_ptr parent;
    // The entity's own key before the change, null when it relied on its base for one.
    property_ptr key;
};

// For an entity "invoice" this gives "invoice_id" without project parameters, and "pk_invoice"
// with the prefix "pk_" and an empty suffix.
QString primaryKeyName(const entity &derived)
{
    const project_params_ptr params = context::ctx_project::getProjectParams();
    if (!params)
        return derived.getName() + QStringLiteral("_id");
    return params->getPrimaryKeyPrefix() + derived.getName() + params->getPrimaryKeySuffix();
}

// Gives the derived entity a primary key of its own when it has none now
// that its base is gone.
[[nodiscard]] QSqlError ensureOwnPrimaryKey(const entity_ptr &derived, QSqlDatabase *database)
{
    // The caller has already cleared the parent, so even this inheriting lookup can only find a
    // key of the entity's own. A key with id 0 was never stored and is replaced.
    const property_ptr key = derived->getPropertyId(true);
    if (key && key->getId() != 0)
        return QSqlError();
    auto created = std::make_shared<property>(0, true);
    created->setName(primaryKeyName(*derived));
    created->setEntity(derived);
    // Set before the save, so after a failed save the entity still holds the new key until the
    // caller puts the old one back.
    derived->setPropertyId(created);
    return created->kzSave(database);
}

} // namespace

// Makes the entities derived from this one stand alone: each loses its parent, gets a primary key
// if it has none, and is written back. Either all of them stay changed in memory or, after an
// error, none.
QSqlError entity::kzDeleteAsParent(QSqlDatabase *database, list_of_entity &changed)
{
    const project_ptr current = context::ctx_project::getProject();
    if (!current || getId() == 0)
        return QSqlError();
    kz::KzSqlQuery query(QStringLiteral("WHERE t_entity.parent_id = :parent_id"));
    query.bind(QStringLiteral(":parent_id"), qlonglong(getId()));
    list_of_entity children;
    QSqlError error = kz::dao::fetch_by_query(query, children, database);
    if (error.isValid())
        return error;
    QList<detached_entity> detached;
    for (long i = 0; i < children.count() && !error.isValid(); ++i) {
        const entity_ptr child = children.getByPosition(i);
        // The fetched rows only tell which ids are derived; the changes are made to the project's
        // objects, and children that the project lacks are passed over.
        const entity_ptr derived = child ? current->getEntityById(child->getId()) : entity_ptr();
        if (!derived || derived->getId() == 0)
            continue;
        // Recorded before anything changes, so the entity on which an error occurs is undone too.
        // The key is asked without inheritance, or the undo would give the entity its base's key
        // as its own.
        detached.append({derived, derived->getParent(), derived->getPropertyId(false)});
        derived->setParent(entity_ptr());
        error = ensureOwnPrimaryKey(derived, database);
        // Names only the two columns that hold the links changed above.
        if (!error.isValid())
            error = derived->kzUpdate(kz::KzSqlQuery(),
                                      {QStringLiteral("parent_id"), QStringLiteral("property_id")},
                                      QList<QString>(), database, false);
        if (!error.isValid() && !changed.contains(derived->getId()))
            changed.insert(derived->getId(), derived);
    }
    if (error.isValid()) {
        for (const detached_entity &undo : detached) {
            undo.derived->setParent(undo.parent);
            undo.derived->setPropertyId(undo.key);
        }
    }
    return error;
}

} // namespace model
