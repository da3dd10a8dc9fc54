// The project files of the C++ export: the six file lists, the ten files of
// the shared fixture project against golden texts (banner date masked), a
// second export that rewrites nothing, the custom companions made once, and
// a custom directory that cannot be made.

#include "cpp_builder.h"
#include "cpp_builder_invoker.h"
#include "cpp_export_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "plugin_project_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The shared fixture project with an entity shop::Person, an unstored
// entity and a stored enumeration status, exported by kind 0 into its export
// folder, the mapping library being a temporary folder.
struct cpp_fixture_project
{
    // Declared before the plug-in so that it is destroyed after it, and the project outlives the
    // plug-in that exports it.
    tvltest::project_on_disk disk;
    plugin::cpp_export plugin;
    // Kept because the folder differs from run to run and has to be masked in the generated files
    // before they are compared with the golden texts.
    QString kzeron;

    cpp_fixture_project()
    {
        kzeron = QDir(disk.location()).filePath(QStringLiteral("kz"));
        QDir().mkpath(kzeron);
        (void)context::ctx_global::getGlobalParams()->setKzeronPath(kzeron);
        QVERIFY(disk.save(cpp_test::newEntity(QStringLiteral("shop::Person"))));
        // Id 0 marks the enumeration as new. It needs its project before the save, and a valid
        // result from kzSave() stands for an error, hence the negation.
        auto status = std::make_shared<model::enumeration>(0);
        status->setName(QStringLiteral("status"));
        status->addOrModifyKeyValue(QStringLiteral("active"), QStringLiteral("1"));
        status->setProject(disk.project());
        QVERIFY(!status->kzSave(nullptr).isValid());
        // The enumeration was saved directly and not through the project in memory, so the project
        // is read again before anything exports it.
        disk.reload();
        plugin.setCppExportPath(disk.exportDir());
    }
};

// The text of a generated file with its banner date and the program's
// version made "<date>" and "<version>", and the mapping-library folder
// "<kz>" (when given).
QByteArray cppProjectMasked(const QByteArray &bytes, const QString &kzeron)
{
    QString text = QString::fromUtf8(bytes);
    // Matches a bracketed date to the minute, so "(2020/01/02 03:04)" becomes "(<date>)".
    text.replace(QRegularExpression(QStringLiteral("\\(\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d\\)")), QStringLiteral("(<date>)"));
    // The space before and the bracket after tie the match to the banner. A version "1.2" in
    // "Tavrelo 1.2 (" is masked, while the same digits elsewhere in the file stay and are
    // compared.
    text.replace(QStringLiteral(" ") + context::ctx_global::getAppVersionStr() + QStringLiteral(" ("),
                 QStringLiteral(" <version> ("));
    // With an empty folder the search text would be a lone "/", and every slash in the file would
    // turn into "<kz>/".
    if (!kzeron.isEmpty())
        text.replace(kzeron + QLatin1Char('/'), QStringLiteral("<kz>/"));
    return text.toUtf8();
}

// A missing file gives a text with its name instead of an empty result, so the failed comparison
// says which golden file is absent, and an empty export cannot match it.
QByteArray cppProjectGolden(const QString &name)
{
    QFile file(QStringLiteral(TVL_CPP_GOLDEN_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file ") + name.toUtf8();
}

// Takes the first argument of each recorded signal, in the order of emission.
QStringList cppProjectMessages(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &arguments : spy)
        texts << arguments.at(0).toString();
    return texts;
}

// The order is that of the export, and secondExportKeepsEverything() compares exactly these eight
// in one piece. A message added to the builder needs an entry here and a larger count there.
const QStringList cppProjectFileMessages{"C++ project file *.pri created",
                                         "C++ project file *.pro created",
                                         "C++ project file CMakeLists.txt created",
                                         "C++ unity build 'all.cpp' file created",
                                         "C++ precompiled header file created",
                                         "C++ 'export.h' file created",
                                         "C++ 'main.cpp' file created",
                                         "C++ all includes project header file created"};

} // namespace

// Slots ending in _data fill a table, and the slot of the same name runs once for each row. The
// banners and lists are asked from the builder directly on a project in memory; the other tests
// run a whole export into a folder on disk.
class CppProjectFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void banners_data();
    void banners();
    void fileLists_data();
    void fileLists();
    void goldenFiles_data();
    void goldenFiles();
    void secondExportKeepsEverything();
    void customDirectoryBlocked();
    void foreignCMakeListsIsLeftAlone_data();
    void foreignCMakeListsIsLeftAlone();
};

TVL_TEST_CLASS(CppProjectFilesTest);

void CppProjectFilesTest::banners_data()
{
    // The action travels as an int, a type Qt Test can store without further declaration, and
    // banners() casts it back.
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("expected");

    const QString created = QStringLiteral(" File created by Tavrelo <version> (<date>) : please, do NOT modify this file ! ");
    // The slash is added to the 96 stars at the start of the first line and at the end of the
    // last, so both are 97 characters wide, like the lines of number signs.
    const QString stars(96, QLatin1Char('*'));
    const QString signs(97, QLatin1Char('#'));
    QTest::newRow("C++ files: a star box")
        << int(tools::template_parser::COMMENT_FILE_CREATED_BY)
        << QLatin1Char('/') + stars + QStringLiteral("\n**") + created + QStringLiteral("**\n") + stars + QStringLiteral("/\n");
    QTest::newRow("qmake files: number signs")
        << int(tools::template_parser::COMMENT_PRO_FILE_CREATED_BY)
        << signs + QStringLiteral("\n##") + created + QStringLiteral("##\n") + signs + QStringLiteral("\n");
    QTest::newRow("CMake files: the same number signs")
        << int(tools::template_parser::COMMENT_CMAKE_FILE_CREATED_BY)
        << signs + QStringLiteral("\n##") + created + QStringLiteral("##\n") + signs + QStringLiteral("\n");
}

// Asks for the same banner once through the entity invoker and once through the enumeration
// invoker. Both elements are empty, as the banner must not depend on them.
void CppProjectFilesTest::banners()
{
    QFETCH(int, action);
    QFETCH(QString, expected);

    cpp_test::export_setup setup;
    plugin::cpp_builder builder(&setup.plugin);
    const auto id = static_cast<tools::template_parser::enum_action>(action);
    QString forEntity;
    model::entity entity;
    tools::cpp_builder_invoker<model::entity>::invoke(builder, forEntity, *setup.project(), entity, QString(), id);
    QString forEnumeration;
    model::enumeration enumeration;
    tools::cpp_builder_invoker<model::enumeration>::invoke(builder, forEnumeration, *setup.project(), enumeration,
                                                           QString(), id);
    QCOMPARE(QString::fromUtf8(cppProjectMasked(forEntity.toUtf8(), QString())), expected);
    QCOMPARE(QString::fromUtf8(cppProjectMasked(forEnumeration.toUtf8(), QString())), expected);
    // The date is the local time of the call, to the minute.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm"));
    // The minute can turn between the call and this line: a banner made at 10:59 is then checked
    // at 11:00, and the minute before is accepted too.
    const QString before = QDateTime::currentDateTime().addSecs(-60).toString(QStringLiteral("yyyy/MM/dd hh:mm"));
    QVERIFY(forEntity.contains(QStringLiteral("(") + now + QStringLiteral(")"))
            || forEntity.contains(QStringLiteral("(") + before + QStringLiteral(")")));
}

// The first column names a project that fileLists() builds. "empty" matches none of its branches,
// so the project stays without elements.
void CppProjectFilesTest::fileLists_data()
{
    QTest::addColumn<QString>("projectShape");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("expected");

    const int priHeaders = tools::template_parser::LIST_PRI_HEADERS_FILE;
    const int priSources = tools::template_parser::LIST_PRI_SOURCES_FILE;
    const int allInclude = tools::template_parser::LIST_PROJECT_ALL_INCLUDE;
    const int cmakeHeaders = tools::template_parser::LIST_CMAKE_HEADERS_FILE;
    const int cmakeSources = tools::template_parser::LIST_CMAKE_SOURCES_FILE;
    const int allCpp = tools::template_parser::INCLUDE_ALL_CPP;
    // The entity sales::order appears as sales_order, the namespace separator being an underscore
    // in file names. An empty line parts the four groups, even where each holds a single file.
    QTest::newRow("qmake headers, custom on: entities, their custom headers, then the enumeration's")
        << "three" << true << priHeaders
        << "HEADERS += $$PWD/include/customer.gen.h\nHEADERS += $$PWD/include/sales_order.gen.h\n\n"
           "HEADERS += $$PWD/custom/include/customer.h\nHEADERS += $$PWD/custom/include/sales_order.h\n\n"
           "HEADERS += $$PWD/include/status.gen.h\n\nHEADERS += $$PWD/custom/include/status.h\n";
    // Of the three line breaks after sales_order, the first ends its line, the second is the
    // separator after the entities and the third the one after the missing custom headers.
    QTest::newRow("qmake headers, custom off: the separators stay")
        << "three" << false << priHeaders
        << "HEADERS += $$PWD/include/customer.gen.h\nHEADERS += $$PWD/include/sales_order.gen.h\n\n\n"
           "HEADERS += $$PWD/include/status.gen.h\n\n";
    // The main source is in neither branch of the qmake list, while the CMake and unity lists
    // below do name it.
    QTest::newRow("qmake sources: a unity branch, the rest in the other")
        << "three" << false << priSources
        << "contains(DEFINES, _KZ_UNITY_BUILD) {\n\nSOURCES += $$PWD/src/shop_all.gen.cpp\n\n} else {\n\n"
           "SOURCES += $$PWD/src/customer.gen.cpp\nSOURCES += $$PWD/src/sales_order.gen.cpp\n\n\n"
           "SOURCES += $$PWD/src/status.gen.cpp\n\n\n} # contains(DEFINES, _KZ_UNITY_BUILD)";
    QTest::newRow("all includes: every generated header, no custom one")
        << "three" << true << allInclude
        << "#include \"../include/customer.gen.h\"\n#include \"../include/sales_order.gen.h\"\n"
           "#include \"../include/status.gen.h\"\n";
    // Unlike the qmake list, this one starts with the two headers of the project itself and has no
    // empty lines between the groups.
    QTest::newRow("CMake headers, custom on")
        << "three" << true << cmakeHeaders
        << "set(SHOP_HEADERS\n    ./include/shop_precompiled_header.gen.h\n    ./include/shop_export.gen.h\n"
           "    ./include/customer.gen.h\n    ./include/sales_order.gen.h\n    ./custom/include/customer.h\n"
           "    ./custom/include/sales_order.h\n    ./include/status.gen.h\n    ./custom/include/status.h\n   )";
    QTest::newRow("CMake sources, custom off, the main source last")
        << "three" << false << cmakeSources
        << "if(_KZ_UNITY_BUILD)\n\n   set(SHOP_SRCS ./src/shop_all.gen.cpp)\n\nelse() # _KZ_UNITY_BUILD\n\n"
           "   set(SHOP_SRCS\n       ./src/customer.gen.cpp\n       ./src/sales_order.gen.cpp\n"
           "       ./src/status.gen.cpp\n       ./src/shop_main.gen.cpp\n      )\n\nendif() # _KZ_UNITY_BUILD";
    // The paths are relative to the src folder that holds the unity file, hence the leading
    // "../src/" even for its neighbours. The custom sources are included as well, since the unity
    // branch compiles this file alone.
    QTest::newRow("unity build, custom on, the main source last")
        << "three" << true << allCpp
        << "#include \"../src/customer.gen.cpp\"\n#include \"../src/sales_order.gen.cpp\"\n\n"
           "#include \"../custom/src/customer.cpp\"\n#include \"../custom/src/sales_order.cpp\"\n\n"
           "#include \"../src/status.gen.cpp\"\n\n#include \"../custom/src/status.cpp\"\n\n"
           "#include \"../src/shop_main.gen.cpp\"\n";
    // The draft has id 0 and gets no line of its own, but the entity list is not empty, so its
    // separator is written. The next row, with no entity at all, expects an empty text.
    QTest::newRow("an unstored entity alone still counts for the separator")
        << "unstored" << true << priHeaders << "\n";
    QTest::newRow("empty project: no qmake headers") << "empty" << true << priHeaders << "";
    QTest::newRow("empty project: no includes") << "empty" << true << allInclude << "";
    // The separator and the element lines vanish, but the set() stays valid because these two
    // headers belong to the project and not to an element.
    QTest::newRow("empty project: CMake headers keep the project's two")
        << "empty" << true << cmakeHeaders
        << "set(SHOP_HEADERS\n    ./include/shop_precompiled_header.gen.h\n    ./include/shop_export.gen.h\n   )";
    QTest::newRow("empty project: CMake sources keep the main source")
        << "empty" << true << cmakeSources
        << "if(_KZ_UNITY_BUILD)\n\n   set(SHOP_SRCS ./src/shop_all.gen.cpp)\n\nelse() # _KZ_UNITY_BUILD\n\n"
           "   set(SHOP_SRCS\n       ./src/shop_main.gen.cpp\n      )\n\nendif() # _KZ_UNITY_BUILD";
    QTest::newRow("empty project: qmake sources with an empty else branch")
        << "empty" << true << priSources
        << "contains(DEFINES, _KZ_UNITY_BUILD) {\n\nSOURCES += $$PWD/src/shop_all.gen.cpp\n\n} else {\n\n"
           "\n} # contains(DEFINES, _KZ_UNITY_BUILD)";
    QTest::newRow("empty project: unity build of the main source")
        << "empty" << true << allCpp << "\n#include \"../src/shop_main.gen.cpp\"\n";
    // Every level is replaced, not just the last: a::b::c gives a_b_c.
    QTest::newRow("nested namespaces become underscores")
        << "nested" << false << allInclude << "#include \"../include/a_b_c.gen.h\"\n";
}

void CppProjectFilesTest::fileLists()
{
    QFETCH(QString, projectShape);
    QFETCH(bool, custom);
    QFETCH(int, action);
    QFETCH(QString, expected);

    cpp_test::export_setup setup;
    setup.plugin.setGenerateCustomFiles(custom);
    if (projectShape == QLatin1String("three")) {
        // The numbers are the ids. Any id other than 0 makes an element count as stored, so all
        // three are listed.
        setup.addEntity(1, QStringLiteral("customer"));
        setup.addEntity(2, QStringLiteral("sales::order"));
        setup.addEnumeration(3, QStringLiteral("status"));
    } else if (projectShape == QLatin1String("unstored")) {
        setup.addEntity(0, QStringLiteral("draft"));
        // A null list, as opposed to an empty one, checks that the builder copes with a project
        // that has no enumerations loaded.
        setup.project()->setListOfAllEnums(nullptr);
    } else if (projectShape == QLatin1String("nested")) {
        setup.addEntity(1, QStringLiteral("a::b::c"));
    }
    plugin::cpp_builder builder(&setup.plugin);
    const auto id = static_cast<tools::template_parser::enum_action>(action);
    // The text put in beforehand must still be there afterwards: the invoker appends to the string
    // and does not replace it.
    QString forEntity = QStringLiteral("before ");
    model::entity none;
    tools::cpp_builder_invoker<model::entity>::invoke(builder, forEntity, *setup.project(), none, QString(), id);
    QCOMPARE(forEntity, QStringLiteral("before ") + expected);
    // The element passed in does not change the list.
    QString forEnumeration;
    model::enumeration other;
    tools::cpp_builder_invoker<model::enumeration>::invoke(builder, forEnumeration, *setup.project(), other,
                                                           QString(), id);
    // This string started empty, so the bare list is expected, equal to the one from the entity
    // invoker.
    QCOMPARE(forEnumeration, expected);
}

// Each row is one file of the export. With the custom files on every file is checked, with them
// off just the three whose lists change.
void CppProjectFilesTest::goldenFiles_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("golden");

    for (const bool custom : {true, false}) {
        const QString folder = custom ? QStringLiteral("custom_on/") : QStringLiteral("custom_off/");
        for (const QString &file : cpp_test::projectFiles(QStringLiteral("shop"))) {
            // Only the lists differ with the custom files off.
            const bool differs = file == QLatin1String("shop.gen.pri") || file == QLatin1String("CMakeLists.txt")
                                 || file == QLatin1String("src/shop_all.gen.cpp");
            if (!custom && !differs)
                continue;
            // Golden files lie flat in their folder, so slashes in the path become underscores:
            // src/shop_all.gen.cpp with custom on is read from custom_on/src_shop_all.gen.cpp.
            QTest::newRow(qPrintable(folder + file))
                << custom << file << (differs ? folder : QStringLiteral("custom_on/")) + QString(file).replace('/', '_');
        }
    }
}

// Every row makes a fresh project and a full export, then looks at a single file, so one wrong
// file does not hide the others.
void CppProjectFilesTest::goldenFiles()
{
    QFETCH(bool, custom);
    QFETCH(QString, file);
    QFETCH(QString, golden);

    cpp_fixture_project fixture;
    fixture.plugin.setGenerateCustomFiles(custom);
    plugin::cpp_builder builder(&fixture.plugin);
    const kz_bool result = builder.build(*fixture.disk.project());
    QVERIFY2(result, qPrintable(result.getDescription()));
    // The tree maps paths relative to the export folder to their bytes. A file that was not
    // written gives an empty value here and fails against its golden text.
    const QByteArray written = cpp_test::tree(fixture.disk.exportDir()).value(file);
    QCOMPARE(cppProjectMasked(written, fixture.kzeron), cppProjectGolden(golden));
}

void CppProjectFilesTest::secondExportKeepsEverything()
{
    cpp_fixture_project fixture;
    const QString out = fixture.disk.exportDir();
    QVERIFY(plugin::cpp_builder(&fixture.plugin).build(*fixture.disk.project()));
    const QString customPri = QDir(out).filePath(QStringLiteral("custom/shop.pri"));
    const QString customHeader = QDir(out).filePath(QStringLiteral("custom/include/shop_precompiled_header.h"));
    // Both companions now hold text of the user's, which the exports that follow must not replace.
    QVERIFY(cpp_test::writeFile(customPri, "## mine\n"));
    QVERIFY(cpp_test::writeFile(customHeader, "// mine\n"));
    // Another date in every banner, and everything an hour old.
    for (const QString &file : cpp_test::projectFiles(QStringLiteral("shop"))) {
        const QString path = QDir(out).filePath(file);
        QFile each(path);
        QVERIFY(each.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(each.readAll());
        each.close();
        // The file now differs from a new export in its banner date alone. Without a comparison
        // that leaves the date out, each export would rewrite every file.
        text.replace(QRegularExpression(QStringLiteral("\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d")), QStringLiteral("1999/01/01 00:00"));
        QVERIFY(cpp_test::writeFile(path, text.toUtf8()));
        // The file is opened again because setFileTime() needs an open file, and writeFile() has
        // just replaced the content.
        QVERIFY(each.open(QIODevice::ReadWrite));
        // An hour is far more than the resolution of file times, so a rewrite during the test is
        // certain to show as a changed time.
        QVERIFY(each.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    // The state is recorded after the dates and times were altered, so the 1999 banners are part
    // of what has to survive.
    const QMap<QString, QByteArray> before = cpp_test::tree(out);
    const QMap<QString, QDateTime> times = cpp_test::modificationTimes(out);

    plugin::cpp_builder second(&fixture.plugin);
    QSignalSpy messages(&second, &plugin::cpp_builder::onMessage);
    QVERIFY(second.build(*fixture.disk.project()));
    QCOMPARE(cpp_test::tree(out), before);
    // Equal bytes alone would not reveal a file written again with the same content; its
    // modification time does.
    QCOMPARE(cpp_test::modificationTimes(out), times);
    // The first two messages are not about these files and are skipped. The other eight say
    // "created" although the files were left as they were.
    QCOMPARE(cppProjectMessages(messages).mid(2, 8), cppProjectFileMessages);

    // Deleted companions, and then the whole custom folder, come back.
    QVERIFY(QFile::remove(customPri));
    // The same builder runs again, so a builder must not carry anything over from one build to the
    // next that would stop it from making the file.
    QVERIFY(second.build(*fixture.disk.project()));
    QCOMPARE(cpp_test::tree(out).value(QStringLiteral("custom/shop.pri")),
             QByteArray("## -- Put your custom code here -- ##\n"));
    // Only the missing companion is made anew; the edited header beside it keeps the user's text.
    QCOMPARE(cpp_test::tree(out).value(QStringLiteral("custom/include/shop_precompiled_header.h")),
             QByteArray("// mine\n"));
    QVERIFY(QDir(QDir(out).filePath(QStringLiteral("custom"))).removeRecursively());
    QVERIFY(second.build(*fixture.disk.project()));
    // Compared without masking, so this companion must not contain a date, a version or the
    // library folder.
    QCOMPARE(cpp_test::tree(out).value(QStringLiteral("custom/include/shop_precompiled_header.h")),
             cppProjectGolden(QStringLiteral("custom_on/custom_include_shop_precompiled_header.h")));
}

void CppProjectFilesTest::customDirectoryBlocked()
{
    cpp_fixture_project fixture;
    // Even with the custom files of the elements off, the export needs the custom folder, because
    // the project's own companions live there.
    fixture.plugin.setGenerateCustomFiles(false);
    const QString out = fixture.disk.exportDir();
    // A plain file takes the name, so a directory called custom cannot be made.
    QVERIFY(cpp_test::writeFile(QDir(out).filePath(QStringLiteral("custom")), "a file\n"));
    plugin::cpp_builder builder(&fixture.plugin);
    QSignalSpy messages(&builder, &plugin::cpp_builder::onMessage);

    const kz_bool result = builder.build(*fixture.disk.project());
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), QStringLiteral("Cannot create 'custom' directory"));
    // A run that fails writes nothing: the folder holds the blocking file only.
    const QMap<QString, QByteArray> files = cpp_test::tree(out);
    QCOMPARE(files.keys(), QStringList{QStringLiteral("custom")});
    // The message of the first project file is absent, so the run stopped before it reported any
    // of them.
    QVERIFY(!cppProjectMessages(messages).contains(cppProjectFileMessages.first()));
}

// None of these texts carries the banner of a generated file, so each has to be treated as the
// user's own.
void CppProjectFilesTest::foreignCMakeListsIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("foreign");

    QTest::newRow("a project's own CMakeLists.txt") << QByteArray("cmake_minimum_required(VERSION 3.16)\nproject(mine)\n");
    // It has the number signs and the words "File created by", but not the program's name after
    // them.
    QTest::newRow("a banner-like first line is not enough")
        << QByteArray("#####\n# File created by hand\n#####\n");
    // There is no second line and no line break, so a check that looks for the banner below a
    // first line has nothing to read.
    QTest::newRow("a file of one line") << QByteArray("project(mine)");
}

// The counterpart is secondExportKeepsEverything(), where a CMakeLists.txt with the program's
// banner is accepted although its date was changed.
void CppProjectFilesTest::foreignCMakeListsIsLeftAlone()
{
    QFETCH(QByteArray, foreign);

    cpp_fixture_project fixture;
    const QString out = fixture.disk.exportDir();
    const QString cmake = QDir(out).filePath(QStringLiteral("CMakeLists.txt"));
    // The file has to be in place before the build, as the export decides by its present content
    // whether it may replace it.
    QVERIFY(cpp_test::writeFile(cmake, foreign));
    plugin::cpp_builder builder(&fixture.plugin);

    const kz_bool result = builder.build(*fixture.disk.project());
    QVERIFY(!result);
    // The message names the full path, so the user can tell which file stands in the way.
    QCOMPARE(result.getDescription(),
             QStringLiteral("Cannot overwrite '") + cmake + QStringLiteral("' : it was not created by Tavrelo"));
    const QMap<QString, QByteArray> files = cpp_test::tree(out);
    // Compared byte for byte and unmasked: the user's file must not change at all, not even in its
    // line endings.
    QCOMPARE(files.value(QStringLiteral("CMakeLists.txt")), foreign);
    // A run that fails writes nothing: the folder holds the user's file only.
    QCOMPARE(files.keys(), QStringList{QStringLiteral("CMakeLists.txt")});
}

#include "cpp_project_files_test.moc"
