// Inserts of objects whose id the database numbers, on SQLite and on the test
// PostgreSQL and MariaDB servers, into the item table as each server's DDL
// export writes it (PostgreSQL: a serial key, MariaDB: AUTO_INCREMENT): a new
// object gets its row's id, a given id is kept, a list gets one id per
// element, and a rolled-back insert gives the object its id back. The rows of
// one process run SQLite, PostgreSQL, MariaDB in turn: the cached insert of
// one connection's form must not serve another. An update that leaves its row
// as it was still finds the row (MariaDB counts changed rows by default).

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/data_access_write/write_fixtures.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_transaction_scope.h"
#include "kzeron/database/sqlite_fixture.h"
#include "support/db_server_fixture.h"
#include "support/test_registry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using namespace write_test;

namespace {

enum class server { sqlite, postgresql, mariadb };

// The item table in the form the DDL export writes for the server.
QString itemTableDdl(server kind)
{
    switch (kind) {
    case server::postgresql:
        return QStringLiteral("CREATE TABLE t_item (id BIGSERIAL NOT NULL PRIMARY KEY, name TEXT, "
                              "quantity INTEGER) WITH (OIDS = FALSE)");
    case server::mariadb:
        return QStringLiteral("CREATE TABLE t_item (`id` BIGINT NOT NULL AUTO_INCREMENT PRIMARY KEY, "
                              "`name` TEXT, `quantity` INT)");
    case server::sqlite:
        break;
    }
    return QString();
}

// The default connection of the mapping layer on an empty item table of the
// server while it lives; the SQLite file's table is made by create table.
// error() says why the table is not ready.
class ItemTable
{
public:
    explicit ItemTable(server kind)
    {
        kz::KzSqlDatabase::clearAllDatabases();
        kz::KzSqlDatabase *setting = kz::KzSqlDatabase::getSingleton();
        if (kind == server::sqlite) {
            database_test::useFreshSqliteFile(m_dir, QStringLiteral("items.db"));
            m_error = kz::dao::create_table<item>().text();
            return;
        }
        const tvltest::db_server &running = tvltest::db_server::instance(
            kind == server::postgresql ? tvltest::db_server::server_kind::postgresql
                                       : tvltest::db_server::server_kind::mariadb);
        if (!running.isRunning()) {
            m_error = running.error();
            return;
        }
        m_onServer = true;
        setting->setReadOnly(false);
        setting->setDriverName(kind == server::postgresql ? QStringLiteral("QPSQL")
                                                          : QStringLiteral("QMYSQL"));
        setting->setDatabaseName(running.databaseName());
        setting->setHostName(running.host());
        setting->setPort(running.port());
        setting->setUserName(running.user());
        setting->setPassword(running.password());
        if (kind == server::postgresql && !exec(QStringLiteral("SET client_min_messages = warning")))
            m_error = QStringLiteral("the server's notices were not turned off");
        else if (!exec(QStringLiteral("DROP TABLE IF EXISTS t_item")) || !exec(itemTableDdl(kind)))
            m_error = QStringLiteral("the item table was not made");
    }

    ~ItemTable()
    {
        if (m_onServer && m_error.isEmpty())
            exec(QStringLiteral("DROP TABLE IF EXISTS t_item"));
        kz::KzSqlDatabase::clearAllDatabases();
        kz::KzSqlDatabase *setting = kz::KzSqlDatabase::getSingleton();
        setting->setUserName(QString());
        setting->setPassword(QString());
        setting->setPort(-1);
    }

    ItemTable(const ItemTable &) = delete;
    ItemTable &operator=(const ItemTable &) = delete;

    QString error() const { return m_error; }

    bool exec(const QString &sql) const
    {
        QSqlQuery statement(kz::KzSqlDatabase::getDatabase());
        if (statement.exec(sql))
            return true;
        qWarning("%s: %s", qPrintable(sql), qPrintable(statement.lastError().text()));
        return false;
    }

    // The id of the stored row of that name; 0 when there is none.
    long idOf(const QString &name) const
    {
        QSqlQuery statement(kz::KzSqlDatabase::getDatabase());
        statement.prepare(QStringLiteral("SELECT id FROM t_item WHERE name = :name"));
        statement.bindValue(QStringLiteral(":name"), name);
        if (!statement.exec() || !statement.next())
            return 0;
        return statement.value(0).toLongLong();
    }

    int rows() const
    {
        QSqlQuery statement(kz::KzSqlDatabase::getDatabase());
        if (!statement.exec(QStringLiteral("SELECT COUNT(*) FROM t_item")) || !statement.next())
            return -1;
        return statement.value(0).toInt();
    }

private:
    QTemporaryDir m_dir;
    QString m_error;
    bool m_onServer = false;
};

} // namespace

Q_DECLARE_METATYPE(server)

class ServerInsertTest : public QObject
{
    Q_OBJECT

private slots:
    void newObjectGetsTheRowsId_data();
    void newObjectGetsTheRowsId();
    void givenIdIsKept_data();
    void givenIdIsKept();
    void listGetsOneIdPerElement_data();
    void listGetsOneIdPerElement();
    void rolledBackInsertGivesTheIdBack_data();
    void rolledBackInsertGivesTheIdBack();
    void unchangedUpdateFindsItsRow_data();
    void unchangedUpdateFindsItsRow();

private:
    static void servers();
};

TVL_TEST_CLASS(ServerInsertTest);

void ServerInsertTest::servers()
{
    QTest::addColumn<server>("kind");
    QTest::newRow("SQLite") << server::sqlite;
    QTest::newRow("PostgreSQL") << server::postgresql;
    QTest::newRow("MariaDB") << server::mariadb;
}

void ServerInsertTest::newObjectGetsTheRowsId_data()
{
    servers();
}

void ServerInsertTest::newObjectGetsTheRowsId()
{
    QFETCH(server, kind);
    ItemTable table(kind);
    QVERIFY2(table.error().isEmpty(), qPrintable(table.error()));

    item first(0, QStringLiteral("first"), 3);
    QCOMPARE(kz::dao::insert(first).text(), QString());
    QVERIFY(first.m_id > 0);
    QCOMPARE(first.m_id, table.idOf(QStringLiteral("first")));

    item second(0, QStringLiteral("second"), 4);
    QCOMPARE(kz::dao::insert(second).text(), QString());
    QCOMPARE(second.m_id, table.idOf(QStringLiteral("second")));
    QVERIFY(second.m_id != first.m_id);

    item read(second.m_id, QString());
    QCOMPARE(kz::dao::fetch_by_id(read).text(), QString());
    QCOMPARE(read.m_name, QStringLiteral("second"));
    QCOMPARE(read.m_quantity, 4);
}

void ServerInsertTest::givenIdIsKept_data()
{
    servers();
}

void ServerInsertTest::givenIdIsKept()
{
    QFETCH(server, kind);
    ItemTable table(kind);
    QVERIFY2(table.error().isEmpty(), qPrintable(table.error()));

    item given(42, QStringLiteral("given"), 1);
    QCOMPARE(kz::dao::insert(given).text(), QString());
    QCOMPARE(given.m_id, 42L);
    QCOMPARE(table.idOf(QStringLiteral("given")), 42L);

    // A numbered object after it still gets a row of its own.
    item numbered(0, QStringLiteral("numbered"), 2);
    QCOMPARE(kz::dao::insert(numbered).text(), QString());
    QCOMPARE(numbered.m_id, table.idOf(QStringLiteral("numbered")));
    QVERIFY(numbered.m_id > 0 && numbered.m_id != 42);
}

void ServerInsertTest::listGetsOneIdPerElement_data()
{
    QTest::addColumn<server>("kind");
    QTest::addColumn<bool>("batch");
    const QList<QPair<const char *, server>> kinds = {
        {"SQLite", server::sqlite}, {"PostgreSQL", server::postgresql}, {"MariaDB", server::mariadb}};
    for (const auto &[name, kind] : kinds) {
        QTest::addRow("%s, one by one", name) << kind << false;
        QTest::addRow("%s, batch", name) << kind << true;
    }
}

// A batch run reads no id back: its rows are numbered all the same.
void ServerInsertTest::listGetsOneIdPerElement()
{
    QFETCH(server, kind);
    QFETCH(bool, batch);
    ItemTable table(kind);
    QVERIFY2(table.error().isEmpty(), qPrintable(table.error()));

    ItemList items = itemList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    items.first()->m_id = 7;
    QCOMPARE(kz::dao::insert(items, nullptr, batch).text(), QString());
    QCOMPARE(table.rows(), 3);
    QCOMPARE(items.at(0)->m_id, 7L);
    QCOMPARE(table.idOf(QStringLiteral("a")), 7L);
    const long idOfB = table.idOf(QStringLiteral("b"));
    const long idOfC = table.idOf(QStringLiteral("c"));
    QVERIFY(idOfB > 0 && idOfC > 0 && idOfB != idOfC && idOfB != 7 && idOfC != 7);
    QCOMPARE(items.at(1)->m_id, batch ? 0L : idOfB);
    QCOMPARE(items.at(2)->m_id, batch ? 0L : idOfC);
}

void ServerInsertTest::rolledBackInsertGivesTheIdBack_data()
{
    servers();
}

void ServerInsertTest::rolledBackInsertGivesTheIdBack()
{
    QFETCH(server, kind);
    ItemTable table(kind);
    QVERIFY2(table.error().isEmpty(), qPrintable(table.error()));

    item undone(0, QStringLiteral("undone"), 1);
    QSqlDatabase connection = kz::KzSqlDatabase::getDatabase();
    {
        kz::KzTransactionScope outer(connection);
        QCOMPARE(kz::dao::insert(undone, &connection).text(), QString());
        QVERIFY(undone.m_id > 0);
        (void)outer.finish(false); // rolled back on purpose
    }
    QCOMPARE(undone.m_id, 0L);
    QCOMPARE(table.rows(), 0);

    // Inserted again, it gets a row.
    QCOMPARE(kz::dao::insert(undone).text(), QString());
    QCOMPARE(undone.m_id, table.idOf(QStringLiteral("undone")));
}

void ServerInsertTest::unchangedUpdateFindsItsRow_data()
{
    servers();
}

void ServerInsertTest::unchangedUpdateFindsItsRow()
{
    QFETCH(server, kind);
    ItemTable table(kind);
    QVERIFY2(table.error().isEmpty(), qPrintable(table.error()));

    item same(0, QStringLiteral("same"), 2);
    QCOMPARE(kz::dao::insert(same).text(), QString());
    QCOMPARE(kz::dao::update(same).text(), QString());
    item absent(same.m_id + 1, QStringLiteral("absent"), 2);
    QVERIFY(kz::dao::update(absent).isValid());
}

#include "server_insert_test.moc"
