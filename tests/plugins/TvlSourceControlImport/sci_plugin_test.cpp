// The plug-in entry and its dialogs: the option read on the first run only,
// the result dialog, Cancel, the remembered path, the undo step, "..." and
// the help address.

#include "sci_fixture.h"
#include "wnd_source_control_import.h"
#include "wnd_source_control_import_result.h"

#include "core/context/ctx_global.h"
#include "core/model/project/project.h"
#include "core/tools/help_manual.h"
#include "core/undo_redo/undo_fixtures.h"
#include "core/undo_redo/undo_host.h"
#include "main_wnd_fixture.h"
#include "support/test_registry.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

// Drives the plug-in through importProject() as the application would, with a recording prompter
// standing in for dialogs the user would see. The import path comes either from the command line,
// through a registered main window, or from the dialog, whose widgets are set and clicked in
// dialogActions. The slots then look at the stored plug-in rows, the undo stack, the emitted
// signals and the file itself. The option flag, window, undo host and URL opener are shared by the
// whole process, so init() and cleanup() reset them around each slot.
class SciPluginTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void identity();
    void optionSuppressesTheDialogOnTheFirstRunOnly();
    void emptyOptionShowsTheResultDialog();
    void batchModeFailsTheStep();
    void cancelPushesNoStepButStoresTheField();
    void dialogImportIsOneUndoStepAndStoresThePath();
    void restoreTakesTheLastRow();
    void browseRefusesAnotherSuffix_data();
    void browseRefusesAnotherSuffix();
    void helpOpensTheDialogsAnchor();
};

TVL_TEST_CLASS(SciPluginTest);

namespace {

// The key of the dialog's rows in t_plugin_params: the plug-in's GUID, as identity() checks it,
// followed by the dialog's class name in upper case.
const QString &sciGuid()
{
    static const QString guid = QStringLiteral("BD69DF7E-91D0-401B-A501-6C2C46C4E258_WND_SOURCE_CONTROL_IMPORT");
    return guid;
}

// Finds a child widget at any depth by its object name and type. The result is null if either
// differs and callers use it at once, so the names given here must match those set in the dialogs.
template <class W>
W *sciWidget(QWidget &dialog, const char *name)
{
    return dialog.findChild<W *>(QString::fromLatin1(name));
}

} // namespace

// The option is read once per process, not once per plug-in object. Without this reset only the
// first slot to import would see its command line.
void SciPluginTest::init()
{
    plugin::source_control_import::resetCommandLineRead();
}

// Qt Test calls this even when a failed check has left the slot early. The window and the undo
// host live on the slot's stack and are gone by now, so no global pointer to them may remain.
void SciPluginTest::cleanup()
{
    tools::help_manual::setUrlOpener({});
    undo_redo::undo_host::setInstance(nullptr);
    view::main_wnd_test_access::registerWindow(nullptr);
}

void SciPluginTest::identity()
{
    plugin::source_control_import sci;
    QCOMPARE(sci.getGuid(), QStringLiteral("BD69DF7E-91D0-401B-A501-6C2C46C4E258"));
    QCOMPARE(sci.getName(), QStringLiteral("TvlSourceControlImport"));
    QCOMPARE(sci.getShortDesc(), QStringLiteral("Import from Source Control repository (Git, Perforce, CVS, etc...)"));
    QCOMPARE(sci.getVersion(), QStringLiteral("1.1.0"));
    QVERIFY(!sci.hasSettings());
    QVERIFY(!sci.showSettings());
    QVERIFY(!sci.getPreviewWidget());
    QVERIFY(!sci.getIcon().isNull());
    // The same option name is passed on the command line by the slots below.
    QVERIFY(sci.getCommandLineInfos().startsWith(QStringLiteral("\n  --TvlSourceControlImport_path=")));
}

// The same plug-in object imports twice. The first run takes the path from the option and shows
// nothing; the second ignores the option and opens the dialog.
void SciPluginTest::optionSuppressesTheDialogOnTheFirstRunOnly()
{
    sci_test::project_on_disk disk;
    sci_test::tree source;
    QVERIFY(source.write(QStringLiteral("entity/o.json"), sci_test::entityJson(QStringLiteral("shop"), QStringLiteral("Order"))));
    view::main_wnd window;
    view::main_wnd_test_access::registerWindow(&window);
    // The first entry takes the place of the program name, as in argv; the option follows it.
    view::main_wnd_test_access::checkAppArguments(
        window, {QStringLiteral("Tavrelo"), QStringLiteral("--TvlSourceControlImport_path=") + source.rootFile()});
    plugin::source_control_import sci;
    int reloads = 0;
    connect(&sci, &plugin::base_interface::onReloadProject, this, [&reloads] { ++reloads; });

    QVERIFY(sci.importProject(*disk.project()));
    QVERIFY(disk.prompter.calls.isEmpty());
    QCOMPARE(reloads, 1);
    // The entity is counted in the project loaded from disk, so this proves that the file was
    // written.
    QCOMPARE(disk.reload()->getListOfAllEntities()->count(), 1L);
    // The option's path is not remembered in the rebuilt file.
    QCOMPARE(tvltest::storedPluginRows(disk.filePath(), sciGuid()), QStringList());

    // No dialogActions are set, so nobody presses Ok: the dialog is shown once, nothing is
    // imported and the reload count stays at 1.
    QVERIFY(sci.importProject(*disk.project()));
    QCOMPARE(disk.prompter.texts(QStringLiteral("execDialog")).count(), 1);
    QCOMPARE(reloads, 1);
}

// An option given without a value still counts as given: the import starts with an empty path and
// fails, and the error goes to the result dialog instead of the return value.
void SciPluginTest::emptyOptionShowsTheResultDialog()
{
    sci_test::project_on_disk disk;
    // The hash is compared at the end to show that a failed import leaves the project file as it
    // was.
    const QByteArray before = sci_test::fileHash(disk.filePath());
    view::main_wnd window;
    view::main_wnd_test_access::registerWindow(&window);
    view::main_wnd_test_access::checkAppArguments(window, {QStringLiteral("Tavrelo"), QStringLiteral("--TvlSourceControlImport_path=")});
    QString shown;
    // The text is copied while the dialog is open. Other dialogs are passed over by the cast, and
    // shown stays empty if the result dialog never appears.
    disk.prompter.dialogActions = [&shown](QDialog *dialog) {
        if (auto *result = qobject_cast<view::wnd_source_control_import_result *>(dialog))
            shown = sciWidget<QPlainTextEdit>(*result, "m_txtResult")->toPlainText();
    };
    plugin::source_control_import sci;
    QStringList messages;
    connect(&sci, &plugin::base_interface::onMessage, this, [&messages](const QString &text) { messages << text; });

    const kz_bool result = sci.importProject(*disk.project());
    // With a user interface the failure counts as reported once the dialog has shown it, so the
    // caller gets success and an empty description. batchModeFailsTheStep() covers the other case.
    QVERIFY(result);
    QCOMPARE(result.getDescription(), QString());
    QCOMPARE(shown, QStringLiteral("Source Control import path must be defined"));
    QCOMPARE(messages, QStringList({QStringLiteral("Start Source Control import process, please wait..."),
                                    QStringLiteral("An error occurred during Source Control import process")}));
    QCOMPARE(sci_test::fileHash(disk.filePath()), before);
}

// Without a user interface the error must come back as the result, with its text, and no dialog
// may open.
void SciPluginTest::batchModeFailsTheStep()
{
    sci_test::project_on_disk disk;
    sci_test::tree source;
    // A file of zero bytes is enough to make the import fail.
    QVERIFY(source.write(QStringLiteral("entity/x.json"), QByteArray()));
    view::main_wnd window;
    view::main_wnd_test_access::registerWindow(&window);
    view::main_wnd_test_access::checkAppArguments(
        window, {QStringLiteral("Tavrelo"), QStringLiteral("--TvlSourceControlImport_path=") + source.rootFile()});
    view::main_wnd_test_access::setNoGui(window, true);
    plugin::source_control_import sci;
    const kz_bool result = sci.importProject(*disk.project());
    QVERIFY(!result);
    // Only the end of the message is compared, because the text before it varies.
    QVERIFY(result.getDescription().endsWith(QStringLiteral("is empty (should contain JSON stream)")));
    QVERIFY(disk.prompter.calls.isEmpty());
}

// Cancel imports nothing and leaves the plug-in's own path empty, yet the text in the field is
// still stored in the project for the next time the dialog opens.
void SciPluginTest::cancelPushesNoStepButStoresTheField()
{
    sci_test::project_on_disk disk;
    view::main_wnd window;
    view::main_wnd_test_access::registerWindow(&window);
    // Has to exist before importProject() so that a step, if one were pushed, would be counted on
    // its stack.
    const undo_test::fake_undo_host host;
    disk.prompter.dialogActions = [](QDialog *dialog) {
        sciWidget<QLineEdit>(*dialog, "m_txtFileLocation")->setText(QStringLiteral("typed/by/hand.tvl.export.json"));
        sciWidget<QPushButton>(*dialog, "m_btnCancel")->click();
    };
    plugin::source_control_import sci;
    QVERIFY(sci.importProject(*disk.project()));
    QCOMPARE(host.getUndoStack()->count(), 0);
    QCOMPARE(sci.getImportPath(false), QString());
    QCOMPARE(tvltest::storedPluginRows(disk.filePath(), sciGuid()),
             QStringList{QStringLiteral("SOURCE_CONTROL_IMPORT_PATH=typed/by/hand.tvl.export.json")});
}

// A full import through the dialog: one undo step, one stored path, and an undo that restores the
// file.
void SciPluginTest::dialogImportIsOneUndoStepAndStoresThePath()
{
    sci_test::project_on_disk disk;
    sci_test::tree source;
    QVERIFY(source.copyGolden());
    view::main_wnd window;
    view::main_wnd_test_access::registerWindow(&window);
    const undo_test::fake_undo_host host;
    const QString typed = source.rootFile();
    disk.prompter.dialogActions = [typed](QDialog *dialog) {
        sciWidget<QLineEdit>(*dialog, "m_txtFileLocation")->setText(typed);
        sciWidget<QPushButton>(*dialog, "m_btnOk")->click();
    };
    plugin::source_control_import sci;
    const kz_bool result = sci.importProject(*disk.project());
    QVERIFY(result);
    // Only the import dialog was shown; a successful run opens no result dialog.
    QCOMPARE(disk.prompter.texts(QStringLiteral("execDialog")).count(), 1);
    // The tree brought its own row under the dialog's GUID text: one row stays.
    QCOMPARE(tvltest::storedPluginRows(disk.filePath(), sciGuid()),
             QStringList{QStringLiteral("SOURCE_CONTROL_IMPORT_PATH=") + typed});
    QCOMPARE(host.getUndoStack()->count(), 1);
    QCOMPARE(host.getUndoStack()->text(0), QStringLiteral("import from Source Control path"));

    // Undo puts back the file as it was when the step began: without the
    // tree's entities, with the row the dialog's Ok stored.
    host.getUndoStack()->undo();
    QCOMPARE(sci_test::fileValue(disk.filePath(), QStringLiteral("SELECT COUNT(*) FROM t_entity")).toString(), QStringLiteral("0"));
    QCOMPARE(tvltest::storedPluginRows(disk.filePath(), sciGuid()),
             QStringList{QStringLiteral("SOURCE_CONTROL_IMPORT_PATH=") + typed});
    // Undoing asks the host to reload the file once, since the content on disk has changed under
    // the open project.
    QCOMPARE(host.reloadedFiles.count(), 1);
}

// With two rows for the same key the later one wins, and a stored row also wins over the path held
// by the plug-in.
void SciPluginTest::restoreTakesTheLastRow()
{
    sci_test::project_on_disk disk;
    QVERIFY(disk.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) VALUES ('")
                      + sciGuid() + QStringLiteral("', 'SOURCE_CONTROL_IMPORT_PATH', 'first'), ('") + sciGuid()
                      + QStringLiteral("', 'SOURCE_CONTROL_IMPORT_PATH', 'last')")));
    plugin::source_control_import sci;
    sci.setImportPath(QStringLiteral("from the plug-in"));
    view::wnd_source_control_import dialog;
    dialog.setPlugin(&sci);
    QCOMPARE(dialog.getFileLocation(), QStringLiteral("last"));
    // The state goes into the project's rows, so the returned value is invalid. Afterwards the two
    // rows have become one, holding "last".
    QVERIFY(!dialog.saveWndState().isValid());
    QCOMPARE(tvltest::storedPluginRows(disk.filePath(), sciGuid()), QStringList{QStringLiteral("SOURCE_CONTROL_IMPORT_PATH=last")});
}

// The suffix must be .tvl.export.json in exactly this case. A refused choice empties the field
// instead of keeping the earlier text.
void SciPluginTest::browseRefusesAnotherSuffix_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("field");
    QTest::newRow("a root file is taken") << QStringLiteral("/trees/shop.tvl.export.json") << QStringLiteral("/trees/shop.tvl.export.json");
    QTest::newRow("another JSON file is refused and empties the field") << QStringLiteral("/trees/shop.json") << QString();
    QTest::newRow("the suffix in upper case is refused") << QStringLiteral("/trees/shop.TVL.EXPORT.JSON") << QString();
}

void SciPluginTest::browseRefusesAnotherSuffix()
{
    QFETCH(QString, chosen);
    QFETCH(QString, field);
    tvltest::recording_prompter prompter;
    // The queued name is what the file prompt returns when the button is clicked.
    prompter.fileNames.enqueue(chosen);
    plugin::source_control_import sci;
    view::wnd_source_control_import dialog;
    dialog.setPlugin(&sci);
    // Starting from a non-empty text makes it visible that a refusal clears the field.
    sciWidget<QLineEdit>(dialog, "m_txtFileLocation")->setText(QStringLiteral("before"));
    sciWidget<QPushButton>(dialog, "m_btnFileLocation")->click();
    QCOMPARE(dialog.getFileLocation(), field);
    const QString caption = QStringLiteral("Please select a file with extension '*.tvl.export.json' (generated by "
                                           "'TvlSourceControlExport' export plugin).");
    QCOMPARE(prompter.calls.first().title, caption);
    // The title of the file prompt is used again as the warning. An empty expected field marks a
    // refused row, so one warning is expected there and none for the accepted file.
    QCOMPARE(prompter.texts(QStringLiteral("warning")), field.isEmpty() ? QStringList{caption} : QStringList());
}

// The button and F1 must lead to the same place in the manual. The opener records the addresses,
// so no browser is started.
void SciPluginTest::helpOpensTheDialogsAnchor()
{
    QList<QUrl> opened;
    tools::help_manual::setUrlOpener([&opened](const QUrl &url) { opened << url; });
    view::wnd_source_control_import dialog;
    dialog.show();
    dialog.activateWindow();
    // Qt delivers shortcuts only to an active window, so F1 is sent after this wait.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    sciWidget<QPushButton>(dialog, "m_btnHelpManual")->click();
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(opened.count(), 2);
    for (const QUrl &url : opened)
        QVERIFY(url.toString().endsWith(QStringLiteral("#wnd_source_control_import")));
}

#include "sci_plugin_test.moc"
