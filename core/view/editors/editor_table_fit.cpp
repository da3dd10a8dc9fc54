/*
 * Takes a snapshot of what a grid is measured by and compares it with the snapshot kept from an
 * earlier fit. fit_inputs::of walks the table and calls cellOf for each cell; the two equality
 * operators then compare field by field. fit_record joins such a snapshot with the column widths
 * that the fit gave: isCurrent is asked before a fit, remember is called after one. A difference
 * costs one more fit, while a measured value left out of the snapshot would let a needed fit be
 * skipped.
 */
#include "core/view/editors/editor_table_fit.h"

#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <tuple>
#include <utility>

namespace view::editor_table {

namespace {

// Pictures do not compare as variants; their cache keys do.
QVariant decorationKey(const QVariant &decoration)
{
    // Copies of one icon share a cache key, so a refill with the same icon compares equal. An icon
    // built anew has another key and merely causes a fit.
    if (decoration.metaType() == QMetaType::fromType<QIcon>())
        return decoration.value<QIcon>().cacheKey();
    if (decoration.metaType() == QMetaType::fromType<QPixmap>())
        return decoration.value<QPixmap>().cacheKey();
    if (decoration.metaType() == QMetaType::fromType<QImage>())
        return decoration.value<QImage>().cacheKey();
    // Anything else, an unset decoration included, is compared by its own value.
    return decoration;
}

fit_cell cellOf(const QTableWidget &table, int row, int column)
{
    fit_cell cell;
    // A cell can hold a widget and an item at once, so both are recorded. Fields of an absent one
    // keep their defaults, and the two flags tell an absent item from one with empty text.
    if (const QWidget *pWidget = table.cellWidget(row, column)) {
        cell.hasWidget = true;
        cell.widgetHint = pWidget->sizeHint();
        cell.widgetMinimum = pWidget->minimumSize();
        cell.widgetMaximum = pWidget->maximumSize();
    }
    if (const QTableWidgetItem *pItem = table.item(row, column)) {
        cell.hasItem = true;
        cell.text = pItem->text();
        cell.decoration = decorationKey(pItem->data(Qt::DecorationRole));
        cell.font = pItem->data(Qt::FontRole);
        cell.alignment = pItem->data(Qt::TextAlignmentRole);
        cell.checkState = pItem->data(Qt::CheckStateRole);
        cell.sizeHint = pItem->data(Qt::SizeHintRole);
    }
    return cell;
}

} // namespace

bool fit_cell::operator==(const fit_cell &other) const
{
    const auto fields = [](const fit_cell &cell) {
        // std::tie binds references, so nothing is copied for the comparison. A field added to
        // fit_cell has to be added here too, or its changes go unnoticed.
        return std::tie(cell.hasWidget, cell.widgetHint, cell.widgetMinimum, cell.widgetMaximum, cell.hasItem,
                        cell.text, cell.decoration, cell.font, cell.alignment, cell.checkState, cell.sizeHint);
    };
    return fields(*this) == fields(other);
}

fit_inputs fit_inputs::of(const QTableWidget &table, const QList<int> &keptColumns,
                          const QList<int> &growingColumns)
{
    fit_inputs inputs;
    inputs.keptColumns = keptColumns;
    inputs.growingColumns = growingColumns;
    inputs.tableSize = table.size();
    // The viewport can change while the table keeps its size, for instance when a scroll bar
    // appears.
    inputs.viewportSize = table.viewport()->size();
    if (const QScrollBar *pScrollBar = table.verticalScrollBar()) {
        inputs.verticalScrollBarShown = pScrollBar->isVisible();
        inputs.verticalScrollBarWidth = pScrollBar->width();
        inputs.verticalScroll = pScrollBar->value();
    }
    if (const QScrollBar *pScrollBar = table.horizontalScrollBar())
        inputs.horizontalScroll = pScrollBar->value();
    inputs.font = table.font();
    inputs.style = table.style();
    inputs.iconSize = table.iconSize();
    inputs.showGrid = table.showGrid();
    inputs.wordWrap = table.wordWrap();
    inputs.headerFont = table.horizontalHeader()->font();
    const int rows = table.rowCount();
    const int columns = table.columnCount();
    for (int column = 0; column < columns; ++column) {
        // A column without a header item gives null here and is recorded with an empty label.
        const QTableWidgetItem *pHeader = table.horizontalHeaderItem(column);
        inputs.headerLabels << (pHeader ? pHeader->text() : QString());
        inputs.hiddenColumns << table.isColumnHidden(column);
    }
    // Cells are stored row by row: with 3 columns, row 1 column 2 is at 1 * 3 + 2 = 5. A 2 by 3
    // and a 3 by 2 table both give 6 cells, but their lists of hidden rows and columns differ in
    // length.
    inputs.cells.reserve(static_cast<qsizetype>(rows) * columns);
    for (int row = 0; row < rows; ++row) {
        inputs.hiddenRows << table.isRowHidden(row);
        for (int column = 0; column < columns; ++column)
            inputs.cells << cellOf(table, row, column);
    }
    return inputs;
}

bool fit_inputs::operator==(const fit_inputs &other) const
{
    const auto fields = [](const fit_inputs &inputs) {
        return std::tie(inputs.tableSize, inputs.viewportSize, inputs.verticalScrollBarShown,
                        inputs.verticalScrollBarWidth, inputs.verticalScroll, inputs.horizontalScroll, inputs.font,
                        inputs.style, inputs.iconSize, inputs.showGrid, inputs.wordWrap, inputs.headerFont,
                        inputs.headerLabels, inputs.hiddenColumns, inputs.hiddenRows, inputs.cells, inputs.keptColumns,
                        inputs.growingColumns);
    };
    return fields(*this) == fields(other);
}

bool fit_record::isCurrent(const fit_inputs &inputs, const QTableWidget &table) const
{
    // Before the first remember there are no inputs worth comparing, so the flag is tested first.
    return m_bKept && inputs == m_inputs && widthsOf(table) == m_widths;
}

void fit_record::remember(fit_inputs inputs, const QTableWidget &table)
{
    // The inputs date from before the fit, the widths from after it. If the fit itself made a
    // scroll bar come or go, the next snapshot differs and the table is fitted once more.
    m_inputs = std::move(inputs);
    m_widths = widthsOf(table);
    m_bKept = true;
}

// The rows size themselves to their contents (the row header's mode), as a
// fit sizes them, and asking for their heights would have the header measure
// them all again: the columns alone tell whether a hand resized the grid.
QList<int> fit_record::widthsOf(const QTableWidget &table)
{
    QList<int> sizes;
    for (int column = 0; column < table.columnCount(); ++column)
        sizes << table.columnWidth(column);
    return sizes;
}

} // namespace view::editor_table
