/*
 * Moves type pairs between an ordered mapping and the line edits of a table: fill() writes the
 * rows and file() reads them back. What the user types stays in the widgets, and the mapping keeps
 * its old content until file() runs. The editors and the button of a row carry a pointer to the
 * row's hidden item, from which a slot works out the current row. m_bFilling silences the editor
 * and button slots while fill() sets texts; outside it, text changes lead to checkTableRowNew().
 */
#include "import_type_mapping.h"

#include "core/tools/event_filter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

// Lets the item pointer travel through a QVariant, as the dynamic property of the row widgets
// needs.
Q_DECLARE_METATYPE(QTableWidgetItem *)

namespace view {
namespace {

// Holds the row's hidden item instead of a row number, which would be out of date once a row above
// is removed.
const char *const typeMappingRowProperty = "TVL_TABLE_TYPE_MAPPING_KEY_ROW_ID";

// The order must match the header labels and the column count of 5 set in initTableWidget().
enum type_mapping_column { rowIdColumn, markColumn, sqlTypeColumn, cppTypeColumn, deleteColumn };

// The texts live in cell widgets, not in table items. A row out of range or a cell without a line
// edit gives an empty string.
QString typeMappingCellText(const QTableWidget *table, int row, int column)
{
    const auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(row, column));
    return edit ? edit->text() : QString();
}

} // namespace

import_type_mapping::import_type_mapping(QTableWidget *table, QGroupBox *groupBox, const QString &baseTitle,
                                         const QString &deleteIcon)
    : m_pTable(table), m_pGroupBox(groupBox), m_sBaseTitle(baseTitle), m_sDeleteIcon(deleteIcon)
{
}

import_type_mapping::~import_type_mapping() = default;

void import_type_mapping::initTableWidget()
{
    if (!m_pTable)
        return;
    clearTableWidget();
    m_pTable->setAlternatingRowColors(true);
    m_pTable->verticalHeader()->setVisible(false);
    m_pTable->setColumnCount(5);
    m_pTable->setHorizontalHeaderLabels({QStringLiteral("[ID]"), QStringLiteral(" "), tr("SQL type"),
                                         tr("C++ type"), QStringLiteral(" ")});
    m_pTable->setColumnHidden(rowIdColumn, true);
    m_pTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // fill() comes through here on every call; stopping once the filter exists keeps the resize
    // slot from being connected again.
    if (m_pEventFilter)
        return;
    m_pEventFilter = new tools::event_filter(this);
    if (QScrollBar *scrollBar = m_pTable->verticalScrollBar())
        scrollBar->installEventFilter(m_pEventFilter);
    connect(m_pEventFilter, &tools::event_filter::onVisibilityChanged, this,
            &import_type_mapping::doVScrollVisibilityChanged);
}

void import_type_mapping::fill()
{
    initTableWidget();
    if (!m_pTable)
        return;
    // The text slots return early while this is set, so the check for a new empty row is made
    // once, at the end, and not for each text.
    const tools::scoped_in_event filling(m_bFilling, true, -1);
    const int pairs = static_cast<int>(m_lstTypeMapping.count());
    m_pTable->setUpdatesEnabled(false);
    m_pTable->setRowCount(pairs + 1);
    // isHidden() is false for a table whose dialog is merely not shown yet, so the table stays
    // hidden afterwards only if it had been hidden itself.
    const bool wasHidden = m_pTable->isHidden();
    m_pTable->hide();
    int row = -1;
    for (const auto &pair : m_lstTypeMapping) {
        if (pair.first.isEmpty() || pair.second.isEmpty())
            continue;
        addTableRow(pair.second, pair.first, ++row);
    }
    addTableRow(QString(), QString(), row + 1);
    // Skipped pairs leave spare rows. With 4 pairs, one lacking a side, 5 rows are made, rows 0 to
    // 2 are filled, row 3 is the empty one, and this loop removes row 4.
    for (int extra = pairs; extra >= row + 2; --extra)
        m_pTable->removeRow(extra);
    m_pTable->setUpdatesEnabled(true);
    if (!wasHidden)
        m_pTable->show();
    resizeTableWidget();
    checkTableRowNew();
}

void import_type_mapping::file()
{
    if (!m_pTable)
        return;
    // The old mapping goes first, so a row with just one side filled in is dropped from it, as is
    // the empty last row.
    m_lstTypeMapping.clear();
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        const QString sqlType = typeMappingCellText(m_pTable, row, sqlTypeColumn);
        const QString cppType = typeMappingCellText(m_pTable, row, cppTypeColumn);
        if (!sqlType.isEmpty() && !cppType.isEmpty() && !m_lstTypeMapping.contains(sqlType))
            m_lstTypeMapping.insert(sqlType, cppType);
    }
}

void import_type_mapping::setListOfTypeMapping(const type_mapping &mapping)
{
    if (&mapping != &m_lstTypeMapping)
        m_lstTypeMapping = mapping;
}

void import_type_mapping::clear()
{
    m_lstTypeMapping.clear();
    clearTableWidget();
}

void import_type_mapping::resizeTableWidget()
{
    if (!m_pTable)
        return;
    const tools::wait_cursor waiting;
    m_pTable->resizeRowsToContents();
    m_pTable->resizeColumnsToContents();
    // At a width of 605 with a 15 pixel scroll bar and 50 pixels for the mark and delete columns,
    // 535 remain and both type columns get 267. With 10 or less left, the widths fitted to the
    // contents stay.
    int free = m_pTable->width() - 5;
    const QScrollBar *scrollBar = m_pTable->verticalScrollBar();
    if (scrollBar && scrollBar->isVisible())
        free -= scrollBar->width();
    free -= m_pTable->columnWidth(markColumn) + m_pTable->columnWidth(deleteColumn);
    if (free <= 10)
        return;
    m_pTable->setColumnWidth(sqlTypeColumn, free / 2);
    m_pTable->setColumnWidth(cppTypeColumn, free / 2);
}

void import_type_mapping::addTableRow(const QString &cppType, const QString &sqlType, int row)
{
    if (!m_pTable)
        return;
    if (row == -1) {
        m_pTable->setRowCount(m_pTable->rowCount() + 1);
        row = m_pTable->rowCount() - 1;
    }
    auto *rowItem = new QTableWidgetItem();
    rowItem->setData(Qt::UserRole + 1, sqlType);
    m_pTable->setItem(row, rowIdColumn, rowItem);
    auto *mark = new QTableWidgetItem();
    // Leaves out the editable flag, since every edit trigger of the table is on and a click would
    // otherwise open an editor here.
    mark->setFlags(Qt::ItemIsEnabled);
    m_pTable->setItem(row, markColumn, mark);
    const QVariant rowId = QVariant::fromValue(rowItem);

    auto *sqlEdit = new QLineEdit(m_pTable);
    sqlEdit->setProperty(typeMappingRowProperty, rowId);
    connect(sqlEdit, &QLineEdit::textChanged, this, &import_type_mapping::doColSqlTypeChanged);
    connect(sqlEdit, &QLineEdit::returnPressed, this, &import_type_mapping::doColSqlTypeReturnPressed);
    sqlEdit->setFrame(false);
    sqlEdit->setText(sqlType);
    m_pTable->setCellWidget(row, sqlTypeColumn, sqlEdit);

    auto *cppEdit = new QLineEdit(m_pTable);
    cppEdit->setProperty(typeMappingRowProperty, rowId);
    connect(cppEdit, &QLineEdit::textChanged, this, &import_type_mapping::doColCppTypeChanged);
    connect(cppEdit, &QLineEdit::returnPressed, this, &import_type_mapping::doColCppTypeReturnPressed);
    cppEdit->setFrame(false);
    // The SQL edit is already in its cell at this point. Outside fill(), appending a row with both
    // types therefore sets off checkTableRowNew() here, which finds the last row in use and adds
    // the next empty one.
    cppEdit->setText(cppType);
    m_pTable->setCellWidget(row, cppTypeColumn, cppEdit);

    auto *remove = new QPushButton(m_pTable);
    remove->setProperty(typeMappingRowProperty, rowId);
    connect(remove, &QPushButton::clicked, this, &import_type_mapping::doBtnDeleteClicked);
    remove->setIcon(QIcon(m_sDeleteIcon));
    m_pTable->setCellWidget(row, deleteColumn, remove);
}

void import_type_mapping::clearTableWidget()
{
    if (!m_pTable)
        return;
    // Runs from the bottom up, so removing a row does not shift those still to be visited.
    for (int row = m_pTable->rowCount() - 1; row >= 0; --row) {
        clearTableWidgetRow(row);
        m_pTable->removeRow(row);
    }
    m_pTable->setRowCount(0);
}

void import_type_mapping::clearTableWidgetRow(int row)
{
    if (!m_pTable)
        return;
    if (QTableWidgetItem *rowItem = m_pTable->item(row, rowIdColumn))
        rowItem->setData(Qt::UserRole + 1, QVariant());
}

QString import_type_mapping::getSqlTypeByRow(int row) const
{
    if (row == -1 || !m_pTable)
        return QString();
    return typeMappingCellText(m_pTable, row, sqlTypeColumn);
}

void import_type_mapping::checkTableRowNew()
{
    // One guard for every editor: adding a row sets texts, whose slots land here.
    static bool bInEvent = false;
    if (bInEvent)
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    if (!m_pTable)
        return;
    // Only the SQL type of the last row counts. When the user starts typing in the last of 3 rows,
    // a fourth is added and the title shows 3.
    if (!getSqlTypeByRow(m_pTable->rowCount() - 1).isEmpty())
        addTableRow(QString(), QString(), -1);
    if (m_pGroupBox)
        m_pGroupBox->setTitle(m_sBaseTitle + QStringLiteral(" (") + QString::number(m_pTable->rowCount() - 1)
                              + QLatin1Char(')'));
}

int import_type_mapping::senderRow() const
{
    // sender() is null when the call does not come from a slot run by a signal; the result is then
    // -1.
    const QObject *origin = sender();
    if (!origin || !m_pTable)
        return -1;
    auto *rowItem = origin->property(typeMappingRowProperty).value<QTableWidgetItem *>();
    return rowItem && rowItem->tableWidget() == m_pTable ? m_pTable->row(rowItem) : -1;
}

void import_type_mapping::doColSqlTypeChanged(const QString &)
{
    if (!m_bFilling && m_pTable)
        checkTableRowNew();
}

void import_type_mapping::doColCppTypeChanged(const QString &)
{
    if (!m_bFilling && m_pTable)
        checkTableRowNew();
}

void import_type_mapping::doColSqlTypeReturnPressed()
{
    if (m_bFilling || !m_pTable)
        return;
    const int row = senderRow();
    if (QWidget *cppEdit = row < 0 ? nullptr : m_pTable->cellWidget(row, cppTypeColumn))
        cppEdit->setFocus(Qt::OtherFocusReason);
}

void import_type_mapping::doColCppTypeReturnPressed()
{
    if (m_bFilling || !m_pTable)
        return;
    const int row = senderRow();
    // The last row has no next one to move to, so the focus stays where it is: with 3 rows, row 2
    // stops here.
    if (row < 0 || row + 1 >= m_pTable->rowCount())
        return;
    QWidget *nextSqlEdit = m_pTable->cellWidget(row + 1, sqlTypeColumn);
    if (!qobject_cast<QLineEdit *>(nextSqlEdit))
        return;
    m_pTable->scrollToItem(m_pTable->item(row + 1, markColumn), QAbstractItemView::EnsureVisible);
    nextSqlEdit->setFocus(Qt::OtherFocusReason);
}

void import_type_mapping::doBtnDeleteClicked()
{
    if (m_bFilling || !m_pTable)
        return;
    const int row = senderRow();
    // A row without an SQL type is kept, which protects the empty last row. An unknown sender
    // gives row -1, whose text is empty, so nothing is removed then either.
    if (!getSqlTypeByRow(row).isEmpty()) {
        clearTableWidgetRow(row);
        m_pTable->removeRow(row);
    }
    checkTableRowNew();
}

void import_type_mapping::doVScrollVisibilityChanged(QObject *, bool)
{
    // A scroll bar that appears or goes changes the width left for the two type columns, so it is
    // divided again.
    resizeTableWidget();
}

} // namespace view
