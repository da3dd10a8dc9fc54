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

QStringList serverTestColumnNames(const model::list_of_app_column_ptr &columns)
{
    QStringList names;
    for (long index = 0; columns && index < columns->count(); ++index)
        names << columns->getByPosition(index)->getName();
    return names;
}

long serverTestKey(const QString &text)
{
    return static_cast<long>(qHash(QStringView(text), 0));
}

model::app_column_ptr serverTestColumn(const model::list_of_app_column_ptr &columns, const QString &name)
{
    const long key = serverTestKey(name);
    return columns && columns->contains(key) ? columns->getByKey(key) : nullptr;
}

} // namespace

class SchemaReaderServerTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_connection = 0;

    // Reads the fixture schema on a fresh database of the reader.
    import_test::reader_run readFixture(const QString &reader, const QStringList &extra = QStringList())
    {
        const QString connection = QStringLiteral("reader_server_%1").arg(++m_connection);
        import_test::reader_run run;
        {
            QSqlDatabase database;
            if (reader == QLatin1String("sqlite"))
                database = import_test::freshSqliteDatabase(m_dir.filePath(connection + QStringLiteral(".db")),
                                                            import_test::fixtureSchemaScript(reader) + extra,
                                                            connection);
            else {
                database = import_test::freshServerDatabase(reader, QStringLiteral("tvl_import_fixture"), connection);
                const QString failed = import_test::runScript(database, import_test::fixtureSchemaScript(reader) + extra);
                if (!failed.isEmpty())
                    qWarning("%s", qPrintable(failed));
            }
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
        QVERIFY(m_dir.isValid());
        for (const auto kind : {tvltest::db_server::server_kind::postgresql, tvltest::db_server::server_kind::mariadb}) {
            const tvltest::db_server &server = tvltest::db_server::instance(kind);
            QVERIFY2(server.isRunning(), qPrintable(server.error()));
        }
    }

    void fixtureSchemaIsReadWhole_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("customerComment");
        QTest::addColumn<QString>("nameType");
        QTest::addColumn<QString>("nameDefault");
        QTest::addColumn<QString>("nameComment");
        QTest::addColumn<QStringList>("foreignKeyNames");
        QTest::newRow("mariadb") << QStringLiteral("mysql") << QString() << QStringLiteral("customers")
                                 << QStringLiteral("varchar(50)") << QStringLiteral("'n/a'")
                                 << QStringLiteral("full name")
                                 << QStringList{"fk_orders_customer", "fk_line_order", "fk_line_customer"};
        QTest::newRow("postgresql") << QStringLiteral("postgresql") << QStringLiteral("sales")
                                    << QStringLiteral("customers") << QStringLiteral("varchar")
                                    << QStringLiteral("'n/a'::character varying") << QStringLiteral("full name")
                                    << QStringList{"fk_orders_customer", "fk_line_order", "fk_line_customer"};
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
        QCOMPARE(run.tables->count(), 4L);

        const model::app_table_ptr customer = import_test::findImportedTable(run, QString(), QStringLiteral("customer"));
        QVERIFY(customer);
        QCOMPARE(customer->getMetaData(QStringLiteral("TABLE_HASH_ID")).toLongLong(),
                 qlonglong(serverTestKey(QStringLiteral(".customer"))));
        QCOMPARE(customer->getDescription(), customerComment);
        QCOMPARE(serverTestColumnNames(customer->getPrimaryKey()->getListColumns()), QStringList{"id"});
        QCOMPARE(serverTestColumnNames(customer->getListOfColumns()), QStringList{"name"});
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
        for (long index = 0; index < 2; ++index) {
            const model::app_foreign_key_ptr each = lines->getListOfRelations()->getByPosition(index);
            (each->getTargetTable() == QLatin1String("orders") ? toOrder : toCustomer) = each;
        }
        QVERIFY(toOrder && toCustomer);
        QCOMPARE(toOrder->getTargetTableNamespace(), schema);
        QCOMPARE(serverTestColumnNames(toOrder->getListColumns()), (QStringList{"cust_id", "num"}));
        QCOMPARE(toOrder->getTargetColumnName(), QStringLiteral("cust_id|num"));
        QCOMPARE(serverTestColumnNames(toCustomer->getListColumns()), QStringList{"cust_id"});
        QCOMPARE(toCustomer->getTargetColumnName(), QStringLiteral("id"));
        const model::app_column_ptr keyCustomer = serverTestColumn(lineKey, QStringLiteral("cust_id"));
        const model::app_column_ptr orderCopy = serverTestColumn(toOrder->getListColumns(), QStringLiteral("cust_id"));
        const model::app_column_ptr customerCopy = serverTestColumn(toCustomer->getListColumns(), QStringLiteral("cust_id"));
        QVERIFY(orderCopy != keyCustomer && customerCopy != keyCustomer && orderCopy != customerCopy);
        QVERIFY(orderCopy->getForeignKey() == toOrder);
        QVERIFY(customerCopy->getForeignKey() == toCustomer);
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
        QVERIFY(view->getIsView());
        QCOMPARE(serverTestColumnNames(view->getListOfColumns()), (QStringList{"id", "name"}));
        QCOMPARE(view->getPrimaryKey()->getListColumns()->count(), 0L);
        QCOMPARE(view->getListOfRelations()->count(), 0L);
    }

    void hostileTableNamesAreReadAsNames_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("table");
        QTest::newRow("sqlite") << QStringLiteral("sqlite") << QStringLiteral("a\"b (c)");
        QTest::newRow("postgresql") << QStringLiteral("postgresql") << QStringLiteral("x\"; DROP TABLE customer;--");
    }

    void hostileTableNamesAreReadAsNames()
    {
        QFETCH(QString, reader);
        QFETCH(QString, table);
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        const import_test::reader_run run = readFixture(
            reader, {QStringLiteral("CREATE TABLE \"%1\" (id integer PRIMARY KEY, label text)").arg(quoted)});
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        QCOMPARE(run.tables->count(), 5L);
        const model::app_table_ptr hostile = import_test::findImportedTable(run, QString(), table);
        QVERIFY(hostile);
        QCOMPARE(serverTestColumnNames(hostile->getPrimaryKey()->getListColumns()), QStringList{"id"});
        QCOMPARE(serverTestColumnNames(hostile->getListOfColumns()), QStringList{"label"});
        QVERIFY(import_test::findImportedTable(run, QString(), QStringLiteral("customer")));
    }

    void failuresOfRealDatabases_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<bool>("withDatabase");
        QTest::addColumn<QString>("message");
        QTest::newRow("mariadb without a database")
            << QStringLiteral("mysql") << false << QStringLiteral("Unable to get current database name");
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
            QSqlDatabase database;
            if (reader == QLatin1String("sqlite"))
                database = import_test::freshSqliteDatabase(m_dir.filePath(connection + QStringLiteral(".db")),
                                                            QStringList(), connection);
            else
                database = import_test::freshServerDatabase(reader, QStringLiteral("tvl_import_empty"), connection);
            if (!withDatabase) {
                database.close();
                database.setDatabaseName(QString());
                database.open();
            }
            QVERIFY2(database.isOpen(), qPrintable(database.lastError().text()));
            run = import_test::runSchemaReader(reader, &database);
            database.close();
        }
        QSqlDatabase::removeDatabase(connection);
        QVERIFY(!run.result.getValue());
        QCOMPARE(run.result.getDescription(), message);
        QCOMPARE(run.tables->count(), 0L);
    }
};

TVL_TEST_CLASS(SchemaReaderServerTest);

#include "schema_reader_server_test.moc"
