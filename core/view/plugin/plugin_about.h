#pragma once

// The modal list of the loaded export and import plug-ins: icon, name,
// version, short description and description of each, read only.

#include "core/view/plugin/plugin_list_dialog.h"
#include "ui_wnd_plugin_about.h"

namespace view {

class plugin_about : public plugin_list_dialog
{
    Q_OBJECT

public:
    explicit plugin_about(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~plugin_about() override;

protected:
    void init();
    void initTable(QTableWidget *table) override;
    void insertPlugin(QTableWidget *table, plugin::base_interface *plugin) override;

protected slots:
    void doClickBtnHelpManual() override;

private:
    Ui_wnd_plugin_about m_ui;
};

} // namespace view
