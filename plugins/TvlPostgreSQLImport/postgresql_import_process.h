#pragma once

// Reads the schema of a PostgreSQL database from its catalogue: every table
// and view outside pg_catalog and information_schema, with comments, columns,
// defaults, primary keys and foreign keys, composite ones whole. The schema
// public is shown as the empty namespace.

#include "schema_reader.h"

namespace plugin {

class postgresql_import_process : public schema_reader
{
    Q_OBJECT

public:
    explicit postgresql_import_process(QSqlDatabase *database);

    // Reads the whole schema into a new collection; on failure the tables
    // finished before stay in it.
    kz_bool startProcess();
    QVariant getColumnType(const QString &sqlType) const;

private:
    // The key, relationship and column rows of every table, read once.
    struct catalogue;

    // The server's server_version_num; 0 when it cannot be read.
    qint64 readServerVersion() const;
    kz_bool loadCatalogue(catalogue &read, const QString &forTable);
    kz_bool readTable(const kz::KzSqlQuery &tables, long row, catalogue &read);
};

} // namespace plugin
