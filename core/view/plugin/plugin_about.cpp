/*
 * Fills the read-only plug-in list. The constructor sets up the form, hands its groups and tables
 * to the base dialog and connects the buttons; the rows come later, when the base's update() calls
 * initTable() and insertPlugin().
 */
#include "core/view/plugin/plugin_about.h"

#include "core/plugin/base_interface.h"
#include "core/tools/help_manual.h"

#include <QAbstractItemView>

namespace view {

plugin_about::plugin_about(QWidget *parent, Qt::WindowFlags flags) : plugin_list_dialog(parent, flags)
{
    m_ui.setupUi(this);
    // Must follow setupUi(), which creates these widgets, and precede init(), whose
    // watchScrollBars() uses the table pointers stored here.
    setPluginWidgets(m_ui.m_grpPluginExport, m_ui.m_pTablePluginExport, m_ui.m_grpPluginImport,
                     m_ui.m_pTablePluginImport);
    init();
}

plugin_about::~plugin_about() = default;

void plugin_about::init()
{
    initTable(m_ui.m_pTablePluginExport);
    initTable(m_ui.m_pTablePluginImport);
    watchScrollBars();
    connectHelpManual(m_ui.m_btnHelpManual);
    connect(m_ui.m_btnClose, &QPushButton::clicked, this, &QDialog::close);
}

void plugin_about::initTable(QTableWidget *table)
{
    if (!table)
        return;
    setUpTable(table, {QStringLiteral("[GUID]"), QStringLiteral(" "), tr("Name"), tr("Version"),
                       tr("Short desc"), tr("Desc")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void plugin_about::insertPlugin(QTableWidget *table, plugin::base_interface *plugin)
{
    if (!table || !plugin)
        return;
    const int row = appendPluginRow(table, *plugin);
    // appendPluginRow() has filled columns 0 and 1. The indexes here follow the header order of
    // initTable(); the base shares the spare width between columns 4 and 5.
    table->setItem(row, 2, textItem(plugin->getName()));
    table->setItem(row, 3, textItem(plugin->getVersion()));
    table->setItem(row, 4, textItem(plugin->getShortDesc()));
    table->setItem(row, 5, textItem(plugin->getDescription()));
}

void plugin_about::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("plugin_about"));
}

} // namespace view
