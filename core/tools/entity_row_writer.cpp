/*
 * Saves a new entity with its key property, its other properties and their types. Ids are given to
 * the objects in memory first, and rows are written once every object has one. The rows go out in
 * the order entity, types, properties, and the first failure stops the steps after it. The three
 * row writers share one database connection and live as long as the entity_row_writer.
 */
#include "core/tools/entity_row_writer.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/data_access_write/kz_dao_row_insert.h"
#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "kzeron/database/kz_session.h"

namespace tools {

struct entity_row_writer::writers
{
    explicit writers(const QSqlDatabase &database)
        : database(database), entities(database), properties(database), types(database)
    {
    }

    bool isValid() const { return entities.isValid() && properties.isValid() && types.isValid(); }

    // Gives the property and its type their ids, and the type its link back.
    bool place(const model::property_ptr &item)
    {
        if (!item)
            return true;
        // Only new objects are accepted. This also refuses a property reached twice in one save,
        // since it has its id from the first time.
        if (item->getId() != 0 || !properties.assignId(*item))
            return false;
        const model::property_type_ptr type = item->getType();
        if (!type)
            return true;
        if (type->getId() != 0 || !types.assignId(*type))
            return false;
        type->setProperty(item);
        return true;
    }

    // The rows of the properties, after those of their types: each table's
    // rows in the order of the properties, by one statement each.
    [[nodiscard]] QSqlError write(const QList<model::property *> &items)
    {
        QList<model::property_type *> itemTypes;
        for (model::property *item : items) {
            // A property without a type is allowed, so there can be fewer type rows than property
            // rows: three properties, one of them untyped, give two.
            if (model::property_type *type = item->getType().get())
                itemTypes.append(type);
        }
        // For a QSqlError, isValid() means that there is an error, the opposite of isValid() on
        // the session in save.
        if (const QSqlError error = types.insert(itemTypes); error.isValid())
            return error;
        return properties.insert(items);
    }

    QSqlDatabase database;
    kz::dao::KzDao_RowInsert<model::entity> entities;
    kz::dao::KzDao_RowInsert<model::property> properties;
    kz::dao::KzDao_RowInsert<model::property_type> types;
};

entity_row_writer::entity_row_writer(const QSqlDatabase &database)
    : m_writers(std::make_unique<writers>(database))
{
}

// Defined here, where writers is a complete type, as destroying it requires.
entity_row_writer::~entity_row_writer() = default;

bool entity_row_writer::isValid() const
{
    return m_writers->isValid();
}

QSqlError entity_row_writer::save(model::entity &entity)
{
    kz::KzSession session(m_writers->database);
    const model::property_ptr key = entity.getPropertyId(false);
    const model::list_of_property_ptr properties = entity.getListOfPropertyHelper(true);
    // The checks run from left to right and stop at the first failure. An entity that already has
    // an id is refused before anything is assigned.
    bool placed = entity.getId() == 0 && m_writers->entities.assignId(entity)
                  && (!key || m_writers->place(key));
    for (long i = 0; placed && properties && i < properties->count(); ++i)
        placed = m_writers->place(properties->getByPosition(i));
    if (!placed)
        session += QSqlError(QStringLiteral("Unable to give ids to the rows of entity '%1'")
                                 .arg(entity.getKey()),
                             QString(), QSqlError::StatementError);
    // The session collects the errors added to it and stops being valid with the first one, so
    // each step below is skipped after a failure.
    if (session.isValid())
        session += m_writers->entities.insert(entity);
    // Plain pointers are enough, as key and properties keep the objects alive until the end of the
    // function. The key comes first, in the order the ids were given, and null entries are left
    // out.
    QList<model::property *> items;
    if (key)
        items.append(key.get());
    for (long i = 0; properties && i < properties->count(); ++i) {
        if (const model::property_ptr item = properties->getByPosition(i))
            items.append(item.get());
    }
    if (session.isValid())
        session += m_writers->write(items);
    // Reached with a valid session only when the entity, type and property inserts have all
    // succeeded.
    if (session.isValid()) {
        m_writers->entities.noteIds();
        m_writers->properties.noteIds();
        m_writers->types.noteIds();
    }
    session.close();
    // Read after close(), with the session already ended.
    return session.firstError();
}

} // namespace tools
