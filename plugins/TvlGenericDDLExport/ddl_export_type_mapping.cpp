/*
 * Edits a list of type pairs in a table made of cell widgets. The owner sets the list, calls
 * fill() to build the rows, and later calls file() to read them back before fetching the list; in
 * between, edits live only in the widgets. Text changes and deletions go through getSenderRow(),
 * which finds the row of the sending widget, and then checkTableRowNew(), which keeps an empty row
 * at the end and the count in the title. A flag mutes these slots while fill() sets the texts.
 */
#include "ddl_export_type_mapping.h"

#include "core/tools/event_filter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace view {

namespace {

// Name of the dynamic property through which a cell widget points to the identity item of its row.
const char *const ddlTypeMappingRowProperty = "TVL_TABLE_TYPE_MAPPING_KEY_ROW_ID";
const int ddlTypeMappingIdRole = Qt::UserRole + 1;

// The numbers must match the order of the header labels and the column count in initTableWidget().
enum ddl_type_mapping_column { column_id = 0, column_blank = 1, column_cpp = 2, column_sql = 3,
                               column_delete = 4 };

} // namespace

// The object has no QObject parent, so a shared pointer can own it without a second deletion by a
// parent. Table and group box are only borrowed.
ddl_export_type_mapping::ddl_export_type_mapping(QTableWidget *table, QGroupBox *groupBox,
                                                 const QString &title)
    : QObject(nullptr), m_pTable(table), m_pGroupBox(groupBox), m_sTitle(title)
{
}

ddl_export_type_mapping::~ddl_export_type_mapping() = default;

void ddl_export_type_mapping::initTableWidget()
{
    if (!m_pTable)
        return;
    clearTableWidget();
    m_pTable->setAlternatingRowColors(true);
    m_pTable->verticalHeader()->setVisible(false);
    m_pTable->setColumnCount(5);
    m_pTable->setHorizontalHeaderLabels({QStringLiteral("[ID]"), QStringLiteral(" "), tr("CPP type"),
                                         tr("SQL type"), QStringLiteral(" ")});
    m_pTable->setColumnHidden(column_id, true);
    m_pTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every fill() comes through here, but the filter and its connection are made once; a second
    // connection would run the resize twice per change.
    if (m_pEventFilter)
        return;
    m_pEventFilter = new tools::event_filter(this);
    if (QScrollBar *scrollBar = m_pTable->verticalScrollBar())
        scrollBar->installEventFilter(m_pEventFilter);
    connect(m_pEventFilter, SIGNAL(onVisibilityChanged(QObject *, bool)), this,
            SLOT(doVScrollVisibilityChanged(QObject *, bool)));
}

void ddl_export_type_mapping::addTableRow(const QString &cppType, const QString &sqlType, int row)
{
    // A row of -1 appends; any other number must be a row that already exists, as fill() provides.
    if (row == -1) {
        row = m_pTable->rowCount();
        m_pTable->setRowCount(row + 1);
    }
    // The hidden item identifies the row for its three widgets. A stored row number would go stale
    // once a row above is deleted, whereas the table can always tell the item's current row: after
    // row 2 is removed, the widgets of row 5 resolve to 4.
    auto *identity = new QTableWidgetItem();
    identity->setData(ddlTypeMappingIdRole, cppType);
    m_pTable->setItem(row, column_id, identity);
    auto *blank = new QTableWidgetItem();
    blank->setFlags(Qt::ItemIsEnabled);
    m_pTable->setItem(row, column_blank, blank);
    const QVariant rowId = QVariant::fromValue(identity);

    auto *cppEdit = new QLineEdit(m_pTable);
    cppEdit->setProperty(ddlTypeMappingRowProperty, rowId);
    connect(cppEdit, SIGNAL(textChanged(const QString &)), this, SLOT(doColCppTypeChanged(const QString &)));
    connect(cppEdit, SIGNAL(returnPressed()), this, SLOT(doColCppTypeReturnPressed()));
    cppEdit->setFrame(false);
    cppEdit->setText(cppType);
    // The first row's C++ type is fixed and its delete button is disabled; only its SQL type can
    // be edited.
    cppEdit->setEnabled(row != 0);
    m_pTable->setCellWidget(row, column_cpp, cppEdit);

    auto *sqlEdit = new QLineEdit(m_pTable);
    sqlEdit->setProperty(ddlTypeMappingRowProperty, rowId);
    connect(sqlEdit, SIGNAL(textChanged(const QString &)), this, SLOT(doColSqlTypeChanged(const QString &)));
    connect(sqlEdit, SIGNAL(returnPressed()), this, SLOT(doColSqlTypeReturnPressed()));
    sqlEdit->setFrame(false);
    sqlEdit->setText(sqlType);
    m_pTable->setCellWidget(row, column_sql, sqlEdit);

    auto *deleteButton = new QPushButton(m_pTable);
    deleteButton->setProperty(ddlTypeMappingRowProperty, rowId);
    connect(deleteButton, SIGNAL(clicked()), this, SLOT(doBtnDeleteClicked()));
    deleteButton->setIcon(QIcon(QStringLiteral(":/ddl_export/images/delete.png")));
    deleteButton->setEnabled(row != 0);
    m_pTable->setCellWidget(row, column_delete, deleteButton);
}

void ddl_export_type_mapping::fill()
{
    initTableWidget();
    if (!m_pTable)
        return;
    const tools::scoped_in_event filling(m_bFilling, true, -1);
    m_pTable->setUpdatesEnabled(false);
    // Room for all pairs plus the empty row. Pairs with an empty side are skipped, so rows may be
    // left over: 5 pairs with one incomplete give 6 rows, of which 4 pairs and the empty row use
    // 5, and the loop below drops the last.
    m_pTable->setRowCount(static_cast<int>(m_lstTypeMapping.count()) + 1);
    // Remembers an explicit hide, so that a table its owner had hidden stays hidden after the
    // fill.
    const bool hidden = m_pTable->isHidden();
    m_pTable->hide();
    int row = 0;
    for (const auto &pair : m_lstTypeMapping) {
        if (!pair.first.isEmpty() && !pair.second.isEmpty())
            addTableRow(pair.first, pair.second, row++);
    }
    addTableRow(QString(), QString(), row++);
    while (m_pTable->rowCount() > row)
        m_pTable->removeRow(m_pTable->rowCount() - 1);
    m_pTable->setUpdatesEnabled(true);
    if (!hidden)
        m_pTable->show();
    resizeTableWidget();
    checkTableRowNew();
}

QString ddl_export_type_mapping::getTextByRow(int row, int column) const
{
    const auto *edit = m_pTable && row >= 0 ? qobject_cast<QLineEdit *>(m_pTable->cellWidget(row, column))
                                            : nullptr;
    return edit ? edit->text() : QString();
}

void ddl_export_type_mapping::file()
{
    m_lstTypeMapping.clear();
    for (int row = 0; m_pTable && row < m_pTable->rowCount(); ++row) {
        const QString cppType = getTextByRow(row, column_cpp);
        const QString sqlType = getTextByRow(row, column_sql);
        if (!cppType.isEmpty() && !sqlType.isEmpty() && !m_lstTypeMapping.contains(cppType))
            m_lstTypeMapping.insert(cppType, sqlType);
    }
}

void ddl_export_type_mapping::clear()
{
    m_lstTypeMapping.clear();
    clearTableWidget();
}

void ddl_export_type_mapping::checkTableRowNew()
{
    // Static, so the guard is shared by all editors; it stops a nested call while a row is being
    // added.
    static bool bInEvent = false;
    if (bInEvent)
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    // In a table without rows this asks for row -1, which yields an empty text, and no row is
    // added.
    if (m_pTable && !getCppTypeByRow(m_pTable->rowCount() - 1).isEmpty())
        addTableRow(QString(), QString(), -1);
    // The empty row at the end is not counted: 38 rows show as "(37)".
    if (m_pGroupBox)
        m_pGroupBox->setTitle(m_sTitle + QStringLiteral(" (")
                              + QString::number(m_pTable ? m_pTable->rowCount() - 1 : -1)
                              + QStringLiteral(")"));
}

QString ddl_export_type_mapping::getCppTypeByRow(int row) const
{
    return getTextByRow(row, column_cpp);
}

void ddl_export_type_mapping::clearTableWidgetRow(int row)
{
    if (QTableWidgetItem *identity = m_pTable ? m_pTable->item(row, column_id) : nullptr)
        identity->setData(ddlTypeMappingIdRole, QVariant());
}

void ddl_export_type_mapping::clearTableWidget()
{
    if (!m_pTable)
        return;
    // From the bottom up, so that the numbers of the rows still to be removed stay valid.
    for (int row = m_pTable->rowCount() - 1; row >= 0; --row) {
        clearTableWidgetRow(row);
        m_pTable->removeRow(row);
    }
    m_pTable->setRowCount(0);
}

// Relies on sender(), so it gives a row only when called from a slot that a widget's signal has
// started. It also returns -1 during fill(), which turns the text slots into no-ops there.
int ddl_export_type_mapping::getSenderRow() const
{
    const QObject *source = sender();
    if (m_bFilling || !m_pTable || !source)
        return -1;
    const auto *identity = source->property(ddlTypeMappingRowProperty).value<QTableWidgetItem *>();
    return identity ? m_pTable->row(identity) : -1;
}

void ddl_export_type_mapping::doColCppTypeChanged(const QString &)
{
    if (getSenderRow() >= 0)
        checkTableRowNew();
}

void ddl_export_type_mapping::doColSqlTypeChanged(const QString &)
{
    if (getSenderRow() >= 0)
        checkTableRowNew();
}

void ddl_export_type_mapping::doColCppTypeReturnPressed()
{
    const int row = getSenderRow();
    if (QWidget *edit = row >= 0 ? m_pTable->cellWidget(row, column_sql) : nullptr)
        edit->setFocus(Qt::OtherFocusReason);
}

void ddl_export_type_mapping::doColSqlTypeReturnPressed()
{
    const int row = getSenderRow();
    auto *edit = row >= 0 ? qobject_cast<QLineEdit *>(m_pTable->cellWidget(row + 1, column_cpp)) : nullptr;
    if (!edit)
        return;
    // The blank column is used because the type columns hold widgets and no items, and the
    // identity column is hidden.
    m_pTable->scrollToItem(m_pTable->item(row + 1, column_blank), QAbstractItemView::EnsureVisible);
    edit->setFocus(Qt::OtherFocusReason);
}

void ddl_export_type_mapping::doBtnDeleteClicked()
{
    const int row = getSenderRow();
    if (row < 0)
        return;
    // A row without a C++ type stays, which protects the empty row at the end from its own delete
    // button.
    if (!getCppTypeByRow(row).isEmpty()) {
        clearTableWidgetRow(row);
        m_pTable->removeRow(row);
    }
    checkTableRowNew();
}

void ddl_export_type_mapping::doVScrollVisibilityChanged(QObject *, bool)
{
    resizeTableWidget();
}

void ddl_export_type_mapping::resizeTableWidget()
{
    if (!m_pTable)
        return;
    const tools::wait_cursor waiting;
    m_pTable->resizeRowsToContents();
    m_pTable->resizeColumnsToContents();
    // The two type columns share what the others leave. With a width of 505, a visible scroll bar
    // of 15 and side columns of 10 and 30, room is 445 and each gets 222. At 10 or less they keep
    // the width of their contents.
    int room = m_pTable->width() - 5;
    const QScrollBar *scrollBar = m_pTable->verticalScrollBar();
    if (scrollBar && scrollBar->isVisible())
        room -= scrollBar->width();
    room -= m_pTable->columnWidth(column_blank) + m_pTable->columnWidth(column_delete);
    if (room > 10) {
        m_pTable->setColumnWidth(column_cpp, room / 2);
        m_pTable->setColumnWidth(column_sql, room / 2);
    }
}

} // namespace view
