#pragma once

// The catalogue readers of the databases that only ODBC reaches here: SQL
// Server (information_schema and the sys views) and Oracle (the sys.all_*
// data dictionary views). Both read every table and view the login sees,
// then per table its primary-key columns, its foreign keys and its columns,
// with the schema (SQL Server) or owner (Oracle) bound. No comments.

#include "schema_reader.h"

namespace plugin {

// Names one catalogue gives to the result columns of its per-table
// statements, and what its texts mean.
struct odbc_catalogue_columns;

// A reader of per-table catalogue statements, shared by the two catalogues.
class odbc_catalogue_reader : public schema_reader
{
    Q_OBJECT

public:
    explicit odbc_catalogue_reader(QSqlDatabase *database);
    // The MySQL reader's prefix table.
    QVariant getColumnType(const QString &sqlType) const;

protected:
    // Reads one table or view of `schema` (bound as given) shown under
    // `shownNamespace`, unless the collection holds its key already.
    kz_bool readTable(const odbc_catalogue_columns &catalogue, const QString &name, const QString &schema,
                      const QString &shownNamespace, bool isView);
};

class odbc_import_mssqlserver : public odbc_catalogue_reader
{
    Q_OBJECT

public:
    explicit odbc_import_mssqlserver(QSqlDatabase *database);
    // Every schema; dbo (any case) is shown as no namespace.
    kz_bool startProcess();
};

class odbc_import_oracle : public odbc_catalogue_reader
{
    Q_OBJECT

public:
    explicit odbc_import_oracle(QSqlDatabase *database);
    // The tables, then the views, of every owner but the system ones; the
    // owner is the namespace. No table at all fails, views or not.
    kz_bool startProcess();
};

} // namespace plugin
