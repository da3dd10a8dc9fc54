/*
 * Turns query results into model tables and collects them under hash keys. beginRead() must come
 * first, as it makes the list that hasTable() and addTable() work on. A table from makeTable()
 * counts as unfinished until addTable() takes it; a new read, the next makeTable() or the
 * destructor terminates one left over. In between, fileColumn() sorts columns into the plain list,
 * the primary key and the foreign keys, and orderKeyColumns() then puts the primary key in order.
 * Failed queries come back as a kz_bool with the message text.
 */
#include "schema_reader.h"

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_sql_query.h"

#include <QHash>

namespace plugin {

schema_reader::schema_reader(QSqlDatabase *database) : m_database(database) {}

schema_reader::~schema_reader()
{
    dropUnfinishedTable();
}

// Table "orders" in namespace "main" is hashed as "main.orders"; with an empty namespace the text
// is ".orders", dot included.
long schema_reader::tableKey(const QString &tableNamespace, const QString &name)
{
    return textKey(tableNamespace + QLatin1Char('.') + name);
}

// The fixed seed gives equal texts equal keys. Case counts, so "Id" and "ID" are hashed as
// different texts.
long schema_reader::textKey(const QString &text)
{
    return static_cast<long>(qHash(QStringView(text), 0));
}

// The first matching row wins, so a longer prefix must stand before a shorter one that starts it.
// "INT UNSIGNED" matches "int" and becomes UInt. No match gives 0, which is also the value of
// UnknownType, so callers cannot tell an unknown type from "decimal".
QVariant schema_reader::typeByPrefix(const QString &sqlType, const QList<type_prefix> &prefixes)
{
    for (const type_prefix &row : prefixes) {
        if (sqlType.startsWith(QLatin1String(row.prefix), Qt::CaseInsensitive))
            return QVariant(unsignedWhereDeclared(sqlType, row.metaType));
    }
    return QVariant(0);
}

// The word may stand anywhere in the type: "bigint(20) unsigned" becomes ULongLong. Types other
// than Int and LongLong pass through, so "double unsigned" stays Double.
int schema_reader::unsignedWhereDeclared(const QString &sqlType, int metaType)
{
    if (!sqlType.contains(QLatin1String("unsigned"), Qt::CaseInsensitive))
        return metaType;
    if (metaType == QMetaType::Int)
        return QMetaType::UInt;
    return metaType == QMetaType::LongLong ? int(QMetaType::ULongLong) : metaType;
}

// Matching looks at the start of the type, so "tinytext" and "mediumblob" need rows of their own
// beside "text" and "blob", while "int" covers "integer" too.
const QList<schema_reader::type_prefix> &schema_reader::commonTypePrefixes()
{
    // Order matters where one prefix starts another ("timestamp" before
    // "time", "interval" before "int"). Integers take the C++ type of their
    // width; "unsigned" in the SQL type makes it the unsigned one. Exact
    // numbers with a scale have no C++ type of their own: a QVariant keeps
    // their digits where a double would round them.
    static const QList<type_prefix> prefixes = {
        {"char", QMetaType::QString},        {"nchar", QMetaType::QString},
        {"interval", QMetaType::LongLong},   {"int", QMetaType::Int},
        {"bool", QMetaType::Bool},           {"tinyint", QMetaType::Int},
        {"smallint", QMetaType::Int},        {"mediumint", QMetaType::Int},
        {"bigint", QMetaType::LongLong},     {"real", QMetaType::Double},
        {"float", QMetaType::Double},        {"double", QMetaType::Double},
        {"decimal", QMetaType::UnknownType}, {"number", QMetaType::Double},
        {"numeric", QMetaType::UnknownType}, {"varchar", QMetaType::QString},
        {"nvarchar", QMetaType::QString},    {"text", QMetaType::QString},
        {"clob", QMetaType::QString},        {"timestamp", QMetaType::QDateTime},
        {"datetime", QMetaType::QDateTime},  {"date", QMetaType::QDate},
        {"time", QMetaType::QTime},          {"serial", QMetaType::ULongLong},
        {"byte", QMetaType::QByteArray},     {"blob", QMetaType::QByteArray},
        {"enum", QMetaType::QString},        {"tinytext", QMetaType::QString},
        {"mediumtext", QMetaType::QString},  {"longtext", QMetaType::QString},
        {"binary", QMetaType::QByteArray},   {"varbinary", QMetaType::QByteArray},
        {"tinyblob", QMetaType::QByteArray}, {"mediumblob", QMetaType::QByteArray},
        {"longblob", QMetaType::QByteArray},
    };
    return prefixes;
}

kz_bool schema_reader::failed(const QString &message)
{
    return kz_bool(false, 0, message);
}

kz_bool schema_reader::beginRead()
{
    dropUnfinishedTable();
    // A new list, not a cleared one, so a list shared from an earlier read keeps its tables. It is
    // made before the connection check, so a failed start still leaves a valid, empty list.
    m_tables = std::make_shared<model::list_of_app_table>();
    if (m_database)
        return true;
    return failed(QStringLiteral("No database defined"));
}

kz_bool schema_reader::run(kz::KzSqlQuery &query, const QString &message, bool prepared) const
{
    const QSqlError error = prepared ? kz::dao::call_query(query, m_database)
                                     : kz::dao::call_query_without_prepare(query, m_database);
    if (!error.isValid())
        return true;
    return failed(message + error.text());
}

kz_bool schema_reader::fetchTables(kz::KzSqlQuery &tables) const
{
    if (kz_bool result = run(tables, QStringLiteral("An error occurred fetching all tables :\n")); !result)
        return result;
    // A query that works but returns no rows is a failure too, with a message of its own.
    if (tables.getSqlResultRowCount() > 0)
        return true;
    return failed(QStringLiteral("No table found, please check your database type or select the generic import"));
}

// Nothing runs yet: the query is only built and bound, and run() executes it. The SQL text has to
// use these two placeholder names.
kz::KzSqlQuery schema_reader::tableStatement(const QString &sql, const QVariant &tableNamespace, const QVariant &table)
{
    kz::KzSqlQuery query(sql, QVariantList());
    query.bind(QStringLiteral(":table_name"), table, QSql::In);
    query.bind(QStringLiteral(":table_namespace"), tableNamespace, QSql::In);
    return query;
}

QString schema_reader::textAt(const kz::KzSqlQuery &query, long row, const QString &column)
{
    return query.getSqlResultAt(row, column, true).toString();
}

QString schema_reader::textAt(const kz::KzSqlQuery &query, long row, long column)
{
    return query.getSqlResultRefAt(row, column).toString();
}

void schema_reader::reportProgress(qint64 index, qint64 count)
{
    // `index` counts from 0 and `count` must not be 0. Multiplying before dividing keeps the
    // fraction: index 1 of 3 gives 200 / 3 = 66, and the last index gives 100.
    Q_EMIT onProcessState(static_cast<int>(((index + 1) * 100) / count));
}

bool schema_reader::hasTable(long key) const
{
    return m_tables->contains(key);
}

model::app_table_ptr schema_reader::makeTable(const QString &name, const QString &tableNamespace,
                                              const QString &description, bool isView,
                                              long key)
{
    auto table = std::make_shared<model::app_table>();
    table->setName(name);
    table->setDescription(description);
    table->setNamespace(tableNamespace);
    table->setIsView(isView);
    // Widened to qlonglong so that the stored type is the same where long has 32 bits.
    table->setMetaData(QStringLiteral("TABLE_HASH_ID"), QVariant::fromValue(qlonglong(key)));
    // The key and both lists are created up front, because hasColumn(), fileColumn() and
    // orderKeyColumns() use them without a null check.
    auto primaryKey = std::make_shared<model::app_primary_key>();
    primaryKey->setTable(table);
    table->setPrimaryKey(primaryKey);
    table->setListOfColumns(std::make_shared<model::list_of_app_column>());
    table->setListOfRelations(std::make_shared<model::list_of_app_foreign_key>());
    dropUnfinishedTable();
    m_unfinishedTable = table;
    return table;
}

// Finds plain columns only; fileColumn() files those of the primary key or of a foreign key
// elsewhere.
bool schema_reader::hasColumn(const model::app_table_ptr &table, const QString &name)
{
    return table->getListOfColumns()->contains(textKey(name));
}

void schema_reader::fileColumn(const model::app_table_ptr &table, const model::app_column_ptr &column,
                               bool inPrimaryKey, const QList<foreign_key_row> &rows)
{
    const long key = textKey(column->getName());
    column->setTable(table);
    if (inPrimaryKey) {
        const model::app_primary_key_ptr primaryKey = table->getPrimaryKey();
        column->setPrimaryKey(primaryKey);
        if (!primaryKey->getListColumns()->contains(key))
            primaryKey->getListColumns()->insert(key, column);
    }
    // A column in neither kind of key goes to the plain list. One in the primary key and a foreign
    // key is filed under both.
    if (rows.isEmpty()) {
        if (!inPrimaryKey)
            table->getListOfColumns()->insert(key, column);
        return;
    }
    const model::list_of_app_foreign_key_ptr relations = table->getListOfRelations();
    for (const foreign_key_row &row : rows) {
        // A column holds one target and one foreign key, so a column that takes part in several
        // gets a clone for each. With a single row the column itself is used, and the primary key
        // and the relation then share it.
        const model::app_column_ptr linked = rows.count() == 1 ? column : column->clone();
        const long foreignKeyKey = textKey(row.keyText);
        // Rows with the same key text build one foreign key: for a key over two columns, the first
        // column creates it and the second finds it here and joins it.
        model::app_foreign_key_ptr foreignKey = relations->contains(foreignKeyKey)
                                                    ? relations->getByKey(foreignKeyKey)
                                                    : std::make_shared<model::app_foreign_key>();
        foreignKey->setConstraintName(row.constraintName);
        foreignKey->setTargetTable(row.targetTable);
        foreignKey->setTargetTableNamespace(row.targetNamespace);
        foreignKey->setTable(table);
        linked->setTable(table);
        linked->setTargetColumn(row.targetColumn);
        linked->setForeignKey(foreignKey);
        if (!foreignKey->getListColumns()->contains(key))
            foreignKey->getListColumns()->insert(key, linked);
        if (!relations->contains(foreignKeyKey))
            relations->insert(foreignKeyKey, foreignKey);
    }
}

void schema_reader::orderKeyColumns(const model::app_table_ptr &table, const QStringList &keyColumns)
{
    const model::list_of_app_column_ptr columns = table->getPrimaryKey()->getListColumns();
    long position = 0;
    for (const QString &name : keyColumns) {
        const long key = textKey(name);
        if (!columns->contains(key))
            continue;
        // Taken out and put back at the next position, which leaves unnamed columns behind. With
        // columns a, b, c and key order c, b, the list becomes c, a, b and then c, b, a. Names not
        // in the key are skipped without using up a position.
        const model::app_column_ptr column = columns->getByKey(key);
        columns->removeByKey(key);
        columns->insert(position++, key, column);
    }
}

void schema_reader::addTable(const model::app_table_ptr &table, long key)
{
    m_tables->insert(key, table);
    // From here on the list keeps the table, so it must lose the unfinished mark or the next
    // dropUnfinishedTable() would terminate it.
    if (table == m_unfinishedTable)
        m_unfinishedTable.reset();
}

void schema_reader::dropUnfinishedTable()
{
    if (!m_unfinishedTable)
        return;
    // Terminated while the pointer is still held, since the reset may release the last reference.
    m_unfinishedTable->terminate();
    m_unfinishedTable.reset();
}

} // namespace plugin
