// One build into an export directory (of a project file without elements):
// the root project file, the messages,
// checked names, and the failures of missing, blocked or unwritable paths.

#include "sc_fixture.h"
#include "source_control_export_builder.h"

#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "support/test_registry.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>

class ScBuilderTest : public QObject
{
    Q_OBJECT

private slots:
    void rootFile();
    void failures_data();
    void failures();
    void writeError();
    void kindDirectoryBlocked();
};

TVL_TEST_CLASS(ScBuilderTest);

namespace {

// Holds a plug-in, a project and the messages of one run together. A project passed in is used by
// reference and changed by the constructor, so it must outlive this object.
struct sc_build_run
{
    plugin::source_control_export plugin;
    // Has to stand before the reference below: members are initialised in order of declaration,
    // and the reference may be bound to this one. It is built even if a target is given, but then
    // stays unused.
    model::project own{1};
    model::project &project;
    QStringList messages;
    // Runs parallel to messages: entry i is the level of message i.
    QList<int> levels;

    // Builds the project given, else a project of its own.
    sc_build_run(const QString &exportPath, const QString &name, model::project *target = nullptr)
        : project(target ? *target : own)
    {
        // The fixed values are set on a passed project too, which is what allows rootFile() to
        // compare against constant text.
        plugin.setExportPath(exportPath);
        project.setName(name);
        // A null date is written as an empty string, while the creation date below, 2 January 2024
        // at 03:04:05, becomes 20240102030405.
        project.setDateModification(QDateTime());
        project.setDescription(QStringLiteral("Shop \"v2\""));
        project.setGuid(QStringLiteral("{0b6e4a6c-7f00-4a57-9e3c-3b8b2a9c1d01}"));
        project.setVersion(3);
        project.setDateCreation(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    }

    kz_bool build()
    {
        // The builder lives for this call only, and the connection ends with it. The lambda, which
        // writes into this object, can therefore not be called later.
        plugin::source_control_export_builder builder(&plugin);
        QObject::connect(&builder, &plugin::source_control_export_builder::onMessage,
                         [this](const QString &text, int level, int) {
                             messages << text;
                             levels << level;
                         });
        return builder.build(project);
    }
};

QByteArray scReadFile(const QString &path)
{
    // The marker tells a file that cannot be opened from one that is empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

void ScBuilderTest::rootFile()
{
    sc_test::project_on_disk disk;
    QTemporaryDir dir;
    // The name has a space and a dot in it, and both must reach the file name and the JSON
    // unchanged.
    sc_build_run run(dir.path(), QStringLiteral("my shop.v2"), disk.project().get());
    const kz_bool result = run.build();
    QVERIFY2(result, qPrintable(result.getDescription()));

    const QString path = QDir(dir.path()).filePath(QStringLiteral("my shop.v2.tvl.export.json"));
    QByteArray bytes = scReadFile(path);
    // The time of the export differs from run to run, so its form of 14 digits is checked first
    // and the value is then blanked for the comparison.
    const QRegularExpression dateTime(QStringLiteral("\"date_time\": \"(\\d{14})\""));
    QVERIFY(dateTime.match(QString::fromUtf8(bytes)).hasMatch());
    bytes = QString::fromUtf8(bytes).replace(dateTime, QStringLiteral("\"date_time\": \"\"")).toUtf8();
    // The list names the one file of the run, the project parameters (their GUID is new).
    const QRegularExpression files(QStringLiteral("\"files\": \\[\\s*\"project_params/[0-9a-f-]{36}\\.json\"\\s*\\]"));
    // The pattern admits a single entry: a GUID without braces has 32 hexadecimal digits and 4
    // hyphens, 36 characters in all. After the check the list is emptied like the time above.
    QVERIFY2(files.match(QString::fromUtf8(bytes)).hasMatch(), bytes.constData());
    bytes = QString::fromUtf8(bytes).replace(files, QStringLiteral("\"files\": []")).toUtf8();
    // Compared byte for byte, this fixes the order of keys, the indent of four spaces and the
    // absence of a final line break. The versions are literals, so raising one of them in the
    // program, the plug-in or a library calls for an update here.
    const QByteArray expected = "{\n"
                                "    \"project\": {\n"
                                "        \"name\": \"my shop.v2\",\n"
                                "        \"description\": \"Shop \\\"v2\\\"\",\n"
                                "        \"guid\": \"{0b6e4a6c-7f00-4a57-9e3c-3b8b2a9c1d01}\",\n"
                                "        \"version\": \"3\",\n"
                                "        \"dt_creation\": \"20240102030405\",\n"
                                "        \"dt_modification\": \"\"\n"
                                "    },\n"
                                "    \"export\": {\n"
                                "        \"date_time\": \"\",\n"
                                "        \"files\": []\n"
                                "    },\n"
                                "    \"app\": {\n"
                                "        \"name\": \"Tavrelo\",\n"
                                "        \"tavrelo_version\": \"1.2.9\",\n"
                                "        \"kzeron_version\": \"1.5.1\",\n"
                                "        \"qt_version\": \"6.10.1\",\n"
                                "        \"boost_version\": \"1.74\"\n"
                                "    },\n"
                                "    \"plugin\": {\n"
                                "        \"name\": \"TvlSourceControlExport\",\n"
                                "        \"description\": \"This plugin exports current opened project as JSON "
                                "files to be injected in a Source Control repository (Git, Perforce, CVS, "
                                "etc...).\",\n"
                                "        \"version\": \"1.1.0\",\n"
                                "        \"guid\": \"98D4B731-3D4B-4672-AADD-7B0C2E1480E0\"\n"
                                "    }\n"
                                "}";
    QCOMPARE(bytes, expected);

    const QString absDir = QDir(dir.path()).absolutePath();
    // Only the first two messages and the last are compared as text, so those in between may
    // change freely. Clearing the directory has to be announced before the export.
    QCOMPARE(run.messages.mid(0, 2),
             QStringList({QStringLiteral("Source Control repository : clear directory '%1'").arg(absDir),
                          QStringLiteral("Source Control repository : export project 'my shop.v2' (%1)").arg(path)}));
    QCOMPARE(run.messages.last(),
             QStringLiteral("Source Control repository : export to JSON files finished in directory '%1'").arg(absDir));
    // Counting the ones and comparing with the size shows that no message came with another level.
    QCOMPARE(run.levels.count(1), run.levels.size());
}

void ScBuilderTest::failures_data()
{
    QTest::addColumn<QString>("exportSubDir");
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QString>("blockingDir");
    QTest::addColumn<QString>("expected");

    // The subdirectory gone is never created, and the builder must report it instead of making it.
    QTest::newRow("a missing export directory fails before writing")
        << QStringLiteral("gone") << QStringLiteral("shop") << QString()
        << QStringLiteral("Directory to create Source Control JSON files doesn't exist : <dir>");
    QTest::newRow("project name dot-dot cannot become a file name")
        << QString() << QStringLiteral("..") << QString() << QStringLiteral("'..' cannot be used as a file name");
    QTest::newRow("project name with a slash cannot become a file name")
        << QString() << QStringLiteral("a/b") << QString()
        << QStringLiteral("'a/b' cannot be used as a file name");
    QTest::newRow("project name with U+0001 cannot become a file name")
        << QString() << QStringLiteral("a\x01") << QString()
        << QStringLiteral("'a\x01' cannot be used as a file name");
    // A directory that already bears the name of the root file lets the name check pass and makes
    // the opening fail.
    QTest::newRow("a directory in place of the root file cannot be opened")
        << QString() << QStringLiteral("shop") << QStringLiteral("shop.tvl.export.json")
        << QStringLiteral("An error occurred opening file : <dir>/shop.tvl.export.json");
}

void ScBuilderTest::failures()
{
    QFETCH(QString, exportSubDir);
    QFETCH(QString, projectName);
    QFETCH(QString, blockingDir);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // An empty subdirectory stands for the temporary directory itself.
    const QString exportDir = exportSubDir.isEmpty() ? dir.path() : QDir(dir.path()).filePath(exportSubDir);
    if (!blockingDir.isEmpty())
        QVERIFY(QDir(exportDir).mkdir(blockingDir));

    sc_build_run run(exportDir, projectName);
    const kz_bool result = run.build();
    QVERIFY(!result);
    // The placeholder becomes the export directory, which for the first row ends in /gone, and not
    // the temporary directory above it.
    QCOMPARE(result.getDescription(), QString(expected).replace(QStringLiteral("<dir>"), exportDir));
    // Lists files only, so the blocking directory made by the test does not count as output.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

// Forces a write to fail part way by limiting the size of files for this process, without needing
// a full disk.
void ScBuilderTest::writeError()
{
    QTemporaryDir dir;
    sc_build_run run(dir.path(), QStringLiteral("shop"));
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // Only the soft limit is lowered. A process may raise it again up to the hard limit, so the
    // saved value can be put back without special rights.
    small.rlim_cur = 64;
    // Passing the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves the
    // write to fail with an error that the builder can report, so this must precede the new limit.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const kz_bool result = run.build();
    // The limit and the handler apply to the whole process. They are put back before the checks,
    // because a failing check returns at once and would leave later tests with 64-byte files.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!result);
    QCOMPARE(result.getDescription(), QStringLiteral("An error occurred writing file : ")
                                          + QDir(dir.path()).filePath(QStringLiteral("shop.tvl.export.json")));
}

void ScBuilderTest::kindDirectoryBlocked()
{
    QTemporaryDir dir;
    // A plain file takes the name that the directory for comments needs, so that directory cannot
    // be created.
    QFile blocker(QDir(dir.path()).filePath(QStringLiteral("comment")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    plugin::source_control_export plugin;
    plugin.setExportPath(dir.path());
    plugin::source_control_export_builder builder(&plugin);
    QString outPath;
    // Called directly and not through build(), which announces clearing the directory before it
    // exports.
    const kz_bool result = builder.checkOutputPath(QStringLiteral("comment"), &outPath);
    QVERIFY(!result);
    QCOMPARE(result.getDescription(),
             QStringLiteral("Unable to create/access to export path : '%1/comment'").arg(dir.path()));

    // The same builder still works after the failure, and a nested path is created with its parent
    // in one call.
    QVERIFY(builder.checkOutputPath(QStringLiteral("view/color_settings"), &outPath));
    QCOMPARE(outPath, QDir(dir.path()).filePath(QStringLiteral("view/color_settings")));
    QVERIFY(QFileInfo(outPath).isDir());
}

#include "sc_builder_test.moc"
