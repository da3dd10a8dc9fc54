/*
 * Checks the schema readers against real SQLite, PostgreSQL and MariaDB databases that the tests
 * fill themselves. readFixture creates a database, runs the fixture script and a test's own
 * statements, reads the result back and removes the connection, so its callers see just a
 * reader_run. The helpers in front of the class find columns by name hash or flatten a whole model
 * into text lines that can be compared. Tests check run.result before they touch run.tables, which
 * stays null when the database could not be opened. The failure test opens its own connection,
 * because it needs databases without the fixture.
 */
#include "support/test_registry.h"

#include "import_fixture_schema.h"
#include "schema_reader_run.h"
#include "support/db_server_fixture.h"

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Keeps the collection's order, so comparing with a QStringList checks the order as well as the
// names. A null collection gives an empty list, just as an empty one does.
QStringList serverTestColumnNames(const model::list_of_app_column_ptr &columns)
{
    QStringList names;
    for (long index = 0; columns && index < columns->count(); ++index)
        names << columns->getByPosition(index)->getName();
    return names;
}

// The key under which the tests expect columns and relations to be filed, and the value they
// expect in TABLE_HASH_ID. The seed is fixed at 0: with another seed the numbers would no longer
// match and lookups would miss.
long serverTestKey(const QString &text)
{
    return static_cast<long>(qHash(QStringView(text), 0));
}

// Finds a column only if the collection is keyed by the hash of the column name. A null collection
// or an absent name gives null, and contains is asked first so that getByKey sees only keys that
// are there.
model::app_column_ptr serverTestColumn(const model::list_of_app_column_ptr &columns, const QString &name)
{
    const long key = serverTestKey(name);
    return columns && columns->contains(key) ? columns->getByKey(key) : nullptr;
}

QString serverTestColumnLine(const char *role, const model::app_column_ptr &column)
{
    // The first arg call fills %1 to %3 together, and each later call takes the lowest marker
    // left, so the calls must stay in marker order: the type becomes %4, the null flag %5, then
    // default and comment %6 and %7. The key of customer gives "  key id int4 type=2 notnull=1
    // default=[] comment=[]" on PostgreSQL.
    return QStringLiteral("  %1 %2 %3 type=%4 notnull=%5 default=[%6] comment=[%7]")
        .arg(QLatin1String(role), column->getName(), column->getSqlType())
        .arg(column->getType().toInt())
        .arg(int(column->getNotNull()))
        .arg(column->getDefaultValue(), column->getDescription());
}

// Every part of every table read, in the collection's order: the table,
// its key columns, its plain columns, and each foreign key with its columns,
// their targets and whether a column is the key's own object or a copy.
QStringList serverTestModel(const import_test::reader_run &run)
{
    QStringList lines;
    for (long index = 0; run.tables && index < run.tables->count(); ++index) {
        const model::app_table_ptr table = run.tables->getByPosition(index);
        // The dot stays when the namespace is empty: customer becomes ".customer", while orders in
        // sales becomes "sales.orders". The table's hash is expected to be made from this same
        // text.
        const QString qualified = table->getNamespace() + QLatin1Char('.') + table->getName();
        // The hash is printed as a 1 or 0 for "matches the qualified name", so the expected lines
        // need no raw hash values.
        lines << QStringLiteral("table %1 view=%2 comment=[%3] hash=%4")
                     .arg(qualified)
                     .arg(int(table->getIsView()))
                     .arg(table->getDescription())
                     .arg(int(table->getMetaData(QStringLiteral("TABLE_HASH_ID")).toLongLong()
                              == qlonglong(serverTestKey(qualified))));
        // Views are expected to have a primary key object too, one without columns, so a view
        // prints no key lines and needs no special case.
        const model::list_of_app_column_ptr key = table->getPrimaryKey()->getListColumns();
        for (long each = 0; each < key->count(); ++each)
            lines << serverTestColumnLine("key", key->getByPosition(each));
        const model::list_of_app_column_ptr plain = table->getListOfColumns();
        for (long each = 0; each < plain->count(); ++each)
            lines << serverTestColumnLine("column", plain->getByPosition(each));
        const model::list_of_app_foreign_key_ptr relations = table->getListOfRelations();
        for (long each = 0; each < relations->count(); ++each) {
            const model::app_foreign_key_ptr relation = relations->getByPosition(each);
            lines << QStringLiteral("  fk %1 -> %2.%3 (%4)")
                         .arg(relation->getConstraintName(), relation->getTargetTableNamespace(),
                              relation->getTargetTable(), relation->getTargetColumnName());
            const model::list_of_app_column_ptr columns = relation->getListColumns();
            for (long at = 0; at < columns->count(); ++at) {
                const model::app_column_ptr column = columns->getByPosition(at);
                // ownKey is 1 when the column points back at the relation that lists it. keyCopy
                // is 1 when the relation holds the very object found in the primary key. It is 0
                // for a separate copy, but also for a column outside the key, since the lookup
                // then gives null. In sales.order_line num prints 1 and cust_id, a copy, prints 0;
                // in stock.item kind prints 0 because only id is in the key.
                lines << serverTestColumnLine("link", column)
                             + QStringLiteral(" target=%1 ownKey=%2 keyCopy=%3")
                                   .arg(column->getTargetColumn())
                                   .arg(int(column->getForeignKey() == relation))
                                   .arg(int(serverTestColumn(key, column->getName()) == column));
            }
        }
    }
    return lines;
}

} // namespace

class SchemaReaderServerTest : public QObject
{
    Q_OBJECT

private:
    // Holds one SQLite file per connection and removes them all when the test object is destroyed.
    QTemporaryDir m_dir;
    // Raised before each use, here and in the failure test. The number goes into the connection
    // name and the SQLite file name, so no row picks up the connection or the file of an earlier
    // one.
    int m_connection = 0;

    // Reads the fixture schema on a fresh database of the reader.
    import_test::reader_run readFixture(const QString &reader, const QStringList &extra = QStringList())
    {
        const QString connection = QStringLiteral("reader_server_%1").arg(++m_connection);
        import_test::reader_run run;
        {
            // The handle lives in an inner block because removeDatabase expects that no
            // QSqlDatabase object of the connection is left; with the handle still in scope Qt
            // would warn that the connection is in use. The reader works through a pointer to this
            // local, and runSchemaReader has destroyed it by the time the block ends.
            QSqlDatabase database;
            if (reader == QLatin1String("sqlite"))
                database = import_test::freshSqliteDatabase(m_dir.filePath(connection + QStringLiteral(".db")),
                                                            import_test::fixtureSchemaScript(reader) + extra,
                                                            connection);
            else {
                database = import_test::freshServerDatabase(reader, QStringLiteral("tvl_import_fixture"), connection);
                // The extra statements come after the fixture script, so they can refer to its
                // tables, as stock.item does with sales.orders. A script error is logged and the
                // read still goes on, so the warning stands in the log ahead of the check that
                // fails because of it.
                const QString failed = import_test::runScript(database, import_test::fixtureSchemaScript(reader) + extra);
                if (!failed.isEmpty())
                    qWarning("%s", qPrintable(failed));
            }
            // Without an open connection no reader runs: the result is false with the driver's
            // error text, and run.tables stays null.
            if (database.isOpen())
                run = import_test::runSchemaReader(reader, &database);
            else
                run.result = kz_bool(false, 0, database.lastError().text());
            database.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return run;
    }

private slots:
    void initTestCase()
    {
        // Qt Test skips the test functions when a check fails here, so a server that is down is
        // reported once, with its own error, and not as a mismatch in row after row.
        QVERIFY(m_dir.isValid());
        for (const auto kind : {tvltest::db_server::server_kind::postgresql, tvltest::db_server::server_kind::mariadb}) {
            const tvltest::db_server &server = tvltest::db_server::instance(kind);
            QVERIFY2(server.isRunning(), qPrintable(server.error()));
        }
    }

    void fixtureSchemaIsReadWhole_data()
    {
        QTest::addColumn<QString>("reader");
        // The namespace expected for orders and order_line. The customer table and the v_customer
        // view are looked up with an empty namespace in every row.
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("customerComment");
        QTest::addColumn<QString>("nameType");
        QTest::addColumn<QString>("nameDefault");
        QTest::addColumn<QString>("nameComment");
        QTest::addColumn<QStringList>("foreignKeyNames");
        // This row drives the reader named "mysql". Defaults are compared as the database words
        // them, so the quotes belong to the value, and the PostgreSQL row carries a cast as well.
        QTest::newRow("mariadb") << QStringLiteral("mysql") << QString() << QStringLiteral("customers")
                                 << QStringLiteral("varchar(50)") << QStringLiteral("'n/a'")
                                 << QStringLiteral("full name")
                                 << QStringList{"fk_orders_customer", "fk_line_order", "fk_line_customer"};
        QTest::newRow("postgresql") << QStringLiteral("postgresql") << QStringLiteral("sales")
                                    << QStringLiteral("customers") << QStringLiteral("varchar")
                                    << QStringLiteral("'n/a'::character varying") << QStringLiteral("full name")
                                    << QStringList{"fk_orders_customer", "fk_line_order", "fk_line_customer"};
        // SQLite stores no comments on tables or columns, so both comment fields are empty. Its
        // relations are expected under numbers instead of names, which makes "0" the lookup text
        // for the one relation of orders.
        QTest::newRow("sqlite") << QStringLiteral("sqlite") << QString() << QString() << QStringLiteral("varchar(50)")
                                << QStringLiteral("'n/a'") << QString() << QStringList{"0", "1", "0"};
    }

    void fixtureSchemaIsReadWhole()
    {
        QFETCH(QString, reader);
        QFETCH(QString, schema);
        QFETCH(QString, customerComment);
        QFETCH(QString, nameType);
        QFETCH(QString, nameDefault);
        QFETCH(QString, nameComment);
        QFETCH(QStringList, foreignKeyNames);
        const import_test::reader_run run = readFixture(reader);
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        // Views count as well: customer, orders, order_line and v_customer.
        QCOMPARE(run.tables->count(), 4L);

        const model::app_table_ptr customer = import_test::findImportedTable(run, QString(), QStringLiteral("customer"));
        QVERIFY(customer);
        QCOMPARE(customer->getMetaData(QStringLiteral("TABLE_HASH_ID")).toLongLong(),
                 qlonglong(serverTestKey(QStringLiteral(".customer"))));
        QCOMPARE(customer->getDescription(), customerComment);
        // A key column is left out of the plain list, so id and name each show up in just one of
        // the two lists.
        QCOMPARE(serverTestColumnNames(customer->getPrimaryKey()->getListColumns()), QStringList{"id"});
        QCOMPARE(serverTestColumnNames(customer->getListOfColumns()), QStringList{"name"});
        // The comparison above has shown that name is in the list, so the result can be
        // dereferenced without a null check.
        const model::app_column_ptr name = serverTestColumn(customer->getListOfColumns(), QStringLiteral("name"));
        QCOMPARE(name->getSqlType(), nameType);
        QCOMPARE(name->getType().toInt(), 10);
        QVERIFY(name->getNotNull());
        QCOMPARE(name->getDefaultValue(), nameDefault);
        QCOMPARE(name->getDescription(), nameComment);

        const model::app_table_ptr orders = import_test::findImportedTable(run, schema, QStringLiteral("orders"));
        QVERIFY(orders);
        QCOMPARE(orders->getMetaData(QStringLiteral("TABLE_HASH_ID")).toLongLong(),
                 qlonglong(serverTestKey(schema + QStringLiteral(".orders"))));
        const model::list_of_app_column_ptr orderKey = orders->getPrimaryKey()->getListColumns();
        QCOMPARE(serverTestColumnNames(orderKey), (QStringList{"cust_id", "num"}));
        QCOMPARE(serverTestColumnNames(orders->getListOfColumns()), QStringList{"placed"});
        QCOMPARE(orders->getListOfRelations()->count(), 1L);
        const model::app_foreign_key_ptr ordersCustomer
            = orders->getListOfRelations()->getByKey(serverTestKey(foreignKeyNames.at(0)));
        QCOMPARE(serverTestColumnNames(ordersCustomer->getListColumns()), QStringList{"cust_id"});
        QCOMPARE(ordersCustomer->getTargetTable(), QStringLiteral("customer"));
        QCOMPARE(ordersCustomer->getTargetTableNamespace(), QString());
        // Compares objects, not contents. Here cust_id belongs to the key and to a single
        // relation, so the relation must hold the key's own column object. The order_line table
        // below covers the case where two relations want the same column.
        QVERIFY(ordersCustomer->getListColumns()->getByPosition(0) == serverTestColumn(orderKey, QStringLiteral("cust_id")));

        const model::app_table_ptr lines = import_test::findImportedTable(run, schema, QStringLiteral("order_line"));
        QVERIFY(lines);
        const model::list_of_app_column_ptr lineKey = lines->getPrimaryKey()->getListColumns();
        QCOMPARE(serverTestColumnNames(lineKey), (QStringList{"cust_id", "num", "line"}));
        QCOMPARE(serverTestColumnNames(lines->getListOfColumns()), QStringList{"qty"});
        QCOMPARE(serverTestColumn(lines->getListOfColumns(), QStringLiteral("qty"))->getDefaultValue(),
                 QStringLiteral("1"));
        QCOMPARE(lines->getListOfRelations()->count(), 2L);
        model::app_foreign_key_ptr toOrder;
        model::app_foreign_key_ptr toCustomer;
        // Sorts the two relations by target table, so the test does not depend on the order in
        // which a reader delivers them. The count checked above keeps the index in range. If both
        // relations had the same target, one pointer would stay null and the next check would
        // fail.
        for (long index = 0; index < 2; ++index) {
            const model::app_foreign_key_ptr each = lines->getListOfRelations()->getByPosition(index);
            (each->getTargetTable() == QLatin1String("orders") ? toOrder : toCustomer) = each;
        }
        QVERIFY(toOrder && toCustomer);
        QCOMPARE(toOrder->getTargetTableNamespace(), schema);
        QCOMPARE(serverTestColumnNames(toOrder->getListColumns()), (QStringList{"cust_id", "num"}));
        // The target columns of a key with several columns are joined by "|", in the order of the
        // linked columns.
        QCOMPARE(toOrder->getTargetColumnName(), QStringLiteral("cust_id|num"));
        QCOMPARE(serverTestColumnNames(toCustomer->getListColumns()), QStringList{"cust_id"});
        QCOMPARE(toCustomer->getTargetColumnName(), QStringLiteral("id"));
        const model::app_column_ptr keyCustomer = serverTestColumn(lineKey, QStringLiteral("cust_id"));
        const model::app_column_ptr orderCopy = serverTestColumn(toOrder->getListColumns(), QStringLiteral("cust_id"));
        const model::app_column_ptr customerCopy = serverTestColumn(toCustomer->getListColumns(), QStringLiteral("cust_id"));
        // A column object holds one foreign key and one target column. In order_line cust_id
        // points at orders.cust_id through one relation and at customer.id through the other, so
        // one object could not describe both. Each relation therefore needs its own copy, and the
        // key's column stays separate from the two.
        QVERIFY(orderCopy != keyCustomer && customerCopy != keyCustomer && orderCopy != customerCopy);
        QVERIFY(orderCopy->getForeignKey() == toOrder);
        QVERIFY(customerCopy->getForeignKey() == toCustomer);
        // For SQLite the constraint name is expected to be empty, and the relations are found by
        // the hashes of "0" and "1". A lookup by constraint name would therefore not work for that
        // reader.
        if (reader != QLatin1String("sqlite")) {
            QCOMPARE(toOrder->getConstraintName(), QStringLiteral("fk_line_order"));
            QCOMPARE(toCustomer->getConstraintName(), QStringLiteral("fk_line_customer"));
        } else {
            QCOMPARE(toOrder->getConstraintName(), QString());
            QVERIFY(lines->getListOfRelations()->contains(serverTestKey(QStringLiteral("0"))));
            QVERIFY(lines->getListOfRelations()->contains(serverTestKey(QStringLiteral("1"))));
        }

        const model::app_table_ptr view = import_test::findImportedTable(run, QString(), QStringLiteral("v_customer"));
        QVERIFY(view);
        // A view has no key and no relations, so id, a key column in customer, appears among the
        // plain columns here.
        QVERIFY(view->getIsView());
        QCOMPARE(serverTestColumnNames(view->getListOfColumns()), (QStringList{"id", "name"}));
        QCOMPARE(view->getPrimaryKey()->getListColumns()->count(), 0L);
        QCOMPARE(view->getListOfRelations()->count(), 0L);
    }

    // Everything the PostgreSQL reader reads, whole: tables and views in
    // several schemas with their comments, keys of one and several columns
    // (a table with a TOAST table among them), foreign keys of one and
    // several columns, to the same and to another schema, defaults, and
    // the mapped type of each catalogue type.
    void postgresqlModelIsReadWhole()
    {
        // The statements add a second named schema beside sales. The unique index item_kind also
        // covers id and kind, which shows that a further index changes neither the key nor the
        // column lists: id must still be the one key column of stock.item.
        const import_test::reader_run run = readFixture(
            QStringLiteral("postgresql"),
            {"CREATE SCHEMA stock",
             "CREATE TABLE stock.kinds (code char(3) PRIMARY KEY, label text NOT NULL DEFAULT 'none', "
             "weight numeric(8,2), ratio real, share double precision, big bigint DEFAULT 7, small smallint, "
             "flag boolean DEFAULT true, seen timestamptz DEFAULT now(), stamp timestamp, day date, at_time time, "
             "span interval, data bytea, uid uuid, serial_id serial, doc json, name varchar(20))",
             "COMMENT ON TABLE stock.kinds IS 'kinds of stock'",
             "COMMENT ON COLUMN stock.kinds.label IS 'shown name'",
             "CREATE TABLE stock.item (id bigint PRIMARY KEY, kind char(3) NOT NULL, cust_id integer, num integer, "
             "CONSTRAINT fk_item_kind FOREIGN KEY (kind) REFERENCES stock.kinds (code), "
             "CONSTRAINT fk_item_order FOREIGN KEY (cust_id, num) REFERENCES sales.orders (cust_id, num))",
             "CREATE UNIQUE INDEX item_kind ON stock.item (kind, id)",
             "CREATE VIEW stock.v_item AS SELECT id, kind FROM stock.item",
             "COMMENT ON VIEW stock.v_item IS 'items'"});
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        // Tables come first, sorted by namespace and then name, and the views follow in the same
        // order, so a change of reading order fails the test. A column used by the key or by a
        // relation has no "column" line: stock.item has none, because id is its key and kind,
        // cust_id and num are links. A serial column is expected as a not-null int4 with a nextval
        // default. View columns are expected as nullable even where the table's column is not
        // null, as with id.
        const QStringList expected = {
            "table .customer view=0 comment=[customers] hash=1",
            "  key id int4 type=2 notnull=1 default=[] comment=[]",
            "  column name varchar type=10 notnull=1 default=['n/a'::character varying] comment=[full name]",
            "table sales.order_line view=0 comment=[] hash=1",
            "  key cust_id int4 type=2 notnull=1 default=[] comment=[]",
            "  key num int4 type=2 notnull=1 default=[] comment=[]",
            "  key line int4 type=2 notnull=1 default=[] comment=[]",
            "  column qty int4 type=2 notnull=0 default=[1] comment=[]",
            "  fk fk_line_order -> sales.orders (cust_id|num)",
            "  link cust_id int4 type=2 notnull=1 default=[] comment=[] target=cust_id ownKey=1 keyCopy=0",
            "  link num int4 type=2 notnull=1 default=[] comment=[] target=num ownKey=1 keyCopy=1",
            "  fk fk_line_customer -> .customer (id)",
            "  link cust_id int4 type=2 notnull=1 default=[] comment=[] target=id ownKey=1 keyCopy=0",
            "table sales.orders view=0 comment=[] hash=1",
            "  key cust_id int4 type=2 notnull=1 default=[] comment=[]",
            "  key num int4 type=2 notnull=1 default=[] comment=[]",
            "  column placed date type=14 notnull=0 default=[] comment=[]",
            "  fk fk_orders_customer -> .customer (id)",
            "  link cust_id int4 type=2 notnull=1 default=[] comment=[] target=id ownKey=1 keyCopy=1",
            "table stock.item view=0 comment=[] hash=1",
            "  key id int8 type=4 notnull=1 default=[] comment=[]",
            "  fk fk_item_kind -> stock.kinds (code)",
            "  link kind bpchar type=10 notnull=1 default=[] comment=[] target=code ownKey=1 keyCopy=0",
            "  fk fk_item_order -> sales.orders (cust_id|num)",
            "  link cust_id int4 type=2 notnull=0 default=[] comment=[] target=cust_id ownKey=1 keyCopy=0",
            "  link num int4 type=2 notnull=0 default=[] comment=[] target=num ownKey=1 keyCopy=0",
            "table stock.kinds view=0 comment=[kinds of stock] hash=1",
            "  key code bpchar type=10 notnull=1 default=[] comment=[]",
            "  column label text type=10 notnull=1 default=['none'::text] comment=[shown name]",
            "  column weight numeric type=0 notnull=0 default=[] comment=[]",
            "  column ratio float4 type=6 notnull=0 default=[] comment=[]",
            "  column share float8 type=6 notnull=0 default=[] comment=[]",
            "  column big int8 type=4 notnull=0 default=[7] comment=[]",
            "  column small int2 type=2 notnull=0 default=[] comment=[]",
            "  column flag bool type=1 notnull=0 default=[true] comment=[]",
            "  column seen timestamptz type=16 notnull=0 default=[now()] comment=[]",
            "  column stamp timestamp type=16 notnull=0 default=[] comment=[]",
            "  column day date type=14 notnull=0 default=[] comment=[]",
            "  column at_time time type=15 notnull=0 default=[] comment=[]",
            "  column span interval type=4 notnull=0 default=[] comment=[]",
            "  column data bytea type=12 notnull=0 default=[] comment=[]",
            "  column uid uuid type=0 notnull=0 default=[] comment=[]",
            "  column serial_id int4 type=2 notnull=1 default=[nextval('stock.kinds_serial_id_seq'::regclass)] comment=[]",
            "  column doc json type=0 notnull=0 default=[] comment=[]",
            "  column name varchar type=10 notnull=0 default=[] comment=[]",
            "table .v_customer view=1 comment=[] hash=1",
            "  column id int4 type=2 notnull=0 default=[] comment=[]",
            "  column name varchar type=10 notnull=0 default=[] comment=[]",
            "table stock.v_item view=1 comment=[items] hash=1",
            "  column id int8 type=4 notnull=0 default=[] comment=[]",
            "  column kind bpchar type=10 notnull=0 default=[] comment=[]",
        };
        const QStringList model = serverTestModel(run);
        // The counts are compared first, which keeps both index accesses below in range. Going
        // line by line makes a failure show the first line that differs.
        QCOMPARE(model.count(), expected.count());
        for (int line = 0; line < model.count(); ++line)
            QCOMPARE(model.at(line), expected.at(line));
    }

    void hostileTableNamesAreReadAsNames_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("table");
        // Both names contain a double quote, the character that ends a quoted identifier, followed
        // by characters with a meaning of their own in SQL. The reader must return them unchanged.
        QTest::newRow("sqlite") << QStringLiteral("sqlite") << QStringLiteral("a\"b (c)");
        QTest::newRow("postgresql") << QStringLiteral("postgresql") << QStringLiteral("x\"; DROP TABLE customer;--");
    }

    void hostileTableNamesAreReadAsNames()
    {
        QFETCH(QString, reader);
        QFETCH(QString, table);
        QString quoted = table;
        // Inside a quoted identifier a double quote is written twice, so a"b (c) goes into the
        // statement as a""b (c). The lookup further down uses the plain name, since that is what
        // the database stores.
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        const import_test::reader_run run = readFixture(
            reader, {QStringLiteral("CREATE TABLE \"%1\" (id integer PRIMARY KEY, label text)").arg(quoted)});
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        // The four entries of the fixture and the new table.
        QCOMPARE(run.tables->count(), 5L);
        const model::app_table_ptr hostile = import_test::findImportedTable(run, QString(), table);
        QVERIFY(hostile);
        QCOMPARE(serverTestColumnNames(hostile->getPrimaryKey()->getListColumns()), QStringList{"id"});
        QCOMPARE(serverTestColumnNames(hostile->getListOfColumns()), QStringList{"label"});
        // The name in the postgresql row contains a statement about customer, so that table must
        // still be among those read.
        QVERIFY(import_test::findImportedTable(run, QString(), QStringLiteral("customer")));
    }

    // A key whose columns the table declares in another order keeps the
    // key's own order, which the DDL then writes back.
    void keyColumnsKeepTheKeysOrder_data()
    {
        QTest::addColumn<QString>("reader");
        for (const char *reader : {"sqlite", "mysql", "postgresql"})
            QTest::newRow(reader) << QString::fromLatin1(reader);
    }

    void keyColumnsKeepTheKeysOrder()
    {
        QFETCH(QString, reader);
        // The table declares path_id, job_id, run_no, but the key lists job_id, run_no, path_id. A
        // reader that walked the declared columns and picked out the key members would put path_id
        // first and fail here.
        const import_test::reader_run run = readFixture(
            reader, {"CREATE TABLE visibility (path_id integer NOT NULL, job_id integer NOT NULL, "
                     "run_no integer NOT NULL, size bigint, PRIMARY KEY (job_id, run_no, path_id))"});
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        const model::app_table_ptr visibility =
            import_test::findImportedTable(run, QString(), QStringLiteral("visibility"));
        QVERIFY(visibility);
        QCOMPARE(serverTestColumnNames(visibility->getPrimaryKey()->getListColumns()),
                 (QStringList{"job_id", "run_no", "path_id"}));
        // The name of the primary key is its column names joined by "|", so it depends on the same
        // order.
        QCOMPARE(visibility->getPrimaryKey()->getName(), QStringLiteral("job_id|run_no|path_id"));
        QCOMPARE(serverTestColumnNames(visibility->getListOfColumns()), QStringList{"size"});
    }

    void failuresOfRealDatabases_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<bool>("withDatabase");
        QTest::addColumn<QString>("message");
        // The one row that takes the connection's database away, which leaves the reader without a
        // current database to ask for.
        QTest::newRow("mariadb without a database")
            << QStringLiteral("mysql") << false << QStringLiteral("Unable to get current database name");
        // A database that opens but holds no tables counts as a failure, and the three readers
        // must report it in the same words.
        for (const char *reader : {"mysql", "postgresql", "sqlite"})
            QTest::addRow("%s, empty database", reader)
                << QString::fromLatin1(reader) << true
                << QStringLiteral("No table found, please check your database type or select the generic import");
    }

    void failuresOfRealDatabases()
    {
        QFETCH(QString, reader);
        QFETCH(bool, withDatabase);
        QFETCH(QString, message);
        const QString connection = QStringLiteral("reader_failure_%1").arg(++m_connection);
        import_test::reader_run run;
        {
            // The inner block ends the handle's life before removeDatabase, as in readFixture.
            // That function cannot be used here, because it loads the fixture script and has no
            // step for reconnecting.
            QSqlDatabase database;
            if (reader == QLatin1String("sqlite"))
                database = import_test::freshSqliteDatabase(m_dir.filePath(connection + QStringLiteral(".db")),
                                                            QStringList(), connection);
            else
                database = import_test::freshServerDatabase(reader, QStringLiteral("tvl_import_empty"), connection);
            // A new database name takes effect only when the connection is opened again, hence the
            // close before and the open after it. The empty name gives a session on the server
            // with no database selected.
            if (!withDatabase) {
                database.close();
                database.setDatabaseName(QString());
                database.open();
            }
            // The connection must be open at this point, so that the failure checked below comes
            // from the reader and not from connecting.
            QVERIFY2(database.isOpen(), qPrintable(database.lastError().text()));
            run = import_test::runSchemaReader(reader, &database);
            database.close();
        }
        QSqlDatabase::removeDatabase(connection);
        QVERIFY(!run.result.getValue());
        QCOMPARE(run.result.getDescription(), message);
        // A failed run must still hand back a collection, empty and not null, which is why it is
        // dereferenced without a check.
        QCOMPARE(run.tables->count(), 0L);
    }
};

TVL_TEST_CLASS(SchemaReaderServerTest);

#include "schema_reader_server_test.moc"
