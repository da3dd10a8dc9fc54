// The C++ export plug-in entry: identity, command-line help, settings rows
// in the project file, command-line options and the export directory flow
// (with no question in batch mode).

#include "cpp_builder.h"
#include "cpp_export_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "main_wnd_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Stored settings are found by this text, so a different GUID would cut the plug-in off from the
// rows already in project files.
const char cppPluginGuid[] = "A27F3C4A-43CD-43B0-B03A-3707B4AEA439";

} // namespace

// Apart from the identity and help tests, which need no project, the tests build their own
// export_setup and so do not depend on the order in which they run. Where the plug-in has to find
// a main window by itself, the test registers one and takes it out again afterwards.
class CppExportPluginTest : public QObject
{
    Q_OBJECT

private slots:
    void identity_data();
    void identity();
    void commandLineHelp();
    void savedRowsReadBack();
    void loadKeepsWhatHasNoRow();
    void failedSaveKeepsTheRows();
    void droppedTableFailsTheExport();
    void emptyProjectName();
    void commandLineOptions_data();
    void commandLineOptions();
    void commandLineOptionsApplyToTheFirstExportOnly();
    void exportDirectoryFlow_data();
    void exportDirectoryFlow();
    void dialogAfterNo_data();
    void dialogAfterNo();
};

TVL_TEST_CLASS(CppExportPluginTest);

// The first column selects an entry of the hash built in identity(); a word that is not there
// yields an empty string and fails the comparison.
void CppExportPluginTest::identity_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the name") << "name" << "TvlCppExport";
    QTest::newRow("the GUID is the accepted one") << "guid" << cppPluginGuid;
    QTest::newRow("the short description") << "short" << "Export to C++ project";
    QTest::newRow("the description") << "description" << "This plugin exports current opened project to a C++ project.";
    QTest::newRow("the version") << "version" << "1.2.3";
}

void CppExportPluginTest::identity()
{
    QFETCH(QString, which);
    QFETCH(QString, expected);

    plugin::cpp_export cpp;
    const QHash<QString, QString> texts{{QStringLiteral("name"), cpp.getName()},
                                        {QStringLiteral("guid"), cpp.getGuid()},
                                        {QStringLiteral("short"), cpp.getShortDesc()},
                                        {QStringLiteral("description"), cpp.getDescription()},
                                        {QStringLiteral("version"), cpp.getVersion()}};
    QCOMPARE(texts.value(which), expected);
    QVERIFY(cpp.hasSettings());
    QVERIFY(!cpp.getIcon().isNull());
    QVERIFY(!cpp.getIconSettings().isNull());
}

// The text begins with a line feed, which is why the first expected line is empty. A line feed at
// the end would add a further empty line and fail the test. The spelling "javacript" is part of
// the option name that commandLineOptions also passes, so the two tests have to change together.
void CppExportPluginTest::commandLineHelp()
{
    const plugin::cpp_export cpp;
    const QStringList lines = cpp.getCommandLineInfos().split(QLatin1Char('\n'));
    const QStringList expected{
        QString(),
        "  !!! Note : this plugin loads automatically previous parameters values before starting the export "
        "process, but you can use following parameters to override them !!!",
        "  --TvlCppExport_path=\"<Export Path>\" : [Optional] C++ export path parameter",
        "  --TvlCppExport_template_type=<numeric value> : [Optional] C++ template type selected to build C++ files "
        "(0=no_inheritance, 1=jz_persistable, 2=kz_persistable, 3=jz_persistable_and_q_object, 4=custom)",
        "  --TvlCppExport_template_header=\"<Template Header>\" : [Optional] Custom C++ template header file path "
        "(TvlCppExport_template_type parameter must be equal to 4, which means custom)",
        "  --TvlCppExport_template_source=\"<Template Source>\" : [Optional] Custom C++ template source file path "
        "(TvlCppExport_template_type parameter must be equal to 4, which means custom)",
        "  --TvlCppExport_kzeron_relative_path=0/1 : [Optional] Relative path to Kzeron library",
        "  --TvlCppExport_generate_custom_files=0/1 : [Optional] Generate a custom directory with custom files for "
        "each entity",
        "  --TvlCppExport_generate_pimpl=0/1 : [Optional] Generate all persistent classes using the PIMPL "
        "(Private Implementation) idiom",
        "  --TvlCppExport_custom_javacript=\"<Custom JS>\" : [Optional] Custom script (javascript file) to change "
        "the default behaviour of the export process"};
    QCOMPARE(lines, expected);
}

void CppExportPluginTest::savedRowsReadBack()
{
    cpp_test::export_setup setup;
    {
        // Two rows are planted: one of another plug-in under a key that this one uses too, and one
        // of this plug-in under a key it does not write. The inner block closes the probe's
        // connection before the plug-in opens the file.
        const context_test::file_probe probe(cpp_test::projectFile(setup));
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) "
                                          "VALUES ('OTHER', 'CPP_EXPORT_PATH', 'kept'), ('") + cppPluginGuid
                           + QStringLiteral("', 'OLD_KEY', 'gone')")));
    }
    plugin::cpp_export &cpp = setup.plugin;
    cpp.setCppExportPath(QStringLiteral("out/cpp"));
    cpp.setCppTemplate(plugin::cpp_template::jz_persistable_and_q_object);
    cpp.setCustomCppTemplate_HPP(QStringLiteral("// header"));
    cpp.setCustomCppTemplate_CPP(QStringLiteral("// source"));
    cpp.setRelativePathKzeron(true);
    cpp.setGenerateCustomFiles(false);
    cpp.setPImpl(true);
    cpp.setCustomScriptFile(QStringLiteral("scripts/custom.js"));
    QVERIFY(!cpp.saveSettings().isValid());
    // The second save must replace the rows of the first. If it appended, the list below would
    // hold sixteen entries instead of eight.
    QVERIFY(!cpp.saveSettings().isValid());

    // Compares the complete list in row order, so it also shows that OLD_KEY is gone. The template
    // kind is stored as its number and the switches as 1 or 0.
    QCOMPARE(cpp_test::storedRows(cpp_test::projectFile(setup), cpp.getGuid()),
             (QStringList{"CPP_EXPORT_PATH=out/cpp", "CPP_TEMPLATE=3", "CUSTOM_CPP_TEMPLATE_HEADER=// header",
                          "CUSTOM_CPP_TEMPLATE_SOURCE=// source", "RELATIVE_PATH_KZERON=1",
                          "GENERATE_CUSTOM_FILES=0", "GENERATE_PIMPL=1", "CUSTOM_JAVASCRIPT=scripts/custom.js"}));
    // Saving removes rows by GUID and not by key alone, so the other plug-in's row with the same
    // key survives.
    QCOMPARE(cpp_test::storedRows(cpp_test::projectFile(setup), QStringLiteral("OTHER")), QStringList{"CPP_EXPORT_PATH=kept"});

    // A fresh object has none of the values set above, so what it returns after loading must come
    // from the file.
    plugin::cpp_export reader;
    QVERIFY(!reader.loadSettings().isValid());
    QCOMPARE(reader.getCppExportPath(false), QStringLiteral("out/cpp"));
    QCOMPARE(reader.getCppTemplate(), plugin::cpp_template::jz_persistable_and_q_object);
    QCOMPARE(reader.getCustomCppTemplate_HPP(), QStringLiteral("// header"));
    QCOMPARE(reader.getCustomCppTemplate_CPP(), QStringLiteral("// source"));
    QVERIFY(reader.getRelativePathKzeron());
    QVERIFY(!reader.getGenerateCustomFiles());
    QVERIFY(reader.getPImpl());
    QCOMPARE(reader.getCustomScriptFile(), QStringLiteral("scripts/custom.js"));

    // The defaults are not all false: custom files are generated unless switched off, while PIMPL
    // and the relative library path start switched off.
    reader.clearSettings();
    QCOMPARE(reader.getCppExportPath(false), QString());
    QCOMPARE(reader.getCppTemplate(), plugin::cpp_template::no_inheritance);
    QCOMPARE(reader.getCustomCppTemplate_HPP(), QString());
    QVERIFY(!reader.getRelativePathKzeron());
    QVERIFY(reader.getGenerateCustomFiles());
    QVERIFY(!reader.getPImpl());
    QCOMPARE(reader.getCustomScriptFile(), QString());
}

// Only the template kind has a row here. The path and PIMPL are given values that differ from the
// defaults beforehand, so a load that reset everything first would be noticed. The unknown key
// must be passed over without an error.
void CppExportPluginTest::loadKeepsWhatHasNoRow()
{
    cpp_test::export_setup setup;
    {
        const context_test::file_probe probe(cpp_test::projectFile(setup));
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) "
                                          "VALUES ('") + cppPluginGuid + QStringLiteral("', 'CPP_TEMPLATE', '3'), ('")
                           + cppPluginGuid + QStringLiteral("', 'UNKNOWN_KEY', 'x')")));
    }
    plugin::cpp_export cpp;
    cpp.setCppExportPath(QStringLiteral("kept/path"));
    cpp.setPImpl(true);
    QVERIFY(!cpp.loadSettings().isValid());
    QCOMPARE(cpp.getCppTemplate(), plugin::cpp_template::jz_persistable_and_q_object);
    QCOMPARE(cpp.getCppExportPath(false), QStringLiteral("kept/path"));
    QVERIFY(cpp.getPImpl());
}

// A save replaces the stored rows, so a failing one must not leave them half removed. The first
// save puts eight rows in the file; after the refused second save the same number must be there,
// still with the first path.
void CppExportPluginTest::failedSaveKeepsTheRows()
{
    cpp_test::export_setup setup;
    setup.plugin.setCppExportPath(QStringLiteral("first"));
    QVERIFY(!setup.plugin.saveSettings().isValid());
    // In viewer mode the project file is opened read-only.
    view::main_wnd window;
    view::main_wnd_test_access::setViewerMode(window, true);
    // saveSettings takes no window, so viewer mode reaches it only through the registered one.
    view::main_wnd_test_access::registerWindow(&window);
    setup.plugin.setCppExportPath(QStringLiteral("second"));

    const QSqlError error = setup.plugin.saveSettings();
    // The window is taken out before the checks, because a failing QVERIFY returns from the
    // function at once and would leave a destroyed window registered.
    view::main_wnd_test_access::registerWindow(nullptr);
    QVERIFY(error.isValid());
    QVERIFY(cpp_test::storedRows(cpp_test::projectFile(setup), cppPluginGuid).contains(QStringLiteral("CPP_EXPORT_PATH=first")));
    QCOMPARE(cpp_test::storedRows(cpp_test::projectFile(setup), cppPluginGuid).size(), 8);
}

// The export loads its stored settings before it writes anything. Without the table that load
// fails, the export stops, and the export folder stays empty.
void CppExportPluginTest::droppedTableFailsTheExport()
{
    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Person"));
    {
        const context_test::file_probe probe(cpp_test::projectFile(setup));
        QVERIFY(probe.exec(QStringLiteral("DROP TABLE t_plugin_params")));
    }
    const kz_bool result = setup.plugin.exportProject(*setup.project());
    QVERIFY(!result);
    QVERIFY2(result.getDescription().startsWith(QStringLiteral("Error loading plugin settings : ")),
             qPrintable(result.getDescription()));
    // The text must be longer than its fixed start, which means that a reason follows it.
    QVERIFY(result.getDescription().length() > QStringLiteral("Error loading plugin settings : ").length());
    QVERIFY(cpp_test::tree(setup.exportDir()).isEmpty());
}

void CppExportPluginTest::emptyProjectName()
{
    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Person"));
    model::project unnamed;
    // The unnamed project shares the entities of the real one, so an empty entity list cannot be
    // what stops the export.
    unnamed.setListOfAllEntities(setup.project()->getListOfAllEntities());
    const kz_bool result = setup.plugin.exportProject(unnamed);
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), QStringLiteral("Cannot export project to C++ files : project name is empty"));
    QVERIFY(cpp_test::tree(setup.exportDir()).isEmpty());
}

// Two markers stand for paths known only at run time: <t> is a template file that the test writes,
// <m> a file that does not exist. The expected word "stored" means that the value from before the
// options were applied must remain.
void CppExportPluginTest::commandLineOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("expected");

    QTest::newRow("PIMPL 1 turns it on") << QStringList{"--TvlCppExport_generate_pimpl=1"} << "pimpl" << "1";
    QTest::newRow("PIMPL true turns it on") << QStringList{"--TvlCppExport_generate_pimpl=true"} << "pimpl" << "1";
    QTest::newRow("PIMPL yes turns it on") << QStringList{"--TvlCppExport_generate_pimpl=yes"} << "pimpl" << "1";
    QTest::newRow("PIMPL off turns it off") << QStringList{"--TvlCppExport_generate_pimpl=off"} << "pimpl" << "0";
    QTest::newRow("PIMPL maybe is refused, the stored value stays")
        << QStringList{"--TvlCppExport_generate_pimpl=maybe"} << "pimpl" << "stored";
    QTest::newRow("PIMPL without a value changes nothing")
        << QStringList{"--TvlCppExport_generate_pimpl"} << "pimpl" << "stored";
    QTest::newRow("custom files 0 turns them off")
        << QStringList{"--TvlCppExport_generate_custom_files=0"} << "custom files" << "0";
    QTest::newRow("relative library path 1") << QStringList{"--TvlCppExport_kzeron_relative_path=1"} << "relative" << "1";
    QTest::newRow("a kind that is no number is 0") << QStringList{"--TvlCppExport_template_type=abc"} << "kind" << "0";
    // The option reader sets no upper limit. The number is refused later, when the builder starts,
    // which the end of commandLineOptions checks for this row.
    QTest::newRow("a kind above 4 is taken as it is") << QStringList{"--TvlCppExport_template_type=7"} << "kind" << "7";
    // 99999999999 does not fit into a 32-bit integer, so it ends as 0 just like text that is no
    // number.
    QTest::newRow("a kind beyond the integer range is 0")
        << QStringList{"--TvlCppExport_template_type=99999999999"} << "kind" << "0";
    QTest::newRow("the export path") << QStringList{"--TvlCppExport_path=elsewhere"} << "path" << "elsewhere";
    // The carriage return must survive, so the file's text has to be taken over without converting
    // line ends.
    QTest::newRow("the header template is the file's text")
        << QStringList{"--TvlCppExport_template_header=<t>"} << "header" << "// from file\r\n@@PROJECT_NAME@@";
    QTest::newRow("a missing header template file changes nothing")
        << QStringList{"--TvlCppExport_template_header=<m>"} << "header" << "stored";
    QTest::newRow("the source template is the file's text")
        << QStringList{"--TvlCppExport_template_source=<t>"} << "source" << "// from file\r\n@@PROJECT_NAME@@";
    QTest::newRow("the script file") << QStringList{"--TvlCppExport_custom_javacript=my.js"} << "script" << "my.js";
}

// Runs one option through the real path: the window parses the command line, then the plug-in asks
// the window for its options. Afterwards it compares one member with the expected value and checks
// that the stored rows are untouched, because options override settings in memory only.
void CppExportPluginTest::commandLineOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, member);
    QFETCH(QString, expected);

    cpp_test::export_setup setup;
    const QString templateFile = QDir(setup.location()).filePath(QStringLiteral("template.h"));
    QVERIFY(cpp_test::writeFile(templateFile, "// from file\r\n@@PROJECT_NAME@@"));
    plugin::cpp_export &cpp = setup.plugin;
    cpp.setPImpl(false);
    QVERIFY(!cpp.saveSettings().isValid());
    const QStringList rows = cpp_test::storedRows(cpp_test::projectFile(setup), cppPluginGuid);
    QStringList line{QStringLiteral("Tavrelo")};
    // The loop variable is a copy, so replacing the markers in place leaves the test data alone.
    for (QString argument : arguments)
        line << argument.replace(QStringLiteral("<t>"), templateFile)
                    .replace(QStringLiteral("<m>"), QDir(setup.location()).filePath(QStringLiteral("none.h")));
    view::main_wnd window;
    view::main_wnd_test_access::checkAppArguments(window, line);

    const kz_bool applied = cpp.applyCommandLineOptions(window);
    // Only the unreadable switch value makes the call fail. Other input that cannot be used, such
    // as an absent template file or an option without a value, is passed over with success and an
    // empty description.
    const bool refused = arguments.first().endsWith(QLatin1String("=maybe"));
    QCOMPARE(applied.getValue(), !refused);
    QCOMPARE(applied.getDescription(),
             refused ? QStringLiteral("Invalid value 'maybe' for option --TvlCppExport_generate_pimpl : use "
                                      "1/0, true/false, yes/no or on/off")
                     : QString());
    const QHash<QString, QString> values{
        {QStringLiteral("pimpl"), cpp.getPImpl() ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("custom files"), cpp.getGenerateCustomFiles() ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("relative"), cpp.getRelativePathKzeron() ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("kind"), QString::number(cpp.getCppTemplate())},
        {QStringLiteral("path"), cpp.getCppExportPath(false)},
        {QStringLiteral("header"), cpp.getCustomCppTemplate_HPP()},
        {QStringLiteral("source"), cpp.getCustomCppTemplate_CPP()},
        {QStringLiteral("script"), cpp.getCustomScriptFile()}};
    // Holds only the members for which a row expects "stored". A new row of that kind for another
    // member needs its value added here, or it would be compared with an empty string.
    const QHash<QString, QString> stored{{QStringLiteral("pimpl"), QStringLiteral("0")},
                                         {QStringLiteral("header"), cpp_test::headerTemplate()}};
    QCOMPARE(values.value(member), expected == QLatin1String("stored") ? stored.value(member) : expected);
    QCOMPARE(cpp_test::storedRows(cpp_test::projectFile(setup), cppPluginGuid), rows);
    if (member == QLatin1String("kind") && expected == QLatin1String("7")) {
        plugin::cpp_builder builder(&cpp);
        QCOMPARE(builder.build(*setup.project()).getDescription(), QStringLiteral("Invalid C++ template type : 7"));
    }
}

// The row says PIMPL off and the command line says on. The first export loads the row and then
// lets the option override it; the second loads the row again and no longer applies the option, so
// PIMPL is off. The row itself keeps 0 throughout.
void CppExportPluginTest::commandLineOptionsApplyToTheFirstExportOnly()
{
    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Person"));
    setup.plugin.setPImpl(false);
    QVERIFY(!setup.plugin.saveSettings().isValid());
    view::main_wnd window;
    // exportProject receives no window, so it can find the command-line options only through the
    // registered one.
    view::main_wnd_test_access::registerWindow(&window);
    view::main_wnd_test_access::checkAppArguments(
        window, {QStringLiteral("Tavrelo"), QStringLiteral("--TvlCppExport_generate_pimpl=1")});

    QVERIFY(setup.plugin.exportProject(*setup.project()));
    QVERIFY(setup.plugin.getPImpl());
    QCOMPARE(setup.prompter.texts(QStringLiteral("critical")).size(), 2);
    QVERIFY(setup.plugin.exportProject(*setup.project()));
    QVERIFY(!setup.plugin.getPImpl());
    view::main_wnd_test_access::registerWindow(nullptr);
    QCOMPARE(cpp_test::storedRows(cpp_test::projectFile(setup), cppPluginGuid).filter(QStringLiteral("GENERATE_PIMPL")),
             QStringList{"GENERATE_PIMPL=0"});
}

// The calls column lists the kinds of prompts in the order they must appear. A cancelled dialog
// counts as success although nothing is written, whereas in batch mode an unusable path is a
// failure, because nobody can be asked.
void CppExportPluginTest::exportDirectoryFlow_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<bool>("pathSet");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("written");

    QTest::newRow("Yes makes the missing directory and exports, without a dialog")
        << false << true << int(QMessageBox::Yes) << true << QStringList{"question"} << true;
    QTest::newRow("No opens the dialog; cancelled, it exports nothing and empties the path")
        << false << true << int(QMessageBox::No) << true << QStringList{"question", "execDialog"} << false;
    QTest::newRow("batch mode: a missing directory fails without a question")
        << true << true << int(QMessageBox::Yes) << false << QStringList() << false;
    QTest::newRow("batch mode: an empty path fails without a question")
        << true << false << int(QMessageBox::Yes) << false << QStringList() << false;
}

void CppExportPluginTest::exportDirectoryFlow()
{
    QFETCH(bool, batch);
    QFETCH(bool, pathSet);
    QFETCH(int, answer);
    QFETCH(bool, succeeds);
    QFETCH(QStringList, calls);
    QFETCH(bool, written);

    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Person"));
    // Two levels are absent, so answering Yes must create the parent folder as well.
    const QString missing = QDir(setup.location()).filePath(QStringLiteral("missing/cpp"));
    setup.plugin.setCppExportPath(pathSet ? missing : QString());
    // The export loads the stored rows first, so the path is saved too and the load brings back
    // the same value, including the empty one.
    QVERIFY(!setup.plugin.saveSettings().isValid());
    // Created only for the batch rows, yet declared out here so that it lives until the checks are
    // done.
    std::unique_ptr<cpp_test::batch_host> host;
    if (batch)
        host = std::make_unique<cpp_test::batch_host>();
    // An answer is queued for the batch rows as well. It must stay unused there: any question
    // would show up in the recorded calls, which are expected to be empty.
    setup.prompter.answers.enqueue(static_cast<QMessageBox::StandardButton>(answer));

    const kz_bool result = setup.plugin.exportProject(*setup.project());
    QCOMPARE(bool(result), succeeds);
    QStringList kinds;
    for (const auto &call : setup.prompter.calls)
        kinds << call.kind;
    QCOMPARE(kinds, calls);
    if (!calls.isEmpty())
        QCOMPARE(setup.prompter.calls.first().text,
                 QStringLiteral("Export directory '") + missing
                     + QStringLiteral("' doesn't exist.\nDo you want to create it and start the export process ?"));
    QCOMPARE(QFileInfo::exists(QDir(missing).filePath(QStringLiteral("include/Person.gen.h"))), written);
    // Checks the folder itself and not just the class file, so a refused or failed export may not
    // leave an empty directory behind.
    QCOMPARE(QFileInfo::exists(missing), written);
    // With no path set, the message ends in an empty pair of quotes.
    if (batch)
        QCOMPARE(result.getDescription(), QStringLiteral("Export path to create C++ files doesn't exist : '")
                                              + (pathSet ? missing : QString()) + QStringLiteral("'"));
    else if (!written)
        QCOMPARE(setup.plugin.getCppExportPath(false), QString());
}

// An empty failure text means that the export must report success, which includes the cancelled
// dialog. The marker <location> is replaced with the temporary project folder, known only at run
// time.
void CppExportPluginTest::dialogAfterNo_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("failure");

    QTest::newRow("Cancel: success, no file, an empty path") << "" << false << "";
    QTest::newRow("Ok on a file: the path is named as a file")
        << "a_file" << true << "Export path '<location>/a_file' is a file, not a folder";
    QTest::newRow("Ok on a directory: the export runs there") << "chosen" << true << "";
}

// Answers No to the question about the absent directory, then operates the dialog that follows.
// The typed paths are relative and are resolved against the project's folder, so "chosen" leads to
// <location>/chosen, while the plug-in keeps the text as typed.
void CppExportPluginTest::dialogAfterNo()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, failure);

    cpp_test::export_setup setup;
    setup.addEntity(1, QStringLiteral("Person"));
    // Only in memory: stored rows would be shown by the dialog instead.
    setup.plugin.setCppExportPath(QStringLiteral("missing"));
    QVERIFY(cpp_test::writeFile(QDir(setup.location()).filePath(QStringLiteral("a_file")), "x"));
    QVERIFY(QDir(setup.location()).mkpath(QStringLiteral("chosen")));
    setup.prompter.answers.enqueue(QMessageBox::No);
    QString shown;
    // The action is run on the dialog by the prompter during the export, so the captured locals
    // must outlive the exportProject call. The widgets are found by object name; renaming one in
    // the dialog makes the lookup return null.
    setup.prompter.dialogActions = [&](QDialog *dialog) {
        auto *location = dialog->findChild<QLineEdit *>(QStringLiteral("m_txtFileLocation"));
        shown = location->text();
        location->setText(typed);
        dialog->findChild<QPushButton *>(accept ? QStringLiteral("m_btnOk") : QStringLiteral("m_btnCancel"))->click();
    };

    const kz_bool result = setup.plugin.exportProject(*setup.project());
    // The dialog must offer the project's folder, not the refused path "missing", and with the
    // separators of the platform.
    QCOMPARE(shown, QDir::toNativeSeparators(setup.location()));
    QCOMPARE(bool(result), failure.isEmpty());
    QCOMPARE(result.getDescription(), QString(failure).replace(QStringLiteral("<location>"), setup.location()));
    const bool exported = typed == QLatin1String("chosen");
    QCOMPARE(QFileInfo::exists(QDir(setup.location()).filePath(QStringLiteral("chosen/include/Person.gen.h"))), exported);
    // After Ok the typed path is kept even if it proves to be a file; after Cancel the path is
    // empty.
    QCOMPARE(setup.plugin.getCppExportPath(false), accept ? typed : QString());
    QVERIFY(!QFileInfo::exists(QDir(setup.location()).filePath(QStringLiteral("missing"))));
}

#include "cpp_export_plugin_test.moc"
