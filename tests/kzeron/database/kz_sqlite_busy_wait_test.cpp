// A write of the mapping layer's connection waits for a lock that another
// connection holds: it goes through once the lock is given up within the
// busy timeout, and fails with "database is locked" when it is held past it.
#include "support/test_registry.h"
#include "kzeron/database/sqlite_fixture.h"

#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_sql_query.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <chrono>
#include <future>
#include <thread>

using namespace database_test;

namespace {

const QString outside_connection = QStringLiteral("busy_wait_outside");

QSqlError writeThroughMapping()
{
    kz::KzSqlQuery query(QStringLiteral("INSERT INTO t VALUES (1)"));
    return kz::dao::call_query(query, nullptr);
}

// Another program's connection: it takes the file's exclusive lock, says so,
// and keeps it until `release` is set.
void holdExclusiveLock(const QString &path, std::promise<bool> &held, std::future<void> release)
{
    {
        QSqlDatabase outside = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), outside_connection);
        outside.setDatabaseName(path);
        QSqlQuery lock(outside);
        const bool locked = outside.open() && lock.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        held.set_value(locked);
        release.wait();
        if (locked)
            lock.exec(QStringLiteral("COMMIT"));
        outside.close();
    }
    QSqlDatabase::removeDatabase(outside_connection);
}

} // namespace

class KzSqliteBusyWaitTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void init()
    {
        m_path = useFreshSqliteFile(m_dir, QStringLiteral("busy.db"));
        for (const char *sql : {"DROP TABLE IF EXISTS t", "CREATE TABLE t (id INTEGER)"}) {
            kz::KzSqlQuery query(QString::fromLatin1(sql));
            QVERIFY(!kz::dao::call_query(query, nullptr).isValid());
        }
    }

    void cleanup() { kz::KzSqlDatabase::getSingleton()->setConnectOptions(QString()); }

    void aWriteWaitsForAnotherConnectionsLock_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("releasedWhileWaiting");
        QTest::addColumn<bool>("written");
        QTest::newRow("the lock given up while the write waits") << QString() << true << true;
        QTest::newRow("the lock held past the timeout") << QStringLiteral("QSQLITE_BUSY_TIMEOUT=300") << false
                                                        << false;
        QTest::newRow("no timeout: the write fails at once") << QStringLiteral("QSQLITE_BUSY_TIMEOUT=0") << false
                                                             << false;
    }

    void aWriteWaitsForAnotherConnectionsLock()
    {
        QFETCH(QString, options);
        QFETCH(bool, releasedWhileWaiting);
        QFETCH(bool, written);
        kz::KzSqlDatabase::getSingleton()->setConnectOptions(options);
        std::promise<bool> held;
        std::future<bool> lockHeld = held.get_future();
        std::promise<void> release;
        std::thread outside(holdExclusiveLock, m_path, std::ref(held), release.get_future());
        QVERIFY(lockHeld.get());
        // The outside lock goes while the write waits for it, well within
        // the driver's timeout of five seconds.
        std::thread releaser;
        if (releasedWhileWaiting)
            releaser = std::thread([&release] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                release.set_value();
            });
        const QSqlError error = writeThroughMapping();
        if (releaser.joinable())
            releaser.join();
        else
            release.set_value();
        outside.join();
        QCOMPARE(!error.isValid(), written);
        if (!written)
            QVERIFY2(error.text().contains(QStringLiteral("database is locked")), qPrintable(error.text()));
        QSqlQuery count(kz::KzSqlDatabase::getDatabase());
        QVERIFY(count.exec(QStringLiteral("SELECT count(*) FROM t")) && count.next());
        QCOMPARE(count.value(0).toInt(), written ? 1 : 0);
    }
};

TVL_TEST_CLASS(KzSqliteBusyWaitTest);

#include "kz_sqlite_busy_wait_test.moc"
