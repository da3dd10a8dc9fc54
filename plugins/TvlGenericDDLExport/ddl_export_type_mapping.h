#pragma once

// Turns a table widget into the editor of one C++-to-SQL type mapping: one
// row per pair, an empty row at the end for a new pair, the row count in the
// group box title, a delete button per row and columns that share the room.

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

class ddl_export_type_mapping : public QObject
{
    Q_OBJECT

public:
    typedef kz::KzCollection<QString, QString> type_lst_type_mapping;

    ddl_export_type_mapping(QTableWidget *table, QGroupBox *groupBox, const QString &title);
    ~ddl_export_type_mapping() override;

    void setListOfTypeMapping(const type_lst_type_mapping &mapping) { m_lstTypeMapping = mapping; }
    type_lst_type_mapping getListOfTypeMapping() const { return m_lstTypeMapping; }

    // Mapping to table: every pair with a type on both sides, then the empty row.
    void fill();
    // Table to mapping: the first row of each C++ type with both types set.
    void file();
    void clear();
    void resizeTableWidget();

protected Q_SLOTS:
    void doColCppTypeChanged(const QString &text);
    void doColCppTypeReturnPressed();
    void doColSqlTypeChanged(const QString &text);
    void doColSqlTypeReturnPressed();
    void doBtnDeleteClicked();
    void doVScrollVisibilityChanged(QObject *obj, bool bVisible);

private:
    void initTableWidget();
    void addTableRow(const QString &cppType, const QString &sqlType, int row);
    void checkTableRowNew();
    QString getCppTypeByRow(int row) const;
    void clearTableWidgetRow(int row);
    void clearTableWidget();
    // The row of the widget that sent the signal; -1 when it has none.
    int getSenderRow() const;
    QString getTextByRow(int row, int column) const;

    QTableWidget *m_pTable = nullptr;
    QGroupBox *m_pGroupBox = nullptr;
    QString m_sTitle;
    bool m_bFilling = false;
    tools::event_filter *m_pEventFilter = nullptr;
    type_lst_type_mapping m_lstTypeMapping;
};

} // namespace view

Q_DECLARE_METATYPE(QTableWidgetItem *)
