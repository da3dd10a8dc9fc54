/*
 * Keeps the two plug-in collections and turns them into table rows for the dialogs derived from
 * it. A derived dialog first passes its widgets to setPluginWidgets(); after that
 * setListOfPlugins() copies the collections and update() empties both tables, sets the titles and
 * adds the rows through the virtual initTable() and insertPlugin(). Column widths depend on the
 * laid out size and on the scroll bars, so the sizing is repeated on show, on resize, when a
 * scroll bar comes or goes, and shortly after a refill.
 */
#include "core/view/plugin/plugin_list_dialog.h"

#include "core/plugin/export_interface.h"
#include "core/plugin/import_interface.h"
#include "core/tools/event_filter.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>

namespace view {

namespace {

// appendPluginRow() writes under this role and guidOfRow() reads it back, so both must use the
// same value.
const int pluginGuidRole = Qt::UserRole + 1;
// Pixels kept free beside the columns, and the least width worth sharing.
const int pluginTableMargin = 5;
// With this many pixels or fewer left over, columns 4 and 5 keep the width of their contents.
const int pluginTableMinSharedWidth = 10;
// Sizing again once the dialog is laid out.
const int pluginTableResizeDelayMs = 100;

QString pluginGroupTitle(const QString &title, long count)
{
    return title + QStringLiteral(" (") + QString::number(count) + QStringLiteral(")");
}

} // namespace

plugin_list_dialog::plugin_list_dialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
}

plugin_list_dialog::~plugin_list_dialog() = default;

void plugin_list_dialog::setPluginWidgets(QGroupBox *exportGroup, QTableWidget *exportTable,
                                          QGroupBox *importGroup, QTableWidget *importTable)
{
    m_pExportGroup = exportGroup;
    m_pExportTable = exportTable;
    m_pImportGroup = importGroup;
    m_pImportTable = importTable;
}

void plugin_list_dialog::connectHelpManual(QPushButton *helpButton)
{
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &plugin_list_dialog::doClickBtnHelpManual);
    connect(helpButton, &QPushButton::clicked, this, &plugin_list_dialog::doClickBtnHelpManual);
}

void plugin_list_dialog::watchScrollBars()
{
    // The filter doubles as the mark that the work is done; a second one would run the sizing
    // twice for each change. The tables must be known by now, since null ones are passed over and
    // not looked at again.
    if (m_pEventFilter)
        return;
    m_pEventFilter = new tools::event_filter(this);
    for (QTableWidget *table : {m_pExportTable, m_pImportTable}) {
        if (QScrollBar *scrollBar = table ? table->verticalScrollBar() : nullptr)
            scrollBar->installEventFilter(m_pEventFilter);
    }
    connect(m_pEventFilter, &tools::event_filter::onVisibilityChanged, this,
            &plugin_list_dialog::doVScrollVisibilityChanged);
}

void plugin_list_dialog::setListOfPlugins(const type_lst_export_plugin &lstExport,
                                          const type_lst_import_plugin &lstImport)
{
    // Comparing addresses lets a caller pass the dialog's own collections to refill the tables
    // without assigning a collection to itself.
    if (&lstExport != &m_lstExportPlugin)
        m_lstExportPlugin = lstExport;
    if (&lstImport != &m_lstImportPlugin)
        m_lstImportPlugin = lstImport;
    update();
}

void plugin_list_dialog::update()
{
    // Emptying the tables first makes update() repeatable: a second call replaces the rows instead
    // of doubling them.
    initTable(m_pExportTable);
    initTable(m_pImportTable);
    if (m_pExportGroup)
        m_pExportGroup->setTitle(pluginGroupTitle(tr("Export plugins"), m_lstExportPlugin.count()));
    if (m_pImportGroup)
        m_pImportGroup->setTitle(pluginGroupTitle(tr("Import plugins"), m_lstImportPlugin.count()));
    for (const auto &entry : std::as_const(m_lstExportPlugin)) {
        // entry.second is the pair of menu action and plug-in; an entry whose plug-in is null gets
        // no row.
        if (entry.second.second)
            insertPlugin(m_pExportTable, entry.second.second);
    }
    for (const auto &entry : std::as_const(m_lstImportPlugin)) {
        if (entry.second.second)
            insertPlugin(m_pImportTable, entry.second.second);
    }
    doResizeAllTableWidget();
    // The call above sizes with the geometry known now, this one after pending layout work has had
    // time to run. With the dialog as context object, Qt drops the call if the dialog is destroyed
    // first.
    QTimer::singleShot(pluginTableResizeDelayMs, this, &plugin_list_dialog::doResizeAllTableWidget);
}

void plugin_list_dialog::resizeTable(QTableWidget *table)
{
    if (!table)
        return;
    table->resizeRowsToContents();
    table->resizeColumnsToContents();
    // For example, a table 800 pixels wide with a 15 pixel scroll bar and columns 1 to 3 taking
    // 240 together leaves 800 - 5 - 15 - 240 = 540, so columns 4 and 5 get 270 each. An odd
    // remainder loses one pixel to the integer division.
    int available = table->width() - pluginTableMargin;
    const QScrollBar *scrollBar = table->verticalScrollBar();
    if (scrollBar && scrollBar->isVisible())
        available -= scrollBar->width();
    available -= table->columnWidth(1) + table->columnWidth(2) + table->columnWidth(3);
    if (available <= pluginTableMinSharedWidth)
        return;
    table->setColumnWidth(4, available / 2);
    table->setColumnWidth(5, available / 2);
}

void plugin_list_dialog::setUpTable(QTableWidget *table, const QStringList &headers)
{
    table->clear();
    // clear() removes items and headers but keeps the table's dimensions, so the old rows have to
    // be dropped separately.
    table->setRowCount(0);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->setVisible(false);
    // The columns must exist before they are labelled or hidden: labels beyond the column count
    // are ignored.
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setColumnHidden(0, true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

int plugin_list_dialog::appendPluginRow(QTableWidget *table, const plugin::base_interface &plugin)
{
    const int row = table->rowCount();
    table->insertRow(row);
    auto *guid = new QTableWidgetItem();
    guid->setData(pluginGuidRole, plugin.getGuid());
    // setItem() gives the item to the table, which deletes it when it is cleared or destroyed.
    table->setItem(row, 0, guid);
    auto *icon = new QTableWidgetItem();
    icon->setData(Qt::DecorationRole, plugin.getIcon());
    table->setItem(row, 1, icon);
    return row;
}

QTableWidgetItem *plugin_list_dialog::textItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setToolTip(text);
    return item;
}

QString plugin_list_dialog::guidOfRow(const QTableWidget *table, int row)
{
    const QTableWidgetItem *item = table->item(row, 0);
    return item ? item->data(pluginGuidRole).toString() : QString();
}

void plugin_list_dialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    doResizeAllTableWidget();
}

void plugin_list_dialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    doResizeAllTableWidget();
}

void plugin_list_dialog::doResizeAllTableWidget()
{
    resizeTable(m_pExportTable);
    resizeTable(m_pImportTable);
}

void plugin_list_dialog::doVScrollVisibilityChanged(QObject *obj, bool bVisible)
{
    Q_UNUSED(obj);
    Q_UNUSED(bVisible);
    // Both tables are sized whichever scroll bar changed, so the sender is not needed.
    doResizeAllTableWidget();
}

} // namespace view
