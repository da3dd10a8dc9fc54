#include "support/test_registry.h"
#include "kzeron/dao/dao_fixtures.h"

#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_transaction_scope.h"

#include <QSqlQuery>
#include <QTest>

using namespace dao_test;

namespace {

note newNote(const QString &text)
{
    note object;
    object.m_text = text;
    return object;
}

} // namespace

class KzDaoHelperTransactionTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init() { useFreshNoteTable(m_dir); }

    void helperThatBeganCommitsOrRollsBack_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::addColumn<int>("rows");
        QTest::newRow("no error commits") << false << 1;
        QTest::newRow("an error after the write rolls it back") << true << 0;
    }

    void helperThatBeganCommitsOrRollsBack()
    {
        QFETCH(bool, fail);
        QFETCH(int, rows);
        note object = newNote(QStringLiteral("first"));
        QCOMPARE(insertNote(object, nullptr, fail).isValid(), fail);
        QVERIFY(!kz::KzTransactionScope::isInTransaction(kz::KzSqlDatabase::getDatabase()));
        QCOMPARE(committedNoteCount(), rows);
    }

    // The caller's transaction, begun outside any scope, is left for the
    // caller to end, whatever the operation's result.
    void helperGivenADatabaseEndsNothing_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::addColumn<bool>("callerCommits");
        QTest::addColumn<int>("rows");
        QTest::newRow("success, caller rolls back") << false << false << 0;
        QTest::newRow("failure, caller commits") << true << true << 1;
    }

    void helperGivenADatabaseEndsNothing()
    {
        QFETCH(bool, fail);
        QFETCH(bool, callerCommits);
        QFETCH(int, rows);
        QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
        QVERIFY(database.transaction());
        note object = newNote(QStringLiteral("inside"));
        QCOMPARE(insertNote(object, &database, fail).isValid(), fail);
        QCOMPARE(noteCount(database), 1);
        QCOMPARE(committedNoteCount(), 0);
        QVERIFY(callerCommits ? database.commit() : database.rollback());
        QCOMPARE(committedNoteCount(), rows);
    }

    // Inside a session, a helper given no database joins the session's
    // transaction, one given the session's database takes no part: neither
    // commits, and an error of either rolls back the whole session.
    void helperInsideSessionEndsNothing_data()
    {
        QTest::addColumn<bool>("joinDefault");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<int>("rows");
        QTest::newRow("joined, no error") << true << false << 2;
        QTest::newRow("joined, error") << true << true << 0;
        QTest::newRow("session database, no error") << false << false << 2;
        QTest::newRow("session database, error") << false << true << 0;
    }

    void helperInsideSessionEndsNothing()
    {
        QFETCH(bool, joinDefault);
        QFETCH(bool, fail);
        QFETCH(int, rows);
        // A rollback gives the objects back their ids: they outlive the session.
        note first = newNote(QStringLiteral("first"));
        note second = newNote(QStringLiteral("second"));
        {
            kz::KzSession session;
            session += insertNote(first, session.database());
            session += insertNote(second, joinDefault ? nullptr : session.database(), fail);
            QVERIFY(kz::KzTransactionScope::isInTransaction(*session.database()));
            QCOMPARE(noteCount(*session.database()), 2);
            QCOMPARE(committedNoteCount(), 0);
            QCOMPARE(session.isValid(), !fail);
        }
        QCOMPARE(committedNoteCount(), rows);
    }

    void nestedSessionsCommitOnceOrRollBackEverything_data()
    {
        QTest::addColumn<bool>("innerFails");
        QTest::addColumn<int>("rows");
        QTest::newRow("no error: one commit at the outer end") << false << 3;
        QTest::newRow("inner error: nothing stays") << true << 0;
    }

    void nestedSessionsCommitOnceOrRollBackEverything()
    {
        QFETCH(bool, innerFails);
        QFETCH(int, rows);
        // A rollback gives the objects back their ids: they outlive the sessions.
        note first = newNote(QStringLiteral("outer"));
        note second = newNote(QStringLiteral("inner"));
        note third = newNote(QStringLiteral("inner too"));
        {
            kz::KzSession outer;
            outer += insertNote(first, outer.database());
            {
                kz::KzSession inner(*outer.database());
                inner += insertNote(second, nullptr);
                inner += insertNote(third, inner.database(), innerFails);
                QCOMPARE(inner.isValid(), !innerFails);
            }
            QCOMPARE(committedNoteCount(), 0);
        }
        QCOMPARE(committedNoteCount(), rows);
    }

    // A commit that fails (here a deferred foreign key) must reach the
    // caller: the row is gone, so success would be a lie.
    void failedCommitIsReported()
    {
        QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
        QSqlQuery statement(database);
        QVERIFY(statement.exec(QStringLiteral("PRAGMA foreign_keys = ON")));
        QVERIFY(statement.exec(QStringLiteral("CREATE TABLE t_owner (id INTEGER PRIMARY KEY)")));
        QVERIFY(statement.exec(QStringLiteral("DROP TABLE t_note")));
        QVERIFY(statement.exec(QStringLiteral(
            "CREATE TABLE t_note (id INTEGER PRIMARY KEY AUTOINCREMENT, text TEXT, "
            "owner_id INTEGER DEFAULT 7 REFERENCES t_owner(id) DEFERRABLE INITIALLY DEFERRED)")));
        statement.finish();

        note object = newNote(QStringLiteral("orphan"));
        const QSqlError error = insertNote(object, nullptr);
        QVERIFY(error.isValid());
        QCOMPARE(error.driverText(), QStringLiteral("Unable to end the transaction (insert)"));
        QCOMPARE(committedNoteCount(), 0);
        QVERIFY(!kz::KzTransactionScope::isInTransaction(database));
    }

    // A file that takes no more pages: the insert that needs them fails with
    // SQLITE_FULL, and SQLite rolls the whole transaction back by itself.
    // The session's later statements would then commit one by one; they are
    // refused, so that the session leaves the file as it was.
    void statementsAfterTheDatabaseEndedTheSessionAreRefused()
    {
        QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
        QSqlQuery pages(database);
        QVERIFY(pages.exec(QStringLiteral("PRAGMA page_count")) && pages.next());
        const int filled = pages.value(0).toInt();
        QVERIFY(pages.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(filled + 2)));
        pages.finish();
        {
            kz::KzSession session;
            session += insertText(QStringLiteral("before"));
            QVERIFY(session.isValid());
            const QSqlError full = insertText(QString(5 * 4096, QLatin1Char('x')));
            QVERIFY(full.isValid());

            const QSqlError after = insertText(QStringLiteral("after"));

            QVERIFY(after.isValid());
            QVERIFY2(after.databaseText().contains(QLatin1String("rolled back by the database")),
                     qPrintable(after.text()));
            session += full;
            QVERIFY(!session.close());
        }
        QCOMPARE(committedNoteCount(), 0);
        QVERIFY(!kz::KzTransactionScope::isInTransaction(database));
    }
};

TVL_TEST_CLASS(KzDaoHelperTransactionTest);

#include "kz_dao_helper_transaction_test.moc"
