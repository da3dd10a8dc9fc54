#include "core/view/editors/grid_tab_order.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <vector>

namespace view::editor_table {

namespace {

// A place the focus stops at: the widget in its cell that takes it.
struct tab_stop
{
    QWidget *cell = nullptr;
    QWidget *target = nullptr;
    int row = 0;
    int column = 0;
};

bool takesTabFocus(const QWidget *pWidget)
{
    return (pWidget->focusPolicy() & Qt::TabFocus) && pWidget->isEnabled();
}

// The widget of the cell that takes the focus: the cell widget itself, or
// the first child that does (a check box centred in its container).
QWidget *focusTarget(QWidget *pCell)
{
    if (takesTabFocus(pCell))
        return pCell;
    for (QWidget *pChild : pCell->findChildren<QWidget *>())
        if (takesTabFocus(pChild) && !pChild->isHidden())
            return pChild;
    return nullptr;
}

bool isRowButton(const QWidget *pWidget)
{
    return qobject_cast<const QPushButton *>(pWidget) || qobject_cast<const QToolButton *>(pWidget);
}

// Every stop of the table: the typed cells in row order, then the buttons.
std::vector<tab_stop> tabStops(const QTableWidget *pTable)
{
    std::vector<tab_stop> cells;
    std::vector<tab_stop> buttons;
    for (int row = 0; row < pTable->rowCount(); ++row) {
        if (pTable->isRowHidden(row))
            continue;
        for (int column = 0; column < pTable->columnCount(); ++column) {
            QWidget *pCell = pTable->isColumnHidden(column) ? nullptr : pTable->cellWidget(row, column);
            QWidget *pTarget = pCell && pCell->isVisibleTo(pTable) ? focusTarget(pCell) : nullptr;
            if (pTarget)
                (isRowButton(pTarget) ? buttons : cells).push_back({pCell, pTarget, row, column});
        }
    }
    cells.insert(cells.end(), buttons.begin(), buttons.end());
    return cells;
}

// The cell widget holding `pWidget`: its ancestor that is a child of the viewport.
QWidget *cellOf(const QTableWidget *pTable, QWidget *pWidget)
{
    while (pWidget && pWidget->parentWidget() != pTable->viewport())
        pWidget = pWidget->isWindow() ? nullptr : pWidget->parentWidget();
    return pWidget;
}

bool isTab(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

grid_tab_order::grid_tab_order(QTableWidget *pTable) : QObject(pTable), m_pGrid(pTable)
{
    pTable->installEventFilter(this);
    pTable->viewport()->installEventFilter(this);
    for (QWidget *pCell : pTable->viewport()->findChildren<QWidget *>())
        pCell->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &grid_tab_order::doFocusChanged);
}

void grid_tab_order::attach(QTableWidget *pTable)
{
    if (pTable && !pTable->findChild<grid_tab_order *>(QString(), Qt::FindDirectChildrenOnly))
        new grid_tab_order(pTable);
}

QTableWidget *grid_tab_order::liveTable() const
{
    return qobject_cast<QTableWidget *>(m_pGrid);
}

void grid_tab_order::doFocusChanged(QWidget *old, QWidget *now)
{
    Q_UNUSED(old);
    QTableWidget *pTable = liveTable();
    m_bFocusInside = now && pTable && pTable->isAncestorOf(now);
    // Installing again keeps one filter.
    if (m_bFocusInside && pTable->viewport()->isAncestorOf(now))
        now->installEventFilter(this);
}

bool grid_tab_order::eventFilter(QObject *watched, QEvent *event)
{
    auto *pWidget = qobject_cast<QWidget *>(watched);
    QTableWidget *pTable = liveTable();
    if (!pWidget || !pTable)
        return false;
    if (pWidget == pTable->viewport()) {
        // A cell widget added later is watched from the start, so that tabbing into it
        // from outside the table is seen.
        const auto *child = event->type() == QEvent::ChildAdded ? static_cast<QChildEvent *>(event) : nullptr;
        if (auto *pCell = child ? qobject_cast<QWidget *>(child->child()) : nullptr) {
            pCell->installEventFilter(this);
            for (QWidget *pInner : pCell->findChildren<QWidget *>())
                pInner->installEventFilter(this);
        }
        return false;
    }
    // Tabbed into from outside, onto the table or straight onto a widget of a cell (the
    // focus chain holds those too): the first stop takes the focus, or, backwards, the
    // last cell a user types into. A cell widget passes the focus on once the change that
    // gave it the focus is over, as long as it still has it.
    const auto *focus = event->type() == QEvent::FocusIn ? static_cast<QFocusEvent *>(event) : nullptr;
    const bool tabbed = focus && (focus->reason() == Qt::TabFocusReason || focus->reason() == Qt::BacktabFocusReason);
    if (pWidget == pTable) {
        if (tabbed)
            moveFocus(pTable, pTable, focus->reason() == Qt::TabFocusReason);
        return false;
    }
    if (tabbed && !m_bFocusInside) {
        const bool forward = focus->reason() == Qt::TabFocusReason;
        QMetaObject::invokeMethod(
            this,
            [this, entered = QPointer<QWidget>(pWidget), forward] {
                QTableWidget *pLiveTable = liveTable();
                if (pLiveTable && entered && entered->hasFocus())
                    moveFocus(pLiveTable, pLiveTable, forward);
            },
            Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress || !pWidget->hasFocus() || !pTable->viewport()->isAncestorOf(pWidget))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!isTab(key))
        return false;
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    return moveFocus(pTable, pWidget, forward);
}

bool grid_tab_order::moveFocus(QTableWidget *pTable, QWidget *from, bool forward)
{
    const std::vector<tab_stop> stops = tabStops(pTable);
    const auto count = static_cast<long>(stops.size());
    long next = forward ? 0 : count - 1;
    if (from == pTable && !forward)
        while (next > 0 && isRowButton(stops[static_cast<size_t>(next)].target))
            --next;
    if (from != pTable) {
        const QWidget *pCell = cellOf(pTable, from);
        long at = -1;
        for (long index = 0; index < count && at < 0; ++index)
            if (stops[static_cast<size_t>(index)].cell == pCell)
                at = index;
        if (at < 0)
            return false;
        next = forward ? at + 1 : at - 1;
    }
    if (next < 0 || next >= count) {
        // Past the last stop: the field after the table, else the focus stays.
        if (from != pTable)
            leaveTable(pTable, forward);
        return from != pTable;
    }
    const tab_stop &stop = stops[static_cast<size_t>(next)];
    pTable->scrollTo(pTable->model()->index(stop.row, stop.column), QAbstractItemView::EnsureVisible);
    stop.target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void grid_tab_order::leaveTable(QTableWidget *pTable, bool forward)
{
    QWidget *pNext = pTable;
    for (;;) {
        pNext = forward ? pNext->nextInFocusChain() : pNext->previousInFocusChain();
        if (!pNext || pNext == pTable)
            return;
        if (pTable->isAncestorOf(pNext) || pNext->window() != pTable->window())
            continue;
        if (takesTabFocus(pNext) && pNext->isVisible() && !pNext->focusProxy()) {
            pNext->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

} // namespace view::editor_table
