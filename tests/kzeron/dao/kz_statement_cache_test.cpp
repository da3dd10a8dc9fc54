/*
 * Checks the prepared statements kept for each connection and the ways a user query can be run.
 * Queries go through call_query(), which looks for a kept statement with the same text, runs it
 * and leaves the rows in the query object; the count of kept statements shows whether one was
 * reused, added or dropped. Helpers that hold a statement open stand for nested operations. Other
 * tests change the connection under the kept statements, run text without preparing it, or put an
 * executor in the database's place.
 */
#include "support/test_registry.h"
#include "kzeron/dao/dao_fixtures.h"

#include "core/mapping/data_access/kz_dao_helper.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_statement_cache.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <functional>

namespace {

using CacheTestStatements = kz::dao::detail::KzStatementCache;

// Statements are matched by their text, so the helpers and cacheTestTexts() share this constant: a
// nested run competes for the same statement only if both texts are equal.
const char *const cacheTestSelect = "SELECT text FROM t_note ORDER BY id";
const char *const cacheTestInsertSql = "INSERT INTO t_note (id, text) VALUES (:id, :text)";

// The kept statements are counted by connection name, so the tests ask for the name of the default
// connection.
QString cacheTestConnection()
{
    return kz::KzSqlDatabase::getDatabase().connectionName();
}

// The texts of the notes, read through a user query on the connection (null:
// the default one); a failed run gives the error's text.
QStringList cacheTestTexts(QSqlDatabase *database = nullptr)
{
    // A new query object is made on each call, so whatever is reused between two calls comes from
    // the connection's kept statements and not from this object.
    kz::KzSqlQuery select(QString::fromLatin1(cacheTestSelect));
    const QSqlError error = kz::dao::call_query(select, database);
    if (error.isValid())
        return {QStringLiteral("error: ") + error.text()};
    // The rows are read from the query's own result, after the statement has run.
    QStringList texts;
    for (long row = 0; row < select.getSqlResultRowCount(); ++row)
        texts << select.getSqlResultAt(row, QStringLiteral("text"), false).toString();
    return texts;
}

// The caller chooses the id, so that a test can provoke a failure: a second insert with id 1
// breaks the primary key.
QSqlError cacheTestInsert(int id, const QString &text, QSqlDatabase *database = nullptr)
{
    kz::KzSqlQuery insert(QString::fromLatin1(cacheTestInsertSql));
    insert.bind(QStringLiteral(":id"), id);
    insert.bind(QStringLiteral(":text"), text);
    return kz::dao::call_query(insert, database);
}

// A second file holding other notes.
QString cacheTestOtherFile(const QTemporaryDir &dir, const QStringList &texts)
{
    const QString path = dir.filePath(QStringLiteral("other.db"));
    // The directory is shared by all the tests of the class, so the file of an earlier data row
    // may still be there. Its t_note would make the CREATE TABLE fail and its rows would add up to
    // x, y, x, y.
    QFile::remove(path);
    const QString name = QStringLiteral("statement_cache_other");
    {
        // The connection and its query live in a block of their own because Qt wants no object to
        // use a connection when removeDatabase() is called; otherwise it warns and the queries
        // left stop working.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(path);
        other.open();
        QSqlQuery statement(other);
        statement.exec(QStringLiteral("CREATE TABLE t_note (id INTEGER PRIMARY KEY, text TEXT)"));
        for (const QString &text : texts) {
            statement.prepare(QStringLiteral("INSERT INTO t_note (text) VALUES (?)"));
            statement.addBindValue(text);
            statement.exec();
        }
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
    return path;
}

// Answers every query with the rows it was given and records what it was sent.
class CacheTestCannedExecutor : public kz::dao::KzQueryExecutor
{
public:
    // Reaches no database: the result is one row with the single column "text", and the
    // default-constructed QSqlError means success. The flag tells whether the call came through
    // call_query() or call_query_without_prepare().
    QSqlError execute(kz::KzSqlQuery &query, QSqlDatabase *database, bool prepare) override
    {
        sent << (prepare ? QStringLiteral("prepared: ") : QStringLiteral("direct: ")) + query.query();
        databases << database;
        query.setSqlResult({{QStringLiteral("canned")}}, {QStringLiteral("text")});
        return QSqlError();
    }

    QStringList sent;
    // Only the pointers are recorded, to be compared with what the caller passed; null means that
    // no database was given.
    QList<QSqlDatabase *> databases;
};

} // namespace

class KzStatementCacheTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    // Each test starts with note 1 in the table and with the statement of this insert already
    // kept. The counts below include it.
    void init()
    {
        dao_test::useFreshNoteTable(m_dir);
        QVERIFY(!cacheTestInsert(1, QStringLiteral("one")).isValid());
    }

    void sameTextRunsOnOneKeptStatement()
    {
        // The select runs twice and the insert, counting the one in init(), twice with other
        // values. Keeping a statement per run would give 4 instead of 2.
        QCOMPARE(cacheTestTexts(), QStringList({QStringLiteral("one")}));
        QVERIFY(!cacheTestInsert(2, QStringLiteral("two")).isValid());
        QCOMPARE(cacheTestTexts(), QStringList({QStringLiteral("one"), QStringLiteral("two")}));
        // One insert and one select, each kept once however often it ran.
        QCOMPARE(CacheTestStatements::count(cacheTestConnection()), 2);
    }

    // An operation nested in another that holds the statement of the same
    // text open gets one of its own: the outer rows are not disturbed.
    void nestedRunOfTheSameTextLeavesTheOuterRowsAlone()
    {
        // A second note is needed so that the outer select still has a row to fetch after the
        // nested run.
        QVERIFY(!cacheTestInsert(2, QStringLiteral("two")).isValid());
        // This run leaves the select among the kept statements, so the outer helper below starts
        // from a kept statement and not from a first one.
        QCOMPARE(cacheTestTexts(), QStringList({QStringLiteral("one"), QStringLiteral("two")}));

        // No builder is passed: the helper runs the text given to prepare().
        kz::dao::detail::KzDao_Helper<dao_test::note> outer(nullptr, nullptr);
        outer.init(nullptr, QStringLiteral("outer"));
        QString sql = QString::fromLatin1(cacheTestSelect);
        QVERIFY(outer.prepare(sql));
        QVERIFY(outer.exec(true));
        QVERIFY(outer.nextRecord());
        QCOMPARE(outer.query().value(0).toString(), QStringLiteral("one"));

        QCOMPARE(cacheTestTexts(), QStringList({QStringLiteral("one"), QStringLiteral("two")}));
        QVERIFY(outer.nextRecord());
        QCOMPARE(outer.query().value(0).toString(), QStringLiteral("two"));
        // The outer select ends after its two rows; had the nested run restarted it, "one" would
        // come round again.
        QVERIFY(!outer.nextRecord());
    }

    // Both statements of a nested run of one text are kept (an insert whose
    // trigger inserts a row of the same table): the next nested run finds
    // one for each level and prepares nothing.
    void nestedRunsKeepAStatementPerLevel()
    {
        // The first run prepares a select for each level, the second must find both. The outer
        // helper is destroyed at the end of each turn, which gives its statement back before the
        // next one starts.
        for (int run = 0; run < 2; ++run) {
            kz::dao::detail::KzDao_Helper<dao_test::note> outer(nullptr, nullptr);
            outer.init(nullptr, QStringLiteral("outer"));
            QString sql = QString::fromLatin1(cacheTestSelect);
            QVERIFY(outer.prepare(sql));
            QVERIFY(outer.exec(true));
            QCOMPARE(cacheTestTexts(), QStringList({QStringLiteral("one")}));
        }
        // The insert, and the select twice.
        QCOMPARE(CacheTestStatements::count(cacheTestConnection()), 3);
    }

    void keptStatementsFollowTheConnection_data()
    {
        // Each change gets the path of the second file; the rows that stay on the first file
        // ignore it.
        QTest::addColumn<std::function<void(const QString &)>>("change");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("connections closed by the library: statements dropped, runs again")
            << std::function<void(const QString &)>([](const QString &) {
                   kz::KzSqlDatabase::closeAllDatabases();
               })
            << QStringList({QStringLiteral("one")});
        QTest::newRow("connection closed and reopened outside the library: runs again")
            << std::function<void(const QString &)>([](const QString &) {
                   // A QSqlDatabase is a handle on a shared connection, so closing and opening
                   // this copy acts on the very connection that the kept statements were prepared
                   // on.
                   QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
                   database.close();
                   database.open();
               })
            << QStringList({QStringLiteral("one")});
        QTest::newRow("database setting pointed at another file: reads that file")
            << std::function<void(const QString &)>([](const QString &other) {
                   // Only the setting changes here and the connection is not touched, so the next
                   // call has to notice the difference by itself.
                   kz::KzSqlDatabase::getSingleton()->setDatabaseName(other);
               })
            << QStringList({QStringLiteral("x"), QStringLiteral("y")});
        QTest::newRow("connection reopened on another file outside the library: reads that file")
            << std::function<void(const QString &)>([](const QString &other) {
                   // The connection keeps its name while its file changes: a statement matched by
                   // name and text alone would not be enough to tell the two files apart.
                   QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
                   database.close();
                   database.setDatabaseName(other);
                   database.open();
               })
            << QStringList({QStringLiteral("x"), QStringLiteral("y")});
    }

    void keptStatementsFollowTheConnection()
    {
        QFETCH(std::function<void(const QString &)>, change);
        QFETCH(QStringList, expected);
        const QString other = cacheTestOtherFile(m_dir, {QStringLiteral("x"), QStringLiteral("y")});
        // Makes sure that a select is kept before the change; without it the runs below would have
        // nothing outdated to stumble over.
        QCOMPARE(cacheTestTexts(), QStringList({QStringLiteral("one")}));

        change(other);

        // The first run after the change has to do without the old statement, the second goes
        // through the one kept since then. Both must read the same file.
        QCOMPARE(cacheTestTexts(), expected);
        QCOMPARE(cacheTestTexts(), expected);
    }

    void failedStatementIsNotKept()
    {
        const QString connection = cacheTestConnection();
        // Only the insert of init() has run, so this is 1, and the failure below takes it to 0.
        const int before = CacheTestStatements::count(connection);
        QVERIFY(cacheTestInsert(1, QStringLiteral("same id")).isValid());
        // The insert's kept statement ran into the failure: it is dropped.
        QCOMPARE(CacheTestStatements::count(connection), before - 1);
        // The same insert text works again with a free id: the failure leaves nothing behind that
        // blocks it.
        QVERIFY(!cacheTestInsert(2, QStringLiteral("two")).isValid());
        QCOMPARE(cacheTestTexts(), QStringList({QStringLiteral("one"), QStringLiteral("two")}));

        kz::KzSqlQuery broken(QStringLiteral("SELECT nothing FROM no_table"));
        // The text cannot be prepared, as the table does not exist. The second call must fail like
        // the first and not find something kept from it.
        QVERIFY(kz::dao::call_query(broken).isValid());
        QVERIFY(kz::dao::call_query(broken).isValid());
    }

    void withoutPrepareRunsTheTextAndRefusesValues()
    {
        kz::KzSqlQuery count(QStringLiteral("SELECT COUNT(*) AS notes FROM t_note"));
        QVERIFY(!kz::dao::call_query_without_prepare(count).isValid());
        QCOMPARE(count.getSqlResultRowCount(), 1L);
        // The 0L picks the overload that takes the column by position; the other calls in these
        // tests name the column.
        QCOMPARE(count.getSqlResultAt(0, 0L).toInt(), 1);

        kz::KzSqlQuery insert(QStringLiteral("INSERT INTO t_note (text) VALUES (:text)"));
        insert.bind(QStringLiteral(":text"), QStringLiteral("two"));
        // Text that runs without being prepared has no way to receive values, so the call is
        // refused with an error that mentions them. The count of 1 below shows that no row was
        // written.
        const QSqlError refused = kz::dao::call_query_without_prepare(insert);
        QVERIFY(refused.isValid());
        QVERIFY2(refused.text().contains(QLatin1String("bound")), qPrintable(refused.text()));
        QCOMPARE(dao_test::noteCount(), 1);
    }

    void executorStandsInForTheDatabaseWhileInPlace()
    {
        CacheTestCannedExecutor canned;
        // This database is not connected to anything. The call succeeds all the same, because the
        // executor receives the pointer and nothing is run on it.
        QSqlDatabase given;
        {
            // The executor is in place only as long as this object lives, and it is declared after
            // canned so that it goes first. The select at the end of the test reads the real table
            // again.
            kz::dao::KzScopedQueryExecutor scope(&canned);
            kz::KzSqlQuery first(QStringLiteral("SELECT text FROM nowhere"));
            QVERIFY(!kz::dao::call_query(first, &given).isValid());
            QCOMPARE(first.getSqlResultAt(0, QStringLiteral("text"), false).toString(),
                     QStringLiteral("canned"));
            kz::KzSqlQuery second(QStringLiteral("SHOW something;"));
            QVERIFY(!kz::dao::call_query_without_prepare(second).isValid());
        }
        QCOMPARE(canned.sent, QStringList({QStringLiteral("prepared: SELECT text FROM nowhere"),
                                           QStringLiteral("direct: SHOW something;")}));
        // The first call passed a database and the second none: the executor sees exactly that,
        // and no default connection is filled in for the null.
        QCOMPARE(canned.databases, QList<QSqlDatabase *>({&given, nullptr}));
        QCOMPARE(cacheTestTexts(), QStringList({QStringLiteral("one")}));
    }
};

TVL_TEST_CLASS(KzStatementCacheTest);

#include "kz_statement_cache_test.moc"
