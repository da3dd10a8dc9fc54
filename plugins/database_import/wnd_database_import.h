#pragma once

// The import dialog of the database import plug-ins: connect to a server (or
// open an SQLite file), read its schema with the plug-in's reader, check the
// tables and views to import in a tree, and set the importer's options; an
// ODBC data source is named by a DSN or connection string and a database
// type that chooses the reader. The
// fields are kept between runs in state rows of the project file, keyed by
// the plug-in's GUID and the dialog's suffix; a password is never kept.

#include "core/mapping/support/kz_collection.h"
#include "core/model/app_schema/app_fwd.h"

#include <QDialog>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <memory>

class QTreeWidgetItem;

namespace Ui {
class wnd_database_import;
}

namespace plugin {
class import_interface;
struct database_import_kind;
} // namespace plugin

namespace view {

class import_type_mapping;

class wnd_database_import : public QDialog
{
    Q_OBJECT

public:
    typedef kz::KzCollection<QString, QString> type_mapping;

    // Item types of the tree.
    enum item_type {
        item_root = 1001,
        item_schema,
        item_table,
        item_view,
        item_primary_key,
        item_relationship,
        item_column
    };

    wnd_database_import(const plugin::database_import_kind &kind, QWidget *parent = nullptr,
                        Qt::WindowFlags flags = {});
    ~wnd_database_import() override;

    // Restores the state rows, then shows the stored type mapping.
    void setPlugin(plugin::import_interface *plugin);

    // The checked tables and views, in the reader's order; null when nothing was read.
    model::list_of_app_table_ptr getListOfTables() const { return m_pListOfTables; }
    bool getDeleteNamespace() const { return m_bDeleteNamespace; }
    QString getNamespace() const { return m_sNamespace; }
    bool getImportComment() const { return m_bImportComment; }
    bool getImportDefaultValue() const { return m_bImportDefaultValue; }
    int getDecoration() const { return m_eDecoration; }
    int getCollection() const { return m_eCollection; }
    bool getBoostOptionalForNullValue() const { return m_bBoostOptionalForNullValue; }
    type_mapping getListOfTypeMapping() const { return m_lstTypeMappingSqlToCpp; }
    bool getOrganizeLayout() const { return m_bOrganizeLayout; }

    [[nodiscard]] QSqlError restoreWndState();
    [[nodiscard]] QSqlError saveWndState();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void doBtnOk();
    void doBtnConnect();
    void doBtnCollapseSchema();
    void doBtnExpandSchema();
    void doClickBtnHelpManual();
    void doTreeItemChanged(QTreeWidgetItem *item, int column);
    void doProcessState(int iPercent);
    void doBtnDatabasePath();
    // A data source: the note on the generic reader's limits shows for the
    // generic type, and when no type is chosen.
    void doCboDatabaseTypeChanged(int index);

private:
    void init();
    // Fills the connection settings of the custom context; false, after a
    // warning, when a field that must be given is not.
    bool fillConnection();
    void updateView();
    void updateBtnOkStatus();
    void fileListOfTables(QTreeWidgetItem *item);
    void fillListTypeMapping();
    void fileListTypeMapping();
    void setSchemaItemsExpanded(bool expanded);
    void applyStateRow(const QString &key, const QVariant &value);
    void showProgress(int iPercent);
    void warn(const QString &text);
    QString stateGuid() const;

    const plugin::database_import_kind &m_kind;
    std::unique_ptr<Ui::wnd_database_import> m_ui;
    plugin::import_interface *m_pPlugin = nullptr;
    model::list_of_app_table_ptr m_pListOfTables;
    QTreeWidgetItem *m_pRootItem = nullptr;
    bool m_bProcessing = false;
    bool m_bDeleteNamespace = false;
    QString m_sNamespace;
    bool m_bImportComment = false;
    bool m_bImportDefaultValue = false;
    int m_eDecoration = 5;
    int m_eCollection = 1;
    bool m_bBoostOptionalForNullValue = false;
    std::shared_ptr<import_type_mapping> m_pTypeMappingEditor;
    type_mapping m_lstTypeMappingSqlToCpp;
    bool m_bOrganizeLayout = true;
};

} // namespace view
