// The settings dialog, offscreen: Ok with its checks and its save (paths
// stored as typed), the debug button's warnings, and the manual page.

#include "sc_fixture.h"
#include "source_control_export_settings.h"

#include "core/tools/custom_javascript.h"
#include "core/tools/help_manual.h"
#include "core/tools/trust_service.h"
#include "support/test_registry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Reaches a private widget of the dialog through its Qt object name. The result is null unless a
// child has both that name and type T, and the tests use it unchecked, so the names passed here
// must match those in the dialog.
template <class T>
T *scWidget(const QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

} // namespace

// Fills in and clicks the settings dialog as a user would, then checks the recorded warnings and
// the state left in the plug-in and the project.
class ScSettingsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void ok_data();
    void ok();
    void debugButton_data();
    void debugButton();
    void manualPage();
};

TVL_TEST_CLASS(ScSettingsDialogTest);

// The opener set by manualPage refers to a local list, so it must be removed before another test
// can open a page.
void ScSettingsDialogTest::cleanup()
{
    tools::help_manual::setUrlOpener({});
    tools::trust_service::instance().resetForTests();
}

void ScSettingsDialogTest::ok_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("warning");

    QTest::newRow("a relative directory is accepted and stays relative")
        << QStringLiteral("tree") << QString() << QString();
    QTest::newRow("an existing script is accepted as typed")
        << QStringLiteral("tree") << QStringLiteral("custom.js") << QString();
    // An empty directory is an error here, whereas a filled one is stored without being made
    // absolute.
    QTest::newRow("an empty directory is refused")
        << QString() << QString() << QStringLiteral("Directory doesn't exist : ''");
    QTest::newRow("a missing script is refused")
        << QStringLiteral("tree") << QStringLiteral("x.js") << QStringLiteral("Custom script file doesn't exist : 'x.js'");
}

void ScSettingsDialogTest::ok()
{
    QFETCH(QString, directory);
    QFETCH(QString, script);
    QFETCH(QString, warning);
    sc_test::project_on_disk disk;
    // The typed values are relative to the project's folder, so the directory and the script that
    // count as existing are created there.
    QVERIFY(QDir(disk.location()).mkpath(QStringLiteral("tree")));
    QVERIFY(sc_test::writeScript(QDir(disk.location()).filePath(QStringLiteral("custom.js")), "({})\n"));
    plugin::source_control_export sc;
    view::source_control_export_settings dialog;
    dialog.setPlugin(&sc);
    scWidget<QLineEdit>(dialog, "m_txtFileLocation")->setText(directory);
    scWidget<QLineEdit>(dialog, "m_txtCustomScript")->setText(script);

    // click() runs the connected slots before it returns, so the outcome can be read at once.
    scWidget<QPushButton>(dialog, "m_btnOk")->click();
    // The whole list is compared: an accepted row raises no warning and a refused one raises
    // exactly one.
    QCOMPARE(disk.prompter.texts(QStringLiteral("warning")), warning.isEmpty() ? QStringList() : QStringList({warning}));
    QCOMPARE(dialog.result() == QDialog::Accepted, warning.isEmpty());
    // A second object reads the settings from the project. In the missing-script row the directory
    // is valid, yet it must not be stored either, so every check has to pass before anything is
    // saved.
    plugin::source_control_export reader;
    QVERIFY(!reader.loadSettings().isValid());
    QCOMPARE(reader.getExportPath(false), warning.isEmpty() ? directory : QString());
    QCOMPARE(reader.getCustomScriptFile(), warning.isEmpty() ? script : QString());
    if (!warning.isEmpty())
        QCOMPARE(disk.prompter.calls.first().title, QStringLiteral("TvlSourceControlExport"));
}

void ScSettingsDialogTest::debugButton_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("warning");

    QTest::newRow("an empty script field")
        << QString() << QStringLiteral("Cannot debug custom script : custom script file location is empty");
    QTest::newRow("a missing script file")
        << QStringLiteral("gone.js") << QStringLiteral("Cannot debug custom script : custom script file 'gone.js' doesn't exist");
    // The expected text comes from the engine, so the row holds whatever its wording is.
    QTest::newRow("an existing trusted script: the engine has no debugger")
        << QStringLiteral("custom.js") << tools::custom_javascript().runDebugger().getDescription();
}

void ScSettingsDialogTest::debugButton()
{
    QFETCH(QString, script);
    QFETCH(QString, warning);
    sc_test::project_on_disk disk;
    const QString path = QDir(disk.location()).filePath(QStringLiteral("custom.js"));
    QVERIFY(sc_test::writeScript(path, "({ customProcess: function (args) { return args[0]; } })\n"));
    // Without this the existing script would not count as trusted, and the last row is about the
    // debugger, not about trust.
    tools::trust_service::instance().trustForRun(path);
    plugin::source_control_export sc;
    // Serves as a marker: whether this engine is still set after the click shows how far the
    // button got.
    sc.setCustomScript(std::make_shared<tools::custom_javascript>());
    view::source_control_export_settings dialog;
    dialog.setPlugin(&sc);
    scWidget<QLineEdit>(dialog, "m_txtCustomScript")->setText(script);

    scWidget<QPushButton>(dialog, "m_btnDebugCustomScript")->click();
    QCOMPARE(disk.prompter.texts(QStringLiteral("warning")), QStringList({warning}));
    // Only custom.js, the script that exists, makes the button drop the engine held by the
    // plug-in. With an empty field or gone.js the warning comes first and the engine stays.
    QCOMPARE(sc.getCustomScript() == nullptr, !script.isEmpty() && script != QLatin1String("gone.js"));
}

// The help button and F1 must both open the same manual page.
void ScSettingsDialogTest::manualPage()
{
    sc_test::project_on_disk disk;
    QList<QUrl> opened;
    // Records the address instead of starting a browser.
    tools::help_manual::setUrlOpener([&opened](const QUrl &url) { opened << url; });
    plugin::source_control_export sc;
    view::source_control_export_settings dialog;
    dialog.setPlugin(&sc);
    // The key press is meant for an active window, so the dialog is shown and activated, and the
    // test waits until that has happened.
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    scWidget<QPushButton>(dialog, "m_btnHelpManual")->click();
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(opened.count(), 2);
    QVERIFY(opened.first().toString().endsWith(QStringLiteral("#source_control_export_settings")));
    QCOMPARE(opened.last(), opened.first());
}

#include "sc_settings_dialog_test.moc"
