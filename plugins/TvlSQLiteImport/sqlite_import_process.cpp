#include "sqlite_import_process.h"

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_table.h"
#include "kzeron/database/kz_sql_query.h"

#include <QMap>
#include <QMultiHash>

namespace plugin {
namespace {

// The filter leaves out the indexes and triggers, which SQLite keeps in the same master table.
const char *const sqliteMasterRows = "SELECT * FROM sqlite_master WHERE type = 'table' OR type = 'view';";
const char *const sqliteForeignKeys = "SELECT * FROM pragma_foreign_key_list(:table_name);";
const char *const sqliteColumns = "SELECT * FROM pragma_table_info(:table_name);";

kz::KzSqlQuery sqliteTableStatement(const char *sql, const QString &table)
{
    kz::KzSqlQuery query(QString::fromLatin1(sql), QVariantList());
    query.bind(QStringLiteral(":table_name"), table, QSql::In);
    return query;
}

} // namespace

sqlite_import_process::sqlite_import_process(QSqlDatabase *database) : schema_reader(database) {}

kz_bool sqlite_import_process::startProcess()
{
    if (kz_bool result = beginRead(); !result)
        return result;

    kz::KzSqlQuery master(QString::fromLatin1(sqliteMasterRows), QVariantList());
    if (kz_bool result = fetchTables(master); !result)
        return result;
    const long count = master.getSqlResultRowCount();

    for (long row = 0; row < count; ++row) {
        // Reported before the filter below, so the rows that are skipped count as progress too.
        reportProgress(row, count);
        const QString name = textAt(master, row, QStringLiteral("tbl_name"));
        // Names with this prefix are reserved by SQLite; sqlite_sequence, for instance, appears
        // once a table uses AUTOINCREMENT.
        if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue;
        const bool isView = textAt(master, row, QStringLiteral("type"))
                                .compare(QLatin1String("view"), Qt::CaseInsensitive) == 0;
        if (kz_bool result = readTable(name, isView); !result)
            return result;
    }
    return kz_bool(true, 0, QString());
}

kz_bool sqlite_import_process::readTable(const QString &name, bool isView)
{
    const long key = tableKey(QString(), name);
    // A table already in the collection counts as success, so a repeated name does not stop the
    // read.
    if (hasTable(key))
        return true;
    const model::app_table_ptr table = makeTable(name, QString(), QString(), isView, key);
    const QString forTable = QStringLiteral("for table '") + name + QStringLiteral("' :\n");

    kz::KzSqlQuery foreignKeys = sqliteTableStatement(sqliteForeignKeys, name);
    if (kz_bool result = run(foreignKeys, QStringLiteral("An error occurred getting all relationships ") + forTable); !result)
        return result;
    // A multi-hash, since one column can belong to several foreign keys: if rows 0 and 2 both come
    // from "owner_id", values("owner_id") gives both row numbers.
    QMultiHash<QString, long> foreignKeyRows;
    for (long row = 0; row < foreignKeys.getSqlResultRowCount(); ++row)
        foreignKeyRows.insert(textAt(foreignKeys, row, QStringLiteral("from")), row);

    kz::KzSqlQuery columns = sqliteTableStatement(sqliteColumns, name);
    if (kz_bool result = run(columns, QStringLiteral("An error occurred getting all columns ") + forTable); !result)
        return result;
    // Sorted by place in the key, not by column order. With columns a, b and PRIMARY KEY (b, a), a
    // has place 2 and b place 1, so values() gives b, a.
    QMap<int, QString> keyColumns;
    for (long row = 0; row < columns.getSqlResultRowCount(); ++row) {
        const QString columnName = textAt(columns, row, QStringLiteral("name"));
        const QString sqlType = textAt(columns, row, QStringLiteral("type"));
        if (hasColumn(table, columnName))
            continue;
        auto column = std::make_shared<model::app_column>();
        column->setName(columnName);
        column->setSqlType(sqlType);
        column->setType(getColumnType(sqlType));
        column->setDefaultValue(textAt(columns, row, QStringLiteral("dflt_value")));
        column->setNotNull(textAt(columns, row, QStringLiteral("notnull")) == QLatin1String("1"));
        QList<foreign_key_row> rows;
        for (const long foreignKey : foreignKeyRows.values(columnName)) {
            // The rows of one composite foreign key carry the same id. The empty texts stand where
            // SQLite has no schema or constraint name to give.
            rows << foreign_key_row{textAt(foreignKeys, foreignKey, QStringLiteral("id")), QString(),
                                    textAt(foreignKeys, foreignKey, QStringLiteral("table")), QString(),
                                    textAt(foreignKeys, foreignKey, QStringLiteral("to"))};
        }
        // "pk" is the column's place in the key, from 1; 0 when it is no key column.
        const int keyPlace = textAt(columns, row, QStringLiteral("pk")).toInt();
        if (keyPlace > 0)
            keyColumns.insert(keyPlace, columnName);
        fileColumn(table, column, keyPlace > 0, rows);
    }
    orderKeyColumns(table, keyColumns.values());
    // Added last, so a query that fails above leaves no half-read table in the collection.
    addTable(table, key);
    return true;
}

QVariant sqlite_import_process::getColumnType(const QString &sqlType) const
{
    // SQLite keeps every integer, whatever its declared name, in 64 bits.
    const int metaType = typeByPrefix(sqlType, commonTypePrefixes()).toInt();
    // When no prefix matched (0), "int" anywhere in the declared type is enough, as in SQLite's
    // own rule for integer affinity: an unmatched "UNSIGNED BIG INT" becomes LongLong. Other types
    // keep the result of the prefix search, and 0 stays 0 when the name holds no "int".
    const bool integer = metaType == QMetaType::Int || metaType == QMetaType::UInt
                         || metaType == QMetaType::ULongLong
                         || (metaType == 0 && sqlType.contains(QLatin1String("int"), Qt::CaseInsensitive));
    return QVariant(integer ? int(QMetaType::LongLong) : metaType);
}

} // namespace plugin
