// The type mapping editor and the settings dialog, offscreen: rows and
// title, typing and deleting rows, the database combo, Ok with its checks
// and its save, restore and cancel, and the manual page.

#include "ddl_export_settings.h"
#include "ddl_export_type_mapping.h"
#include "ddl_test_fixture.h"

#include "core/tools/help_manual.h"
#include "core/tools/trust_service.h"
#include "core/context/ctx_global.h"
#include "main_wnd_fixture.h"
#include "support/test_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

namespace {

// The editor appends the number of mapped types to this text, as in "(37)".
const char *const ddlMappingTitle = "Mapping C++ type to database SQL type";

// Column 2 holds the C++ type and column 3 the SQL type. The result is null when the cell has no
// line edit, and the callers use it unchecked, so the row must exist.
QLineEdit *ddlCell(QTableWidget &table, int row, int column)
{
    return qobject_cast<QLineEdit *>(table.cellWidget(row, column));
}

// Looks the button up by its present row. Rows move up after a deletion, so the same row number
// can then mean another button.
QPushButton *ddlDeleteButton(QTableWidget &table, int row)
{
    return qobject_cast<QPushButton *>(table.cellWidget(row, 4));
}

// "C++=SQL" of each pair, in order.
QStringList ddlPairs(const plugin::ddl_export::type_lst_type_mapping &mapping)
{
    QStringList pairs;
    for (const auto &pair : mapping)
        pairs << pair.first + QLatin1Char('=') + pair.second;
    return pairs;
}

// Splits at the first equals sign and leaves later ones in the SQL part: "a=B=C" gives "a" and
// "B=C", while "skipped=" gives an empty SQL type.
plugin::ddl_export::type_lst_type_mapping ddlMapping(const QStringList &pairs)
{
    plugin::ddl_export::type_lst_type_mapping mapping;
    for (const QString &pair : pairs)
        mapping.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return mapping;
}

// An editor on a table of its own.
struct ddl_editor
{
    // The order of the members matters. The table is a child of the box and the editor is given
    // both, so the box is built first. Destruction runs backwards, and the table leaves its parent
    // before the box would delete its children.
    QGroupBox box;
    QTableWidget table{&box};
    view::ddl_export_type_mapping editor{&table, &box, QString::fromLatin1(ddlMappingTitle)};

    // Replaces the mapping first and then builds the rows from it; setting the list is not enough
    // to change the table.
    void fill(const QStringList &pairs)
    {
        editor.setListOfTypeMapping(ddlMapping(pairs));
        editor.fill();
    }
    // The call to file() takes the typed rows over into the mapping, so it has to come before the
    // mapping is read.
    QStringList read()
    {
        editor.file();
        return ddlPairs(editor.getListOfTypeMapping());
    }
};

// Finds a widget of the dialog by its object name and type. A renamed widget gives null, which the
// callers do not check.
template <class T>
T *ddlWidget(const QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

} // namespace

class DdlSettingsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row, also when a check has ended the test early.
    void cleanup();
    void editorRows_data();
    void editorRows();
    void typingAndReading();
    void deletingKeepsTheOtherRows();
    void returnMovesTheFocus();
    void columnsShareTheRoom_data();
    void columnsShareTheRoom();
    void choosers();
    void comboAndStoredTypeZero();
    void emptyDirectoryIsRefused();
    void switchingDatabasesDropsEdits();
    void restoreThenCancelStoresNothing();
    void failedSaveKeepsTheDialogOpen();
    void debugButton_data();
    void debugButton();
    void manualPage();
};

TVL_TEST_CLASS(DdlSettingsDialogTest);

void DdlSettingsDialogTest::cleanup()
{
    // manualPage installs an opener that refers to a list on its own stack, so it must not stay in
    // place for the next test.
    tools::help_manual::setUrlOpener({});
    context_test::restartContexts();
}

void DdlSettingsDialogTest::editorRows_data()
{
    QTest::addColumn<bool>("defaults");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("title");

    // The table has one row more than the title counts, since the last row is an empty one for a
    // new pair: 37 pairs make 38 rows, and no pairs make 1.
    QTest::newRow("the default table: 38 rows, 37 counted") << true << 38 << "Mapping C++ type to database SQL type (37)";
    QTest::newRow("an empty mapping: the empty row only") << false << 1 << "Mapping C++ type to database SQL type (0)";
}

void DdlSettingsDialogTest::editorRows()
{
    QFETCH(bool, defaults);
    QFETCH(int, rows);
    QFETCH(QString, title);

    ddl_editor editing;
    const ddl_test::test_builder builder;
    editing.editor.setListOfTypeMapping(defaults ? builder.getDefaultListTypeMapping()
                                                 : plugin::ddl_export::type_lst_type_mapping());
    editing.editor.fill();
    QCOMPARE(editing.table.rowCount(), rows);
    QCOMPARE(editing.box.title(), title);
    // The first row can be neither renamed nor deleted, only given another SQL type. This also
    // holds for an empty mapping, where the first row is the empty one.
    QVERIFY(!ddlCell(editing.table, 0, 2)->isEnabled());
    QVERIFY(!ddlDeleteButton(editing.table, 0)->isEnabled());
    QVERIFY(ddlCell(editing.table, 0, 3)->isEnabled());
    if (defaults)
        QCOMPARE(ddlCell(editing.table, 0, 2)->text(), QStringLiteral("<default type>"));
    // With an empty mapping this is row 0, the same row as checked above.
    QCOMPARE(ddlCell(editing.table, rows - 1, 2)->text(), QString());
}

void DdlSettingsDialogTest::typingAndReading()
{
    ddl_editor editing;
    // The pair without an SQL type gets no row: two pairs and the empty row make 3.
    editing.fill({QStringLiteral("<default type>=TEXT"), QStringLiteral("a=A"), QStringLiteral("skipped=")});
    QCOMPARE(editing.table.rowCount(), 3);

    // An SQL type alone does not complete the last row. Only a C++ type typed there, in the next
    // step, adds a new empty row below it.
    QTest::keyClicks(ddlCell(editing.table, 2, 3), QStringLiteral("ONLY_SQL"));
    QCOMPARE(editing.table.rowCount(), 3);
    QTest::keyClicks(ddlCell(editing.table, 2, 2), QStringLiteral("a"));
    QCOMPARE(editing.table.rowCount(), 4);
    // The title counts the rows above the empty one, so it includes the second "a", although that
    // row does not survive reading.
    QCOMPARE(editing.box.title(), QStringLiteral("Mapping C++ type to database SQL type (3)"));
    QTest::keyClicks(ddlCell(editing.table, 3, 2), QStringLiteral("b"));
    QCOMPARE(editing.table.rowCount(), 5);

    // Two rows are left out on reading: the second "a", because the first one keeps its SQL type
    // A, and "b", because it has no SQL type.
    QCOMPARE(editing.read(), (QStringList{QStringLiteral("<default type>=TEXT"), QStringLiteral("a=A")}));
}

// A button has to act on the row it is in now and not on the one it was created in. The rows start
// as default, a, b, c and the empty one.
void DdlSettingsDialogTest::deletingKeepsTheOtherRows()
{
    ddl_editor editing;
    editing.fill({QStringLiteral("<default type>=TEXT"), QStringLiteral("a=A"), QStringLiteral("b=B"),
                  QStringLiteral("c=C")});
    // Leaves default, b, c and the empty row, so c is now in row 2 and the empty row in row 3.
    ddlDeleteButton(editing.table, 1)->click();
    QCOMPARE(editing.table.rowCount(), 4);
    QPushButton *lastDelete = ddlDeleteButton(editing.table, 3);
    // The empty last row cannot be deleted, or there would be no place left to type a new pair;
    // the count stays at 4.
    lastDelete->click();
    QCOMPARE(editing.table.rowCount(), 4);
    // Removes c, whose button was made for row 3. Row 1 is still b, and the text set next has to
    // end up in that pair.
    ddlDeleteButton(editing.table, 2)->click();
    ddlCell(editing.table, 1, 3)->setText(QStringLiteral("BB"));

    QCOMPARE(editing.table.rowCount(), 3);
    QCOMPARE(editing.box.title(), QStringLiteral("Mapping C++ type to database SQL type (2)"));
    QCOMPARE(editing.read(), (QStringList{QStringLiteral("<default type>=TEXT"), QStringLiteral("b=BB")}));
}

void DdlSettingsDialogTest::returnMovesTheFocus()
{
    ddl_editor editing;
    editing.fill({QStringLiteral("<default type>=TEXT"), QStringLiteral("a=A"), QStringLiteral("b=B")});
    editing.box.show();
    editing.box.activateWindow();
    // A widget has the focus only in an active window, so the hasFocus checks below would fail
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&editing.box));
    // Deleting a row first makes b move from row 2 to row 1, so the focus has to follow present
    // rows and not the original numbers.
    ddlDeleteButton(editing.table, 1)->click();

    ddlCell(editing.table, 1, 2)->setFocus();
    QTest::keyClick(ddlCell(editing.table, 1, 2), Qt::Key_Return);
    QVERIFY(ddlCell(editing.table, 1, 3)->hasFocus());
    // From the SQL type, Return goes on to the C++ type of the next row, here the empty one.
    QTest::keyClick(ddlCell(editing.table, 1, 3), Qt::Key_Return);
    QVERIFY(ddlCell(editing.table, 2, 2)->hasFocus());
}

void DdlSettingsDialogTest::columnsShareTheRoom_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("shared");

    QTest::newRow("a wide table: the two text columns share the room") << 600 << true;
    // At this width at most 25 pixels remain even before the two fixed columns are taken off.
    QTest::newRow("a table without 10 spare pixels: content widths stay") << 30 << false;
}

void DdlSettingsDialogTest::columnsShareTheRoom()
{
    QFETCH(int, width);
    QFETCH(bool, shared);

    ddl_editor editing;
    editing.fill({QStringLiteral("<default type>=TEXT"), QStringLiteral("a=A")});
    editing.table.resize(width, 300);
    // Called after the resize, since the column widths are worked out from the table's new width.
    editing.editor.resizeTableWidget();
    // The room is the table's width less 5 pixels and less columns 1 and 4. The halves are whole
    // numbers, so an odd room leaves one pixel unused.
    const int room = width - 5 - editing.table.columnWidth(1) - editing.table.columnWidth(4);
    if (shared) {
        QCOMPARE(editing.table.columnWidth(2), room / 2);
        QCOMPARE(editing.table.columnWidth(3), room / 2);
    } else {
        // The narrow table must neither hide the column nor give it half of the tiny room.
        QVERIFY(editing.table.columnWidth(2) > 0);
        QVERIFY(editing.table.columnWidth(2) != room / 2);
    }
}

void DdlSettingsDialogTest::choosers()
{
    ddl_test::project_on_disk disk;
    plugin::ddl_export ddl;
    view::ddl_export_settings dialog;
    dialog.setPlugin(&ddl);
    // The prompter hands out its answers in the order they were queued, so the two clicks below
    // have to follow the same order: directory first, script second.
    disk.prompter.fileNames.enqueue(disk.exportDir());
    disk.prompter.fileNames.enqueue(QStringLiteral("/scripts/custom.js"));

    ddlWidget<QPushButton>(dialog, "m_btnFileLocation")->click();
    ddlWidget<QPushButton>(dialog, "m_btnCustomScriptLocation")->click();
    QCOMPARE(ddlWidget<QLineEdit>(dialog, "m_txtFileLocation")->text(), QDir::toNativeSeparators(disk.exportDir()));
    QCOMPARE(ddlWidget<QLineEdit>(dialog, "m_txtCustomScript")->text(),
             QDir::toNativeSeparators(QStringLiteral("/scripts/custom.js")));
    // The recorded calls show that the first button asks for a directory and the second for a
    // file; the texts in the fields alone would not tell.
    QStringList kinds;
    for (const auto &call : disk.prompter.calls)
        kinds << call.kind;
    QCOMPARE(kinds, (QStringList{QStringLiteral("existingDirectory"), QStringLiteral("openFileName")}));
}

void DdlSettingsDialogTest::comboAndStoredTypeZero()
{
    ddl_test::project_on_disk disk;
    plugin::ddl_export ddl;
    ddl.setDDLExportPath(disk.exportDir());
    ddl.setDatabaseType(plugin::ddl_export::default_db);
    // The returned error is valid only on failure, so the negation means that the settings were
    // stored.
    QVERIFY(!ddl.saveSettings().isValid());

    view::ddl_export_settings dialog;
    dialog.setPlugin(&ddl);
    const QComboBox *combo = ddlWidget<QComboBox>(dialog, "m_cboDatabaseType");
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i) + QLatin1Char('=') + combo->itemData(i).toString();
    QCOMPARE(items, (QStringList{"SQLite=1", "MySQL=2", "PostgreSQL=3", "Oracle=4", "MS SQL Server=5"}));
    // The default type is not among the entries 1 to 5, so nothing is selected instead of a wrong
    // database being shown.
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(ddlWidget<QRadioButton>(dialog, "m_optSchemaFull")->isChecked());
    QCOMPARE(ddlWidget<QTableWidget>(dialog, "m_lstTypeMapping")->rowCount(), 38);

    // Ok without a selection must keep the stored type and not write the data of some entry over
    // it.
    ddlWidget<QPushButton>(dialog, "m_btnOk")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // A second plugin object loads the settings, so the values checked come from the project and
    // not from the object the dialog worked on.
    plugin::ddl_export reader;
    QVERIFY(!reader.loadSettings().isValid());
    QCOMPARE(reader.getDatabaseType(), plugin::ddl_export::default_db);
    QCOMPARE(reader.getDDLExportPath(false), disk.exportDir());
}

void DdlSettingsDialogTest::emptyDirectoryIsRefused()
{
    ddl_test::project_on_disk disk;
    plugin::ddl_export ddl;
    view::ddl_export_settings dialog;
    dialog.setPlugin(&ddl);
    ddlWidget<QLineEdit>(dialog, "m_txtFileLocation")->clear();

    ddlWidget<QPushButton>(dialog, "m_btnOk")->click();
    // The quotes in the message are empty because the field was cleared.
    QCOMPARE(disk.prompter.texts(QStringLiteral("warning")), QStringList{QStringLiteral("Directory doesn't exist : ''")});
    QCOMPARE(disk.prompter.calls.first().title, QStringLiteral("TvlGenericDDLExport"));
    QVERIFY(dialog.result() != QDialog::Accepted);
}

void DdlSettingsDialogTest::switchingDatabasesDropsEdits()
{
    ddl_test::project_on_disk disk;
    plugin::ddl_export ddl;
    ddl.setDatabaseType(plugin::ddl_export::mysql);
    view::ddl_export_settings dialog;
    dialog.setPlugin(&ddl);
    QComboBox *combo = ddlWidget<QComboBox>(dialog, "m_cboDatabaseType");
    QTableWidget *table = ddlWidget<QTableWidget>(dialog, "m_lstTypeMapping");
    QCOMPARE(combo->currentText(), QStringLiteral("MySQL"));

    // Edits the default type's SQL only in the table. Going to PostgreSQL and back reloads the
    // MySQL mapping, which brings back TEXT.
    ddlCell(*table, 0, 3)->setText(QStringLiteral("EDITED"));
    // The entry is found by its enum value, so the test does not depend on the order of the combo.
    combo->setCurrentIndex(combo->findData(int(plugin::ddl_export::postgresql)));
    combo->setCurrentIndex(combo->findData(int(plugin::ddl_export::mysql)));
    QCOMPARE(ddlCell(*table, 0, 3)->text(), QStringLiteral("TEXT"));
}

void DdlSettingsDialogTest::restoreThenCancelStoresNothing()
{
    ddl_test::project_on_disk disk;
    plugin::ddl_export ddl;
    ddl.setDatabaseType(plugin::ddl_export::postgresql);
    // One pair in place of the 37 defaults makes the stored mapping easy to tell apart: it shows 2
    // rows, the restored one 38.
    ddl.setListTypeMappingByDb(plugin::ddl_export::postgresql, ddlMapping({QStringLiteral("<default type>=CLOB")}));
    QVERIFY(!ddl.saveSettings().isValid());
    const context_test::file_probe probe(disk.filePath());
    // Joins the stored parameter values into one string, so a change to any of them shows in a
    // single comparison.
    const QString stored = probe.value(QStringLiteral("SELECT group_concat(param_value) FROM t_plugin_params")).toString();

    view::ddl_export_settings dialog;
    dialog.setPlugin(&ddl);
    QTableWidget *table = ddlWidget<QTableWidget>(dialog, "m_lstTypeMapping");
    QCOMPARE(table->rowCount(), 2);
    ddlWidget<QPushButton>(dialog, "m_btnRestoreDefaultTypeMapping")->click();
    QCOMPARE(table->rowCount(), 38);
    ddlWidget<QPushButton>(dialog, "m_btnCancel")->click();

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The probe reads the project file again; restoring the defaults had changed the table in the
    // dialog but must not have reached the file.
    QCOMPARE(probe.value(QStringLiteral("SELECT group_concat(param_value) FROM t_plugin_params")).toString(), stored);
}

void DdlSettingsDialogTest::failedSaveKeepsTheDialogOpen()
{
    ddl_test::project_on_disk disk;
    plugin::ddl_export ddl;
    ddl.setDDLExportPath(disk.exportDir());
    // This save has to succeed, so it comes before viewer mode is switched on; only the save
    // behind Ok is meant to fail.
    QVERIFY(!ddl.saveSettings().isValid());
    view::ddl_export_settings dialog;
    dialog.setPlugin(&ddl);
    // In viewer mode the project file is opened read-only.
    view::main_wnd window;
    view::main_wnd_test_access::setViewerMode(window, true);
    view::main_wnd_test_access::registerWindow(&window);

    ddlWidget<QPushButton>(dialog, "m_btnOk")->click();
    const QStringList warnings = disk.prompter.texts(QStringLiteral("warning"));
    QCOMPARE(warnings.count(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("Error saving plugin settings : ")), qPrintable(warnings.first()));
    // Something must follow the fixed text, so that the user is told the cause.
    QVERIFY(warnings.first().length() > QStringLiteral("Error saving plugin settings : ").length());
    QVERIFY(dialog.result() != QDialog::Accepted);
    // The window is a local object, so its registration is taken back before it is destroyed.
    view::main_wnd_test_access::registerWindow(nullptr);
}

void DdlSettingsDialogTest::debugButton_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("warning");

    QTest::newRow("no script file")
        << "" << "Cannot debug custom script : custom script file location is empty";
    QTest::newRow("a missing script file")
        << "missing.js" << "Cannot debug custom script : custom script file 'missing.js' doesn't exist";
    // This message can come only after the script was found, so it also shows that a relative name
    // is looked up in the project's folder.
    QTest::newRow("a script loads, but there is no debugger")
        << "debug.js"
        << "No javascript debugger with Qt6+.\n\nPlease use 'print()' or 'console.log()' functions to trace/debug "
           "your custom js file.\nOr install Tavrelo 1.2.8 if you need an integrated javascript debugger.";
}

void DdlSettingsDialogTest::debugButton()
{
    QFETCH(QString, script);
    QFETCH(QString, warning);

    ddl_test::project_on_disk disk;
    // The file is written next to the project, while the field below gets the bare name
    // "debug.js".
    QVERIFY(ddl_test::writeScript(QDir(disk.location()).filePath(QStringLiteral("debug.js")),
                                  "({ customProcess: function (args) { return args[0]; } })\n"));
    // The trust service is one shared instance: the setting made here would carry over to other
    // tests without the reset at the end.
    tools::trust_service::instance().setExplicitTrust(true);
    plugin::ddl_export ddl;
    view::ddl_export_settings dialog;
    dialog.setPlugin(&ddl);
    ddlWidget<QLineEdit>(dialog, "m_txtCustomScript")->setText(script);

    ddlWidget<QPushButton>(dialog, "m_btnDebugCustomScript")->click();
    QCOMPARE(disk.prompter.texts(QStringLiteral("warning")), QStringList{warning});
    // Debugging leaves no script behind in the plugin, not even when the file exists.
    QVERIFY(!ddl.getCustomScript());
    tools::trust_service::instance().resetForTests();
}

void DdlSettingsDialogTest::manualPage()
{
    ddl_test::project_on_disk disk;
    QList<QUrl> opened;
    tools::help_manual::setUrlOpener([&opened](const QUrl &url) { opened << url; });
    plugin::ddl_export ddl;
    view::ddl_export_settings dialog;
    dialog.setPlugin(&ddl);
    dialog.show();
    dialog.activateWindow();
    // The F1 key press below goes to the dialog itself and needs it shown and active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    ddlWidget<QPushButton>(dialog, "m_btnHelpManual")->click();
    QTest::keyClick(&dialog, Qt::Key_F1);
    QCOMPARE(opened.count(), 2);
    QVERIFY(opened.first().toString().endsWith(QStringLiteral("#ddl_export_settings")));
    // The button and F1 have to lead to the same page, not just to two pages that open.
    QCOMPARE(opened.last(), opened.first());
}

#include "ddl_settings_dialog_test.moc"
