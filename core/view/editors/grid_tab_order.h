#pragma once

// The keyboard order of an editor grid. Tab goes from a cell that the user
// types into (line edit, combo box, check box) to the next such cell of the
// row, then to the first one of the next row; the rows' buttons come after
// every cell, in row order, and after them the field that follows the grid.
// Shift+Tab walks the same order back. Tabbing into the table lands on its
// first cell; Shift+Tab from the field after it, on its last cell a user
// types into. Without it, Tab moves the table's
// current cell, through its buttons and inert columns, and what the user
// types next lands nowhere.

#include <QObject>

class QTableWidget;
class QWidget;

namespace view::editor_table {

class grid_tab_order : public QObject
{
    Q_OBJECT

public:
    // Gives the table its keyboard order once; the order is a child of the table.
    static void attach(QTableWidget *pTable);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit grid_tab_order(QTableWidget *pTable);

    // The table, or null once its destruction has begun: its cell widgets
    // still send events then, and it is no longer a table.
    QTableWidget *liveTable() const;
    // Watches the keys of whatever takes the focus inside the table.
    void doFocusChanged(QWidget *old, QWidget *now);
    // Moves from `from` (the table itself, or a widget inside a cell) one
    // stop on; false when the focus stays where it is.
    bool moveFocus(QTableWidget *pTable, QWidget *from, bool forward);
    // Gives the focus to the field before or after the table, when there is one.
    void leaveTable(QTableWidget *pTable, bool forward);

    // Held as a widget, so that nothing calls the table's own members while it is destroyed.
    QWidget *m_pGrid = nullptr;
    // Whether the focus was inside the table before the present change.
    bool m_bFocusInside = false;
};

} // namespace view::editor_table
