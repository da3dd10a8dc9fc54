#include "mysql_import_process.h"

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_table.h"
#include "kzeron/database/kz_sql_query.h"

#include <QMultiHash>

namespace plugin {
namespace {

const char *const mysqlCurrentDatabase = "SELECT DATABASE();";
const char *const mysqlTables =
    "SELECT table_name, table_schema, table_type, table_comment FROM information_schema.tables "
    "WHERE (table_type = 'BASE TABLE' OR table_type = 'VIEW') AND table_schema = :table_namespace;";
// The key's columns in the key's order, which may differ from the table's.
const char *const mysqlPrimaryKey =
    "SELECT c.column_name AS column_name FROM information_schema.columns c LEFT JOIN information_schema.key_column_usage k "
    "ON (k.table_schema = c.table_schema AND k.table_name = c.table_name AND k.column_name = c.column_name "
    "AND k.constraint_name = 'PRIMARY') WHERE c.column_key = 'PRI' AND c.table_schema = :table_namespace AND "
    "c.table_name = :table_name ORDER BY k.ordinal_position, c.ordinal_position;";
const char *const mysqlRelations =
    "SELECT table_name, column_name, constraint_name, referenced_table_name, referenced_column_name "
    "FROM information_schema.key_column_usage WHERE constraint_name <> 'PRIMARY' AND "
    "referenced_table_name IS NOT NULL AND table_schema = :table_namespace AND table_name = :table_name;";
const char *const mysqlColumns =
    "SELECT column_name, data_type, column_type, column_comment, column_default, is_nullable FROM "
    "information_schema.columns WHERE table_schema = :table_namespace AND table_name = :table_name;";

} // namespace

mysql_import_process::mysql_import_process(QSqlDatabase *database) : schema_reader(database) {}

kz_bool mysql_import_process::startProcess()
{
    if (kz_bool result = beginRead(); !result)
        return result;

    kz::KzSqlQuery current(QString::fromLatin1(mysqlCurrentDatabase), QVariantList());
    if (kz_bool result = run(current, QStringLiteral("An error occurred getting current database :\n")); !result)
        return result;
    const QString databaseName = current.getSqlResultRowCount() > 0
                                     ? textAt(current, 0, QStringLiteral("DATABASE()"))
                                     : QString();
    if (databaseName.isEmpty())
        return failed(QStringLiteral("Unable to get current database name"));

    kz::KzSqlQuery tables(QString::fromLatin1(mysqlTables), QVariantList());
    tables.bind(QStringLiteral(":table_namespace"), boundName(databaseName), QSql::In);
    if (kz_bool result = fetchTables(tables); !result)
        return result;
    const long count = tables.getSqlResultRowCount();

    for (long row = 0; row < count; ++row) {
        reportProgress(row, count);
        if (kz_bool result = readTable(databaseName, textAt(tables, row, QStringLiteral("table_name")),
                                       textAt(tables, row, QStringLiteral("table_type")),
                                       textAt(tables, row, QStringLiteral("table_comment"))); !result)
            return result;
    }
    return kz_bool(true, 0, QString());
}

kz_bool mysql_import_process::readTable(const QString &databaseName, const QString &name,
                                        const QString &type, const QString &comment)
{
    const long key = tableKey(QString(), name);
    if (hasTable(key))
        return true;
    const bool isView = type.compare(QLatin1String("VIEW"), Qt::CaseInsensitive) == 0;
    const model::app_table_ptr table = makeTable(name, QString(), comment, isView, key);
    const QString forTable = QStringLiteral("for table '") + name + QStringLiteral("' :\n");

    kz::KzSqlQuery primaryKey = tableStatement(QString::fromLatin1(mysqlPrimaryKey), boundName(databaseName), boundName(name));
    if (kz_bool result = run(primaryKey, QStringLiteral("An error occurred getting primary key ") + forTable); !result)
        return result;
    QStringList keyColumns;
    for (long row = 0; row < primaryKey.getSqlResultRowCount(); ++row)
        keyColumns << textAt(primaryKey, row, QStringLiteral("column_name"));

    kz::KzSqlQuery relations = tableStatement(QString::fromLatin1(mysqlRelations), boundName(databaseName), boundName(name));
    if (kz_bool result = run(relations, QStringLiteral("An error occurred getting all relationships ") + forTable); !result)
        return result;
    QMultiHash<QString, long> relationRows;
    for (long row = 0; row < relations.getSqlResultRowCount(); ++row)
        relationRows.insert(textAt(relations, row, QStringLiteral("column_name")), row);

    kz::KzSqlQuery columns = tableStatement(QString::fromLatin1(mysqlColumns), boundName(databaseName), boundName(name));
    if (kz_bool result = run(columns, QStringLiteral("An error occurred getting all columns ") + forTable); !result)
        return result;
    for (long row = 0; row < columns.getSqlResultRowCount(); ++row) {
        const QString columnName = textAt(columns, row, QStringLiteral("column_name"));
        const QString sqlType = textAt(columns, row, QStringLiteral("column_type"));
        const QString nullable = textAt(columns, row, QStringLiteral("is_nullable"));
        if (hasColumn(table, columnName))
            continue;
        auto column = std::make_shared<model::app_column>();
        column->setName(columnName);
        column->setDescription(textAt(columns, row, QStringLiteral("column_comment")));
        column->setSqlType(sqlType);
        column->setType(getColumnType(sqlType));
        column->setDefaultValue(textAt(columns, row, QStringLiteral("column_default")));
        column->setNotNull(nullable.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0
                           || nullable == QLatin1String("0"));
        QList<foreign_key_row> foreignKeys;
        for (const long relation : relationRows.values(columnName)) {
            const QString constraint = textAt(relations, relation, QStringLiteral("constraint_name"));
            foreignKeys << foreign_key_row{constraint, constraint,
                                           textAt(relations, relation, QStringLiteral("referenced_table_name")),
                                           QString(),
                                           textAt(relations, relation, QStringLiteral("referenced_column_name"))};
        }
        fileColumn(table, column, keyColumns.contains(columnName), foreignKeys);
    }
    orderKeyColumns(table, keyColumns);
    addTable(table, key);
    return true;
}

QVariant mysql_import_process::boundName(const QString &name) const
{
    return name;
}

QVariant mysql_import_process::getColumnType(const QString &sqlType) const
{
    return typeByPrefix(sqlType, commonTypePrefixes());
}

} // namespace plugin
