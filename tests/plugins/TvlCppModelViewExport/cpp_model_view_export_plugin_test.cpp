// The model/view export plug-in entry: identity, command-line help,
// settings rows in the project file, command-line options, the entity
// filter, the entity and services exports' settings it reads, and what
// its builder derives from them.

#include "cpp_model_view_builder.h"
#include "model_view_export_fixture.h"

#include "core/model/project/entity.h"
#include "main_wnd_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QtTest>

namespace {

// Key of the plug-in's rows in the project file. Besides the check in `identity`, the tests use it
// to plant a row with raw SQL and to read the stored rows back, so it must equal what `getGuid`
// returns.
const char modelViewPluginGuid[] = "0A28C214-9D18-47EA-9253-C5297341B00B";

} // namespace

// Qt Test pairs each `x_data` slot with the slot `x` by name and runs `x` once per table row. The
// tests share no members: each one creates its own plug-in or `export_setup`, so they can run in
// any order.
class CppModelViewExportPluginTest : public QObject
{
    Q_OBJECT

private slots:
    void identity();
    void commandLineHelp();
    void eightRowsInOrder();
    void commandLineOptions_data();
    void commandLineOptions();
    void canCreateModelView_data();
    void canCreateModelView();
    void otherExportsSettings();
    void servicesNeverSaved();
    void builderPaths_data();
    void builderPaths();
    void servicesClassName_data();
    void servicesClassName();
    void templateKinds();
};

TVL_TEST_CLASS(CppModelViewExportPluginTest);

// The object is created without a project and nothing is loaded into it, so the last four checks
// pin the constructor's defaults. `eightRowsInOrder` expects the same defaults again after
// `clearSettings`, so a changed default has to be changed in both places.
void CppModelViewExportPluginTest::identity()
{
    plugin::cpp_model_view_export modelView;
    QCOMPARE(modelView.getGuid(), QString::fromLatin1(modelViewPluginGuid));
    QCOMPARE(modelView.getName(), QStringLiteral("TvlCppModelViewExport"));
    QCOMPARE(modelView.getShortDesc(), QStringLiteral("Export to C++ model/view project"));
    QCOMPARE(modelView.getDescription(),
             QStringLiteral("This plugin exports current opened project to a C++ model/view project to use all "
                            "entities with the Qt model/view architecture (Qt widgets and/or QML views) using "
                            "KzModelView module of Kzeron library."));
    QCOMPARE(modelView.getVersion(), QStringLiteral("1.1.7"));
    QVERIFY(modelView.hasSettings());
    QVERIFY(!modelView.getPreviewWidget());
    QVERIFY(!modelView.getIcon().isNull());
    QCOMPARE(modelView.getModelViewNamespace(), QStringLiteral("model_view"));
    QVERIFY(modelView.getUseRelativePath());
    QVERIFY(modelView.getGenerateCustomFiles());
    QCOMPARE(modelView.getCppTemplate(), plugin::cpp_model_view_template::built_in);
}

// The help text starts with a line break, which is why the first expected line is empty after the
// split. The lines are compared as a whole list, so a new option must be added here at its exact
// position. The option names are the ones that `commandLineOptions_data` passes.
void CppModelViewExportPluginTest::commandLineHelp()
{
    const plugin::cpp_model_view_export modelView;
    const QStringList lines = modelView.getCommandLineInfos().split(QLatin1Char('\n'));
    const QStringList expected{
        "",
        "  !!! Note : this plugin loads automatically previous parameters values before starting the export "
        "process, but you can use following parameters to override them !!!",
        "  --TvlCppModelViewExport_path=\"<Export Path>\" : [Optional] C++ model/view export path parameter",
        "  --TvlCppModelViewExport_namespace=\"<Namespace>\" : [Optional] Namespace where to put all model/view "
        "classes",
        "  --TvlCppModelViewExport_template_type=<numeric value> : [Optional] C++ model/view template type selected "
        "to build C++ files (0=default, 1=custom, 2=kz_model_service)",
        "  --TvlCppModelViewExport_template_header=\"<Template Header>\" : [Optional] Custom C++ template header "
        "file path (TvlCppModelViewExport_template_type parameter must be equal to 1, which means custom)",
        "  --TvlCppModelViewExport_template_source=\"<Template Source>\" : [Optional] Custom C++ template source "
        "file path (TvlCppModelViewExport_template_type parameter must be equal to 1, which means custom)",
        "  --TvlCppModelViewExport_generate_custom_files=0/1 : [Optional] Generate a custom directory with custom "
        "files for each entity",
        "  --TvlCppModelViewExport_custom_javacript=\"<Custom JS>\" : [Optional] Custom script (javascript file) to "
        "change the default behaviour of the export process"};
    QCOMPARE(lines, expected);
}

// Saves a full set of settings over a planted row, checks the raw rows, then loads them through a
// second plug-in object and clears that one. The exact list of eight rows proves two things about
// `saveSettings`: it drops rows of this plug-in that it doesn't write itself, here OLD_KEY, and a
// second save replaces the rows instead of adding eight more.
void CppModelViewExportPluginTest::eightRowsInOrder()
{
    model_view_test::export_setup setup;
    {
        // The inner block destroys the probe before the plug-in saves for the first time, so the
        // direct access to the project file is over by then.
        const context_test::file_probe probe(setup.filePath());
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) "
                                          "VALUES ('") + modelViewPluginGuid + QStringLiteral("', 'OLD_KEY', 'gone')")));
    }
    plugin::cpp_model_view_export &modelView = setup.plugin;
    // Each value differs from its default, for example false where the default is true. A setting
    // that is not written or not read back would therefore show up as its default in the checks
    // below.
    modelView.setCppExportPath(QStringLiteral("out/models"));
    modelView.setCppTemplate(plugin::cpp_model_view_template::kz_model_service);
    modelView.setCustomCppTemplate_HPP(QStringLiteral("// header"));
    modelView.setCustomCppTemplate_CPP(QStringLiteral("// source"));
    modelView.setUseRelativePath(false);
    modelView.setModelViewNamespace(QStringLiteral("mv"));
    modelView.setGenerateCustomFiles(false);
    modelView.setCustomScriptFile(QStringLiteral("scripts/custom.js"));
    // The returned object describes an error, so "not valid" means that the save succeeded. The
    // same reading applies to `loadSettings`.
    QVERIFY(!modelView.saveSettings().isValid());
    QVERIFY(!modelView.saveSettings().isValid());

    // Each row is rendered as KEY=value. Flags are stored as 0 and the template kind as its
    // number, so `kz_model_service` appears as 2. The comparison is sensitive to order.
    QCOMPARE(tvltest::storedPluginRows(setup.filePath(), QString::fromLatin1(modelViewPluginGuid)),
             (QStringList{"CPP_MODEL_VIEW_EXPORT_PATH=out/models", "CPP_MODEL_VIEW_TEMPLATE=2",
                          "CUSTOM_CPP_MODEL_VIEW_TEMPLATE_HEADER=// header",
                          "CUSTOM_CPP_MODEL_VIEW_TEMPLATE_SOURCE=// source", "CPP_MODEL_VIEW_USE_RELATIVE_PATH=0",
                          "CPP_MODEL_VIEW_NAMESPACE=mv", "CPP_MODEL_VIEW_GENERATE_CUSTOM_FILES=0",
                          "CPP_MODEL_VIEW_CUSTOM_JAVASCRIPT=scripts/custom.js"}));

    // A fresh object holds only defaults, so everything checked here must have come from the
    // project file and not from the memory of the object that saved it.
    plugin::cpp_model_view_export reader;
    QVERIFY(!reader.loadSettings().isValid());
    // With `false` the path comes back exactly as it was set, still relative, which makes it
    // comparable with the stored text.
    QCOMPARE(reader.getCppExportPath(false), QStringLiteral("out/models"));
    QCOMPARE(reader.getCppTemplate(), plugin::cpp_model_view_template::kz_model_service);
    QCOMPARE(reader.getCustomCppTemplate_HPP(), QStringLiteral("// header"));
    QCOMPARE(reader.getCustomCppTemplate_CPP(), QStringLiteral("// source"));
    QVERIFY(!reader.getUseRelativePath());
    QCOMPARE(reader.getModelViewNamespace(), QStringLiteral("mv"));
    QVERIFY(!reader.getGenerateCustomFiles());
    QCOMPARE(reader.getCustomScriptFile(), QStringLiteral("scripts/custom.js"));

    // Clearing has to bring back the constructor's defaults, not just empty values: the namespace
    // becomes "model_view" again and both flags become true.
    reader.clearSettings();
    QCOMPARE(reader.getCppExportPath(false), QString());
    QCOMPARE(reader.getCppTemplate(), plugin::cpp_model_view_template::built_in);
    QCOMPARE(reader.getCustomCppTemplate_HPP(), QString());
    QCOMPARE(reader.getCustomCppTemplate_CPP(), QString());
    QVERIFY(reader.getUseRelativePath());
    QCOMPARE(reader.getModelViewNamespace(), QStringLiteral("model_view"));
    QVERIFY(reader.getGenerateCustomFiles());
    QCOMPARE(reader.getCustomScriptFile(), QString());
}

// `member` names an entry of the table that `commandLineOptions` builds from the plug-in's
// getters, and `expected` is that setting as text. In the arguments, <t> stands for the path of an
// existing template file and <m> for the path of a file that doesn't exist.
void CppModelViewExportPluginTest::commandLineOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("expected");

    QTest::newRow("kind 2 selects kz_model_service")
        << QStringList{"--TvlCppModelViewExport_template_type=2"} << "kind" << "2";
    // Text that can't be read as a number gives 0, which is the built-in kind, and the call still
    // succeeds.
    QTest::newRow("a kind that is no number is 0")
        << QStringList{"--TvlCppModelViewExport_template_type=two"} << "kind" << "0";
    // The number is not limited to the known kinds. What follows from an unknown kind is tested
    // elsewhere: `templateKinds` gets no parser for 3, and the settings dialog selects no option
    // for 7.
    QTest::newRow("a kind above 2 is taken as it is")
        << QStringList{"--TvlCppModelViewExport_template_type=7"} << "kind" << "7";
    QTest::newRow("custom files 0 turns them off")
        << QStringList{"--TvlCppModelViewExport_generate_custom_files=0"} << "custom files" << "0";
    QTest::newRow("custom files off turns them off")
        << QStringList{"--TvlCppModelViewExport_generate_custom_files=off"} << "custom files" << "0";
    // The namespace keeps its default "model_view" instead of becoming empty, so an option without
    // a value can't be used to blank a setting.
    QTest::newRow("an empty value changes nothing")
        << QStringList{"--TvlCppModelViewExport_namespace="} << "namespace" << "model_view";
    QTest::newRow("the export path") << QStringList{"--TvlCppModelViewExport_path=elsewhere"} << "path"
                                     << "elsewhere";
    // The option takes a path, but the setting receives the content of the file. The expected text
    // keeps its \r\n, so the file has to be read without translating line ends.
    QTest::newRow("the header template is the file's text")
        << QStringList{"--TvlCppModelViewExport_template_header=<t>"} << "header" << "// from file\r\n@@CLASS_NAME@@";
    // The source template is empty by default and stays so. The run also goes on: the test
    // requires `applyCommandLineOptions` to succeed for this row too.
    QTest::newRow("a missing source template file changes nothing")
        << QStringList{"--TvlCppModelViewExport_template_source=<m>"} << "source" << "";
    QTest::newRow("the script file") << QStringList{"--TvlCppModelViewExport_custom_javacript=my.js"} << "script"
                                     << "my.js";
    QTest::newRow("another plug-in's option is not read")
        << QStringList{"--TvlCppServicesExport_namespace=net"} << "namespace" << "model_view";
}

// Saves the defaults, hands a command line to a window, lets the plug-in read its options from
// that window, and compares one setting. The stored rows are compared before and after.
void CppModelViewExportPluginTest::commandLineOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, member);
    QFETCH(QString, expected);

    model_view_test::export_setup setup;
    const QString templateFile = QDir(setup.location()).filePath(QStringLiteral("template.h"));
    QVERIFY(tvltest::writeFile(templateFile, "// from file\r\n@@CLASS_NAME@@"));
    plugin::cpp_model_view_export &modelView = setup.plugin;
    // Without this save the project would have no rows for the plug-in, and the last check would
    // have no stored values to protect.
    QVERIFY(!modelView.saveSettings().isValid());
    const QString guid = QString::fromLatin1(modelViewPluginGuid);
    const QStringList rows = tvltest::storedPluginRows(setup.filePath(), guid);
    // The first entry takes the place of the program name, as in argv; the options come after it.
    QStringList line{QStringLiteral("Tavrelo")};
    // `argument` is a copy because `replace` changes the string in place. Arguments without a
    // placeholder pass through unchanged.
    for (QString argument : arguments)
        line << argument.replace(QStringLiteral("<t>"), templateFile)
                    .replace(QStringLiteral("<m>"), QDir(setup.location()).filePath(QStringLiteral("none.h")));
    view::main_wnd window;
    view::main_wnd_test_access::checkAppArguments(window, line);

    // The result carries a description of the failure, which is printed if the options can't be
    // applied.
    const kz_bool applied = modelView.applyCommandLineOptions(window);
    QVERIFY2(applied, qPrintable(applied.getDescription()));

    // All settings are turned into text so that one string column can cover flags, the kind and
    // paths alike. A new data row must use one of these keys, because `value` answers an empty
    // string for an unknown one.
    const QHash<QString, QString> values{
        {QStringLiteral("custom files"), modelView.getGenerateCustomFiles() ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("kind"), QString::number(modelView.getCppTemplate())},
        {QStringLiteral("path"), modelView.getCppExportPath(false)},
        {QStringLiteral("namespace"), modelView.getModelViewNamespace()},
        {QStringLiteral("header"), modelView.getCustomCppTemplate_HPP()},
        {QStringLiteral("source"), modelView.getCustomCppTemplate_CPP()},
        {QStringLiteral("script"), modelView.getCustomScriptFile()}};
    QCOMPARE(values.value(member), expected);
    // Options are for this run only: nothing is stored.
    QCOMPARE(tvltest::storedPluginRows(setup.filePath(), guid), rows);
}

void CppModelViewExportPluginTest::canCreateModelView_data()
{
    QTest::addColumn<bool>("abstract");
    QTest::addColumn<QString>("metaData");
    QTest::addColumn<bool>("created");

    QTest::newRow("without meta-data") << false << "<none>" << true;
    QTest::newRow("an abstract entity") << true << "<none>" << false;
    // Only "0" and "false", in any mix of letter case, switch an entity off in these rows. Other
    // text such as "no", and an empty value, leave it on.
    QTest::newRow("0") << false << "0" << false;
    QTest::newRow("False in mixed case") << false << "FaLsE" << false;
    QTest::newRow("no is not a word for false") << false << "no" << true;
    QTest::newRow("an empty value") << false << "" << true;
}

// An entity is left out when it is abstract or when its own CPP_MODEL_VIEW_EXPORT value says so.
// The builder must give the same answer as its plug-in.
void CppModelViewExportPluginTest::canCreateModelView()
{
    QFETCH(bool, abstract);
    QFETCH(QString, metaData);
    QFETCH(bool, created);

    model::entity entity(1);
    entity.setIsAbstract(abstract);
    // The services export's own switch plays no part here.
    entity.setMetaData(QStringLiteral("CPP_SERVICES_EXPORT"), QStringLiteral("0"));
    if (metaData != QLatin1String("<none>"))
        entity.setMetaData(QStringLiteral("CPP_MODEL_VIEW_EXPORT"), metaData);
    plugin::cpp_model_view_export modelView;
    QCOMPARE(modelView.canCreateModelView(entity), created);
    QCOMPARE(plugin::cpp_model_view_builder(&modelView).canCreateModelView(entity), created);
    // A builder without a plug-in refuses each entity of the table, including those the plug-in
    // accepts.
    QVERIFY(!plugin::cpp_model_view_builder().canCreateModelView(entity));
}

// The fixture has rows for the entities and services exports. The plug-in reads those foreign rows
// to find both folders, and gives each one as a full path and as a relative path; "../entities"
// means a folder next to the one the path starts from.
void CppModelViewExportPluginTest::otherExportsSettings()
{
    model_view_test::export_setup setup;
    plugin::cpp_model_view_export &modelView = setup.plugin;
    QCOMPARE(modelView.getCppEntitiesExportPath(), setup.entitiesDir());
    QCOMPARE(modelView.getCppEntitiesRelativePath(), QStringLiteral("../entities"));
    QCOMPARE(modelView.getCppServicesExportPath(), setup.servicesDir());
    QCOMPARE(modelView.getCppServicesRelativePath(), QStringLiteral("../services"));
    QCOMPARE(modelView.getCppServicesExportPluginParameterValue(QStringLiteral("CPP_SERVICES_NAMESPACE")),
             QVariant(QStringLiteral("services")));
    // Parameters are looked up per export. The services key asked of the entities export is not
    // found, and the answer is an invalid QVariant, not an empty string.
    QCOMPARE(modelView.getCppExportPluginParameterValue(QStringLiteral("CPP_SERVICES_NAMESPACE")), QVariant());

    // A relative directory is resolved against the project file.
    setup.setServicesExportRow(QStringLiteral("CPP_SERVICES_EXPORT_PATH"), QStringLiteral("services"));
    // The resolved path uses the platform's separators, so the expected folder is converted before
    // comparing. The relative path is converted the other way, which lets one literal with forward
    // slashes serve on each platform.
    QCOMPARE(modelView.getCppServicesExportPath(), QDir::toNativeSeparators(setup.servicesDir()));
    QCOMPARE(QDir::fromNativeSeparators(modelView.getCppServicesRelativePath()), QStringLiteral("../services"));
}

// With null values for both services rows the plug-in answers an empty path, an empty relative
// path and an invalid QVariant. The builder has to cope with that too.
void CppModelViewExportPluginTest::servicesNeverSaved()
{
    model_view_test::export_setup setup;
    setup.setServicesExportRow(QStringLiteral("CPP_SERVICES_EXPORT_PATH"), QString());
    setup.setServicesExportRow(QStringLiteral("CPP_SERVICES_NAMESPACE"), QString());
    plugin::cpp_model_view_export &modelView = setup.plugin;
    QCOMPARE(modelView.getCppServicesExportPath(), QString());
    QCOMPARE(modelView.getCppServicesRelativePath(), QString());
    QCOMPARE(modelView.getCppServicesExportPluginParameterValue(QStringLiteral("CPP_SERVICES_NAMESPACE")), QVariant());
    plugin::cpp_model_view_builder builder(&modelView);
    // `init` is what copies the plug-in's settings into the builder, so it comes before the
    // getters. The services path is "/" because the builder appends a slash to whatever path it
    // gets, even an empty one.
    builder.init();
    QCOMPARE(builder.getServicesPath(), QStringLiteral("/"));
    QCOMPARE(builder.getServicesNamespace(), QString());
}

// <r> stands for the fixture's root folder, known only at run time. Each expected builder path is
// the export's path plus a slash: "../entities" becomes "../entities/", "<r>/services" becomes
// "<r>/services/", and an empty path becomes "/".
void CppModelViewExportPluginTest::builderPaths_data()
{
    QTest::addColumn<bool>("relative");
    QTest::addColumn<QString>("entities");
    QTest::addColumn<QString>("services");
    QTest::addColumn<QString>("entitiesPath");
    QTest::addColumn<QString>("servicesPath");

    QTest::newRow("relative") << true << "<r>/entities" << "<r>/services" << "../entities/" << "../services/";
    QTest::newRow("absolute") << false << "<r>/entities" << "<r>/services" << "<r>/entities/" << "<r>/services/";
    // The two folders are worked out separately: a missing services folder leaves the entities
    // path relative and intact.
    QTest::newRow("relative without services folder") << true << "<r>/entities" << "" << "../entities/" << "/";
    QTest::newRow("neither export configured") << false << "" << "" << "/" << "/";
}

// Writes the two export folders, chooses relative or absolute paths, and then checks what `init`
// makes of them. The settings must be in place before `init`, since the paths are derived there.
void CppModelViewExportPluginTest::builderPaths()
{
    QFETCH(bool, relative);
    QFETCH(QString, entities);
    QFETCH(QString, services);
    QFETCH(QString, entitiesPath);
    QFETCH(QString, servicesPath);

    model_view_test::export_setup setup;
    // The text is taken by value because `replace` works in place. The same function fills the
    // inputs and the expected values, so both contain the same root.
    const auto fill = [&setup](QString text) { return text.replace(QStringLiteral("<r>"), setup.root()); };
    setup.setEntityExportRow(QStringLiteral("CPP_EXPORT_PATH"), fill(entities));
    setup.setServicesExportRow(QStringLiteral("CPP_SERVICES_EXPORT_PATH"), fill(services));
    setup.plugin.setUseRelativePath(relative);
    plugin::cpp_model_view_builder builder(&setup.plugin);
    builder.init();
    QCOMPARE(builder.getEntitiesPath(), fill(entitiesPath));
    QCOMPARE(builder.getServicesPath(), fill(servicesPath));
    // Only the path row of the services export was changed, so the fixture's namespace must
    // survive in each case, even when the path is empty.
    QCOMPARE(builder.getServicesNamespace(), QStringLiteral("services"));

    // Without a plug-in `init` changes nothing and the fallbacks answer.
    plugin::cpp_model_view_builder alone;
    alone.init();
    QCOMPARE(alone.getEntitiesPath(), QString());
    QCOMPARE(alone.getModelViewNamespace(), QStringLiteral("model_view"));
    QCOMPARE(alone.getCppTemplate(), 0);
    QVERIFY(alone.getGenerateCustomFiles());
    // All pointers may be null here because the call fails on the absent plug-in. The reason is
    // returned in the result's description.
    const kz_bool script = alone.executeScript(nullptr, nullptr, nullptr, nullptr, QStringLiteral("A"), QString(),
                                               QString());
    QVERIFY(!script);
    QCOMPARE(script.getDescription(), QStringLiteral("There is no plugin associated to the C++ model/view builder class"));
}

// The services namespace goes between the entity's namespace and its class name, and the class
// name gets the suffix "_services". "app::Blog" with "services" gives
// "app::services::Blog_services". An empty part is dropped together with its "::", so no name
// starts with a separator.
void CppModelViewExportPluginTest::servicesClassName_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("servicesNamespace");
    QTest::addColumn<QString>("expected");

    QTest::newRow("entity namespace and services namespace") << "app::Blog" << "services" << "app::services::Blog_services";
    QTest::newRow("services namespace only") << "Blog" << "services" << "services::Blog_services";
    QTest::newRow("no namespace at all") << "Blog" << "" << "Blog_services";
}

void CppModelViewExportPluginTest::servicesClassName()
{
    QFETCH(QString, key);
    QFETCH(QString, servicesNamespace);
    QFETCH(QString, expected);

    model_view_test::export_setup setup;
    // An empty namespace is passed on as a null QString, the form `servicesNeverSaved` uses too,
    // and not as an empty string.
    setup.setServicesExportRow(QStringLiteral("CPP_SERVICES_NAMESPACE"),
                               servicesNamespace.isEmpty() ? QString() : servicesNamespace);
    const model::entity_ptr entity = setup.addEntity(1, key);
    plugin::cpp_model_view_builder builder(&setup.plugin);
    builder.init();
    QCOMPARE(builder.getServicesClassName(*entity), expected);
}

// `getParser(true)` gives the parser of the header template and `getParser(false)` that of the
// source template. The comparisons are between shared pointers, so equality means the very same
// parser object, which is how the caching is observed.
void CppModelViewExportPluginTest::templateKinds()
{
    model_view_test::export_setup setup;
    plugin::cpp_model_view_builder builder(&setup.plugin);
    const plugin::cpp_model_view_builder::type_parser_ptr builtIn = builder.getParser(true);
    QVERIFY(builtIn);
    QVERIFY(builtIn->getListOfText().join(QString()).contains(QStringLiteral("TYPEDEF_MODEL_BASE_CLASS")));
    // Kinds 0 and 2 share the cached built-in pair.
    setup.plugin.setCppTemplate(plugin::cpp_model_view_template::kz_model_service);
    QCOMPARE(builder.getParser(true), builtIn);
    QVERIFY(builder.getParser(false) != builtIn);

    setup.plugin.setCppTemplate(plugin::cpp_model_view_template::custom);
    setup.plugin.setCustomCppTemplate_HPP(QStringLiteral("mine @@CLASS_NAME@@\n"));
    // A custom parser is cached as well, but only as long as its text stays the same. If the cache
    // ignored the text, an edited template would go on producing output from the old one.
    const plugin::cpp_model_view_builder::type_parser_ptr custom = builder.getParser(true);
    QCOMPARE(builder.getParser(true), custom);
    setup.plugin.setCustomCppTemplate_HPP(QStringLiteral("edited\n"));
    QVERIFY(builder.getParser(true) != custom);
    const model::entity_ptr entity = setup.addEntity(1, QStringLiteral("Order"));
    // This template holds no tags, so the generated header is the template text itself. It also
    // shows that the build uses the edited text.
    QCOMPARE(builder.buildHeader(*setup.project(), *entity), QStringLiteral("edited\n"));

    // 3 is not a known kind. There is no parser for it, and the header is a null string, which
    // `isNull` tells apart from a template that is merely empty.
    setup.plugin.setCppTemplate(static_cast<plugin::cpp_model_view_template::enum_template>(3));
    QVERIFY(!builder.getParser(true));
    QVERIFY(builder.buildHeader(*setup.project(), *entity).isNull());
    // A builder without a plug-in reports kind 0 in `builderPaths`, yet it has no parser to offer.
    QVERIFY(!plugin::cpp_model_view_builder().getParser(false));
}

#include "cpp_model_view_export_plugin_test.moc"
