// What the window asks of every hosted plug-in: its preview page and its
// release at the end.
#include "core/view/main_wnd/main_wnd.h"

#include "core/plugin/export_interface.h"
#include "core/plugin/import_interface.h"
#include "core/view/main_wnd/main_wnd_private.h"

#include <QTabWidget>

namespace view {

namespace {

// Walks the export table and then the import table of the hosted plug-ins, either to add their
// preview widgets as tabs or to call terminate on them. The two tables hold different interface
// types, so templates serve both.
template <class Table>
void addPreviewTabsOf(const Table &table, QTabWidget *tabs)
{
    for (const auto &entry : table) {
        // An entry is the identifier followed by the pair of action and plug-in, so second.second
        // is the plug-in, and a null one is skipped.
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
    addPreviewTabsOf(d->m_lstExportPlugin, tabs);
    addPreviewTabsOf(d->m_lstImportPlugin, tabs);
}

void main_wnd::terminatePlugins()
{
    terminatePluginsOf(d->m_lstExportPlugin);
    terminatePluginsOf(d->m_lstImportPlugin);
}

} // namespace view
