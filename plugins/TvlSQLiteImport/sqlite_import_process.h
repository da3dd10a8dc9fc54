#pragma once

// Reads the schema of an SQLite file: the tables and views of its master
// table (SQLite's own "sqlite_" tables left out) and, per table, its foreign
// keys and columns from the pragma functions, the table name bound. SQLite
// has no schemas, no comments and no constraint names: foreign keys are
// keyed by the number SQLite gives them.

#include "schema_reader.h"

namespace plugin {

class sqlite_import_process : public schema_reader
{
    Q_OBJECT

public:
    explicit sqlite_import_process(QSqlDatabase *database);

    // Reads the whole schema into a new collection; on failure the tables
    // finished before stay in it.
    kz_bool startProcess();
    QVariant getColumnType(const QString &sqlType) const;

private:
    kz_bool readTable(const QString &name, bool isView);
};

} // namespace plugin
