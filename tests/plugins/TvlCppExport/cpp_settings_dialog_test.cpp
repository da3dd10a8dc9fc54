// The settings dialog of the C++ export, offscreen: the template kind and
// its templates, the custom templates, Ok with its checks and its save,
// Cancel, the debug button, the manual page, and `showSettings`.

#include "cpp_export_fixture.h"
#include "cpp_export_settings.h"

#include "core/context/ctx_global.h"
#include "core/tools/help_manual.h"
#include "core/tools/trust_service.h"
#include "main_wnd_fixture.h"
#include "plugin_project_fixture.h"
#include "support/test_registry.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Reads the text from the widget itself, so the tests compare what the dialog displays and not
// what the plugin stores.
QString cppDialogEditor(const QWidget &dialog, const char *name)
{
    return cpp_test::child<QPlainTextEdit>(dialog, name)->toPlainText();
}

// Text mode turns line ends into a plain newline, the form toPlainText returns. A resource that
// cannot be opened gives an empty string and no failure.
QString cppDialogResource(const QString &name)
{
    QFile file(QStringLiteral(":/cpp_export/documents/") + name);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// The names of the checked option buttons.
QStringList cppDialogChecked(const QWidget &dialog)
{
    // Returns a list and not a single name, so a comparison with one expected button also fails
    // when two are checked or none is.
    QStringList checked;
    for (const char *name : {"m_optNoInheritance", "m_optJzPersistable", "m_optKzPersistable",
                             "m_optJzPersistableAndQObject", "m_optCustomCppTemplate"})
        if (cpp_test::child<QRadioButton>(dialog, name)->isChecked())
            checked << QLatin1String(name);
    return checked;
}

// click() runs the connected slots before it returns, so the tests can read the result and the
// stored rows on the next line, without showing the dialog.
void cppDialogOk(const QWidget &dialog)
{
    cpp_test::child<QPushButton>(dialog, "m_btnOk")->click();
}

} // namespace

// Each test builds its own project on disk, plugin and dialog, and then looks at three places: the
// widgets, the prompts recorded by the project's prompter and the rows stored in the project file.
// What the tests change beyond those objects is process-wide and is put back in cleanup.
class CppSettingsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void builtInKinds_data();
    void builtInKinds();
    void customTemplates();
    void cancelStoresNothing();
    void okChecksPaths_data();
    void okChecksPaths();
    void okStoresEveryValue();
    void failedSaveKeepsTheDialogOpen();
    void debugButton_data();
    void debugButton();
    void manualPage();
    void showSettings_data();
    void showSettings();
};

TVL_TEST_CLASS(CppSettingsDialogTest);

// Qt Test calls this after each test function and each data row, also when a check has ended the
// test early. It undoes the URL opener of manualPage, the trust set by debugButton and the window
// registered by failedSaveKeepsTheDialogOpen. The opener refers to a local list and the window is
// a local object, so neither may stay registered.
void CppSettingsDialogTest::cleanup()
{
    tools::help_manual::setUrlOpener({});
    tools::trust_service::instance().resetForTests();
    view::main_wnd_test_access::registerWindow(nullptr);
}

// Kinds 0 to 3 are the built-in ones; the custom kind, 4, is covered by customTemplates. The
// resource column has no file extension, because the header and the source share the base name.
void CppSettingsDialogTest::builtInKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("pimpl");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("resource");

    QTest::newRow("kind 0") << 0 << false << "m_optNoInheritance" << "template_no_inheritance";
    // This row starts with PIMPL on, so the toggle in the test is tried in both directions across
    // the rows.
    QTest::newRow("kind 1 with PIMPL") << 1 << true << "m_optJzPersistable" << "template_jz_persistable_pimpl";
    QTest::newRow("kind 2 checks the hidden button only")
        << 2 << false << "m_optKzPersistable" << "template_kz_persistable";
    QTest::newRow("kind 3") << 3 << false << "m_optJzPersistableAndQObject" << "template_jz_persistable_and_q_object";
}

// Saves a kind, clears the plugin and then opens the dialog on it, so the state shown has to come
// from the project file. It then flips the PIMPL box, confirms with Ok and checks what was
// written.
void CppSettingsDialogTest::builtInKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, pimpl);
    QFETCH(QString, checked);
    QFETCH(QString, resource);

    tvltest::project_on_disk disk;
    plugin::cpp_export cpp;
    cpp.setCppExportPath(disk.exportDir());
    cpp.setCppTemplate(static_cast<plugin::cpp_template::enum_template>(kind));
    cpp.setPImpl(pimpl);
    // Stored together with a built-in kind, so the last check can tell whether Ok keeps a custom
    // text that the editors do not show.
    cpp.setCustomCppTemplate_HPP(QStringLiteral("// kept header"));
    // The returned error is valid when saving failed, so the negation means success.
    QVERIFY(!cpp.saveSettings().isValid());
    cpp.clearSettings();
    view::cpp_export_settings dialog;
    dialog.setPlugin(&cpp);

    // isHidden reports an explicit hide even though the dialog is never shown; isVisible would be
    // false for all of its buttons here and prove nothing.
    QVERIFY(cpp_test::child<QRadioButton>(dialog, "m_optKzPersistable")->isHidden());
    QCOMPARE(cppDialogChecked(dialog), QStringList{checked});
    QCOMPARE(cppDialogEditor(dialog, "m_txtCppTemplateHeader"), cppDialogResource(resource + QStringLiteral(".h")));
    QCOMPARE(cppDialogEditor(dialog, "m_txtCppTemplateSource"), cppDialogResource(resource + QStringLiteral(".cpp")));
    // Two empty texts would also compare equal above, for example if the resource could not be
    // opened, so the editor must hold something.
    QVERIFY(!cppDialogEditor(dialog, "m_txtCppTemplateHeader").isEmpty());
    QVERIFY(cpp_test::child<QPlainTextEdit>(dialog, "m_txtCppTemplateHeader")->isReadOnly());

    // The PIMPL box switches the editors to the other resources.
    cpp_test::child<QCheckBox>(dialog, "m_chkPImpl")->setChecked(!pimpl);
    // The copy is needed because remove() edits the string in place and the fetched value is
    // const. template_jz_persistable_pimpl becomes template_jz_persistable, while
    // template_kz_persistable gains the suffix.
    const QString other = pimpl ? QString(resource).remove(QStringLiteral("_pimpl")) : resource + QStringLiteral("_pimpl");
    QCOMPARE(cppDialogEditor(dialog, "m_txtCppTemplateHeader"), cppDialogResource(other + QStringLiteral(".h")));
    QCOMPARE(cppDialogEditor(dialog, "m_txtCppTemplateSource"), cppDialogResource(other + QStringLiteral(".cpp")));

    cppDialogOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QStringList rows = cpp_test::storedRows(disk.filePath(), cpp.getGuid());
    // The stored rows are printed on failure, since a bare false would not show which value was
    // saved.
    QVERIFY2(rows.contains(QStringLiteral("CPP_TEMPLATE=") + QString::number(kind)), qPrintable(rows.join(',')));
    // The box was flipped before Ok, so the stored flag is the opposite of the row's: a row that
    // starts with PIMPL on expects 0.
    QVERIFY(rows.contains(QStringLiteral("GENERATE_PIMPL=") + (pimpl ? QStringLiteral("0") : QStringLiteral("1"))));
    // A built-in kind keeps the stored custom texts.
    QVERIFY(rows.contains(QStringLiteral("CUSTOM_CPP_TEMPLATE_HEADER=// kept header")));
}

// Follows one pair of custom texts through the dialog: the placeholders, typing, a change to a
// built-in kind and back, the PIMPL box, and finally the project file.
void CppSettingsDialogTest::customTemplates()
{
    tvltest::project_on_disk disk;
    plugin::cpp_export cpp;
    // The directory must exist, or Ok would stop at its path check and never reach the save.
    cpp.setCppExportPath(disk.exportDir());
    view::cpp_export_settings dialog;
    dialog.setPlugin(&cpp);
    QCOMPARE(cppDialogChecked(dialog), QStringList{"m_optNoInheritance"});

    cpp_test::child<QRadioButton>(dialog, "m_optCustomCppTemplate")->setChecked(true);
    QPlainTextEdit *header = cpp_test::child<QPlainTextEdit>(dialog, "m_txtCppTemplateHeader");
    QPlainTextEdit *source = cpp_test::child<QPlainTextEdit>(dialog, "m_txtCppTemplateSource");
    // Nothing has been stored as custom text yet, so both editors show their placeholder.
    QCOMPARE(header->toPlainText(), QStringLiteral("<Please put your custom code here (header file : .h)>"));
    QCOMPARE(source->toPlainText(), QStringLiteral("<Please put your custom code here (source file : .cpp)>"));
    QVERIFY(!header->isReadOnly());
    QVERIFY(!source->isReadOnly());

    // From here on the typed texts must be held outside the editors, because choosing a built-in
    // kind overwrites what they show.
    header->setPlainText(QStringLiteral("// my @@CLASS_NAME@@"));
    source->setPlainText(QStringLiteral("// my source"));
    // Typed texts survive a built-in kind and back.
    cpp_test::child<QRadioButton>(dialog, "m_optNoInheritance")->setChecked(true);
    QCOMPARE(header->toPlainText(), cppDialogResource(QStringLiteral("template_no_inheritance.h")));
    // The editors are locked again for a built-in kind, so its template can be read but not
    // changed.
    QVERIFY(header->isReadOnly());
    cpp_test::child<QRadioButton>(dialog, "m_optCustomCppTemplate")->setChecked(true);
    QCOMPARE(header->toPlainText(), QStringLiteral("// my @@CLASS_NAME@@"));
    QCOMPARE(source->toPlainText(), QStringLiteral("// my source"));
    // The PIMPL box keeps the custom texts.
    cpp_test::child<QCheckBox>(dialog, "m_chkPImpl")->setChecked(true);
    QCOMPARE(header->toPlainText(), QStringLiteral("// my @@CLASS_NAME@@"));

    cppDialogOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // A second plugin object loads the settings, so the values must have reached the project file
    // and not just the first object's memory.
    plugin::cpp_export reader;
    QVERIFY(!reader.loadSettings().isValid());
    QCOMPARE(int(reader.getCppTemplate()), 4);
    QCOMPARE(reader.getCustomCppTemplate_HPP(), QStringLiteral("// my @@CLASS_NAME@@"));
    QCOMPARE(reader.getCustomCppTemplate_CPP(), QStringLiteral("// my source"));
    QVERIFY(reader.getPImpl());
}

// Changes the kind, a template and the path, then cancels. Both the stored rows and the plugin's
// own values are checked, because either could have been altered while typing.
void CppSettingsDialogTest::cancelStoresNothing()
{
    tvltest::project_on_disk disk;
    plugin::cpp_export cpp;
    cpp.setCppExportPath(disk.exportDir());
    QVERIFY(!cpp.saveSettings().isValid());
    // Taken after a successful save, so the comparison is with real rows and an unwanted write
    // would change them.
    const QStringList stored = cpp_test::storedRows(disk.filePath(), cpp.getGuid());
    view::cpp_export_settings dialog;
    dialog.setPlugin(&cpp);
    cpp_test::child<QRadioButton>(dialog, "m_optCustomCppTemplate")->setChecked(true);
    cpp_test::child<QPlainTextEdit>(dialog, "m_txtCppTemplateHeader")->setPlainText(QStringLiteral("// typed"));
    cpp_test::child<QLineEdit>(dialog, "m_txtFileLocation")->setText(QStringLiteral("elsewhere"));

    cpp_test::child<QPushButton>(dialog, "m_btnCancel")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(cpp_test::storedRows(disk.filePath(), cpp.getGuid()), stored);
    QCOMPARE(cpp.getCustomCppTemplate_HPP(), QString());
    QCOMPARE(cpp.getCppExportPath(false), disk.exportDir());
}

// The first two rows fail on the directory. The third gives a valid directory, so the message
// about the script is the one that appears.
void CppSettingsDialogTest::okChecksPaths_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("warning");

    QTest::newRow("an empty location") << "" << "" << "Directory doesn't exist : ''";
    QTest::newRow("a missing location") << "nowhere" << "" << "Directory doesn't exist : 'nowhere'";
    // The real export path is known only once the project exists, so the test replaces the
    // <export> marker at run time.
    QTest::newRow("a missing script") << "<export>" << "x.js" << "Custom script file doesn't exist : 'x.js'";
}

void CppSettingsDialogTest::okChecksPaths()
{
    QFETCH(QString, location);
    QFETCH(QString, script);
    QFETCH(QString, warning);

    tvltest::project_on_disk disk;
    plugin::cpp_export cpp;
    view::cpp_export_settings dialog;
    dialog.setPlugin(&cpp);
    cpp_test::child<QLineEdit>(dialog, "m_txtFileLocation")->setText(QString(location).replace(QStringLiteral("<export>"), disk.exportDir()));
    cpp_test::child<QLineEdit>(dialog, "m_txtCustomScript")->setText(script);

    cppDialogOk(dialog);
    // The whole list is compared, so a second warning would fail the test as well.
    QCOMPARE(disk.prompter.texts(QStringLiteral("warning")), QStringList{warning});
    QCOMPARE(disk.prompter.calls.first().title, QStringLiteral("TvlCppExport"));
    QVERIFY(dialog.result() != QDialog::Accepted);
    // The project starts without rows for this plugin, so an empty result shows that Ok stopped
    // before saving.
    QVERIFY(cpp_test::storedRows(disk.filePath(), cpp.getGuid()).isEmpty());
}

void CppSettingsDialogTest::okStoresEveryValue()
{
    tvltest::project_on_disk disk;
    // The directory and the script are created below the project's location, because the relative
    // paths typed later are resolved from there and Ok refuses missing ones.
    QVERIFY(QDir(disk.location()).mkpath(QStringLiteral("out/cpp")));
    QVERIFY(cpp_test::writeFile(QDir(disk.location()).filePath(QStringLiteral("scripts/my.js")), "// js\n"));
    plugin::cpp_export cpp;
    view::cpp_export_settings dialog;
    dialog.setPlugin(&cpp);
    // Relative paths next to the project file are kept as typed, with "/".
    cpp_test::child<QLineEdit>(dialog, "m_txtFileLocation")->setText(QDir::toNativeSeparators(QStringLiteral("out/cpp")));
    cpp_test::child<QLineEdit>(dialog, "m_txtCustomScript")->setText(QStringLiteral("scripts/my.js"));
    cpp_test::child<QCheckBox>(dialog, "m_chkRelativePathKzeron")->setChecked(true);
    cpp_test::child<QCheckBox>(dialog, "m_chkGenerateCustomFiles")->setChecked(false);
    cpp_test::child<QRadioButton>(dialog, "m_optJzPersistableAndQObject")->setChecked(true);

    cppDialogOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Compares the complete list in its order, so a setting that is added, renamed or moved has to
    // be changed here too. The two template rows are present although their texts are empty.
    QCOMPARE(cpp_test::storedRows(disk.filePath(), cpp.getGuid()),
             (QStringList{"CPP_EXPORT_PATH=out/cpp", "CPP_TEMPLATE=3", "CUSTOM_CPP_TEMPLATE_HEADER=",
                          "CUSTOM_CPP_TEMPLATE_SOURCE=", "RELATIVE_PATH_KZERON=1", "GENERATE_CUSTOM_FILES=0",
                          "GENERATE_PIMPL=0", "CUSTOM_JAVASCRIPT=scripts/my.js"}));
    QVERIFY(disk.prompter.calls.isEmpty());
}

// Lets the path check pass and makes the save itself fail, which is a different way for Ok to be
// refused than in okChecksPaths.
void CppSettingsDialogTest::failedSaveKeepsTheDialogOpen()
{
    tvltest::project_on_disk disk;
    plugin::cpp_export cpp;
    cpp.setCppExportPath(disk.exportDir());
    view::cpp_export_settings dialog;
    dialog.setPlugin(&cpp);
    // In viewer mode the project file is opened read-only.
    view::main_wnd window;
    // The mode is set before the window is registered, so the window is already in viewer mode
    // when it can first be found.
    view::main_wnd_test_access::setViewerMode(window, true);
    view::main_wnd_test_access::registerWindow(&window);

    cppDialogOk(dialog);
    const QStringList warnings = disk.prompter.texts(QStringLiteral("warning"));
    QCOMPARE(warnings.count(), 1);
    // The text after the prefix comes from the failing save, so its wording is not fixed here; the
    // next check just requires that there is some.
    QVERIFY2(warnings.first().startsWith(QStringLiteral("Error saving plugin settings : ")), qPrintable(warnings.first()));
    QVERIFY(warnings.first().length() > QStringLiteral("Error saving plugin settings : ").length());
    // A new dialog's result is not Accepted, so this holds as long as Ok has not accepted it.
    QVERIFY(dialog.result() != QDialog::Accepted);
    QVERIFY(!dialog.isHidden() || !dialog.isVisible());
}

// The rows follow the button's steps: no name given, a name without a file, and a script that
// loads but finds no debugger.
void CppSettingsDialogTest::debugButton_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("warning");

    QTest::newRow("no script file") << "" << "Cannot debug custom script : custom script file location is empty";
    QTest::newRow("a missing script file")
        << "x.js" << "Cannot debug custom script : custom script file 'x.js' doesn't exist";
    QTest::newRow("a trusted script loads, but there is no debugger")
        << "debug.js"
        << "No javascript debugger with Qt6+.\n\nPlease use 'print()' or 'console.log()' functions to trace/debug "
           "your custom js file.\nOr install Tavrelo 1.2.8 if you need an integrated javascript debugger.";
}

void CppSettingsDialogTest::debugButton()
{
    QFETCH(QString, script);
    QFETCH(QString, warning);

    tvltest::project_on_disk disk;
    // Written for each row, so x.js is missing because of its name and not because the folder is
    // empty. The names are relative to the project's location.
    QVERIFY(cpp_test::writeFile(QDir(disk.location()).filePath(QStringLiteral("debug.js")),
                                "({ customProcess: function (args) { return args[0]; } })\n"));
    // Trust is granted beforehand, so the row with debug.js gets past loading and reaches the
    // message about the debugger.
    tools::trust_service::instance().setExplicitTrust(true);
    plugin::cpp_export cpp;
    view::cpp_export_settings dialog;
    dialog.setPlugin(&cpp);
    cpp_test::child<QLineEdit>(dialog, "m_txtCustomScript")->setText(script);

    cpp_test::child<QPushButton>(dialog, "m_btnDebugCustomScript")->click();
    QCOMPARE(disk.prompter.texts(QStringLiteral("warning")), QStringList{warning});
    // The script loaded for the button must not stay in the plugin.
    QVERIFY(!cpp.getCustomScript());
}

void CppSettingsDialogTest::manualPage()
{
    tvltest::project_on_disk disk;
    QList<QUrl> opened;
    // The replacement records the address and starts no browser. It captures the local list by
    // reference, so it must not be called once this test has ended.
    tools::help_manual::setUrlOpener([&opened](const QUrl &url) { opened << url; });
    plugin::cpp_export cpp;
    view::cpp_export_settings dialog;
    dialog.setPlugin(&cpp);
    // The F1 key is handled by the active window, so unlike in the other tests the dialog is shown
    // and activated first.
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    cpp_test::child<QPushButton>(dialog, "m_btnHelpManual")->click();
    QTest::keyClick(&dialog, Qt::Key_F1);
    // One opening comes from the button and one from F1; the last check requires both to lead to
    // the same page.
    QCOMPARE(opened.count(), 2);
    QVERIFY(opened.first().toString().endsWith(QStringLiteral("#cpp_export_settings")));
    QCOMPARE(opened.last(), opened.first());
}

void CppSettingsDialogTest::showSettings_data()
{
    QTest::addColumn<bool>("accept");

    QTest::newRow("Ok: accepted, stored") << true;
    QTest::newRow("Cancel: not accepted, nothing stored") << false;
}

// Here the plugin creates and runs the dialog itself, so the test reaches it through a hook in the
// prompter and not through an object of its own.
void CppSettingsDialogTest::showSettings()
{
    QFETCH(bool, accept);

    tvltest::project_on_disk disk;
    plugin::cpp_export cpp;
    cpp.setCppExportPath(disk.exportDir());
    // Must be set before showSettings, because the click has to happen while that call is still
    // running. The flag is captured by value.
    disk.prompter.dialogActions = [accept](QDialog *dialog) {
        cpp_test::child<QPushButton>(*dialog, accept ? "m_btnOk" : "m_btnCancel")->click();
    };
    QVERIFY(cpp.hasSettings());
    QCOMPARE(cpp.showSettings(), accept);
    // Requires that exactly one dialog was run, so a true or false result cannot come from a path
    // that never opened it.
    QCOMPARE(disk.prompter.texts(QStringLiteral("execDialog")).count(), 1);
    // Ok stores the same 8 rows that okStoresEveryValue lists. The export path was set in memory
    // but never saved, so after Cancel the project still has 0 rows.
    QCOMPARE(cpp_test::storedRows(disk.filePath(), cpp.getGuid()).count(), accept ? 8 : 0);
}

#include "cpp_settings_dialog_test.moc"
