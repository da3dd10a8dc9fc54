/*
 * Checks which connection KzSqlDatabase::getDatabase() hands out as the settings, the calling
 * thread and the set of known connections change. The settings live in a singleton shared by all
 * tests and are read at the next request, so a test changes a setting first and then asks for the
 * connection. Tests that set credentials or read-only mode put them back at their end, since the
 * singleton outlives them.
 */
#include "support/test_registry.h"
#include "kzeron/database/sqlite_fixture.h"

#include <QSqlQuery>
#include <QTest>

#include <thread>

using namespace database_test;

class KzSqlDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void opensTheConfiguredFile()
    {
        QTemporaryDir dir;
        const QString path = useFreshSqliteFile(dir, QStringLiteral("first.db"));
        QSqlError error;
        QSqlDatabase database = kz::KzSqlDatabase::getDatabase(error);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QVERIFY(database.isOpen());
        QCOMPARE(database.databaseName(), path);
        QVERIFY(QSqlQuery(database).exec(QStringLiteral("CREATE TABLE t (id INTEGER)")));
    }

    void changedSettingTakesEffectAtNextRequest()
    {
        QTemporaryDir dir;
        useFreshSqliteFile(dir, QStringLiteral("a.db"));
        QVERIFY(QSqlQuery(kz::KzSqlDatabase::getDatabase()).exec(QStringLiteral("CREATE TABLE only_in_a (id INTEGER)")));

        // Nothing is cleared or closed here: the next request itself has to notice that the name
        // has changed. The missing table then proves that b.db was really opened, not just that
        // the name was updated.
        kz::KzSqlDatabase::getSingleton()->setDatabaseName(dir.filePath(QStringLiteral("b.db")));
        QSqlDatabase second = kz::KzSqlDatabase::getDatabase();
        QCOMPARE(second.databaseName(), dir.filePath(QStringLiteral("b.db")));
        QVERIFY(!second.tables().contains(QStringLiteral("only_in_a")));
    }

    void sqliteConnectionsCarryNoCredentials()
    {
        QTemporaryDir dir;
        useFreshSqliteFile(dir, QStringLiteral("credentials.db"));
        kz::KzSqlDatabase::getSingleton()->setUserName(QStringLiteral("admin"));
        kz::KzSqlDatabase::getSingleton()->setPassword(QStringLiteral("secret"));
        QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
        QVERIFY(database.userName().isEmpty());
        QVERIFY(database.password().isEmpty());
        kz::KzSqlDatabase::getSingleton()->setUserName(QString());
        kz::KzSqlDatabase::getSingleton()->setPassword(QString());
    }

    void readOnlySettingOpensTheFileReadOnly()
    {
        QTemporaryDir dir;
        useFreshSqliteFile(dir, QStringLiteral("viewer.db"));
        // The table is made while the file is still writable, since a read-only connection could
        // not create it.
        QVERIFY(QSqlQuery(kz::KzSqlDatabase::getDatabase()).exec(QStringLiteral("CREATE TABLE t (id INTEGER)")));

        kz::KzSqlDatabase::getSingleton()->setReadOnly(true);
        QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
        QSqlQuery read(database);
        QVERIFY(read.exec(QStringLiteral("SELECT COUNT(*) FROM t")));
        QSqlQuery write(database);
        // The read before this succeeded on the same connection, so the failure comes from the
        // read-only mode and not from a file that did not open.
        QVERIFY(!write.exec(QStringLiteral("INSERT INTO t (id) VALUES (1)")));
        kz::KzSqlDatabase::getSingleton()->setReadOnly(false);
    }

    void eachThreadHasItsOwnConnection()
    {
        QTemporaryDir dir;
        useFreshSqliteFile(dir, QStringLiteral("threads.db"));
        const QString mainName = kz::KzSqlDatabase::getDatabase().connectionName();
        QString otherName;
        // Qt lets a connection be used only in the thread that created it, so the name is fetched
        // inside the new thread, which also clears its connection before it ends. Only the name, a
        // plain string, leaves the thread, and it is read after join().
        std::thread other([&] {
            otherName = kz::KzSqlDatabase::getDatabase().connectionName();
            kz::KzSqlDatabase::clearAllDatabases();
        });
        other.join();
        // An empty name would differ from mainName as well, so it is ruled out first.
        QVERIFY(!otherName.isEmpty());
        QVERIFY(mainName != otherName);
    }

    void clearAllDatabasesForgetsTheConnections()
    {
        QTemporaryDir dir;
        useFreshSqliteFile(dir, QStringLiteral("clear.db"));
        // Just the name is kept. A QSqlDatabase held in a variable would still refer to the
        // connection while it is removed, which Qt warns about.
        const QString name = kz::KzSqlDatabase::getDatabase().connectionName();
        QVERIFY(QSqlDatabase::contains(name));
        kz::KzSqlDatabase::clearAllDatabases();
        QVERIFY(!QSqlDatabase::contains(name));
        // Clearing is not final: the next request opens a connection again.
        QVERIFY(kz::KzSqlDatabase::getDatabase().isOpen());
    }

    void unavailableDriverIsAnError()
    {
        // Connections opened by earlier tests are dropped first, so that the request below has to
        // deal with the unknown driver.
        kz::KzSqlDatabase::clearAllDatabases();
        kz::KzSqlDatabase::getSingleton()->setDriverName(QStringLiteral("QNOSUCHDRIVER"));
        QSqlError error;
        kz::KzSqlDatabase::getDatabase(error);
        QVERIFY(error.isValid());
        kz::KzSqlDatabase::clearAllDatabases();
    }
};

TVL_TEST_CLASS(KzSqlDatabaseTest);

#include "kz_sql_database_test.moc"
