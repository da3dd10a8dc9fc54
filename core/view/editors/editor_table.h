#pragma once

// The table handling that the editor grids share: setting up their columns,
// re-fitting the columns when the vertical scroll bar comes or goes, and
// splitting the free width between the columns that grow.

#include "core/view/editors/editor_table_fit.h"

#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class QObject;
class QTableWidget;

namespace tools {
class event_filter;
}

namespace view::editor_table {

// The item delegate of the grids. While their rows and columns are fitted,
// a cell without item (a widget shows its value) measures alike in every
// row and column, so it is measured once per fit. It keeps the record of
// its table's last fit.
class grid_delegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Starts, respectively ends, a fit of the table's rows and columns.
    void beginFit();
    void endFit();
    fit_record &lastFit() { return m_lastFit; }

private:
    bool m_bFitting = false;
    mutable std::optional<QSize> m_emptyCell;
    fit_record m_lastFit;
};

// A line edit of a grid cell. Its size hint follows its font, style and
// frame but not its text, and every fit of the grid asks each cell for it:
// it is worked out once, and again after a change of font or style. The
// frame is set before the hint is first asked for.
class grid_line_edit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    mutable std::optional<QSize> m_sizeHint;
};

// The row and column headers of the grids. A fit asks them for the size of
// every section's label, which follows the label's text, the header's font
// and style only (no font, picture or sort mark of its own): each text is
// measured once, and again after a change of font or style.
class grid_header : public QHeaderView
{
public:
    grid_header(Qt::Orientation orientation, QWidget *parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent *event) override;

private:
    mutable QHash<QString, QSize> m_labelSizes;
};

// Sets a cell editor's text; an editor that shows it already is left alone,
// as laying out a text again is the costly part of a row.
void setLineText(QLineEdit *pLineEdit, const QString &text);

// Alternating row colours, no vertical header, the columns with their
// header texts, the hidden ones hidden, every edit trigger, rows sized to
// their contents, the grid delegate, the grid headers and the grids'
// keyboard order.
void setUpColumns(QTableWidget *pTable, const QStringList &headers, const QList<int> &hiddenColumns);

// Prepares every row with `clearRow`, from the last to the first, then
// removes them all.
void removeAllRows(QTableWidget *pTable, const std::function<void(int)> &clearRow);

// A filter, child of `pGrid`, installed on the table's scroll bars, whose
// visibility changes reach the grid's doVScrollVisibilityChanged.
tools::event_filter *watchVerticalScrollBar(QObject *pGrid, QTableWidget *pTable);

// Fits rows and columns to their contents, then shares what the kept columns
// and a visible vertical scroll bar leave of the width (less 5) equally
// between the growing columns, when more than 10 pixels are left. A table
// of the grid delegate that is as its last fit left it is not fitted again.
void fitColumns(QTableWidget *pTable, const QList<int> &keptColumns, const QList<int> &growingColumns);

// Makes the table as high as its header, its rows and its frame need, at
// most as high as the page that shows it (the scroll area around it) when
// `uptoPage`; past that it scrolls. A grown table only extends downwards:
// the rows already shown stay where they are.
void fitHeightToRows(QTableWidget *pTable, bool uptoPage);

} // namespace view::editor_table
