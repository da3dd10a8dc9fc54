/*
 * Drives checkTrusted() on the process-wide trust service and compares its verdict with the
 * message, the recorded prompts and the rows in the global database. A test writes a small file,
 * sets up the answers or the run's own switches, and passes the file's path and bytes to the
 * service. The service outlives each test, so the script run is restarted around every data row.
 * The last test plants a matching trust table in the project database to show that it does not
 * count.
 */
#include "core/context/context_fixtures.h"
#include "core/tools/project_file_fixture.h"
#include "core/tools/script_fixtures.h"
#include "core/tools/trust_service.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString trustGlobalFileName = QStringLiteral("Tavrelo_1_2_1.db");

// Writes a file under the directory and returns its path as a caller would
// name it: through "sub/..", so that only the canonical path is clean.
QString writeTrustFile(const QTemporaryDir &directory, const QString &name, const QByteArray &content)
{
    // canonicalFilePath() resolves sub before the dots, so without this directory it would return
    // an empty path on Unix.
    QDir(directory.path()).mkpath(QStringLiteral("sub"));
    QFile file(QDir(directory.path()).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qWarning("cannot write '%s'", qPrintable(file.fileName()));
    return directory.path() + QStringLiteral("/sub/../") + name;
}

QString canonicalOf(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

QString sha256Of(const QByteArray &content)
{
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
}

// The rows of the trust table as "path|sha256", in order; empty without the table.
QStringList trustRows(const context_test::app_data_dir &data)
{
    const context_test::file_probe probe(data.filePath(trustGlobalFileName));
    // A missing table counts as no rows, so a refusal may leave the table uncreated or empty.
    if (!probe.tables().contains(QStringLiteral("t_trusted_file")))
        return {};
    // The third field is 1 when date_creation is set, which tests that a date was stored without
    // knowing it. Rows are joined by char(10), the newline that the split below cuts at.
    const QVariant all = probe.value(QStringLiteral(
        "SELECT group_concat(canonical_path || '|' || content_sha256 || '|' || (date_creation IS NOT NULL), "
        "char(10)) FROM t_trusted_file"));
    // group_concat() over no rows is NULL. Splitting an empty string instead would give a list
    // with one empty element.
    return all.isNull() ? QStringList() : all.toString().split(QLatin1Char('\n'));
}

} // namespace

class TrustServiceTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row too, which matters because setNoGui(),
    // setExplicitTrust() and trustForRun() act on the shared service.
    void init() { script_test::restartScriptRun(false); }
    void cleanup() { script_test::restartScriptRun(false); }

    void theAnswerToTheQuestionDecides_data();
    void theAnswerToTheQuestionDecides();
    void aChangedFileIsAskedAboutAgain();
    void theRunsOwnTrustAsksNothingAndStoresNothing_data();
    void theRunsOwnTrustAsksNothingAndStoresNothing();
    void aTableInTheProjectFileTrustsNothing();
};

// The enum values travel as int columns and are cast back in the test. The error column keeps its
// %1 open, because the path is known only once the temporary directory exists.
void TrustServiceTest::theAnswerToTheQuestionDecides_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("error");

    QTest::newRow("yes runs the script and is remembered")
        << int(tools::trust_service::kind::script) << int(QMessageBox::Yes) << true << QString();
    QTest::newRow("no refuses the script and is not remembered")
        << int(tools::trust_service::kind::script) << int(QMessageBox::No) << false
        << QStringLiteral("Script '%1' is not trusted on this installation");
    QTest::newRow("no refuses a program by its kind")
        << int(tools::trust_service::kind::program) << int(QMessageBox::No) << false
        << QStringLiteral("Program '%1' is not trusted on this installation");
    // -1 is no button, so the test queues nothing and the prompter falls back to the default.
    QTest::newRow("an unanswered question takes its default, no")
        << int(tools::trust_service::kind::program) << -1 << false
        << QStringLiteral("Program '%1' is not trusted on this installation");
}

void TrustServiceTest::theAnswerToTheQuestionDecides()
{
    QFETCH(int, what);
    QFETCH(int, answer);
    QFETCH(bool, trusted);
    QFETCH(QString, error);
    const context_test::app_data_dir data;
    const QTemporaryDir directory;
    const QByteArray content("print('hello');\n");
    const QString path = writeTrustFile(directory, QStringLiteral("run.js"), content);
    const QString canonical = canonicalOf(path);
    tools::trust_service &service = tools::trust_service::instance();
    tvltest::recording_prompter prompter;
    if (answer >= 0)
        prompter.answers.enqueue(QMessageBox::StandardButton(answer));

    // Starts filled, so that the accepted row also proves that a successful check clears the
    // message.
    QString message = QStringLiteral("left over");
    QCOMPARE(service.checkTrusted(tools::trust_service::kind(what), path, content, message), trusted);

    // The message must name the canonical path, although the service was given the one with sub/..
    // in it.
    QCOMPARE(message, error.isEmpty() ? QString() : error.arg(canonical));
    QCOMPARE(prompter.calls.size(), 1);
    QCOMPARE(prompter.calls.first().kind, QStringLiteral("question"));
    QVERIFY2(prompter.calls.first().text.contains(QStringLiteral("'") + canonical + QStringLiteral("'")),
             qPrintable(prompter.calls.first().text));
    QCOMPARE(trustRows(data),
             trusted ? QStringList{canonical + QStringLiteral("|") + sha256Of(content) + QStringLiteral("|1")}
                     : QStringList());

    // A later check of the same bytes asks only when the first answer was no.
    QCOMPARE(service.checkTrusted(tools::trust_service::kind(what), path, content, message), trusted);
    // A refusal is not stored, so the second call asks again; the queue is empty by then and the
    // default refuses once more.
    QCOMPARE(prompter.calls.size(), trusted ? 1 : 2);
}

void TrustServiceTest::aChangedFileIsAskedAboutAgain()
{
    const context_test::app_data_dir data;
    const QTemporaryDir directory;
    const QString path = writeTrustFile(directory, QStringLiteral("run.js"), "first");
    tools::trust_service &service = tools::trust_service::instance();
    tvltest::recording_prompter prompter;
    prompter.answers << QMessageBox::Yes << QMessageBox::No;
    QString message;
    QVERIFY(service.checkTrusted(tools::trust_service::kind::script, path, "first", message));

    // The file on disk still holds "first". Only the bytes passed in differ, so the verdict
    // follows the content argument rather than a fresh read of the file.
    QVERIFY(!service.checkTrusted(tools::trust_service::kind::script, path, "changed", message));

    QCOMPARE(prompter.texts(QStringLiteral("question")).size(), 2);
    QCOMPARE(message, QStringLiteral("Script '%1' is not trusted on this installation").arg(canonicalOf(path)));
    QCOMPARE(trustRows(data).size(), 1);
}

void TrustServiceTest::theRunsOwnTrustAsksNothingAndStoresNothing_data()
{
    QTest::addColumn<bool>("explicitTrust");
    QTest::addColumn<QString>("trustedForRun");
    QTest::addColumn<bool>("trusted");

    QTest::newRow("batch mode refuses without asking") << false << QString() << false;
    QTest::newRow("the explicit switch trusts every file") << true << QString() << true;
    QTest::newRow("a path given on the command line is trusted, however written")
        << false << QStringLiteral("sub/../run.js") << true;
    QTest::newRow("a path given on the command line trusts no other file")
        << false << QStringLiteral("other.js") << false;
}

void TrustServiceTest::theRunsOwnTrustAsksNothingAndStoresNothing()
{
    QFETCH(bool, explicitTrust);
    QFETCH(QString, trustedForRun);
    QFETCH(bool, trusted);
    const context_test::app_data_dir data;
    const QTemporaryDir directory;
    const QString path = writeTrustFile(directory, QStringLiteral("run.js"), "x");
    writeTrustFile(directory, QStringLiteral("other.js"), "y");
    tools::trust_service &service = tools::trust_service::instance();
    service.setNoGui(true);
    service.setExplicitTrust(explicitTrust);
    // An empty name stands for no path; joined to the directory it would name the directory
    // itself.
    if (!trustedForRun.isEmpty())
        service.trustForRun(QDir(directory.path()).filePath(trustedForRun));
    tvltest::recording_prompter prompter;
    // A yes lies ready, so a service that wrongly asked would also turn the refusals into trust.
    prompter.answers.enqueue(QMessageBox::Yes);

    QString message;
    QCOMPARE(service.checkTrusted(tools::trust_service::kind::program, path, "x", message), trusted);

    QCOMPARE(service.isExplicitTrust(), explicitTrust);
    QCOMPARE(message, trusted ? QString()
                              : QStringLiteral("Program '%1' is not trusted on this installation")
                                    .arg(canonicalOf(path)));
    QVERIFY(prompter.calls.isEmpty());
    // Trust for the run must leave no row even where the check succeeds, or it would outlast the
    // run.
    QVERIFY(trustRows(data).isEmpty());
}

// The trust is read from the global database even while a project file is
// the current database, so a project cannot vouch for its own programs.
void TrustServiceTest::aTableInTheProjectFileTrustsNothing()
{
    const context_test::app_data_dir data;
    const services_test::project_file project;
    const QTemporaryDir directory;
    const QString path = writeTrustFile(directory, QStringLiteral("run.js"), "x");
    QVERIFY(project.probe().exec(QStringLiteral("CREATE TABLE t_trusted_file (canonical_path TEXT, content_sha256 "
                                                "TEXT, date_creation TEXT)")));
    // Path and hash match the checked file exactly, so a lookup in the project's table would find
    // it trusted.
    QVERIFY(project.probe().exec(QStringLiteral("INSERT INTO t_trusted_file VALUES ('%1', '%2', '')")
                                     .arg(canonicalOf(path), sha256Of("x"))));
    // No answer is queued, so the one question takes its default and refuses.
    tvltest::recording_prompter prompter;

    QString message;
    QVERIFY(!tools::trust_service::instance().checkTrusted(tools::trust_service::kind::program, path, "x",
                                                           message));

    QCOMPARE(prompter.texts(QStringLiteral("question")).size(), 1);
    // The lookup in the global database must not leave it as the current one, or later queries
    // would miss the project.
    QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), project.path());
}

TVL_TEST_CLASS(TrustServiceTest);
#include "trust_service_test.moc"
