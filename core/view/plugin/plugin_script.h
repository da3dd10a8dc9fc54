#pragma once

// The modal editor of the programs run before and after each loaded plug-in,
// kept per plug-in GUID in the open project's parameters. OK stores the rows
// shown, each as [before, after], and closes only when the store succeeded.

#include "core/view/plugin/plugin_list_dialog.h"
#include "ui_wnd_plugin_script.h"

#include <QList>

namespace view {

class plugin_script : public plugin_list_dialog
{
    Q_OBJECT

public:
    // Plug-in GUID -> [program run before it, program run after it].
    typedef kz::KzCollection<QString, QList<QString>> type_lst_plugin_script;

    explicit plugin_script(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~plugin_script() override;

protected:
    void init();
    void initTable(QTableWidget *table) override;
    void insertPlugin(QTableWidget *table, plugin::base_interface *plugin) override;

protected slots:
    void doBtnOk();
    void doClickBtnHelpManual() override;

private:
    Ui_wnd_plugin_script m_ui;
    type_lst_plugin_script m_lstPluginScript;
};

} // namespace view
