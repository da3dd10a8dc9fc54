// The dialogs of the hosted plug-ins: their list, and the programs that the
// project runs around them.
#include "core/view/main_wnd/main_wnd.h"

#include "core/tools/prompter.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "core/view/plugin/plugin_about.h"
#include "core/view/plugin/plugin_script.h"

namespace view {

void main_wnd::doPluginAbout()
{
    plugin_about dialog(this);
    dialog.setListOfPlugins(d->m_lstExportPlugin, d->m_lstImportPlugin);
    tools::prompter::current().execDialog(&dialog);
}

void main_wnd::doPluginScript()
{
    plugin_script dialog(this);
    dialog.setListOfPlugins(d->m_lstExportPlugin, d->m_lstImportPlugin);
    tools::prompter::current().execDialog(&dialog);
}

} // namespace view
