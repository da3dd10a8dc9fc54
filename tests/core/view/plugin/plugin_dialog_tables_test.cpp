// What the plug-in list and the plug-in scripts dialogs show of the plug-ins
// handed to them: group titles with counts, one row per plug-in, the hidden
// GUID column, which cells can be edited, the column sizing rule and the
// manual page that the help button and F1 open.
#include "plugin_dialog_fixture.h"

#include "core/view/plugin/plugin_about.h"
#include "core/view/plugin/plugin_script.h"
#include "support/test_registry.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QTest>

#include <memory>


namespace {

// Either dialog, with the column sizing open to the test.
template <class Dialog>
class sizing_dialog : public Dialog
{
public:
    using view::plugin_list_dialog::resizeTable;
};

// Both branches return a sizing_dialog behind the base pointer, which is what lets
// resizePluginTable cast back to it. A plain plugin_script or plugin_about made here would break
// that cast.
std::unique_ptr<view::plugin_list_dialog> makePluginDialog(bool scripts)
{
    if (scripts)
        return std::make_unique<sizing_dialog<view::plugin_script>>();
    return std::make_unique<sizing_dialog<view::plugin_about>>();
}

// The cast is unchecked, so scripts must be the value that makePluginDialog got for this dialog.
// The call goes through sizing_dialog because its using-declaration makes resizeTable public
// there.
void resizePluginTable(view::plugin_list_dialog &dialog, bool scripts, QTableWidget *table)
{
    if (scripts)
        static_cast<sizing_dialog<view::plugin_script> &>(dialog).resizeTable(table);
    else
        static_cast<sizing_dialog<view::plugin_about> &>(dialog).resizeTable(table);
}

// Finds the table by object name, so both dialogs must use the same two names; the result is null
// once one of them names its table differently.
QTableWidget *pluginTable(const QDialog &dialog, bool importTable)
{
    return dialog.findChild<QTableWidget *>(importTable ? QStringLiteral("m_pTablePluginImport")
                                                        : QStringLiteral("m_pTablePluginExport"));
}

QString groupTitle(const QDialog &dialog, bool importGroup)
{
    const auto *group = dialog.findChild<QGroupBox *>(importGroup ? QStringLiteral("m_grpPluginImport")
                                                                  : QStringLiteral("m_grpPluginExport"));
    return group ? group->title() : QString();
}

// Reads column 2, the name column in both dialogs, from top to bottom, so comparing the result
// also checks the order and number of rows.
QStringList namesIn(const QTableWidget *table)
{
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        names << table->item(row, 2)->text();
    return names;
}

QStringList headersOf(const QTableWidget *table)
{
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column)
        headers << table->horizontalHeaderItem(column)->text();
    return headers;
}

} // namespace

// Qt Test runs each _data slot first and then its partner once per row. The scripts column picks
// the dialog, so one test body covers both, and each run builds its own dialog.
class PluginDialogTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void titlesAndRows_data();
    void titlesAndRows();
    void rowContents_data();
    void rowContents();
    void doubleClickEditing_data();
    void doubleClickEditing();
    void columnSizing_data();
    void columnSizing();
    void aScrollBarComingSizesBothTablesAgain_data();
    void aScrollBarComingSizesBothTablesAgain();
    void manualAddress_data();
    void manualAddress();
};

void PluginDialogTablesTest::titlesAndRows_data()
{
    QTest::addColumn<bool>("scripts");
    QTest::addColumn<QStringList>("exports");
    QTest::addColumn<QStringList>("imports");
    QTest::addColumn<QString>("exportTitle");
    QTest::addColumn<QString>("importTitle");
    QTest::addColumn<QStringList>("exportRows");
    QTest::addColumn<QStringList>("importRows");

    for (const bool scripts : {false, true}) {
        const QString dialog = scripts ? QStringLiteral("scripts: ") : QStringLiteral("list: ");
        QTest::newRow(qPrintable(dialog + "no plug-in: counts 0 and empty tables"))
            << scripts << QStringList() << QStringList() << "Export plugins (0)" << "Import plugins (0)"
            << QStringList() << QStringList();
        // Two export names, one of them empty, give the title count 2 but the single row Cpp; the
        // lone empty import name gives count 1 and no row.
        QTest::newRow(qPrintable(dialog + "a null entry counts in the title but gets no row"))
            << scripts << QStringList{"Cpp", ""} << QStringList{""} << "Export plugins (2)"
            << "Import plugins (1)" << QStringList{"Cpp"} << QStringList();
        // Xml before Cpp is neither name order nor GUID order, so a dialog or collection that
        // sorted by either would fail here.
        QTest::newRow(qPrintable(dialog + "rows in collection order, each kind in its table"))
            << scripts << QStringList{"Xml", "Cpp"} << QStringList{"Json"} << "Export plugins (2)"
            << "Import plugins (1)" << QStringList{"Xml", "Cpp"} << QStringList{"Json"};
    }
}

void PluginDialogTablesTest::titlesAndRows()
{
    QFETCH(bool, scripts);
    QFETCH(QStringList, exports);
    QFETCH(QStringList, imports);
    QFETCH(QString, exportTitle);
    QFETCH(QString, importTitle);
    QFETCH(QStringList, exportRows);
    QFETCH(QStringList, importRows);
    // Declared before the dialog and therefore destroyed after it, so the plug-ins outlive the
    // dialog that was handed pointers to them. The tests below that use plug-ins keep the same
    // order.
    const plugin_dialog_test::plugin_set plugins(exports, imports);
    const auto dialog = makePluginDialog(scripts);

    dialog->setListOfPlugins(plugins.exports, plugins.imports);

    QCOMPARE(groupTitle(*dialog, false), exportTitle);
    QCOMPARE(groupTitle(*dialog, true), importTitle);
    QCOMPARE(namesIn(pluginTable(*dialog, false)), exportRows);
    QCOMPARE(namesIn(pluginTable(*dialog, true)), importRows);
}

// headers covers all six columns, but texts starts at column 2: column 0 holds the hidden GUID and
// column 1 the icon, which rowContents checks on their own.
void PluginDialogTablesTest::rowContents_data()
{
    QTest::addColumn<bool>("scripts");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("list: name, version, short description and description with tooltips")
        << false << QStringList{"[GUID]", " ", "Name", "Version", "Short desc", "Desc"}
        << QStringList{"Json", "Json 1.0", "Json short", "Json description"};
    QTest::newRow("scripts: name and short description with tooltips, empty script cells")
        << true
        << QStringList{"[GUID]", " ", "Name", "Desc", "Script called before plugin execution",
                       "Script called after plugin execution"}
        << QStringList{"Json", "Json short", "", ""};
}

void PluginDialogTablesTest::rowContents()
{
    QFETCH(bool, scripts);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, texts);
    const plugin_dialog_test::plugin_set plugins(QStringList(), {"Json"});
    const auto dialog = makePluginDialog(scripts);
    dialog->setListOfPlugins(plugins.exports, plugins.imports);
    const QTableWidget *table = pluginTable(*dialog, true);

    QCOMPARE(headersOf(table), headers);
    QVERIFY(table->isColumnHidden(0));
    QVERIFY(!table->verticalHeader()->isVisible());
    QVERIFY(table->alternatingRowColors());
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QString());
    // The GUID sits in the cell's data under Qt::UserRole + 1 and not in its text, so code that
    // goes from a row to its plug-in must read that role. identityOf makes {Json} from the name
    // Json.
    QCOMPARE(table->item(0, 0)->data(Qt::UserRole + 1).toString(), QStringLiteral("{Json}"));
    QVERIFY(!table->item(0, 1)->icon().isNull());
    for (int column = 2; column < 6; ++column) {
        QCOMPARE(table->item(0, column)->text(), texts.at(column - 2));
        // In the scripts dialog columns 4 and 5 are the script cells, whose tooltips are left
        // unchecked; the list dialog has its tooltips checked in columns 2 to 5.
        if (column < 4 || !scripts)
            QCOMPARE(table->item(0, column)->toolTip(), texts.at(column - 2));
    }
}

void PluginDialogTablesTest::doubleClickEditing_data()
{
    QTest::addColumn<bool>("scripts");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("editor");

    QTest::newRow("list: a double click on a name starts no editor") << false << 2 << false;
    QTest::newRow("list: a double click on a description starts no editor") << false << 5 << false;
    QTest::newRow("scripts: a double click on a name starts no editor") << true << 2 << false;
    QTest::newRow("scripts: a double click on the before script edits it") << true << 4 << true;
    QTest::newRow("scripts: a double click on the after script edits it") << true << 5 << true;
}

void PluginDialogTablesTest::doubleClickEditing()
{
    QFETCH(bool, scripts);
    QFETCH(int, column);
    QFETCH(bool, editor);
    const plugin_dialog_test::plugin_set plugins({"Cpp"}, QStringList());
    const auto dialog = makePluginDialog(scripts);
    dialog->setListOfPlugins(plugins.exports, plugins.imports);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTableWidget *table = pluginTable(*dialog, false);

    // visualItemRect answers in viewport coordinates, which is why the clicks go to the viewport
    // and not to the table.
    const QRect cell = table->visualItemRect(table->item(0, column));
    // An item view takes a double click on a cell other than the last pressed one as a mere press,
    // so a single click comes first.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());

    // The default delegate edits text in a QLineEdit that is a child of the viewport, so finding
    // one there means that an editor is open.
    QCOMPARE(!table->viewport()->findChildren<QLineEdit *>().isEmpty(), editor);
}

// extraWidth is how much wider the table is than columns 1 to 3 together, and a sharedWidth of -1
// stands for unchanged content widths. Five pixels come off first: 15 leaves 10, which is too
// little to share; 16 leaves 11, and 11 / 2 = 5; 406 leaves 401, and 401 / 2 = 200.
void PluginDialogTablesTest::columnSizing_data()
{
    QTest::addColumn<bool>("scripts");
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<int>("sharedWidth");

    for (const bool scripts : {false, true}) {
        const QString dialog = scripts ? QStringLiteral("scripts: ") : QStringLiteral("list: ");
        QTest::newRow(qPrintable(dialog + "15 pixels beyond columns 1 to 3 keep the content widths"))
            << scripts << 15 << -1;
        QTest::newRow(qPrintable(dialog + "16 pixels beyond: 11 left, halved, the odd pixel dropped"))
            << scripts << 16 << 5;
        QTest::newRow(qPrintable(dialog + "406 pixels beyond: 401 left, 200 for each of columns 4 and 5"))
            << scripts << 406 << 200;
    }
}

void PluginDialogTablesTest::columnSizing()
{
    QFETCH(bool, scripts);
    QFETCH(int, extraWidth);
    QFETCH(int, sharedWidth);
    const plugin_dialog_test::plugin_set plugins({"Cpp"}, QStringList());
    const auto dialog = makePluginDialog(scripts);
    dialog->setListOfPlugins(plugins.exports, plugins.imports);
    QTableWidget *table = pluginTable(*dialog, false);
    // Narrow sections show as set, below the style's usual minimum.
    table->horizontalHeader()->setMinimumSectionSize(1);
    // The content widths are taken before the call under test, because that call can change
    // columns 4 and 5 and the 15 pixel case compares with the earlier values.
    table->resizeColumnsToContents();
    const int columns1To3 = table->columnWidth(1) + table->columnWidth(2) + table->columnWidth(3);
    const int content4 = table->columnWidth(4);
    const int content5 = table->columnWidth(5);

    table->resize(columns1To3 + extraWidth, 200);
    resizePluginTable(*dialog, scripts, table);

    QCOMPARE(table->columnWidth(4), sharedWidth < 0 ? content4 : sharedWidth);
    QCOMPARE(table->columnWidth(5), sharedWidth < 0 ? content5 : sharedWidth);
}

void PluginDialogTablesTest::aScrollBarComingSizesBothTablesAgain_data()
{
    QTest::addColumn<bool>("scripts");
    QTest::newRow("list") << false;
    QTest::newRow("scripts") << true;
}

void PluginDialogTablesTest::aScrollBarComingSizesBothTablesAgain()
{
    QFETCH(bool, scripts);
    const plugin_dialog_test::plugin_set plugins({"Cpp"}, {"Json"});
    const auto dialog = makePluginDialog(scripts);
    dialog->setListOfPlugins(plugins.exports, plugins.imports);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTableWidget *exportTable = pluginTable(*dialog, false);
    QTableWidget *importTable = pluginTable(*dialog, true);
    QScrollBar *scrollBar = exportTable->verticalScrollBar();
    // Showing a bar that is already visible does nothing, so it is hidden first to make the later
    // show() a real change.
    scrollBar->hide();
    importTable->setColumnWidth(4, 1);

    scrollBar->show();

    QVERIFY(importTable->columnWidth(4) > 1);
}

void PluginDialogTablesTest::manualAddress_data()
{
    QTest::addColumn<bool>("scripts");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("anchor");

    QTest::newRow("list: the help button") << false << false << "#plugin_about";
    QTest::newRow("list: F1") << false << true << "#plugin_about";
    QTest::newRow("scripts: the help button") << true << false << "#plugin_script";
    QTest::newRow("scripts: F1") << true << true << "#plugin_script";
}

void PluginDialogTablesTest::manualAddress()
{
    QFETCH(bool, scripts);
    QFETCH(bool, byKey);
    QFETCH(QString, anchor);
    // The handler has to be in place before the button or shortcut fires, or the address would go
    // to the desktop. It covers https alone, so an address with another scheme would leave opened
    // empty and fail the size check.
    const plugin_dialog_test::url_recorder desktop;
    const auto dialog = makePluginDialog(scripts);

    if (byKey) {
        const auto shortcuts = dialog->findChildren<QShortcut *>();
        QCOMPARE(shortcuts.size(), 1);
        QCOMPARE(shortcuts.first()->key(), QKeySequence(Qt::Key_F1));
        QCOMPARE(shortcuts.first()->context(), Qt::WindowShortcut);
        // A key press reaches a window shortcut only in an active window, and this dialog is not
        // shown. The signal is therefore emitted directly, after the key and the context have been
        // checked.
        emit shortcuts.first()->activated();
    } else {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("m_btnHelpManual")), Qt::LeftButton);
    }

    // The count is read without a wait, so the dialog must open the address during the click or
    // signal itself. A trigger connected twice would give 2.
    QCOMPARE(desktop.opened.size(), 1);
    // Just the end of the address is compared, so the manual can move without a change here as
    // long as its anchors stay.
    QVERIFY2(desktop.opened.first().toString().endsWith(anchor), qPrintable(desktop.opened.first().toString()));
}

TVL_TEST_CLASS(PluginDialogTablesTest);
#include "plugin_dialog_tables_test.moc"
