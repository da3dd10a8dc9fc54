// What the window asks of every hosted plug-in: its preview page and its
// release at the end.
#include "core/view/main_wnd/main_wnd.h"

namespace view {

void main_wnd::addPluginPreviewTabs(QTabWidget *tabs)
{
    Q_UNUSED(tabs);
}

void main_wnd::terminatePlugins() {}

} // namespace view
