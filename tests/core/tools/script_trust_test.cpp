/*
 * Loads a small script through a custom_javascript engine and checks whether its top level was
 * executed, with the marker file on disk as the proof. The user's answers are queued in a
 * recording prompter before the load, and the questions it recorded are counted afterwards. A
 * refusal is checked by its full text, which marker_script builds. Trust settings sit in the
 * shared trust_service instance, so the script run is restarted around each test.
 */
#include "core/context/context_fixtures.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/script_fixtures.h"
#include "core/tools/trust_service.h"
#include "support/recording_prompter.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A directory holding marker.js, named through "sub/.." so that only the
// canonical path is clean, and the marker file that its top level writes.
struct marker_script
{
    // The script is written before canonicalFilePath is called, because that function returns an
    // empty string for a file that does not exist. The sub directory must exist too, since path
    // leads through it.
    marker_script()
    {
        QDir(directory.path()).mkpath(QStringLiteral("sub"));
        canonical = QFileInfo(script_test::writeScript(directory.path(), QStringLiteral("marker.js"),
                                                       script_test::scriptSource(QStringLiteral("marker.js"))))
                        .canonicalFilePath();
        // Plain concatenation keeps the detour: for a directory /tmp/x, path is
        // /tmp/x/sub/../marker.js while canonical is /tmp/x/marker.js.
        path = directory.path() + QStringLiteral("/sub/../marker.js");
        marker = QDir(directory.path()).filePath(QStringLiteral("marker.txt"));
        qputenv("TVL_SCRIPT_MARKER", marker.toLocal8Bit());
    }
    // The destructor body runs before the members are destroyed, so the variable is gone before
    // the directory it points into is removed.
    ~marker_script() { qunsetenv("TVL_SCRIPT_MARKER"); }

    bool ran() const { return QFile::exists(marker); }
    // The expected message names the canonical path, although the tests load the script through
    // path.
    QString refused() const
    {
        return QStringLiteral("Script '") + canonical + QStringLiteral("' is not trusted on this installation");
    }

    // Owns the files on disk: its destruction deletes the script and the marker with the
    // directory.
    QTemporaryDir directory;
    QString path;
    QString canonical;
    QString marker;
};

} // namespace

// A user script runs only when this installation trusts exactly the bytes
// that the engine read.
class ScriptTrustTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and each data row, so switches set
    // on the shared service in one row do not decide the next.
    void init() { script_test::restartScriptRun(false); }
    void cleanup() { script_test::restartScriptRun(false); }

    void yesRunsTheScriptAndIsAskedOnlyOnce();
    void noLeavesTheScriptUnrun();
    void batchModeNeverAsks_data();
    void batchModeNeverAsks();
};

void ScriptTrustTest::yesRunsTheScriptAndIsAskedOnlyOnce()
{
    const context_test::app_data_dir data;
    const marker_script script;
    tvltest::recording_prompter prompter;
    // The Yes is meant for the first load and the No for the changed file. A superfluous question
    // in between would use up the No too early.
    prompter.answers << QMessageBox::Yes << QMessageBox::No;
    tools::custom_javascript engine;

    QVERIFY(engine.initEngine(script.path, nullptr));

    const QStringList questions = prompter.texts(QStringLiteral("question"));
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().contains(QStringLiteral("'") + script.canonical + QStringLiteral("'")),
             qPrintable(questions.first()));
    QVERIFY(script.ran());
    QCOMPARE(script_test::callScript(engine, QStringLiteral("text")).getDescription(), QStringLiteral("text"));

    // The same bytes are trusted from now on, by any engine.
    tools::custom_javascript other;
    QVERIFY(other.initEngine(script.path, nullptr));
    QCOMPARE(prompter.texts(QStringLiteral("question")).size(), 1);

    // Changed bytes are asked about again; the No refuses them.
    QFile file(script.canonical);
    QVERIFY(file.open(QIODevice::Append));
    // Only a script comment is added, so the behaviour stays the same and the differing bytes
    // alone must bring the question back.
    file.write("// changed\n");
    file.close();
    const kz_bool changed = other.initEngine(script.path, nullptr);
    QVERIFY(!changed);
    QCOMPARE(changed.getDescription(), script.refused());
    QCOMPARE(prompter.texts(QStringLiteral("question")).size(), 2);
}

void ScriptTrustTest::noLeavesTheScriptUnrun()
{
    const context_test::app_data_dir data;
    const marker_script script;
    tvltest::recording_prompter prompter;
    prompter.answers << QMessageBox::No;
    tools::custom_javascript engine;

    const kz_bool result = engine.initEngine(script.path, nullptr);

    QVERIFY(!result);
    QCOMPARE(result.getCode(), 0);
    QCOMPARE(result.getDescription(), script.refused());
    QCOMPARE(prompter.texts(QStringLiteral("question")).size(), 1);
    QVERIFY(!script.ran());
    // A refused load leaves the object without a script engine, so a later call reports that
    // instead of running anything.
    QCOMPARE(script_test::callScript(engine, QStringLiteral("text")).getDescription(),
             QStringLiteral("Unable to execute custom script : there is no script engine"));
}

void ScriptTrustTest::batchModeNeverAsks_data()
{
    QTest::addColumn<bool>("explicitTrust");
    QTest::addColumn<bool>("givenOnCommandLine");
    QTest::addColumn<bool>("runs");

    QTest::newRow("an untrusted script fails the load") << false << false << false;
    QTest::newRow("the explicit switch runs it") << true << false << true;
    QTest::newRow("a script given on the command line runs") << false << true << true;
}

void ScriptTrustTest::batchModeNeverAsks()
{
    QFETCH(bool, explicitTrust);
    QFETCH(bool, givenOnCommandLine);
    QFETCH(bool, runs);
    const context_test::app_data_dir data;
    const marker_script script;
    tools::trust_service &service = tools::trust_service::instance();
    service.setNoGui(true);
    service.setExplicitTrust(explicitTrust);
    if (givenOnCommandLine)
        service.trustForRun(script.path);
    tvltest::recording_prompter prompter;
    // The queued Yes makes a wrongly asked question visible: it would be recorded in calls, and
    // could let the untrusted row run.
    prompter.answers << QMessageBox::Yes;
    tools::custom_javascript engine;

    const kz_bool result = engine.initEngine(script.path, nullptr);

    QCOMPARE(result.getValue(), runs);
    QCOMPARE(result.getDescription(), runs ? QString() : script.refused());
    QCOMPARE(script.ran(), runs);
    QVERIFY(prompter.calls.isEmpty());
}

TVL_TEST_CLASS(ScriptTrustTest);
#include "script_trust_test.moc"
