/*
 * Checks when work done through sessions and transaction scopes is committed and when it is rolled
 * back, against a SQLite file. Before each test the table t is created anew; the test then writes
 * rows, ends the session or scope by an explicit call or by leaving its block, and counts what
 * remains. Nested levels share one transaction, so the count is taken only after the outermost
 * level has ended.
 */
#include "support/test_registry.h"
#include "kzeron/database/sqlite_fixture.h"

#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_transaction_scope.h"

#include <QSqlQuery>
#include <QTest>

using namespace database_test;

namespace {

bool insertRow(QSqlDatabase database, int id)
{
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral("INSERT INTO t (id) VALUES (?)"));
    insert.addBindValue(id);
    return insert.exec();
}

int rowCount()
{
    QSqlQuery count(kz::KzSqlDatabase::getDatabase());
    count.exec(QStringLiteral("SELECT COUNT(*) FROM t"));
    // A count that fails gives -1, so a missing table can't pass for the 0 rows that a rollback
    // leaves.
    return count.next() ? count.value(0).toInt() : -1;
}

QSqlError someError()
{
    return QSqlError(QStringLiteral("write failed"), QString(), QSqlError::StatementError);
}

} // namespace

class KzSessionTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        useFreshSqliteFile(m_dir, QStringLiteral("session.db"));
        // The directory belongs to the test object and serves all its tests, so a table left by an
        // earlier one has to go first: CREATE TABLE fails on a name that exists.
        QSqlQuery(kz::KzSqlDatabase::getDatabase()).exec(QStringLiteral("DROP TABLE IF EXISTS t"));
        QVERIFY(QSqlQuery(kz::KzSqlDatabase::getDatabase()).exec(QStringLiteral("CREATE TABLE t (id INTEGER)")));
    }

    void sessionCommitsOrRollsBack_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::addColumn<int>("rows");
        QTest::newRow("no error commits") << false << 2;
        QTest::newRow("an error rolls back") << true << 0;
    }

    void sessionCommitsOrRollsBack()
    {
        QFETCH(bool, fail);
        QFETCH(int, rows);
        {
            // The block ends the session before the rows are counted. Nothing calls close() here,
            // so the destructor alone has to commit or roll back.
            kz::KzSession session;
            QVERIFY(insertRow(*session.database(), 1));
            QVERIFY(insertRow(*session.database(), 2));
            if (fail)
                session += someError();
            QCOMPARE(session.isValid(), !fail);
        }
        QCOMPARE(rowCount(), rows);
    }

    void nestedSessionsCommitOnce()
    {
        kz::KzSession outer;
        QVERIFY(insertRow(*outer.database(), 1));
        {
            kz::KzSession inner(*outer.database());
            QVERIFY(insertRow(*inner.database(), 2));
            QVERIFY(inner.close());
            // Closing the inner session leaves the transaction open; both rows are committed
            // together by outer.close().
            QVERIFY(kz::KzTransactionScope::isInTransaction(*outer.database()));
        }
        QVERIFY(outer.close());
        QCOMPARE(rowCount(), 2);
    }

    void innerErrorRollsBackTheWhole()
    {
        kz::KzSession outer;
        QVERIFY(insertRow(*outer.database(), 1));
        {
            kz::KzSession inner(*outer.database());
            QVERIFY(insertRow(*inner.database(), 2));
            inner += someError();
        }
        // The outer session had no error of its own, yet its close() fails, and row 1, written
        // before the inner session existed, is lost too.
        QVERIFY(!outer.close());
        QVERIFY(outer.firstError().text().contains(QStringLiteral("The transaction was rolled back")));
        QCOMPARE(rowCount(), 0);
    }

    void joinedScopeEndsNothing()
    {
        QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
        kz::KzTransactionScope outer(database);
        QVERIFY(outer.began());
        {
            kz::KzTransactionScope joined(database);
            QVERIFY(!joined.began());
            QVERIFY(insertRow(database, 1));
            // A scope that joined a running transaction reports success from finish(true) without
            // committing; the check after the block finds the transaction still open.
            QVERIFY(!joined.finish(true).isValid());
        }
        QVERIFY(kz::KzTransactionScope::isInTransaction(database));
        QVERIFY(!outer.finish(true).isValid());
        QVERIFY(!kz::KzTransactionScope::isInTransaction(database));
        QCOMPARE(rowCount(), 1);
    }

    void unfinishedScopeRollsBack()
    {
        {
            kz::KzTransactionScope scope(kz::KzSqlDatabase::getDatabase());
            QVERIFY(insertRow(kz::KzSqlDatabase::getDatabase(), 1));
        }
        QCOMPARE(rowCount(), 0);
    }
};

TVL_TEST_CLASS(KzSessionTest);

#include "kz_session_test.moc"
