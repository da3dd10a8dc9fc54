// The plug-in entry: identity, settings rows, the refusals before a build
// (batch mode asks nothing), the export-directory question and dialog, the
// command-line options, and the user script's trust and SHIFT.

#include "sc_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/project.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/trust_service.h"
#include "core/undo_redo/undo_host.h"
#include "main_wnd_fixture.h"
#include "support/test_registry.h"

#include <QtTest>

// Runs the export plug-in through its public calls and compares what it returns, what it asks and
// what lands on disk. Most slots work on a project_on_disk, whose prompter records each question
// or dialog and hands out queued answers, so no real window waits for a user. A slot with a _data
// partner runs once per row. The trust service, the undo host, the keyboard query and the
// registered window are shared by the whole process, so a slot may change them freely only because
// cleanup puts them back.
class ScPluginTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void identity();
    void settingsRowsReadBack();
    void refused_data();
    void refused();
    void exportDirectoryFlow_data();
    void exportDirectoryFlow();
    void commandLinePathIsUsedOnceUnstored();
    void userScript_data();
    void userScript();
};

TVL_TEST_CLASS(ScPluginTest);

namespace {

// The exports below are judged by this file: where it exists an export ran to that directory, and
// where it is absent nothing was exported there.
const QString &scRootFile()
{
    static const QString name = QStringLiteral("shop.tvl.export.json");
    return name;
}

} // namespace

// QtTest calls this after each data row, even a failed one. The windows handed to the undo host
// and to registerWindow are locals of the tests, so those pointers have to be cleared before the
// next row starts.
void ScPluginTest::cleanup()
{
    tools::trust_service::instance().resetForTests();
    undo_redo::undo_host::setInstance(nullptr);
    plugin::source_control_export::setKeyboardModifiersQuery(plugin::source_control_export::type_modifiers_query());
    view::main_wnd_test_access::registerWindow(nullptr);
}

void ScPluginTest::identity()
{
    plugin::source_control_export sc;
    QCOMPARE(sc.getName(), QStringLiteral("TvlSourceControlExport"));
    QCOMPARE(sc.getVersion(), QStringLiteral("1.1.0"));
    QVERIFY(sc.hasSettings());
    QVERIFY(!sc.getPreviewWidget());
    QVERIFY(!sc.getIcon().isNull());
    const QStringList lines = sc.getCommandLineInfos().split(QLatin1Char('\n'));
    // QCOMPARE leaves the function on a mismatch, so at(3) below is reached only with four lines
    // present.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(3).startsWith(QStringLiteral("  --TvlSourceControlExport_custom_javacript=")));
}

void ScPluginTest::settingsRowsReadBack()
{
    sc_test::project_on_disk disk;
    plugin::source_control_export sc;
    sc.setExportPath(QStringLiteral("out/tree"));
    sc.setCustomScriptFile(QStringLiteral("scripts/custom.js"));
    // saveSettings and loadSettings return an error object; one that is not valid means that no
    // error occurred, hence the negation.
    QVERIFY(!sc.saveSettings().isValid());
    // Saving twice must replace the rows: the comparison below expects two rows, not four, and in
    // this order.
    QVERIFY(!sc.saveSettings().isValid());
    QCOMPARE(tvltest::storedPluginRows(disk.filePath(), sc.getGuid()),
             QStringList({QStringLiteral("SOURCE_CONTROL_EXPORT_PATH=out/tree"),
                          QStringLiteral("SOURCE_CONTROL_EXPORT_CUSTOM_JAVASCRIPT=scripts/custom.js")}));

    // A fresh object is used, so the values can come only from loadSettings and not from the
    // setters called above.
    plugin::source_control_export reader;
    QVERIFY(!reader.loadSettings().isValid());
    QCOMPARE(reader.getExportPath(false), QStringLiteral("out/tree"));
    QCOMPARE(reader.getCustomScriptFile(), QStringLiteral("scripts/custom.js"));
    reader.clearSettings();
    QCOMPARE(reader.getExportPath(false), QString());
    QCOMPARE(reader.getCustomScriptFile(), QString());
}

void ScPluginTest::refused_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QString>("exportPath");
    QTest::addColumn<QString>("expected");

    // The path does not exist either and batch mode is off, so a question would appear if the path
    // were looked at before the name. The row thus fixes the order of the two checks.
    QTest::newRow("an empty project name is refused before any dialog")
        << false << QString() << QStringLiteral("missing")
        << QStringLiteral("Cannot export project to source control JSON files : project name is empty");
    QTest::newRow("batch mode: an unset export path is refused")
        << true << QStringLiteral("shop") << QString()
        << QStringLiteral("Export path to create source control JSON files doesn't exist : ''");
    // The message quotes the relative path as it was set, not an absolute form of it.
    QTest::newRow("batch mode: a missing export path is refused as entered")
        << true << QStringLiteral("shop") << QStringLiteral("missing/tree")
        << QStringLiteral("Export path to create source control JSON files doesn't exist : 'missing/tree'");
}

// Each refusal must come back through the returned value alone: no message signal, no prompt and
// nothing created on disk.
void ScPluginTest::refused()
{
    QFETCH(bool, batch);
    QFETCH(QString, projectName);
    QFETCH(QString, exportPath);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // The relative path of the last row resolves against the current directory. Making an empty
    // temporary directory current means that the path is really missing, and that anything created
    // by mistake shows up in the listing at the end.
    QVERIFY(QDir::setCurrent(dir.path()));
    const tvltest::recording_prompter prompter;
    view::main_wnd window;
    view::main_wnd_test_access::setNoGui(window, batch);
    // The batch flag is set on this window, and the window is installed as the undo host before
    // the export runs.
    undo_redo::undo_host::setInstance(&window);
    plugin::source_control_export plugin;
    plugin.setExportPath(exportPath);
    model::project project(1);
    project.setName(projectName);
    int messages = 0;
    connect(&plugin, &plugin::base_interface::onMessage, this, [&messages] { ++messages; });

    const kz_bool result = plugin.exportProject(project);
    // A kz_bool converts to a success flag and also carries the text of the error.
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), expected);
    QCOMPARE(messages, 0);
    QVERIFY(prompter.calls.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void ScPluginTest::exportDirectoryFlow_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("written");

    QTest::newRow("a stored existing directory exports without any dialog")
        << true << true << int(QMessageBox::Yes) << QStringList() << true;
    QTest::newRow("Yes creates the missing directory and exports")
        << true << false << int(QMessageBox::Yes) << QStringList({QStringLiteral("question")}) << true;
    // Refusing to create the directory is not an error: the dialog follows, and cancelling it
    // still gives a successful result.
    QTest::newRow("No opens the dialog, whose Cancel succeeds and writes nothing")
        << true << false << int(QMessageBox::No)
        << QStringList({QStringLiteral("question"), QStringLiteral("execDialog")}) << false;
    // With no path there is nothing to offer to create, so the question is skipped. The queued Yes
    // stays unused.
    QTest::newRow("no stored path opens the dialog, whose Cancel succeeds and writes nothing")
        << false << false << int(QMessageBox::Yes) << QStringList({QStringLiteral("execDialog")}) << false;
}

void ScPluginTest::exportDirectoryFlow()
{
    QFETCH(bool, stored);
    QFETCH(bool, exists);
    QFETCH(int, answer);
    QFETCH(QStringList, calls);
    QFETCH(bool, written);

    sc_test::project_on_disk disk;
    const QString target = QDir(disk.location()).filePath(QStringLiteral("tree/out"));
    if (exists)
        QVERIFY(QDir().mkpath(target));
    plugin::source_control_export sc;
    sc.setExportPath(stored ? target : QString());
    QVERIFY(!sc.saveSettings().isValid());
    // The object forgets the path while the project keeps the saved row. The first data row
    // therefore exports only if exportProject reads the path back from the project.
    sc.clearSettings();
    disk.prompter.answers.enqueue(static_cast<QMessageBox::StandardButton>(answer));

    // All four rows expect success, the cancelled ones too, so only the file check further down
    // tells an export from a cancel.
    const kz_bool result = sc.exportProject(*disk.project());
    QVERIFY2(result, qPrintable(result.getDescription()));
    // Comparing the whole list of kinds checks order and number at once, so an additional prompt
    // fails the row as well.
    QStringList kinds;
    for (const auto &call : disk.prompter.calls)
        kinds << call.kind;
    QCOMPARE(kinds, calls);
    // value(0) gives an empty string for an empty list, so the row without any prompt skips this
    // block.
    if (kinds.value(0) == QLatin1String("question")) {
        QCOMPARE(disk.prompter.calls.first().title, QStringLiteral("Tavrelo - TvlSourceControlExport"));
        QCOMPARE(disk.prompter.calls.first().text,
                 QStringLiteral("Export directory '") + target
                     + QStringLiteral("' doesn't exist.\nDo you want to create it and start the export process ?"));
    }
    QCOMPARE(QFileInfo::exists(QDir(target).filePath(scRootFile())), written);
    // After a cancelled dialog the plug-in holds no path in memory, even in the row where one had
    // been stored.
    if (kinds.contains(QStringLiteral("execDialog")))
        QCOMPARE(sc.getExportPath(false), QString());
}

// A path given on the command line wins over the stored one for a single export and is never
// saved. Two exports from the same object show it: the first goes to by_option, the second to the
// stored directory.
void ScPluginTest::commandLinePathIsUsedOnceUnstored()
{
    sc_test::project_on_disk disk;
    const QString stored = disk.exportDir();
    const QString optionDir = QDir(disk.location()).filePath(QStringLiteral("by_option"));
    // The directory has to exist beforehand, since a missing one raises the question and the test
    // ends by requiring that nothing was asked.
    QVERIFY(QDir().mkpath(optionDir));
    plugin::source_control_export sc;
    sc.setExportPath(stored);
    QVERIFY(!sc.saveSettings().isValid());

    view::main_wnd window;
    view::main_wnd_test_access::registerWindow(&window);
    // The list is shaped like argv, with the program name first and the option after it.
    view::main_wnd_test_access::checkAppArguments(
        window, {QStringLiteral("Tavrelo"), QStringLiteral("--TvlSourceControlExport_path=") + optionDir});

    QVERIFY(sc.exportProject(*disk.project()));
    QVERIFY(QFileInfo::exists(QDir(optionDir).filePath(scRootFile())));
    QVERIFY(!QFileInfo::exists(QDir(stored).filePath(scRootFile())));
    // Row 0 is the export path, in the order that settingsRowsReadBack fixes.
    QCOMPARE(tvltest::storedPluginRows(disk.filePath(), sc.getGuid()).value(0), QStringLiteral("SOURCE_CONTROL_EXPORT_PATH=") + stored);

    QVERIFY(sc.exportProject(*disk.project()));
    QVERIFY(QFileInfo::exists(QDir(stored).filePath(scRootFile())));
    QVERIFY(disk.prompter.calls.isEmpty());
}

// The expected text is the end of the error description; an empty one stands for a successful
// export.
void ScPluginTest::userScript_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("expected");

    QTest::newRow("an untrusted script (the user answers No) writes nothing")
        << false << false << QStringLiteral("' is not trusted on this installation");
    // The text is taken from the engine itself, so the row follows its wording. The script is
    // trusted here so that SHIFT, not the trust check, is what stops the export.
    QTest::newRow("SHIFT with a script set stops with the engine's no-debugger text")
        << true << true << tools::custom_javascript().runDebugger().getDescription();
    QTest::newRow("a trusted script exports") << true << false << QString();
}

void ScPluginTest::userScript()
{
    QFETCH(bool, trusted);
    QFETCH(bool, shift);
    QFETCH(QString, expected);

    sc_test::project_on_disk disk;
    const QString script = QDir(disk.location()).filePath(QStringLiteral("custom.js"));
    QVERIFY(sc_test::writeScript(script, "({ customProcess: function (args) { return args[0]; } })\n"));
    plugin::source_control_export sc;
    sc.setExportPath(disk.exportDir());
    // The script is set by a relative name but trusted by its full path, so the trusted rows pass
    // only if both lead to the same file.
    sc.setCustomScriptFile(QStringLiteral("custom.js"));
    QVERIFY(!sc.saveSettings().isValid());
    if (trusted)
        tools::trust_service::instance().trustForRun(script);
    // The No is queued for every row, but only the untrusted one is expected to use it.
    disk.prompter.answers.enqueue(QMessageBox::No);
    // The lambda copies shift because the query stays installed until cleanup, after this
    // function's locals are gone.
    plugin::source_control_export::setKeyboardModifiersQuery(
        [shift] { return shift ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::KeyboardModifiers(); });

    const kz_bool result = sc.exportProject(*disk.project());
    QCOMPARE(bool(result), expected.isEmpty());
    // The description begins with text that varies, so only its end is compared. Any string ends
    // with an empty one, which lets the successful row through.
    QVERIFY2(result.getDescription().endsWith(expected), qPrintable(result.getDescription()));
    QCOMPARE(sc_test::treeFiles(disk.exportDir()).isEmpty(), !expected.isEmpty());
}

#include "sc_plugin_test.moc"
