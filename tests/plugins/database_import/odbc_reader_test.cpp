// The schema readers through ODBC (unixODBC with the test's own odbcinst.ini
// and odbc.ini): the generic reader on the SQLite fixture, and the catalogue
// readers of types 1 and 5 giving the native readers' model.
#include "support/test_registry.h"

#include "import_dialog_fixture.h"
#include "odbc_import_generic.h"
#include "odbc_import_readers.h"
#include "schema_reader_run.h"
#include "support/db_server_fixture.h"

#include "core/model/app_column.h"
#include "core/model/app_foreign_key.h"
#include "core/model/app_primary_key.h"
#include "core/model/app_table.h"

#include <QFile>
#include <QSignalSpy>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The columns of a list, one text each with every field the readers set.
QStringList odbcTestColumns(const model::list_of_app_column_ptr &columns)
{
    QStringList texts;
    for (long index = 0; columns && index < columns->count(); ++index) {
        const model::app_column_ptr column = columns->getByPosition(index);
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
    QStringList dump;
    for (long index = 0; tables && index < tables->count(); ++index) {
        const model::app_table_ptr table = tables->getByPosition(index);
        dump << QStringLiteral("table %1 %2.%3 view=%4 desc=%5 hash=%6")
                    .arg(QString::number(tables->getKeyByPosition(index)), table->getNamespace(), table->getName(),
                         QString::number(table->getIsView()), table->getDescription(),
                         table->getMetaData(QStringLiteral("TABLE_HASH_ID")).toString());
        dump << odbcTestColumns(table->getListOfColumns());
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

class OdbcReaderTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_odbc;
    QString m_emptyFile;

    // Runs a schema read on a QODBC connection to the data source.
    import_test::reader_run readThroughOdbc(const QString &dsn, const plugin::schema_read &read)
    {
        const QString connection = QStringLiteral("odbc_reader_") + dsn;
        import_test::reader_run run;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connection);
            database.setDatabaseName(dsn);
            if (dsn == QLatin1String("fx_pg")) {
                const tvltest::db_server &server =
                    tvltest::db_server::instance(tvltest::db_server::server_kind::postgresql);
                database.setUserName(server.user());
                database.setPassword(server.password());
            }
            if (database.open())
                run.result = read(&database, run.tables, [&run](int percent) { run.progress << percent; });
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
        const QString failure = import_dialog_test::makeFixtureServerDatabases();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        m_emptyFile = m_odbc.filePath(QStringLiteral("empty.db"));
        {
            QSqlDatabase empty = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("odbc_empty"));
            empty.setDatabaseName(m_emptyFile);
            QVERIFY(empty.open());
            empty.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("odbc_empty"));
        const QString drivers = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/");
        QFile odbcinst(m_odbc.filePath(QStringLiteral("odbcinst.ini")));
        QVERIFY(odbcinst.open(QIODevice::WriteOnly));
        odbcinst.write(QStringLiteral("[PostgreSQL Unicode]\nDriver=%1psqlodbcw.so\n\n"
                                      "[SQLite3]\nDriver=%1libsqlite3odbc.so\n")
                           .arg(drivers)
                           .toUtf8());
        odbcinst.close();
        const tvltest::db_server &pg = tvltest::db_server::instance(tvltest::db_server::server_kind::postgresql);
        const QString database = QString::fromLatin1(import_dialog_test::fixtureDatabaseName);
        QFile odbc(m_odbc.filePath(QStringLiteral("odbc.ini")));
        QVERIFY(odbc.open(QIODevice::WriteOnly));
        odbc.write(QStringLiteral("[fx_pg]\nDriver=PostgreSQL Unicode\nServername=%1\nPort=%2\nDatabase=%3\n\n"
                                  "[fx_sqlite]\nDriver=SQLite3\nDatabase=%4\n\n[fx_empty]\nDriver=SQLite3\nDatabase=%5\n")
                       .arg(pg.host(), QString::number(pg.port()), database, import_dialog_test::fixtureSqliteFile(),
                            m_emptyFile)
                       .toUtf8());
        odbc.close();
        // The test's own drivers and data sources, never /etc.
        qputenv("ODBCSYSINI", m_odbc.path().toLocal8Bit());
        qputenv("ODBCINI", m_odbc.filePath(QStringLiteral("odbc.ini")).toLocal8Bit());
    }

    void genericReaderOnSqlite()
    {
        const import_test::reader_run run =
            readThroughOdbc(QStringLiteral("fx_sqlite"), plugin::readSchemaWith<plugin::odbc_import_generic>);
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        QCOMPARE(run.progress, (QList<int>{25, 50, 75, 25}));
        QCOMPARE(run.tables->count(), 4L);
        const long customerKey = static_cast<long>(qHash(QStringView(u"customer"), 0));
        QVERIFY(run.tables->contains(customerKey));
        const model::app_table_ptr customer = run.tables->getByKey(customerKey);
        QCOMPARE(customer->getMetaData(QStringLiteral("TABLE_HASH_ID")).toLongLong(), qlonglong(customerKey));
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
    }

    void dataSourceWithoutTables()
    {
        const import_test::reader_run run =
            readThroughOdbc(QStringLiteral("fx_empty"), plugin::readSchemaWith<plugin::odbc_import_generic>);
        QVERIFY2(run.result.getValue(), qPrintable(run.result.getDescription()));
        QVERIFY(run.tables);
        QCOMPARE(run.tables->count(), 0L);
        QVERIFY(run.progress.isEmpty());
    }

    void catalogueReadersGiveTheNativeModel_data()
    {
        QTest::addColumn<QString>("dsn");
        QTest::addColumn<int>("databaseType");
        QTest::addColumn<QString>("reader");
        QTest::newRow("type 1 through psqlODBC") << QStringLiteral("fx_pg") << 1 << QStringLiteral("postgresql");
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
            QSqlDatabase database;
            if (reader == QLatin1String("sqlite")) {
                database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
                database.setDatabaseName(import_dialog_test::fixtureSqliteFile());
            } else {
                const tvltest::db_server &server =
                    tvltest::db_server::instance(tvltest::db_server::server_kind::postgresql);
                database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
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
        QVERIFY2(native.result.getValue(), qPrintable(native.result.getDescription()));
        QCOMPARE(odbcTestDump(throughOdbc.tables), odbcTestDump(native.tables));
    }
};

TVL_TEST_CLASS(OdbcReaderTest);

#include "odbc_reader_test.moc"
