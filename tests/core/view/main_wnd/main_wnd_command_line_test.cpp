// The command line as the window reads it: start-up project, flags, stored
// values, fonts, masked passwords, help and the auto-load of the last
// project.
#include "main_wnd_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using view::main_wnd_test_access;

namespace {

// Feeds command lines to a new window through checkAppArguments and checks what the parsing leaves
// behind: stored values, flags, the start-up file, the log, the font and the style sheet. The data
// functions write "<dir>" where a path is needed, and commandLineIn fills in the row's temporary
// folder. Only startupProject waits for the deferred load; the other tests look at the window
// right after parsing. All tests share one installation, so its prompter records and the global
// settings outlive a row: a test compares with an earlier count or sets the value it needs.
const QString programPath = QStringLiteral("/opt/tavrelo/Tavrelo");

// Puts the temporary folder in place of "<dir>" and the program path first.
QStringList commandLineIn(const QTemporaryDir &dir, const QStringList &arguments)
{
    // The program path takes index 0, as in a real argument list, so the first argument of a row
    // is number 1 in the log lines that the tests look for.
    QStringList line{programPath};
    for (const QString &argument : arguments)
        line << QString(argument).replace(QStringLiteral("<dir>"), dir.path());
    return line;
}

// What the process writes to standard output while it lives.
class standard_output_capture
{
public:
    standard_output_capture()
    {
        // Text still waiting in the stdio buffer belongs to the time before the capture. Without
        // this flush it would end up in the temporary file.
        std::fflush(stdout);
        m_saved = ::dup(STDOUT_FILENO);
        if (m_file.open())
            (void)::dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~standard_output_capture() { restore(); }
    QString text()
    {
        // Restoring comes first because it flushes the last buffered text into the file. The
        // capture is over after this call; later output goes to the real standard output again.
        restore();
        // Descriptors joined by dup2 share one file position, which stands at the end of the
        // written text, so reading has to start over from the beginning.
        m_file.seek(0);
        return QString::fromLocal8Bit(m_file.readAll());
    }

private:
    void restore()
    {
        // A value of -1 means that there is nothing to put back. It turns the destructor's call
        // into a no-op when text() has already restored the output.
        if (m_saved < 0)
            return;
        // The flush has to happen while standard output still points to the file; after the dup2
        // the rest of the captured text would go to the real output.
        std::fflush(stdout);
        (void)::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    // The destructor body puts standard output back before this member is destroyed, so the file
    // is closed only after the redirection has ended.
    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

class MainWndCommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    // One installation for the whole class: making its global database is
    // what a window test spends most of its time on.
    void initTestCase() { m_installation = std::make_unique<main_wnd_test::installation>(); }
    void cleanupTestCase() { m_installation.reset(); }

    void startupProject_data();
    void startupProject();
    void noGuiNeedsAProject_data();
    void noGuiNeedsAProject();
    void storedValues_data();
    void storedValues();
    void startupPlugins_data();
    void startupPlugins();
    void passwordsMaskedInTheLog_data();
    void passwordsMaskedInTheLog();
    void applicationFont_data();
    void applicationFont();
    void styleSheet();
    void helpText();
    void autoLoadLastProject_data();
    void autoLoadLastProject();

private:
    std::unique_ptr<main_wnd_test::installation> m_installation;
};

void MainWndCommandLineTest::startupProject_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("startupFile");
    QTest::addColumn<bool>("loads");

    QTest::newRow("bare path") << QStringList{"<dir>/a.tvl"} << "<dir>/a.tvl" << true;
    QTest::newRow("--project=path") << QStringList{"--project=<dir>/a.tvl"} << "<dir>/a.tvl" << true;
    // The quotes around the value are taken off and the blank inside the path stays. Both folders
    // hold a project named "a", so it is the location check that shows which of them was opened.
    QTest::newRow("quoted path in a folder with a blank")
        << QStringList{"--project=\"<dir>/my folder/a.tvl\""} << "<dir>/my folder/a.tvl" << true;
    // Without an equal sign the word is taken as a path. No such file exists, so a load is tried
    // and no project results.
    QTest::newRow("bare --project is a file named --project")
        << QStringList{"--project"} << "--project" << false;
    // The missing file would bring up a message if it were tried. The unchanged prompt count and
    // the single load signal show that only the last path is used.
    QTest::newRow("last project wins, loaded once")
        << QStringList{"<dir>/missing.tvl", "--project=<dir>/a.tvl"} << "<dir>/a.tvl" << true;
    QTest::newRow("another key is no project") << QStringList{"--projet=<dir>/a.tvl"} << QString()
                                               << false;
}

void MainWndCommandLineTest::startupProject()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, startupFile);
    QFETCH(bool, loads);
    const QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("my folder")));
    main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("a"));
    main_wnd_test::makeProjectFile(dir.path() + QStringLiteral("/my folder"), QStringLiteral("a"));
    startupFile.replace(QStringLiteral("<dir>"), dir.path());
    const auto window = main_wnd_test::newWindow();
    QSignalSpy loaded(window.get(), &view::main_wnd::onLoadProject);
    // The prompter is shared by the whole class and keeps the calls of earlier rows, so only the
    // difference counts.
    const qsizetype promptsBefore = m_installation->prompter.calls.size();

    main_wnd_test_access::checkAppArguments(*window, commandLineIn(dir, arguments));
    // Parsing only notes the file; the load itself runs later from the event loop. The name can
    // therefore still be read here.
    QCOMPARE(main_wnd_test_access::projectFileToLoadAtStartup(*window), startupFile);
    // At least one of these two keys, "--project" or the empty one, must hold a value exactly when
    // a start-up file is expected. With "--projet=" both stay empty.
    QCOMPARE(window->getAppArg(QStringLiteral("--project")).isEmpty()
                 && window->getAppArg(QString()).isEmpty(),
             startupFile.isEmpty());

    // The noted name is emptied once the deferred load has had its turn, which makes it the sign
    // to wait for, up to two minutes. In the row without a project it is empty from the start.
    QTRY_VERIFY_WITH_TIMEOUT(main_wnd_test_access::projectFileToLoadAtStartup(*window).isEmpty(), 120000);
    // The signal comes once for a failed load too: the row with the bare "--project" expects one
    // signal and still no project.
    QCOMPARE(loaded.count(), startupFile.isEmpty() ? 0 : 1);
    const model::project_ptr project = main_wnd_test_access::project(*window);
    QCOMPARE(bool(project), loads);
    if (loads) {
        QCOMPARE(project->getName(), QStringLiteral("a"));
        QCOMPARE(project->getLocation(), QFileInfo(startupFile).absolutePath());
        QCOMPARE(m_installation->prompter.calls.size(), promptsBefore);
    }
}

void MainWndCommandLineTest::noGuiNeedsAProject_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("noGui");

    QTest::newRow("--no_gui with a project") << QStringList{"--no_gui", "<dir>/a.tvl"} << true;
    QTest::newRow("--no_gui=1 with a project") << QStringList{"--no_gui=1", "<dir>/a.tvl"} << true;
    // The flag alone is not enough: without a project the window starts as usual, whether the flag
    // has a value or not.
    QTest::newRow("--no_gui=1 without a project starts the window")
        << QStringList{"--no_gui=1"} << false;
    QTest::newRow("--no_gui without a project starts the window") << QStringList{"--no_gui"}
                                                                  << false;
    QTest::newRow("--help needs no window") << QStringList{"--help"} << true;
}

// Only the parsing is looked at: the window is gone before the deferred
// start-up work would run.
void MainWndCommandLineTest::noGuiNeedsAProject()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, noGui);
    const QTemporaryDir dir;
    const auto window = main_wnd_test::newWindow();
    main_wnd_test_access::checkAppArguments(*window, commandLineIn(dir, arguments));
    QCOMPARE(window->isNoGui(), noGui);
}

void MainWndCommandLineTest::storedValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("values");

    // A second equal sign makes the whole argument invalid. It is dropped rather than stored as
    // "a" with the value "b=c".
    QTest::newRow("two equal signs: ignored") << QStringList{"a=b=c"} << "a" << QStringList();
    QTest::newRow("lone equal sign: ignored") << QStringList{"="} << "" << QStringList();
    // The blank at the end belongs to the value and must survive, since parsing does not trim what
    // a plug-in is given.
    QTest::newRow("plug-in option kept as given")
        << QStringList{"--TvlCppExport_path=/out/src "} << "--TvlCppExport_path"
        << QStringList{"/out/src "};
    // Inner quotes go as well as outer ones: all four are removed from "a "b" c", and the blanks
    // between the letters remain.
    QTest::newRow("quotes removed from the value")
        << QStringList{"--x_title=\"a \"b\" c\""} << "--x_title" << QStringList{"a b c"};
    QTest::newRow("keys are case-sensitive") << QStringList{"--X_path=1"} << "--x_path"
                                            << QStringList();
    QTest::newRow("bare flag stored with an empty value")
        << QStringList{"--viewer_mode"} << "--viewer_mode" << QStringList{""};
    QTest::newRow("flag given a value keeps it") << QStringList{"--log_sql=yes"} << "--log_sql"
                                                 << QStringList{"yes"};
    // Each new value goes to the front of the list: 1, then 2 1, then 3 2 1. A reader that takes
    // the first entry gets the last one given.
    QTest::newRow("repeated key, last value first")
        << QStringList{"--x_opt=1", "--x_opt=2", "--x_opt=3"} << "--x_opt"
        << QStringList{"3", "2", "1"};
}

void MainWndCommandLineTest::storedValues()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, key);
    QFETCH(QStringList, values);
    const QTemporaryDir dir;
    const auto window = main_wnd_test::newWindow();
    // The capture starts after the window is made, so lines logged during its construction do not
    // disturb the counts.
    const tvltest::DebugCapture log;
    main_wnd_test_access::checkAppArguments(*window, commandLineIn(dir, arguments));
    QCOMPARE(window->getAppArg(key), values);
    // Every argument is logged, the ignored ones too.
    for (int index = 0; index < arguments.size(); ++index)
        QCOMPARE(log.count(QStringLiteral("[Tavrelo] app arguments (%1) : %2")
                               .arg(index + 1)
                               .arg(arguments.at(index))),
                 1);
}

void MainWndCommandLineTest::startupPlugins_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("pluginArgs");
    QTest::addColumn<QStringList>("toRun");
    QTest::addColumn<bool>("viewerMode");
    QTest::addColumn<bool>("trusted");

    // The two lists run in opposite directions: the stored values put the latest first, while the
    // plug-ins to run keep the order of the command line.
    QTest::newRow("A then B: run in order, read back B first")
        << QStringList{"--plugin=A", "--plugin=B", "<dir>/a.tvl"} << QStringList{"B", "A"}
        << QStringList{"A", "B"} << false << false;
    QTest::newRow("leading blank kept")
        << QStringList{"--plugin= A", "<dir>/a.tvl"} << QStringList{" A"} << QStringList{" A"}
        << false << false;
    // The stored value keeps its two blanks, but a name made of blanks alone is left out of the
    // list to run.
    QTest::newRow("blank name is stored, not run")
        << QStringList{"--plugin=  ", "<dir>/a.tvl"} << QStringList{"  "} << QStringList()
        << false << false;
    // The plug-in is still stored under its key; only the list to run stays empty, since there is
    // no project to run it on.
    QTest::newRow("without a project nothing runs")
        << QStringList{"--plugin=A"} << QStringList{"A"} << QStringList() << false << false;
    QTest::newRow("viewer mode and trusted programs")
        << QStringList{"--viewer_mode", "--trust_project_programs", "--plugin=A", "<dir>/a.tvl"}
        << QStringList{"A"} << QStringList{"A"} << true << true;
}

void MainWndCommandLineTest::startupPlugins()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, pluginArgs);
    QFETCH(QStringList, toRun);
    QFETCH(bool, viewerMode);
    QFETCH(bool, trusted);
    const QTemporaryDir dir;
    const auto window = main_wnd_test::newWindow();
    main_wnd_test_access::checkAppArguments(*window, commandLineIn(dir, arguments));
    QCOMPARE(window->getAppArg(QStringLiteral("--plugin")), pluginArgs);
    QCOMPARE(main_wnd_test_access::pluginsToExecuteAtStartup(*window), toRun);
    QCOMPARE(window->isViewerMode(), viewerMode);
    QCOMPARE(window->isTrustProjectPrograms(), trusted);
}

void MainWndCommandLineTest::passwordsMaskedInTheLog_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("values");

    // Masking concerns the log only: the stored value keeps the real password, because whoever
    // asks for the argument needs it.
    QTest::newRow("password, mixed case") << "--x_Password=s3cret" << "--x_Password=********"
                                          << "--x_Password" << QStringList{"s3cret"};
    QTest::newRow("pwd, upper case") << "--DB_PWD=s3cret" << "--DB_PWD=********" << "--DB_PWD"
                                     << QStringList{"s3cret"};
    // The second equal sign makes the argument invalid, yet it is still logged. Everything after
    // the first equal sign is masked, the "=x" included.
    QTest::newRow("ignored argument masked too")
        << "--x_password=s3cret=x" << "--x_password=********" << "--x_password" << QStringList();
    QTest::newRow("other keys logged as given") << "--x_user=s3cret" << "--x_user=s3cret"
                                                << "--x_user" << QStringList{"s3cret"};
    // The key has no password word in it; the secret sits inside the value. Here the PWD attribute
    // is cut out and the rest stays readable. The further equal signs make the argument invalid,
    // so nothing is stored.
    QTest::newRow("connection string: its password attribute left out, the argument ignored")
        << "--TvlOdbcImport_dsn=DRIVER={SQLite3};PWD=s3cret;DATABASE=/t/f.db"
        << "--TvlOdbcImport_dsn=DRIVER={SQLite3};DATABASE=/t/f.db" << "--TvlOdbcImport_dsn" << QStringList();
}

void MainWndCommandLineTest::passwordsMaskedInTheLog()
{
    QFETCH(QString, argument);
    QFETCH(QString, logged);
    QFETCH(QString, key);
    QFETCH(QStringList, values);
    const QTemporaryDir dir;
    const auto window = main_wnd_test::newWindow();
    const tvltest::DebugCapture log;
    main_wnd_test_access::checkAppArguments(*window, commandLineIn(dir, {argument}));
    QCOMPARE(log.count(QStringLiteral("[Tavrelo] app arguments (1) : ") + logged), 1);
    // The count above proves that the masked line exists, not that the secret is absent from other
    // lines, so the whole log is searched. The "--x_user" row expects to find it, which shows that
    // the search works.
    const bool secretLogged = log.lines().join(QLatin1Char('\n')).contains(QLatin1String("s3cret"));
    QCOMPARE(secretLogged, logged.contains(QLatin1String("s3cret")));
    QCOMPARE(window->getAppArg(key), values);
}

void MainWndCommandLineTest::applicationFont_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");

    // The parts are family, size, weight and italic, separated by two bars. Parts left out at the
    // end count as -1 or as not italic.
    QTest::newRow("family and size")
        << "Courier New||14"
        << "(family: Courier New, pointSize: 14, weight: -1, italic: 0)" << "Courier New" << 14
        << -1 << false;
    QTest::newRow("no family: nothing applied") << "||14" << QString() << QString() << 0 << 0
                                                << false;
    // A size of 0 and a weight of -5 are not usable and both become -1. Only the text "1" turns
    // italic on in these rows, so "yes" does not.
    QTest::newRow("unreadable numbers fall back")
        << "Arial||0||-5||yes" << "(family: Arial, pointSize: -1, weight: -1, italic: 0)"
        << "Arial" << -1 << -1 << false;
    QTest::newRow("parts trimmed, italic 1")
        << " Courier || 12 || 700 || 1 "
        << "(family: Courier, pointSize: 12, weight: 700, italic: 1)" << "Courier" << 12 << 700
        << true;
}

void MainWndCommandLineTest::applicationFont()
{
    QFETCH(QString, value);
    QFETCH(QString, logged);
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    const QTemporaryDir dir;
    const QFont original = QApplication::font();
    const auto window = main_wnd_test::newWindow();
    const tvltest::DebugCapture log;
    main_wnd_test_access::checkAppArguments(*window,
                                            commandLineIn(dir, {QStringLiteral("--font=") + value}));
    const QFont applied = QApplication::font();
    // The application font belongs to the whole process. It is put back before the first check,
    // since a failed check returns at once and would leave the changed font to later tests.
    QApplication::setFont(original);

    if (logged.isEmpty()) {
        QCOMPARE(log.count(QStringLiteral("[Tavrelo] apply application font")), 0);
        QCOMPARE(applied, original);
        return;
    }
    QCOMPARE(log.count(QStringLiteral("[Tavrelo] apply application font ") + logged), 1);
    // A QFont does not report -1 back but a default size or weight. Building the expected font
    // with the same arguments gives both sides the same defaults, so the rows can keep -1.
    const QFont expected(family, pointSize, weight, italic);
    QCOMPARE(applied.family(), expected.family());
    QCOMPARE(applied.pointSize(), expected.pointSize());
    QCOMPARE(applied.weight(), expected.weight());
    QCOMPARE(applied.italic(), italic);
}

void MainWndCommandLineTest::styleSheet()
{
    const QTemporaryDir dir;
    const auto window = main_wnd_test::newWindow();
    main_wnd_test_access::checkAppArguments(
        *window, commandLineIn(dir, {QStringLiteral("--style_sheet= QWidget { color: red } ")}));
    // The blanks around the value are trimmed, unlike those of a plug-in's option, and the ones
    // inside the rule stay.
    QCOMPARE(window->styleSheet(), QStringLiteral("QWidget { color: red }"));
}

// The window is gone before the deferred close would run. The plug-ins
// folder beside the tests holds the batch-run test plug-in.
void MainWndCommandLineTest::helpText()
{
    const QTemporaryDir dir;
    const auto window = main_wnd_test::newWindow();
    // The capture has to be in place before the arguments are parsed, because the help is written
    // during that call.
    standard_output_capture output;
    main_wnd_test_access::checkAppArguments(*window, commandLineIn(dir, {QStringLiteral("--h")}));
    QVERIFY(window->isNoGui());

    // The test log shares standard output: the help is the text from its title on.
    const QString written = output.text();
    const int title =
        written.indexOf(QStringLiteral("\n*** Tavrelo 1.2.9 application global command line parameters ***\n"));
    QVERIFY2(title >= 0, qPrintable(written));
    const QString help = written.mid(title);
    const QStringList options{"\n  --project=\"<full path to *.tvl project file>\" : ",
                              "\n  --no_gui : ", "\n  --viewer_mode : ", "\n  --log_sql : ",
                              "\n  --font : ", "\n  --style_sheet : ", "\n  --plugin=<plugin name> : ",
                              "\n  --trust_project_programs : run the project's before/after "
                              "programs and user scripts without asking (this run only)",
                              "\n\n*** Export plugin TestBatchExport ***\n\n  --TestBatchExport_path="};
    // Each search starts at the previous hit and must land behind it, so the options have to
    // appear in the listed order. A missing option gives -1 and fails the same check. The title
    // stands at 0, which lets the first option pass.
    int position = 0;
    for (const QString &option : options) {
        const int found = help.indexOf(option, position);
        QVERIFY2(found > position, qPrintable(option));
        position = found;
    }
}

void MainWndCommandLineTest::autoLoadLastProject_data()
{
    QTest::addColumn<bool>("autoLoad");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("startupFile");

    QTest::newRow("last project opened when its file exists")
        << true << true << QStringList() << "<dir>/recent.tvl";
    QTest::newRow("missing file ignored") << true << false << QStringList() << QString();
    QTest::newRow("setting off") << false << true << QStringList() << QString();
    // The recent project exists and the setting is on, so the row shows that an argument takes
    // precedence over both.
    QTest::newRow("a project argument wins")
        << true << true << QStringList{"<dir>/other.tvl"} << "<dir>/other.tvl";
    QTest::newRow("no auto-load for help") << true << true << QStringList{"--help"} << QString();
}

void MainWndCommandLineTest::autoLoadLastProject()
{
    QFETCH(bool, autoLoad);
    QFETCH(bool, fileExists);
    QFETCH(QStringList, arguments);
    QFETCH(QString, startupFile);
    const QTemporaryDir dir;
    if (fileExists)
        main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("recent"));
    const auto window = main_wnd_test::newWindow();
    // These settings are shared by all windows of the installation and keep their values from one
    // row to the next, so each row sets the auto-load flag itself, also when it is off.
    const std::shared_ptr<model::global_params> params = context::ctx_global::getGlobalParams();
    QVERIFY(params);
    (void)params->setAutoLoadLastProjectAtStartup(autoLoad);
    // An entry is the folder and the project name joined by a bar. For the name "recent" the file
    // to open is recent.tvl in that folder.
    params->addToRecentProject(dir.path() + QStringLiteral("|recent"));
    // The entry was added after the window was made, so the window is brought up to date before
    // the arguments are read.
    window->updateRecentProjects();

    main_wnd_test_access::checkAppArguments(*window, commandLineIn(dir, arguments));
    QCOMPARE(main_wnd_test_access::projectFileToLoadAtStartup(*window),
             startupFile.replace(QStringLiteral("<dir>"), dir.path()));
}

TVL_TEST_CLASS(MainWndCommandLineTest);

#include "main_wnd_command_line_test.moc"
