// What the window asks of every hosted plug-in: its preview page and its
// release at the end.
#include "core/view/main_wnd/main_wnd.h"

#include "core/plugin/export_interface.h"
#include "core/plugin/import_interface.h"

#include <QTabWidget>

namespace view {

namespace {

template <class Table>
void addPreviewTabsOf(const Table &table, QTabWidget *tabs)
{
    for (const auto &entry : table) {
        if (!entry.second.second)
            continue;
        if (QWidget *preview = entry.second.second->getPreviewWidget())
            tabs->addTab(preview, preview->windowIcon(), preview->windowTitle());
    }
}

template <class Table>
void terminatePluginsOf(const Table &table)
{
    for (const auto &entry : table)
        if (entry.second.second)
            entry.second.second->terminate();
}

} // namespace

void main_wnd::addPluginPreviewTabs(QTabWidget *tabs)
{
    if (!tabs)
        return;
    addPreviewTabsOf(m_lstExportPlugin, tabs);
    addPreviewTabsOf(m_lstImportPlugin, tabs);
}

void main_wnd::terminatePlugins()
{
    terminatePluginsOf(m_lstExportPlugin);
    terminatePluginsOf(m_lstImportPlugin);
}

} // namespace view
