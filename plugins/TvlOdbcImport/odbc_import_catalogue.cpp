/*
 * Reads the schema of a SQL Server or Oracle database by running catalogue statements. Each
 * startProcess lists the tables and views, then calls the shared readTable for each row, which
 * asks for the primary key, the foreign keys and the columns and adds one finished table. What
 * differs between the two servers sits in two constant odbc_catalogue_columns records: statement
 * texts, result column names, the NOT NULL text and the function that gives the namespace to show.
 * The first failing step ends the read and its error goes back to the caller.
 */
#include "odbc_import_catalogue.h"

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_table.h"
#include "kzeron/database/kz_sql_query.h"

#include <QMultiHash>

#include <algorithm>

namespace plugin {

// Sits outside the unnamed namespace because the header forward-declares it in plugin for
// readTable's signature. The text fields point to string literals, so nothing has to be freed.
struct odbc_catalogue_columns
{
    const char *primaryKeyStatement;  // the key's columns in the key's order
    const char *relationStatement;
    const char *columnStatement;
    const char *keyColumn;        // primary-key statement: the column's name
    const char *relationColumn;   // relation statement: the referencing column
    const char *targetTable;
    const char *targetSchema;
    const char *targetColumn;
    const char *constraintName;
    const char *columnName;       // column statement
    const char *sqlType;
    const char *defaultValue;
    const char *nullable;
    const char *notNullText;      // the nullable text meaning NOT NULL, case ignored
    // Applied to the schema of a foreign key's target as well, so that a reference names its
    // target by the same namespace under which that table is read.
    QString (*shownNamespace)(const QString &schema);
};

namespace {

// An empty result means no namespace: "dbo" and "DBO" both give an empty string, while "sales"
// comes back unchanged.
QString mssqlShownNamespace(const QString &schema)
{
    return schema.compare(QLatin1String("dbo"), Qt::CaseInsensitive) == 0 ? QString() : schema;
}

QString oracleShownNamespace(const QString &owner)
{
    return owner;
}

// The values are matched to the fields by position, and nearly all are plain texts, so two swapped
// entries would still compile. The key statement filters on IsPrimaryKey because key_column_usage
// also lists the columns of unique and foreign keys. Both placeholders, :table_namespace and
// :table_name, appear in each of the three statements.
const odbc_catalogue_columns mssqlCatalogue = {
    "SELECT column_name FROM information_schema.key_column_usage WHERE "
    "OBJECTPROPERTY(OBJECT_ID(constraint_catalog + '.' + constraint_schema + '.' + constraint_name), "
    "'IsPrimaryKey') = 1 AND table_schema = :table_namespace AND table_name = :table_name ORDER BY "
    "ordinal_position;",
    "SELECT fk.name AS fk_name, tp.name AS table_name, sp.name AS table_schema, cp.name AS column_name, "
    "tr.name AS ref_table_name, sr.name AS ref_table_schema, cr.name AS ref_column_name FROM "
    "sys.foreign_keys fk INNER JOIN sys.tables tp ON fk.parent_object_id = tp.object_id INNER JOIN "
    "sys.tables tr ON fk.referenced_object_id = tr.object_id INNER JOIN sys.schemas sp ON tp.schema_id = "
    "sp.schema_id INNER JOIN sys.foreign_key_columns fkc ON fkc.constraint_object_id = fk.object_id INNER "
    "JOIN sys.columns cp ON fkc.parent_column_id = cp.column_id AND fkc.parent_object_id = cp.object_id "
    "INNER JOIN sys.columns cr ON fkc.referenced_column_id = cr.column_id AND fkc.referenced_object_id = "
    "cr.object_id INNER JOIN sys.schemas sr ON tr.schema_id = sr.schema_id WHERE sp.name = "
    ":table_namespace AND tp.name = :table_name;",
    "SELECT column_name, data_type, column_default, is_nullable FROM information_schema.columns WHERE "
    "table_schema = :table_namespace AND table_name = :table_name;",
    "column_name",
    "column_name",
    "ref_table_name",
    "ref_table_schema",
    "ref_column_name",
    "fk_name",
    "column_name",
    "data_type",
    "column_default",
    "is_nullable",
    "NO",
    mssqlShownNamespace,
};

// The result names are in upper case because Oracle folds unquoted names and aliases that way. In
// the relation statement, matching cols.position with ref.position pairs the columns of a
// composite key: a key of two columns gives two rows, where without that condition it would give
// four.
const odbc_catalogue_columns oracleCatalogue = {
    "SELECT cols.table_name AS table_name, cols.column_name AS column_name, cons.owner AS owner FROM "
    "sys.all_constraints cons, sys.all_cons_columns cols WHERE cons.owner = :table_namespace AND "
    "cols.table_name = :table_name AND cons.constraint_type = 'P' AND cons.constraint_name = "
    "cols.constraint_name AND cons.owner = cols.owner ORDER BY cols.position;",
    "SELECT cols.table_name AS table_name, cols.column_name AS column_name, cols.owner AS owner, "
    "ref.table_name AS ref_table_name, ref.column_name AS ref_column_name, ref.owner AS ref_owner, "
    "cols.constraint_name AS constraint_name FROM sys.all_constraints cons,sys.all_cons_columns "
    "cols,sys.all_cons_columns ref WHERE cols.owner = :table_namespace AND cols.table_name = :table_name "
    "AND cons.constraint_type = 'R' AND cons.constraint_name = cols.constraint_name AND "
    "cons.r_constraint_name = ref.constraint_name AND cols.position = ref.position AND cons.owner = "
    "cols.owner;",
    "SELECT column_name, data_type, nullable, data_default FROM sys.all_tab_columns WHERE owner = "
    ":table_namespace AND table_name = :table_name;",
    "COLUMN_NAME",
    "COLUMN_NAME",
    "REF_TABLE_NAME",
    "REF_OWNER",
    "REF_COLUMN_NAME",
    "CONSTRAINT_NAME",
    "COLUMN_NAME",
    "DATA_TYPE",
    "DATA_DEFAULT",
    "NULLABLE",
    "N",
    oracleShownNamespace,
};

const char *const mssqlTables = "SELECT table_name, table_schema, table_type FROM information_schema.tables "
                                "WHERE (table_type = 'BASE TABLE' OR table_type = 'VIEW');";
// The LIKE patterns drop whole groups of owners: CTXSYS contains SYS and is left out, while SALES
// stays.
const char *const oracleTables =
    "SELECT table_name, tablespace_name, owner FROM sys.all_tables WHERE owner != 'SYS' AND owner != "
    "'SYSTEM' AND tablespace_name != 'SYSAUX' AND owner != 'OUTLN' AND owner != 'XDB' AND owner NOT LIKE "
    "'%SYS%' AND owner NOT LIKE 'APEX%';";
// Repeats the owner conditions of the table list, so a change to one belongs in the other too. The
// tablespace condition has no counterpart, since a view is not stored in a tablespace.
const char *const oracleViews =
    "SELECT view_name, owner FROM sys.all_views WHERE owner != 'SYS' AND owner != 'SYSTEM' AND owner != "
    "'OUTLN' AND owner != 'XDB' AND owner NOT LIKE '%SYS%' AND owner NOT LIKE 'APEX%';";

QString odbcColumn(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

odbc_catalogue_reader::odbc_catalogue_reader(QSqlDatabase *database) : schema_reader(database) {}

QVariant odbc_catalogue_reader::getColumnType(const QString &sqlType) const
{
    return typeByPrefix(sqlType, commonTypePrefixes());
}

// Takes the schema twice because the two forms differ on SQL Server: the statements need the
// stored name "dbo", while the table's key and its shown namespace use the empty one. Binding the
// shown form would match no rows.
kz_bool odbc_catalogue_reader::readTable(const odbc_catalogue_columns &catalogue, const QString &name,
                                         const QString &schema, const QString &shownNamespace, bool isView)
{
    // A key that is already present counts as success, so the table read first stays and the
    // caller goes on with the next row.
    const long key = tableKey(shownNamespace, name);
    if (hasTable(key))
        return true;
    const model::app_table_ptr table = makeTable(name, shownNamespace, QString(), isView, key);
    // Ends all three error messages, as in "An error occurred getting all columns for table
    // 'orders' :" followed by a line break.
    const QString forTable = QStringLiteral("for table '") + name + QStringLiteral("' :\n");

    // The key and the relations are fetched before the columns because each column is filed
    // together with its key flag and its foreign keys.
    kz::KzSqlQuery primaryKey = tableStatement(QString::fromLatin1(catalogue.primaryKeyStatement), schema, name);
    if (kz_bool result = run(primaryKey, QStringLiteral("An error occurred getting primary key ") + forTable); !result)
        return result;
    QStringList keyColumns;
    for (long row = 0; row < primaryKey.getSqlResultRowCount(); ++row)
        keyColumns << textAt(primaryKey, row, odbcColumn(catalogue.keyColumn));

    kz::KzSqlQuery relations = tableStatement(QString::fromLatin1(catalogue.relationStatement), schema, name);
    if (kz_bool result = run(relations, QStringLiteral("An error occurred getting all relationships ") + forTable); !result)
        return result;
    // Groups the relation rows by referencing column. One column can take part in several foreign
    // keys, so a plain hash would keep just the last row for it.
    QMultiHash<QString, long> relationRows;
    for (long row = 0; row < relations.getSqlResultRowCount(); ++row)
        relationRows.insert(textAt(relations, row, odbcColumn(catalogue.relationColumn)), row);

    kz::KzSqlQuery columns = tableStatement(QString::fromLatin1(catalogue.columnStatement), schema, name);
    if (kz_bool result = run(columns, QStringLiteral("An error occurred getting all columns ") + forTable); !result)
        return result;
    for (long row = 0; row < columns.getSqlResultRowCount(); ++row) {
        const QString columnName = textAt(columns, row, odbcColumn(catalogue.columnName));
        // A column name that the table already holds is skipped, so the first row for it wins.
        if (hasColumn(table, columnName))
            continue;
        const QString sqlType = textAt(columns, row, odbcColumn(catalogue.sqlType));
        const QString nullable = textAt(columns, row, odbcColumn(catalogue.nullable));
        auto column = std::make_shared<model::app_column>();
        column->setName(columnName);
        column->setSqlType(sqlType);
        column->setType(getColumnType(sqlType));
        column->setDefaultValue(textAt(columns, row, odbcColumn(catalogue.defaultValue)));
        // The whole text must match, not a prefix: for SQL Server "NO" or "no" means NOT NULL and
        // "YES" does not. A plain "0" counts as NOT NULL for both catalogues.
        column->setNotNull(nullable.compare(QLatin1String(catalogue.notNullText), Qt::CaseInsensitive) == 0
                           || nullable == QLatin1String("0"));
        QList<foreign_key_row> foreignKeys;
        // Rows of one column come out of the multi-hash last first.
        QList<long> rows = relationRows.values(columnName);
        // Puts the row numbers back in result order: rows 1 and 4 come out as 4, 1 and are sorted
        // to 1, 4.
        std::sort(rows.begin(), rows.end());
        for (const long relation : std::as_const(rows)) {
            const QString constraint = textAt(relations, relation, odbcColumn(catalogue.constraintName));
            // Each entry covers one pair of columns. A foreign key over two columns therefore
            // gives one entry on each of them, both with the same constraint name.
            foreignKeys << foreign_key_row{
                constraint, constraint, textAt(relations, relation, odbcColumn(catalogue.targetTable)),
                catalogue.shownNamespace(textAt(relations, relation, odbcColumn(catalogue.targetSchema))),
                textAt(relations, relation, odbcColumn(catalogue.targetColumn))};
        }
        fileColumn(table, column, keyColumns.contains(columnName), foreignKeys);
    }
    // Has to wait until all columns are filed. The column statement does not follow the key's
    // order: for a key (b, a) on columns a, b, keyColumns holds b, a.
    orderKeyColumns(table, keyColumns);
    // Reached only after all three statements have succeeded, so a table whose read fails halfway
    // is not added.
    addTable(table, key);
    return true;
}

odbc_import_mssqlserver::odbc_import_mssqlserver(QSqlDatabase *database) : odbc_catalogue_reader(database) {}

kz_bool odbc_import_mssqlserver::startProcess()
{
    if (kz_bool result = beginRead(); !result)
        return result;
    kz::KzSqlQuery tables(QString::fromLatin1(mssqlTables), QVariantList());
    if (kz_bool result = fetchTables(tables); !result)
        return result;
    const long count = tables.getSqlResultRowCount();
    for (long row = 0; row < count; ++row) {
        reportProgress(row, count);
        const QString schema = textAt(tables, row, QStringLiteral("table_schema"));
        const bool isView =
            textAt(tables, row, QStringLiteral("table_type")).compare(QLatin1String("VIEW"), Qt::CaseInsensitive) == 0;
        // Passes the schema as stored for binding and its shown form for the key. A failure here
        // stops the loop, and the tables after it are not read.
        if (kz_bool result = readTable(mssqlCatalogue, textAt(tables, row, QStringLiteral("table_name")), schema,
                                       mssqlShownNamespace(schema), isView); !result)
            return result;
    }
    return kz_bool(true, 0, QString());
}

odbc_import_oracle::odbc_import_oracle(QSqlDatabase *database) : odbc_catalogue_reader(database) {}

kz_bool odbc_import_oracle::startProcess()
{
    if (kz_bool result = beginRead(); !result)
        return result;
    kz::KzSqlQuery tables(QString::fromLatin1(oracleTables), QVariantList());
    if (kz_bool result = fetchTables(tables); !result)
        return result;
    const long tableCount = tables.getSqlResultRowCount();
    // Both lists are fetched before any table is read, so that the total for the progress is known
    // from the start.
    kz::KzSqlQuery views(QString::fromLatin1(oracleViews), QVariantList());
    if (kz_bool result = run(views, QStringLiteral("An error occurred fetching all views :\n")); !result)
        return result;
    const long total = tableCount + views.getSqlResultRowCount();
    // One counter runs through both results, tables first. With 3 tables and 2 views, positions 0
    // to 2 are table rows, and positions 3 and 4 become view rows 0 and 1.
    for (long position = 0; position < total; ++position) {
        reportProgress(position, total);
        const bool isView = position >= tableCount;
        const QString name = isView ? textAt(views, position - tableCount, QStringLiteral("VIEW_NAME"))
                                    : textAt(tables, position, QStringLiteral("TABLE_NAME"));
        const QString owner = isView ? textAt(views, position - tableCount, QStringLiteral("OWNER"))
                                     : textAt(tables, position, QStringLiteral("OWNER"));
        // The owner serves as both the bound schema and the shown namespace, since Oracle has no
        // owner that is hidden.
        if (kz_bool result = readTable(oracleCatalogue, name, owner, owner, isView); !result)
            return result;
    }
    return kz_bool(true, 0, QString());
}

} // namespace plugin
