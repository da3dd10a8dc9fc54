#pragma once

// Runs one of the schema readers, chosen by name ("mysql", "postgresql",
// "sqlite", and the ODBC catalogues "mssqlserver" and "oracle"), and keeps
// what it returned and reported.

#include "core/mapping/support/kz_bool.h"
#include "core/model/app_schema/app_fwd.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>

namespace import_test {

struct reader_run
{
    kz_bool result;
    std::shared_ptr<model::list_of_app_table> tables;
    QList<int> progress;
};

// A table and its columns point at one another: the tables are terminated
// after the test class that is running.
void terminateTablesAtEndOfClass(const std::shared_ptr<model::list_of_app_table> &tables);

reader_run runSchemaReader(const QString &reader, QSqlDatabase *database);
QVariant readerColumnType(const QString &reader, const QString &sqlType);

// The table of the collection with that namespace and name; null when absent.
model::app_table_ptr findImportedTable(const reader_run &run, const QString &tableNamespace,
                                       const QString &name);

} // namespace import_test
