/*
 * Edits the scripts called before and after each plug-in. The constructor reads the open project's
 * map of GUID to scripts, the base's update() then builds the rows from it through insertPlugin(),
 * and doBtnOk() reads the rows back into the map and stores it. The hidden GUID in column 0 links
 * a row to its entry, so the visible text of a plug-in plays no part in the lookup.
 */
#include "core/view/plugin/plugin_script.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/plugin/base_interface.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/wait_cursor.h"

namespace view {

namespace {

// The plug-in's icon, name and description only show; they cannot be edited.
QTableWidgetItem *pluginScriptShownOnly(QTableWidgetItem *item)
{
    // This replaces the default flags altogether, so the cell can be neither edited nor selected,
    // yet is not greyed out.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

plugin_script::plugin_script(QWidget *parent, Qt::WindowFlags flags) : plugin_list_dialog(parent, flags)
{
    m_ui.setupUi(this);
    setPluginWidgets(m_ui.m_grpPluginExport, m_ui.m_pTablePluginExport, m_ui.m_grpPluginImport,
                     m_ui.m_pTablePluginImport);
    init();
}

plugin_script::~plugin_script() = default;

void plugin_script::init()
{
    connect(m_ui.m_btnOk, &QPushButton::clicked, this, &plugin_script::doBtnOk);
    connect(m_ui.m_btnCancel, &QPushButton::clicked, this, &QDialog::close);
    connectHelpManual(m_ui.m_btnHelpManual);
    initTable(m_ui.m_pTablePluginExport);
    initTable(m_ui.m_pTablePluginImport);
    // The map has to be loaded before the rows are built, because insertPlugin() looks the scripts
    // up in it. Without an open project it stays empty and the script cells are blank.
    const model::project_ptr project = context::ctx_project::getProject();
    if (project && project->getParams())
        m_lstPluginScript = project->getParams()->getListOfPluginScript();
    watchScrollBars();
}

void plugin_script::initTable(QTableWidget *table)
{
    if (!table)
        return;
    setUpTable(table, {QStringLiteral("[GUID]"), QStringLiteral(" "), tr("Name"), tr("Desc"),
                       tr("Script called before plugin execution"),
                       tr("Script called after plugin execution")});
}

void plugin_script::insertPlugin(QTableWidget *table, plugin::base_interface *plugin)
{
    if (!table || !plugin)
        return;
    const QString guid = plugin->getGuid();
    // A plug-in that has no entry yet gets an empty list, which the size checks below turn into
    // two blank cells.
    const QList<QString> scripts =
        m_lstPluginScript.contains(guid) ? m_lstPluginScript.getByKey(guid) : QList<QString>();
    const int row = appendPluginRow(table, *plugin);
    pluginScriptShownOnly(table->item(row, 1));
    table->setItem(row, 2, pluginScriptShownOnly(textItem(plugin->getName())));
    table->setItem(row, 3, pluginScriptShownOnly(textItem(plugin->getShortDesc())));
    // These two cells keep the default flags and are the editable ones. A stored list may be
    // short: one holding only "a.js" puts that text in column 4 and leaves column 5 blank.
    table->setItem(row, 4, new QTableWidgetItem(scripts.size() > 0 ? scripts.at(0) : QString()));
    table->setItem(row, 5, new QTableWidgetItem(scripts.size() > 1 ? scripts.at(1) : QString()));
}

void plugin_script::doBtnOk()
{
    const tools::wait_cursor waiting;
    const model::project_ptr project = context::ctx_project::getProject();
    const model::project_params_ptr params = project ? project->getParams() : nullptr;
    // Without project parameters there is nowhere to store the scripts, so the dialog stays open.
    if (!params)
        return;
    // The map is rebuilt from the tables, export rows first, so what gets stored covers exactly
    // the plug-ins that have a row.
    m_lstPluginScript.clear();
    for (const QTableWidget *table : {m_ui.m_pTablePluginExport, m_ui.m_pTablePluginImport}) {
        for (int row = 0; row < table->rowCount(); ++row) {
            const QTableWidgetItem *before = table->item(row, 4);
            const QTableWidgetItem *after = table->item(row, 5);
            // Both texts are stored even when blank, which keeps the positions fixed: a row with
            // only an "after" script "b.js" becomes ["", "b.js"], and insertPlugin() puts it back
            // in column 5.
            if (table->item(row, 0) && before && after)
                m_lstPluginScript.insert(guidOfRow(table, row), QList<QString>{before->text(), after->text()});
        }
    }
    // A failed store is told, and the dialog stays open with what was typed.
    const QSqlError error = params->setListOfPluginScript(m_lstPluginScript);
    if (error.isValid()) {
        tools::prompter::current().critical(this, QStringLiteral("Tavrelo"),
                                            tr("Error saving plugin scripts : ") + error.text());
        return;
    }
    accept();
}

void plugin_script::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("plugin_script"));
}

} // namespace view
