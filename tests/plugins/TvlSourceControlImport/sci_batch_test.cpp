// The real program without a window: a copy of it beside a plugins folder
// holding the built import plug-in, run on a project file made by the test.

#include "sci_fixture.h"

#include "core/model/project/project.h"
#include "support/test_registry.h"

#include <QProcess>
#include <QtTest>

#include <sys/stat.h>

// Each data row runs the copied program once, in its own project folder and on its own tree, and
// judges it by exit code, standard error and what the project file holds afterwards. The rows
// share the temporary folders and the program copy that initTestCase() prepares, so a failure
// there leaves nothing to run.
class SciBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void batchRun_data();
    void batchRun();

private:
    // Holds bin/ with the program and its plugins folder, projects/runN for each row, and data/
    // for the settings folders, which all rows share.
    QTemporaryDir m_work;
    QTemporaryDir m_runtime;
    QString m_program;
};

TVL_TEST_CLASS(SciBatchTest);

namespace {

// Every row of the tables an import rewrites. The program itself stores its
// views' state into the file when it closes.
QStringList sciFileContent(const QString &file)
{
    // One string per table, as "name:row#row", so a failed comparison shows which table differs.
    // An empty table gives just "t_group:".
    QStringList content;
    for (const char *name : {"t_project", "t_project_params", "t_entity", "t_enumeration", "t_comment", "t_property",
                             "t_property_type", "t_relationship", "t_group", "t_plugin_params", "t_view_color_settings",
                             "t_view_comment_item", "t_view_entity_item", "t_view_enumeration_item"}) {
        const QString table = QString::fromLatin1(name);
        content << table + QLatin1Char(':') + sci_test::fileRows(file, QStringLiteral("SELECT * FROM \"") + table + QLatin1Char('"')).join(QLatin1Char('#'));
    }
    return content;
}

} // namespace

void SciBatchTest::initTestCase()
{
    // This folder becomes XDG_RUNTIME_DIR, which must be accessible to its owner alone, hence mode
    // 0700.
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QDir work(m_work.path());
    QVERIFY(work.mkpath(QStringLiteral("bin/plugins")));
    m_program = work.filePath(QStringLiteral("bin/Tavrelo"));
    QVERIFY(QFile::copy(QStringLiteral(TVL_PROGRAM_FILE), m_program));
    // The copy needs the execute bit of the built program, or QProcess could not start it.
    QVERIFY(QFile::setPermissions(m_program, QFile::permissions(QStringLiteral(TVL_PROGRAM_FILE))));
    QVERIFY(QFile::copy(QStringLiteral(SCI_PLUGIN_FILE), work.filePath(QStringLiteral("bin/plugins/"))
                                                             + QFileInfo(QStringLiteral(SCI_PLUGIN_FILE)).fileName()));
}

void SciBatchTest::batchRun_data()
{
    QTest::addColumn<QByteArray>("entityFile");
    // What became of the entity's file after the export: "" nothing,
    // "folder" a folder in its place, "fifo" a FIFO in its place, "missing"
    // gone, "unlisted fifo" a FIFO beside it that the root does not list.
    QTest::addColumn<QString>("fault");
    // The expected exit code, then a text that standard error must contain. The text is looked at
    // only when the code is not 0, so the successful row leaves it empty.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");

    const QByteArray order = sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("Order"));
    // The ending that follows the message when the refused file is one the root file names under
    // "files". The row with the unlisted FIFO expects its message without it.
    const QString listed = QStringLiteral(" (listed in 'export.files' of '<tree>/shop.tvl.export.json')");
    // The four brackets take offsets 0 to 3, so the parser looks for a value at offset 4 and finds
    // the end of the file.
    QTest::newRow("a hostile tree fails with its text and leaves the file")
        << QByteArray("[[[[") << QString() << 1 << QStringLiteral("at offset '4' : Invalid value.");
    QTest::newRow("a sound tree rebuilds the file") << order << QString() << 0 << QString();
    QTest::newRow("an entity file replaced by a folder fails naming it")
        << order << QStringLiteral("folder") << 1
        << QStringLiteral("'<tree>/entity/shop/Order.json' is not a regular file") + listed;
    QTest::newRow("a listed entity file that is gone fails naming it")
        << order << QStringLiteral("missing") << 1
        << QStringLiteral("File '<tree>/entity/shop/Order.json' doesn't exist") + listed;
    QTest::newRow("a FIFO as a listed file is refused before any read")
        << order << QStringLiteral("fifo") << 1
        << QStringLiteral("'<tree>/entity/shop/Order.json' is not a regular file") + listed;
    QTest::newRow("a FIFO among the tree's files is refused before any read")
        << order << QStringLiteral("unlisted fifo") << 1
        << QStringLiteral("'<tree>/entity/shop/Other.json' is not a regular file");
    QTest::newRow("a key given twice in an entity file fails naming the file, the offset and the key")
        << QByteArray(order).replace("{\n\"key\"", "{\n\"name\": \"Other\",\n\"key\"") << QString() << 1
        << QStringLiteral("JSON error parsing file '<tree>/entity/shop/Order.json' at offset '47' : key 'name' is "
                          "given twice in one object");
}

void SciBatchTest::batchRun()
{
    QFETCH(QByteArray, entityFile);
    QFETCH(QString, fault);
    QFETCH(int, status);
    QFETCH(QString, shown);

    // Counts the rows, giving projects/run1, projects/run2 and so on, so that neither a project
    // file nor its ".old" can be left over from an earlier row.
    static int run = 0;
    const QString projects = QDir(m_work.path()).filePath(QStringLiteral("projects/run") + QString::number(++run));
    QVERIFY(QDir().mkpath(projects));
    const QString projectFile = QDir(projects).filePath(QStringLiteral("shop.tvl"));
    {
        // The fixture project is terminated and the contexts restarted before its file is copied.
        // From here on the test works on the copy, not on the fixture's own file.
        sci_test::project_on_disk disk;
        disk.project()->terminate();
        context_test::restartContexts();
        QVERIFY(QFile::copy(disk.filePath(), projectFile));
    }
    // The program stores the file's folder as the project's location when it opens it.
    QVERIFY(context_test::file_probe(projectFile).exec(QStringLiteral("UPDATE t_project SET location = '") + projects + QLatin1Char('\'')));
    sci_test::tree source;
    QVERIFY(source.write(QStringLiteral("entity/shop/Order.json"), entityFile));
    const QString entityPath = QDir(source.dir()).filePath(QStringLiteral("entity/shop/Order.json"));
    // The three faults that touch the listed file need a root that names it. The replacement
    // relies on rootJson() writing "export": { exactly so; otherwise the text would stay unchanged
    // and nothing would be listed.
    if (!fault.isEmpty() && fault != QLatin1String("unlisted fifo"))
        QVERIFY(source.write(QStringLiteral("shop.tvl.export.json"),
                             QByteArray(sci_test::rootJson(QStringLiteral("shop")))
                                 .replace("\"export\": {", "\"export\": {\"files\": [\"entity/shop/Order.json\"], ")));
    // The file has to go first, since neither mkpath() nor mkfifo() can take a path that a regular
    // file occupies.
    if (fault == QLatin1String("folder") || fault == QLatin1String("missing") || fault == QLatin1String("fifo"))
        QVERIFY(source.remove(QStringLiteral("entity/shop/Order.json")));
    if (fault == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(entityPath));
    // Opening a FIFO for reading waits for a writer, and none ever comes. A program that tried to
    // read it would hang until the wait below gives up.
    if (fault == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(entityPath).constData(), 0600), 0);
    if (fault == QLatin1String("unlisted fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(QDir(source.dir()).filePath(QStringLiteral("entity/shop/Other.json")))
                              .constData(),
                          0600),
                 0);
    // The tree's folder is known only now, so the expected text gets its path here.
    shown.replace(QStringLiteral("<tree>"), source.dir());
    // Taken after the location was updated, so that opening the project does not by itself change
    // the t_project row and spoil the comparison for a refused tree.
    const QStringList before = sciFileContent(projectFile);

    const QString dataHome = QDir(m_work.path()).filePath(QStringLiteral("data"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a display or a chosen Qt platform the run proves that --no_gui needs neither.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // Keeps the program away from the settings, data and cache of the user who runs the tests.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), dataHome + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // The copied program looks for its shared libraries in the build's library folder; an
    // inherited value is replaced, not extended.
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(TVL_LIBRARY_DIR));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(projects);
    process.start(m_program, {QStringLiteral("--no_gui"), QStringLiteral("--project=") + projectFile,
                              QStringLiteral("--plugin=TvlSourceControlImport"),
                              QStringLiteral("--TvlSourceControlImport_path=") + source.rootFile()});
    // Allows 180 seconds. It also fails when the program could not be started at all.
    QVERIFY(process.waitForFinished(180000));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == status, qPrintable(errors));
    if (status != 0) {
        QVERIFY2(errors.contains(shown), qPrintable(errors));
        // Rows are compared, not bytes, because the closing program writes to the file even when
        // the import was refused.
        QCOMPARE(sciFileContent(projectFile), before);
        QVERIFY(!QFileInfo::exists(projectFile + QStringLiteral(".old")));
    } else {
        // The ".old" file beside the project marks an import that went through; the refused rows
        // check that it is absent.
        QVERIFY(QFileInfo::exists(projectFile + QStringLiteral(".old")));
        // The tree's single entity must be the only one left, so entities that the project held
        // before may not survive the import.
        QCOMPARE(sci_test::fileRows(projectFile, QStringLiteral("SELECT namespace, name FROM t_entity")),
                 QStringList{QStringLiteral("shop|Order")});
    }
}

#include "sci_batch_test.moc"
