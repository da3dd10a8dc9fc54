// The SQL Server and Oracle catalogue readers of the ODBC import on canned
// rows: the statements and their bindings, namespaces and keys, foreign keys
// with their columns, nullability, progress and every failure.
#include "support/test_registry.h"

#include "canned_catalogue.h"
#include "schema_reader_run.h"

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"

#include <QTest>

using import_test::canned_catalogue;

namespace {

// Each test fills a canned_catalogue with rows keyed by statement text, runs a reader by name
// through runSchemaReader, and then checks the result, the tables built and the statements the
// catalogue recorded in sent and bound. The catalogue is not passed to the run, so it has to be
// constructed before the run and stay alive through it. Both readers follow one path: list the
// tables (Oracle then lists views in a second statement), then send key, relation and column
// statements for each entry in that order. The expected counts and positions in sent and bound
// depend on this order.
const QString catalogueNoTable =
    QStringLiteral("No table found, please check your database type or select the generic import");

// The whole statement serves as its own marker, and the same constant is compared with the first
// statement sent. A change to the reader's text therefore has to be made here too, or the canned
// tables are no longer found.
const char *const mssqlTablesText = "SELECT table_name, table_schema, table_type FROM information_schema.tables "
                                    "WHERE (table_type = 'BASE TABLE' OR table_type = 'VIEW');";
// A marker is a piece of text found in just one of the reader's statements. A piece shared by two
// statements would give one of them the other's rows, or make the wrong one fail in failures().
const char *const mssqlKeyMarker = "information_schema.key_column_usage";
const char *const mssqlRelationMarker = "sys.foreign_keys";
const char *const mssqlColumnMarker = "information_schema.columns";

const char *const oracleTablesMarker = "FROM sys.all_tables";
const char *const oracleViewsMarker = "FROM sys.all_views";
// The Oracle key and relation statements both read sys.all_constraints and sys.all_cons_columns,
// so a table name could not tell them apart. The constraint type, 'P' or 'R', is what separates
// them.
const char *const oracleKeyMarker = "cons.constraint_type = 'P'";
const char *const oracleRelationMarker = "cons.constraint_type = 'R'";
const char *const oracleColumnMarker = "sys.all_tab_columns";

// Computes the key under which the tests expect a table or foreign key to be filed. The seed is
// fixed at 0 so the value does not depend on Qt's per-process hash seed. Tables hash the
// namespace, a dot and the name, so a dbo table T hashes ".T" with the leading dot; foreign keys
// hash the constraint name alone. Where long has 32 bits the cast keeps only the low part of the
// hash, so a comparison must use the cast value on both sides.
long catalogueKey(const QString &text)
{
    return static_cast<long>(qHash(QStringView(text), 0));
}

// Lists names by position, so a comparison checks the order of the columns as well as their
// presence. A null list gives an empty result instead of a crash, which then shows up as a plain
// mismatch.
QStringList catalogueColumnNames(const model::list_of_app_column_ptr &columns)
{
    QStringList names;
    for (long index = 0; columns && index < columns->count(); ++index)
        names << columns->getByPosition(index)->getName();
    return names;
}

// The per-table rows of an order line: a key of three columns (in the
// table's order unless given), a foreign key of two columns to orders of the
// same schema and one of one column to customer of the default schema, on
// the same first column. Columns and their nullability as the catalogue
// spells it.
void mssqlOrderLine(canned_catalogue &catalogue, const QStringList &nullable,
                    const QStringList &key = {"cust_id", "num", "line"})
{
    catalogue.answer(QLatin1String(mssqlTablesText),
                     {{"table_name", "table_schema", "table_type"}, {{"order_line", "sales", "BASE TABLE"}}});
    QList<QVariantList> keyRows;
    // One row per key column, in the order given. The column rows further down keep the order
    // cust_id, num, line, qty whatever the key order is, which lets a test make the two orders
    // differ.
    for (const QString &column : key)
        keyRows << QVariantList{column};
    catalogue.answer(QLatin1String(mssqlKeyMarker), {{"column_name"}, keyRows});
    // Three rows describe two constraints: the two fk_line_order rows have to be gathered into one
    // key, and fk_line_customer stands alone. Their first column is cust_id in both, but it points
    // at orders.cust_id in one and customer.id in the other.
    catalogue.answer(QLatin1String(mssqlRelationMarker),
                     {{"fk_name", "table_name", "table_schema", "column_name", "ref_table_name", "ref_table_schema",
                       "ref_column_name"},
                      {{"fk_line_order", "order_line", "sales", "cust_id", "orders", "sales", "cust_id"},
                       {"fk_line_order", "order_line", "sales", "num", "orders", "sales", "num"},
                       {"fk_line_customer", "order_line", "sales", "cust_id", "customer", "dbo", "id"}}});
    canned_catalogue::rows columns{{"column_name", "data_type", "column_default", "is_nullable"}, {}};
    const char *names[] = {"cust_id", "num", "line", "qty"};
    // Only qty, at index 3, has a default; the other three get a null QVariant. QStringList::value
    // gives an empty string past the end of the list, so callers should pass four nullability
    // texts.
    for (int index = 0; index < 4; ++index)
        columns.values << QVariantList{QString::fromLatin1(names[index]), QStringLiteral("int"),
                                       index == 3 ? QVariant(QStringLiteral("((1))")) : QVariant(),
                                       nullable.value(index)};
    catalogue.answer(QLatin1String(mssqlColumnMarker), columns);
}

// Answers both Oracle lists, since the reader asks for tables and views in separate statements
// with different columns. An empty list stands for a statement that succeeds without rows. The
// names are in upper case because Oracle folds unquoted names and aliases that way.
void oracleRows(canned_catalogue &catalogue, const QList<QVariantList> &tables, const QList<QVariantList> &views)
{
    catalogue.answer(QLatin1String(oracleTablesMarker), {{"TABLE_NAME", "TABLESPACE_NAME", "OWNER"}, tables});
    catalogue.answer(QLatin1String(oracleViewsMarker), {{"VIEW_NAME", "OWNER"}, views});
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, so such a pair has to be renamed together. Each run builds its own catalogue, and no
// answers or recorded statements carry over between tests.
class OdbcCatalogueCannedTest : public QObject
{
    Q_OBJECT

private slots:
    // Every schema is read; dbo in any case is no namespace, but the
    // per-table statements are bound with the schema as the server spells it.
    void mssqlStatementsAndNamespaces()
    {
        canned_catalogue catalogue;
        // Only the table list is answered; the key, relation and column statements have no rows
        // prepared, and the read must still succeed. The list has T in two schemas, dbo in three
        // spellings and one table type in lower case.
        catalogue.answer(QLatin1String(mssqlTablesText),
                         {{"table_name", "table_schema", "table_type"},
                          {{"T", "dbo", "BASE TABLE"}, {"T", "sales", "BASE TABLE"}, {"v", "DBO", "VIEW"},
                           {"U", "Dbo", "base table"}}});
        // A default-constructed QSqlDatabase has no driver and could not run a query. It only
        // fills the parameter; the rows come from the catalogue.
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(QStringLiteral("mssqlserver"), &unused);

        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        // One statement for the list plus three for each of the four entries: 1 + 4 × 3 = 13.
        // Views get the same three statements as tables.
        QCOMPARE(catalogue.sent.count(), 13);
        QCOMPARE(catalogue.sent.at(0), QStringLiteral("prepared: ") + QLatin1String(mssqlTablesText));
        // Positions 1 to 3 are the statements for the first entry, dbo.T. The ORDER BY matters
        // here, because the reader takes the order of the key's columns from these rows.
        QCOMPARE(catalogue.sent.at(1),
                 QStringLiteral("prepared: SELECT column_name FROM information_schema.key_column_usage WHERE "
                                "OBJECTPROPERTY(OBJECT_ID(constraint_catalog + '.' + constraint_schema + '.' + "
                                "constraint_name), 'IsPrimaryKey') = 1 AND table_schema = :table_namespace AND "
                                "table_name = :table_name ORDER BY ordinal_position;"));
        // The sp and tp aliases are the table that holds the key, sr and tr the one it refers to;
        // the filter is on the holder, so only outgoing keys are returned. SQL Server numbers
        // columns within each table, so both joins to sys.columns need the object id beside the
        // column id, or columns of unrelated tables would match.
        QCOMPARE(catalogue.sent.at(2),
                 QStringLiteral(
                     "prepared: SELECT fk.name AS fk_name, tp.name AS table_name, sp.name AS table_schema, cp.name "
                     "AS column_name, tr.name AS ref_table_name, sr.name AS ref_table_schema, cr.name AS "
                     "ref_column_name FROM sys.foreign_keys fk INNER JOIN sys.tables tp ON fk.parent_object_id = "
                     "tp.object_id INNER JOIN sys.tables tr ON fk.referenced_object_id = tr.object_id INNER JOIN "
                     "sys.schemas sp ON tp.schema_id = sp.schema_id INNER JOIN sys.foreign_key_columns fkc ON "
                     "fkc.constraint_object_id = fk.object_id INNER JOIN sys.columns cp ON fkc.parent_column_id = "
                     "cp.column_id AND fkc.parent_object_id = cp.object_id INNER JOIN sys.columns cr ON "
                     "fkc.referenced_column_id = cr.column_id AND fkc.referenced_object_id = cr.object_id INNER "
                     "JOIN sys.schemas sr ON tr.schema_id = sr.schema_id WHERE sp.name = :table_namespace AND "
                     "tp.name = :table_name;"));
        QCOMPARE(catalogue.sent.at(3),
                 QStringLiteral("prepared: SELECT column_name, data_type, column_default, is_nullable FROM "
                                "information_schema.columns WHERE table_schema = :table_namespace AND table_name "
                                "= :table_name;"));
        // Each bound entry is the schema and the name joined by a bar, repeated three times for
        // the key, relation and column statements. The first entry of catalogue.bound belongs to
        // the table list, hence mid(1), which leaves twelve.
        QStringList bound;
        for (const char *table : {"dbo|T", "sales|T", "DBO|v", "Dbo|U"})
            bound << QStringList(3, QString::fromLatin1(table));
        QCOMPARE(catalogue.bound.mid(1), bound);
        // One step per finished entry, as a percentage of the four listed: 1 of 4 is 25, 4 of 4 is
        // 100.
        QCOMPARE(run.progress, (QList<int>{25, 50, 75, 100}));
        QStringList read;
        for (long index = 0; index < run.tables->count(); ++index) {
            const model::app_table_ptr table = run.tables->getByPosition(index);
            read << QStringLiteral("%1.%2 view=%3").arg(table->getNamespace(), table->getName()).arg(table->getIsView());
            // The position in the list and the key are checked together: entries stay in the order
            // of the rows, while the key comes from the namespace after dbo has been dropped.
            QCOMPARE(run.tables->getKeyByPosition(index),
                     catalogueKey(table->getNamespace() + QLatin1Char('.') + table->getName()));
            // The table also carries its own key as metadata, and it must equal the key the list
            // files it under. Both sides are widened to 64 bits, so the check works for either
            // size of long.
            QCOMPARE(table->getMetaData(QStringLiteral("TABLE_HASH_ID")).toLongLong(),
                     qlonglong(run.tables->getKeyByPosition(index)));
        }
        // U is listed as "base table" in lower case and must still not be a view. The two T tables
        // remain apart because ".T" and "sales.T" hash to different keys.
        QCOMPARE(read, (QStringList{".T view=0", "sales.T view=0", ".v view=1", ".U view=0"}));
        QVERIFY(run.tables->contains(catalogueKey(QStringLiteral(".T"))));
        QVERIFY(run.tables->contains(catalogueKey(QStringLiteral("sales.T"))));
    }

    // A composite foreign key is one key with a column per row; a column in
    // two keys is copied into each; dbo targets get no namespace.
    void mssqlKeysAndRelations()
    {
        canned_catalogue catalogue;
        mssqlOrderLine(catalogue, {"NO", "NO", "NO", "YES"});
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(QStringLiteral("mssqlserver"), &unused);

        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        const model::app_table_ptr line = import_test::findImportedTable(run, QStringLiteral("sales"), QStringLiteral("order_line"));
        QVERIFY(line);
        QCOMPARE(catalogueColumnNames(line->getPrimaryKey()->getListColumns()), (QStringList{"cust_id", "num", "line"}));
        // The list of columns holds only what belongs to neither the primary key nor a foreign
        // key. Of the four columns, cust_id, num and line have gone to the key, which leaves qty.
        QCOMPARE(catalogueColumnNames(line->getListOfColumns()), QStringList{"qty"});
        const model::list_of_app_foreign_key_ptr relations = line->getListOfRelations();
        QCOMPARE(relations->count(), 2L);
        // Relations are looked up by the hash of the constraint name, without schema or table. The
        // count of 2 checked above, from three rows, shows that the rows of fk_line_order were
        // merged.
        const model::app_foreign_key_ptr toOrder = relations->getByKey(catalogueKey(QStringLiteral("fk_line_order")));
        const model::app_foreign_key_ptr toCustomer = relations->getByKey(catalogueKey(QStringLiteral("fk_line_customer")));
        QVERIFY(toOrder && toCustomer);
        QCOMPARE(toOrder->getTargetTable(), QStringLiteral("orders"));
        QCOMPARE(toOrder->getTargetTableNamespace(), QStringLiteral("sales"));
        QCOMPARE(catalogueColumnNames(toOrder->getListColumns()), (QStringList{"cust_id", "num"}));
        QCOMPARE(toCustomer->getTargetTable(), QStringLiteral("customer"));
        QCOMPARE(toCustomer->getTargetTableNamespace(), QString());
        QCOMPARE(catalogueColumnNames(toCustomer->getListColumns()), QStringList{"cust_id"});
        const model::app_column_ptr keyCustomer = line->getPrimaryKey()->getListColumns()->getByPosition(0);
        const model::app_column_ptr orderCustomer = toOrder->getListColumns()->getByPosition(0);
        const model::app_column_ptr customerCustomer = toCustomer->getListColumns()->getByPosition(0);
        // These compare pointers, not contents. A column object holds one target column, so a
        // shared cust_id could not point to orders.cust_id and customer.id at once; the second
        // relation would overwrite the first one's target.
        QVERIFY(orderCustomer != customerCustomer);
        QVERIFY(keyCustomer != orderCustomer && keyCustomer != customerCustomer);
        QCOMPARE(orderCustomer->getTargetColumn(), QStringLiteral("cust_id"));
        QCOMPARE(customerCustomer->getTargetColumn(), QStringLiteral("id"));
        QCOMPARE(line->getListOfColumns()->getByPosition(0)->getDefaultValue(), QStringLiteral("((1))"));
        QCOMPARE(line->getListOfColumns()->getByPosition(0)->getSqlType(), QStringLiteral("int"));
    }

    // The key's columns keep the order the key statement gives, which may
    // differ from the table's.
    void keyColumnsKeepTheKeysOrder()
    {
        canned_catalogue catalogue;
        // The column statement still gives cust_id, num, line, qty. A reader that filled the key
        // while walking the column rows would produce cust_id, num, line and fail here.
        mssqlOrderLine(catalogue, {"NO", "NO", "NO", "YES"}, {"line", "cust_id", "num"});
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(QStringLiteral("mssqlserver"), &unused);
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        const model::app_table_ptr line =
            import_test::findImportedTable(run, QStringLiteral("sales"), QStringLiteral("order_line"));
        QVERIFY(line);
        QCOMPARE(catalogueColumnNames(line->getPrimaryKey()->getListColumns()), (QStringList{"line", "cust_id", "num"}));
        QCOMPARE(catalogueColumnNames(line->getListOfColumns()), QStringList{"qty"});
    }

    // The server's own spellings are YES and NO; the other rows fix that case does not matter and
    // that the numeric forms 0 and 1 are understood as well.
    void mssqlNullability_data()
    {
        QTest::addColumn<QString>("isNullable");
        QTest::addColumn<bool>("notNull");
        QTest::newRow("YES: nullable") << QStringLiteral("YES") << false;
        QTest::newRow("NO: not null") << QStringLiteral("NO") << true;
        QTest::newRow("no: not null") << QStringLiteral("no") << true;
        QTest::newRow("0: not null") << QStringLiteral("0") << true;
        QTest::newRow("1: nullable") << QStringLiteral("1") << false;
    }

    void mssqlNullability()
    {
        QFETCH(QString, isNullable);
        QFETCH(bool, notNull);
        canned_catalogue catalogue;
        // The tested text goes to qty, the fourth column. The first three are in the primary key
        // and so are absent from the list of columns, which is why position 0 below is qty.
        mssqlOrderLine(catalogue, {"NO", "NO", "NO", isNullable});
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(QStringLiteral("mssqlserver"), &unused);
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        QCOMPARE(run.tables->getByPosition(0)->getListOfColumns()->getByPosition(0)->getNotNull(), notNull);
    }

    // Each row picks a reader, the marker of the statement to break and the full message expected.
    // The per-table messages name the table without its schema, and the driver's text follows
    // after a line break.
    void failures_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("message");
        QTest::newRow("SQL Server tables") << QStringLiteral("mssqlserver") << QString::fromLatin1(mssqlTablesText)
                                           << QStringLiteral("An error occurred fetching all tables :\nboom");
        QTest::newRow("SQL Server primary key")
            << QStringLiteral("mssqlserver") << QString::fromLatin1(mssqlKeyMarker)
            << QStringLiteral("An error occurred getting primary key for table 'order_line' :\nboom");
        QTest::newRow("SQL Server relationships")
            << QStringLiteral("mssqlserver") << QString::fromLatin1(mssqlRelationMarker)
            << QStringLiteral("An error occurred getting all relationships for table 'order_line' :\nboom");
        QTest::newRow("SQL Server columns")
            << QStringLiteral("mssqlserver") << QString::fromLatin1(mssqlColumnMarker)
            << QStringLiteral("An error occurred getting all columns for table 'order_line' :\nboom");
        QTest::newRow("Oracle tables") << QStringLiteral("oracle") << QString::fromLatin1(oracleTablesMarker)
                                       << QStringLiteral("An error occurred fetching all tables :\nboom");
        QTest::newRow("Oracle views") << QStringLiteral("oracle") << QString::fromLatin1(oracleViewsMarker)
                                      << QStringLiteral("An error occurred fetching all views :\nboom");
        QTest::newRow("Oracle primary key") << QStringLiteral("oracle") << QString::fromLatin1(oracleKeyMarker)
                                            << QStringLiteral("An error occurred getting primary key for table 'T' :\nboom");
        QTest::newRow("Oracle relationships")
            << QStringLiteral("oracle") << QString::fromLatin1(oracleRelationMarker)
            << QStringLiteral("An error occurred getting all relationships for table 'T' :\nboom");
        QTest::newRow("Oracle columns") << QStringLiteral("oracle") << QString::fromLatin1(oracleColumnMarker)
                                        << QStringLiteral("An error occurred getting all columns for table 'T' :\nboom");
    }

    // Each failure ends the read at once with its text and the driver's.
    void failures()
    {
        QFETCH(QString, reader);
        QFETCH(QString, marker);
        QFETCH(QString, message);
        canned_catalogue catalogue;
        // The answers are set up so that the statements before the broken one succeed and the read
        // really gets that far. For Oracle, T is listed before the view V, so T is the table named
        // in the per-table messages.
        if (reader == QLatin1String("mssqlserver"))
            mssqlOrderLine(catalogue, {"NO", "NO", "NO", "YES"});
        else
            oracleRows(catalogue, {{"T", "USERS", "HR"}}, {{"V", "HR"}});
        // The failure is set after the answers, and for some rows it hits a marker that already
        // has one; the failure must win.
        catalogue.fail(marker, 0, QStringLiteral("boom"));
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(reader, &unused);
        QVERIFY(!run.result.getValue());
        QCOMPARE(run.result.getDescription(), message);
        // Nothing partial may be handed over. In the column cases the table list, the key and the
        // relations have already been read, and still no table may appear in the result.
        QCOMPARE(run.tables->count(), 0L);
    }

    void noTable_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<int>("sent");
        // One statement is enough for SQL Server, because its list covers tables and views
        // together. Oracle also stops after one: an empty table list ends the read before the view
        // statement, even though a view is prepared.
        QTest::newRow("SQL Server: no table nor view") << QStringLiteral("mssqlserver") << 1;
        QTest::newRow("Oracle: views but no table, views not read") << QStringLiteral("oracle") << 1;
    }

    void noTable()
    {
        QFETCH(QString, reader);
        QFETCH(int, sent);
        canned_catalogue catalogue;
        // The Oracle rows are used for both readers. Their markers do not occur in the SQL Server
        // list statement, so that reader finds no rows either.
        oracleRows(catalogue, {}, {{"V", "HR"}});
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(reader, &unused);
        QVERIFY(!run.result.getValue());
        QCOMPARE(run.result.getDescription(), catalogueNoTable);
        QCOMPARE(catalogue.sent.count(), sent);
        QCOMPARE(run.tables->count(), 0L);
    }

    // Tables then views, one progress count; owners as namespaces; the
    // statements bound with the owner and the name.
    void oracleTablesThenViews()
    {
        canned_catalogue catalogue;
        oracleRows(catalogue, {{"T", "USERS", "HR"}, {"T", "USERS", "SALES"}}, {{"V", "HR"}, {"W", "SALES"}});
        // These answers name no bound values, so they are not tied to one of the four entries. The
        // detailed checks at the end look at HR.T only, the table the key and relation rows
        // describe.
        catalogue.answer(QLatin1String(oracleKeyMarker), {{"TABLE_NAME", "COLUMN_NAME", "OWNER"}, {{"T", "ID", "HR"}}});
        catalogue.answer(QLatin1String(oracleRelationMarker),
                         {{"TABLE_NAME", "COLUMN_NAME", "OWNER", "REF_TABLE_NAME", "REF_COLUMN_NAME", "REF_OWNER",
                           "CONSTRAINT_NAME"},
                          {{"T", "DEPT_ID", "HR", "DEPT", "ID", "PAYROLL", "FK_T_DEPT"}}});
        catalogue.answer(QLatin1String(oracleColumnMarker),
                         {{"COLUMN_NAME", "DATA_TYPE", "NULLABLE", "DATA_DEFAULT"},
                          {{"ID", "NUMBER", "N", QVariant()}, {"DEPT_ID", "NUMBER", "Y", QVariant()},
                           {"NAME", "VARCHAR2", "Y", QStringLiteral("'n/a'")}}});
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(QStringLiteral("oracle"), &unused);

        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        QCOMPARE(run.progress, (QList<int>{25, 50, 75, 100}));
        // Two list statements plus three for each of the two tables and two views: 2 + 4 × 3 = 14.
        // Both lists are fetched before the first per-table statement, so HR.T starts at position
        // 2.
        QCOMPARE(catalogue.sent.count(), 14);
        QCOMPARE(catalogue.sent.at(0),
                 QStringLiteral("prepared: SELECT table_name, tablespace_name, owner FROM sys.all_tables WHERE owner "
                                "!= 'SYS' AND owner != 'SYSTEM' AND tablespace_name != 'SYSAUX' AND owner != 'OUTLN' "
                                "AND owner != 'XDB' AND owner NOT LIKE '%SYS%' AND owner NOT LIKE 'APEX%';"));
        QCOMPARE(catalogue.sent.at(1),
                 QStringLiteral("prepared: SELECT view_name, owner FROM sys.all_views WHERE owner != 'SYS' AND owner "
                                "!= 'SYSTEM' AND owner != 'OUTLN' AND owner != 'XDB' AND owner NOT LIKE '%SYS%' AND "
                                "owner NOT LIKE 'APEX%';"));
        // The owners are compared because a constraint name is unique only within its owner in
        // Oracle; without that, a key of the same name in another schema would add its columns.
        // Ordering by position keeps the key's own column order.
        QCOMPARE(catalogue.sent.at(2),
                 QStringLiteral("prepared: SELECT cols.table_name AS table_name, cols.column_name AS column_name, "
                                "cons.owner AS owner FROM sys.all_constraints cons, sys.all_cons_columns cols WHERE "
                                "cons.owner = :table_namespace AND cols.table_name = :table_name AND "
                                "cons.constraint_type = 'P' AND cons.constraint_name = cols.constraint_name AND "
                                "cons.owner = cols.owner ORDER BY cols.position;"));
        // Matching cols.position with ref.position pairs each column with its counterpart. Without
        // it a key of two columns would return 2 × 2 = 4 rows, two of them with the wrong target.
        QCOMPARE(catalogue.sent.at(3),
                 QStringLiteral("prepared: SELECT cols.table_name AS table_name, cols.column_name AS column_name, "
                                "cols.owner AS owner, ref.table_name AS ref_table_name, ref.column_name AS "
                                "ref_column_name, ref.owner AS ref_owner, cols.constraint_name AS constraint_name "
                                "FROM sys.all_constraints cons,sys.all_cons_columns cols,sys.all_cons_columns ref "
                                "WHERE cols.owner = :table_namespace AND cols.table_name = :table_name AND "
                                "cons.constraint_type = 'R' AND cons.constraint_name = cols.constraint_name AND "
                                "cons.r_constraint_name = ref.constraint_name AND cols.position = ref.position AND "
                                "cons.owner = cols.owner;"));
        QCOMPARE(catalogue.sent.at(4),
                 QStringLiteral("prepared: SELECT column_name, data_type, nullable, data_default FROM "
                                "sys.all_tab_columns WHERE owner = :table_namespace AND table_name = :table_name;"));
        QStringList bound;
        for (const char *table : {"HR|T", "SALES|T", "HR|V", "SALES|W"})
            bound << QStringList(3, QString::fromLatin1(table));
        // The table and view lists take the first two entries of catalogue.bound, so the per-table
        // ones begin at 2, one further than for SQL Server.
        QCOMPARE(catalogue.bound.mid(2), bound);
        QStringList read;
        for (long index = 0; index < run.tables->count(); ++index) {
            const model::app_table_ptr table = run.tables->getByPosition(index);
            read << QStringLiteral("%1.%2 view=%3").arg(table->getNamespace(), table->getName()).arg(table->getIsView());
        }
        QCOMPARE(read, (QStringList{"HR.T view=0", "SALES.T view=0", "HR.V view=1", "SALES.W view=1"}));
        QVERIFY(run.tables->contains(catalogueKey(QStringLiteral("HR.T"))));
        QVERIFY(run.tables->contains(catalogueKey(QStringLiteral("SALES.T"))));
        const model::app_table_ptr hr = run.tables->getByKey(catalogueKey(QStringLiteral("HR.T")));
        QCOMPARE(catalogueColumnNames(hr->getPrimaryKey()->getListColumns()), QStringList{"ID"});
        // ID went to the primary key and DEPT_ID to the foreign key, so NAME is the only one of
        // the three columns left in the plain list.
        QCOMPARE(catalogueColumnNames(hr->getListOfColumns()), QStringList{"NAME"});
        QCOMPARE(hr->getListOfColumns()->getByPosition(0)->getDefaultValue(), QStringLiteral("'n/a'"));
        const model::app_foreign_key_ptr dept = hr->getListOfRelations()->getByKey(catalogueKey(QStringLiteral("FK_T_DEPT")));
        QVERIFY(dept);
        // The target's namespace comes from REF_OWNER, not from the owner of the table that holds
        // the key: HR.T refers to PAYROLL.DEPT. Using the holder's owner would give HR.
        QCOMPARE(dept->getTargetTableNamespace(), QStringLiteral("PAYROLL"));
        QCOMPARE(dept->getTargetTable(), QStringLiteral("DEPT"));
        QCOMPARE(dept->getListColumns()->getByPosition(0)->getTargetColumn(), QStringLiteral("ID"));
    }

    // Oracle spells nullability Y or N, not YES or NO. As in the SQL Server test, lower case and 0
    // also have to mean not null.
    void oracleNullability_data()
    {
        QTest::addColumn<QString>("nullable");
        QTest::addColumn<bool>("notNull");
        QTest::newRow("Y: nullable") << QStringLiteral("Y") << false;
        QTest::newRow("N: not null") << QStringLiteral("N") << true;
        QTest::newRow("n: not null") << QStringLiteral("n") << true;
        QTest::newRow("0: not null") << QStringLiteral("0") << true;
    }

    void oracleNullability()
    {
        QFETCH(QString, nullable);
        QFETCH(bool, notNull);
        canned_catalogue catalogue;
        // With no rows prepared for keys or relations, NAME stays in the plain list of columns,
        // where the check below finds it at position 0.
        oracleRows(catalogue, {{"T", "USERS", "HR"}}, {});
        catalogue.answer(QLatin1String(oracleColumnMarker),
                         {{"COLUMN_NAME", "DATA_TYPE", "NULLABLE", "DATA_DEFAULT"}, {{"NAME", "VARCHAR2", nullable, QVariant()}}});
        QSqlDatabase unused;
        const import_test::reader_run run = import_test::runSchemaReader(QStringLiteral("oracle"), &unused);
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        QCOMPARE(run.tables->getByPosition(0)->getListOfColumns()->getByPosition(0)->getNotNull(), notNull);
    }
};

TVL_TEST_CLASS(OdbcCatalogueCannedTest);

#include "odbc_catalogue_canned_test.moc"
