// The generated C++ of a one-to-one pair (an employee and its badge) on the
// tables of the DDL export's full script, foreign keys on: on SQLite (with
// foreign keys enforced) and on the test PostgreSQL server through QPSQL,
// the program stores an employee without a badge and one with its badge
// through the relation, reads both back with the relation, and deletes
// every row.

#include "cpp_generated_projects.h"

#include "support/db_server_fixture.h"
#include "support/test_registry.h"

#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int oneToOneMilliseconds = 300000;

// Runs the program with the arguments and environment, the file (when
// given) as its standard input; empty when it exited with 0, else what it
// printed.
QString oneToOneRun(const QString &program, const QStringList &arguments,
                    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                    const QString &input = QString())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    if (!input.isEmpty())
        process.setStandardInputFile(input);
    process.start(program, arguments);
    if (!process.waitForFinished(oneToOneMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return program + QStringLiteral(" did not finish: ") + process.errorString();
    }
    const QString output = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return output + QStringLiteral(" (exit ") + QString::number(process.exitCode()) + QLatin1Char(')');
    return QString();
}

// Drops the pair's tables from the server's database when a former run left them.
QString dropOneToOneTables(const tvltest::db_server &server)
{
    const QString name = QStringLiteral("cpp_one_to_one_drop");
    QString error;
    {
        QSqlDatabase db = server.connect(name);
        QSqlQuery query(db);
        if (!db.isOpen())
            error = db.lastError().text();
        else if (!query.exec(QStringLiteral("SET client_min_messages = warning"))
                 || !query.exec(QStringLiteral("DROP TABLE IF EXISTS t_badge, t_employee")))
            error = query.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

} // namespace

class CppOneToOneDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void storesReadsAndDeletesOnSqlite();
    void storesReadsAndDeletesOnPostgresql();
};

TVL_TEST_CLASS(CppOneToOneDatabaseTest);

void CppOneToOneDatabaseTest::storesReadsAndDeletesOnSqlite()
{
    const cpp_test::generated_project &project = cpp_test::roundTripProject(QStringLiteral("one_to_one"));
    QVERIFY2(project.programBuilt, qPrintable(project.buildLog.right(3000)));
    const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    QVERIFY2(!sqlite.isEmpty(), "sqlite3 not installed (scripts/install-deps.sh installs it)");
    QVERIFY2(!project.ddlScript.isEmpty(), "no SQLite full script");

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("hr.db"));
    const QString scripted = oneToOneRun(sqlite, {QStringLiteral("-bail"), file},
                                         QProcessEnvironment::systemEnvironment(), project.ddlScript);
    QVERIFY2(scripted.isEmpty(), qPrintable(scripted));
    const QString ran = oneToOneRun(project.program, {QStringLiteral("QSQLITE"), file});
    QVERIFY2(ran.isEmpty(), qPrintable(ran));
}

void CppOneToOneDatabaseTest::storesReadsAndDeletesOnPostgresql()
{
    const cpp_test::generated_project &project = cpp_test::roundTripProject(QStringLiteral("one_to_one"));
    QVERIFY2(project.programBuilt, qPrintable(project.buildLog.right(3000)));
    QVERIFY2(!project.postgresqlScript.isEmpty(), "no PostgreSQL full script");
    const tvltest::db_server &server = tvltest::db_server::instance(tvltest::db_server::server_kind::postgresql);
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    QCOMPARE(dropOneToOneTables(server), QString());

    const QString scripted = oneToOneRun(server.clientProgram(),
                                         server.clientArguments()
                                             << QStringLiteral("-q") << QStringLiteral("-v")
                                             << QStringLiteral("ON_ERROR_STOP=1") << QStringLiteral("-f")
                                             << project.postgresqlScript,
                                         server.clientEnvironment());
    QVERIFY2(scripted.isEmpty(), qPrintable(scripted));

    // The password reaches the program through its environment alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TVL_RUN_PASSWORD"), server.password());
    const QString ran = oneToOneRun(project.program,
                                    {QStringLiteral("QPSQL"), server.databaseName(), server.host(),
                                     QString::number(server.port()), server.user()},
                                    environment);
    QVERIFY2(ran.isEmpty(), qPrintable(ran));
}

#include "cpp_one_to_one_database_test.moc"
