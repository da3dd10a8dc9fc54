// The shared database-server fixture: each server answers through its Qt
// driver and its own client, runs the expected version, and refuses a login
// with a wrong password.

#include "support/db_server_fixture.h"
#include "support/test_registry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using ddl_fixture_server_kind = tvltest::db_server::server_kind;
// Lets the enum travel through QVariant, which the test's data column and QFETCH need. The macro
// specializes a Qt template and so has to stand outside any namespace.
Q_DECLARE_METATYPE(ddl_fixture_server_kind)

class DdlServerFixtureTest : public QObject
{
    Q_OBJECT

private slots:
    void servers_data();
    void servers();
};

TVL_TEST_CLASS(DdlServerFixtureTest);

static tvltest::db_server &ddlFixtureRunningServer(ddl_fixture_server_kind kind)
{
    tvltest::db_server &server = tvltest::db_server::instance(kind);
    // The test fails with a fixed text when the program is missing, so the server's own error is
    // put in the log here.
    if (server.programMissing())
        qWarning("%s", qPrintable(server.error()));
    return server;
}

void DdlServerFixtureTest::servers_data()
{
    QTest::addColumn<ddl_fixture_server_kind>("kind");
    QTest::addColumn<QString>("versionQuery");
    QTest::addColumn<QString>("versionPrefix");

    // The dot at the end of the prefix closes the number: "10.11." accepts 10.11.6 but not
    // 10.1.48.
    QTest::newRow("postgresql 15 answers through QPSQL and psql")
        << ddl_fixture_server_kind::postgresql << QStringLiteral("SHOW server_version") << QStringLiteral("15.");
    QTest::newRow("mariadb 10.11 answers through QMYSQL and mariadb")
        << ddl_fixture_server_kind::mariadb << QStringLiteral("SELECT VERSION()") << QStringLiteral("10.11.");
}

void DdlServerFixtureTest::servers()
{
    QFETCH(ddl_fixture_server_kind, kind);
    QFETCH(QString, versionQuery);
    QFETCH(QString, versionPrefix);

    tvltest::db_server &server = ddlFixtureRunningServer(kind);
    // Checked before isRunning, so that a missing installation is reported as such and not as a
    // server that failed to start.
    QVERIFY2(!server.programMissing(), "database server not installed (scripts/install-deps.sh installs it)");
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    QCOMPARE(server.host(), QStringLiteral("127.0.0.1"));

    {
        // The connection and its query live in this block because both must be gone before
        // removeDatabase is called on their name.
        QSqlDatabase db = server.connect(QStringLiteral("fixture_test"));
        QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        QVERIFY2(query.exec(versionQuery), qPrintable(query.lastError().text()));
        QVERIFY(query.next());
        QVERIFY2(query.value(0).toString().startsWith(versionPrefix),
                 qPrintable(query.value(0).toString()));
        db.close();

        // A changed password counts only at the next open, hence the close before it. The login
        // has to fail now, which shows that the server checks the password.
        db.setPassword(server.password() + QStringLiteral("x"));
        QVERIFY(!db.open());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture_test"));

    QProcess client;
    client.setProcessEnvironment(server.clientEnvironment());
    client.start(server.clientProgram(), server.clientArguments());
    // The table is created and dropped in the same input, so a later run on this server does not
    // find it already there.
    client.write("CREATE TABLE t_fixture (id INTEGER NOT NULL PRIMARY KEY);\n"
                 "INSERT INTO t_fixture (id) VALUES (7);\n"
                 "SELECT id FROM t_fixture;\n"
                 "DROP TABLE t_fixture;\n");
    // The end of input is what lets the client finish; without it the wait below would run into
    // its two-minute limit.
    client.closeWriteChannel();
    QVERIFY(client.waitForFinished(120000));
    QVERIFY2(client.exitCode() == 0, client.readAllStandardError().constData());
    QVERIFY(client.readAllStandardOutput().contains('7'));
}

#include "ddl_server_fixture_test.moc"
