/*
 * Checks how a helper keeps its error: the first one recorded stays, and later error calls return
 * it again. newHelper supplies an initialised helper and recordError turns the name of an error
 * kind into the matching call, so that data rows can chain kinds. The tests compare driverText,
 * which names the failed step, and databaseText, which carries the cause. A fresh empty table is
 * made before each test, so a row count of 0 shows that nothing was written.
 */
#include "support/test_registry.h"
#include "kzeron/dao/dao_fixtures.h"

#include "core/mapping/data_access/kz_dao_helper.h"

#include <QSqlQuery>
#include <QTest>

using namespace dao_test;
using Helper = kz::dao::detail::KzDao_Helper<note>;

namespace {

// Records one kind of error in the helper and returns what the call returned.
QSqlError recordError(Helper &helper, const QString &kind)
{
    if (kind == QLatin1String("invalid id"))
        return helper.errInvalidId();
    if (kind == QLatin1String("empty"))
        return helper.errEmpty();
    if (kind == QLatin1String("no data"))
        return helper.errNoData();
    if (kind == QLatin1String("relation"))
        return helper.errInvalidRelation();
    if (kind == QLatin1String("read-only"))
        return helper.errReadOnly();
    if (kind == QLatin1String("prepare")) {
        QString sql = QStringLiteral("SELECT nothing FROM missing_table");
        (void)helper.prepare(sql); // fails: the table is missing
        // The failed prepare supplies the cause, and the argument true selects the "prepare"
        // wording over the "execute" one. If the helper already holds an error, the call returns
        // that one instead.
        return helper.errFailed(true);
    }
    if (kind == QLatin1String("nested"))
        return helper.updateError(someError());
    // Reached for "validation", but also for any name not listed above, so a misspelt kind in a
    // data row ends up here.
    kz::KzInvalidValueX failures;
    failures.insert(QStringLiteral("text is empty"), QStringLiteral("text"));
    helper.addInvalidValues(failures);
    return helper.error();
}

// The caller owns the returned helper. The name "fetch" given to init is what the expected texts
// show in brackets, and a null database means the default connection.
Helper *newHelper(QSqlDatabase *database = nullptr)
{
    auto *helper = new Helper(new FixedBuilder<note>(QStringLiteral("SELECT id FROM t_note")), nullptr);
    helper->init(database, QStringLiteral("fetch"));
    return helper;
}

} // namespace

class KzDaoHelperErrorTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init() { useFreshNoteTable(m_dir); }

    // The rows form a ring in which each of the eight kinds comes once first and once second, so
    // each is tested both as the error that stays and as the one that is ignored.
    void firstErrorWins_data()
    {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("invalid id, then empty") << QStringList{"invalid id", "empty"} << "Invalid id (fetch)";
        QTest::newRow("empty, then prepare failure") << QStringList{"empty", "prepare"} << "Empty statement (fetch)";
        QTest::newRow("prepare failure, then no data") << QStringList{"prepare", "no data"}
                                                       << "Unable to prepare the statement (fetch)";
        QTest::newRow("no data, then nested error") << QStringList{"no data", "nested"} << "No data (fetch)";
        // A nested error is taken over as it is, which is why this text has no operation name in
        // brackets.
        QTest::newRow("nested error, then relation") << QStringList{"nested", "relation"} << "trigger failed";
        QTest::newRow("relation, then read-only") << QStringList{"relation", "read-only"}
                                                  << "Invalid relation (fetch)";
        QTest::newRow("read-only, then validation") << QStringList{"read-only", "validation"}
                                                    << "Read-only database (fetch)";
        QTest::newRow("validation, then invalid id") << QStringList{"validation", "invalid id"}
                                                     << "Invalid object (fetch)";
    }

    void firstErrorWins()
    {
        QFETCH(QStringList, kinds);
        QFETCH(QString, expected);
        std::unique_ptr<Helper> helper(newHelper());
        QVERIFY(helper->isValid());
        for (const QString &kind : kinds) {
            const QSqlError returned = recordError(*helper, kind);
            // The check holds for both calls: with "empty" and then "prepare", the second call
            // also returns "Empty statement (fetch)".
            QCOMPARE(returned.driverText(), expected);
        }
        QVERIFY(!helper->isValid());
        QCOMPARE(helper->error().driverText(), expected);
    }

    void invalidNestedErrorChangesNothing()
    {
        std::unique_ptr<Helper> helper(newHelper());
        // A default-constructed QSqlError is Qt's value for "no error", so passing the result of a
        // successful nested call must leave the helper valid.
        QVERIFY(!helper->updateError(QSqlError()).isValid());
        QVERIFY(helper->isValid());
    }

    void failureCarriesTheDatabaseText_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("prepareFails");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("cause");
        QTest::newRow("unknown table") << "SELECT id FROM missing_table" << true
                                       << "Unable to prepare the statement (fetch)" << "no such table";
        // The statement is well formed and prepares; it fails only when run, because the second
        // row repeats the primary key 1 of the first.
        QTest::newRow("constraint") << "INSERT INTO t_note (id, text) VALUES (1, 'a'), (1, 'b')" << false
                                    << "Unable to execute the statement (fetch)" << "UNIQUE constraint failed";
    }

    void failureCarriesTheDatabaseText()
    {
        QFETCH(QString, sql);
        QFETCH(bool, prepareFails);
        QFETCH(QString, step);
        QFETCH(QString, cause);
        std::unique_ptr<Helper> helper(newHelper());
        QCOMPARE(helper->prepare(sql), !prepareFails);
        // Only the constraint row gets this far with a prepared statement; the other has already
        // failed, and errFailed reads the cause from that step.
        if (!prepareFails)
            QVERIFY(!helper->exec(true));
        const QSqlError error = helper->errFailed(prepareFails);
        QCOMPARE(error.driverText(), step);
        QVERIFY2(error.databaseText().contains(cause), qPrintable(error.databaseText()));
    }

    void validationFailuresBecomeTheError()
    {
        std::unique_ptr<Helper> helper(newHelper());
        // An empty set of failures is not an error, so callers can pass on the result of a
        // validation without looking at it first.
        helper->addInvalidValues(kz::KzInvalidValueX());
        QVERIFY(helper->isValid());

        kz::KzInvalidValueX failures;
        // The current path is attached to a failure as it is inserted, so it has to be set before
        // each insert. The text shows message and path, as in "- text is empty ([0])", but not the
        // member name.
        failures.setCurrentPath(QStringLiteral("[0]"));
        failures.insert(QStringLiteral("text is empty"), QStringLiteral("text"));
        failures.setCurrentPath(QStringLiteral("[2]"));
        failures.insert(QStringLiteral("name is too long"), QStringLiteral("name"));
        helper->addInvalidValues(failures);
        QVERIFY(!helper->isValid());
        QCOMPARE(helper->error().databaseText(),
                 QStringLiteral("- text is empty ([0])\n- name is too long ([2])"));
    }

    void noStatementRunsOnceAnErrorIsRecorded()
    {
        std::unique_ptr<Helper> helper(newHelper());
        helper->errInvalidId();
        // This statement would succeed on the fresh table, so both refusals below come from the
        // recorded error alone.
        QString sql = QStringLiteral("INSERT INTO t_note (text) VALUES ('x')");
        QVERIFY(!helper->prepare(sql));
        QVERIFY(!helper->exec(false));
        QCOMPARE(helper->errFailed(true).driverText(), QStringLiteral("Invalid id (fetch)"));
        // Destroys the helper before counting, so the count is taken once its work has ended.
        helper.reset();
        QCOMPARE(noteCount(), 0);
    }

    void unusableConnectionOrQueryMakesTheHelperInvalid_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("expected");
        QTest::newRow("connection not valid") << "invalid connection" << "Unable to open the database (fetch)";
        QTest::newRow("file cannot be opened") << "missing folder" << "Unable to open the database (fetch)";
        QTest::newRow("user query refused a column") << "refused column" << "Invalid user query (fetch)";
    }

    void unusableConnectionOrQueryMakesTheHelperInvalid()
    {
        QFETCH(QString, reason);
        QFETCH(QString, expected);
        // A default-constructed QSqlDatabase is not valid, and the first row uses it just like
        // that.
        QSqlDatabase unopenable;
        kz::KzSqlQuery query;
        if (reason == QLatin1String("missing folder")) {
            unopenable = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dao_test_missing"));
            // SQLite creates a missing file but not missing folders, so opening this path fails.
            unopenable.setDatabaseName(m_dir.filePath(QStringLiteral("no/such/folder/file.db")));
        }
        if (reason == QLatin1String("refused column"))
            query.where(QStringLiteral("t_note.text; DROP TABLE t_note")).isEqualTo(1);
        {
            Helper helper(new FixedBuilder<note>(QStringLiteral("SELECT id FROM t_note")), &query);
            // The refused column runs on the default connection, which works, so the user query is
            // the only thing that can make the helper invalid.
            helper.init(reason == QLatin1String("refused column") ? nullptr : &unopenable,
                        QStringLiteral("fetch"));
            QVERIFY(!helper.isValid());
            QCOMPARE(helper.error().driverText(), expected);
        }
        // The handle must be let go before the connection is removed. For rows that never added
        // the name, the removal does nothing.
        unopenable = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("dao_test_missing"));
        // A dropped table would give -1, so 0 also shows that the text inside the column name was
        // not run.
        QCOMPARE(noteCount(), 0);
    }
};

TVL_TEST_CLASS(KzDaoHelperErrorTest);

#include "kz_dao_helper_error_test.moc"
