// The built-in class and project templates of the services export: each
// is stored with CRLF line ends, uses only names the parser knows, pairs
// its read-only markers, and read-only entities lose their write
// operations in the services pair only.

#include "services_shop_fixture.h"

#include "core/model/project/entity.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Each name becomes one row of wellFormed(). The names are relative to the resource folder that
// servicesResource() puts in front of them, so a name with no matching resource gives empty bytes
// and its row fails. A template that is not listed here is not looked at by wellFormed(), so a new
// one must be added by hand.
const char *const servicesTemplates[] = {
    "template_services.h", "template_services.cpp", "template_services_async.h", "template_services_async.cpp",
    "template_custom_header.h", "template_custom_source.cpp", "template_services_plugin.h",
    "template_services_plugin.cpp", "template_services_plugin.json", "template_export.h",
    "template_precompiled_header.h", "template_custom_precompiled_header.h", "template_all_include.h",
    "template_all.cpp", "template_dll_main.cpp", "template_qmake_pri.pri", "template_custom_qmake_pri.pri",
    "template_qmake_pri_common.pri", "template_qmake_pro.pro", "template_qmake_pro_client.pro",
    "template_qmake_pro_server.pro", "template_cmake_lists_common.txt", "template_cmake_lists_client.txt",
    "template_cmake_lists_server.txt"};

// The nine write operations, as their declarations, registrations and
// bodies name them.
const char *const servicesWriteOperations[] = {"insert", "update", "save", "deleteById", "deleteAll",
                                               "deleteByQuery", "destroyById", "destroyAll", "destroyByQuery"};

// The resource is opened without QIODevice::Text, so the bytes arrive as stored and wellFormed()
// can still see the carriage returns. A resource that cannot be opened gives an empty array, not
// an error, and the caller has to test for that.
QByteArray servicesResource(const QString &name)
{
    QFile file(QStringLiteral(":/cpp_services_export/documents/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file that cannot be opened gives an empty string. A test that looks for a text then fails as
// it should, but a test that a text is absent would pass, so callers need at least one positive
// check on the same file.
QString servicesFileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data adds. The tests
// that generate text build their own shop_fixture, so a change one of them makes to the project
// does not reach the next test or row.
class CppServicesTemplatesTest : public QObject
{
    Q_OBJECT

private slots:
    void wellFormed_data();
    void wellFormed();
    void readOnlyServicesPair_data();
    void readOnlyServicesPair();
    void readOnlyKeepsAsynchronousWrites();
    void projectFilesReferToTheEntityProject_data();
    void projectFilesReferToTheEntityProject();
    void pluginMetadataIsJson();
    void sameTextsFromTheProjectFile();
};

TVL_TEST_CLASS(CppServicesTemplatesTest);

void CppServicesTemplatesTest::wellFormed_data()
{
    // The column name and type must match the QFETCH in wellFormed(), which finds the value by
    // this name at run time.
    QTest::addColumn<QString>("name");
    for (const char *name : servicesTemplates)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void CppServicesTemplatesTest::wellFormed()
{
    QFETCH(QString, name);

    const QByteArray bytes = servicesResource(name);
    // This check has to come first: in an empty array both counts below are 0 and would compare
    // equal.
    QVERIFY(!bytes.isEmpty());
    // A CRLF pair also holds a line feed, so equal counts mean that no line feed stands alone. For
    // example "a\r\nb\n" has two line feeds but one pair, and fails.
    QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
    QVERIFY(bytes.endsWith("\r\n"));

    const tools::cpp_services_template_parser parser(QString::fromUtf8(bytes));
    const QStringList pieces = parser.getListOfText();
    // The text is cut at the @@ marks, so plain text and placeholders take turns: "a@@B@@c" gives
    // three pieces. A mark without a partner, as in "a@@b", gives an even number.
    QVERIFY2(pieces.size() % 2 == 1, "every @@ mark has its pair");
    int sections = 0;
    // Odd positions are the pieces between two marks. The action is read at the same position as
    // the text, so the parser's two lists must run in step.
    for (qsizetype i = 1; i < pieces.size(); i += 2) {
        const auto action = parser.getListOfAction().at(i);
        // A piece between marks that the parser takes for plain text or for a custom placeholder
        // is not one of its built-in names. The piece itself is printed, so the failure shows
        // which name it was.
        QVERIFY2(action != tools::cpp_services_template_parser::plain_text
                     && action != tools::cpp_services_template_parser::CUSTOM_PLACEHOLDER,
                 qPrintable(pieces.at(i)));
        // The counter only moves between 0 and 1. A second begin inside an open section finds 1
        // and fails, and an end without a begin brings the counter to -1 and fails.
        if (action == tools::cpp_services_template_parser::IF_NOT_IS_READ_ONLY_BEGIN)
            QCOMPARE(sections++, 0);
        else if (action == tools::cpp_services_template_parser::IF_NOT_IS_READ_ONLY_END)
            QCOMPARE(--sections, 0);
    }
    // Catches a section that is opened and never closed, which the checks in the loop cannot see.
    QCOMPARE(sections, 0);
}

// The "writes" column is the expected answer of each contains() in the loop of
// readOnlyServicesPair(), so one loop serves both the writable and the read-only entity.
void CppServicesTemplatesTest::readOnlyServicesPair_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("writes");

    QTest::newRow("a writable entity keeps its write operations") << "sales::Order" << true;
    QTest::newRow("a read-only entity loses them") << "ref::Country" << false;
}

// Builds header and source in memory and looks for each write operation in five spellings: two in
// the header and three in the source.
void CppServicesTemplatesTest::readOnlyServicesPair()
{
    QFETCH(QString, key);
    QFETCH(bool, writes);

    services_test::shop_fixture shop;
    // The result of entity() is dereferenced at once, so a key used in the rows must exist in the
    // fixture's project.
    model::entity &entity = *shop.entity(key);
    const QString header = shop.builder().buildHeader(*shop.project(), entity);
    const QString source = shop.builder().buildSource(*shop.project(), entity);
    // The fetch must be there in both rows. Without these two checks the read-only row, which
    // expects only absences, would also pass on empty texts.
    QVERIFY(header.contains(QLatin1String("void fetchById_();")));
    QVERIFY(source.contains(QLatin1String("\"fetchById\");")));

    for (const char *operation : servicesWriteOperations) {
        const QString name = QString::fromLatin1(operation);
        QCOMPARE(header.contains("   void " + name + "_();\n"), writes);
        // The space before and the bracket after keep the name whole: " save(" is not found in "
        // save_(", so the public method and the protected one are told apart.
        QCOMPARE(header.contains(" " + name + "("), writes);
        // For "save" this looks for the registration text _services::save_), "save"); and so ties
        // the method to the name it is registered under.
        QCOMPARE(source.contains("_services::" + name + "_), \"" + name + "\");"), writes);
        // The line break before the brace picks a body that opens on a line of its own. A body
        // written on one line does not match.
        QCOMPARE(source.contains("_services::" + name + "_()\n{"), writes);
        QCOMPARE(source.contains("_services::" + name + "("), writes);
    }
    // A mark left in the output would be a placeholder that was never replaced.
    QVERIFY(!header.contains(QLatin1String("@@")));
    QVERIFY(!source.contains(QLatin1String("@@")));
}

// The counterpart of the read-only row above: the asynchronous pair of the same entity still
// declares and defines all nine writes. This pair is written to disk and read back, and the "::"
// of the key appears as "_" in the file names.
void CppServicesTemplatesTest::readOnlyKeepsAsynchronousWrites()
{
    services_test::shop_fixture shop;
    model::entity &country = *shop.entity(QStringLiteral("ref::Country"));

    QVERIFY(shop.builder().build_AsyncFile(*shop.project(), &country));

    const QString header = servicesFileText(shop.servicesDir() + "/include/ref_Country.services_async.gen.h");
    const QString source = servicesFileText(shop.servicesDir() + "/src/ref_Country.services_async.gen.cpp");
    for (const char *operation : servicesWriteOperations) {
        const QString name = QString::fromLatin1(operation);
        QVERIFY(header.contains("   kz_bool " + name + "("));
        QVERIFY(source.contains("kz_bool Country_services_async::" + name + "("));
    }
}

// Each string in "lines" must equal a whole line of the file, indentation included, while "absent"
// may not occur anywhere in it, not even as part of a word.
void CppServicesTemplatesTest::projectFilesReferToTheEntityProject_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("absent");

    QTest::newRow("client CMake project") << "client/CMakeLists.txt"
                                          << QStringList{"   add_subdirectory(\"../../entities/\" ./shop)",
                                                         "add_library(shopServicesClient SHARED ${SHOP_SERVICES_SRCS} "
                                                         "${SHOP_SERVICES_HEADERS} ${SHOP_SERVICES_PLUGIN_JSON})",
                                                         "target_compile_definitions(shopServicesClient PRIVATE "
                                                         "-D_BUILDING_SERVICES_SHOP -D_SHOP_SERVICES_MODE_CLIENT "
                                                         "-DQT_PLUGIN)",
                                                         "    ../include/Customer.services.gen.h"}
                                          << "Draft";
    // The server must be built without the client define, which the client rows above and below
    // require.
    QTest::newRow("server CMake project") << "server/CMakeLists.txt"
                                          << QStringList{"target_compile_definitions(shopServicesServer PRIVATE "
                                                         "-D_BUILDING_SERVICES_SHOP -DQT_PLUGIN)",
                                                         "target_link_libraries(shopServicesServer ${KZ_LIBRARIES} "
                                                         "Kzeron shop)"}
                                          << "MODE_CLIENT";
    QTest::newRow("shared qmake file") << "shop_common.services.gen.pri"
                                       << QStringList{"LIBS += -L\"$$PWD/../entities/bin\"",
                                                      "DEFINES += _BUILDING_SERVICES_SHOP",
                                                      "include($$PWD/shop_include.services.gen.pri)"}
                                       << "@@";
    QTest::newRow("client qmake project") << "client/shop.services.client.gen.pro"
                                          << QStringList{"DEFINES += _SHOP_SERVICES_MODE_CLIENT",
                                                         "TARGET = shopServicesClientd"}
                                          << "Server";
    QTest::newRow("export header") << "include/shop_export.services.gen.h"
                                   << QStringList{"#include \"../../entities/include/shop_export.gen.h\"",
                                                  "#define SHOP_SERVICES_EXPORT KZ_DLL_EXPORT_HELPER"}
                                   << "@@";
}

// The same five builders run for every row, and the row only chooses which of the written files is
// read.
void CppServicesTemplatesTest::projectFilesReferToTheEntityProject()
{
    QFETCH(QString, file);
    QFETCH(QStringList, lines);
    QFETCH(QString, absent);

    services_test::shop_fixture shop;
    model::project &project = *shop.project();
    plugin::cpp_services_builder &builder = shop.builder();
    // The target folders are made before the builders write into them. mkpath() also returns true
    // for a folder that exists already.
    for (const char *folder : {"include", "client", "server"})
        QVERIFY(QDir(shop.servicesDir()).mkpath(QLatin1String(folder)));
    QVERIFY(builder.build_CMakeListsClientFile(project));
    QVERIFY(builder.build_CMakeListsServerFile(project));
    QVERIFY(builder.build_PriCommonFile(project));
    QVERIFY(builder.build_ProClientFile(project));
    QVERIFY(builder.build_ExportFile(project));

    // Only the line feed is removed by the split. A carriage return would stay at the end of each
    // line and no expected line would match.
    const QStringList written = servicesFileText(shop.servicesDir() + "/" + file).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(written.contains(line), qPrintable(line));
    // This comes after the line checks, which have already shown that the file was found and holds
    // text.
    QVERIFY(!written.join(QLatin1Char('\n')).contains(absent));
}

void CppServicesTemplatesTest::pluginMetadataIsJson()
{
    services_test::shop_fixture shop;

    QVERIFY(shop.builder().build_PluginJson(*shop.project()));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(
        servicesFileText(shop.servicesDir() + "/shop_plugin.services.gen.json").toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The whole object is compared, so an additional key or a second entry in the array fails too.
    QCOMPARE(document.object(), (QJsonObject{{"Keys", QJsonArray{"shopServices"}}}));
}

// Generates the same texts twice, first from the project built in memory and then from the one
// loaded from its file. A property that is lost or changed on the way through the file shows up as
// a difference in some text.
void CppServicesTemplatesTest::sameTextsFromTheProjectFile()
{
    services_test::shop_fixture shop;
    const QStringList keys = {"sales::Order", "Customer", "VipCustomer", "ref::Country"};
    const QStringList placeholders = {"IMPLEMENT_KZ_REGISTER_CLASS", "LIST_PROPERTIES_DEFINITION",
                                      "IMPLEMENT_CONSTRUCTOR", "LIST_FORWARD_DECLARATION",
                                      "LIST_TRIGGERS_SPECIALIZATIONS", "LIST_STATIC_RELATIONS_KEYS"};
    // The fixture is captured by reference and each entity is looked up by key inside the call, so
    // the second call works on the reloaded project. Each call gives 4 entities times 2 files and
    // 6 placeholders, 32 texts in a fixed order.
    const auto texts = [&shop, &keys, &placeholders]() {
        QStringList all;
        for (const QString &key : keys) {
            model::entity &entity = *shop.entity(key);
            all << services_test::maskedDates(shop.builder().buildHeader(*shop.project(), entity))
                << services_test::maskedDates(shop.builder().buildSource(*shop.project(), entity));
            for (const QString &placeholder : placeholders)
                all << services_test::placeholderText(shop, entity, placeholder);
        }
        return all;
    };
    const QStringList inMemory = texts();

    shop.saveAndReload();

    const QStringList fromFile = texts();
    // The sizes are compared first because the loop reads both lists at the same position.
    QCOMPARE(fromFile.size(), inMemory.size());
    for (qsizetype i = 0; i < inMemory.size(); ++i)
        QCOMPARE(fromFile.at(i), inMemory.at(i));
}

#include "services_templates_test.moc"
