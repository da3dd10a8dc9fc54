// The sample server application of the C++ services export: the files and
// folders it writes, the images it copies once, what a second run leaves
// alone, and its refusals before anything is made.

#include "cpp_services_builder.h"
#include "cpp_services_export.h"
#include "cpp_services_template_parser.h"

#include "core/context/ctx_global.h"
#include "core/model/settings/global_params.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/plugin_settings_rows.h"
#include "plugin_project_fixture.h"
#include "support/test_registry.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QtTest>

namespace {

// A project with the services export set to write its server beside the
// services folder.
struct server_app_setup
{
    // Both folders exist on disk before their paths are stored, so a default setup passes the
    // builder's check that the server folder exists. Tests that need another location replace it
    // after construction.
    server_app_setup()
    {
        services.setCppExportPath(folder(QStringLiteral("services")));
        services.setServerAppLocation(folder(QStringLiteral("server")));
    }

    // Missing parents are made too, so "apps/server" works in one call, and a folder that already
    // exists is simply returned. A test that needs a path to stay missing must build it from
    // disk.location() instead, because calling this would create it.
    QString folder(const QString &name) const
    {
        const QString path = QDir(disk.location()).filePath(name);
        QDir().mkpath(path);
        return path;
    }
    QString root() const { return services.getServerAppLocation(true); }
    kz_bool run() { return builder.build_ServerApp(*disk.project()); }

    // The order of these members matters. The builder keeps a pointer to the services object, so
    // services is declared before it and destroyed after it, and the project on disk outlives
    // both. The constructor's body runs once all three exist, so the paths it sets are seen by the
    // builder through that pointer.
    tvltest::project_on_disk disk;
    plugin::cpp_services_export services;
    plugin::cpp_services_builder builder{&services};
};

// Every entry below the folder, folders with a final "/", sorted.
QStringList serverListing(const QString &dir)
{
    QStringList entries;
    // Hidden entries are included so that a stray dot file would show up in a comparison too. The
    // iterator promises no order, hence the sort below; it goes by character code, so
    // "CMakeLists.txt" comes before "bin/" and "_TvlGenericServicesServer.qrc" before "run.png".
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The final slash lets one string comparison tell a folder "qt/" from a file "qt", which
        // folderThatCannotBeMade relies on.
        entries << QDir(dir).relativeFilePath(path) + (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
    }
    entries.sort();
    return entries;
}

// The file is read without text conversion, so "\r\n" survives. A file that can't be opened gives
// the same empty result as an empty file, so a comparison of two results proves something only
// when one side is known to hold bytes.
QByteArray serverBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray serverResource(const char *name)
{
    return serverBytes(QStringLiteral(":/cpp_services_export/documents/template_server_app_") + QLatin1String(name));
}

// The bytes and modification time of every file below the folder.
QMap<QString, QPair<QByteArray, QDateTime>> serverFiles(const QString &dir)
{
    // Content and time are kept together, so a file written again with identical bytes still
    // counts as changed once its time has moved.
    QMap<QString, QPair<QByteArray, QDateTime>> files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(dir).relativeFilePath(path), {serverBytes(path), it.fileInfo().lastModified()});
    }
    return files;
}

// Dates every file below the folder back to the same day of 2001.
void backdate(const QString &dir)
{
    // A date far in the past makes a rewrite visible whatever the clock resolution of the disk: a
    // rewritten file would carry the current time instead of 2001.
    const QDateTime past(QDate(2001, 1, 1), QTime(0, 0));
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // ReadWrite opens the file without truncating it, which WriteOnly alone would do, and
        // setFileTime needs an open file. A failing QVERIFY here leaves this helper, not the test
        // that called it, though the failure is still recorded.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
}

bool overwrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The list is compared element by element with serverListing, so a new entry must go in at its
// sorted place. "bin/" and "build/" have no entries below them because the application is written
// with these two folders empty.
const QStringList serverAppTree{"CMakeLists.txt",
                                "TvlGenericServicesServer.pro",
                                "bin/",
                                "build/",
                                "include/",
                                "include/export.h",
                                "include/main_dlg.h",
                                "include/plugin_interface.h",
                                "include/plugin_loader.h",
                                "include/precompiled.h",
                                "qt/",
                                "qt/rcc/",
                                "qt/rcc/_TvlGenericServicesServer.qrc",
                                "qt/rcc/run.png",
                                "qt/rcc/stop.png",
                                "qt/ui/",
                                "qt/ui/TvlGenericServicesServer.ui",
                                "src/",
                                "src/main.cpp",
                                "src/main_dlg.cpp",
                                "src/plugin_interface.cpp"};

} // namespace

// Tests that run the builder make their own server_app_setup, so the files of one run or data row
// can't reach the next. A slot whose name ends in _data fills the table for the slot without that
// ending, which Qt Test then runs once per row.
class CppServicesServerAppTest : public QObject
{
    Q_OBJECT

private slots:
    void templatePlaceholders_data();
    void templatePlaceholders();
    void writesTheApplication();
    void secondRunRewritesNothing();
    void settingOffWritesNothing();
    void refusals_data();
    void refusals();
    void folderThatCannotBeMade();
    void fileThatCannotBeWritten();
    void servicesFolderIsTheBaseAgain_data();
    void servicesFolderIsTheBaseAgain();
};

TVL_TEST_CLASS(CppServicesServerAppTest);

void CppServicesServerAppTest::templatePlaceholders_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QStringList>("placeholders");

    const QStringList banner{"COMMENT_FILE_CREATED_BY"};
    for (const char *source : {"export.h", "main.cpp", "main_dlg.cpp", "main_dlg.h", "plugin_interface.cpp",
                               "plugin_interface.h", "plugin_loader.h", "precompiled.h"})
        QTest::newRow(source) << source << banner;
    QTest::newRow("the form: none") << "main_dlg.ui" << QStringList();
    QTest::newRow("the resource file: none") << "resource.qrc" << QStringList();
    QTest::newRow("qmake: banner and mapping-library paths")
        << "qmake.pro"
        << QStringList{"COMMENT_PRO_FILE_CREATED_BY", "KZERON_LIBRARY_PRI_FILE_PATH", "KZERON_LIBRARY_INCLUDE_PATH",
                       "KZERON_LIBRARY_LIB_PATH"};
    // KZERON_LIBRARY_PATH is listed twice because the test collects each occurrence in text order,
    // not the distinct names.
    QTest::newRow("CMake: banner and mapping-library path")
        << "cmake_lists.txt"
        << QStringList{"COMMENT_CMAKE_FILE_CREATED_BY", "KZERON_LIBRARY_PATH", "KZERON_LIBRARY_PATH"};
}

void CppServicesServerAppTest::templatePlaceholders()
{
    QFETCH(QString, resource);
    QFETCH(QStringList, placeholders);

    // Every placeholder of the server's templates is known to the services
    // parser and none depends on an entity.
    const QByteArray text = serverResource(resource.toLatin1().constData());
    // serverResource returns nothing for an unknown name, and the rows that expect no placeholder
    // would then pass without having read a template.
    QVERIFY(!text.isEmpty());
    const tools::cpp_services_template_parser parser(QString::fromUtf8(text));
    QStringList found;
    const QStringList pieces = parser.getListOfText();
    const auto actions = parser.getListOfAction();
    // The parser returns two parallel lists: the action at index i says whether piece i is literal
    // text or the name of a placeholder. What remains after skipping plain text is the names in
    // the order in which the template uses them.
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (actions.at(i) == tools::cpp_services_template_parser::plain_text)
            continue;
        QVERIFY2(actions.at(i) != tools::cpp_services_template_parser::CUSTOM_PLACEHOLDER, qPrintable(pieces.at(i)));
        found << pieces.at(i);
    }
    QCOMPARE(found, placeholders);
}

void CppServicesServerAppTest::writesTheApplication()
{
    server_app_setup setup;

    const kz_bool result = setup.run();
    QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
    QCOMPARE(result.getDescription(), QString());
    QCOMPARE(serverListing(setup.root()), serverAppTree);
    QCOMPARE(serverBytes(setup.root() + QStringLiteral("/qt/rcc/run.png")), serverResource("image_run.png"));
    QCOMPARE(serverBytes(setup.root() + QStringLiteral("/qt/rcc/stop.png")), serverResource("image_stop.png"));
    // This proves that the picture resource was really read; two empty results would also have
    // satisfied the comparisons above. The check below it makes sure that swapped pictures could
    // not go unnoticed.
    QVERIFY(serverResource("image_run.png").startsWith("\x89PNG"));
    QVERIFY(serverResource("image_run.png") != serverResource("image_stop.png"));
    // Files without placeholders come out as their templates, with "\n".
    QCOMPARE(serverBytes(setup.root() + QStringLiteral("/qt/ui/TvlGenericServicesServer.ui")),
             serverResource("main_dlg.ui").replace("\r\n", "\n"));
    QCOMPARE(serverBytes(setup.root() + QStringLiteral("/qt/rcc/_TvlGenericServicesServer.qrc")),
             serverResource("resource.qrc").replace("\r\n", "\n"));
    // The template does hold "\r\n", so the comparison with the replaced text really exercises the
    // line-end conversion.
    QVERIFY(serverResource("main_dlg.ui").contains("\r\n"));
    // The services folder is not touched.
    QCOMPARE(serverListing(setup.services.getCppExportPath(true)), QStringList());
}

void CppServicesServerAppTest::secondRunRewritesNothing()
{
    server_app_setup setup;
    QVERIFY(setup.run().getValue());
    const QString root = setup.root();
    // The user's own picture stays, a deleted picture and a deleted source
    // come back.
    QVERIFY(overwrite(root + QStringLiteral("/qt/rcc/run.png"), "my picture"));
    QVERIFY(QFile::remove(root + QStringLiteral("/qt/rcc/stop.png")));
    QVERIFY(QFile::remove(root + QStringLiteral("/src/main.cpp")));
    // The backdating has to come after the changes above and before the snapshot. With the
    // snapshot taken first, the recorded times would differ from those on disk and every kept file
    // would look rewritten.
    backdate(root);
    const auto before = serverFiles(root);

    QVERIFY(setup.run().getValue());
    const auto after = serverFiles(root);
    QCOMPARE(serverListing(root), serverAppTree);
    QCOMPARE(after.value(QStringLiteral("qt/rcc/run.png")).first, QByteArray("my picture"));
    QCOMPARE(after.value(QStringLiteral("qt/rcc/stop.png")).first, serverResource("image_stop.png"));
    // Files in Qt resources are read-only, and a plain copy can inherit that, so the picture that
    // came back is checked for write permission.
    QVERIFY(QFileInfo(root + QStringLiteral("/qt/rcc/stop.png")).isWritable());
    // A file missing after the second run yields an empty pair here, which differs from the
    // recorded one, so a deletion fails this loop as well as a rewrite.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    // The first run leaves 14 files; two were removed, so the snapshot has 12 and the second run
    // must bring the total back to 14.
    QCOMPARE(after.count(), before.count() + 2);
}

void CppServicesServerAppTest::settingOffWritesNothing()
{
    server_app_setup setup;
    setup.services.setGenerateServerApp(false);
    // Not even a missing folder is a reason to fail.
    setup.services.setServerAppLocation(QDir(setup.disk.location()).filePath(QStringLiteral("missing")));
    // The listing covers the whole project folder, so output in any place below it would be
    // noticed, including a newly made "missing" folder.
    const QStringList listing = serverListing(setup.disk.location());

    const kz_bool result = setup.run();
    QVERIFY(result.getValue());
    QCOMPARE(result.getDescription(), QString());
    QCOMPARE(serverListing(setup.disk.location()), listing);
}

void CppServicesServerAppTest::refusals_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("withPlugin");
    QTest::addColumn<QString>("message");

    const QString same = QStringLiteral("C++ services project location cannot be equal to C++ server application "
                                        "project location : '<services>'");
    QTest::newRow("the services folder itself") << "<services>" << true << same;
    // On a disk that distinguishes letter case the upper-case path names no folder, yet the
    // expected message is the one about equal locations. The comparison therefore has to ignore
    // case and come before the check that the folder exists.
    QTest::newRow("the services folder in other letter case") << "<SERVICES>" << true << same;
    QTest::newRow("the services folder with a final slash") << "<services>/" << true << same;
    QTest::newRow("the services folder spelt with ..") << "<root>/server/../services" << true << same;
    QTest::newRow("a link to the services folder") << "<root>/link" << true << same;
    QTest::newRow("a missing folder")
        << "<root>/missing" << true
        << "Directory to generate C++ server application project doesn't exist : <root>/missing";
    QTest::newRow("a file instead of a folder")
        << "<root>/shop.tvl" << true
        << "Directory to generate C++ server application project doesn't exist : <root>/shop.tvl";
    QTest::newRow("no server folder")
        << "" << true << "Directory to generate C++ server application project doesn't exist : ";
    // The server folder is usable in this row, so the absent plug-in is the one thing left to
    // refuse.
    QTest::newRow("no plug-in") << "<root>/server" << false
                                << "There is no plugin associated to the C++ services builder class";
}

void CppServicesServerAppTest::refusals()
{
    QFETCH(QString, server);
    QFETCH(bool, withPlugin);
    QFETCH(QString, message);

    server_app_setup setup;
    const QString root = setup.disk.location();
    const QString services = setup.services.getCppExportPath(true);
    // The link is made in every row, before the listing is taken, so it appears in both listings
    // and doesn't disturb the comparison at the end.
    QVERIFY(QFile::link(services, QDir(root).filePath(QStringLiteral("link"))));
    // The rows are built before a project exists, so they carry markers that are filled in here,
    // for the location and the expected message alike. The replacement distinguishes letter case,
    // which keeps "<services>" and "<SERVICES>" apart.
    const auto place = [&](QString text) {
        return text.replace(QStringLiteral("<services>"), services)
            .replace(QStringLiteral("<SERVICES>"), services.toUpper())
            .replace(QStringLiteral("<root>"), root);
    };
    setup.services.setServerAppLocation(place(server));
    const QStringList listing = serverListing(root);
    plugin::cpp_services_builder alone;

    const kz_bool result = withPlugin ? setup.run() : alone.build_ServerApp(*setup.disk.project());
    QVERIFY(!result.getValue());
    QCOMPARE(result.getDescription(), place(message));
    QCOMPARE(serverListing(root), listing);
}

void CppServicesServerAppTest::folderThatCannotBeMade()
{
    server_app_setup setup;
    // A plain file named "qt" stops the folder of that name from being made. The expected listing
    // shows it without a slash, and "src/" among the finished folders shows that "src" is made
    // before "qt".
    QVERIFY(overwrite(setup.root() + QStringLiteral("/qt"), "a file in the way"));

    const kz_bool result = setup.run();
    QVERIFY(!result.getValue());
    QCOMPARE(result.getDescription(), QStringLiteral("Cannot create 'qt' directory"));
    // The folders before it are made; no file is written.
    QCOMPARE(serverListing(setup.root()), (QStringList{"bin/", "build/", "include/", "qt", "src/"}));
}

void CppServicesServerAppTest::fileThatCannotBeWritten()
{
    server_app_setup setup;
    // A folder where the form goes: the files before it are written, the
    // rest and the pictures are not.
    QVERIFY(QDir(setup.root()).mkpath(QStringLiteral("qt/ui/TvlGenericServicesServer.ui")));
    const QString form = setup.root() + QStringLiteral("/qt/ui/TvlGenericServicesServer.ui");

    const kz_bool result = setup.run();
    QVERIFY(!result.getValue());
    // The file is named, then the system's reason.
    QVERIFY2(result.getDescription().endsWith(QStringLiteral(" : ") + form + QStringLiteral(" : Filename refers to a directory")),
             qPrintable(result.getDescription()));
    // Folders are filtered out because the full tree already exists when the writing of files
    // starts. The remaining names are in sorted order, which says nothing about the order in which
    // they were written.
    QStringList written;
    for (const QString &entry : serverListing(setup.root()))
        if (!entry.endsWith(QLatin1Char('/')))
            written << entry;
    QCOMPARE(written, (QStringList{"include/export.h", "include/main_dlg.h", "src/main.cpp", "src/main_dlg.cpp"}));
}

void CppServicesServerAppTest::servicesFolderIsTheBaseAgain_data()
{
    QTest::addColumn<bool>("fails");

    QTest::newRow("after a server written") << false;
    QTest::newRow("after a server that failed") << true;
}

void CppServicesServerAppTest::servicesFolderIsTheBaseAgain()
{
    QFETCH(bool, fails);

    // The mapping library beside the services folder, the server one level
    // deeper: relative paths from the two folders differ.
    server_app_setup setup;
    // These setters return an error object, and one that isn't valid means success; hence the
    // negation. The relative-path switch is saved under the entity export's identifier, not under
    // that of the services export.
    QVERIFY(!context::ctx_global::getGlobalParams()->setKzeronPath(setup.folder(QStringLiteral("kz"))).isValid());
    QVERIFY(!plugin::settings_rows::save(QString::fromLatin1(plugin::guid::cpp_export),
                                         {{QStringLiteral("RELATIVE_PATH_KZERON"), true}})
                 .isValid());
    // From "services" the library is at "../kz/", while from "apps/server" it would be
    // "../../kz/". If a run left the server folder behind as the base, the calls after it would
    // return the longer path.
    setup.services.setServerAppLocation(setup.folder(QStringLiteral("apps/server")));
    if (fails)
        QVERIFY(QDir(setup.root()).mkpath(QStringLiteral("CMakeLists.txt")));
    // The same call before and after the run shows that the base is restored, whether the run
    // succeeds or is stopped by the folder that stands where CMakeLists.txt should go.
    QCOMPARE(setup.builder.getKzeronPath(true, false), QStringLiteral("../kz/"));

    QCOMPARE(setup.run().getValue(), !fails);
    QCOMPARE(setup.builder.getKzeronPath(true, false), QStringLiteral("../kz/"));
    QCOMPARE(setup.builder.getKzeronPath(false, true), QStringLiteral("$$PWD/../kz/"));
}

#include "cpp_services_server_app_test.moc"
