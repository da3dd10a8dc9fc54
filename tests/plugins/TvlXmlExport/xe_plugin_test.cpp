// The plug-in run in a window session (no main window, a recording prompter):
// stored settings choose the file, names that cannot be file names are
// refused before writing, a missing directory is offered for creation, and
// the settings dialog checks, stores and opens its manual page.

#include "sc_fixture.h"
#include "xml_export.h"
#include "xml_export_settings.h"

#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/tools/help_manual.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/test_registry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Gives null when no child has this name and class. The callers use the result at once, so a
// widget renamed in the dialog must be renamed in these tests too.
template <class T>
T *xeWidget(const QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

// Stores the plug-in's two settings rows as the dialog would.
void xeStoreSettings(const QString &path, bool json)
{
    // A separate object does the storing, so the plug-in under test has to read the settings from
    // the project database and cannot already hold them.
    plugin::xml_export stored;
    stored.setXmlExportPath(path);
    stored.setExportJson(json);
    QVERIFY(!stored.saveSettings().isValid());
}

} // namespace

// Each test first makes a project on disk, because the plug-in's settings are stored in that
// project's database. Its prompter records the questions, warnings and dialogs and gives the
// answers queued beforehand, so nothing waits for a user. Most tests then store settings through
// xeStoreSettings and run a new plug-in object, while the dialog tests work on the settings
// widgets themselves.
class XePluginTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void exportRun_data();
    void exportRun();
    void secondExportReplaces();
    void refusedName_data();
    void refusedName();
    void missingDirectory_data();
    void missingDirectory();
    void dialogOk_data();
    void dialogOk();
    void unreadableSettingsWarn();
    void manualPage();
};

TVL_TEST_CLASS(XePluginTest);

void XePluginTest::cleanup()
{
    // The opener set by manualPage refers to a local list of that test, so it must not stay in
    // place after the test has ended.
    tools::help_manual::setUrlOpener({});
}

void XePluginTest::exportRun_data()
{
    QTest::addColumn<QString>("storedPath");
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");

    QTest::newRow("the stored JSON flag writes <name>.json")
        << QStringLiteral("<abs>") << true << QStringLiteral("shop.json")
        << QStringLiteral("Project exported to JSON file : '<file>'");
    QTest::newRow("without the flag <name>.xml is written")
        << QStringLiteral("<abs>") << false << QStringLiteral("shop.xml")
        << QStringLiteral("Project exported to XML file : '<file>'");
    // The file is looked for in the same directory as in the rows above, so the relative path must
    // lead to the export directory beside the project.
    QTest::newRow("a relative directory resolves against the project file")
        << QStringLiteral("export") << false << QStringLiteral("shop.xml")
        << QStringLiteral("Project exported to XML file : '<file>'");
}

void XePluginTest::exportRun()
{
    QFETCH(QString, storedPath);
    QFETCH(bool, json);
    QFETCH(QString, file);
    QFETCH(QString, message);
    sc_test::project_on_disk disk;
    sc_test::saveShop(disk);
    const model::project_ptr project = disk.reload();
    const QString exportDir = disk.exportDir();
    xeStoreSettings(QString(storedPath).replace(QStringLiteral("<abs>"), exportDir), json);

    plugin::xml_export xe;
    // Connected before the run, since a spy records only the signals sent after it was made.
    QSignalSpy messages(&xe, &plugin::base_interface::onMessage);
    const kz_bool result = xe.exportProject(*project);
    QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
    const QString written = QDir(exportDir).filePath(file);
    // The listing has to hold this one file, so the other format must not be written along with
    // it.
    QCOMPARE(sc_test::treeFiles(exportDir), QStringList({file}));
    QVERIFY(QFileInfo(written).size() > 0);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.first().at(0).toString(), QString(message).replace(QStringLiteral("<file>"), written));
    QCOMPARE(messages.first().at(1).toInt(), 1);
    // With a usable directory stored, the export must not ask or show anything.
    QVERIFY(disk.prompter.calls.isEmpty());
}

void XePluginTest::secondExportReplaces()
{
    sc_test::project_on_disk disk;
    sc_test::saveShop(disk);
    const model::project_ptr project = disk.reload();
    xeStoreSettings(disk.exportDir(), true);
    const QString written = QDir(disk.exportDir()).filePath(QStringLiteral("shop.json"));
    // The target already exists with other content: 200000 bytes of x. The first run has to
    // replace it, since the file must then start with an opening brace.
    QVERIFY(sc_test::writeScript(written, QByteArray(200000, 'x')));

    plugin::xml_export xe;
    QVERIFY(xe.exportProject(*project).getValue());
    const QByteArray first = sc_test::readBytes(written);
    QVERIFY(first.startsWith("{\n"));
    QVERIFY(xe.exportProject(*project).getValue());
    // A second export of an unchanged project gives the same bytes, so nothing in the file may
    // depend on the time or on the run.
    QCOMPARE(sc_test::readBytes(written), first);
    QCOMPARE(sc_test::treeFiles(disk.exportDir()), QStringList({QStringLiteral("shop.json")}));
}

void XePluginTest::refusedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // Shared by the rows below, each of which puts its name in for %1. The empty name has a
    // message of its own.
    const QString mend = QStringLiteral("Cannot export project to XML or JSON file : project name '%1' cannot be used "
                                        "as a file name");
    QTest::newRow("an empty name") << QString()
                                   << QStringLiteral("Cannot export project to XML or JSON file : project name is empty");
    QTest::newRow("the parent directory") << QStringLiteral("..") << mend.arg(QStringLiteral(".."));
    QTest::newRow("a slash") << QStringLiteral("a/b") << mend.arg(QStringLiteral("a/b"));
    QTest::newRow("a backslash") << QStringLiteral("a\\b") << mend.arg(QStringLiteral("a\\b"));
    QTest::newRow("a control character") << QStringLiteral("a\x01") << mend.arg(QStringLiteral("a\x01"));
}

void XePluginTest::refusedName()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    sc_test::project_on_disk disk;
    sc_test::saveShop(disk);
    const QString exportDir = disk.exportDir();
    // With this directory in place, the name a/b would lead to a path that can be written. The
    // refusal must therefore come from the check of the name and not from a missing directory.
    QVERIFY(QDir(exportDir).mkpath(QStringLiteral("a")));
    for (const bool json : {false, true}) {
        xeStoreSettings(exportDir, json);
        // Lists the project's whole location and not just the export directory, so a file that a
        // name like .. put elsewhere in it would be noticed.
        const QStringList before = sc_test::treeFiles(disk.location());
        // A project in memory with only a name and a location is enough, because the name is
        // refused before anything is written.
        model::project renamed;
        renamed.setName(name);
        renamed.setLocation(disk.location());
        plugin::xml_export xe;
        const kz_bool result = xe.exportProject(renamed);
        QVERIFY(!result.getValue());
        QCOMPARE(result.getDescription(), text);
        QCOMPARE(sc_test::treeFiles(disk.location()), before);
    }
    QVERIFY(disk.prompter.calls.isEmpty());
}

void XePluginTest::missingDirectory_data()
{
    // The button is kept as an int in the data table and cast back when it is queued as the
    // answer.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");

    QTest::newRow("yes creates the directory and exports")
        << int(QMessageBox::Yes) << true;
    QTest::newRow("no opens the settings, whose cancel ends without a file")
        << int(QMessageBox::No) << false;
}

void XePluginTest::missingDirectory()
{
    QFETCH(int, answer);
    QFETCH(bool, written);
    sc_test::project_on_disk disk;
    sc_test::saveShop(disk);
    const model::project_ptr project = disk.reload();
    // Two levels are missing here, so a yes has to create the parent directory as well.
    const QString missing = QDir(disk.location()).filePath(QStringLiteral("new/out"));
    xeStoreSettings(missing, false);
    // Queued before the run, because the question comes up while exportProject is still working.
    disk.prompter.answers.enqueue(QMessageBox::StandardButton(answer));

    plugin::xml_export xe;
    const kz_bool result = xe.exportProject(*project);
    // True for both answers: a user who cancels has not caused an error.
    QVERIFY(result.getValue());
    QCOMPARE(disk.prompter.texts(QStringLiteral("question")),
             QStringList({QStringLiteral("Export directory '") + missing
                          + QStringLiteral("' doesn't exist.\nDo you want to create it and start the export process ?")}));
    QCOMPARE(disk.prompter.calls.first().title, QStringLiteral("Tavrelo - TvlXmlExport"));
    QCOMPARE(QFileInfo::exists(QDir(missing).filePath(QStringLiteral("shop.xml"))), written);
    // Only a no leads to the settings dialog, and it is opened once.
    QCOMPARE(disk.prompter.texts(QStringLiteral("execDialog")).count(), written ? 0 : 1);
    // After the cancelled run the plug-in object reports an empty path, and after the export it
    // still has one.
    QCOMPARE(xe.getXmlExportPath(false).isEmpty(), !written);
}

void XePluginTest::dialogOk_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("warning");
    // Stored rows are written as key=value. An empty list means that the refused dialog left no
    // row behind.
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("an existing relative directory is stored as typed with the switch")
        << QStringLiteral("export") << true << QString()
        << QStringList({QStringLiteral("XML_EXPORT_PATH=export"), QStringLiteral("JSON_EXPORT=1")});
    QTest::newRow("a missing directory is refused and nothing stored")
        << QStringLiteral("nowhere") << false << QStringLiteral("Directory doesn't exist : 'nowhere'")
        << QStringList();
}

void XePluginTest::dialogOk()
{
    QFETCH(QString, typed);
    QFETCH(bool, json);
    QFETCH(QString, warning);
    QFETCH(QStringList, rows);
    sc_test::project_on_disk disk;
    // Called only for its effect: the directory has to exist for the row that types its relative
    // name.
    disk.exportDir();
    plugin::xml_export xe;
    view::xml_export_settings dialog;
    // Comes before the widgets are filled, because this call loads the stored settings into the
    // dialog, which could replace what was typed.
    dialog.setPlugin(&xe);
    xeWidget<QLineEdit>(dialog, "m_txtFileLocation")->setText(typed);
    xeWidget<QCheckBox>(dialog, "m_chkExportJson")->setChecked(json);

    xeWidget<QPushButton>(dialog, "m_btnOk")->click();
    QCOMPARE(disk.prompter.texts(QStringLiteral("warning")), warning.isEmpty() ? QStringList() : QStringList({warning}));
    // The dialog is closed as accepted exactly when no warning is expected. A refused path does
    // not accept it.
    QCOMPARE(dialog.result() == QDialog::Accepted, warning.isEmpty());
    // Read from the project file and not from the plug-in object, which shows what was really
    // stored.
    QCOMPARE(tvltest::storedPluginRows(disk.filePath(), QString::fromLatin1(plugin::guid::xml_export)), rows);
}

// Settings that cannot be read are not shown as if they were the defaults: the
// dialog says so, before a press of Ok could store the defaults over them.
void XePluginTest::unreadableSettingsWarn()
{
    sc_test::project_on_disk disk;
    QSqlQuery drop(kz::KzSqlDatabase::getDatabase());
    // Without its table the settings query fails, which differs from a table that merely has no
    // rows for this plug-in.
    QVERIFY(drop.exec(QStringLiteral("DROP TABLE t_plugin_params")));
    plugin::xml_export xe;
    view::xml_export_settings dialog;
    dialog.setPlugin(&xe);

    const QStringList warnings = disk.prompter.texts(QStringLiteral("warning"));
    // No button is pressed in this test, so the one warning must come from setPlugin itself.
    QCOMPARE(warnings.count(), 1);
    // Only the start is fixed, since the rest is the database's own error text.
    QVERIFY2(warnings.first().startsWith(QStringLiteral("Error loading plugin settings : ")),
             qPrintable(warnings.first()));
}

void XePluginTest::manualPage()
{
    sc_test::project_on_disk disk;
    QList<QUrl> opened;
    // Collects the addresses instead of opening a browser.
    tools::help_manual::setUrlOpener([&opened](const QUrl &url) { opened << url; });
    plugin::xml_export xe;
    view::xml_export_settings dialog;
    dialog.setPlugin(&xe);
    dialog.show();
    dialog.activateWindow();
    // The key press below needs an active window to reach the dialog's help shortcut, so the test
    // waits for it.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    xeWidget<QPushButton>(dialog, "m_btnHelpManual")->click();
    QTest::keyClick(&dialog, Qt::Key_F1);
    // One page from the button and one from F1, and both have to lead to the same section of the
    // manual.
    QCOMPARE(opened.count(), 2);
    QVERIFY(opened.first().toString().endsWith(QStringLiteral("#xml_export_settings")));
    QCOMPARE(opened.last(), opened.first());
}

#include "xe_plugin_test.moc"
