#include "postgresql_import_process.h"

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_table.h"
#include "kzeron/database/kz_sql_query.h"

#include <QHash>
#include <QMultiHash>
#include <QPair>

#include <algorithm>
#include <utility>

namespace plugin {
namespace {

const char *const pgVersion = "SHOW server_version_num;";
// The table comments come from one join on pg_description, as
// obj_description() finds them, instead of one look-up per table.
const char *const pgTables =
    "SELECT c.relname AS table_name, c.relkind AS table_type, ds.description AS table_comment, n.nspname AS "
    "table_namespace FROM pg_catalog.pg_class c LEFT JOIN pg_catalog.pg_namespace n ON (n.oid = c.relnamespace) "
    "LEFT JOIN pg_catalog.pg_description ds ON (ds.objoid = c.oid AND ds.classoid = "
    "'pg_catalog.pg_class'::regclass AND ds.objsubid = 0) WHERE (c.relkind = 'r' OR c.relkind = 'v') AND "
    "n.nspname != 'pg_catalog' AND n.nspname != 'information_schema' ORDER BY c.relkind, n.nspname, c.relname;";
// The key, relationship and column statements read every table of the
// database at once, each row naming its table by schema (nspname) and name
// (relname): three round trips for the whole schema instead of three per
// table. Every column of a key, not only the first, and every column pair
// of a foreign key, each column with its own target.
// Keys of plain tables only: views have none, and the keys of TOAST tables
// (as many again as the tables that have one) are never asked for. A key's
// columns come in the key's order.
const char *const pgPrimaryKeys =
    "SELECT n.nspname, c.relname, a.attname AS key_pk FROM pg_catalog.pg_index i INNER JOIN pg_catalog.pg_class c "
    "ON (c.oid = i.indrelid AND c.relkind = 'r') LEFT JOIN pg_catalog.pg_namespace n ON (n.oid = c.relnamespace) "
    "INNER JOIN pg_catalog.pg_attribute a ON (c.oid = a.attrelid AND a.attnum = ANY(i.indkey)) WHERE "
    "i.indisprimary = 't' AND n.nspname != 'pg_catalog' AND n.nspname != 'information_schema' "
    "ORDER BY n.nspname, c.relname, array_position(i.indkey::int2[], a.attnum);";
const char *const pgRelations =
    "SELECT n.nspname, cl.relname, a.attname AS attribute, clf.relname AS table_ref, nf.nspname AS "
    "namespace_ref, af.attname AS attribute_ref, ct.conname AS constraint_name FROM pg_catalog.pg_attribute a "
    "JOIN pg_catalog.pg_class cl ON (a.attrelid = cl.oid AND cl.relkind = 'r') JOIN pg_catalog.pg_namespace n "
    "ON (n.oid = cl.relnamespace) JOIN pg_catalog.pg_constraint ct ON (a.attrelid = ct.conrelid AND "
    "ct.confrelid != 0 AND a.attnum = ANY(ct.conkey)) JOIN pg_catalog.pg_class clf ON (ct.confrelid = clf.oid "
    "AND clf.relkind = 'r') JOIN pg_catalog.pg_namespace nf ON (nf.oid = clf.relnamespace) JOIN "
    "pg_catalog.pg_attribute af ON (af.attrelid = ct.confrelid AND af.attnum = "
    "ct.confkey[array_position(ct.conkey, a.attnum)]) WHERE n.nspname != 'pg_catalog' AND n.nspname != "
    "'information_schema' ORDER BY n.nspname, cl.relname, ct.conname, a.attnum;";
// Only the columns that the reader uses; the column comments come from one
// join on pg_description, as col_description() finds them, instead of one
// look-up per column. The rows come unsorted (a sort of the whole catalogue
// would spill to disk): the reader puts each table's columns in order.
const char *const pgColumnsHead =
    "SELECT n.nspname, c.relname, a.attname, a.attnum, a.attnotnull, ds.description AS comment, ";
const char *const pgDefaultByExpression = "pg_get_expr(d.adbin, d.adrelid)";
const char *const pgDefaultBySource = "d.adsrc";
const char *const pgColumnsTail =
    " AS default_value, t.typname AS typname, format_type(a.atttypid, a.atttypmod) AS declared_type "
    "FROM pg_catalog.pg_class c LEFT JOIN "
    "pg_catalog.pg_namespace n ON (n.oid = c.relnamespace) INNER JOIN pg_catalog.pg_attribute a ON "
    "(c.oid = a.attrelid) INNER JOIN pg_catalog.pg_type t ON (t.oid = a.atttypid) LEFT JOIN "
    "pg_catalog.pg_attrdef d ON ((a.attrelid, a.attnum) = (d.adrelid, d.adnum)) LEFT JOIN "
    "pg_catalog.pg_description ds ON (ds.objoid = c.oid AND ds.classoid = 'pg_catalog.pg_class'::regclass AND "
    "ds.objsubid = a.attnum) WHERE (c.relkind = 'r' OR "
    "c.relkind = 'v') AND n.nspname != 'pg_catalog' AND n.nspname != 'information_schema' AND a.attnum > 0;";

constexpr qint64 pgFirstVersionWithoutAdsrc = 120000;

// The namespace shown for a schema: public (any case) is shown as none.
QString pgShownNamespace(const QString &schema)
{
    return schema.compare(QLatin1String("public"), Qt::CaseInsensitive) == 0 ? QString() : schema;
}

bool pgIsTrue(const QString &text)
{
    return text.compare(QLatin1String("t"), Qt::CaseInsensitive) == 0
           || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || text == QLatin1String("1");
}

// The rows of one whole-catalogue statement, by the schema and name of the
// table each belongs to, in result order.
struct pg_catalogue_rows
{
    explicit pg_catalogue_rows(const QString &sql) : query(sql, QVariantList()) {}

    // Rows of one table mostly come one after another: a run of them is
    // filed under its table with one look-up.
    void index()
    {
        const long count = query.getSqlResultRowCount();
        const long schemaColumn = column("nspname");
        const long tableColumn = column("relname");
        QPair<QString, QString> runTable;
        QList<long> *run = nullptr;
        for (long row = 0; row < count; ++row) {
            const QString schema = query.getSqlResultRefAt(row, schemaColumn).toString();
            const QString table = query.getSqlResultRefAt(row, tableColumn).toString();
            if (!run || table != runTable.second || schema != runTable.first) {
                runTable = {schema, table};
                run = &rows[runTable];
            }
            run->append(row);
        }
    }
    // Puts each table's rows in the order of a number column; rows already
    // in order (the usual case) are left as they are.
    void sortBy(const char *name)
    {
        const long orderColumn = column(name);
        if (orderColumn < 0)
            return;
        QList<QPair<qlonglong, long>> numbered;
        for (QList<long> &tableRows : rows) {
            numbered.clear();
            bool sorted = true;
            for (const long row : std::as_const(tableRows)) {
                const qlonglong number = query.getSqlResultRefAt(row, orderColumn).toLongLong();
                sorted = sorted && (numbered.isEmpty() || numbered.constLast().first <= number);
                numbered.append({number, row});
            }
            if (sorted)
                continue;
            std::stable_sort(numbered.begin(), numbered.end(),
                             [](const QPair<qlonglong, long> &left, const QPair<qlonglong, long> &right) {
                                 return left.first < right.first;
                             });
            for (qsizetype at = 0; at < numbered.count(); ++at)
                tableRows[at] = numbered.at(at).second;
        }
    }
    QList<long> of(const QString &schema, const QString &table) const { return rows.value({schema, table}); }
    // The position of a result column, -1 when the result has none.
    long column(const char *name) const { return query.getSqlResultColumns().indexOf(QLatin1String(name)); }

    kz::KzSqlQuery query;
    QHash<QPair<QString, QString>, QList<long>> rows;
};

// The positions of the result columns that a table's read uses.
struct pg_columns_of_rows
{
    long keyColumn = -1;
    long attribute = -1;
    long tableRef = -1;
    long namespaceRef = -1;
    long attributeRef = -1;
    long constraintName = -1;
    long name = -1;
    long sqlType = -1;
    long declaredType = -1;
    long comment = -1;
    long defaultValue = -1;
    long notNull = -1;
};

} // namespace

postgresql_import_process::postgresql_import_process(QSqlDatabase *database) : schema_reader(database) {}

qint64 postgresql_import_process::readServerVersion() const
{
    kz::KzSqlQuery version(QString::fromLatin1(pgVersion), QVariantList());
    if (!run(version, QString(), false) || version.getSqlResultRowCount() < 1)
        return 0;
    return version.getSqlResultAt(0, 0L).toLongLong();
}

struct postgresql_import_process::catalogue
{
    explicit catalogue(const QString &columnStatement)
        : primaryKeys(QString::fromLatin1(pgPrimaryKeys)), relations(QString::fromLatin1(pgRelations)),
          columns(columnStatement)
    {
    }

    // The meta type of an SQL type, mapped once per read: a schema has few
    // distinct types.
    QVariant columnType(const postgresql_import_process &reader, const QString &sqlType)
    {
        auto found = types.constFind(sqlType);
        if (found == types.cend())
            found = types.insert(sqlType, reader.getColumnType(sqlType));
        return found.value();
    }

    bool loaded = false;
    pg_catalogue_rows primaryKeys;
    pg_catalogue_rows relations;
    pg_catalogue_rows columns;
    pg_columns_of_rows at;
    QHash<QString, QVariant> types;
};

kz_bool postgresql_import_process::startProcess()
{
    if (kz_bool result = beginRead(); !result)
        return result;

    const qint64 version = readServerVersion();
    qDebug("[Tavrelo] PostgreSQL database version : %lld", static_cast<long long>(version));
    catalogue read(QString::fromLatin1(pgColumnsHead)
                   + QLatin1String(version >= pgFirstVersionWithoutAdsrc ? pgDefaultByExpression
                                                                         : pgDefaultBySource)
                   + QString::fromLatin1(pgColumnsTail));

    kz::KzSqlQuery tables(QString::fromLatin1(pgTables), QVariantList());
    if (kz_bool result = fetchTables(tables); !result)
        return result;
    const long count = tables.getSqlResultRowCount();

    for (long row = 0; row < count; ++row) {
        reportProgress(row, count);
        if (kz_bool result = readTable(tables, row, read); !result)
            return result;
    }
    return kz_bool(true, 0, QString());
}

// Runs the three catalogue statements, at the first table read: a failure
// names that table.
kz_bool postgresql_import_process::loadCatalogue(catalogue &read, const QString &forTable)
{
    const std::pair<kz::KzSqlQuery *, const char *> statements[] = {
        {&read.primaryKeys.query, "An error occurred getting primary key "},
        {&read.relations.query, "An error occurred getting all relationships "},
        {&read.columns.query, "An error occurred getting all columns "}};
    for (const auto &[query, lead] : statements)
        if (kz_bool result = run(*query, QString::fromLatin1(lead) + forTable); !result)
            return result;
    read.primaryKeys.index();
    read.relations.index();
    read.columns.index();
    read.columns.sortBy("attnum");
    pg_columns_of_rows &at = read.at;
    at.keyColumn = read.primaryKeys.column("key_pk");
    at.attribute = read.relations.column("attribute");
    at.tableRef = read.relations.column("table_ref");
    at.namespaceRef = read.relations.column("namespace_ref");
    at.attributeRef = read.relations.column("attribute_ref");
    at.constraintName = read.relations.column("constraint_name");
    at.name = read.columns.column("attname");
    at.sqlType = read.columns.column("typname");
    at.declaredType = read.columns.column("declared_type");
    at.comment = read.columns.column("comment");
    at.defaultValue = read.columns.column("default_value");
    at.notNull = read.columns.column("attnotnull");
    read.loaded = true;
    return true;
}

kz_bool postgresql_import_process::readTable(const kz::KzSqlQuery &tables, long tableRow, catalogue &read)
{
    const QString name = textAt(tables, tableRow, QStringLiteral("table_name"));
    const QString schema = textAt(tables, tableRow, QStringLiteral("table_namespace"));
    const QString shown = pgShownNamespace(schema);
    const long key = tableKey(shown, name);
    if (hasTable(key))
        return true;
    const bool isView = textAt(tables, tableRow, QStringLiteral("table_type"))
                            .compare(QLatin1String("v"), Qt::CaseInsensitive) == 0;
    const model::app_table_ptr table = makeTable(
        name, shown, textAt(tables, tableRow, QStringLiteral("table_comment")), isView, key);
    const QString forTable = QStringLiteral("for table '") + name + QStringLiteral("' :\n");
    if (!read.loaded) {
        if (kz_bool result = loadCatalogue(read, forTable); !result)
            return result;
    }

    const pg_columns_of_rows &at = read.at;
    QStringList keyColumns;
    for (const long row : read.primaryKeys.of(schema, name))
        keyColumns << textAt(read.primaryKeys.query, row, at.keyColumn);

    const kz::KzSqlQuery &relations = read.relations.query;
    QMultiHash<QString, long> relationRows;
    for (const long row : read.relations.of(schema, name))
        relationRows.insert(textAt(relations, row, at.attribute), row);

    const kz::KzSqlQuery &columns = read.columns.query;
    for (const long row : read.columns.of(schema, name)) {
        const QString columnName = textAt(columns, row, at.name);
        const QString sqlType = textAt(columns, row, at.sqlType);
        if (hasColumn(table, columnName))
            continue;
        auto column = std::make_shared<model::app_column>();
        column->setName(columnName);
        column->setDescription(textAt(columns, row, at.comment));
        column->setSqlType(sqlType);
        // The type with its length, precision and scale ("numeric(12,2)").
        column->setMetaData(QStringLiteral("COLUMN_DECLARED_TYPE"), textAt(columns, row, at.declaredType));
        column->setType(read.columnType(*this, sqlType));
        column->setDefaultValue(textAt(columns, row, at.defaultValue));
        column->setNotNull(pgIsTrue(textAt(columns, row, at.notNull)));
        QList<foreign_key_row> foreignKeys;
        for (const long relation : relationRows.values(columnName)) {
            const QString constraint = textAt(relations, relation, at.constraintName);
            foreignKeys << foreign_key_row{constraint, constraint, textAt(relations, relation, at.tableRef),
                                           pgShownNamespace(textAt(relations, relation, at.namespaceRef)),
                                           textAt(relations, relation, at.attributeRef)};
        }
        fileColumn(table, column, keyColumns.contains(columnName), foreignKeys);
    }
    orderKeyColumns(table, keyColumns);
    addTable(table, key);
    return true;
}

QVariant postgresql_import_process::getColumnType(const QString &sqlType) const
{
    // Catalogue type names: int2 and int4 fit an int, int8 does not;
    // "interval" comes before "int".
    static const QList<type_prefix> prefixes = {
        {"char", QMetaType::QString},        {"nchar", QMetaType::QString},
        {"bpchar", QMetaType::QString},
        {"int8", QMetaType::LongLong},       {"interval", QMetaType::LongLong},
        {"int", QMetaType::Int},             {"bool", QMetaType::Bool},
        {"smallint", QMetaType::Int},        {"bigint", QMetaType::LongLong},
        {"real", QMetaType::Double},         {"float", QMetaType::Double},
        {"double", QMetaType::Double},       {"decimal", QMetaType::Double},
        {"varchar", QMetaType::QString},     {"nvarchar", QMetaType::QString},
        {"text", QMetaType::QString},        {"clob", QMetaType::QString},
        {"timestamp", QMetaType::QDateTime}, {"date", QMetaType::QDate},
        {"time", QMetaType::QTime},          {"serial", QMetaType::LongLong},
        {"byte", QMetaType::QByteArray},
    };
    return typeByPrefix(sqlType, prefixes);
}

} // namespace plugin
