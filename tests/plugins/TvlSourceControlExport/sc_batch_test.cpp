// The real program without a window: a copy of it beside a plugins folder
// holding the built source-control export plug-in, run on a project file
// made by the test, with a data folder of its own and no display.

#include "sc_fixture.h"

#include "core/model/project/project.h"
#include "support/test_registry.h"

#include <QProcess>
#include <QtTest>

// The rows share one installed program and one data folder, but each gets a project folder of its
// own, so files written by one row cannot satisfy the checks of another.
class ScBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void batchRun_data();
    void batchRun();

private:
    QTemporaryDir m_work;
    // Kept apart from m_work because it serves as XDG_RUNTIME_DIR, which has to be accessible to
    // its owner alone.
    QTemporaryDir m_runtime;
    QString m_program;
};

TVL_TEST_CLASS(ScBatchTest);

void ScBatchTest::initTestCase()
{
    // Read, write and execute for the owner and nothing for others, the mode 0700 that Qt expects
    // of a runtime directory.
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QDir work(m_work.path());
    // Creates bin as well, so the program can be copied there next.
    QVERIFY(work.mkpath(QStringLiteral("bin/plugins")));
    m_program = work.filePath(QStringLiteral("bin/Tavrelo"));
    QVERIFY(QFile::copy(QStringLiteral(TVL_PROGRAM_FILE), m_program));
    QVERIFY(QFile::setPermissions(m_program, QFile::permissions(QStringLiteral(TVL_PROGRAM_FILE))));
    // The plug-in keeps its built file name and is the only one in the folder.
    QVERIFY(QFile::copy(QStringLiteral(SC_PLUGIN_FILE), work.filePath(QStringLiteral("bin/plugins/"))
                                                            + QFileInfo(QStringLiteral(SC_PLUGIN_FILE)).fileName()));
}

void ScBatchTest::batchRun_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a missing export path fails with its text and writes nothing")
        << QStringLiteral("--TvlSourceControlExport_path=missing/tree") << 1
        << QStringLiteral("Export path to create source control JSON files doesn't exist : 'missing/tree'");
    QTest::newRow("no export path at all fails without asking")
        << QString() << 1 << QStringLiteral("Export path to create source control JSON files doesn't exist : ''");
    // The rows are made before any output directory exists, so <out> is a placeholder that
    // batchRun() replaces with the real path.
    QTest::newRow("the option's directory receives the tree") << QStringLiteral("--TvlSourceControlExport_path=<out>")
                                                              << 0 << QString();
}

void ScBatchTest::batchRun()
{
    QFETCH(QString, option);
    QFETCH(int, status);
    QFETCH(QString, shown);

    QString projectFile;
    QString outDir;
    {
        sc_test::project_on_disk disk;
        const model::entity_ptr order = sc_test::entity(QStringLiteral("shop"), QStringLiteral("Order"));
        sc_test::property(order, QStringLiteral("label"), QStringLiteral("QString"));
        QVERIFY(disk.save(order));
        const QDir work(m_work.path());
        // Static, so it counts on over the rows: projects/run1, projects/run2, projects/run3.
        // Without it the rows would meet in one folder under m_work.
        static int run = 0;
        const QString projects = work.filePath(QStringLiteral("projects/run") + QString::number(++run));
        QVERIFY(QDir().mkpath(projects));
        projectFile = QDir(projects).filePath(QStringLiteral("shop.tvl"));
        // QFile::copy does not overwrite, so a file left at the target would make the copy below
        // fail.
        QFile::remove(projectFile);
        // The copy is taken only after the test's own project is terminated and the contexts are
        // restarted. The program then works on the copy and never on the file that the fixture
        // manages.
        disk.project()->terminate();
        context_test::restartContexts();
        QVERIFY(QFile::copy(disk.filePath(), projectFile));
        outDir = QDir(projects).filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(outDir));
    }

    const QString dataHome = QDir(m_work.path()).filePath(QStringLiteral("data"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing these keeps a platform or display set for the test run from reaching the program,
    // which has to manage without them.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // Data, configuration and cache are led into m_work, so the user's own settings neither
    // influence the run nor are changed by it.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), dataHome + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(TVL_LIBRARY_DIR));
    QStringList arguments = {QStringLiteral("--no_gui"), QStringLiteral("--project=") + projectFile,
                             QStringLiteral("--plugin=TvlSourceControlExport")};
    // An empty option leaves the argument out altogether, which is a different case from passing
    // an empty path.
    if (!option.isEmpty())
        arguments << QString(option).replace(QStringLiteral("<out>"), outDir);

    QProcess process;
    process.setProcessEnvironment(environment);
    // The run starts in the project folder, which holds just the project file and out, so the
    // relative path missing/tree does not exist there.
    process.setWorkingDirectory(QFileInfo(projectFile).absolutePath());
    process.start(m_program, arguments);
    // Up to three minutes, in milliseconds. A program that fails to start also ends up here as
    // false.
    QVERIFY(process.waitForFinished(180000));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // Checked before the exit code, which has no meaning after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == status, qPrintable(errors));
    if (!shown.isEmpty())
        QVERIFY2(errors.contains(shown), qPrintable(errors));
    const QStringList files = sc_test::treeFiles(outDir);
    // Works in both directions: a failing run must leave the directory empty, and a successful one
    // must write something.
    QCOMPARE(files.isEmpty(), status != 0);
    if (status == 0) {
        QVERIFY(files.contains(QStringLiteral("shop.tvl.export.json")));
        QVERIFY(files.contains(QStringLiteral("entity/shop/Order.json")));
    }
}

#include "sc_batch_test.moc"
