/*
 * Runs the life of the rows in a table whose cells hold live widgets, while virtual methods supply
 * the widgets and the model objects. Column 0 holds an identity item carrying the row's object,
 * and placed cell widgets store a pointer to that item, so a slot gets from its sender to the
 * current row however rows have shifted. An edit runs from a widget signal through
 * doCustomCellChanged() to setNewObject() and checkTableRowNew(), which keeps an empty row at the
 * end. init() has to come before rows are built, as it creates the focus filter for the name
 * editors.
 */
#include "core/view/editors/row_grid_params.h"

#include "core/model/project/entity.h"
#include "core/model/support/persistable.h"
#include "core/tools/event_filter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/validator_helper.h"
#include "core/view/editors/editor_table.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace view {

namespace {

// Equals 257, since Qt::UserRole is 256. It serves both the object on an identity item and the
// value of a combo box entry, so combo box models must store their values under it.
constexpr int row_grid_identity_role = Qt::UserRole + 1;
constexpr int row_grid_col_id = 0;
constexpr int row_grid_col_icon = 1;
constexpr int row_grid_col_name = 3;
constexpr int row_grid_refill_rows = 4;
constexpr int row_grid_refill_interval = 50;
const char *const row_grid_row_property = "TVL_TABLE_KEY_ROW_ID";

} // namespace

// The QObject parent is null, so neither the table nor the group box deletes the grid. init() is
// left to the subclass constructor because it can reach prepareRowWidget(), which is still pure
// virtual while this constructor runs.
row_grid_params::row_grid_params(QTableWidget *pTableWidget, QGroupBox *pGroupBox,
                                 const QString &sGroupBoxTitle, grid_values values)
    : QObject(nullptr), m_pTableWidget(pTableWidget), m_pGroupBox(pGroupBox),
      m_sGroupBoxTitle(sGroupBoxTitle), m_timerCheckQueue(this), m_values(std::move(values))
{
}

row_grid_params::~row_grid_params()
{
    m_timerCheckQueue.stop();
}

void row_grid_params::init()
{
    if (!m_pFocusEventFilter) {
        m_pFocusEventFilter = new tools::event_filter(this);
        connect(m_pFocusEventFilter, SIGNAL(onFocusChanged(QObject *, bool)), this,
                SLOT(doFocusChanged(QObject *, bool)));
    }
    connect(&m_timerCheckQueue, SIGNAL(timeout()), this, SLOT(doTimerCheckQueue()));
    // An interval of 0 fires when the event loop next runs; otherwise the first batch of widgets
    // is made before init() returns.
    if (m_bDeferPools) {
        m_timerCheckQueue.setInterval(0);
        m_timerCheckQueue.start();
        return;
    }
    doTimerCheckQueue();
}

bool row_grid_params::m_bDeferPools = false;

// Saving the former value lets these scopes nest: when an inner one ends it puts back true, and
// the outer one goes on deferring.
row_grid_params::deferred_pools::deferred_pools() : m_bBefore(m_bDeferPools)
{
    m_bDeferPools = true;
}

row_grid_params::deferred_pools::~deferred_pools()
{
    m_bDeferPools = m_bBefore;
}

// Stopping the timer alone would not last, since fill() starts it again at its end; the next tick
// then finds the flag and returns before making widgets.
void row_grid_params::holdRowPool()
{
    m_bRowPoolHeld = true;
    m_timerCheckQueue.stop();
}

// Each tick is one-shot: the timer runs on only if the end of the method restarts it, so the event
// loop gets its turn between batches. With rowsPrepared 10, refillBelow 20 and one measured widget
// per row, the first call makes 10 + 4 = 14, the next two ticks bring 18 and 22, and the one after
// that leaves the timer stopped.
void row_grid_params::doTimerCheckQueue()
{
    m_timerCheckQueue.stop();
    if (m_bRowPoolHeld)
        return;
    if (!m_bRowPoolPrepared) {
        m_bRowPoolPrepared = true;
        for (int row = 0; row < m_values.rowsPrepared; ++row)
            prepareRowWidget();
    }
    if (measuringPoolCount() >= m_values.refillBelow)
        return;
    for (int row = 0; row < row_grid_refill_rows; ++row)
        prepareRowWidget();
    m_timerCheckQueue.setInterval(row_grid_refill_interval);
    m_timerCheckQueue.start();
}

void row_grid_params::initTableWidget()
{
    if (!m_pTableWidget)
        return;
    clearTableWidget();
    setUpTableWidget();
}

void row_grid_params::setUpTableWidget()
{
    editor_table::setUpColumns(m_pTableWidget, m_values.headers, m_values.hiddenColumns);
    // Fills come through here again and again; the test keeps them from adding another watch.
    if (!m_pEventFilter)
        m_pEventFilter = editor_table::watchVerticalScrollBar(this, m_pTableWidget);
}

void row_grid_params::fill()
{
    if (!m_pTableWidget)
        return;
    if (keepsRowWidgets())
        setUpTableWidget();
    else
        initTableWidget();
    resetListToDelete();
    // The table is rebuilt hidden: none of its changes is painted until it
    // shows the result.
    const bool bWasHidden = m_pTableWidget->isHidden();
    m_pTableWidget->hide();
    // Held until fill() returns, so that signals raised by writing values into the cells are not
    // taken for edits: doCustomCellChanged(), doCellReturnPressed() and doBtnDeleteClicked()
    // return early meanwhile.
    tools::scoped_in_event filling(m_bInEvent, true, -1);
    // One more than the objects read, for the empty row. With 5 objects, rows is 6, and a table of
    // 9 rows has rows 8 to 6 cleared before setRowCount() cuts them. If addObjectRows() then skips
    // two objects it answers 3, the empty row goes to index 3, and rows 5 and 4 are removed. Going
    // from the end keeps the remaining indexes valid.
    const int rows = readObjectsToShow() + 1;
    for (int surplus = m_pTableWidget->rowCount() - 1; surplus >= rows; --surplus)
        clearTableWidgetRow(surplus);
    m_pTableWidget->setRowCount(rows);
    const int emptyRow = addObjectRows();
    addEmptyRow(emptyRow);
    for (int surplus = m_pTableWidget->rowCount() - 1; surplus > emptyRow; --surplus) {
        clearTableWidgetRow(surplus);
        m_pTableWidget->removeRow(surplus);
    }
    // A table that was hidden before the fill stays hidden.
    if (!bWasHidden)
        m_pTableWidget->show();
    resizeTableWidget();
    // The last row is already the empty one here, so what this call adds is the new count in the
    // title.
    checkTableRowNew();
    // The rows just built may have drawn on the pools, so refilling starts after a short pause.
    m_timerCheckQueue.setInterval(row_grid_refill_interval);
    m_timerCheckQueue.start();
}

void row_grid_params::clear()
{
    dropLinks();
    resetListToDelete();
    clearTableWidget();
    // -1 means no current row, and moveSelectedRow() then does nothing to the table.
    m_iCurrentRow = -1;
}

void row_grid_params::clearTableWidget()
{
    if (!m_pTableWidget)
        return;
    editor_table::removeAllRows(m_pTableWidget, [this](int row) { clearTableWidgetRow(row); });
}

void row_grid_params::clearTableWidgetRow(int row)
{
    if (!m_pTableWidget)
        return;
    if (QTableWidgetItem *pIdentity = m_pTableWidget->item(row, row_grid_col_id))
        pIdentity->setData(row_grid_identity_role, QVariant());
    // disconnect() without arguments cuts every connection going out from the combo box, so one
    // that is about to be discarded can no longer report a change for a row without an object.
    for (const int column : m_values.comboColumns)
        if (QWidget *pCombo = m_pTableWidget->cellWidget(row, column))
            pCombo->disconnect();
    if (QLineEdit *pName = nameEditorAt(row))
        pName->removeEventFilter(m_pFocusEventFilter);
}

int row_grid_params::addRowItems(long id, const QVariant &object, int row)
{
    // A negative row appends: with 4 rows present the new index is 4 and the count becomes 5.
    if (row < 0) {
        row = m_pTableWidget->rowCount();
        m_pTableWidget->setRowCount(row + 1);
    }
    // A row shown again keeps its identity item, to which its widgets point:
    // it takes the text, object and flags that a new item would have. Its
    // picture item, the same in every row, is kept likewise. Flags are set
    // only when they differ: setting them tells the view of a change even
    // when they stay the same.
    if (QTableWidgetItem *pKept = m_pTableWidget->item(row, row_grid_col_id)) {
        if (const Qt::ItemFlags fresh = QTableWidgetItem().flags(); pKept->flags() != fresh)
            pKept->setFlags(fresh);
        pKept->setText(QString::number(id));
        pKept->setData(row_grid_identity_role, object);
    } else {
        auto *pIdentity = new QTableWidgetItem(QString::number(id));
        pIdentity->setData(row_grid_identity_role, object);
        m_pTableWidget->setItem(row, row_grid_col_id, pIdentity);
    }
    if (QTableWidgetItem *pKeptIcon = m_pTableWidget->item(row, row_grid_col_icon)) {
        if (pKeptIcon->flags() != Qt::ItemIsEnabled)
            pKeptIcon->setFlags(Qt::ItemIsEnabled);
        return row;
    }
    auto *pIcon = new QTableWidgetItem(icon(m_values.icon), QString());
    // Enabled alone leaves the picture neither selectable nor editable.
    pIcon->setFlags(Qt::ItemIsEnabled);
    m_pTableWidget->setItem(row, row_grid_col_icon, pIcon);
    return row;
}

// A widget already in its cell points to the row's identity item, which is
// never replaced while the row lives: it is left as it is.
void row_grid_params::setRowWidget(int row, int column, QWidget *pWidget)
{
    if (m_pTableWidget->cellWidget(row, column) != pWidget)
        placeRowWidget(row, column, pWidget);
}

// The identity item must already be in column 0, so addRowItems() comes first; without it the
// property would hold a null pointer and rowOf() would answer -1. setCellWidget() hands the widget
// over to the table.
void row_grid_params::placeRowWidget(int row, int column, QWidget *pWidget)
{
    pWidget->setProperty(row_grid_row_property,
                         QVariant::fromValue(m_pTableWidget->item(row, row_grid_col_id)));
    m_pTableWidget->setCellWidget(row, column, pWidget);
}

// The cell holds the container, but signals come from the check box inside it, so both get the
// pointer to the identity item. The container also gets a pointer to its check box, which
// checkBoxAt() reads back.
void row_grid_params::placeRowCheckBox(int row, int column, const type_centred_check_box &checkBox,
                                       const char *referenceProperty)
{
    checkBox.first->setProperty(row_grid_row_property,
                                QVariant::fromValue(m_pTableWidget->item(row, row_grid_col_id)));
    checkBox.second->setProperty(referenceProperty, QVariant::fromValue(checkBox.first));
    placeRowWidget(row, column, checkBox.second);
}

void row_grid_params::setRowNameEditor(int row, QLineEdit *pName)
{
    setRowWidget(row, row_grid_col_name, pName);
    // Qt keeps a filter once per object even when it is installed again, so an editor kept over
    // several fills does not report its focus twice.
    pName->installEventFilter(m_pFocusEventFilter);
}

QCheckBox *row_grid_params::checkBoxAt(int row, int column, const char *referenceProperty) const
{
    if (!m_pTableWidget)
        return nullptr;
    const QWidget *pContainer = m_pTableWidget->cellWidget(row, column);
    return pContainer ? pContainer->property(referenceProperty).value<QCheckBox *>() : nullptr;
}

int row_grid_params::comboValueAt(int row, int column) const
{
    const auto *pCombo = m_pTableWidget ? qobject_cast<const QComboBox *>(m_pTableWidget->cellWidget(row, column))
                                        : nullptr;
    // 0 also results when the box has no current entry, because an invalid variant converts to 0.
    return pCombo ? pCombo->currentData(row_grid_identity_role).toInt() : 0;
}

// Rows out of range give null, so callers may pass -1 or an index past the end;
// doCellReturnPressed() relies on this to stop after the last row.
QLineEdit *row_grid_params::nameEditorAt(int row) const
{
    if (!m_pTableWidget || row < 0 || row >= m_pTableWidget->rowCount())
        return nullptr;
    return qobject_cast<QLineEdit *>(m_pTableWidget->cellWidget(row, row_grid_col_name));
}

QTableWidgetItem *row_grid_params::identityOfSender() const
{
    const QObject *pSender = sender();
    if (!pSender || !m_pTableWidget)
        return nullptr;
    auto *pIdentity = pSender->property(row_grid_row_property).value<QTableWidgetItem *>();
    return pIdentity && pIdentity->tableWidget() == m_pTableWidget ? pIdentity : nullptr;
}

// The row is looked up at each call because a stored number would go stale: once row 2 is removed,
// a widget that answered 5 answers 4, while its identity item is the same.
int row_grid_params::rowOf(const QObject *pWidget) const
{
    if (!pWidget || !m_pTableWidget)
        return -1;
    auto *pIdentity = pWidget->property(row_grid_row_property).value<QTableWidgetItem *>();
    if (!pIdentity || pIdentity->tableWidget() != m_pTableWidget)
        return -1;
    return m_pTableWidget->row(pIdentity);
}

void row_grid_params::checkTableRowNew()
{
    // The guard stops re-entry, as building the empty row can set off widget signals that lead
    // back here.
    bool &bInEvent = rowNewGuard();
    if (bInEvent)
        return;
    tools::scoped_in_event guard(bInEvent, true, -1);
    if (!m_pTableWidget)
        return;
    if (rowObject(m_pTableWidget->rowCount() - 1))
        addEmptyRow(-1);
    // The empty row is not counted: a table of 7 rows shows "(6)".
    if (m_pGroupBox)
        m_pGroupBox->setTitle(m_sGroupBoxTitle + QStringLiteral(" (")
                              + QString::number(m_pTableWidget->rowCount() - 1) + QStringLiteral(")"));
}

void row_grid_params::doCellTextChanged(const QString &text)
{
    Q_UNUSED(text);
    // sender() still names the line edit in this direct call, so the row can be found from it.
    doCustomCellChanged();
}

// The first edit in the empty row gives it an object, after which checkTableRowNew() appends a
// fresh empty row. For a row that already has an object, only that final check runs.
void row_grid_params::doCustomCellChanged()
{
    bool &bInEvent = cellChangedGuard();
    if (bInEvent || m_bInEvent || !hasEntity() || !m_pTableWidget)
        return;
    tools::scoped_in_event guard(bInEvent, true, -1);
    QTableWidgetItem *pIdentity = identityOfSender();
    if (pIdentity && !rowObject(m_pTableWidget->row(pIdentity)))
        setNewObject(pIdentity);
    checkTableRowNew();
}

void row_grid_params::doCellReturnPressed()
{
    if (m_bInEvent || !m_pTableWidget)
        return;
    const int row = rowOf(sender());
    if (row < 0)
        return;
    // Moves to the next enabled name editor: Return in row 2 with row 3 disabled lands in row 4.
    // The search ends at the first row without an icon item or name editor.
    for (int next = row + 1;; ++next) {
        QLineEdit *pName = nameEditorAt(next);
        if (!m_pTableWidget->item(next, row_grid_col_icon) || !pName)
            return;
        if (pName->isEnabled()) {
            m_pTableWidget->scrollToItem(m_pTableWidget->item(next, row_grid_col_icon),
                                         QAbstractItemView::EnsureVisible);
            pName->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void row_grid_params::doFocusChanged(QObject *obj, bool bFocusIn)
{
    // Losing the focus leaves the current row as it is, so moveSelectedRow() still knows it after
    // the focus has gone elsewhere.
    if (bFocusIn)
        m_iCurrentRow = rowOf(obj);
}

void row_grid_params::doBtnDeleteClicked()
{
    if (m_bInEvent || !m_pTableWidget)
        return;
    const int row = rowOf(sender());
    // The object is fetched before the row is cleared, since clearing empties the identity item
    // and the steps below still need the object. The empty row has none and is therefore not
    // removed.
    const std::shared_ptr<model::persistable> object = row >= 0 ? rowObject(row) : nullptr;
    if (object) {
        clearTableWidgetRow(row);
        m_pTableWidget->removeRow(row);
    }
    ensureListToDelete();
    // In a move the object lives on in its rebuilt row, so it is neither listed nor dropped.
    // Otherwise the id decides: 12 goes to the list to delete, while 0 marks a new object.
    if (object && !m_bMovingRow) {
        if (object->getId() != 0)
            addToListToDelete(object);
        else
            dropNewObject(object);
    }
    checkTableRowNew();
}

// Compares the pointers, as new properties share the id 0 and could not be told apart by it. A
// null entity, property or list gives false.
bool row_grid_params::entityHolds(const model::entity_ptr &pEntity, const model::property_ptr &pProperty)
{
    const model::list_of_property_ptr own = pEntity && pProperty ? pEntity->getListOfPropertyHelper(true) : nullptr;
    for (long index = 0; own && index < own->count(); ++index)
        if (own->getByPosition(index) == pProperty)
            return true;
    return false;
}

void row_grid_params::doBtnDetailClicked()
{
}

void row_grid_params::focusNameEditor(int row)
{
    if (QLineEdit *pName = nameEditorAt(row))
        pName->setFocus(Qt::OtherFocusReason);
}

void row_grid_params::moveSelectedRow(bool up)
{
    if (!m_pTableWidget)
        return;
    // Stays set until the method returns, so that doBtnDeleteClicked(), reached through click()
    // below, spares the moved object.
    tools::scoped_in_event moving(m_bMovingRow, true, -1);
    const int from = m_iCurrentRow;
    const int to = up ? from - 1 : from + 1;
    if (from < 0 || (up && from == 0) || (!up && from >= m_pTableWidget->rowCount() - 1)) {
        focusNameEditor(from);
        return;
    }
    auto *pDelete = qobject_cast<QPushButton *>(m_pTableWidget->cellWidget(from, m_values.deleteColumn));
    // A neighbour without an object is the empty row; refusing to change places with it keeps that
    // row last.
    if (!rowObject(from) || !rowObject(to) || !pDelete) {
        focusNameEditor(from);
        return;
    }
    // The copy is inserted before the old row goes. Up from 3, it is inserted at 2 and stays
    // there. Down from 3, it is inserted at 5 and slides to 4 once row 3 is removed, so it ends at
    // `to` either way.
    if (!rebuildRow(from, up ? to : to + 1))
        return;
    // click() runs the delete slot at once. Moving up has shifted the old row from 3 to 4, but the
    // button still finds it through its identity item.
    pDelete->click();
    m_pTableWidget->scrollToItem(m_pTableWidget->item(to, row_grid_col_icon),
                                 QAbstractItemView::EnsureVisible);
    focusNameEditor(to);
    // Set here as well because a missing or disabled name editor takes no focus and so reports no
    // row.
    m_iCurrentRow = to;
}

void row_grid_params::doVScrollVisibilityChanged(QObject *obj, bool bVisible)
{
    Q_UNUSED(obj);
    Q_UNUSED(bVisible);
    // A scroll bar that appears or goes changes the width left for the columns.
    resizeTableWidget();
}

void row_grid_params::resizeTableWidget()
{
    editor_table::fitColumns(m_pTableWidget, m_values.contentWidthColumns, m_values.sharingColumns);
    editor_table::fitHeightToRows(m_pTableWidget, true);
}

// The reference points into the hash, where a later insertion may move entries, so it is to be
// used at once and not kept.
const QIcon &row_grid_params::icon(const QString &path)
{
    auto found = m_icons.find(path);
    if (found == m_icons.end())
        found = m_icons.insert(path, QIcon(path));
    return found.value();
}

// The viewport is also the parent that setCellWidget() gives a widget, so placing a pooled one
// does not change its parent. Without a table the widgets have no parent, and freeing the pool is
// what deletes them.
QWidget *row_grid_params::poolParent() const
{
    return m_pTableWidget ? m_pTableWidget->viewport() : nullptr;
}

QComboBox *row_grid_params::newComboBox(QStandardItemModel *pModel)
{
    auto *pCombo = new QComboBox(poolParent());
    // The combo box does not take ownership of the model, so one model can serve many boxes.
    pCombo->setModel(pModel);
    pCombo->view()->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    return pCombo;
}

// `slot` is the string made by the SLOT() macro, as this form of connect() needs it.
QPushButton *row_grid_params::newButton(const QString &iconPath, const char *slot)
{
    auto *pButton = new QPushButton(poolParent());
    pButton->setIcon(icon(iconPath));
    connect(pButton, SIGNAL(clicked()), this, slot);
    return pButton;
}

QLineEdit *row_grid_params::newLineEdit(bool withNameRule)
{
    auto *pLineEdit = new editor_table::grid_line_edit(poolParent());
    pLineEdit->setFrame(false);
    if (withNameRule)
        tools::validator_helper::setValidator_Name(pLineEdit);
    // textChanged also fires when code sets the text, not just when the user types, which is why
    // doCustomCellChanged() tests m_bInEvent.
    connect(pLineEdit, SIGNAL(textChanged(const QString &)), this, SLOT(doCellTextChanged(const QString &)));
    connect(pLineEdit, SIGNAL(returnPressed()), this, SLOT(doCellReturnPressed()));
    return pLineEdit;
}

row_grid_params::type_centred_check_box row_grid_params::newCentredCheckBox()
{
    auto *pContainer = new QWidget(poolParent());
    auto *pLayout = new QHBoxLayout(pContainer);
    pLayout->setAlignment(Qt::AlignCenter);
    auto *pCheckBox = new QCheckBox(pContainer);
    pLayout->addWidget(pCheckBox);
    return {pCheckBox, pContainer};
}

row_grid_params::type_centred_check_box row_grid_params::pooled(const type_centred_check_box &checkBox)
{
    // Hiding the container hides the check box inside it too, so the pair needs no second step.
    pooled(checkBox.second);
    return checkBox;
}

void row_grid_params::freePool(QList<type_centred_check_box> &pool)
{
    // Deleting the check box after its container would free it twice.
    for (const type_centred_check_box &checkBox : pool)
        delete checkBox.second;
    pool.clear();
}

} // namespace view
