// The commits of the mapping layer's connection reach the follower once the
// data-access call that made them durable ends, never inside a transaction;
// the file change counter moves with every write transaction, whichever
// connection made it.
#include "support/test_registry.h"
#include "kzeron/database/sqlite_fixture.h"

#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_own_commits.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sql_query.h"

#include <QSqlQuery>
#include <QTest>

using namespace database_test;

namespace {

// True if the statement ran without error. With a null database the query goes to the default
// connection.
bool runThroughMapping(const QString &sql, QSqlDatabase *database = nullptr)
{
    kz::KzSqlQuery query(sql);
    return !kz::dao::call_query(query, database).isValid();
}

// Gives 0 if the counter cannot be read, which is why the test first checks that it is above 0
// before it compares differences.
quint32 changeCounter()
{
    quint32 counter = 0;
    return kz::KzOwnCommits::readChangeCounter(kz::KzSqlDatabase::getDatabase(), counter) ? counter : 0;
}

} // namespace

class KzOwnCommitsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // One entry per call of the follower, so its length is the number of commits heard.
    QStringList m_heard;

private slots:
    void init()
    {
        useFreshSqliteFile(m_dir, QStringLiteral("commits.db"));
        QVERIFY(runThroughMapping(QStringLiteral("DROP TABLE IF EXISTS t")));
        QVERIFY(runThroughMapping(QStringLiteral("CREATE TABLE t (id INTEGER)")));
        // The DROP and the CREATE are commits too, so the list is emptied and the follower set
        // only after them: the tests count from 0.
        m_heard.clear();
        kz::KzOwnCommits::setFollower([this](const QSqlDatabase &database) { m_heard << database.databaseName(); });
    }

    void cleanup() { kz::KzOwnCommits::setFollower(kz::KzOwnCommits::follower()); }

    void aCallThatWritesIsHeardOnceItEnds_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("heard");
        QTest::newRow("an insert") << QStringLiteral("INSERT INTO t VALUES (1)") << 1;
        QTest::newRow("a read") << QStringLiteral("SELECT count(*) FROM t") << 0;
    }

    void aCallThatWritesIsHeardOnceItEnds()
    {
        QFETCH(QString, sql);
        QFETCH(int, heard);
        QVERIFY(runThroughMapping(sql));
        QCOMPARE(int(m_heard.count()), heard);
        // The name is checked only if something was heard, as first() needs a list that is not
        // empty.
        if (heard > 0)
            QCOMPARE(m_heard.first(), kz::KzSqlDatabase::getSingleton()->getDatabaseName());
    }

    void aSessionIsHeardAtItsCommitOnly()
    {
        {
            kz::KzSession session;
            QVERIFY(runThroughMapping(QStringLiteral("INSERT INTO t VALUES (1)"), session.database()));
            QVERIFY(runThroughMapping(QStringLiteral("INSERT INTO t VALUES (2)"), session.database()));
            // Both inserts have run but nothing is durable yet, as the session can still roll
            // back.
            QVERIFY(m_heard.isEmpty());
            // Closed by hand to see the result of the commit. The count is taken after the block,
            // so it also shows that the session's destructor adds no second entry: two inserts,
            // one commit, one entry.
            QVERIFY(session.close());
        }
        QCOMPARE(int(m_heard.count()), 1);
    }

    void theChangeCounterMovesWithEveryWriter()
    {
        const quint32 first = changeCounter();
        QVERIFY(first > 0);
        QVERIFY(runThroughMapping(QStringLiteral("INSERT INTO t VALUES (1)")));
        const quint32 own = changeCounter();
        // One insert outside a session is one write transaction, so the counter moves by exactly
        // 1.
        QCOMPARE(own, first + 1);
        {
            // The block ends the second connection's handle before removeDatabase() is called, as
            // Qt requires.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("own_commits_other"));
            other.setDatabaseName(kz::KzSqlDatabase::getSingleton()->getDatabaseName());
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("INSERT INTO t VALUES (2)")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("own_commits_other"));
        // The counter is stored in the file, so the other connection's insert moves it as well:
        // from first to first + 2 over the whole test.
        QCOMPARE(changeCounter(), own + 1);
        // The other connection's commit is not this program's.
        QCOMPARE(int(m_heard.count()), 1);
    }
};

TVL_TEST_CLASS(KzOwnCommitsTest);

#include "kz_own_commits_test.moc"
