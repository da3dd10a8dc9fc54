// The programs that a project runs before and after a plug-in, with a
// window: real shell scripts in a temporary folder append "$#|$1|<tag>" to a
// marker file; the export test plug-in writes the entities it receives. Trust
// is asked through the recording prompter and read back from the global
// database with a connection of its own.
#include "main_wnd_fixture.h"

#include "context_fixtures.h"
#include "core/context/ctx_project.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/base_interface.h"
#include "core/tools/trust_service.h"
#include "core/view/main_wnd/plugin_process.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/debug_capture.h"
#include "support/marker_script.h"
#include "support/test_registry.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using view::main_wnd_test_access;

namespace {

// Triggers the test plug-in from the window with programs configured to run before and after it,
// and checks what ran, in which order, and what the user was asked. prepare() builds the project
// file, the scripts and the window; a test then triggers the run action and reads the marker file,
// the plug-in's output file, the prompter's calls, the debug log and the table of trusted files.
// The trust service, the time limit and the plug-in's properties outlive a single test, so init()
// and cleanup() put them back. This id selects the plug-in throughout.
const QString programTestGuid = QString::fromLatin1(plugin::guid::spare_1);

// A missing file reads as empty, which is how markerLines() finds that no program ran.
QByteArray readProgramTestFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys in the order of the project's list; a null project or a null list gives no keys.
QStringList entityKeysOf(const model::project_ptr &project)
{
    QStringList keys;
    const model::list_of_entity_ptr entities = project ? project->getListOfAllEntities() : nullptr;
    for (long index = 0; entities && index < entities->count(); ++index)
        keys << entities->getByPosition(index)->getKey();
    return keys;
}

} // namespace

// init() makes no window: prepare() does, or the test itself, so m_window may still be null when
// cleanup() runs.
class MainWndPluginProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void programs_data();
    void programs();
    void trustAskedOnceAndStored();
    void refusedProgram_data();
    void refusedProgram();
    void switchOfTheCommandLine_data();
    void switchOfTheCommandLine();

private:
    // The project "shop" in the folder `folder` of the temporary folder, and
    // beside it the fixture: a file for the same project holding the entity
    // fixture::invoice. Then every script, and a window with the project
    // loaded, whose test plug-in runs `programs`.
    void prepare(const QString &folder, const QStringList &programs);
    // The scripts lie in their own folder "s", away from the project, so that only hook.sh can be
    // found beside the project file.
    QString script(const QString &name) const { return m_dir->filePath(QStringLiteral("s/") + name); }
    // The path with links resolved, as the question, the messages and the trust table show it. It
    // is empty for a file that does not exist, so call it only after prepare() has written the
    // script.
    QString canonicalScript(const QString &name) const
    {
        return QFileInfo(script(name)).canonicalFilePath();
    }
    QString markerFile() const { return m_dir->filePath(QStringLiteral("marker.txt")); }
    QString outputFile() const { return m_dir->filePath(QStringLiteral("out.txt")); }
    QStringList markerLines() const;
    // Needs a window: m_window is dereferenced without a check.
    plugin::base_interface *testPlugin() const;

    std::unique_ptr<main_wnd_test::installation> m_installation;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<view::main_wnd> m_window;
    // Path of the project file, which each program is expected to receive as its only argument.
    QString m_project;
};

void MainWndPluginProcessTest::init()
{
    m_installation = std::make_unique<main_wnd_test::installation>();
    // The service is one object for the whole process, so trust given in an earlier test would
    // suppress the questions counted here.
    tools::trust_service::instance().resetForTests();
    m_dir = std::make_unique<QTemporaryDir>();
}

void MainWndPluginProcessTest::cleanup()
{
    // The plug-in object outlives the window: later tests must not write into
    // this test's deleted folder.
    if (m_window && testPlugin())
        testPlugin()->setProperty("tvl_test_output", QVariant());
    // Only now, since testPlugin() above reaches the plug-in through the window.
    m_window.reset();
    // The limit is shared by the process: the 300 ms of one row would otherwise kill slower
    // programs in later tests.
    view::plugin_process::setTimeLimitMs(30000);
    tools::trust_service::instance().resetForTests();
    m_dir.reset();
    m_installation.reset();
}

// A failing QVERIFY returns from this method only, not from the test that called it, so callers
// check QTest::currentTestFailed() before they go on. The fixture is first created under the
// project's own name and then renamed, which lets a script copy it over the project file and have
// it load as the same project.
void MainWndPluginProcessTest::prepare(const QString &folder, const QStringList &programs)
{
    const QString location = m_dir->filePath(folder);
    const QString fixture = m_dir->filePath(QStringLiteral("fixture.tvl"));
    QVERIFY(QDir().mkpath(location));
    const model::project_ptr fixtureProject = context_test::newProject(location, QStringLiteral("shop"));
    // The fixture is the current project only while its entity is saved; it is taken back before
    // the real project is made.
    context::ctx_project::setProject(fixtureProject);
    const model::entity_ptr invoice =
        entity_test::makeEntity(0, QStringLiteral("fixture"), QStringLiteral("invoice"));
    entity_test::addProperty(invoice, entity_test::keyProperty(QStringLiteral("invoice_id")));
    entity_test::addProperty(invoice, entity_test::plainProperty(QStringLiteral("amount"), 0, 1));
    invoice->setProject(fixtureProject);
    const QSqlError saved = invoice->kzSave(model::list_of_property_ptr(), nullptr);
    QVERIFY2(!saved.isValid(), qPrintable(saved.text()));
    fixtureProject->terminate();
    context::ctx_project::setProject(model::project_ptr());
    // The connections are dropped before the file is renamed, so that none opened on the fixture
    // is still in use when a new file takes its name.
    kz::KzSqlDatabase::clearAllDatabases();
    QVERIFY(QFile::rename(fixtureProject->getKey(), fixture));
    // Takes the name that the rename has just freed. This project holds no entity, so
    // fixture::invoice can only come from the fixture.
    m_project = main_wnd_test::makeProjectFile(location, QStringLiteral("shop"));

    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("s")));
    const QString marker = markerFile();
    // Here "$1" is the project path that the program receives; the quotes keep a path with spaces
    // in one piece.
    const QString copy = QStringLiteral("cp '%1' \"$1\"").arg(fixture);
    QVERIFY(tvltest::writeMarkerScript(script("before.sh"), marker, QStringLiteral("before")));
    QVERIFY(tvltest::writeMarkerScript(script("after.sh"), marker, QStringLiteral("after")));
    QVERIFY(tvltest::writeMarkerScript(script("copy.sh"), marker, QStringLiteral("copy"), copy));
    // The extra commands run before the marker is written, so a script killed during its 5 seconds
    // of sleep leaves no line.
    QVERIFY(tvltest::writeMarkerScript(script("sleep.sh"), marker, QStringLiteral("sleep"),
                                   QStringLiteral("sleep 5")));
    // 1 MiB is more than a pipe holds, so this script would block forever if nobody read its
    // output.
    QVERIFY(tvltest::writeMarkerScript(script("loud.sh"), marker, QStringLiteral("loud"),
                                   QStringLiteral("head -c 1048576 /dev/zero | tr '\\0' x")));
    // The marker is still to be written after this line, so a plain exit would lose it; the trap
    // sets the code 3 when the script ends.
    QVERIFY(tvltest::writeMarkerScript(script("exit3.sh"), marker, QStringLiteral("exit3"),
                                   QStringLiteral("trap 'exit 3' EXIT")));
    // cat returns only at the end of its input, so an input left open would keep this script
    // waiting until the time limit.
    QVERIFY(tvltest::writeMarkerScript(script("reader.sh"), marker, QStringLiteral("reader"),
                                   QStringLiteral("echo reading its input; cat; echo input read")));
    QVERIFY(tvltest::writeMarkerScript(QDir(location).filePath(QStringLiteral("hook.sh")), marker,
                                   QStringLiteral("hook")));

    m_window = main_wnd_test::newWindow();
    m_window->doLoadProject(m_project);
    const model::project_ptr project = main_wnd_test_access::project(*m_window);
    QVERIFY(project && project->getParams());
    model::project_params::type_lst_plugin_script scripts;
    QStringList texts;
    // "<s>" becomes the script folder. An empty text stays empty and means no program at that
    // place.
    for (const QString &program : programs)
        texts << QString(program).replace(QStringLiteral("<s>"), m_dir->filePath(QStringLiteral("s")));
    // The first text is the program before the plug-in, the second the one after it; a missing
    // second text means none.
    scripts.insert(programTestGuid, texts);
    QVERIFY(!project->getParams()->setListOfPluginScript(scripts).isValid());
    testPlugin()->setProperty("tvl_test_output", outputFile());
}

// Trimming removes the last line break, which would otherwise add an empty line: two runs give two
// elements, not three. Empty text is handled apart because split() would return one empty string
// for it.
QStringList MainWndPluginProcessTest::markerLines() const
{
    const QString text = QString::fromUtf8(readProgramTestFile(markerFile()));
    return text.isEmpty() ? QStringList() : text.trimmed().split(QLatin1Char('\n'));
}

plugin::base_interface *MainWndPluginProcessTest::testPlugin() const
{
    return main_wnd_test_access::plugin(*m_window, programTestGuid);
}

// The tags are the markers expected, in order, and the warnings are all boxes expected besides
// questions. The check names a further test in programs() and must match its text there exactly;
// "no box" needs none, as the empty list of warnings covers it.
void MainWndPluginProcessTest::programs_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<bool>("pluginFails");
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("check");

    const QString project = QStringLiteral("project");
    const QStringList none;
    QTest::newRow("before and after around a plug-in that succeeds")
        << project << QStringList{"<s>/before.sh", "<s>/after.sh"} << false << 120000
        << QStringList{"before", "after"} << none << QString();
    QTest::newRow("failing plug-in: no after program, no box")
        << project << QStringList{"<s>/before.sh", "<s>/after.sh"} << true << 120000
        << QStringList{"before"} << none << "no box";
    QTest::newRow("a list of one element: the before program only")
        << project << QStringList{"<s>/before.sh"} << false << 120000 << QStringList{"before"}
        << none << QString();
    QTest::newRow("a name found only beside the project")
        << project << QStringList{"hook.sh"} << false << 120000 << QStringList{"hook"} << none
        << QString();
    // The warning shows the name as the project stores it. The missing program stops neither the
    // plug-in nor the program after it.
    QTest::newRow("a missing program: a warning, the plug-in still runs")
        << project << QStringList{"nope.sh", "<s>/after.sh"} << false << 120000
        << QStringList{"after"}
        << QStringList{"Script error|File 'nope.sh' doesn't exist : cannot execute script !"}
        << QString();
    // A shell given this path unquoted would run "touch pwned". The argument count of 1 in the
    // marker shows that the path arrived whole.
    QTest::newRow("a project path holding a command: one argument, nothing run")
        << "a; touch pwned" << QStringList{"<s>/before.sh"} << false << 120000
        << QStringList{"before"} << none << "no pwned";
    QTest::newRow("a before program replacing the project: the plug-in gets the new file")
        << project << QStringList{"<s>/copy.sh"} << false << 120000 << QStringList{"copy"} << none
        << "plug-in got the fixture";
    // The plug-in runs first on the empty project and writes a bare line break; the fixture
    // arrives afterwards and shows only in the window.
    QTest::newRow("an after program replacing the project: the window shows the new file")
        << project << QStringList{QString(), "<s>/copy.sh"} << false << 120000
        << QStringList{"copy"} << none << "window holds the fixture";
    // 300 ms against 5 seconds of sleep. The plug-in still runs after the kill, as its output file
    // is expected here too.
    QTest::newRow("a program outliving the limit: killed, project reloaded")
        << project << QStringList{"<s>/sleep.sh"} << false << 300 << QStringList() << none
        << "killed";
    QTest::newRow("a program writing 1 MiB: ends by itself")
        << project << QStringList{"<s>/loud.sh"} << false << 120000 << QStringList{"loud"} << none
        << QString();
    QTest::newRow("a program reading its input: ends at once, its output logged")
        << project << QStringList{"<s>/reader.sh"} << false << 120000 << QStringList{"reader"}
        << none << "input read";
    QTest::newRow("a non-zero exit code: logged, the plug-in still runs")
        << project << QStringList{"<s>/exit3.sh"} << false << 120000 << QStringList{"exit3"}
        << none << "exit code 3";
}

void MainWndPluginProcessTest::programs()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, programs);
    QFETCH(bool, pluginFails);
    QFETCH(int, limitMs);
    QFETCH(QStringList, tags);
    QFETCH(QStringList, warnings);
    QFETCH(QString, check);
    prepare(folder, programs);
    if (QTest::currentTestFailed())
        return;
    view::plugin_process::setTimeLimitMs(limitMs);
    // An empty text is still a valid QVariant, unlike the QVariant() that clears the property
    // after the run.
    if (pluginFails)
        testPlugin()->setProperty("tvl_test_fail", QString());
    // A row runs at most two programs, each of which may ask once, so three answers are enough and
    // some may stay unused.
    for (int answer = 0; answer < 3; ++answer)
        m_installation->prompter.answers.enqueue(QMessageBox::Yes);
    // Holding the old project keeps its address taken, so a different pointer after the run proves
    // that a new object was loaded.
    const model::project_ptr projectBefore = main_wnd_test_access::project(*m_window);
    const tvltest::DebugCapture log;

    main_wnd_test::pluginRunAction(*m_window, programTestGuid)->trigger();

    // Cleared before the first check, because a failing check leaves the function and the plug-in
    // outlives this window.
    testPlugin()->setProperty("tvl_test_fail", QVariant());
    QStringList expected;
    // One argument, the project path, then the tag: for example "1|<path>|before".
    for (const QString &tag : tags)
        expected << QStringLiteral("1|") + m_project + QStringLiteral("|") + tag;
    QCOMPARE(markerLines(), expected);
    QStringList shown;
    // Questions about trust depend on how many programs run; every other box must be announced by
    // the row.
    for (const auto &call : m_installation->prompter.calls)
        if (call.kind != QLatin1String("question"))
            shown << call.title + QStringLiteral("|") + call.text;
    QCOMPARE(shown, warnings);
    QCOMPARE(QFile::exists(outputFile()), !pluginFails);
    QVERIFY(!m_window->isExecutingPlugin());
    QVERIFY(!m_window->isExecutingProcess());
    const model::project_ptr projectAfter = main_wnd_test_access::project(*m_window);
    QVERIFY(projectAfter);
    QCOMPARE(projectAfter->getKey(), m_project);

    if (check == QLatin1String("no pwned")) {
        QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("pwned"))));
        // The folder in which a stray command would run is not known, so the temporary folder, the
        // current one and the project's are all searched.
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
        QVERIFY(!QFile::exists(m_dir->filePath(folder + QStringLiteral("/pwned"))));
    } else if (check == QLatin1String("plug-in got the fixture")) {
        QCOMPARE(readProgramTestFile(outputFile()), QByteArray("entity fixture::invoice\n"));
    } else if (check == QLatin1String("window holds the fixture")) {
        QCOMPARE(readProgramTestFile(outputFile()), QByteArray("\n"));
        QCOMPARE(entityKeysOf(projectAfter), QStringList{"fixture::invoice"});
    } else if (check == QLatin1String("killed")) {
        QVERIFY(projectAfter != projectBefore);
        QCOMPARE(log.count(QStringLiteral("[Tavrelo] process '") + canonicalScript("sleep.sh")
                           + QStringLiteral("' killed after 300 ms")),
                 1);
    } else if (check == QLatin1String("input read")) {
        QCOMPARE(log.count(QStringLiteral("[Tavrelo] process output : reading its input")), 1);
        QCOMPARE(log.count(QStringLiteral("[Tavrelo] process output : input read")), 1);
        QCOMPARE(log.count(QStringLiteral("[Tavrelo] process '") + canonicalScript("reader.sh")
                           + QStringLiteral("' exit code : 0")),
                 1);
    } else if (check == QLatin1String("exit code 3")) {
        QCOMPARE(log.count(QStringLiteral("[Tavrelo] process '") + canonicalScript("exit3.sh")
                           + QStringLiteral("' exit code : 3")),
                 1);
    }
}

// Trust belongs to the resolved path together with the content: a link is asked about under its
// target's name, a second run does not ask, and changed content asks again.
void MainWndPluginProcessTest::trustAskedOnceAndStored()
{
    prepare(QStringLiteral("project"), {QStringLiteral("<s>/link.sh")});
    if (QTest::currentTestFailed())
        return;
    // The project already names link.sh, though the file appears only now; that is early enough,
    // since the program is looked up when the plug-in runs.
    QVERIFY(QFile::link(script("before.sh"), script("link.sh")));
    const QString canonical = canonicalScript("before.sh");
    // Opens the database anew at each call, so it reads what is stored at that time. Rows are
    // joined with ";", so comparing with a single entry also proves that there is only one.
    const auto rows = [this]() {
        const context_test::file_probe probe(m_installation->globalDatabase());
        return probe.value(QStringLiteral("SELECT group_concat(canonical_path || '|' || "
                                          "content_sha256, ';') FROM t_trusted_file"))
            .toString();
    };
    const auto sha256 = [this]() {
        return QString::fromLatin1(
            QCryptographicHash::hash(readProgramTestFile(script("before.sh")),
                                     QCryptographicHash::Sha256)
                .toHex());
    };
    QAction *run = main_wnd_test::pluginRunAction(*m_window, programTestGuid);

    m_installation->prompter.answers.enqueue(QMessageBox::Yes);
    run->trigger();
    QCOMPARE(m_installation->prompter.texts(QStringLiteral("question")).size(), 1);
    const QString asked = m_installation->prompter.texts(QStringLiteral("question")).first();
    QVERIFY2(asked.contains(canonical), qPrintable(asked));
    QVERIFY2(!asked.contains(QLatin1String("link.sh")), qPrintable(asked));
    QCOMPARE(markerLines().size(), 1);
    QCOMPARE(rows(), canonical + QStringLiteral("|") + sha256());

    // No answer is queued for this run: the number of questions stays at 1 while the marker grows
    // to 2 lines.
    run->trigger();
    QCOMPARE(m_installation->prompter.texts(QStringLiteral("question")).size(), 1);
    QCOMPARE(markerLines().size(), 2);

    QByteArray changed = readProgramTestFile(script("before.sh"));
    // The new text has the same length, so only the content can tell the two files apart, not the
    // size.
    changed.replace("before", "befor3");
    QFile rewritten(script("before.sh"));
    // Writing into the existing file keeps its permissions, so the script stays executable.
    QVERIFY(rewritten.open(QIODevice::WriteOnly | QIODevice::Truncate));
    rewritten.write(changed);
    rewritten.close();
    m_installation->prompter.answers.enqueue(QMessageBox::Yes);
    run->trigger();
    QCOMPARE(m_installation->prompter.texts(QStringLiteral("question")).size(), 2);
    QCOMPARE(markerLines().size(), 3);
    // The changed tag shows that the new content ran, not a copy kept from before.
    QVERIFY(markerLines().last().endsWith(QLatin1String("|befor3")));
}

// A refused program leaves no marker, so both rows expect no tags; the output file tells whether
// the plug-in was reached. In the first row the program after it does not run either.
void MainWndPluginProcessTest::refusedProgram_data()
{
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<bool>("pluginRuns");

    QTest::newRow("before program refused: neither it nor the plug-in runs")
        << QStringList{"<s>/before.sh", "<s>/after.sh"} << "before.sh" << QStringList() << false;
    QTest::newRow("after program refused: the plug-in ran, the program did not")
        << QStringList{QString(), "<s>/after.sh"} << "after.sh" << QStringList() << true;
}

void MainWndPluginProcessTest::refusedProgram()
{
    QFETCH(QStringList, programs);
    QFETCH(QString, refused);
    QFETCH(QStringList, tags);
    QFETCH(bool, pluginRuns);
    prepare(QStringLiteral("project"), programs);
    if (QTest::currentTestFailed())
        return;
    m_installation->prompter.answers.enqueue(QMessageBox::No);
    const tvltest::DebugCapture log;

    main_wnd_test::pluginRunAction(*m_window, programTestGuid)->trigger();

    QCOMPARE(markerLines(), tags);
    QCOMPARE(QFile::exists(outputFile()), pluginRuns);
    const QString error = QStringLiteral("Program '") + canonicalScript(refused)
                          + QStringLiteral("' is not trusted on this installation");
    // Exactly one error box, which names the program by its resolved path; the same text must
    // appear once in the log.
    QCOMPARE(m_installation->prompter.texts(QStringLiteral("critical")), QStringList{error});
    QCOMPARE(m_installation->prompter.calls.last().title, QStringLiteral("Plugin error"));
    QCOMPARE(log.count(QStringLiteral("[Tavrelo] [ERROR] Plugin error : ") + error), 1);
    const context_test::file_probe probe(m_installation->globalDatabase());
    // A refusal is not stored: the table stays empty.
    QCOMPARE(probe.value(QStringLiteral("SELECT count(*) FROM t_trusted_file")).toInt(), 0);
}

void MainWndPluginProcessTest::switchOfTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("trusted");

    QTest::newRow("the switch: the run trusts the programs")
        << QStringList{"Tavrelo", "--trust_project_programs"} << true;
    QTest::newRow("no switch: the run asks") << QStringList{"Tavrelo"} << false;
}

void MainWndPluginProcessTest::switchOfTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, trusted);
    // Starts from the opposite value, so the test fails if the arguments are ignored, with the
    // switch and without it.
    tools::trust_service::instance().setExplicitTrust(!trusted);
    m_window = main_wnd_test::newWindow();

    main_wnd_test_access::checkAppArguments(*m_window, arguments);

    QCOMPARE(m_window->isTrustProjectPrograms(), trusted);
    // The window and the trust service each report the setting, and the two must agree.
    QCOMPARE(tools::trust_service::instance().isExplicitTrust(), trusted);
}

TVL_TEST_CLASS(MainWndPluginProcessTest);

#include "main_wnd_plugin_process_test.moc"
