// The real program without a window: a copy of it beside a plugins folder
// holding the batch-run test plug-in, run on a project made through the
// model (two related entities, an enumeration, a comment), with a data
// folder of its own and no display.
#include "launcher_fixture.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/plugin/accepted_guids.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/marker_script.h"
#include "support/program_run.h"
#include "support/test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using launcher_test::fileBytes;
using launcher_test::makeShopProject;
using launcher_test::run_result;

namespace {

// Has to be the first line on standard error, whatever the arguments; a new program version
// changes this text.
const QString startLine = QStringLiteral("[Tavrelo] Start Tavrelo application (version 1.2.9)");

// Gives the batch test plug-in of the project file these before and after
// programs.
bool setBatchPluginPrograms(const QString &file, const QStringList &programs)
{
    // The model takes folder and name apart: "/a/shop.tvl" becomes the location "/a" and the name
    // "shop".
    const QFileInfo info(file);
    auto project = std::make_shared<model::project>();
    project->setLocation(info.absolutePath());
    project->setName(info.completeBaseName());
    context::ctx_project::setProject(project);
    // The fetch returns an error object, so a valid one means failure. The check of getParams()
    // keeps the call in the block below from going through a null pointer.
    bool stored = !project->kzFetchById(nullptr).isValid() && project->getParams();
    if (stored) {
        model::project_params::type_lst_plugin_script scripts;
        // The list is stored under the plug-in's GUID, not under the name that --plugin takes.
        scripts.insert(QString::fromLatin1(plugin::guid::spare_3), programs);
        stored = !project->getParams()->setListOfPluginScript(scripts).isValid();
    }
    // Reached after a failure too, since nothing above returns early. The project and its
    // connections must be let go before the program under test opens the same file.
    project->terminate();
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
    return stored;
}

// The trust rows of every database file under the folder.
int storedTrustRows(const QString &folder)
{
    int rows = 0;
    QDirIterator files(folder, {QStringLiteral("*.db")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // One connection name serves every file in turn, so each pass must remove it before the
        // next adds it again.
        const QString connection = QStringLiteral("batch_trust_probe");
        {
            // The inner block destroys the query and the database handle first; removeDatabase()
            // expects that no object still uses the connection.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            database.setDatabaseName(files.next());
            QSqlQuery query(database);
            // A database without this table fails the query and adds nothing to the count.
            if (database.open() && query.exec(QStringLiteral("SELECT count(*) FROM t_trusted_file"))
                && query.next())
                rows += query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    return rows;
}

} // namespace

class BatchRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void run_data();
    void run();
    void projectPrograms_data();
    void projectPrograms();
    void startLineFirstWithoutDataFolder();
    void helpWritesNothing_data();
    void helpWritesNothing();
    void programPluginsFolderHoldsNoTestPlugin();

private:
    run_result runProgram(const QStringList &arguments, const QString &dataHome) const;

    // Holds the program copy and the projects that the tests share; it is deleted with the test
    // object, so every path below is valid only while that lives.
    QTemporaryDir m_work;
    launcher_test::program_copy m_copy;
    QString m_project;
    // The same kind of project in a folder named "my shop", for the row with a quoted path.
    QString m_blankFolderProject;
    // A text file with the project extension, which no run may change.
    QString m_notSqlite;
};

// Qt Test calls this once before the other tests, and a failure here skips them all. It prepares
// the program copy and the files from which the tests take their own copies.
void BatchRunTest::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY(m_copy.make(m_work.path()));
    QDir work(m_work.path());
    // mkpath makes "projects" on the way, so both folders exist for the two calls that follow.
    QVERIFY(work.mkpath(QStringLiteral("projects/my shop")));
    QVERIFY(makeShopProject(work.filePath(QStringLiteral("projects"))));
    QVERIFY(makeShopProject(work.filePath(QStringLiteral("projects/my shop"))));
    m_project = work.filePath(QStringLiteral("projects/shop.tvl"));
    m_blankFolderProject = work.filePath(QStringLiteral("projects/my shop/shop.tvl"));
    m_notSqlite = work.filePath(QStringLiteral("projects/text.tvl"));
    // The local file object closes when the function returns, which puts the text on disk before
    // the first test reads it.
    QFile text(m_notSqlite);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("this is a text file, not a project\n");
}

run_result BatchRunTest::runProgram(const QStringList &arguments, const QString &dataHome) const
{
    // The time limit ends a run that hangs; callers therefore check `finished` before they rely on
    // the status or the output.
    return m_copy.run(arguments, dataHome, tvltest::programHangGuardMs);
}

void BatchRunTest::run_data()
{
    // Arguments and expected texts hold placeholders that run() fills in: <p> the project copy,
    // <q> the project in the folder with a blank, <m> a missing file, <t> the text file, <o> the
    // output file.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    // Whether the plug-in's output file must exist with its three lines; if false, it must not
    // exist at all.
    QTest::addColumn<bool>("written");

    const QString plugin = QStringLiteral("--plugin=TestBatchExport");
    const QString path = QStringLiteral("--TestBatchExport_path=<o>");

    QTest::newRow("project option: the three lines written")
        << QStringList{"--no_gui", "--project=<p>", plugin, path} << 0 << QStringList()
        << QStringList{"Plugin error"} << true;
    QTest::newRow("bare project path") << QStringList{"--no_gui", "<p>", plugin, path} << 0
                                       << QStringList() << QStringList() << true;
    // The quotes are characters of the argument itself, placed round a path with a blank in it.
    QTest::newRow("quoted path in a folder with a blank")
        << QStringList{"--no_gui", "\"<q>\"", plugin, path} << 0 << QStringList() << QStringList()
        << true;
    QTest::newRow("missing project")
        << QStringList{"--no_gui", "--project=<m>", plugin, path} << 1
        << QStringList{"Project file doesn't exist '<m>'."} << QStringList() << false;
    // The expected text spans two lines, so it also fixes the line break between the heading and
    // the detail.
    QTest::newRow("file that is no database, left as it was")
        << QStringList{"--no_gui", "--project=<t>", plugin, path} << 1
        << QStringList{"Tavrelo [critical] : An error occurred loading the project :\n'<t>' is not a project "
                       "file of this program"}
        << QStringList() << false;
    QTest::newRow("unknown plug-in")
        << QStringList{"--no_gui", "--project=<p>", "--plugin=Nope", path} << 1
        << QStringList{"Plugin 'Nope' not found"} << QStringList() << false;
    // The blank stays in the reported name: names are matched as given, not trimmed.
    QTest::newRow("plug-in name with a leading blank")
        << QStringList{"--no_gui", "--project=<p>", "--plugin= TestBatchExport", path} << 1
        << QStringList{"Plugin ' TestBatchExport' not found"} << QStringList() << false;
    // Leaves out the path option, which makes the plug-in fail with a message of its own.
    QTest::newRow("plug-in failing with a message")
        << QStringList{"--no_gui", "--project=<p>", plugin} << 1
        << QStringList{"[Tavrelo] [ERROR] Plugin error : Missing option --TestBatchExport_path"}
        << QStringList() << false;
    // Here the path is given and the plug-in is told to fail: the status alone shows it, with no
    // "Plugin error" line.
    QTest::newRow("plug-in failing without a message")
        << QStringList{"--no_gui", "--project=<p>", plugin, path, "--TestBatchExport_fail=1"} << 1
        << QStringList() << QStringList{"Plugin error"} << false;
    QTest::newRow("viewer mode runs no plug-in and leaves the file as it was")
        << QStringList{"--no_gui", "--viewer_mode", "--project=<p>", plugin, path} << 1
        << QStringList{"Plugin 'TestBatchExport' not run"} << QStringList() << false;
    QTest::newRow("help")
        << QStringList{"--help"} << 0
        << QStringList{"\n*** Tavrelo 1.2.9 application global command line parameters ***\n",
                       "\n  --trust_project_programs : run the project's before/after programs "
                       "and user scripts without asking (this run only)",
                       "\n\n*** Export plugin TestBatchExport ***\n"}
        << QStringList() << false;
    // The program's own switches take no value: any value given is ignored.
    for (const char *value : {"0", "off", "yes", "maybe"})
        QTest::addRow("--viewer_mode=%s: viewer mode, no plug-in", value)
            << QStringList{"--no_gui", QStringLiteral("--viewer_mode=") + QLatin1String(value), "--project=<p>",
                           plugin, path}
            << 1 << QStringList{"Plugin 'TestBatchExport' not run"} << QStringList{"Invalid value"} << false;
    // Even the value 0 turns the trace on, and the export still runs to its end.
    for (const char *value : {"0", "2"})
        QTest::addRow("--log_sql=%s: the statements traced", value)
            << QStringList{"--no_gui", QStringLiteral("--log_sql=") + QLatin1String(value), "--project=<p>", plugin,
                           path}
            << 0 << QStringList{"[Kzeron] ", "SELECT "} << QStringList{"Invalid value"} << true;
    for (const char *value : {"0", "false", "maybe"})
        QTest::addRow("--no_gui=%s: a batch run", value)
            << QStringList{QStringLiteral("--no_gui=") + QLatin1String(value), "--project=<p>", plugin, path} << 0
            << QStringList() << QStringList{"Invalid value"} << true;
    // "Plugin" must not appear at all, which shows that the run stops before it deals with the
    // plug-in. The search is case-sensitive, so "--plugin" would not count.
    QTest::newRow("--no_gui=0 without a project: refused at once")
        << QStringList{"--no_gui=0", plugin, path} << 1
        << QStringList{"No project given: use --project=<file>.tvl with --no_gui"} << QStringList{"Plugin"}
        << false;
    QTest::newRow("--no_gui=true: a batch run")
        << QStringList{"--no_gui=true", "--project=<p>", plugin, path} << 0 << QStringList()
        << QStringList{"Plugin error"} << true;
    QTest::newRow("--no_gui without a project: refused at once")
        << QStringList{"--no_gui", plugin, path} << 1
        << QStringList{"No project given: use --project=<file>.tvl with --no_gui"} << QStringList{"Plugin"}
        << false;
    // An option with nothing after the equals sign counts as no project.
    QTest::newRow("--no_gui with an empty project: refused at once")
        << QStringList{"--no_gui", "--project="} << 1
        << QStringList{"No project given: use --project=<file>.tvl with --no_gui"} << QStringList() << false;
    // Help wins over the refusal: the same switch without a project ends with status 1 in the rows
    // above.
    QTest::newRow("--help without a project, beside --no_gui")
        << QStringList{"--no_gui", "--help"} << 0
        << QStringList{"\n*** Tavrelo 1.2.9 application global command line parameters ***\n"} << QStringList()
        << false;
    // The option is printed with eight asterisks for its value, and the run goes on as usual.
    QTest::newRow("password value never shown")
        << QStringList{"--no_gui", "--project=<p>", plugin, path, "--x_Password=s3cret"} << 0
        << QStringList{"--x_Password=********"} << QStringList{"s3cret"} << true;
}

void BatchRunTest::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    QFETCH(bool, written);

    const QTemporaryDir scratch;
    const QString output = scratch.filePath(QStringLiteral("out/lines.txt"));
    // Only the folder is made; the file in it has to come from the plug-in.
    QVERIFY(QDir(scratch.path()).mkpath(QStringLiteral("out")));
    // Nothing creates this file; the path serves the row for a missing project.
    const QString missing = scratch.filePath(QStringLiteral("missing.tvl"));
    // Each run gets a project of its own, so that no earlier run has touched it.
    const QString project = scratch.filePath(QStringLiteral("shop.tvl"));
    QVERIFY(QFile::copy(m_project, project));
    // Takes its text by value, so the caller's string stays unchanged. It serves the arguments and
    // the `shown` texts, since messages name real paths; `notShown` texts are used as written and
    // so can hold no placeholders.
    const auto substitute = [&](QString text) {
        return text.replace(QStringLiteral("<p>"), project)
            .replace(QStringLiteral("<q>"), m_blankFolderProject)
            .replace(QStringLiteral("<m>"), missing)
            .replace(QStringLiteral("<t>"), m_notSqlite)
            .replace(QStringLiteral("<o>"), output);
    };
    for (QString &argument : arguments)
        argument = substitute(argument);
    // Both files are read before the run, as the checks at the end compare against these bytes.
    const QByteArray projectBefore = fileBytes(project);
    const QByteArray textBefore = fileBytes(m_notSqlite);

    // The data folder does not exist yet, so each row starts without settings or trust from
    // another one.
    const run_result result = runProgram(arguments, scratch.filePath(QStringLiteral("data")));
    QVERIFY2(result.finished, qPrintable(result.report));
    // Holds for every row, including the refused runs and the help.
    QCOMPARE(result.firstErrorLine, startLine);
    QVERIFY2(result.status == status, qPrintable(result.output));
    for (const QString &text : shown)
        QVERIFY2(result.output.contains(substitute(text)), qPrintable(result.output));
    for (const QString &text : notShown)
        QVERIFY2(!result.output.contains(text), qPrintable(result.output));

    // The whole content is compared, so order matters too: the entities first, then the
    // enumeration, each line with its line break.
    if (written)
        QCOMPARE(fileBytes(output),
                 QByteArray("entity shop::customer\nentity shop::order\nenumeration shop::status\n"));
    else
        QVERIFY(!QFile::exists(output));
    QCOMPARE(fileBytes(m_notSqlite), textBefore);
    // contains() compares whole arguments, so this check applies to the row with the bare switch
    // and not to one such as --viewer_mode=0.
    if (arguments.contains(QStringLiteral("--viewer_mode")))
        QVERIFY(fileBytes(project) == projectBefore);
}

void BatchRunTest::projectPrograms_data()
{
    // The switch as passed on the command line; empty for none.
    QTest::addColumn<QString>("trustSwitch");
    // The before program and, if there is a second entry, the after program; <s> stands for the
    // scripts folder.
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("shown");
    // The marks that the scripts must leave, in the order in which they run.
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<bool>("written");

    const QString trust = QStringLiteral("--trust_project_programs");
    // <c> is the scripts folder's canonical path: the message names the program that way even
    // where the project stores another spelling.
    const QStringList notTrusted{"[Tavrelo] [ERROR] Plugin error : Program '<c>/before.sh' is not trusted on "
                                 "this installation"};
    const QStringList both{"<s>/before.sh", "<s>/after.sh"};
    // An untrusted before program stops the whole export: no mark, no output file, status 1.
    QTest::newRow("untrusted before program: not run, nor the plug-in")
        << QString() << both << 1 << notTrusted << QStringList() << false;
    QTest::newRow("the switch: both programs run, nothing stored")
        << trust << both << 0 << QStringList() << QStringList{"before", "after"} << true;
    // Each of these words counts as no, with the same result as leaving the switch out.
    for (const char *no : {"0", "false", "no", "off"})
        QTest::addRow("the switch =%s: not trusted", no)
            << trust + QLatin1Char('=') + QLatin1String(no) << both << 1 << notTrusted << QStringList() << false;
    for (const char *yes : {"1", "true", "yes", "on"})
        QTest::addRow("the switch =%s: trusted", yes)
            << trust + QLatin1Char('=') + QLatin1String(yes) << both << 0 << QStringList()
            << QStringList{"before", "after"} << true;
    // A value that is neither yes nor no ends the run, whereas --viewer_mode and --no_gui ignore
    // their values.
    QTest::newRow("the switch =maybe: refused, nothing run")
        << trust + QStringLiteral("=maybe") << both << 1
        << QStringList{"Invalid value 'maybe' for option --trust_project_programs"} << QStringList() << false;
    // The output file is written although the status is 1: a program that cannot be started spoils
    // the result but does not stop the plug-in.
    QTest::newRow("the switch, a missing program: said, the plug-in runs, a failure")
        << trust << QStringList{"nope.sh"} << 1
        << QStringList{"File 'nope.sh' doesn't exist : cannot execute script !"} << QStringList()
        << true;
    // The script leaves its mark before it ends with 3, so the mark, the output file and status 1
    // are all expected.
    QTest::newRow("the switch, a before program exiting 3: the plug-in runs, a failure")
        << trust << QStringList{"<s>/exit3.sh"} << 1 << QStringList{"exit code : 3"}
        << QStringList{"exit3"} << true;
    // The script's cat returns only at the end of its input. With an input left open it would wait
    // until the time limit, and `finished` would be false.
    QTest::newRow("the switch, a before program reading its input: ends at once, its output logged")
        << trust << QStringList{"<s>/reader.sh"} << 0
        << QStringList{"[Tavrelo] process output : reading its input", "[Tavrelo] process output : input read"}
        << QStringList{"reader"} << true;
}

void BatchRunTest::projectPrograms()
{
    QFETCH(QString, trustSwitch);
    QFETCH(QStringList, programs);
    QFETCH(int, status);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, tags);
    QFETCH(bool, written);

    const QTemporaryDir scratch;
    QDir folder(scratch.path());
    QVERIFY(folder.mkpath(QStringLiteral("s")));
    const QString scripts = folder.filePath(QStringLiteral("s"));
    // Resolved after the folder is made, as canonicalFilePath() gives an empty string for a path
    // that does not exist. It differs from `scripts` where the temporary folder is reached through
    // a symbolic link.
    const QString canonicalScripts = QFileInfo(scripts).canonicalFilePath();
    const QString marker = folder.filePath(QStringLiteral("marker.txt"));
    // All four scripts are written for every row; just those named in `programs` should run, so a
    // stray mark gives away any other.
    QVERIFY(tvltest::writeMarkerScript(scripts + QStringLiteral("/before.sh"), marker,
                                       QStringLiteral("before")));
    QVERIFY(tvltest::writeMarkerScript(scripts + QStringLiteral("/after.sh"), marker,
                                       QStringLiteral("after")));
    // The trap sets the status as the shell exits, after the script's other commands have run.
    QVERIFY(tvltest::writeMarkerScript(scripts + QStringLiteral("/exit3.sh"), marker,
                                       QStringLiteral("exit3"), QStringLiteral("trap 'exit 3' EXIT")));
    QVERIFY(tvltest::writeMarkerScript(scripts + QStringLiteral("/reader.sh"), marker, QStringLiteral("reader"),
                                       QStringLiteral("echo reading its input; cat; echo input read")));
    const QString project = folder.filePath(QStringLiteral("shop.tvl"));
    QVERIFY(QFile::copy(m_project, project));
    // Stored with real paths, since the project file knows nothing of the placeholders.
    for (QString &program : programs)
        program.replace(QStringLiteral("<s>"), scripts);
    // Goes into this row's own copy and must be done before the run, which reads the programs from
    // the file.
    QVERIFY(setBatchPluginPrograms(project, programs));
    const QString output = folder.filePath(QStringLiteral("lines.txt"));
    QStringList arguments{QStringLiteral("--no_gui"), QStringLiteral("--project=") + project,
                          QStringLiteral("--plugin=TestBatchExport"),
                          QStringLiteral("--TestBatchExport_path=") + output};
    // Without this test an empty switch would reach the program as an empty argument.
    if (!trustSwitch.isEmpty())
        arguments << trustSwitch;
    const QString dataHome = folder.filePath(QStringLiteral("data"));

    const run_result result = runProgram(arguments, dataHome);

    QVERIFY2(result.finished, qPrintable(result.report));
    QVERIFY2(result.status == status, qPrintable(result.output));
    // Iterates over copies, because replace() changes the string it is called on.
    for (QString text : shown)
        QVERIFY2(result.output.contains(text.replace(QStringLiteral("<c>"), canonicalScripts)),
                 qPrintable(result.output));
    // One line for each tag: "before" gives "1|", the project's path, "|before" and a line break.
    // Without tags the expected text is empty, so no script may have run.
    QStringList expected;
    for (const QString &tag : tags)
        expected << QStringLiteral("1|") + project + QStringLiteral("|") + tag + QStringLiteral("\n");
    QCOMPARE(QString::fromUtf8(fileBytes(marker)), expected.join(QString()));
    QCOMPARE(QFile::exists(output), written);
    // Zero even for the trusted rows, as the switch holds for one run and stores no trust.
    QCOMPARE(storedTrustRows(dataHome), 0);
}

void BatchRunTest::startLineFirstWithoutDataFolder()
{
    const QTemporaryDir scratch;
    // A file where the data folder would have to be made.
    const QString blocked = scratch.filePath(QStringLiteral("data"));
    // Opening for writing creates the empty file. With a file at that path, the program cannot
    // make its data folder there.
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    const run_result result = runProgram({QStringLiteral("--help")}, blocked);
    QVERIFY2(result.finished, qPrintable(result.report));
    // The status is left unchecked; what counts is that trouble with the data folder prints
    // nothing ahead of the start line.
    QCOMPARE(result.firstErrorLine, startLine);
}

void BatchRunTest::helpWritesNothing_data()
{
    // Whether an ordinary run has already made the global database before help is asked for.
    QTest::addColumn<bool>("globalDatabaseBefore");
    QTest::newRow("new data folder: no folder, no database made") << false;
    QTest::newRow("global database of an earlier run: byte for byte unchanged") << true;
}

void BatchRunTest::helpWritesNothing()
{
    QFETCH(bool, globalDatabaseBefore);
    const QTemporaryDir scratch;
    const QString dataHome = scratch.filePath(QStringLiteral("data"));
    const QString dataFolder = dataHome + QStringLiteral("/Tavrelo");
    // The name carries a version number of its own, 1_2_1, apart from the 1.2.9 of the start line;
    // the test must follow if the program renames the file.
    const QString globalDatabase = dataFolder + QStringLiteral("/Tavrelo/Tavrelo_1_2_1.db");
    // A run without a plug-in is enough to create the database. Checking that it exists keeps the
    // later comparison from passing on two missing files.
    if (globalDatabaseBefore) {
        const QString project = scratch.filePath(QStringLiteral("shop.tvl"));
        QVERIFY(QFile::copy(m_project, project));
        QVERIFY(runProgram({QStringLiteral("--no_gui"), QStringLiteral("--project=") + project}, dataHome).finished);
        QVERIFY(QFile::exists(globalDatabase));
    }
    const QByteArray before = fileBytes(globalDatabase);

    const run_result result = runProgram({QStringLiteral("--help")}, dataHome);

    QVERIFY2(result.finished, qPrintable(result.report));
    QVERIFY2(result.status == 0, qPrintable(result.output));
    // On standard output, so that "Tavrelo --help | less" shows it.
    QVERIFY2(result.standardOutput.contains(QLatin1String("application global command line parameters")),
             qPrintable(result.report));
    // The folder may exist only if the earlier run made it; in the other row this is the check
    // that help created nothing.
    QCOMPARE(QFileInfo::exists(dataFolder), globalDatabaseBefore);
    QVERIFY(fileBytes(globalDatabase) == before);
    // The database must be the only file in its folder, so a journal or any other file left beside
    // it fails the test.
    if (globalDatabaseBefore)
        QCOMPARE(QDir(QFileInfo(globalDatabase).absolutePath()).entryList(QDir::Files),
                 QStringList{QFileInfo(globalDatabase).fileName()});
}

// Looks at the plugins folder beside the built program, not at the test's copy, which does hold
// the test plug-in.
void BatchRunTest::programPluginsFolderHoldsNoTestPlugin()
{
    const QDir plugins(QFileInfo(QStringLiteral(TVL_PROGRAM_FILE)).absolutePath()
                       + QStringLiteral("/plugins"));
    const QString testPlugin = QFileInfo(QStringLiteral(TVL_BATCH_PLUGIN_FILE)).fileName();
    QVERIFY(!plugins.exists(testPlugin));
    // Wider than the check above: no file with "Test" in its name, in that spelling, may be there.
    // A missing folder gives an empty list and passes.
    for (const QString &name : plugins.entryList(QDir::Files))
        QVERIFY2(!name.contains(QLatin1String("Test")), qPrintable(name));
}

TVL_TEST_CLASS(BatchRunTest);

#include "batch_run_test.moc"
