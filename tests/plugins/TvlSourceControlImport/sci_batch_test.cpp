// The real program without a window: a copy of it beside a plugins folder
// holding the built import plug-in, run on a project file made by the test.

#include "sci_fixture.h"

#include "core/model/project/project.h"
#include "support/test_registry.h"

#include <QProcess>
#include <QtTest>

class SciBatchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void batchRun_data();
    void batchRun();

private:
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
    QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QDir work(m_work.path());
    QVERIFY(work.mkpath(QStringLiteral("bin/plugins")));
    m_program = work.filePath(QStringLiteral("bin/Tavrelo"));
    QVERIFY(QFile::copy(QStringLiteral(TVL_PROGRAM_FILE), m_program));
    QVERIFY(QFile::setPermissions(m_program, QFile::permissions(QStringLiteral(TVL_PROGRAM_FILE))));
    QVERIFY(QFile::copy(QStringLiteral(SCI_PLUGIN_FILE), work.filePath(QStringLiteral("bin/plugins/"))
                                                             + QFileInfo(QStringLiteral(SCI_PLUGIN_FILE)).fileName()));
}

void SciBatchTest::batchRun_data()
{
    QTest::addColumn<QByteArray>("entityFile");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a hostile tree fails with its text and leaves the file")
        << QByteArray("[[[[") << 1 << QStringLiteral("at offset '4' : Invalid value.");
    QTest::newRow("a sound tree rebuilds the file")
        << sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("Order")) << 0 << QString();
}

void SciBatchTest::batchRun()
{
    QFETCH(QByteArray, entityFile);
    QFETCH(int, status);
    QFETCH(QString, shown);

    static int run = 0;
    const QString projects = QDir(m_work.path()).filePath(QStringLiteral("projects/run") + QString::number(++run));
    QVERIFY(QDir().mkpath(projects));
    const QString projectFile = QDir(projects).filePath(QStringLiteral("shop.tvl"));
    {
        sci_test::project_on_disk disk;
        disk.project()->terminate();
        context_test::restartContexts();
        QVERIFY(QFile::copy(disk.filePath(), projectFile));
    }
    // The program stores the file's folder as the project's location when it opens it.
    QVERIFY(context_test::file_probe(projectFile).exec(QStringLiteral("UPDATE t_project SET location = '") + projects + QLatin1Char('\'')));
    sci_test::tree source;
    QVERIFY(source.write(QStringLiteral("entity/shop/Order.json"), entityFile));
    const QStringList before = sciFileContent(projectFile);

    const QString dataHome = QDir(m_work.path()).filePath(QStringLiteral("data"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), dataHome + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(TVL_LIBRARY_DIR));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(projects);
    process.start(m_program, {QStringLiteral("--no_gui"), QStringLiteral("--project=") + projectFile,
                              QStringLiteral("--plugin=TvlSourceControlImport"),
                              QStringLiteral("--TvlSourceControlImport_path=") + source.rootFile()});
    QVERIFY(process.waitForFinished(180000));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == status, qPrintable(errors));
    if (status != 0) {
        QVERIFY2(errors.contains(shown), qPrintable(errors));
        QCOMPARE(sciFileContent(projectFile), before);
        QVERIFY(!QFileInfo::exists(projectFile + QStringLiteral(".old")));
    } else {
        QVERIFY(QFileInfo::exists(projectFile + QStringLiteral(".old")));
        QCOMPARE(sci_test::fileRows(projectFile, QStringLiteral("SELECT namespace, name FROM t_entity")),
                 QStringList{QStringLiteral("shop|Order")});
    }
}

#include "sci_batch_test.moc"
