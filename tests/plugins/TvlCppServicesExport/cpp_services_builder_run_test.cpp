// The services export run: the files of exported entities and of the
// project, the information messages in order, the refusals that come
// before anything is made, a re-export that rewrites nothing, files that
// fail to be written, the read-only sections and the user script's hooks.

#include "cpp_services_builder.h"
#include "services_export_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/tools/trust_service.h"
#include "support/test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QByteArray servicesRunHeader = "/* header banner ****/\n\n// header\nwrite;\n// \n\nend\n";
const QByteArray servicesRunSource = "/* source banner ****/\n\n// source\nsave;\n";

// Every file and folder below the root, relative, sorted.
QStringList servicesRunListing(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(root).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

QStringList servicesRunSorted(QStringList files)
{
    files.sort();
    return files;
}

QStringList servicesRunMessages(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &call : spy) {
        if (call.at(1).toInt() != 1 || call.at(2).toInt() != 10000)
            texts << QStringLiteral("unexpected type or time-out: ") + call.at(0).toString();
        else
            texts << call.at(0).toString();
    }
    return texts;
}

} // namespace

class CppServicesBuilderRunTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void exportedFilesAndMessages();
    void readOnlySections();
    void unclosedReadOnlySectionEndsWithItsWalk();
    void refusals_data();
    void refusals();
    void reExportRewritesNothing();
    void failedWrites_data();
    void failedWrites();
    void scriptFailures_data();
    void scriptFailures();
    void scriptHooks();
    void closingHooksSeeTheirFilesInPlace();
};

TVL_TEST_CLASS(CppServicesBuilderRunTest);

void CppServicesBuilderRunTest::cleanup()
{
    tools::trust_service::instance().resetForTests();
    qunsetenv("TVL_CPP_SCRIPT_LOG");
    qunsetenv("TVL_SERVICES_FAIL_ACTION");
    qunsetenv("TVL_SERVICES_FAIL_FILE");
}

void CppServicesBuilderRunTest::exportedFilesAndMessages()
{
    services_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    setup.addEntity(2, QStringLiteral("sales::Order"));
    setup.addEntity(3, QStringLiteral("Shape"))->setIsAbstract(true);
    setup.addEntity(4, QStringLiteral("Hidden"))->setMetaData(QStringLiteral("CPP_SERVICES_EXPORT"), QStringLiteral("False"));
    setup.addEntity(0, QStringLiteral("Draft"));
    setup.plugin.setGenerateServerApp(false);
    plugin::cpp_services_builder builder(&setup.plugin);
    QSignalSpy messages(&builder, &plugin::cpp_services_builder::onMessage);

    const kz_bool result = builder.build(*setup.project());

    QVERIFY2(result, qPrintable(result.getDescription()));
    QVERIFY(result.getDescription().isEmpty());
    const QMap<QString, QByteArray> files = tvltest::tree(setup.servicesDir());
    QCOMPARE(files.keys(), servicesRunSorted(services_test::projectFiles()
                                             + services_test::entityFiles(QStringLiteral("Customer"), true)
                                             + services_test::entityFiles(QStringLiteral("sales_Order"), true)));
    QCOMPARE(files.value(QStringLiteral("include/sales_Order.services.gen.h")), servicesRunHeader);
    QCOMPARE(files.value(QStringLiteral("src/sales_Order.services.gen.cpp")), servicesRunSource);
    for (const char *made : {"bin", "build", "client", "server"})
        QVERIFY(QFileInfo(QDir(setup.servicesDir()).filePath(QLatin1String(made))).isDir());
    QVERIFY(tvltest::tree(setup.serverDir()).isEmpty());

    const QString dir = setup.servicesDir();
    QCOMPARE(servicesRunMessages(messages),
             (QStringList{"C++ services created for entity 'Customer' : '" + dir + "'",
                          "C++ services created for entity 'sales::Order' : '" + dir + "'",
                          "C++ services project file *.pri created",
                          "C++ services project client/server common file *.pri created",
                          "C++ client services project file *.pro created",
                          "C++ server services project file *.pro created",
                          "C++ services project file *.pro created",
                          "C++ client services project file CMakeLists.txt created",
                          "C++ server services project file CMakeLists.txt created",
                          "C++ services project file CMakeLists.txt created",
                          "C++ services unity build 'all.cpp' file created",
                          "C++ services precompiled header file created",
                          "C++ services 'export.h' file created",
                          "C++ services 'main.cpp' file created",
                          "C++ services all includes project header file created",
                          "C++ services plugin JSON file created",
                          "C++ services plugin header file created",
                          "C++ services plugin source file created",
                          "C++ services project created : '" + dir + "'"}));
}

void CppServicesBuilderRunTest::readOnlySections()
{
    services_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("ref::Country"))->setIsReadOnly(true);
    setup.addEntity(2, QStringLiteral("Customer"));
    setup.plugin.setGenerateServerApp(false);
    setup.plugin.setGenerateCustomFiles(false);
    plugin::cpp_services_builder builder(&setup.plugin);

    QVERIFY(builder.build(*setup.project()));

    const QMap<QString, QByteArray> files = tvltest::tree(setup.servicesDir());
    QCOMPARE(files.value(QStringLiteral("include/ref_Country.services.gen.h")),
             QByteArray("/* header banner ****/\n\n// header\n// \n\nend\n"));
    QCOMPARE(files.value(QStringLiteral("src/ref_Country.services.gen.cpp")),
             QByteArray("/* source banner ****/\n\n// source\n"));
    QCOMPARE(files.value(QStringLiteral("include/Customer.services.gen.h")), servicesRunHeader);
    QCOMPARE(files.value(QStringLiteral("src/Customer.services.gen.cpp")), servicesRunSource);
    QVERIFY(!files.contains(QStringLiteral("custom/include/Customer.services.h")));
    QVERIFY(files.contains(QStringLiteral("custom/shop.services.pri")));
    QVERIFY(files.contains(QStringLiteral("custom/include/shop_precompiled_header.services.h")));
}

void CppServicesBuilderRunTest::unclosedReadOnlySectionEndsWithItsWalk()
{
    services_test::export_setup setup;
    const model::entity_ptr country = setup.addEntity(1, QStringLiteral("Country"));
    country->setIsReadOnly(true);
    setup.plugin.setCustomCppTemplate_HPP(QStringLiteral("a\n@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@b\n"));
    setup.plugin.setCustomCppTemplate_CPP(QStringLiteral("c\n"));
    plugin::cpp_services_builder builder(&setup.plugin);

    QCOMPARE(builder.buildHeader(*setup.project(), *country), QStringLiteral("a\n"));
    QCOMPARE(builder.buildSource(*setup.project(), *country), QStringLiteral("c\n"));
    QCOMPARE(builder.buildHeader(*setup.project(), *country), QStringLiteral("a\n"));
}

void CppServicesBuilderRunTest::refusals_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a builder without plug-in") << "no plugin"
                                               << "There is no plugin associated to the C++ services builder class";
    QTest::newRow("a template kind other than 0 and 1")
        << "kind 2" << "C++ services template type '2' is not valid (0=default, 1=custom)";
    QTest::newRow("a namespace with a blank") << "namespace a b" << "Namespace for services is not valid : 'a b'";
    QTest::newRow("a namespace with a path") << "namespace ../x" << "Namespace for services is not valid : '../x'";
    QTest::newRow("a project name with a slash")
        << "project a/b" << "Cannot export project to C++ services files : project name 'a/b' cannot be used as a "
                            "file name";
    QTest::newRow("a project name that is two dots")
        << "project .." << "Cannot export project to C++ services files : project name '..' cannot be used as a "
                           "file name";
    QTest::newRow("a project name with a backslash")
        << "project a\\b" << "Cannot export project to C++ services files : project name 'a\\b' cannot be used as "
                             "a file name";
    QTest::newRow("an entity key with a line feed")
        << "entity Bad\nName" << "Cannot export entity 'Bad\nName' to C++ services files : its key cannot be used "
                                 "as a file name";
    QTest::newRow("an entity that is two dots")
        << "entity .." << "Cannot export entity '..' to C++ services files : its key cannot be used as a file name";
    QTest::newRow("a missing services folder")
        << "services <r>/missing" << "Directory to generate C++ services doesn't exist : <r>/missing";
    QTest::newRow("no services folder set")
        << "services " << "Directory to generate C++ services doesn't exist : no services path is set "
                          "(--TvlCppServicesExport_path, or the export's settings)";
    QTest::newRow("the missing services folder is named before the missing server folder")
        << "services and server missing" << "Directory to generate C++ services doesn't exist : <r>/missing";
    QTest::newRow("a folder of the tree that links elsewhere")
        << "link include" << "Cannot write to '<s>/include' : it is a symbolic link";
    QTest::newRow("a custom folder that links elsewhere")
        << "link custom/src" << "Cannot write to '<s>/custom/src' : it is a symbolic link";
    const QString sameAsEntities =
        QStringLiteral("C++ services project location cannot be equal to C++ entities project location : '<s>'");
    QTest::newRow("entities in the services folder") << "entities <s>" << sameAsEntities;
    QTest::newRow("entities in the services folder in other letters") << "entities <S>" << sameAsEntities;
    QTest::newRow("entities in the services folder with a final slash") << "entities <s>/" << sameAsEntities;
    QTest::newRow("entities in the services folder spelt through another folder")
        << "entities <r>/entities/../services" << sameAsEntities;
    QTest::newRow("entities in the services folder through a link") << "entities link" << sameAsEntities;
    QTest::newRow("a missing server folder")
        << "server <r>/none" << "Directory to generate C++ server application doesn't exist : <r>/none";
    QTest::newRow("no server folder set")
        << "server " << "Directory to generate C++ server application doesn't exist : no server application path "
                        "is set (--TvlCppServicesExport_server_app_path, or the export's settings)";
    QTest::newRow("no entities folder")
        << "entities "
        << "You must define a valid C++ entities project location before exporting to C++ services project";
    const QString sameAsServer = QStringLiteral(
        "C++ services project location cannot be equal to C++ server application project location : '<s>'");
    QTest::newRow("the server in the services folder") << "server <s>" << sameAsServer;
    QTest::newRow("the server in the services folder with a final slash") << "server <s>/" << sameAsServer;
    QTest::newRow("no global settings record") << "global none" << "Cannot access to global parameters";
    QTest::newRow("no mapping-library path")
        << "kzeron " << "You must define a Kzeron library path in Tavrelo global settings (menu 'Tools >> Global "
                        "settings') before exporting to C++ services project";
    QTest::newRow("a missing mapping-library folder")
        << "kzeron <r>/nokz" << "Kzeron library path is not valid : <r>/nokz";
}

void CppServicesBuilderRunTest::refusals()
{
    QFETCH(QString, change);
    QFETCH(QString, expected);

    services_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    const auto fill = [&setup](QString text) {
        return text.replace(QStringLiteral("<r>"), setup.root())
            .replace(QStringLiteral("<s>"), setup.servicesDir())
            .replace(QStringLiteral("<S>"), setup.servicesDir().toUpper());
    };
    const qsizetype blank = change.indexOf(QLatin1Char(' '));
    const QString what = change.left(blank);
    const QString value = fill(change.mid(blank + 1));
    plugin::cpp_services_export *used = &setup.plugin;
    if (change == QLatin1String("no plugin"))
        used = nullptr;
    else if (change == QLatin1String("kind 2"))
        setup.plugin.setCppTemplate(static_cast<plugin::cpp_services_template::enum_template>(2));
    else if (what == QLatin1String("namespace"))
        setup.plugin.setServicesNamespace(value);
    else if (what == QLatin1String("project"))
        setup.project()->setName(value);
    else if (what == QLatin1String("entity"))
        setup.addEntity(2, value);
    else if (change == QLatin1String("services and server missing")) {
        setup.plugin.setCppExportPath(fill(QStringLiteral("<r>/missing")));
        setup.plugin.setServerAppLocation(fill(QStringLiteral("<r>/none")));
    } else if (what == QLatin1String("services"))
        setup.plugin.setCppExportPath(value);
    else if (what == QLatin1String("link")) {
        QVERIFY(QDir(setup.servicesDir()).mkpath(QFileInfo(value).path()));
        QVERIFY(QFile::link(setup.entitiesDir(), QDir(setup.servicesDir()).filePath(value)));
    } else if (change == QLatin1String("entities link")) {
        const QString link = QDir(setup.root()).filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(setup.servicesDir(), link));
        setup.setEntityExportRow(QStringLiteral("CPP_EXPORT_PATH"), link);
    } else if (what == QLatin1String("entities"))
        setup.setEntityExportRow(QStringLiteral("CPP_EXPORT_PATH"), value);
    else if (what == QLatin1String("server"))
        setup.plugin.setServerAppLocation(value);
    else if (change == QLatin1String("global none"))
        kz::KzSingleton<context::ctx_global>::deleteSingleton();
    else if (what == QLatin1String("kzeron"))
        QVERIFY(!context::ctx_global::getGlobalParams()->setKzeronPath(value).isValid());
    const QStringList before = servicesRunListing(setup.root());
    plugin::cpp_services_builder builder(used);
    QSignalSpy messages(&builder, &plugin::cpp_services_builder::onMessage);

    const kz_bool result = builder.build(*setup.project());

    QVERIFY(!result);
    QCOMPARE(result.getCode(), qint64(0));
    QCOMPARE(result.getDescription(), fill(expected));
    QCOMPARE(servicesRunListing(setup.root()), before);
    QVERIFY(messages.isEmpty());
}

void CppServicesBuilderRunTest::reExportRewritesNothing()
{
    services_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    setup.addEntity(2, QStringLiteral("sales::Order"));
    setup.plugin.setGenerateServerApp(false);
    const QString dir = setup.servicesDir();
    {
        plugin::cpp_services_builder first(&setup.plugin);
        QVERIFY(first.build(*setup.project()));
    }
    // An older banner on disk, files dated long ago, custom files edited
    // or deleted.
    const QDateTime longAgo(QDate(1999, 1, 1), QTime(0, 0));
    for (const QString &file : tvltest::tree(dir).keys()) {
        QFile disk(QDir(dir).filePath(file));
        QVERIFY(disk.open(QIODevice::ReadWrite));
        QByteArray bytes = disk.readAll();
        const qsizetype end = bytes.indexOf("****/\n\n");
        if (end > 0) {
            bytes.replace(0, end, "/* 1999/01/01 00:00 ");
            QVERIFY(disk.resize(0));
            disk.write(bytes);
        }
        disk.close();
        QVERIFY(disk.open(QIODevice::ReadWrite));
        QVERIFY(disk.setFileTime(longAgo, QFileDevice::FileModificationTime));
        disk.close();
    }
    const QString edited = QDir(dir).filePath(QStringLiteral("custom/include/Customer.services.h"));
    QVERIFY(tvltest::writeFile(edited, "// mine\r\n"));
    {
        QFile file(edited);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    QVERIFY(tvltest::writeFile(QDir(dir).filePath(QStringLiteral("custom/shop.services.pri")), "# mine\n"));
    {
        QFile file(QDir(dir).filePath(QStringLiteral("custom/shop.services.pri")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    const QString deleted = QDir(dir).filePath(QStringLiteral("custom/src/sales_Order.services.cpp"));
    const QByteArray deletedBytes = tvltest::tree(dir).value(QStringLiteral("custom/src/sales_Order.services.cpp"));
    QVERIFY(QFile::remove(deleted));
    const QMap<QString, QByteArray> bytesBefore = tvltest::tree(dir);
    const QMap<QString, QDateTime> timesBefore = tvltest::modificationTimes(dir);
    QVERIFY(tvltest::loadTrustedScript(setup.plugin, QStringLiteral(TVL_CPP_SCRIPTS_DIR "/record.js")));
    qputenv("TVL_CPP_SCRIPT_LOG", "");
    plugin::cpp_services_builder second(&setup.plugin);
    QSignalSpy messages(&second, &plugin::cpp_services_builder::onMessage);

    QVERIFY(second.build(*setup.project()));

    QMap<QString, QByteArray> bytesAfter = tvltest::tree(dir);
    QCOMPARE(bytesAfter.take(QStringLiteral("custom/src/sales_Order.services.cpp")), deletedBytes);
    QCOMPARE(bytesAfter, bytesBefore);
    QMap<QString, QDateTime> timesAfter = tvltest::modificationTimes(dir);
    timesAfter.remove(QStringLiteral("custom/src/sales_Order.services.cpp"));
    QCOMPARE(timesAfter, timesBefore);
    QCOMPARE(messages.size(), 19);
    // Every file written or left alone is announced to the script.
    const QStringList calls = QString::fromUtf8(qgetenv("TVL_CPP_SCRIPT_LOG")).split(QChar(0x1e), Qt::SkipEmptyParts);
    QStringList closed;
    // The file is the third field from the end: a default value may hold "|".
    for (const QString &call : calls)
        if (call.startsWith(QLatin1String("AFTER_CLOSING_FILE|")))
            closed << QDir(dir).relativeFilePath(call.section(QLatin1Char('|'), -3, -3));
    closed.sort();
    QStringList expected = servicesRunSorted(services_test::projectFiles()
                                             + services_test::entityFiles(QStringLiteral("Customer"), false)
                                             + services_test::entityFiles(QStringLiteral("sales_Order"), false));
    expected.removeAll(QStringLiteral("custom/shop.services.pri"));
    expected.removeAll(QStringLiteral("custom/include/shop_precompiled_header.services.h"));
    expected << QStringLiteral("custom/src/sales_Order.services.cpp");
    expected.sort();
    QCOMPARE(closed, expected);
    QCOMPARE(calls.first(), QStringLiteral("PLUGIN_EXPORT_START||||"));
    QCOMPARE(calls.last(), QStringLiteral("PLUGIN_EXPORT_END||||"));
}

void CppServicesBuilderRunTest::failedWrites_data()
{
    QTest::addColumn<bool>("existing");

    QTest::newRow("an existing file keeps its older text") << true;
    QTest::newRow("a new file that fails leaves none") << false;
}

void CppServicesBuilderRunTest::failedWrites()
{
    QFETCH(bool, existing);

    services_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    setup.plugin.setGenerateServerApp(false);
    setup.plugin.setGenerateCustomFiles(false);
    if (existing) {
        plugin::cpp_services_builder first(&setup.plugin);
        QVERIFY(first.build(*setup.project()));
        setup.plugin.setCustomCppTemplate_HPP(QStringLiteral("changed\n"));
    }
    const QMap<QString, QByteArray> before = tvltest::tree(setup.servicesDir());
    plugin::cpp_services_builder builder(&setup.plugin);
    kz_bool result;
    {
        const context_test::no_file_growth full;
        result = builder.build(*setup.project());
    }
    QVERIFY(!result);
    QCOMPARE(result.getDescription(),
             QStringLiteral("An error occurred writing file : ")
                 + QDir(setup.servicesDir()).filePath(QStringLiteral("include/Customer.services.gen.h")));
    QCOMPARE(tvltest::tree(setup.servicesDir()), before);
    if (existing)
        QCOMPARE(before.value(QStringLiteral("include/Customer.services.gen.h")), servicesRunHeader);
    else
        // The folders that the run made go with its files.
        QCOMPARE(servicesRunListing(setup.servicesDir()), QStringList());
}

void CppServicesBuilderRunTest::scriptFailures_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("file");

    QTest::newRow("a placeholder of an entity's services header") << "CUSTOM_A" << "include/Customer.services.gen.h";
    QTest::newRow("the whole text of an entity's services source")
        << "BEFORE_CLOSING_FILE" << "src/Customer.services.gen.cpp";
    QTest::newRow("the whole text of a project file") << "BEFORE_CLOSING_FILE" << "client/CMakeLists.txt";
}

void CppServicesBuilderRunTest::scriptFailures()
{
    QFETCH(QString, action);
    QFETCH(QString, file);

    services_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    setup.plugin.setGenerateServerApp(false);
    QVERIFY(tvltest::loadTrustedScript(setup.plugin, QStringLiteral(TVL_SERVICES_SCRIPTS_DIR "/fail_on.js")));
    qputenv("TVL_SERVICES_FAIL_ACTION", action.toUtf8());
    qputenv("TVL_SERVICES_FAIL_FILE", file.toUtf8());
    plugin::cpp_services_builder builder(&setup.plugin);

    const kz_bool result = builder.build(*setup.project());

    QVERIFY(!result);
    const QString path = QDir(setup.servicesDir()).filePath(file);
    QCOMPARE(result.getDescription(),
             QStringLiteral("An error occurred with custom javascript for file '") + path
                 + QStringLiteral("' :\n[CustomScriptError] stop here"));
    QVERIFY(!QFileInfo::exists(path));
}

void CppServicesBuilderRunTest::scriptHooks()
{
    services_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    setup.plugin.setGenerateServerApp(false);
    QVERIFY(tvltest::loadTrustedScript(setup.plugin, QStringLiteral(TVL_SERVICES_SCRIPTS_DIR "/fail_on.js")));
    plugin::cpp_services_builder builder(&setup.plugin);

    QVERIFY(builder.build(*setup.project()));

    QCOMPARE(tvltest::tree(setup.servicesDir()).value(QStringLiteral("include/Customer.services.gen.h")),
             QByteArray(servicesRunHeader).replace("// \n", "// X\n"));
}

// Every "AFTER_CLOSING_FILE" call finds its file at its place with the text
// it was given, the entity's files first, and all before the end of the run.
void CppServicesBuilderRunTest::closingHooksSeeTheirFilesInPlace()
{
    services_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    setup.plugin.setGenerateServerApp(false);
    QVERIFY(tvltest::loadTrustedScript(setup.plugin, QStringLiteral(TVL_CPP_SCRIPTS_DIR "/record_closed_files.js")));
    qputenv("TVL_CPP_SCRIPT_LOG", "");
    plugin::cpp_services_builder builder(&setup.plugin);

    QVERIFY(builder.build(*setup.project()));

    const QString dir = setup.servicesDir();
    QStringList closed = tvltest::closedFilesLog(dir);
    QCOMPARE(closed.value(0), QStringLiteral("include/Customer.services.gen.h|in place"));
    QCOMPARE(closed.value(1), QStringLiteral("src/Customer.services.gen.cpp|in place"));
    QCOMPARE(closed.takeLast(), QStringLiteral("PLUGIN_EXPORT_END"));
    closed.sort();
    QCOMPARE(closed, tvltest::everyFileInPlace(dir));
}

#include "cpp_services_builder_run_test.moc"
