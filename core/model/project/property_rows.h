#pragma once

#include "core/model/support/model_fwd.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <memory>

namespace model {

// Writes new properties, each with its type, its new relationship and the
// other side that the relationship makes on its target entity, through
// statements prepared once for a run that saves many of them in one
// transaction (the generic importer's relationship pass). The rows are the
// ones property::kzSave stores; the ids are given up front, so that every
// link (property to type and relationship, type to property, relationship to
// its inverse) is in the rows themselves, without the save's later updates.
// Only on an SQLite project file; the properties were validated.
class property_rows
{
public:
    explicit property_rows(const QSqlDatabase &database);
    ~property_rows();

    property_rows(const property_rows &) = delete;
    property_rows &operator=(const property_rows &) = delete;

    // Whether the connection can take the rows (an SQLite file with the tables).
    bool isValid() const;
    // Saves a property that has no row yet, nor its type and relationship,
    // whose relationship holds no inverse yet. A failure is also a failure
    // of the transaction running.
    [[nodiscard]] QSqlError save(property &item);

private:
    struct writers;
    std::unique_ptr<writers> m_writers;
};

} // namespace model
