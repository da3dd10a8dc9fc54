// The settings dialog of the C++ model/view export, offscreen: the three
// template options with the built-in and the user's texts, what Ok stores
// and refuses, a save that fails, the debug button and the manual page.

#include "cpp_model_view_export_settings.h"
#include "model_view_export_fixture.h"

#include "core/context/ctx_global.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/help_manual.h"
#include "core/tools/trust_service.h"
#include "main_wnd_fixture.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Finds a widget by type and object name, at any depth below the dialog. A missing child ends the
// whole run through `qFatal`: QVERIFY can't be used in a function that returns a value, and a null
// pointer would crash the caller without naming the widget.
template <class T>
T *modelViewChild(const QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// The dialog has one editor per template, and both are reused for the built-in and the custom
// texts.
QPlainTextEdit *modelViewEditor(const QWidget &dialog, bool header)
{
    return modelViewChild<QPlainTextEdit>(dialog, header ? "m_txtCppTemplateHeader" : "m_txtCppTemplateSource");
}

// Text mode turns \r\n into \n, the line end that `toPlainText` returns, so the comparison doesn't
// depend on how the template was saved. A resource that can't be opened gives an empty string.
QString modelViewResource(const QString &name)
{
    QFile file(QStringLiteral(":/cpp_model_view_export/documents/") + name);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The tests drive the dialog through its child widgets, found by object name, so renaming a widget
// in the form breaks them at run time and not when compiling.
class CppModelViewSettingsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void storedServicesKind();
    void customTextsSurviveSwitching();
    void unknownKind();
    void okRefuses_data();
    void okRefuses();
    void failedSaveKeepsTheDialogOpen();
    void debugButton_data();
    void debugButton();
    void manualPage();
};

TVL_TEST_CLASS(CppModelViewSettingsDialogTest);

// Qt Test calls this after each test function and each data row, also when a check has failed and
// the function returned early. It undoes state that outlives a test: the URL opener captures a
// local list, and the registered window is a local variable of `failedSaveKeepsTheDialogOpen`, so
// neither may be left in place.
void CppModelViewSettingsDialogTest::cleanup()
{
    tools::help_manual::setUrlOpener({});
    tools::trust_service::instance().resetForTests();
    view::main_wnd_test_access::registerWindow(nullptr);
}

// For kind 2 the editors show the built-in templates, read-only, although a custom header is
// stored. Pressing Ok must keep that header and must not overwrite it with the text on display.
void CppModelViewSettingsDialogTest::storedServicesKind()
{
    model_view_test::export_setup setup;
    setup.plugin.setCppTemplate(plugin::cpp_model_view_template::kz_model_service);
    setup.plugin.setCustomCppTemplate_HPP(QStringLiteral("// stored header"));
    QVERIFY(!setup.plugin.saveSettings().isValid());
    view::cpp_model_view_export_settings dialog;
    dialog.setPlugin(&setup.plugin);

    auto *services = modelViewChild<QRadioButton>(dialog, "m_optKzModelServiceTemplate");
    QVERIFY(services->isChecked());
    QCOMPARE(services->text(), QStringLiteral("kz::KzModelService<T, S>"));
    QCOMPARE(modelViewEditor(dialog, true)->toPlainText(), modelViewResource(QStringLiteral("template_model_view.h")));
    QCOMPARE(modelViewEditor(dialog, false)->toPlainText(), modelViewResource(QStringLiteral("template_model_view.cpp")));
    QVERIFY(modelViewEditor(dialog, true)->isReadOnly());
    QVERIFY(modelViewEditor(dialog, false)->isReadOnly());

    // Ok stores kind 2 without looking at the services export's settings.
    setup.setServicesExportRow(QStringLiteral("CPP_SERVICES_EXPORT_PATH"), QString());
    modelViewChild<QPushButton>(dialog, "m_btnOk")->click();
    QCOMPARE(setup.prompter.texts(QStringLiteral("warning")), QStringList());
    // `result` returns an int, and QCOMPARE needs both sides to have the same type, hence the
    // cast.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    plugin::cpp_model_view_export reader;
    QVERIFY(!reader.loadSettings().isValid());
    QCOMPARE(reader.getCppTemplate(), plugin::cpp_model_view_template::kz_model_service);
    QCOMPARE(reader.getCustomCppTemplate_HPP(), QStringLiteral("// stored header"));
}

// The editors are shared by the three options, so choosing a built-in template replaces what the
// user typed. The dialog has to hold the typed texts aside and put them back when the custom
// option is chosen again.
void CppModelViewSettingsDialogTest::customTextsSurviveSwitching()
{
    model_view_test::export_setup setup;
    view::cpp_model_view_export_settings dialog;
    dialog.setPlugin(&setup.plugin);
    QVERIFY(modelViewChild<QRadioButton>(dialog, "m_optDefault")->isChecked());

    modelViewChild<QRadioButton>(dialog, "m_optCustomCppTemplate")->setChecked(true);
    // With no custom text in the plug-in, the editor offers this placeholder instead of staying
    // empty.
    QCOMPARE(modelViewEditor(dialog, true)->toPlainText(),
             QStringLiteral("<Please put your custom code here (header file : .h)>"));
    QVERIFY(!modelViewEditor(dialog, true)->isReadOnly());
    modelViewEditor(dialog, true)->setPlainText(QStringLiteral("typed header"));
    modelViewEditor(dialog, false)->setPlainText(QStringLiteral("typed source"));
    modelViewChild<QRadioButton>(dialog, "m_optKzModelServiceTemplate")->setChecked(true);
    QCOMPARE(modelViewEditor(dialog, true)->toPlainText(), modelViewResource(QStringLiteral("template_model_view.h")));
    modelViewChild<QRadioButton>(dialog, "m_optCustomCppTemplate")->setChecked(true);
    QCOMPARE(modelViewEditor(dialog, true)->toPlainText(), QStringLiteral("typed header"));
    QCOMPARE(modelViewEditor(dialog, false)->toPlainText(), QStringLiteral("typed source"));

    modelViewChild<QPushButton>(dialog, "m_btnOk")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(setup.plugin.getCppTemplate(), plugin::cpp_model_view_template::custom);
    QCOMPARE(setup.plugin.getCustomCppTemplate_HPP(), QStringLiteral("typed header"));
    QCOMPARE(setup.plugin.getCustomCppTemplate_CPP(), QStringLiteral("typed source"));
}

// A project may hold a kind that the dialog doesn't know, here 7. No option is then checked, and
// the editor stays empty and read-only.
void CppModelViewSettingsDialogTest::unknownKind()
{
    model_view_test::export_setup setup;
    setup.plugin.setCppTemplate(static_cast<plugin::cpp_model_view_template::enum_template>(7));
    QVERIFY(!setup.plugin.saveSettings().isValid());
    view::cpp_model_view_export_settings dialog;
    dialog.setPlugin(&setup.plugin);

    for (const char *option : {"m_optDefault", "m_optKzModelServiceTemplate", "m_optCustomCppTemplate"})
        QVERIFY(!modelViewChild<QRadioButton>(dialog, option)->isChecked());
    QCOMPARE(modelViewEditor(dialog, true)->toPlainText(), QString());
    QVERIFY(modelViewEditor(dialog, true)->isReadOnly());

    // Ok is accepted without a chosen option and stores kind 0, so the unknown 7 is replaced in
    // the project file.
    modelViewChild<QPushButton>(dialog, "m_btnOk")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    plugin::cpp_model_view_export reader;
    QVERIFY(!reader.loadSettings().isValid());
    QCOMPARE(int(reader.getCppTemplate()), 0);
}

// <mv> stands for the fixture's model/view folder and <ENTITIES> for the entities folder written
// in capitals. Each row breaks one rule and leaves the other field acceptable, so exactly one
// warning can be expected. The namespace of two blanks shows that blanks alone count as empty.
void CppModelViewSettingsDialogTest::okRefuses_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("nameSpace");
    QTest::addColumn<QString>("warning");

    QTest::newRow("an empty namespace") << "<mv>" << "  " << "Namespace for model/view cannot be empty";
    QTest::newRow("the entities location in other letters")
        << "<ENTITIES>" << "model_view" << "C++ model/view project location cannot be equal to C++ entities project "
                                           "location";
    QTest::newRow("a missing location") << "nowhere" << "model_view" << "Directory doesn't exist : 'nowhere'";
}

void CppModelViewSettingsDialogTest::okRefuses()
{
    QFETCH(QString, location);
    QFETCH(QString, nameSpace);
    QFETCH(QString, warning);

    model_view_test::export_setup setup;
    // A folder whose name differs from the entities folder's in letter case only.
    const QString upper = QDir(setup.root()).filePath(QStringLiteral("ENTITIES"));
    // Where file names are case-sensitive this creates a second folder, and elsewhere it finds the
    // existing one. Either way the location exists, so the refusal can't come from the check for a
    // missing directory.
    QDir().mkpath(upper);
    // The row is written before `setPlugin`, because the dialog's entities location is read below
    // to build the capitalised path.
    setup.setEntityExportRow(QStringLiteral("CPP_EXPORT_PATH"), setup.entitiesDir());
    view::cpp_model_view_export_settings dialog;
    dialog.setPlugin(&setup.plugin);
    const QString entities = modelViewChild<QLineEdit>(dialog, "m_txtEntitiesLocation")->text();
    // "entities" has 8 letters. Cutting them off the dialog's own text and adding "ENTITIES" turns
    // ".../entities" into ".../ENTITIES", so the two locations differ in letter case alone and not
    // in separators.
    modelViewChild<QLineEdit>(dialog, "m_txtFileLocation")
        ->setText(QString(location)
                      .replace(QStringLiteral("<mv>"), setup.modelViewDir())
                      .replace(QStringLiteral("<ENTITIES>"), entities.left(entities.size() - 8) + QStringLiteral("ENTITIES")));
    modelViewChild<QLineEdit>(dialog, "m_txtModelViewNamespace")->setText(nameSpace);

    modelViewChild<QPushButton>(dialog, "m_btnOk")->click();

    // The list must hold this one warning only. After a refusal the dialog is not accepted and the
    // project file has no rows for the plug-in.
    QCOMPARE(setup.prompter.texts(QStringLiteral("warning")), QStringList{warning});
    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(tvltest::storedPluginRows(setup.filePath(), setup.plugin.getGuid()), QStringList());
}

// Ok first passes the fields to the plug-in and then saves. When the save fails, the plug-in keeps
// the new namespace "views" in memory while the project file stays without rows, and the dialog
// remains open for another try.
void CppModelViewSettingsDialogTest::failedSaveKeepsTheDialogOpen()
{
    model_view_test::export_setup setup;
    view::cpp_model_view_export_settings dialog;
    dialog.setPlugin(&setup.plugin);
    modelViewChild<QLineEdit>(dialog, "m_txtModelViewNamespace")->setText(QStringLiteral("views"));
    // In viewer mode the project file is opened read-only.
    view::main_wnd window;
    view::main_wnd_test_access::setViewerMode(window, true);
    view::main_wnd_test_access::registerWindow(&window);

    modelViewChild<QPushButton>(dialog, "m_btnOk")->click();

    const QStringList warnings = setup.prompter.texts(QStringLiteral("warning"));
    QCOMPARE(warnings.count(), 1);
    // Only the fixed start of the message is compared, as the text after it describes the
    // particular error.
    QVERIFY2(warnings.first().startsWith(QStringLiteral("Error saving plugin settings : ")),
             qPrintable(warnings.first()));
    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(setup.plugin.getModelViewNamespace(), QStringLiteral("views"));
    QCOMPARE(tvltest::storedPluginRows(setup.filePath(), setup.plugin.getGuid()), QStringList());
}

// `warning` is the start of the expected message. For the syntax error just the opening words are
// given, since the rest depends on the script engine's report.
void CppModelViewSettingsDialogTest::debugButton_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("warning");

    QTest::newRow("no script file") << "" << "Cannot debug custom script : custom script file location is empty";
    QTest::newRow("a missing script file")
        << "x.js" << "Cannot debug custom script : custom script file 'x.js' doesn't exist";
    QTest::newRow("a script with a syntax error") << "broken.js" << "Script parsing error '";
    QTest::newRow("a trusted script loads, but there is no debugger")
        << "debug.js"
        << "No javascript debugger with Qt6+.\n\nPlease use 'print()' or 'console.log()' functions to trace/debug "
           "your custom js file.\nOr install Tavrelo 1.2.8 if you need an integrated javascript debugger.";
}

// Each row ends in exactly one warning, even for a script that loads, because this build has no
// debugger to open.
void CppModelViewSettingsDialogTest::debugButton()
{
    QFETCH(QString, script);
    QFETCH(QString, warning);

    model_view_test::export_setup setup;
    QVERIFY(tvltest::writeFile(QDir(setup.root()).filePath(QStringLiteral("debug.js")),
                               "({ customProcess: function (args) { return args[0]; } })\n"));
    QVERIFY(tvltest::writeFile(QDir(setup.root()).filePath(QStringLiteral("broken.js")), "function customProcess( {\n"));
    // Explicit trust lets the scripts get as far as being loaded; `cleanup` takes it back.
    tools::trust_service::instance().setExplicitTrust(true);
    // The plug-in starts with a script object so that its loss can be seen. An empty location and
    // the missing "x.js" are refused before loading and leave the object in place, while
    // "broken.js" and "debug.js" are tried and leave the plug-in with none.
    setup.plugin.setCustomScript(std::make_shared<tools::custom_javascript>());
    view::cpp_model_view_export_settings dialog;
    dialog.setPlugin(&setup.plugin);
    modelViewChild<QLineEdit>(dialog, "m_txtCustomScript")->setText(script);

    modelViewChild<QPushButton>(dialog, "m_btnDebugCustomScript")->click();

    const QStringList warnings = setup.prompter.texts(QStringLiteral("warning"));
    QCOMPARE(warnings.count(), 1);
    QVERIFY2(warnings.first().startsWith(warning), qPrintable(warnings.first()));
    QCOMPARE(setup.prompter.calls.first().title, QStringLiteral("TvlCppModelViewExport"));
    // A script was tried: the plug-in is left without one.
    QCOMPARE(setup.plugin.getCustomScript() == nullptr, !script.isEmpty() && script != QStringLiteral("x.js"));
}

// F1 is sent to the source editor, not to the dialog itself, so the test shows that help works
// from a child that has the focus. Only the anchor at the end of the address is checked.
void CppModelViewSettingsDialogTest::manualPage()
{
    model_view_test::export_setup setup;
    QList<QUrl> opened;
    // The opener records the address instead of starting a browser.
    tools::help_manual::setUrlOpener([&opened](const QUrl &url) { opened << url; });
    view::cpp_model_view_export_settings dialog;
    dialog.setPlugin(&setup.plugin);
    dialog.show();
    dialog.activateWindow();
    // The key is sent only once the window is active, so that the outcome doesn't depend on how
    // quickly the window system reacts.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QTest::keyClick(modelViewEditor(dialog, false), Qt::Key_F1);
    QCOMPARE(opened.count(), 1);
    QVERIFY2(opened.first().toString().endsWith(QStringLiteral("#cpp_model_view_export_settings")),
             qPrintable(opened.first().toString()));
}

#include "cpp_model_view_settings_dialog_test.moc"
