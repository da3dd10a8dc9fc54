/*
 * Checks on an SQLite file that the temp_store setting of a connection is memory while a
 * KzSqliteTempStoreInMemory object lives and returns to its earlier value afterwards. It also
 * checks that a statement failing inside a transaction undoes its own rows and leaves the rest.
 * init() points the database setting at the test file and rebuilds the table with its index before
 * a test runs. The tests reach the connection through database(), because temp_store belongs to a
 * connection and not to the file.
 */
#include "support/test_registry.h"
#include "kzeron/database/sqlite_fixture.h"

#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sqlite_temp_store.h"

#include <QSqlQuery>
#include <QTest>

using namespace database_test;

namespace {

QSqlDatabase database()
{
    return kz::KzSqlDatabase::getDatabase();
}

// A failed statement, a result without rows and a NULL value all give an empty string.
QString readValue(const QString &sql)
{
    QSqlQuery query(database());
    return query.exec(sql) && query.next() ? query.value(0).toString() : QString();
}

// -1 stands for "no value", so a query that failed cannot pass for a count or a setting of 0.
int readInt(const QString &sql)
{
    const QString value = readValue(sql);
    return value.isEmpty() ? -1 : value.toInt();
}

} // namespace

class KzSqliteTempStoreTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        useFreshSqliteFile(m_dir, QStringLiteral("temp_store.db"));
        // The directory lives as long as the test object and the file name stays the same, so the
        // table of an earlier test may still be there.
        QSqlQuery(database()).exec(QStringLiteral("DROP TABLE IF EXISTS t"));
        QVERIFY(QSqlQuery(database()).exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, text TEXT)")));
        // With the index, undoing an insert has to restore two trees; integrity_check later
        // compares them.
        QVERIFY(QSqlQuery(database()).exec(QStringLiteral("CREATE INDEX idx_t_text ON t (text)")));
    }

    void connectionGetsItsSettingBack_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("default") << 0;
        QTest::newRow("file") << 1;
        // Here the setting is already 2, and giving it back must not reset it to the default 0.
        QTest::newRow("memory already") << 2;
    }

    void connectionGetsItsSettingBack()
    {
        QFETCH(int, before);
        QVERIFY(QSqlQuery(database()).exec(QStringLiteral("PRAGMA temp_store = %1").arg(before)));
        {
            // The inner block ends the object's life before the last comparison, which is what
            // puts the setting back.
            const kz::KzSqliteTempStoreInMemory inMemory(database());
            QCOMPARE(readInt(QStringLiteral("PRAGMA temp_store")), 2);
        }
        QCOMPARE(readInt(QStringLiteral("PRAGMA temp_store")), before);
    }

    // A statement that fails half-way through a long transaction takes back
    // its own rows only, with its journal in memory: the journal of 300 rows
    // of long text and their index is far larger than what SQLite keeps in
    // memory on its own.
    void failedStatementTakesBackItsOwnRowsOnly()
    {
        const QString text(1000, QLatin1Char('t'));
        QSqlQuery fill(database());
        QVERIFY(fill.prepare(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
            "INSERT INTO t (id, text) SELECT i, ? || i FROM n")));
        fill.addBindValue(text);
        QVERIFY(fill.exec());
        // Declared before the session, so it also outlives it: SQLite can refuse to change
        // temp_store inside a transaction.
        const kz::KzSqliteTempStoreInMemory inMemory(database());
        kz::KzSession session(database());
        QVERIFY(QSqlQuery(database()).exec(QStringLiteral("INSERT INTO t (id, text) VALUES (1000, 'kept')")));
        QSqlQuery copy(database());
        // The ids 2001 to 2300 come first, then a row with id 1, which the fill already used. The
        // primary key therefore fails after 300 rows have gone in.
        QVERIFY(!copy.exec(QStringLiteral(
            "INSERT INTO t (id, text) SELECT id + 2000, text || 'copy' FROM t WHERE id <= 300 "
            "UNION ALL SELECT 1, 'a duplicate key'")));
        QVERIFY(session.close());
        // 300 filled rows and the 'kept' one make 301. Leftover copies would give up to 601, and
        // undoing the whole transaction would give 300.
        QCOMPARE(readInt(QStringLiteral("SELECT COUNT(*) FROM t")), 301);
        QCOMPARE(readInt(QStringLiteral("SELECT COUNT(*) FROM t WHERE id > 2000")), 0);
        QCOMPARE(readInt(QStringLiteral("SELECT COUNT(*) FROM t WHERE text LIKE '%copy'")), 0);
        QCOMPARE(readValue(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }
};

TVL_TEST_CLASS(KzSqliteTempStoreTest);

#include "kz_sqlite_temp_store_test.moc"
