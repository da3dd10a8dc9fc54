#pragma once

// Reads the schema of the current database of a MySQL or MariaDB server from
// information_schema: every base table and view, with its comment, columns,
// primary key and foreign keys. Tables have no namespace.

#include "schema_reader.h"

namespace plugin {

class mysql_import_process : public schema_reader
{
    Q_OBJECT

public:
    explicit mysql_import_process(QSqlDatabase *database);

    // Reads the whole schema into a new collection; on failure the tables
    // finished before stay in it.
    kz_bool startProcess();
    QVariant getColumnType(const QString &sqlType) const;

protected:
    // The value bound for a database or table name.
    virtual QVariant boundName(const QString &name) const;

private:
    kz_bool readTable(const QString &databaseName, const QString &name, const QString &type,
                      const QString &comment);

    // Whether the server gives literal defaults quoted (MariaDB) or bare (MySQL).
    bool m_quotedDefaults = true;
};

} // namespace plugin
