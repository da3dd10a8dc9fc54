#pragma once

#include <QSqlDatabase>
#include <QSqlError>

#include <memory>

namespace model {
class entity;
}

namespace tools {

// Writes new entities, each with its key and properties and their types, into
// the project file for a run that saves many of them in one transaction (the
// generic importer's table pass). The rows are the ones the entity's save
// stores; ids are given up front, so that the links between them (entity to
// key, property to entity and type, type to property) are in the rows
// themselves. Only on an SQLite project file; the entity was validated.
class entity_row_writer
{
public:
    explicit entity_row_writer(const QSqlDatabase &database);
    ~entity_row_writer();

    entity_row_writer(const entity_row_writer &) = delete;
    entity_row_writer &operator=(const entity_row_writer &) = delete;

    // Whether the connection can take the rows (an SQLite file with the tables).
    bool isValid() const;
    // Saves an entity that has no row yet, and none of its parts, without
    // relationships. A failure is also a failure of the transaction running.
    [[nodiscard]] QSqlError save(model::entity &entity);

private:
    struct writers;
    std::unique_ptr<writers> m_writers;
};

} // namespace tools
