// The settings dialog of the C++ services export, offscreen: Ok's checks in
// their order and what it stores, the template options with the user's
// custom texts, the server application row, the debug button and the
// manual page.

#include "cpp_services_export.h"
#include "cpp_services_export_settings.h"

#include "core/context/ctx_global.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/plugin_settings_rows.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/help_manual.h"
#include "core/tools/trust_service.h"
#include "main_wnd_fixture.h"
#include "plugin_project_fixture.h"
#include "support/test_registry.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// The search covers all descendants, and both the object name and the type must match. A miss ends
// the whole test program through qFatal, so callers use the result without a null check; renaming
// a widget in the form therefore shows up here at once.
template <class T>
T *servicesChild(const QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

QLineEdit *servicesEdit(const QWidget &dialog, const char *name)
{
    return servicesChild<QLineEdit>(dialog, name);
}

QPlainTextEdit *servicesEditor(const QWidget &dialog, bool header)
{
    return servicesChild<QPlainTextEdit>(dialog, header ? "m_txtCppTemplateHeader" : "m_txtCppTemplateSource");
}

// Text mode turns "\r\n" into "\n", the line end that an editor's toPlainText returns, so the two
// can be compared directly. A resource that can't be opened gives an empty string.
QString servicesResource(const QString &name)
{
    QFile file(QStringLiteral(":/cpp_services_export/documents/") + name);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// click() does nothing on a disabled button, so a test that expects an effect also depends on the
// button being enabled at that moment.
void servicesClick(const QWidget &dialog, const char *button)
{
    servicesChild<QPushButton>(dialog, button)->click();
}

// Stores the C++ entity export's directory, the one the dialog shows.
void storeEntitiesLocation(const QString &path)
{
    // The directory belongs to the settings of the entity export, so it is saved under that
    // plug-in's identifier. It has to be stored before the dialog gets its plug-in, because the
    // dialog shows the value from then on.
    QVERIFY(!plugin::settings_rows::save(QString::fromLatin1(plugin::guid::cpp_export),
                                         {{QStringLiteral("CPP_EXPORT_PATH"), path}})
                 .isValid());
}

// "key=value" of the plug-in's rows in the project file, in row order; an
// empty value shows as empty.
QStringList servicesRows(const tvltest::project_on_disk &disk, const QString &guid)
{
    // The rows are read from the project file itself, so they show what was really saved and not
    // what the plug-in object holds in memory.
    const context_test::file_probe probe(disk.filePath());
    // ifnull is needed because joining text with NULL gives NULL in SQLite, and group_concat would
    // then drop the row altogether. Character 30 separates the rows since it doesn't occur in the
    // test values, which may contain blanks, slashes and colons.
    const QVariant all = probe.value(
        QStringLiteral("SELECT group_concat(param_key || '=' || ifnull(param_value, ''), char(30)) FROM "
                       "(SELECT param_key, param_value FROM t_plugin_params WHERE plugin_guid = '")
        + guid + QStringLiteral("' ORDER BY id)"));
    // group_concat over no rows gives NULL. Without this case the split would turn it into a list
    // with one empty string, and the tests that expect no stored rows would fail.
    return all.isNull() ? QStringList() : all.toString().split(QChar(30));
}

// Folders below the project's folder, made on demand.
QString servicesFolder(const tvltest::project_on_disk &disk, const QString &name)
{
    const QString path = QDir(disk.location()).filePath(name);
    QDir().mkpath(path);
    return path;
}

} // namespace

// Most tests follow one path: a project on disk, a plug-in object, a dialog that receives it
// through setPlugin, changes to the widgets, and a click. The outcome is then read in three
// places: the messages recorded by disk.prompter, the dialog's result, and the rows in the project
// file. The plug-in is declared before the dialog, so it outlives the dialog that uses it.
class CppServicesSettingsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void okRefuses_data();
    void okRefuses();
    void okStoresEveryValue();
    void namespaceTakesNoBlank();
    void customTemplates_data();
    void customTemplates();
    void unknownKind();
    void serverAppRow();
    void serverAppChooser();
    void withoutPlugin();
    void debugButton_data();
    void debugButton();
    void manualPage();
    void failedSaveKeepsTheDialogOpen();
    void showSettings_data();
    void showSettings();
};

TVL_TEST_CLASS(CppServicesSettingsDialogTest);

// Qt Test calls this after each test and each data row, also when a check has failed and left the
// test early. It puts back state that belongs to the whole process: the URL opener, which in
// manualPage refers to a local list, the trust setting of debugButton, and the window that
// failedSaveKeepsTheDialogOpen registers from its own stack.
void CppServicesSettingsDialogTest::cleanup()
{
    tools::help_manual::setUrlOpener({});
    tools::trust_service::instance().resetForTests();
    view::main_wnd_test_access::registerWindow(nullptr);
}

void CppServicesSettingsDialogTest::okRefuses_data()
{
    // Several rows hold more than one bad entry on purpose. The single expected warning then fixes
    // which check comes first: services location, entities location, server location, namespace,
    // script.
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("entities");
    QTest::addColumn<bool>("serverApp");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("nameSpace");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("warning");

    // "<out>" is an existing folder, "out" and "OUT" two folders beside the
    // project file; an empty warning means Ok accepts.
    QTest::newRow("an empty services location")
        << "" << "" << true << "nowhere" << "" << "x.js" << "Directory doesn't exist : ''";
    QTest::newRow("a missing services location")
        << "nowhere" << "" << true << "" << "" << "" << "Directory doesn't exist : 'nowhere'";
    // The entities path is the whole services path in upper case and need not exist. The server
    // location is missing as well, so this warning also shows that the comparison with the
    // entities comes before the server's own checks.
    QTest::newRow("services equal to entities apart from letter case, before the server")
        << "<out>" << "<OUT>" << true << "nowhere" << "" << ""
        << "C++ services project location cannot be equal to C++ entities project location";
    QTest::newRow("a missing server location, before the namespace")
        << "<out>" << "" << true << "nowhere" << "" << ""
        << "Directory for server application doesn't exist : 'nowhere'";
    QTest::newRow("an empty server location")
        << "<out>" << "" << true << "" << "services" << ""
        << "Directory for server application doesn't exist : ''";
    // "out" and "OUT" are both made as folders, so the existence checks pass and the comparison
    // that ignores letter case is reached. The empty namespace in the same row shows that the
    // server is checked earlier.
    QTest::newRow("server equal to services apart from letter case")
        << "out" << "" << true << "OUT" << "" << ""
        << "C++ services project location cannot be equal to C++ server application project location";
    QTest::newRow("an empty namespace, before the script")
        << "<out>" << "" << false << "" << "" << "x.js" << "Namespace for services cannot be empty";
    // Typing can't produce blanks in this field, as namespaceTakesNoBlank shows, but setText can.
    // Ok must therefore treat a text made of blanks as empty.
    QTest::newRow("a namespace of blanks") << "<out>" << "" << false << "" << "   " << ""
                                            << "Namespace for services cannot be empty";
    QTest::newRow("a missing script")
        << "<out>" << "" << false << "" << "services" << "x.js" << "Custom script file doesn't exist : 'x.js'";
    // In this row and the next the server box is unchecked, so neither the existence check nor the
    // comparison with the services folder applies to the server location.
    QTest::newRow("server unchecked: a missing server location is accepted")
        << "<out>" << "" << false << "nowhere" << "services" << "" << "";
    QTest::newRow("server unchecked: a server equal to services is accepted")
        << "out" << "" << false << "out" << "services" << "" << "";
    QTest::newRow("every entry usable") << "out" << "<entities>" << true << "<server>" << "a::b" << "" << "";
}

void CppServicesSettingsDialogTest::okRefuses()
{
    QFETCH(QString, location);
    QFETCH(QString, entities);
    QFETCH(bool, serverApp);
    QFETCH(QString, server);
    QFETCH(QString, nameSpace);
    QFETCH(QString, script);
    QFETCH(QString, warning);

    tvltest::project_on_disk disk;
    const QString out = servicesFolder(disk, QStringLiteral("out"));
    servicesFolder(disk, QStringLiteral("OUT"));
    // All arguments of the chain are evaluated on each call, so the "entities" and "server"
    // folders are created for every row, even where no marker names them.
    const auto place = [&](QString text) {
        return text.replace(QStringLiteral("<out>"), out)
            .replace(QStringLiteral("<OUT>"), out.toUpper())
            .replace(QStringLiteral("<entities>"), servicesFolder(disk, QStringLiteral("entities")))
            .replace(QStringLiteral("<server>"), servicesFolder(disk, QStringLiteral("server")));
    };
    storeEntitiesLocation(place(entities));
    plugin::cpp_services_export services;
    view::cpp_services_export_settings dialog;
    dialog.setPlugin(&services);
    servicesEdit(dialog, "m_txtFileLocation")->setText(place(location));
    servicesChild<QCheckBox>(dialog, "m_chkGenerateServerApp")->setChecked(serverApp);
    servicesEdit(dialog, "m_txtServerAppLocation")->setText(place(server));
    servicesEdit(dialog, "m_txtServicesNamespace")->setText(nameSpace);
    servicesEdit(dialog, "m_txtCustomScript")->setText(script);

    servicesClick(dialog, "m_btnOk");
    const QStringList rows = servicesRows(disk, services.getGuid());
    // The accepted rows leave the test early: no warning, a closed dialog and ten rows, one for
    // each setting listed in okStoresEveryValue.
    if (warning.isEmpty()) {
        QCOMPARE(disk.prompter.texts(QStringLiteral("warning")), QStringList());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(rows.count(), 10);
        return;
    }
    // One warning and no more: Ok stops at the first check that fails, even if later entries are
    // wrong too.
    QCOMPARE(disk.prompter.texts(QStringLiteral("warning")), QStringList{warning});
    QCOMPARE(disk.prompter.calls.first().title, QStringLiteral("TvlCppServicesExport"));
    QVERIFY(dialog.result() != QDialog::Accepted);
    QVERIFY(rows.isEmpty());
    // Nothing reached the plug-in.
    QCOMPARE(services.getCppExportPath(false), QString());
    QCOMPARE(services.getServerAppLocation(false), QString());
    QCOMPARE(services.getServicesNamespace(), QStringLiteral("services"));
    QCOMPARE(services.getCustomScriptFile(), QString());
    // The server switch is on in a fresh plug-in. In the rows that uncheck the box before Ok
    // refuses, this would be false if the dialog had passed on its values before finishing its
    // checks.
    QVERIFY(services.getGenerateServerApp());
}

void CppServicesSettingsDialogTest::okStoresEveryValue()
{
    tvltest::project_on_disk disk;
    servicesFolder(disk, QStringLiteral("out/services"));
    // An empty file is enough, since Ok checks that the script exists. It lies in the project
    // folder, so the relative name "my.js" entered below can be found from there.
    QFile script(QDir(disk.location()).filePath(QStringLiteral("my.js")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.close();
    plugin::cpp_services_export services;
    // These two values are not entered in the dialog by this test. They are saved beforehand so
    // that the expected rows can show that Ok carries them over unchanged: the stored header text
    // stays although the template kind is 0, and the relative-path switch stays 0.
    services.setCustomCppTemplate_HPP(QStringLiteral("// stored header"));
    services.setUseRelativePath(false);
    QVERIFY(!services.saveSettings().isValid());
    view::cpp_services_export_settings dialog;
    dialog.setPlugin(&services);
    // Paths next to the project file stay relative, with "/"; the server
    // location is kept while its box is unchecked; the namespace as typed.
    servicesEdit(dialog, "m_txtFileLocation")->setText(QDir::toNativeSeparators(QStringLiteral("out/services")));
    servicesChild<QCheckBox>(dialog, "m_chkGenerateServerApp")->setChecked(false);
    servicesEdit(dialog, "m_txtServerAppLocation")->setText(QStringLiteral("later/server"));
    // The blank at the end is deliberate. Blanks alone count as an empty namespace, but a text
    // that passes the check is stored exactly as it stands, so the expected row ends in a blank
    // too.
    servicesEdit(dialog, "m_txtServicesNamespace")->setText(QStringLiteral("shop::net "));
    servicesChild<QCheckBox>(dialog, "m_chkGenerateCustomFiles")->setChecked(false);
    servicesEdit(dialog, "m_txtCustomScript")->setText(QStringLiteral("my.js"));

    servicesClick(dialog, "m_btnOk");
    QCOMPARE(disk.prompter.texts(QStringLiteral("warning")), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The list fixes the order of the rows as well as their content, because servicesRows sorts
    // them by id. The empty source template still has its row, shown as a key with nothing after
    // the equals sign.
    QCOMPARE(servicesRows(disk, services.getGuid()),
             (QStringList{"CPP_SERVICES_EXPORT_PATH=out/services", "CPP_SERVICES_TEMPLATE=0",
                          "CUSTOM_CPP_SERVICES_TEMPLATE_HEADER=// stored header",
                          "CUSTOM_CPP_SERVICES_TEMPLATE_SOURCE=", "CPP_SERVICES_USE_RELATIVE_PATH=0",
                          "CPP_SERVICES_NAMESPACE=shop::net ", "CPP_SERVICES_GENERATE_SERVER_APP=0",
                          "CPP_SERVICES_SERVER_APP_LOCATION=later/server", "CPP_SERVICES_GENERATE_CUSTOM_FILES=0",
                          "CPP_SERVICES_CUSTOM_JAVASCRIPT=my.js"}));
}

void CppServicesSettingsDialogTest::namespaceTakesNoBlank()
{
    tvltest::project_on_disk disk;
    plugin::cpp_services_export services;
    view::cpp_services_export_settings dialog;
    dialog.setPlugin(&services);
    QLineEdit *nameSpace = servicesEdit(dialog, "m_txtServicesNamespace");
    QCOMPARE(nameSpace->text(), QStringLiteral("services"));
    nameSpace->clear();

    // Keys are sent one at a time, and a refused one leaves the text as it was. From " a b::c_1-"
    // the three characters dropped are the two blanks and the hyphen; letters, colons, the
    // underscore and the digit stay, which gives "ab::c_1".
    QTest::keyClicks(nameSpace, QStringLiteral(" a b::c_1-"));
    QCOMPARE(nameSpace->text(), QStringLiteral("ab::c_1"));
}

void CppServicesSettingsDialogTest::customTemplates_data()
{
    QTest::addColumn<bool>("endWithCustom");

    QTest::newRow("Ok with Custom stores the typed texts") << true;
    QTest::newRow("Ok with Default stores kind 0 and keeps the stored texts") << false;
}

void CppServicesSettingsDialogTest::customTemplates()
{
    QFETCH(bool, endWithCustom);

    tvltest::project_on_disk disk;
    plugin::cpp_services_export services;
    // An existing services folder and a server switched off let Ok pass its checks with the
    // default namespace, so the test can concentrate on the templates.
    services.setCppExportPath(servicesFolder(disk, QStringLiteral("out")));
    services.setGenerateServerApp(false);
    QVERIFY(!services.saveSettings().isValid());
    view::cpp_services_export_settings dialog;
    dialog.setPlugin(&services);
    QRadioButton *builtIn = servicesChild<QRadioButton>(dialog, "m_optDefault");
    QRadioButton *custom = servicesChild<QRadioButton>(dialog, "m_optCustomCppTemplate");
    QPlainTextEdit *header = servicesEditor(dialog, true);
    QPlainTextEdit *source = servicesEditor(dialog, false);
    QVERIFY(builtIn->isChecked());
    QCOMPARE(header->toPlainText(), servicesResource(QStringLiteral("template_services.h")));
    QCOMPARE(source->toPlainText(), servicesResource(QStringLiteral("template_services.cpp")));
    QVERIFY(header->isReadOnly() && source->isReadOnly());

    // Empty custom texts get their fill-in texts, editable.
    custom->setChecked(true);
    QCOMPARE(header->toPlainText(), QStringLiteral("<Please put your custom code here (header file : .h)>"));
    QCOMPARE(source->toPlainText(), QStringLiteral("<Please put your custom code here (source file : .cpp)>"));
    QVERIFY(!header->isReadOnly() && !source->isReadOnly());
    // The typed texts must survive a change to Default and back. The placeholder in the header has
    // to stay as typed, since the dialog stores the template and does not expand it.
    header->setPlainText(QStringLiteral("// typed @@CLASS_NAME@@"));
    source->setPlainText(QStringLiteral("// typed source"));

    // The built-in texts shown by Default never become the custom texts.
    builtIn->setChecked(true);
    QCOMPARE(header->toPlainText(), servicesResource(QStringLiteral("template_services.h")));
    QVERIFY(header->isReadOnly());
    custom->setChecked(true);
    QCOMPARE(header->toPlainText(), QStringLiteral("// typed @@CLASS_NAME@@"));
    QCOMPARE(source->toPlainText(), QStringLiteral("// typed source"));
    if (!endWithCustom)
        builtIn->setChecked(true);

    servicesClick(dialog, "m_btnOk");
    QCOMPARE(disk.prompter.texts(QStringLiteral("warning")), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // A second plug-in object loads the settings from the project, so the checks see what was
    // saved and not what the first object still remembers.
    plugin::cpp_services_export reader;
    QVERIFY(!reader.loadSettings().isValid());
    // Custom is stored as 1 and Default as 0. When the test ends on Default, the texts typed in
    // between are discarded, and the stored ones stay empty as they were at the start.
    QCOMPARE(int(reader.getCppTemplate()), endWithCustom ? 1 : 0);
    QCOMPARE(reader.getCustomCppTemplate_HPP(), endWithCustom ? QStringLiteral("// typed @@CLASS_NAME@@") : QString());
    QCOMPARE(reader.getCustomCppTemplate_CPP(), endWithCustom ? QStringLiteral("// typed source") : QString());
}

void CppServicesSettingsDialogTest::unknownKind()
{
    tvltest::project_on_disk disk;
    plugin::cpp_services_export services;
    services.setCppExportPath(servicesFolder(disk, QStringLiteral("out")));
    services.setGenerateServerApp(false);
    // The value 7 belongs to neither option, as could be read from a project file. It is forced in
    // by a cast so that the dialog meets a stored kind that it can't show.
    services.setCppTemplate(static_cast<plugin::cpp_services_template::enum_template>(7));
    services.setCustomCppTemplate_HPP(QStringLiteral("// stored header"));
    QVERIFY(!services.saveSettings().isValid());
    view::cpp_services_export_settings dialog;
    dialog.setPlugin(&services);

    QVERIFY(!servicesChild<QRadioButton>(dialog, "m_optDefault")->isChecked());
    QVERIFY(!servicesChild<QRadioButton>(dialog, "m_optCustomCppTemplate")->isChecked());
    QCOMPARE(servicesEditor(dialog, true)->toPlainText(), QString());
    QVERIFY(servicesEditor(dialog, true)->isReadOnly());
    QVERIFY(servicesEditor(dialog, false)->isReadOnly());

    // With neither option checked, Ok still succeeds and falls back to kind 0, while the stored
    // header text is kept even though the editor showed nothing.
    servicesClick(dialog, "m_btnOk");
    QCOMPARE(disk.prompter.texts(QStringLiteral("warning")), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    plugin::cpp_services_export reader;
    QVERIFY(!reader.loadSettings().isValid());
    QCOMPARE(int(reader.getCppTemplate()), 0);
    QCOMPARE(reader.getCustomCppTemplate_HPP(), QStringLiteral("// stored header"));
}

void CppServicesSettingsDialogTest::serverAppRow()
{
    tvltest::project_on_disk disk;
    // The location is stored as a relative name, and the dialog is expected to show the full path
    // below the project folder. The server location "srv/app" is treated differently: it is shown
    // as stored, and its folder is never made.
    storeEntitiesLocation(QStringLiteral("entities"));
    const QString entities = servicesFolder(disk, QStringLiteral("entities"));
    plugin::cpp_services_export services;
    services.setGenerateServerApp(false);
    services.setServerAppLocation(QStringLiteral("srv/app"));
    QVERIFY(!services.saveSettings().isValid());
    view::cpp_services_export_settings dialog;
    dialog.setPlugin(&services);
    QLineEdit *location = servicesEdit(dialog, "m_txtServerAppLocation");
    QPushButton *chooser = servicesChild<QPushButton>(dialog, "m_btnServerAppLocation");
    QCheckBox *generate = servicesChild<QCheckBox>(dialog, "m_chkGenerateServerApp");

    // The stored texts, not resolved, with native separators; the entities
    // location resolved against the project file, read-only.
    QCOMPARE(location->text(), QDir::toNativeSeparators(QStringLiteral("srv/app")));
    QCOMPARE(servicesEdit(dialog, "m_txtEntitiesLocation")->text(), QDir::toNativeSeparators(entities));
    QVERIFY(!servicesEdit(dialog, "m_txtEntitiesLocation")->isEnabled());
    QVERIFY(!location->isEnabled() && !chooser->isEnabled());
    // The field and its chooser must follow the box in both directions, and not just start in the
    // right state.
    generate->setChecked(true);
    QVERIFY(location->isEnabled() && chooser->isEnabled());
    generate->setChecked(false);
    QVERIFY(!location->isEnabled() && !chooser->isEnabled());
    // The relative-path row is hidden.
    QVERIFY(servicesChild<QCheckBox>(dialog, "m_chkRelativePath")->isHidden());
    // isHidden reports whether the widget itself was hidden. isVisible would be no use here: the
    // dialog is never shown in this test, so it would be false for every child.
    QVERIFY(servicesChild<QLabel>(dialog, "m_lblRelativePath")->isHidden());
}

void CppServicesSettingsDialogTest::serverAppChooser()
{
    tvltest::project_on_disk disk;
    const QString chosen = servicesFolder(disk, QStringLiteral("chosen"));
    plugin::cpp_services_export services;
    view::cpp_services_export_settings dialog;
    dialog.setPlugin(&services);
    // One answer is queued, with a detour through "sub" that the dialog must clean away:
    // "chosen/sub/.." becomes "chosen". The queue is then empty, and the second click counts as a
    // cancelled chooser.
    disk.prompter.fileNames.enqueue(chosen + QStringLiteral("/sub/.."));

    servicesClick(dialog, "m_btnServerAppLocation");
    QCOMPARE(disk.prompter.texts(QStringLiteral("existingDirectory")).count(), 1);
    QCOMPARE(servicesEdit(dialog, "m_txtServerAppLocation")->text(), QDir::toNativeSeparators(chosen));
    // A cancelled chooser leaves the text.
    servicesClick(dialog, "m_btnServerAppLocation");
    QCOMPARE(servicesEdit(dialog, "m_txtServerAppLocation")->text(), QDir::toNativeSeparators(chosen));
}

void CppServicesSettingsDialogTest::withoutPlugin()
{
    tvltest::project_on_disk disk;
    view::cpp_services_export_settings dialog;
    // Without a plug-in the dialog still opens with Default checked and an empty namespace. Ok
    // then does nothing at all: it neither warns about the empty entries nor accepts the dialog.
    dialog.setPlugin(nullptr);

    QCOMPARE(servicesEdit(dialog, "m_txtServicesNamespace")->text(), QString());
    QVERIFY(servicesChild<QRadioButton>(dialog, "m_optDefault")->isChecked());
    servicesClick(dialog, "m_btnOk");
    QCOMPARE(disk.prompter.calls.count(), 0);
    QVERIFY(dialog.result() != QDialog::Accepted);
}

void CppServicesSettingsDialogTest::debugButton_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("warning");

    QTest::newRow("no script file") << "" << "Cannot debug custom script : custom script file location is empty";
    QTest::newRow("a missing script file")
        << "x.js" << "Cannot debug custom script : custom script file 'x.js' doesn't exist";
    // Just the start of the message is given, because the rest comes from the script engine. The
    // test compares with startsWith for this reason.
    QTest::newRow("a script with a syntax error")
        << "broken.js" << "Script parsing error '";
    QTest::newRow("a trusted script loads, but there is no debugger")
        << "debug.js"
        << "No javascript debugger with Qt6+.\n\nPlease use 'print()' or 'console.log()' functions to trace/debug "
           "your custom js file.\nOr install Tavrelo 1.2.8 if you need an integrated javascript debugger.";
}

void CppServicesSettingsDialogTest::debugButton()
{
    QFETCH(QString, script);
    QFETCH(QString, warning);

    tvltest::project_on_disk disk;
    const auto writeScript = [&disk](const QString &name, const QByteArray &text) {
        QFile file(QDir(disk.location()).filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    QVERIFY(writeScript(QStringLiteral("debug.js"), "({ customProcess: function (args) { return args[0]; } })\n"));
    QVERIFY(writeScript(QStringLiteral("broken.js"), "function customProcess( {\n"));
    // Trust is given for all rows, so a script that exists gets as far as being loaded. Cleanup
    // takes it back afterwards.
    tools::trust_service::instance().setExplicitTrust(true);
    plugin::cpp_services_export services;
    // The plug-in starts with a script object so that the last check can tell a dropped script
    // from one that was never there. An empty or missing file name leaves it in place; "broken.js"
    // and "debug.js" are tried, and afterwards the pointer is null.
    services.setCustomScript(std::make_shared<tools::custom_javascript>());
    view::cpp_services_export_settings dialog;
    dialog.setPlugin(&services);
    servicesEdit(dialog, "m_txtCustomScript")->setText(script);

    servicesClick(dialog, "m_btnDebugCustomScript");
    const QStringList warnings = disk.prompter.texts(QStringLiteral("warning"));
    QCOMPARE(warnings.count(), 1);
    QVERIFY2(warnings.first().startsWith(warning), qPrintable(warnings.first()));
    QCOMPARE(disk.prompter.calls.first().title, QStringLiteral("TvlCppServicesExport"));
    // A script was tried: the plug-in is left without one.
    QCOMPARE(services.getCustomScript() == nullptr, !script.isEmpty() && script != QStringLiteral("x.js"));
}

void CppServicesSettingsDialogTest::manualPage()
{
    tvltest::project_on_disk disk;
    QList<QUrl> opened;
    tools::help_manual::setUrlOpener([&opened](const QUrl &url) { opened << url; });
    plugin::cpp_services_export services;
    view::cpp_services_export_settings dialog;
    dialog.setPlugin(&services);
    // Qt matches shortcuts in the active window, so the dialog is shown and the test waits for it
    // to become active; otherwise the F1 key could be lost.
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    // The key is sent to an editor inside the dialog, not to the dialog itself, so F1 must work
    // wherever the focus is. The help button has to open the very same page, hence two equal
    // addresses.
    QTest::keyClick(servicesEditor(dialog, false), Qt::Key_F1);
    servicesClick(dialog, "m_btnHelpManual");
    QCOMPARE(opened.count(), 2);
    QVERIFY2(opened.first().toString().endsWith(QStringLiteral("#cpp_services_export_settings")),
             qPrintable(opened.first().toString()));
    QCOMPARE(opened.last(), opened.first());
}

void CppServicesSettingsDialogTest::failedSaveKeepsTheDialogOpen()
{
    tvltest::project_on_disk disk;
    plugin::cpp_services_export services;
    services.setCppExportPath(servicesFolder(disk, QStringLiteral("out")));
    services.setGenerateServerApp(false);
    view::cpp_services_export_settings dialog;
    dialog.setPlugin(&services);
    // The new namespace lets the end of the test tell whether the entries had already reached the
    // plug-in when saving failed.
    servicesEdit(dialog, "m_txtServicesNamespace")->setText(QStringLiteral("net"));
    // In viewer mode the project file is opened read-only.
    view::main_wnd window;
    view::main_wnd_test_access::setViewerMode(window, true);
    view::main_wnd_test_access::registerWindow(&window);

    // The services folder exists and the server is off, so all of Ok's checks pass and the save is
    // the step that fails. The dialog must stay open so that the entries aren't lost.
    servicesClick(dialog, "m_btnOk");
    const QStringList warnings = disk.prompter.texts(QStringLiteral("warning"));
    QCOMPARE(warnings.count(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("Error saving plugin settings : ")),
             qPrintable(warnings.first()));
    QVERIFY(dialog.result() != QDialog::Accepted);
    // The plug-in keeps the new values until it reloads its settings.
    QCOMPARE(services.getServicesNamespace(), QStringLiteral("net"));
    // Nothing was saved before the click, so an empty list shows that the failed attempt left no
    // partial settings in the project file.
    QVERIFY(servicesRows(disk, services.getGuid()).isEmpty());
}

void CppServicesSettingsDialogTest::showSettings_data()
{
    QTest::addColumn<bool>("accept");

    QTest::newRow("Ok: accepted, stored") << true;
    QTest::newRow("Cancel: not accepted, nothing stored") << false;
}

void CppServicesSettingsDialogTest::showSettings()
{
    QFETCH(bool, accept);

    tvltest::project_on_disk disk;
    plugin::cpp_services_export services;
    services.setCppExportPath(servicesFolder(disk, QStringLiteral("out")));
    services.setGenerateServerApp(false);
    // The action has to be set before showSettings, which returns once the dialog is closed. It
    // receives the dialog in place of a user and presses one of its buttons.
    disk.prompter.dialogActions = [accept](QDialog *dialog) {
        servicesClick(*dialog, accept ? "m_btnOk" : "m_btnCancel");
    };

    QCOMPARE(services.showSettings(), accept);
    QCOMPARE(disk.prompter.texts(QStringLiteral("execDialog")).count(), 1);
    QCOMPARE(disk.prompter.texts(QStringLiteral("warning")), QStringList());
    // The plug-in's values were set in memory but not saved, so the ten rows after Ok come from
    // the dialog, and Cancel leaves the project file without any.
    QCOMPARE(servicesRows(disk, services.getGuid()).count(), accept ? 10 : 0);
}

#include "cpp_services_settings_dialog_test.moc"
