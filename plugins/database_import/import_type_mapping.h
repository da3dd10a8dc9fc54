#pragma once

// Turns a table widget of an import dialog into an editable list of pairs
// (SQL type prefix, C++ type): one row per pair with two line edits and a
// delete button, always one empty row at the end for a new pair, and the
// number of pairs in the title of the surrounding group box.

#include "core/mapping/support/kz_collection.h"

#include <QObject>
#include <QString>

class QGroupBox;
class QTableWidget;
class QTableWidgetItem;

namespace tools {
class event_filter;
}

namespace view {

class import_type_mapping : public QObject
{
    Q_OBJECT

public:
    typedef kz::KzCollection<QString, QString> type_mapping;

    // The table and the group box are the dialog's (not owned; a null table
    // makes every operation do nothing). `deleteIcon` is the resource path
    // of the rows' delete button.
    import_type_mapping(QTableWidget *table, QGroupBox *groupBox, const QString &baseTitle,
                        const QString &deleteIcon);
    ~import_type_mapping() override;

    void initTableWidget();
    // Rebuilds the table from the mapping (pairs with an empty side skipped).
    void fill();
    // Rebuilds the mapping from the table: the first pair of an SQL type wins.
    void file();
    type_mapping getListOfTypeMapping() const { return m_lstTypeMapping; }
    // The table changes only at the next `fill`.
    void setListOfTypeMapping(const type_mapping &mapping);
    void clear();
    void resizeTableWidget();
    // Fills row `row`, or appends one for -1.
    void addTableRow(const QString &cppType, const QString &sqlType, int row);
    void clearTableWidget();
    void clearTableWidgetRow(int row);
    QString getSqlTypeByRow(int row) const;
    // Keeps one empty row at the end and the number of pairs in the title.
    void checkTableRowNew();

private Q_SLOTS:
    void doColSqlTypeChanged(const QString &text);
    void doColCppTypeChanged(const QString &text);
    void doColSqlTypeReturnPressed();
    void doColCppTypeReturnPressed();
    void doBtnDeleteClicked();
    void doVScrollVisibilityChanged(QObject *obj, bool bVisible);

private:
    // The row of the sender's row item; -1 when it has none or left the table.
    int senderRow() const;

    QTableWidget *m_pTable;
    QGroupBox *m_pGroupBox;
    QString m_sBaseTitle;
    QString m_sDeleteIcon;
    bool m_bFilling = false;
    tools::event_filter *m_pEventFilter = nullptr;
    type_mapping m_lstTypeMapping;
};

} // namespace view
