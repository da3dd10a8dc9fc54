/*
 * Turns a reader name into a concrete import class and runs it against a given database.
 * runSchemaReader picks the class and hands over to runReaderOf, which gathers the result, the
 * tables and the progress percentages into one reader_run. The tables are registered for
 * termination at that point, so callers only read them. readerColumnType makes the same choice but
 * asks for a type mapping, and findImportedTable searches a finished run.
 */
#include "schema_reader_run.h"

#include "mysql_import_process.h"
#include "odbc_import_catalogue.h"
#include "postgresql_import_process.h"
#include "sqlite_import_process.h"

#include "core/model/app_schema/app_table.h"
#include "support/end_of_class.h"

namespace import_test {
namespace {

template <class Reader>
reader_run runReaderOf(QSqlDatabase *database)
{
    reader_run run;
    Reader reader(database);
    // Connected before startProcess, or the first percentages would be lost. The lambda writes
    // into run, which is declared before reader and so outlives it.
    QObject::connect(&reader, &Reader::onProcessState, [&run](int percent) { run.progress << percent; });
    run.result = reader.startProcess();
    run.tables = reader.getListOfTables();
    terminateTablesAtEndOfClass(run.tables);
    return run;
}

} // namespace

void terminateTablesAtEndOfClass(const std::shared_ptr<model::list_of_app_table> &tables)
{
    if (!tables)
        return;
    for (const auto &entry : *tables)
        if (entry.second)
            tvltest::terminateAtEndOfClass(entry.second);
}

reader_run runSchemaReader(const QString &reader, QSqlDatabase *database)
{
    if (reader == QLatin1String("mysql"))
        return runReaderOf<plugin::mysql_import_process>(database);
    if (reader == QLatin1String("postgresql"))
        return runReaderOf<plugin::postgresql_import_process>(database);
    if (reader == QLatin1String("mssqlserver"))
        return runReaderOf<plugin::odbc_import_mssqlserver>(database);
    if (reader == QLatin1String("oracle"))
        return runReaderOf<plugin::odbc_import_oracle>(database);
    // Any other name ends up here, so a misspelt reader name runs the SQLite reader instead of
    // failing.
    return runReaderOf<plugin::sqlite_import_process>(database);
}

// The readers are built on a null database, so no connection is needed to ask for a mapping.
QVariant readerColumnType(const QString &reader, const QString &sqlType)
{
    if (reader == QLatin1String("mysql"))
        return plugin::mysql_import_process(nullptr).getColumnType(sqlType);
    if (reader == QLatin1String("postgresql"))
        return plugin::postgresql_import_process(nullptr).getColumnType(sqlType);
    if (reader == QLatin1String("mssqlserver"))
        return plugin::odbc_import_mssqlserver(nullptr).getColumnType(sqlType);
    if (reader == QLatin1String("oracle"))
        return plugin::odbc_import_oracle(nullptr).getColumnType(sqlType);
    return plugin::sqlite_import_process(nullptr).getColumnType(sqlType);
}

model::app_table_ptr findImportedTable(const reader_run &run, const QString &tableNamespace,
                                       const QString &name)
{
    if (!run.tables)
        return nullptr;
    for (long index = 0; index < run.tables->count(); ++index) {
        const model::app_table_ptr table = run.tables->getByPosition(index);
        if (table->getNamespace() == tableNamespace && table->getName() == name)
            return table;
    }
    return nullptr;
}

} // namespace import_test
