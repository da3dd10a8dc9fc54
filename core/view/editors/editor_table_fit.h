#pragma once

// What a fit of a grid's rows and columns gives depends only on what it
// measures: each cell's widget (size hint and limits) and item (the data
// that an item is measured by), the table's look (font, style, icon size,
// grid, header labels), its size and scroll state, the hidden rows and
// columns, the columns that share the free width, and the sizes it starts
// from. A refill that leaves all of them as they were would be fitted to the
// same sizes again; the record of the last fit tells so, and the fit is
// spared.

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

class QStyle;
class QTableWidget;

namespace view::editor_table {

// What one cell is measured by.
struct fit_cell
{
    bool hasWidget = false;
    QSize widgetHint;
    QSize widgetMinimum;
    QSize widgetMaximum;
    bool hasItem = false;
    QString text;
    QVariant decoration;
    QVariant font;
    QVariant alignment;
    QVariant checkState;
    QVariant sizeHint;

    bool operator==(const fit_cell &other) const;
};

// What a fit of the whole table is measured by.
struct fit_inputs
{
    QSize tableSize;
    QSize viewportSize;
    bool verticalScrollBarShown = false;
    int verticalScrollBarWidth = 0;
    int verticalScroll = 0;
    int horizontalScroll = 0;
    QFont font;
    const QStyle *style = nullptr;
    QSize iconSize;
    bool showGrid = false;
    bool wordWrap = false;
    QFont headerFont;
    QStringList headerLabels;
    QList<bool> hiddenColumns;
    QList<bool> hiddenRows;
    QList<fit_cell> cells;
    // The columns that keep their content width and those that share the rest.
    QList<int> keptColumns;
    QList<int> growingColumns;

    static fit_inputs of(const QTableWidget &table, const QList<int> &keptColumns,
                         const QList<int> &growingColumns);
    bool operator==(const fit_inputs &other) const;
};

class fit_record
{
public:
    // Whether a fit now would give the sizes that the table has: its
    // inputs are those of the last fit, and no column was resized since.
    bool isCurrent(const fit_inputs &inputs, const QTableWidget &table) const;
    // Keeps the inputs of the fit just made and the column widths it gave.
    void remember(fit_inputs inputs, const QTableWidget &table);

private:
    static QList<int> widthsOf(const QTableWidget &table);

    bool m_bKept = false;
    fit_inputs m_inputs;
    QList<int> m_widths;
};

} // namespace view::editor_table
