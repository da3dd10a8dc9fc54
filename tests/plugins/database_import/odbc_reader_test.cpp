// The schema readers through ODBC (unixODBC with the test's own odbcinst.ini
// and odbc.ini): the generic reader on the SQLite fixture, and the catalogue
// readers of types 1 and 5 giving the native readers' model.
#include "support/test_registry.h"

#include "import_dialog_fixture.h"
#include "odbc_import_generic.h"
#include "odbc_import_readers.h"
#include "schema_reader_run.h"
#include "support/db_server_fixture.h"

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QTest>

namespace {

// The columns of a list, one text each with every field the readers set.
QStringList odbcTestColumns(const model::list_of_app_column_ptr &columns)
{
    // A null list gives no texts, like an empty one, so both look the same in a dump.
    QStringList texts;
    for (long index = 0; columns && index < columns->count(); ++index) {
        const model::app_column_ptr column = columns->getByPosition(index);
        // The arg call with several texts fills the places in one pass, so a default such as '%2'
        // stays as it is instead of being replaced by a later argument. A NOT NULL column reads
        // notnull=1, a nullable one notnull=0.
        texts << QStringLiteral("%1 sql=%2 type=%3 notnull=%4 default=%5 desc=%6 target=%7")
                     .arg(column->getName(), column->getSqlType(), column->getType().toString(),
                          QString::number(column->getNotNull()), column->getDefaultValue(), column->getDescription(),
                          column->getTargetColumn());
    }
    return texts;
}

// The whole collection as text: tables in order with their keys, meta data,
// columns, primary key and foreign keys with their columns and targets.
QStringList odbcTestDump(const model::list_of_app_table_ptr &tables)
{
    // One flat list, so a failed QCOMPARE names the index of the first line that differs and shows
    // both texts.
    QStringList dump;
    for (long index = 0; tables && index < tables->count(); ++index) {
        const model::app_table_ptr table = tables->getByPosition(index);
        // Tables are taken by position while the text also holds their key, so two dumps match
        // when both the order and the keys agree.
        dump << QStringLiteral("table %1 %2.%3 view=%4 desc=%5 hash=%6")
                    .arg(QString::number(tables->getKeyByPosition(index)), table->getNamespace(), table->getName(),
                         QString::number(table->getIsView()), table->getDescription(),
                         table->getMetaData(QStringLiteral("TABLE_HASH_ID")).toString());
        dump << odbcTestColumns(table->getListOfColumns());
        // A table without a primary key adds no line here; a key found by one reader and missed by
        // the other shifts the lines and shows up as a difference.
        if (table->getPrimaryKey())
            dump << QStringLiteral("pk ") + table->getPrimaryKey()->getName()
                 << odbcTestColumns(table->getPrimaryKey()->getListColumns());
        const model::list_of_app_foreign_key_ptr relations = table->getListOfRelations();
        for (long fk = 0; relations && fk < relations->count(); ++fk) {
            const model::app_foreign_key_ptr key = relations->getByPosition(fk);
            dump << QStringLiteral("fk %1 %2 -> %3.%4").arg(QString::number(relations->getKeyByPosition(fk)),
                                                            key->getName(), key->getTargetTableNamespace(),
                                                            key->getTargetTable())
                 << odbcTestColumns(key->getListColumns());
        }
    }
    return dump;
}

} // namespace

// Qt Test runs initTestCase first and then the other private slots, those with a _data partner
// once for each row. readThroughOdbc isn't a slot, so it isn't taken for a test.
class OdbcReaderTest : public QObject
{
    Q_OBJECT

private:
    // Runs a schema read on a QODBC connection to the data source.
    import_test::reader_run readThroughOdbc(const QString &dsn, const plugin::schema_read &read)
    {
        // Several tests read fx_sqlite and so use the same connection name; this works because the
        // connection is removed again before the helper returns.
        const QString connection = QStringLiteral("odbc_reader_") + dsn;
        import_test::reader_run run;
        {
            // The handle lives in this inner block because QSqlDatabase::removeDatabase expects no
            // handle to be left on the connection; with one still alive Qt warns and the queries
            // on it stop working.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connection);
            database.setDatabaseName(dsn);
            if (dsn == QLatin1String("fx_pg") || dsn == QLatin1String("fx_maria")) {
                const tvltest::db_server &server = tvltest::db_server::instance(
                    dsn == QLatin1String("fx_pg") ? tvltest::db_server::server_kind::postgresql
                                                  : tvltest::db_server::server_kind::mariadb);
                database.setUserName(server.user());
                database.setPassword(server.password());
            }
            if (database.open()) {
                // Each percentage the reader reports is appended in call order, so a test can
                // check the number and order of the calls as well as the values.
                run.result = read(&database, run.tables, [&run](int percent) { run.progress << percent; });
                import_test::terminateTablesAtEndOfClass(run.tables);
            } else {
                // A source that doesn't open gives a failed result with the driver's text, so a
                // test reports it through the same check as a failed read. run.tables isn't filled
                // on this path.
                run.result = kz_bool(false, 0, database.lastError().text());
            }
            database.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return run;
    }

private slots:
    void initTestCase()
    {
        // An empty text means the data sources are ready. A failure here stops the class: Qt Test
        // runs none of its test functions when initTestCase fails.
        const QString failure = import_dialog_test::useFixtureDataSources();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void genericReaderOnSqlite()
    {
        const import_test::reader_run run =
            readThroughOdbc(QStringLiteral("fx_sqlite"), plugin::readSchemaWith<plugin::odbc_import_generic>);
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        // The value for the fourth table is 25 again, not 100, so the list is compared whole and
        // in order; the last value doesn't tell that the read is complete.
        QCOMPARE(run.progress, (QList<int>{25, 50, 75, 25}));
        QCOMPARE(run.tables->count(), 4L);
        // Tables are keyed by the hash of their name. The seed is given as 0 because the key must
        // come out the same here as in the reader.
        const long customerKey = static_cast<long>(qHash(QStringView(u"customer"), 0));
        QVERIFY(run.tables->contains(customerKey));
        const model::app_table_ptr customer = run.tables->getByKey(customerKey);
        QCOMPARE(customer->getMetaData(QStringLiteral("TABLE_HASH_ID")).toLongLong(), qlonglong(customerKey));
        // This reader leaves both pointers null rather than setting empty objects. What it knows
        // of the key is in the columns' meta data, checked below.
        QVERIFY(!customer->getPrimaryKey());
        QVERIFY(!customer->getListOfRelations());
        const model::app_column_ptr name = customer->getListOfColumns()->getByKey(
            static_cast<long>(qHash(QStringView(u"name"), 0)));
        QCOMPARE(name->getAllMetaDataKeys(),
                 (QList<QString>{"COLUMN_IS_PRIMARY_KEY", "COLUMN_IS_AUTO_VALUE", "COLUMN_IS_GENERATED",
                                 "COLUMN_IS_READ_ONLY", "COLUMN_REQUIRED_STATUS", "COLUMN_PRECISION", "COLUMN_LENGTH"}));
        QVERIFY(name->getNotNull());
        const model::app_table_ptr orders = run.tables->getByKey(static_cast<long>(qHash(QStringView(u"orders"), 0)));
        QStringList keyColumns;
        for (const auto &pair : *orders->getListOfColumns())
            if (pair.second->getMetaData(QStringLiteral("COLUMN_IS_PRIMARY_KEY")).toBool())
                keyColumns << pair.second->getName();
        QCOMPARE(keyColumns, QStringList{"cust_id"});
        const model::app_column_ptr placed = orders->getListOfColumns()->getByKey(
            static_cast<long>(qHash(QStringView(u"placed"), 0)));
        QVERIFY2(!placed->getNotNull(), "a column the driver reports nullable");
        // A view has no primary index: no column is marked as key.
        const model::app_table_ptr view = run.tables->getByKey(static_cast<long>(qHash(QStringView(u"v_customer"), 0)));
        QVERIFY(view->getIsView());
        // Without this check a view read with no columns would pass the loop below without testing
        // anything.
        QVERIFY(view->getListOfColumns()->count() > 0);
        for (const auto &pair : *view->getListOfColumns())
            QVERIFY2(!pair.second->getMetaData(QStringLiteral("COLUMN_IS_PRIMARY_KEY")).toBool(),
                     qPrintable(pair.second->getName()));
    }

    void requiredStatusGivesNullability_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("notNull");
        // Qt numbers Unknown -1, Optional 0 and Required 1, so the status can't be turned straight
        // into a bool: Unknown would come out true, as NOT NULL.
        QTest::newRow("required: NOT NULL") << int(QSqlField::Required) << true;
        QTest::newRow("optional: nullable") << int(QSqlField::Optional) << false;
        QTest::newRow("unknown to the driver: nullable") << int(QSqlField::Unknown) << false;
    }

    void requiredStatusGivesNullability()
    {
        QFETCH(int, status);
        QFETCH(bool, notNull);
        QCOMPARE(plugin::odbc_import_generic::isNotNull(static_cast<QSqlField::RequiredStatus>(status)), notNull);
    }

    void dataSourceWithoutTables()
    {
        const import_test::reader_run run =
            readThroughOdbc(QStringLiteral("fx_empty"), plugin::readSchemaWith<plugin::odbc_import_generic>);
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        QVERIFY(run.tables);
        QCOMPARE(run.tables->count(), 0L);
        // With no table there is no progress call at all, so a caller can't count on seeing 100 at
        // the end of a successful read.
        QVERIFY(run.progress.isEmpty());
    }

    // The database type chooses the reader; on an SQLite data source only
    // the SQLite catalogue and the generic reader succeed.
    void databaseTypesOnSqlite_data()
    {
        // An empty failure text marks a row that must succeed. The numbers 7 and -1 show that a
        // type without a reader of its own falls back to the generic one instead of failing.
        QTest::addColumn<int>("databaseType");
        QTest::addColumn<QString>("failure");
        QTest::newRow("5: SQLite catalogue") << 5 << QString();
        QTest::newRow("0: generic") << 0 << QString();
        QTest::newRow("7: generic") << 7 << QString();
        QTest::newRow("-1: generic") << -1 << QString();
        QTest::newRow("1: PostgreSQL catalogue fails") << 1 << QStringLiteral("An error occurred fetching all tables :\n");
        QTest::newRow("3: Oracle catalogue fails") << 3 << QStringLiteral("An error occurred fetching all tables :\n");
        QTest::newRow("4: SQL Server catalogue fails") << 4 << QStringLiteral("An error occurred fetching all tables :\n");
        // This reader asks for the current database before it lists the tables, so its failure
        // carries another opening text than the three above.
        QTest::newRow("2: MySQL catalogue fails") << 2 << QStringLiteral("An error occurred getting current database :\n");
    }

    void databaseTypesOnSqlite()
    {
        QFETCH(int, databaseType);
        QFETCH(QString, failure);
        const import_test::reader_run run = readThroughOdbc(QStringLiteral("fx_sqlite"), plugin::odbcSchemaRead(databaseType));
        if (failure.isEmpty()) {
            QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
            QCOMPARE(run.tables->count(), 4L);
            return;
        }
        QVERIFY(!run.result.getValue());
        QVERIFY2(run.result.getDescription().startsWith(failure), qPrintable(run.result.getDescription()));
        // startsWith would also hold for a message that ends after the line break, so the length
        // check asks for at least one more character.
        QVERIFY2(run.result.getDescription().length() > failure.length(), "the driver's text follows");
    }

    void catalogueReadersGiveTheNativeModel_data()
    {
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<int>("databaseType");
        QTest::addColumn<QString>("reader");
        QTest::newRow("type 1 through psqlODBC") << QStringLiteral("fx_pg") << 1 << QStringLiteral("postgresql");
        QTest::newRow("type 2 through MariaDB Connector/ODBC, names bound")
            << QStringLiteral("fx_maria") << 2 << QStringLiteral("mysql");
        QTest::newRow("type 5 through SQLite ODBC") << QStringLiteral("fx_sqlite") << 5 << QStringLiteral("sqlite");
    }

    void catalogueReadersGiveTheNativeModel()
    {
        QFETCH(QString, dsn);
        QFETCH(int, databaseType);
        QFETCH(QString, reader);
        const import_test::reader_run throughOdbc = readThroughOdbc(dsn, plugin::odbcSchemaRead(databaseType));
        QVERIFY2(throughOdbc.result.getValue(), qPrintable(throughOdbc.result.getDescription()));
        import_test::reader_run native;
        const QString connection = QStringLiteral("odbc_native_") + reader;
        {
            // Starts as an empty handle and is assigned in one of the branches; the block ends
            // before removeDatabase for the same reason as in readThroughOdbc.
            QSqlDatabase database;
            if (reader == QLatin1String("sqlite")) {
                database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
                database.setDatabaseName(import_dialog_test::fixtureSqliteFile());
            } else {
                const bool postgresql = reader == QLatin1String("postgresql");
                const tvltest::db_server &server = tvltest::db_server::instance(
                    postgresql ? tvltest::db_server::server_kind::postgresql : tvltest::db_server::server_kind::mariadb);
                database = QSqlDatabase::addDatabase(postgresql ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"),
                                                     connection);
                database.setHostName(server.host());
                database.setPort(server.port());
                database.setDatabaseName(QString::fromLatin1(import_dialog_test::fixtureDatabaseName));
                database.setUserName(server.user());
                database.setPassword(server.password());
            }
            QVERIFY(database.open());
            native = import_test::runSchemaReader(reader, &database);
            database.close();
        }
        QSqlDatabase::removeDatabase(connection);
        // Both reads must have succeeded before the dumps are compared, or two failed reads with
        // empty lists would count as equal.
        QVERIFY2(native.result.getValue(), qPrintable(native.result.getDescription()));
        QCOMPARE(odbcTestDump(throughOdbc.tables), odbcTestDump(native.tables));
    }
};

TVL_TEST_CLASS(OdbcReaderTest);

#include "odbc_reader_test.moc"
