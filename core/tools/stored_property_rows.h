#pragma once

#include <QSet>
#include <QSqlDatabase>

namespace tools {

// The rows that the file holds of an entity's properties and of the type rows
// they name, read in one statement: a save updates a property or a type found
// here without asking the file first whether its row exists.
class stored_property_rows
{
public:
    // Read on the save's connection, inside its transaction; empty for a new
    // entity (id 0) or when the read fails, so that every row is asked about.
    stored_property_rows(QSqlDatabase &database, long entityId);

    bool holdsProperty(long id) const { return m_properties.contains(id); }
    bool holdsType(long id) const { return m_types.contains(id); }

private:
    QSet<long> m_properties;
    QSet<long> m_types;
};

} // namespace tools
