/*
 * Edits an owner's key and value pairs in a table that ends with a blank row for the next pair.
 * fill() reads the pairs and builds or reuses one row for each pair shown; file() empties the
 * owner and writes back the rows that have both texts. Each row's widgets carry a pointer to the
 * row's identity item, from which the slots find the current row after others have been removed.
 * While fill() runs, m_bInEvent keeps the slots from reacting to its own changes.
 */
#include "core/view/editors/key_value_params.h"

#include "core/tools/scoped_in_event.h"
#include "core/view/editors/editor_table.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace view {

namespace {

// These values are column positions and must keep the order of the headers given in
// setUpTableWidget().
enum key_value_column { kv_col_id = 0, kv_col_blank = 1, kv_col_key = 2, kv_col_value = 3, kv_col_delete = 4 };
constexpr int kv_identity_role = Qt::UserRole + 1;

} // namespace

key_value_params::key_value_params(QTableWidget *pTableWidget, QGroupBox *pGroupBox,
                                   const QString &sGroupBoxTitle)
    : QObject(nullptr), m_pTableWidget(pTableWidget), m_pGroupBox(pGroupBox),
      m_sGroupBoxTitle(sGroupBoxTitle)
{
}

key_value_params::~key_value_params() = default;

void key_value_params::initTableWidget()
{
    clearTableWidget();
    setUpTableWidget();
}

void key_value_params::setUpTableWidget()
{
    if (!m_pTableWidget)
        return;
    editor_table::setUpColumns(m_pTableWidget,
                               {QStringLiteral("[ID]"), QStringLiteral(" "), tr("Key"), tr("Value"), QStringLiteral(" ")},
                               {kv_col_id});
    // fill() comes through here each time, so the test keeps a second filter from being installed
    // on the same scroll bar.
    if (!m_pEventFilter)
        m_pEventFilter = editor_table::watchVerticalScrollBar(this, m_pTableWidget);
}

void key_value_params::clearTableWidget()
{
    if (!m_pTableWidget)
        return;
    editor_table::removeAllRows(m_pTableWidget, [this](int row) { clearTableWidgetRow(row); });
}

void key_value_params::clearTableWidgetRow(int row)
{
    if (!m_pTableWidget)
        return;
    if (QTableWidgetItem *pIdentity = m_pTableWidget->item(row, kv_col_id))
        pIdentity->setData(kv_identity_role, QVariant());
}

void key_value_params::clear()
{
    // Leaves no blank row behind, unlike fill(): until the next fill there is nothing to type
    // into.
    releaseOwner();
    clearTableWidget();
}

// A refill builds its rows on the widgets that the rows already hold: making
// and styling new ones is most of a fill.
void key_value_params::fill()
{
    if (!m_pTableWidget)
        return;
    setUpTableWidget();
    tools::scoped_in_event filling(m_bInEvent, true, -1);
    const type_pairs pairs = readOwnerPairs();
    m_pTableWidget->setUpdatesEnabled(false);
    // One row more than there are pairs, for the blank one. With 6 rows present and 3 pairs, rows
    // is 4: rows 5 and 4 lose their identity data, the table is cut to 4, and rows 0 to 2 take the
    // pairs.
    const int rows = static_cast<int>(pairs.size()) + 1;
    for (int surplus = m_pTableWidget->rowCount() - 1; surplus >= rows; --surplus)
        clearTableWidgetRow(surplus);
    m_pTableWidget->setRowCount(rows);
    // isHidden() tells whether the table itself was hidden, whatever its parents' state, so a list
    // the user has collapsed does not reappear after a refill.
    const bool bWasHidden = m_pTableWidget->isHidden();
    m_pTableWidget->hide();
    int row = 0;
    for (const auto &pair : pairs) {
        if (!isPairShown(pair.first, pair.second))
            continue;
        addTableRow(pair.first, pair.second, row);
        ++row;
    }
    // The blank row follows the last pair shown, which may be earlier than planned. With 3 pairs
    // of which one is not shown, it lands on row 2, and the loop below removes row 3.
    addTableRow(QString(), QString(), row);
    for (int surplus = m_pTableWidget->rowCount() - 1; surplus > row; --surplus) {
        clearTableWidgetRow(surplus);
        m_pTableWidget->removeRow(surplus);
    }
    m_pTableWidget->setUpdatesEnabled(true);
    if (!bWasHidden)
        m_pTableWidget->show();
    resizeTableWidget();
    checkTableRowNew();
}

void key_value_params::file()
{
    if (!hasOwner() || !m_pTableWidget)
        return;
    // The owner is emptied first, so pairs whose rows were deleted disappear. The test above must
    // precede this, or a missing table would wipe the pairs.
    clearOwnerPairs();
    for (int row = 0; row < m_pTableWidget->rowCount(); ++row) {
        const QLineEdit *pKey = lineEditAt(row, kv_col_key);
        const QLineEdit *pValue = lineEditAt(row, kv_col_value);
        // A row needs both texts to be written. This passes over the blank last row, and also a
        // key whose value is still empty, which is then absent from the owner.
        if (!pKey || !pValue || pKey->text().isEmpty() || pValue->text().isEmpty())
            continue;
        writeOwnerPair(pKey->text(), pValue->text());
    }
}

QLineEdit *key_value_params::createLineEdit(const QVariant &rowId, bool bKey, const QString &text)
{
    auto *pLineEdit = new QLineEdit(m_pTableWidget);
    if (bKey)
        setKeyInputRule(pLineEdit);
    else
        setValueInputRule(pLineEdit);
    pLineEdit->setProperty(rowProperty(), rowId);
    if (bKey) {
        connect(pLineEdit, SIGNAL(textChanged(const QString &)), this, SLOT(doColKeyChanged(const QString &)));
        connect(pLineEdit, SIGNAL(returnPressed()), this, SLOT(doColKeyReturnPressed()));
    } else {
        connect(pLineEdit, SIGNAL(textChanged(const QString &)), this, SLOT(doColValueChanged(const QString &)));
        connect(pLineEdit, SIGNAL(returnPressed()), this, SLOT(doColValueReturnPressed()));
    }
    pLineEdit->setFrame(false);
    // Set after the signals are connected, so a non-empty text emits textChanged; during a fill
    // the slot ignores it because of m_bInEvent.
    pLineEdit->setText(text);
    return pLineEdit;
}

void key_value_params::addTableRow(const QString &key, const QString &value, int row)
{
    if (!m_pTableWidget)
        return;
    // A negative row means append: with 3 rows, the new one gets index 3 and the count becomes 4.
    // Otherwise the row must exist already, and its widgets are reused if it has them.
    if (row < 0) {
        row = m_pTableWidget->rowCount();
        m_pTableWidget->setRowCount(row + 1);
    } else if (refillRow(key, value, row)) {
        return;
    }
    auto *pIdentity = new QTableWidgetItem();
    pIdentity->setData(kv_identity_role, key);
    m_pTableWidget->setItem(row, kv_col_id, pIdentity);
    auto *pBlank = new QTableWidgetItem();
    // Enabled only, so the cell can be neither edited nor selected.
    pBlank->setFlags(Qt::ItemIsEnabled);
    m_pTableWidget->setItem(row, kv_col_blank, pBlank);
    const QVariant rowId = QVariant::fromValue(pIdentity);

    m_pTableWidget->setCellWidget(row, kv_col_key, createLineEdit(rowId, true, key));
    m_pTableWidget->setCellWidget(row, kv_col_value, createLineEdit(rowId, false, value));

    auto *pDelete = new QPushButton(m_pTableWidget);
    pDelete->setProperty(rowProperty(), rowId);
    connect(pDelete, SIGNAL(clicked()), this, SLOT(doBtnDeleteClicked()));
    pDelete->setIcon(QIcon(QStringLiteral(":/images/delete.png")));
    m_pTableWidget->setCellWidget(row, kv_col_delete, pDelete);
}

// The row's widgets point to its identity item, which stays: it takes the
// key that a new item would hold.
bool key_value_params::refillRow(const QString &key, const QString &value, int row)
{
    QTableWidgetItem *pIdentity = m_pTableWidget->item(row, kv_col_id);
    QLineEdit *pKey = lineEditAt(row, kv_col_key);
    QLineEdit *pValue = lineEditAt(row, kv_col_value);
    // A row just added by setRowCount() has no items or widgets yet. False tells addTableRow() to
    // build the whole row; a partly built row is treated the same way.
    if (!pIdentity || !m_pTableWidget->item(row, kv_col_blank) || !pKey || !pValue
        || !qobject_cast<QPushButton *>(m_pTableWidget->cellWidget(row, kv_col_delete)))
        return false;
    pIdentity->setData(kv_identity_role, key);
    editor_table::setLineText(pKey, key);
    editor_table::setLineText(pValue, value);
    return true;
}

void key_value_params::checkTableRowNew()
{
    bool &bInEvent = rowNewGuard();
    // Adding a row below can set off text signals that lead back here; the guard ends such a
    // nested call at once.
    if (bInEvent)
        return;
    tools::scoped_in_event guard(bInEvent, true, -1);
    if (!m_pTableWidget)
        return;
    // Typing the first character of a key into the last row adds a fresh blank row beneath it. A
    // value alone does not.
    if (!getKeyRow(m_pTableWidget->rowCount() - 1).isEmpty())
        addTableRow(QString(), QString(), -1);
    // The blank row is not counted: 4 rows give "(3)" after the title.
    if (m_pGroupBox)
        m_pGroupBox->setTitle(m_sGroupBoxTitle + QStringLiteral(" (")
                              + QString::number(m_pTableWidget->rowCount() - 1) + QStringLiteral(")"));
}

QLineEdit *key_value_params::lineEditAt(int row, int column) const
{
    if (!m_pTableWidget || row < 0 || row >= m_pTableWidget->rowCount())
        return nullptr;
    return qobject_cast<QLineEdit *>(m_pTableWidget->cellWidget(row, column));
}

QString key_value_params::getKeyRow(int row) const
{
    // An empty table makes checkTableRowNew() ask for row -1; the empty answer means that no row
    // is appended.
    if (!m_pTableWidget || row == -1)
        return QStringLiteral("");
    const QLineEdit *pKey = lineEditAt(row, kv_col_key);
    return pKey ? pKey->text() : QString();
}

int key_value_params::senderRow() const
{
    const QObject *pSender = sender();
    if (!pSender)
        return -1;
    // The row is looked up through the item and not stored as a number, because numbers shift:
    // once row 1 is deleted, the widgets of row 2 get 1 from here. The result is -1 when there is
    // no sender or the item is not in this table.
    auto *pIdentity = pSender->property(rowProperty()).value<QTableWidgetItem *>();
    if (!pIdentity || pIdentity->tableWidget() != m_pTableWidget)
        return -1;
    return m_pTableWidget->row(pIdentity);
}

void key_value_params::doColKeyChanged(const QString &text)
{
    Q_UNUSED(text);
    if (!m_bInEvent)
        checkTableRowNew();
}

void key_value_params::doColValueChanged(const QString &text)
{
    Q_UNUSED(text);
    if (!m_bInEvent)
        checkTableRowNew();
}

void key_value_params::doColKeyReturnPressed()
{
    if (m_bInEvent || !m_pTableWidget)
        return;
    if (QLineEdit *pValue = lineEditAt(senderRow(), kv_col_value))
        pValue->setFocus(Qt::OtherFocusReason);
}

void key_value_params::doColValueReturnPressed()
{
    if (m_bInEvent || !m_pTableWidget)
        return;
    const int row = senderRow();
    if (row < 0)
        return;
    // On the last row there is no next key field, so Enter does nothing.
    QLineEdit *pNextKey = lineEditAt(row + 1, kv_col_key);
    if (!pNextKey)
        return;
    // Scrolls by the blank column's item, since the key column holds a widget and no item.
    m_pTableWidget->scrollToItem(m_pTableWidget->item(row + 1, kv_col_blank), QAbstractItemView::EnsureVisible);
    pNextKey->setFocus(Qt::OtherFocusReason);
}

void key_value_params::doBtnDeleteClicked()
{
    if (m_bInEvent || !m_pTableWidget)
        return;
    const int row = senderRow();
    // A row without a key is kept, which protects the blank row at the end from its own delete
    // button.
    if (row >= 0 && !getKeyRow(row).isEmpty()) {
        clearTableWidgetRow(row);
        m_pTableWidget->removeRow(row);
    }
    checkTableRowNew();
}

void key_value_params::doVScrollVisibilityChanged(QObject *obj, bool bVisible)
{
    Q_UNUSED(obj);
    Q_UNUSED(bVisible);
    // A scroll bar that appears or goes changes the width left for the columns.
    resizeTableWidget();
}

void key_value_params::resizeTableWidget()
{
    editor_table::fitColumns(m_pTableWidget, {kv_col_blank, kv_col_delete}, {kv_col_key, kv_col_value});
    editor_table::fitHeightToRows(m_pTableWidget, growsUptoPage());
}

void key_value_params::setKeyInputRule(QLineEdit *pKey) const
{
    // No restriction here: the key field takes any text. createLineEdit() calls this before it
    // sets the text.
    Q_UNUSED(pKey);
}

void key_value_params::setValueInputRule(QLineEdit *pValue) const
{
    Q_UNUSED(pValue);
}

} // namespace view
