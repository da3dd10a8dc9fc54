#pragma once

// What the plug-in list and the plug-in scripts dialogs share: copies of the
// main window's two plug-in collections (GUID -> menu action and plug-in; the
// plug-ins are only read), one table per kind whose hidden column 0 keeps each
// row's GUID under Qt::UserRole + 1, the group titles with their counts, the
// column sizing rule, and the F1 key and help button.

#include "core/mapping/support/kz_collection.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <utility>

class QAction;
class QGroupBox;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace plugin {
class base_interface;
class export_interface;
class import_interface;
} // namespace plugin

namespace tools {
class event_filter;
}

namespace view {

class plugin_list_dialog : public QDialog
{
    Q_OBJECT

public:
    typedef kz::KzCollection<QString, std::pair<QAction *, plugin::export_interface *>>
        type_lst_export_plugin;
    typedef kz::KzCollection<QString, std::pair<QAction *, plugin::import_interface *>>
        type_lst_import_plugin;

    ~plugin_list_dialog() override;

    // Copies both collections (not when given the dialog's own), then refills.
    void setListOfPlugins(const type_lst_export_plugin &lstExport,
                          const type_lst_import_plugin &lstImport);
    // Refills both group titles and tables from the dialog's collections.
    void update();

protected:
    plugin_list_dialog(QWidget *parent, Qt::WindowFlags flags);

    // The form's groups and tables, once the form is set up.
    void setPluginWidgets(QGroupBox *exportGroup, QTableWidget *exportTable, QGroupBox *importGroup,
                          QTableWidget *importTable);
    // F1 (window-wide) and the help button open the manual at the dialog's page.
    void connectHelpManual(QPushButton *helpButton);
    // Re-sizes the tables whenever one of their vertical scroll bars comes or
    // goes; installed once.
    void watchScrollBars();

    // Empties the table and gives it its columns; nothing for a null table.
    virtual void initTable(QTableWidget *table) = 0;
    // Adds the plug-in's row; nothing for a null table or plug-in.
    virtual void insertPlugin(QTableWidget *table, plugin::base_interface *plugin) = 0;
    // Sizes rows and columns to their contents, then shares the width left
    // beside columns 1 to 3 between columns 4 and 5 when more than 10 pixels
    // remain; nothing for a null table.
    void resizeTable(QTableWidget *table);

    // Clears the table and gives it one column per header, column 0 hidden,
    // alternating row colours and no vertical header.
    static void setUpTable(QTableWidget *table, const QStringList &headers);
    // Adds a row at the end with the plug-in's GUID in column 0 and its icon in
    // column 1; returns the row.
    static int appendPluginRow(QTableWidget *table, const plugin::base_interface &plugin);
    // An item showing `text`, with the same text as tooltip.
    static QTableWidgetItem *textItem(const QString &text);
    // The GUID kept in column 0 of the row; empty without such an item.
    static QString guidOfRow(const QTableWidget *table, int row);

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

protected slots:
    void doResizeAllTableWidget();
    void doVScrollVisibilityChanged(QObject *obj, bool bVisible);
    virtual void doClickBtnHelpManual() = 0;

protected:
    type_lst_export_plugin m_lstExportPlugin;
    type_lst_import_plugin m_lstImportPlugin;

private:
    QGroupBox *m_pExportGroup = nullptr;
    QTableWidget *m_pExportTable = nullptr;
    QGroupBox *m_pImportGroup = nullptr;
    QTableWidget *m_pImportTable = nullptr;
    tools::event_filter *m_pEventFilter = nullptr;
};

} // namespace view
