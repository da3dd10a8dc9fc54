// The services export plug-in entry: identity, command-line help, settings
// rows in the project file, command-line options, the entity filter, the
// C++ entity export's settings it reads, the paths its builder derives
// from them, and the export flow's refusals.

#include "cpp_services_builder.h"
#include "services_export_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/plugin/export_run_helper.h"
#include "core/tools/trust_service.h"
#include "main_wnd_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

namespace {

const char servicesPluginGuid[] = "ABD643EA-D402-4F99-BF5C-8BFCF65B9241";

Qt::KeyboardModifiers servicesPluginShiftHeld()
{
    return Qt::ShiftModifier;
}

QString servicesPluginProjectFile(const services_test::export_setup &setup)
{
    return setup.filePath();
}

} // namespace

class CppServicesExportPluginTest : public QObject
{
    Q_OBJECT

private slots:
    void identity();
    void commandLineHelp();
    void tenRowsInOrder();
    void loadReadsRowsAndKeepsTheRest();
    void commandLineOptions_data();
    void commandLineOptions();
    void commandLineOptionsApplyToTheFirstExportOnly();
    void canCreateService_data();
    void canCreateService();
    void entityExportSettings();
    void builderPaths_data();
    void builderPaths();
    void kzeronPath_data();
    void kzeronPath();
    void sameLocation_data();
    void sameLocation();
    void customTemplateCache();
    void exportRefusals_data();
    void exportRefusals();
    void scriptAtTheStart_data();
    void scriptAtTheStart();
};

TVL_TEST_CLASS(CppServicesExportPluginTest);

void CppServicesExportPluginTest::identity()
{
    plugin::cpp_services_export services;
    QCOMPARE(services.getGuid(), QString::fromLatin1(servicesPluginGuid));
    QCOMPARE(services.getName(), QStringLiteral("TvlCppServicesExport"));
    QCOMPARE(services.getShortDesc(), QStringLiteral("Export to C++ services project"));
    QCOMPARE(services.getDescription(),
             QStringLiteral("This plugin exports current opened project to a C++ services project to transfer data "
                            "model over network using Kzeron KzService module (client/server)."));
    QCOMPARE(services.getVersion(), QStringLiteral("1.1.9"));
    QVERIFY(services.hasSettings());
    QVERIFY(!services.getPreviewWidget());
    QCOMPARE(services.getServicesNamespace(), QStringLiteral("services"));
    QVERIFY(services.getUseRelativePath());
    QVERIFY(services.getGenerateServerApp());
    QVERIFY(services.getGenerateCustomFiles());
    QCOMPARE(services.getCppTemplate(), plugin::cpp_services_template::built_in);
}

void CppServicesExportPluginTest::commandLineHelp()
{
    const plugin::cpp_services_export services;
    const QStringList lines = services.getCommandLineInfos().split(QLatin1Char('\n'));
    const QStringList expected{
        "",
        "  !!! Note : this plugin loads automatically previous parameters values before starting the export "
        "process, but you can use following parameters to override them !!!",
        "  --TvlCppServicesExport_path=\"<Export Path>\" : [Optional] C++ services export path parameter",
        "  --TvlCppServicesExport_namespace=\"<Namespace>\" : [Optional] Namespace where to put all services classes",
        "  --TvlCppServicesExport_template_type=<numeric value> : [Optional] C++ services template type selected to "
        "build C++ files (0=default, 1=custom)",
        "  --TvlCppServicesExport_template_header=\"<Template Header>\" : [Optional] Custom C++ template header file "
        "path (TvlCppServicesExport_template_type parameter must be equal to 1, which means custom)",
        "  --TvlCppServicesExport_template_source=\"<Template Source>\" : [Optional] Custom C++ template source file "
        "path (TvlCppServicesExport_template_type parameter must be equal to 1, which means custom)",
        "  --TvlCppServicesExport_generate_custom_files=0/1 : [Optional] Generate a custom directory with custom "
        "files for each entity",
        "  --TvlCppServicesExport_custom_javacript=\"<Custom JS>\" : [Optional] Custom script (javascript file) to "
        "change the default behaviour of the export process",
        "  --TvlCppServicesExport_generate_server_app=0/1 : [Optional] Generate a sample server application",
        "  --TvlCppServicesExport_server_app_path=\"<Server App Path>\" : [Required when a server "
        "application is generated (the default) and no location is stored] Server application location"};
    QCOMPARE(lines, expected);
}

void CppServicesExportPluginTest::tenRowsInOrder()
{
    services_test::export_setup setup;
    {
        const context_test::file_probe probe(servicesPluginProjectFile(setup));
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) "
                                          "VALUES ('") + servicesPluginGuid + QStringLiteral("', 'OLD_KEY', 'gone')")));
    }
    plugin::cpp_services_export &services = setup.plugin;
    services.setCppExportPath(QStringLiteral("out/services"));
    services.setCppTemplate(plugin::cpp_services_template::custom);
    services.setCustomCppTemplate_HPP(QStringLiteral("// header"));
    services.setCustomCppTemplate_CPP(QStringLiteral("// source"));
    services.setUseRelativePath(false);
    services.setServicesNamespace(QStringLiteral("net"));
    services.setGenerateServerApp(false);
    services.setServerAppLocation(QStringLiteral("out/server"));
    services.setGenerateCustomFiles(false);
    services.setCustomScriptFile(QStringLiteral("scripts/custom.js"));
    QVERIFY(!services.saveSettings().isValid());
    QVERIFY(!services.saveSettings().isValid());

    QCOMPARE(tvltest::storedPluginRows(servicesPluginProjectFile(setup), QString::fromLatin1(servicesPluginGuid)),
             (QStringList{"CPP_SERVICES_EXPORT_PATH=out/services", "CPP_SERVICES_TEMPLATE=1",
                          "CUSTOM_CPP_SERVICES_TEMPLATE_HEADER=// header",
                          "CUSTOM_CPP_SERVICES_TEMPLATE_SOURCE=// source", "CPP_SERVICES_USE_RELATIVE_PATH=0",
                          "CPP_SERVICES_NAMESPACE=net", "CPP_SERVICES_GENERATE_SERVER_APP=0",
                          "CPP_SERVICES_SERVER_APP_LOCATION=out/server", "CPP_SERVICES_GENERATE_CUSTOM_FILES=0",
                          "CPP_SERVICES_CUSTOM_JAVASCRIPT=scripts/custom.js"}));

    plugin::cpp_services_export reader;
    QVERIFY(!reader.loadSettings().isValid());
    QCOMPARE(reader.getCppExportPath(false), QStringLiteral("out/services"));
    QCOMPARE(reader.getCppTemplate(), plugin::cpp_services_template::custom);
    QCOMPARE(reader.getCustomCppTemplate_HPP(), QStringLiteral("// header"));
    QCOMPARE(reader.getCustomCppTemplate_CPP(), QStringLiteral("// source"));
    QVERIFY(!reader.getUseRelativePath());
    QCOMPARE(reader.getServicesNamespace(), QStringLiteral("net"));
    QVERIFY(!reader.getGenerateServerApp());
    QCOMPARE(reader.getServerAppLocation(false), QStringLiteral("out/server"));
    QVERIFY(!reader.getGenerateCustomFiles());
    QCOMPARE(reader.getCustomScriptFile(), QStringLiteral("scripts/custom.js"));

    reader.clearSettings();
    QCOMPARE(reader.getCppExportPath(false), QString());
    QCOMPARE(reader.getCppTemplate(), plugin::cpp_services_template::built_in);
    QCOMPARE(reader.getCustomCppTemplate_HPP(), QString());
    QVERIFY(reader.getUseRelativePath());
    QCOMPARE(reader.getServicesNamespace(), QStringLiteral("services"));
    QVERIFY(reader.getGenerateServerApp());
    QCOMPARE(reader.getServerAppLocation(false), QString());
    QVERIFY(reader.getGenerateCustomFiles());
    QCOMPARE(reader.getCustomScriptFile(), QString());
}

void CppServicesExportPluginTest::loadReadsRowsAndKeepsTheRest()
{
    services_test::export_setup setup;
    {
        const context_test::file_probe probe(servicesPluginProjectFile(setup));
        const QString guid = QString::fromLatin1(servicesPluginGuid);
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) VALUES "
                                          "('%1', 'CPP_SERVICES_NAMESPACE', 'first'), "
                                          "('%1', 'CPP_SERVICES_NAMESPACE', 'second'), "
                                          "('%1', 'CPP_SERVICES_TEMPLATE', 'x'), ('%1', 'UNKNOWN_KEY', 'y')")
                               .arg(guid)));
    }
    plugin::cpp_services_export services;
    services.setCppExportPath(QStringLiteral("kept/path"));
    services.setCppTemplate(plugin::cpp_services_template::custom);
    QVERIFY(!services.loadSettings().isValid());
    QCOMPARE(services.getServicesNamespace(), QStringLiteral("second"));
    QCOMPARE(services.getCppTemplate(), plugin::cpp_services_template::built_in);
    QCOMPARE(services.getCppExportPath(false), QStringLiteral("kept/path"));
}

void CppServicesExportPluginTest::commandLineOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("expected");

    QTest::newRow("server application 1 turns it on")
        << QStringList{"--TvlCppServicesExport_generate_server_app=1"} << "server" << "1";
    QTest::newRow("server application true turns it on")
        << QStringList{"--TvlCppServicesExport_generate_server_app=true"} << "server" << "1";
    QTest::newRow("an empty value changes nothing")
        << QStringList{"--TvlCppServicesExport_generate_server_app="} << "server" << "stored";
    QTest::newRow("custom files 0 turns them off")
        << QStringList{"--TvlCppServicesExport_generate_custom_files=0"} << "custom files" << "0";
    QTest::newRow("a kind that is no number is 0")
        << QStringList{"--TvlCppServicesExport_template_type=x"} << "kind" << "0";
    QTest::newRow("a kind above 1 is taken as it is")
        << QStringList{"--TvlCppServicesExport_template_type=7"} << "kind" << "7";
    QTest::newRow("the export path") << QStringList{"--TvlCppServicesExport_path=elsewhere"} << "path" << "elsewhere";
    QTest::newRow("the namespace") << QStringList{"--TvlCppServicesExport_namespace=net::api"} << "namespace"
                                   << "net::api";
    QTest::newRow("the server path") << QStringList{"--TvlCppServicesExport_server_app_path=srv"} << "server path"
                                     << "srv";
    QTest::newRow("the header template is the file's text")
        << QStringList{"--TvlCppServicesExport_template_header=<t>"} << "header" << "// from file\r\n@@CLASS_NAME@@";
    QTest::newRow("a missing header template file changes nothing")
        << QStringList{"--TvlCppServicesExport_template_header=<m>"} << "header" << "stored";
    QTest::newRow("the source template is the file's text and the kind stays")
        << QStringList{"--TvlCppServicesExport_template_source=<t>"} << "source" << "// from file\r\n@@CLASS_NAME@@";
    QTest::newRow("the script file") << QStringList{"--TvlCppServicesExport_custom_javacript=my.js"} << "script"
                                     << "my.js";
}

void CppServicesExportPluginTest::commandLineOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, member);
    QFETCH(QString, expected);

    services_test::export_setup setup;
    const QString templateFile = QDir(setup.location()).filePath(QStringLiteral("template.h"));
    QVERIFY(tvltest::writeFile(templateFile, "// from file\r\n@@CLASS_NAME@@"));
    plugin::cpp_services_export &services = setup.plugin;
    services.setGenerateServerApp(false);
    QVERIFY(!services.saveSettings().isValid());
    const QString guid = QString::fromLatin1(servicesPluginGuid);
    const QStringList rows = tvltest::storedPluginRows(servicesPluginProjectFile(setup), guid);
    QStringList line{QStringLiteral("Tavrelo")};
    for (QString argument : arguments)
        line << argument.replace(QStringLiteral("<t>"), templateFile)
                    .replace(QStringLiteral("<m>"), QDir(setup.location()).filePath(QStringLiteral("none.h")));
    view::main_wnd window;
    view::main_wnd_test_access::checkAppArguments(window, line);

    const kz_bool applied = services.applyCommandLineOptions(window);
    QVERIFY2(applied, qPrintable(applied.getDescription()));

    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    const QHash<QString, QString> values{{QStringLiteral("server"), flag(services.getGenerateServerApp())},
                                         {QStringLiteral("custom files"), flag(services.getGenerateCustomFiles())},
                                         {QStringLiteral("kind"), QString::number(services.getCppTemplate())},
                                         {QStringLiteral("path"), services.getCppExportPath(false)},
                                         {QStringLiteral("namespace"), services.getServicesNamespace()},
                                         {QStringLiteral("server path"), services.getServerAppLocation(false)},
                                         {QStringLiteral("header"), services.getCustomCppTemplate_HPP()},
                                         {QStringLiteral("source"), services.getCustomCppTemplate_CPP()},
                                         {QStringLiteral("script"), services.getCustomScriptFile()}};
    const QHash<QString, QString> stored{{QStringLiteral("server"), QStringLiteral("0")},
                                         {QStringLiteral("header"), services_test::headerTemplate()}};
    QCOMPARE(values.value(member), expected == QLatin1String("stored") ? stored.value(member) : expected);
    QCOMPARE(tvltest::storedPluginRows(servicesPluginProjectFile(setup), guid), rows);
    if (member == QLatin1String("source"))
        QCOMPARE(services.getCppTemplate(), plugin::cpp_services_template::custom);
}

void CppServicesExportPluginTest::commandLineOptionsApplyToTheFirstExportOnly()
{
    services_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    setup.plugin.setGenerateServerApp(false);
    setup.plugin.setServicesNamespace(QStringLiteral("stored"));
    QVERIFY(!setup.plugin.saveSettings().isValid());
    view::main_wnd window;
    view::main_wnd_test_access::registerWindow(&window);
    view::main_wnd_test_access::checkAppArguments(
        window, {QStringLiteral("Tavrelo"), QStringLiteral("--TvlCppServicesExport_namespace=given")});

    const kz_bool first = setup.plugin.exportProject(*setup.project());
    const QString afterFirst = setup.plugin.getServicesNamespace();
    const kz_bool second = setup.plugin.exportProject(*setup.project());
    view::main_wnd_test_access::registerWindow(nullptr);

    QVERIFY2(first, qPrintable(first.getDescription()));
    QVERIFY2(second, qPrintable(second.getDescription()));
    QCOMPARE(afterFirst, QStringLiteral("given"));
    QCOMPARE(setup.plugin.getServicesNamespace(), QStringLiteral("stored"));
}

void CppServicesExportPluginTest::canCreateService_data()
{
    QTest::addColumn<bool>("abstract");
    QTest::addColumn<QString>("metaData");
    QTest::addColumn<bool>("created");

    QTest::newRow("without meta-data") << false << "<none>" << true;
    QTest::newRow("an abstract entity") << true << "<none>" << false;
    QTest::newRow("an abstract entity asked for") << true << "1" << false;
    QTest::newRow("0") << false << "0" << false;
    QTest::newRow("false in lower case") << false << "false" << false;
    QTest::newRow("False in mixed case") << false << "FaLsE" << false;
    QTest::newRow("no is not a word for false") << false << "no" << true;
    QTest::newRow("an empty value") << false << "" << true;
    QTest::newRow("1") << false << "1" << true;
}

void CppServicesExportPluginTest::canCreateService()
{
    QFETCH(bool, abstract);
    QFETCH(QString, metaData);
    QFETCH(bool, created);

    model::entity entity(1);
    entity.setIsAbstract(abstract);
    if (metaData != QLatin1String("<none>"))
        entity.setMetaData(QStringLiteral("CPP_SERVICES_EXPORT"), metaData);
    plugin::cpp_services_export services;
    QCOMPARE(services.canCreateService(entity), created);
    QCOMPARE(plugin::cpp_services_builder(&services).canCreateService(entity), created);
    QVERIFY(!plugin::cpp_services_builder().canCreateService(entity));
}

void CppServicesExportPluginTest::entityExportSettings()
{
    services_test::export_setup setup;
    plugin::cpp_services_export &services = setup.plugin;
    QCOMPARE(services.getCppEntitiesExportPath(), setup.entitiesDir());
    QCOMPARE(services.getCppEntitiesRelativePath(), QStringLiteral("../entities"));
    QCOMPARE(services.getCppExportPluginParameterValue(QStringLiteral("RELATIVE_PATH_KZERON")), QVariant());

    // A relative directory is resolved against the project file.
    setup.setEntityExportRow(QStringLiteral("CPP_EXPORT_PATH"), QStringLiteral("entities"));
    QCOMPARE(services.getCppEntitiesExportPath(), QDir::toNativeSeparators(setup.entitiesDir()));

    setup.setEntityExportRow(QStringLiteral("CPP_EXPORT_PATH"), QString());
    QCOMPARE(services.getCppEntitiesExportPath(), QString());
    QCOMPARE(services.getCppEntitiesRelativePath(), QString());
}

void CppServicesExportPluginTest::builderPaths_data()
{
    QTest::addColumn<bool>("relative");
    QTest::addColumn<QString>("entities");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fromCMake");

    QTest::newRow("relative") << true << "<r>/entities" << "../entities/" << "../../entities/";
    QTest::newRow("absolute") << false << "<r>/entities" << "<r>/entities/" << "<r>/entities/";
    QTest::newRow("relative without entities folder") << true << "" << "/" << "/";
    QTest::newRow("absolute without entities folder") << false << "" << "/" << "/";
}

void CppServicesExportPluginTest::builderPaths()
{
    QFETCH(bool, relative);
    QFETCH(QString, entities);
    QFETCH(QString, path);
    QFETCH(QString, fromCMake);

    services_test::export_setup setup;
    const auto fill = [&setup](QString text) { return text.replace(QStringLiteral("<r>"), setup.root()); };
    setup.setEntityExportRow(QStringLiteral("CPP_EXPORT_PATH"), fill(entities));
    setup.plugin.setUseRelativePath(relative);
    plugin::cpp_services_builder builder(&setup.plugin);
    builder.init();
    QCOMPARE(builder.getEntitiesPath(), fill(path));
    QCOMPARE(builder.getEntitiesPathFromCMake(), fill(fromCMake));
    QCOMPARE(builder.getServicesNamespace(), QStringLiteral("services"));

    const plugin::cpp_services_builder alone;
    QCOMPARE(alone.getServicesNamespace(), QStringLiteral("services"));
    QVERIFY(alone.getGenerateCustomFiles());
    QCOMPARE(alone.getEntitiesPathFromCMake(), QString());
}

void CppServicesExportPluginTest::kzeronPath_data()
{
    QTest::addColumn<QString>("relativeRow");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<bool>("qmakePwd");
    QTest::addColumn<QString>("expected");

    QTest::newRow("absolute for qmake") << "" << "" << false << true << "<r>/kz/";
    QTest::newRow("absolute for CMake") << "" << "" << true << false << "<r>/kz/";
    QTest::newRow("relative for qmake") << "1" << "" << false << true << "$$PWD/../kz/";
    QTest::newRow("relative for CMake") << "1" << "" << true << false << "../kz/";
    QTest::newRow("relative to the server folder")
        << "1" << "<r>/deeper/server" << false << true << "$$PWD/../../kz/";
    QTest::newRow("relative asked with a missing base is absolute") << "1" << "<r>/none" << true << false << "<r>/kz/";
    QTest::newRow("a stored false row is absolute") << "0" << "" << false << true << "<r>/kz/";
}

void CppServicesExportPluginTest::kzeronPath()
{
    QFETCH(QString, relativeRow);
    QFETCH(QString, base);
    QFETCH(bool, expand);
    QFETCH(bool, qmakePwd);
    QFETCH(QString, expected);

    services_test::export_setup setup;
    const auto fill = [&setup](QString text) { return text.replace(QStringLiteral("<r>"), setup.root()); };
    if (!relativeRow.isEmpty())
        setup.setEntityExportRow(QStringLiteral("RELATIVE_PATH_KZERON"), relativeRow);
    QDir().mkpath(fill(QStringLiteral("<r>/deeper/server")));
    plugin::cpp_services_builder builder(&setup.plugin);
    builder.setKzeronPathBase(fill(base));
    QCOMPARE(builder.getKzeronPath(expand, qmakePwd), fill(expected));

    QVERIFY(!context::ctx_global::getGlobalParams()->setKzeronPath(fill(QStringLiteral("<r>/nokz"))).isValid());
    QCOMPARE(builder.getKzeronPath(true, false), QString());
}

void CppServicesExportPluginTest::sameLocation_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    QTest::newRow("equal texts") << "<r>/a" << "<r>/a" << true;
    QTest::newRow("texts in other letters") << "<r>/a" << "<R>/A" << true;
    QTest::newRow("a final slash") << "<r>/a/" << "<r>/a" << true;
    QTest::newRow("through another folder") << "<r>/b/../a" << "<r>/a" << true;
    QTest::newRow("through a link") << "<r>/link" << "<r>/a" << true;
    QTest::newRow("two missing folders spelt alike") << "<r>/x/../none" << "<r>/none" << true;
    QTest::newRow("two folders") << "<r>/a" << "<r>/b" << false;
    QTest::newRow("an empty text and a folder") << "" << "<r>/a" << false;
}

void CppServicesExportPluginTest::sameLocation()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);

    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("a"));
    QDir(root.path()).mkpath(QStringLiteral("b"));
    QVERIFY(QFile::link(QDir(root.path()).filePath(QStringLiteral("a")), QDir(root.path()).filePath(QStringLiteral("link"))));
    const auto fill = [&root](QString text) {
        return text.replace(QStringLiteral("<r>"), root.path()).replace(QStringLiteral("<R>"), root.path().toUpper());
    };
    QCOMPARE(plugin::cpp_services_builder::isSameLocation(fill(first), fill(second)), same);
    QCOMPARE(plugin::cpp_services_builder::isSameLocation(fill(second), fill(first)), same);
}

void CppServicesExportPluginTest::customTemplateCache()
{
    services_test::export_setup setup;
    const model::entity_ptr customer = setup.addEntity(1, QStringLiteral("Customer"));
    plugin::cpp_services_builder builder(&setup.plugin);
    const plugin::cpp_services_builder::type_parser_ptr first = builder.getParser(true);
    QVERIFY(first);
    QCOMPARE(builder.getParser(true), first);

    setup.plugin.setCustomCppTemplate_HPP(QStringLiteral("edited\n"));
    const plugin::cpp_services_builder::type_parser_ptr edited = builder.getParser(true);
    QVERIFY(edited != first);
    QCOMPARE(edited->getListOfText(), QStringList{QStringLiteral("edited\n")});
    QCOMPARE(builder.buildHeader(*setup.project(), *customer), QStringLiteral("edited\n"));

    setup.plugin.setCppTemplate(static_cast<plugin::cpp_services_template::enum_template>(2));
    QVERIFY(!builder.getParser(true));
    QVERIFY(builder.buildHeader(*setup.project(), *customer).isNull());
    QVERIFY(!plugin::cpp_services_builder().getParser(false));
}

void CppServicesExportPluginTest::exportRefusals_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a project without a name")
        << "unnamed" << "Cannot export project to C++ services files : project name is empty";
    QTest::newRow("a missing folder in batch mode")
        << "batch missing" << "Export path to create C++ services files doesn't exist : 'missing'";
    QTest::newRow("an invalid namespace given on the command line")
        << "namespace" << "Namespace for services is not valid : 'a;b'";
}

void CppServicesExportPluginTest::exportRefusals()
{
    QFETCH(QString, change);
    QFETCH(QString, expected);

    services_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    setup.plugin.setGenerateServerApp(false);
    QVERIFY(!setup.plugin.saveSettings().isValid());
    model::project unnamed;
    model::project *exported = setup.project().get();
    std::unique_ptr<tvltest::batch_host> batch;
    view::main_wnd window;
    if (change == QLatin1String("unnamed")) {
        unnamed.setListOfAllEntities(setup.project()->getListOfAllEntities());
        exported = &unnamed;
    } else if (change == QLatin1String("batch missing")) {
        batch = std::make_unique<tvltest::batch_host>();
        setup.plugin.setCppExportPath(QStringLiteral("missing"));
        QVERIFY(!setup.plugin.saveSettings().isValid());
    } else {
        view::main_wnd_test_access::checkAppArguments(
            window, {QStringLiteral("Tavrelo"), QStringLiteral("--TvlCppServicesExport_namespace=a;b")});
        QVERIFY(setup.plugin.applyCommandLineOptions(window));
        QVERIFY(setup.plugin.getServicesNamespace() == QLatin1String("a;b"));
        QVERIFY(!setup.plugin.saveSettings().isValid());
    }

    const kz_bool result = setup.plugin.exportProject(*exported);

    QVERIFY(!result);
    QCOMPARE(result.getDescription(), expected);
    QVERIFY(tvltest::tree(setup.servicesDir()).isEmpty());
    QVERIFY(!QFileInfo::exists(QDir(setup.location()).filePath(QStringLiteral("missing"))));
    QVERIFY(setup.prompter.calls.isEmpty());
}

void CppServicesExportPluginTest::scriptAtTheStart_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("expected");

    const QString noDebugger = QStringLiteral(
        "No javascript debugger with Qt6+.\n\nPlease use 'print()' or 'console.log()' functions to trace/debug your "
        "custom js file.\nOr install Tavrelo 1.2.8 if you need an integrated javascript debugger.");
    QTest::newRow("Shift held with a script gives the debugger's failure") << "fail_on.js" << true << false << true
                                                                          << noDebugger;
    QTest::newRow("Shift held without a script changes nothing") << "" << true << false << true << "";
    QTest::newRow("a trusted script runs") << "fail_on.js" << true << true << false << "";
    QTest::newRow("an untrusted script fails in batch mode, writing nothing")
        << "fail_on.js" << false << true << false << "Script '<p>' is not trusted on this installation";
}

void CppServicesExportPluginTest::scriptAtTheStart()
{
    QFETCH(QString, script);
    QFETCH(bool, trusted);
    QFETCH(bool, batch);
    QFETCH(bool, shift);
    QFETCH(QString, expected);

    services_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Customer"));
    setup.plugin.setGenerateServerApp(false);
    const QString path = script.isEmpty() ? QString()
                                          : QFileInfo(QStringLiteral(TVL_SERVICES_SCRIPTS_DIR "/") + script)
                                                .canonicalFilePath();
    setup.plugin.setCustomScriptFile(path);
    QVERIFY(!setup.plugin.saveSettings().isValid());
    if (trusted && !path.isEmpty())
        tools::trust_service::instance().trustForRun(path);
    std::unique_ptr<tvltest::batch_host> host;
    if (batch)
        host = std::make_unique<tvltest::batch_host>();
    if (shift)
        plugin::export_run::setModifierQuery(&servicesPluginShiftHeld);

    const kz_bool result = setup.plugin.exportProject(*setup.project());
    plugin::export_run::setModifierQuery(nullptr);
    tools::trust_service::instance().resetForTests();

    QCOMPARE(result.getDescription(), QString(expected).replace(QStringLiteral("<p>"), path));
    QCOMPARE(bool(result), expected.isEmpty());
    const QByteArray header = tvltest::tree(setup.servicesDir()).value(QStringLiteral("include/Customer.services.gen.h"));
    QCOMPARE(header.isEmpty(), !expected.isEmpty());
    QCOMPARE(header.contains("// X\n"), expected.isEmpty() && !path.isEmpty());
    QVERIFY(setup.prompter.calls.isEmpty());
}

#include "cpp_services_export_plugin_test.moc"
