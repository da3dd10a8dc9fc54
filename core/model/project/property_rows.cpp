#include "core/model/project/property_rows.h"

#include "core/mapping/data_access_write/kz_dao_row_insert.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "kzeron/database/kz_session.h"

namespace model {

struct property_rows::writers
{
    explicit writers(const QSqlDatabase &database)
        : database(database), properties(database), types(database), relationships(database)
    {
    }

    bool isValid() const { return properties.isValid() && types.isValid() && relationships.isValid(); }

    // Gives the property, its type and its relationship their ids, and the
    // type its link back, as the property's save leaves them.
    bool place(property &item)
    {
        const property_type_ptr type = item.getType();
        const relationship_ptr relation = item.getRelation();
        if (item.getId() != 0 || !type || type->getId() != 0 || (relation && relation->getId() != 0))
            return false;
        if (!properties.assignId(item) || !types.assignId(*type))
            return false;
        type->setPropertyId(item.getId());
        return !relation || relationships.assignId(*relation);
    }

    // The rows of the properties, then those of their types, then those of
    // their relationships: each table's rows in the order of the properties,
    // by one statement each.
    [[nodiscard]] QSqlError write(const QList<property *> &items)
    {
        QList<property_type *> itemTypes;
        QList<relationship *> relations;
        for (property *item : items) {
            itemTypes.append(item->getType().get());
            if (relationship *relation = item->getRelation().get())
                relations.append(relation);
        }
        if (const QSqlError error = properties.insert(items); error.isValid())
            return error;
        if (const QSqlError error = types.insert(itemTypes); error.isValid())
            return error;
        return relationships.insert(relations);
    }

    void noteIds()
    {
        properties.noteIds();
        types.noteIds();
        relationships.noteIds();
    }

    QSqlDatabase database;
    kz::dao::KzDao_RowInsert<property> properties;
    kz::dao::KzDao_RowInsert<property_type> types;
    kz::dao::KzDao_RowInsert<relationship> relationships;
};

property_rows::property_rows(const QSqlDatabase &database) : m_writers(std::make_unique<writers>(database)) {}

property_rows::~property_rows() = default;

bool property_rows::isValid() const
{
    return m_writers->isValid();
}

QSqlError property_rows::save(property &item)
{
    kz::KzSession session(m_writers->database);
    const relationship_ptr relation = item.getRelation();
    if (relation && relation->getInverse())
        session += QSqlError(QStringLiteral("Unable to write the rows of property '%1'").arg(item.getName()),
                             QStringLiteral("its relationship holds an inverse already"),
                             QSqlError::StatementError);
    // The inverse side is made before the rows, so that the relationship's
    // row names it; in the order the save writes them, its rows come after.
    QSqlError made;
    const property_ptr inverse = session.isValid() && relation ? relation->makeInverseBeforeInsert(made) : nullptr;
    session += made;
    if (session.isValid() && (!m_writers->place(item) || (inverse && !m_writers->place(*inverse))))
        session += QSqlError(QStringLiteral("Unable to give ids to the rows of property '%1'").arg(item.getName()),
                             QString(), QSqlError::StatementError);
    QList<property *> items{&item};
    if (inverse)
        items.append(inverse.get());
    if (session.isValid())
        session += m_writers->write(items);
    if (session.isValid() && inverse)
        property::stampEntityVersion(inverse->getEntityId(), session);
    if (session.isValid())
        property::stampEntityVersion(item.getEntityId(), session);
    if (session.isValid())
        m_writers->noteIds();
    session.close();
    return session.firstError();
}

} // namespace model
