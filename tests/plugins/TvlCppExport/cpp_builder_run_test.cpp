// The build run of the C++ export: the class files of every entity and
// enumeration written from kind-4 templates, only when changed, the custom
// files made once, and every failure ending the run before it writes.

#include "cpp_builder.h"
#include "cpp_export_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The whole expected content of a generated header, compared byte for byte, so the blank after
// SHOP_EXPORT and the empty lines count. The same bytes are expected for Person and for
// ns::sub::Person: the class name doesn't enter the text. The words "header banner" must stay,
// because secondRunRewritesNothing replaces them to make a differing banner.
const QByteArray cppRunHeader = "/* header banner ****/\n\n// shop header\n#define SHOP_EXPORT \n\nend\n";
const QByteArray cppRunSource = "/* source banner ****/\n\n// SHOP source\n";

// The texts of the builder's messages, in order.
QStringList cppRunMessages(const QSignalSpy &spy)
{
    QStringList texts;
    // A spy holds one argument list per emission, and the text is the signal's first argument.
    for (const QList<QVariant> &arguments : spy)
        texts << arguments.at(0).toString();
    return texts;
}

// Sets every file below the folder an hour back, so that a rewrite shows.
void cppRunAgeFiles(const QString &dir)
{
    // A file rewritten right after its first write could carry nearly the same time. An hour's
    // distance makes a rewrite unmistakable whatever the resolution of the file system's clock.
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
    for (const QString &file : cpp_test::tree(dir).keys()) {
        QFile each(QDir(dir).filePath(file));
        // setFileTime needs an open file. ReadWrite keeps the content, while WriteOnly alone would
        // truncate it and spoil the later comparison of contents.
        each.open(QIODevice::ReadWrite);
        each.setFileTime(old, QFileDevice::FileModificationTime);
    }
}

} // namespace

// Each private slot is a test, and a slot ending in _data fills the table for the one it is named
// after, which then runs once per row. Every test builds its own export_setup, which supplies the
// project, the plugin, the export directory and a prompter that records questions and returns
// queued answers. Q_OBJECT in a .cpp file is the reason for the .moc include at the end.
class CppBuilderRunTest : public QObject
{
    Q_OBJECT

private slots:
    void exportsEveryClass();
    void nullEnumerationListPasses();
    void lineFeedRuns_data();
    void lineFeedRuns();
    void secondRunRewritesNothing();
    void customFiles_data();
    void customFiles();
    void failures_data();
    void failures();
    void schemaQuestion_data();
    void schemaQuestion();
    void failedWrites_data();
    void failedWrites();
};

TVL_TEST_CLASS(CppBuilderRunTest);

// Covers a full successful run: contents, file list, directories and messages. The entity added
// with 0 must leave no file and no message, while the enumeration gets the same four files as an
// entity.
void CppBuilderRunTest::exportsEveryClass()
{
    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("ns::sub::Person"));
    setup.addEntity(0, QStringLiteral("never"));
    setup.addEnumeration(2, QStringLiteral("status"));
    plugin::cpp_builder builder(&setup.plugin);
    QSignalSpy messages(&builder, &plugin::cpp_builder::onMessage);

    const kz_bool result = builder.build(*setup.project());
    // The result converts to bool and carries its error text, which is printed here if the build
    // fails.
    QVERIFY2(result, qPrintable(result.getDescription()));
    const QString out = setup.exportDir();
    const QMap<QString, QByteArray> files = cpp_test::tree(out);
    // Each "::" of the qualified name becomes one underscore in the file name, so ns::sub::Person
    // gives ns_sub_Person.
    QCOMPARE(files.value(QStringLiteral("include/ns_sub_Person.gen.h")), cppRunHeader);
    QCOMPARE(files.value(QStringLiteral("src/ns_sub_Person.gen.cpp")), cppRunSource);
    // The complete list is compared, so an unexpected file fails the test just as a missing one
    // does. QMap returns its keys sorted, hence the expected names must be in sorted order too.
    QCOMPARE(files.keys(), cpp_test::withProjectFiles({QStringLiteral("custom/include/ns_sub_Person.h"),
                                                       QStringLiteral("custom/include/status.h"),
                                                       QStringLiteral("custom/src/ns_sub_Person.cpp"),
                                                       QStringLiteral("custom/src/status.cpp"),
                                                       QStringLiteral("include/ns_sub_Person.gen.h"),
                                                       QStringLiteral("include/status.gen.h"),
                                                       QStringLiteral("src/ns_sub_Person.gen.cpp"),
                                                       QStringLiteral("src/status.gen.cpp")}));
    // The list of files can't show an empty directory, so these four are checked on their own.
    for (const char *directory : {"include", "src", "bin", "build"})
        QVERIFY2(QFileInfo(QDir(out).filePath(QLatin1String(directory))).isDir(), directory);
    // The order is part of the check: entities, enumerations, project files, then the closing
    // message. A class gives one message, not one for each of its files.
    QCOMPARE(cppRunMessages(messages),
             (QStringList{QStringLiteral("Entity 'ns::sub::Person' exported to C++ class : '") + out + "'",
                          QStringLiteral("Enumeration 'status' exported to C++ class : '") + out + "'",
                          QStringLiteral("C++ project file *.pri created"),
                          QStringLiteral("C++ project file *.pro created"),
                          QStringLiteral("C++ project file CMakeLists.txt created"),
                          QStringLiteral("C++ unity build 'all.cpp' file created"),
                          QStringLiteral("C++ precompiled header file created"),
                          QStringLiteral("C++ 'export.h' file created"),
                          QStringLiteral("C++ 'main.cpp' file created"),
                          QStringLiteral("C++ all includes project header file created"),
                          QStringLiteral("All entities have been exported to a C++ project : '") + out + "'"}));
    // The project has no schema error, so the user must not be asked anything.
    QVERIFY(setup.prompter.calls.isEmpty());
}

// A null list of enumerations counts as having none. A null list of entities is different: it ends
// the run with an error, as the "no entities" row of failures() shows.
void CppBuilderRunTest::nullEnumerationListPasses()
{
    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Person"));
    setup.project()->setListOfAllEnums(nullptr);
    plugin::cpp_builder builder(&setup.plugin);
    QVERIFY(builder.build(*setup.project()));
    QCOMPARE(cpp_test::tree(setup.exportDir()).value(QStringLiteral("include/Person.gen.h")), cppRunHeader);
}

// The rule in the table: a run of three or more line feeds shrinks to two, and shorter runs stay
// as they are, wherever the run stands in the text.
void CppBuilderRunTest::lineFeedRuns_data()
{
    QTest::addColumn<QString>("templateText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("runs of one and two stay") << "a\nb\n\nc\n" << "a\nb\n\nc\n";
    QTest::newRow("three become two") << "a\n\n\nb" << "a\n\nb";
    QTest::newRow("a long run first") << "\n\n\n\n\na" << "\n\na";
    QTest::newRow("a long run last") << "a\n\n\n\n" << "a\n\n";
    QTest::newRow("only line feeds") << "\n\n\n" << "\n\n";
    // The runs here are 3, 1, 5, 2 and 3 long and come out as 2, 1, 2, 2 and 2, so shrinking one
    // run must not disturb the next.
    QTest::newRow("several runs between short ones")
        << "a\n\n\nb\nc\n\n\n\n\nd\n\ne\n\n\nf" << "a\n\nb\nc\n\nd\n\ne\n\nf";
    // Four line feeds in all, but the blank splits them into two runs of two, so nothing is
    // removed. A line holding just a blank is not an empty line here.
    QTest::newRow("blanks break a run") << "a\n\n \n\n\tb" << "a\n\n \n\n\tb";
    QTest::newRow("an empty template") << "" << "";
}

// Calls buildHeader() directly, so the text is checked without a full export and without reading a
// file back.
void CppBuilderRunTest::lineFeedRuns()
{
    QFETCH(QString, templateText);
    QFETCH(QString, expected);

    cpp_test::export_setup setup;
    const model::entity_ptr person = setup.addEntity(1, QStringLiteral("Person"));
    // Replaces the fixture's header template, so the row's text is the sole input of the result.
    setup.plugin.setCustomCppTemplate_HPP(templateText);
    plugin::cpp_builder builder(&setup.plugin);
    QCOMPARE(builder.buildHeader(*setup.project(), *person), expected);
}

// A second run over unchanged entities must leave contents and times alone. Person's files stay
// exactly as generated, while Order's two files are altered in ways the builder has to ignore when
// it compares old and new text.
void CppBuilderRunTest::secondRunRewritesNothing()
{
    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("shop::Person"));
    setup.addEntity(2, QStringLiteral("shop::Order"));
    plugin::cpp_builder builder(&setup.plugin);
    QVERIFY(builder.build(*setup.project()));
    const QString out = setup.exportDir();
    // Another banner date, and carriage returns, change nothing that counts.
    const QByteArray otherBanner = QByteArray(cppRunHeader).replace("header banner", "banner of yesterday");
    // The source text has three line feeds, so this copy is three bytes longer than what the
    // builder produces and still has to count as equal.
    const QByteArray crlf = QByteArray(cppRunSource).replace("\n", "\r\n");
    QVERIFY(cpp_test::writeFile(QDir(out).filePath(QStringLiteral("include/shop_Order.gen.h")), otherBanner));
    QVERIFY(cpp_test::writeFile(QDir(out).filePath(QStringLiteral("src/shop_Order.gen.cpp")), crlf));
    // Must come after the two edits, which would otherwise leave their files with the current
    // time, and before the two snapshots below.
    cppRunAgeFiles(out);
    const QMap<QString, QByteArray> before = cpp_test::tree(out);
    const QMap<QString, QDateTime> times = cpp_test::modificationTimes(out);

    // A fresh builder has no memory of the first run, so it can skip a file only by looking at
    // what is on disk.
    plugin::cpp_builder second(&setup.plugin);
    QVERIFY(second.build(*setup.project()));
    // Contents alone would miss a rewrite of Person's files, since it would give the same bytes.
    // The times catch that. For Order a rewrite would also bring back the original banner and line
    // ends.
    QCOMPARE(cpp_test::tree(out), before);
    QCOMPARE(cpp_test::modificationTimes(out), times);
}

// Both rows start with custom/include/Person.h already present, so it appears in both lists
// whatever the switch says.
void CppBuilderRunTest::customFiles_data()
{
    QTest::addColumn<bool>("generate");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("on: the missing one is made, the existing one is left as it is")
        << true
        << QStringList{"custom/include/Person.h", "custom/src/Person.cpp", "include/Person.gen.h",
                       "src/Person.gen.cpp"};
    QTest::newRow("off: none made, no custom/src directory")
        << false << QStringList{"custom/include/Person.h", "include/Person.gen.h", "src/Person.gen.cpp"};
}

// Custom files belong to the user once they exist: the run may add a missing one but must not
// touch one that is there.
void CppBuilderRunTest::customFiles()
{
    QFETCH(bool, generate);
    QFETCH(QStringList, files);

    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Person"));
    setup.plugin.setGenerateCustomFiles(generate);
    const QString out = setup.exportDir();
    const QString mine = QDir(out).filePath(QStringLiteral("custom/include/Person.h"));
    // Written before the build and unlike anything the templates produce, so an overwrite would
    // show in the content check below.
    QVERIFY(cpp_test::writeFile(mine, "// my own code\n"));
    plugin::cpp_builder builder(&setup.plugin);
    QVERIFY(builder.build(*setup.project()));
    QCOMPARE(cpp_test::tree(out).keys(), cpp_test::withProjectFiles(files));
    QCOMPARE(cpp_test::tree(out).value(QStringLiteral("custom/include/Person.h")), QByteArray("// my own code\n"));
    // The test itself made custom/include, so custom/src is the directory that tells whether the
    // builder created one.
    QCOMPARE(QFileInfo::exists(QDir(out).filePath(QStringLiteral("custom/src"))), generate);
}

// The setting is a key that failures() turns into a change of the setup, so a new row needs a
// branch there too. In the expected text, <o> stands for the export directory and <l> for the
// library directory. A key ending in " dir" also skips the check that the export tree is
// unchanged.
void CppBuilderRunTest::failures_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no mapping-library path")
        << "no library" << "You must define a Kzeron library path in Tavrelo global settings (menu 'Tools >> "
                           "Global settings') before exporting to C++ project";
    // The message names both the variable and the path as configured, before expansion.
    QTest::newRow("a mapping-library path naming a variable that is not set")
        << "unset variable" << "The environment variable 'TVL_UNSET_KZERON_SDK' of the Kzeron library path "
                               "'$$(TVL_UNSET_KZERON_SDK)/sdk' is not set: set it, or change the path in Tavrelo "
                               "global settings (menu 'Tools >> Global settings')";
    QTest::newRow("a mapping-library path that is no directory")
        << "library missing" << "Kzeron library path is not valid : <l>/none";
    QTest::newRow("a missing export directory") << "export missing" << "Directory to export entities doesn't exist : <o>/none";
    QTest::newRow("no list of entities") << "no entities" << "This project doesn't have a valid list of entities";
    // The old src/Order.gen.cpp put in place by failures() must survive: a bad kind has to be
    // noticed before existing output is touched.
    QTest::newRow("a kind outside 0 to 4 empties nothing") << "kind 7" << "Invalid C++ template type : 7";
    QTest::newRow("a file named include") << "include file" << "Cannot create 'include' directory";
    QTest::newRow("a file named build") << "build file" << "Cannot create 'build' directory";
    QTest::newRow("a directory at the header path")
        << "header dir" << "An error occurred opening header file : <o>/include/Person.gen.h";
    QTest::newRow("a directory at the source path")
        << "source dir" << "An error occurred opening source file : <o>/src/Person.gen.cpp";
    // In batch mode nobody can answer, so the schema errors become the failure itself. Outside it
    // the same text is put as a question, see schemaQuestion().
    QTest::newRow("a schema failure in batch mode")
        << "schema batch" << "Some errors have been detected in current project :\n- Relationship 1-n "
                             "'Person::children' to 'Order' : foreign key 'missing' not found in entity target";
    QTest::newRow("a project name leaving the folder")
        << "project ../x" << "Cannot export project to C++ files : '../x' cannot be used as a file name";
    // The bad name is on Order, the second entity. With the tree required to stay unchanged, the
    // names must be checked before Person's files are written.
    QTest::newRow("an entity name holding a slash")
        << "entity a/b" << "Cannot export project to C++ files : 'a/b' cannot be used as a file name";
    // The message shows the file name already joined from namespace and class. The underscore is
    // no hexadecimal digit, so it ends the \x01 escape.
    QTest::newRow("a control character in a namespace")
        << "namespace U+0001" << QStringLiteral("Cannot export project to C++ files : 'n\x01_Person' cannot be used as a file name");
    QTest::newRow("a generated file that is a link leading out")
        << "link out" << "Cannot write to '<o>/include/Person.gen.h' : it is a symbolic link";
    // A run reports its project files after the classes, yet a link here must stop it before a
    // class file is written.
    QTest::newRow("a project file that is a link leading out")
        << "project link" << "Cannot write to '<o>/CMakeLists.txt' : it is a symbolic link";
    // When the directory itself is the link, the message names the directory, not a file below it.
    QTest::newRow("a linked custom directory leading out")
        << "custom link" << "Cannot write to '<o>/custom/include' : it is a symbolic link";
    QTest::newRow("a linked include directory leading out")
        << "include link" << "Cannot write to '<o>/include' : it is a symbolic link";
}

// Prepares two entities, an outside file and an old source, applies the row's change, then expects
// build() to fail with the exact text and without side effects.
void CppBuilderRunTest::failures()
{
    QFETCH(QString, setting);
    QFETCH(QString, expected);

    cpp_test::export_setup setup;
    const model::entity_ptr person = setup.addEntity(1, QStringLiteral("Person"));
    const model::entity_ptr order = setup.addEntity(2, QStringLiteral("Order"));
    const QString out = setup.exportDir();
    // The target of the file links. It lies outside the export directory, so a write that followed
    // a link would change it.
    const QString outside = QDir(setup.location()).filePath(QStringLiteral("outside.h"));
    QVERIFY(cpp_test::writeFile(outside, "outside\n"));
    QVERIFY(cpp_test::writeFile(QDir(out).filePath(QStringLiteral("src/Order.gen.cpp")), "old source\n"));
    // Declared at function level so that batch mode, when a row asks for it, lasts until the build
    // is over.
    std::unique_ptr<cpp_test::batch_host> batch;
    if (setting == QLatin1String("no library"))
        (void)context::ctx_global::getGlobalParams()->setKzeronPath(QString());
    else if (setting == QLatin1String("unset variable"))
        (void)context::ctx_global::getGlobalParams()->setKzeronPath(QStringLiteral("$$(TVL_UNSET_KZERON_SDK)/sdk"));
    else if (setting == QLatin1String("library missing"))
        (void)context::ctx_global::getGlobalParams()->setKzeronPath(setup.kzeronDir() + QStringLiteral("/none"));
    else if (setting == QLatin1String("export missing"))
        setup.plugin.setCppExportPath(out + QStringLiteral("/none"));
    else if (setting == QLatin1String("no entities"))
        setup.project()->setListOfAllEntities(nullptr);
    else if (setting == QLatin1String("kind 7"))
        setup.plugin.setCppTemplate(static_cast<plugin::cpp_template::enum_template>(7));
    else if (setting == QLatin1String("include file"))
        QVERIFY(cpp_test::writeFile(QDir(out).filePath(QStringLiteral("include")), "x"));
    else if (setting == QLatin1String("build file"))
        QVERIFY(cpp_test::writeFile(QDir(out).filePath(QStringLiteral("build")), "x"));
    else if (setting == QLatin1String("header dir"))
        QVERIFY(QDir(out).mkpath(QStringLiteral("include/Person.gen.h")));
    else if (setting == QLatin1String("source dir"))
        QVERIFY(QDir(out).mkpath(QStringLiteral("src/Person.gen.cpp")));
    else if (setting == QLatin1String("schema batch")) {
        // Gives Person a 1-n relationship to Order whose foreign key 'missing' doesn't exist in
        // the target, which is the schema error the message reports.
        cpp_test::addBrokenOneToMany(person, order);
        batch = std::make_unique<cpp_test::batch_host>();
    } else if (setting == QLatin1String("project ../x"))
        setup.project()->setName(QStringLiteral("../x"));
    else if (setting == QLatin1String("entity a/b"))
        order->setName(QStringLiteral("a/b"));
    else if (setting == QLatin1String("namespace U+0001"))
        person->setNamespace(QStringLiteral("n\x01"));
    else if (setting == QLatin1String("link out")) {
        // QFile::link creates no parent directories, so the folder has to exist first.
        QVERIFY(QDir(out).mkpath(QStringLiteral("include")));
        QVERIFY(QFile::link(outside, QDir(out).filePath(QStringLiteral("include/Person.gen.h"))));
    } else if (setting == QLatin1String("project link")) {
        QVERIFY(QFile::link(outside, QDir(out).filePath(QStringLiteral("CMakeLists.txt"))));
    } else if (setting == QLatin1String("custom link")) {
        QVERIFY(QDir(out).mkpath(QStringLiteral("custom")));
        QVERIFY(QFile::link(setup.location(), QDir(out).filePath(QStringLiteral("custom/include"))));
    } else if (setting == QLatin1String("include link")) {
        QVERIFY(QFile::link(setup.location(), QDir(out).filePath(QStringLiteral("include"))));
    }
    // Taken after the row's own changes, so a difference found later can come only from the run.
    const QMap<QString, QByteArray> before = cpp_test::tree(out);

    plugin::cpp_builder builder(&setup.plugin);
    const kz_bool result = builder.build(*setup.project());
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), QString(expected)
                                          .replace(QStringLiteral("<o>"), out)
                                          .replace(QStringLiteral("<l>"), setup.kzeronDir()));
    // In the two " dir" rows the error appears when a file is opened for writing, at a point where
    // the run may already have created other files or directories.
    if (!setting.endsWith(QLatin1String(" dir")))
        QCOMPARE(cpp_test::tree(out), before);
    // Checked separately because the outside file is no part of the export tree.
    QCOMPARE(cpp_test::tree(setup.location()).value(QStringLiteral("outside.h")), QByteArray("outside\n"));
    // These failures are reported through the result, never by a question.
    QVERIFY(setup.prompter.calls.isEmpty());
}

void CppBuilderRunTest::schemaQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");

    QTest::newRow("Yes goes on with the export") << int(QMessageBox::Yes) << true;
    QTest::newRow("No is a success that writes nothing") << int(QMessageBox::No) << false;
}

// Outside batch mode the user decides about schema errors, and either answer gives a successful
// result with an empty description. What differs is whether files and messages follow.
void CppBuilderRunTest::schemaQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, written);

    cpp_test::export_setup setup;
    const model::entity_ptr person = setup.addEntity(1, QStringLiteral("Person"));
    const model::entity_ptr order = setup.addEntity(2, QStringLiteral("Order"));
    cpp_test::addBrokenOneToMany(person, order);
    // Queued before build(), which asks its question while it runs. The answer travels through the
    // table as an int and is cast back here.
    setup.prompter.answers.enqueue(static_cast<QMessageBox::StandardButton>(answer));
    plugin::cpp_builder builder(&setup.plugin);
    QSignalSpy messages(&builder, &plugin::cpp_builder::onMessage);

    const kz_bool result = builder.build(*setup.project());
    QVERIFY(result);
    QVERIFY(result.getDescription().isEmpty());
    // One question for the whole project, although it has two entities.
    QCOMPARE(setup.prompter.calls.size(), 1);
    QCOMPARE(setup.prompter.calls.first().title, QStringLiteral("Tavrelo - TvlCppExport"));
    QCOMPARE(setup.prompter.calls.first().text,
             QStringLiteral("Some errors have been detected in current project :\n- Relationship 1-n "
                            "'Person::children' to 'Order' : foreign key 'missing' not found in entity target"
                            "\n\nDo you want to continue the export process anyway ?"));
    // After No there is neither a generated header nor a single message, not even the closing one.
    QCOMPARE(cpp_test::tree(setup.exportDir()).contains(QStringLiteral("include/Person.gen.h")), written);
    QCOMPARE(messages.isEmpty(), !written);
}

// Each row names the first file whose write has to fail. The message tells header, source and
// other files apart.
void CppBuilderRunTest::failedWrites_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the header") << "header" << "An error occurred opening header file : <o>/include/Person.gen.h";
    QTest::newRow("the source, the header being unchanged")
        << "source" << "An error occurred opening source file : <o>/src/Person.gen.cpp";
    QTest::newRow("a generic file") << "generic" << "An error occurred opening file : <o>/other.txt";
}

// Covers writes that fail although the paths are usable, unlike the rows of failures() where a
// directory blocks the file.
void CppBuilderRunTest::failedWrites()
{
    QFETCH(QString, which);
    QFETCH(QString, expected);

    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Person"));
    // Without custom files, none of them can be the first write to fail.
    setup.plugin.setGenerateCustomFiles(false);
    const QString out = setup.exportDir();
    // The directories exist before file growth is barred, so the failure under test comes from a
    // file and not from a missing folder.
    QDir(out).mkpath(QStringLiteral("include"));
    QDir(out).mkpath(QStringLiteral("src"));
    QDir(out).mkpath(QStringLiteral("bin"));
    QDir(out).mkpath(QStringLiteral("build"));
    // With the expected header already on disk, the builder finds it unchanged and doesn't write
    // it. The source is then the first file to fail.
    if (which == QLatin1String("source"))
        QVERIFY(cpp_test::writeFile(QDir(out).filePath(QStringLiteral("include/Person.gen.h")), cppRunHeader));
    plugin::cpp_builder builder(&setup.plugin);
    // Declared outside the block so that it outlives the guard and can be checked afterwards.
    kz_bool result;
    {
        // The guard ends with this block, so the checks below and the test log are not affected by
        // it.
        const context_test::no_file_growth full;
        // Calls build_Generic() directly with a path of its own, which keeps the class files out
        // of this case.
        if (which == QLatin1String("generic"))
            result = builder.build_Generic(*setup.project(),
                                           std::make_shared<tools::template_parser>(QStringLiteral("@@PROJECT_NAME@@")),
                                           QDir(out).filePath(QStringLiteral("other.txt")), nullptr, nullptr);
        else
            result = builder.build(*setup.project());
    }
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), QString(expected).replace(QStringLiteral("<o>"), out));
}

#include "cpp_builder_run_test.moc"
