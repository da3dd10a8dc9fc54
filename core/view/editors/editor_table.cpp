#include "core/view/editors/editor_table.h"

#include "core/tools/event_filter.h"
#include "core/tools/wait_cursor.h"
#include "core/view/editors/grid_tab_order.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <utility>

namespace view::editor_table {

QSize grid_delegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *pTable = qobject_cast<const QTableWidget *>(parent());
    if (!m_bFitting || !pTable || pTable->item(index.row(), index.column()))
        return QStyledItemDelegate::sizeHint(option, index);
    if (!m_emptyCell)
        m_emptyCell = QStyledItemDelegate::sizeHint(option, index);
    return *m_emptyCell;
}

void grid_delegate::beginFit()
{
    m_bFitting = true;
    m_emptyCell.reset();
}

void grid_delegate::endFit()
{
    m_bFitting = false;
    m_emptyCell.reset();
}

QSize grid_line_edit::sizeHint() const
{
    if (!m_sizeHint)
        m_sizeHint = QLineEdit::sizeHint();
    return *m_sizeHint;
}

void grid_line_edit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizeHint.reset();
    QLineEdit::changeEvent(event);
}

grid_header::grid_header(Qt::Orientation orientation, QWidget *parent) : QHeaderView(orientation, parent)
{
    // As the table's own headers.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize grid_header::sectionSizeFromContents(int logicalIndex) const
{
    const QAbstractItemModel *pModel = model();
    if (!pModel || isSortIndicatorShown()
        || pModel->headerData(logicalIndex, orientation(), Qt::FontRole).isValid()
        || pModel->headerData(logicalIndex, orientation(), Qt::DecorationRole).isValid())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString label = pModel->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    auto found = m_labelSizes.constFind(label);
    if (found == m_labelSizes.constEnd())
        found = m_labelSizes.insert(label, QHeaderView::sectionSizeFromContents(logicalIndex));
    return found.value();
}

void grid_header::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_labelSizes.clear();
    QHeaderView::changeEvent(event);
}

void setLineText(QLineEdit *pLineEdit, const QString &text)
{
    if (pLineEdit->text() != text)
        pLineEdit->setText(text);
}

void setUpColumns(QTableWidget *pTable, const QStringList &headers, const QList<int> &hiddenColumns)
{
    // A table set up again keeps its delegate: a new one each time would
    // pile up as children of the table.
    if (!dynamic_cast<grid_delegate *>(pTable->itemDelegate()))
        pTable->setItemDelegate(new grid_delegate(pTable));
    if (!dynamic_cast<grid_header *>(pTable->verticalHeader()))
        pTable->setVerticalHeader(new grid_header(Qt::Vertical, pTable));
    if (!dynamic_cast<grid_header *>(pTable->horizontalHeader())) {
        const bool bHidden = pTable->horizontalHeader()->isHidden();
        pTable->setHorizontalHeader(new grid_header(Qt::Horizontal, pTable));
        pTable->horizontalHeader()->setHidden(bHidden);
    }
    pTable->setAlternatingRowColors(true);
    // Scrolled by item, a view at its end shows the last row at the bottom;
    // a row added then would shift every row by the part of a row that the
    // top one was cut by. By pixel, added rows leave the shown ones in place.
    pTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    pTable->verticalHeader()->setVisible(false);
    pTable->setColumnCount(static_cast<int>(headers.size()));
    pTable->setHorizontalHeaderLabels(headers);
    for (const int column : hiddenColumns)
        pTable->setColumnHidden(column, true);
    pTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Setting the mode has the header measure every row again later, also
    // when all of them have it already.
    QHeaderView *pRows = pTable->verticalHeader();
    bool bRowsFitContents = pRows->count() > 0;
    for (int row = 0; bRowsFitContents && row < pRows->count(); ++row)
        bRowsFitContents = pRows->sectionResizeMode(row) == QHeaderView::ResizeToContents;
    if (!bRowsFitContents)
        pRows->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_tab_order::attach(pTable);
}

void removeAllRows(QTableWidget *pTable, const std::function<void(int)> &clearRow)
{
    for (int row = pTable->rowCount() - 1; row >= 0; --row)
        clearRow(row);
    // One removal of all rows: the view visits its cell widgets once, not
    // once per row.
    pTable->setRowCount(0);
}

tools::event_filter *watchVerticalScrollBar(QObject *pGrid, QTableWidget *pTable)
{
    auto *pFilter = new tools::event_filter(pGrid);
    if (QScrollBar *pScrollBar = pTable->verticalScrollBar())
        pScrollBar->installEventFilter(pFilter);
    // The horizontal one changes the height that the rows need.
    if (QScrollBar *pScrollBar = pTable->horizontalScrollBar())
        pScrollBar->installEventFilter(pFilter);
    QObject::connect(pFilter, SIGNAL(onVisibilityChanged(QObject *, bool)), pGrid,
                     SLOT(doVScrollVisibilityChanged(QObject *, bool)));
    return pFilter;
}

namespace {

void fitSizes(QTableWidget *pTable, const QList<int> &keptColumns, const QList<int> &growingColumns)
{
    pTable->resizeRowsToContents();
    pTable->resizeColumnsToContents();
    int available = pTable->width() - 5;
    const QScrollBar *pScrollBar = pTable->verticalScrollBar();
    if (pScrollBar && pScrollBar->isVisible())
        available -= pScrollBar->width();
    for (const int column : keptColumns)
        available -= pTable->columnWidth(column);
    if (available <= 10 || growingColumns.isEmpty())
        return;
    const int share = available / static_cast<int>(growingColumns.size());
    for (const int column : growingColumns)
        pTable->setColumnWidth(column, share);
}

} // namespace

void fitColumns(QTableWidget *pTable, const QList<int> &keptColumns, const QList<int> &growingColumns)
{
    tools::wait_cursor waiting;
    if (!pTable)
        return;
    auto *pDelegate = dynamic_cast<grid_delegate *>(pTable->itemDelegate());
    if (!pDelegate) {
        fitSizes(pTable, keptColumns, growingColumns);
        return;
    }
    fit_inputs inputs = fit_inputs::of(*pTable, keptColumns, growingColumns);
    if (pDelegate->lastFit().isCurrent(inputs, *pTable))
        return;
    pDelegate->beginFit();
    fitSizes(pTable, keptColumns, growingColumns);
    pDelegate->endFit();
    pDelegate->lastFit().remember(std::move(inputs), *pTable);
}

void fitHeightToRows(QTableWidget *pTable, bool uptoPage)
{
    if (!pTable)
        return;
    int height = 2 * pTable->frameWidth();
    if (!pTable->horizontalHeader()->isHidden())
        height += pTable->horizontalHeader()->sizeHint().height();
    // The first row height asked for lets the row header measure the rows
    // it was told to measure again: a fit measures its empty cells once.
    auto *pDelegate = dynamic_cast<grid_delegate *>(pTable->itemDelegate());
    if (pDelegate)
        pDelegate->beginFit();
    for (int row = 0; row < pTable->rowCount(); ++row)
        if (!pTable->isRowHidden(row))
            height += pTable->rowHeight(row);
    if (pDelegate)
        pDelegate->endFit();
    if (pTable->horizontalScrollBar()->isVisible())
        height += pTable->horizontalScrollBar()->sizeHint().height();
    if (uptoPage) {
        // The page: the scroll area around the table, else its window.
        int page = pTable->window()->height();
        for (const QWidget *pParent = pTable->parentWidget(); pParent; pParent = pParent->parentWidget())
            if (const auto *pArea = qobject_cast<const QScrollArea *>(pParent)) {
                page = pArea->viewport()->height();
                break;
            }
        height = std::min(height, std::max(page, 4 * pTable->rowHeight(0)));
    }
    if (pTable->minimumHeight() != height || pTable->maximumHeight() != height)
        pTable->setFixedHeight(height);
    // A table of fixed height claims none of the page's spare height. Were it
    // to, its group box would share that height with the page's bottom spacer
    // and centre the table in it: each row added would move the shown rows
    // up by half a row, under the pointer of a user who is typing.
    if (pTable->sizePolicy().verticalPolicy() != QSizePolicy::Fixed)
        pTable->setSizePolicy(pTable->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

} // namespace view::editor_table
