// The plug-ins' host is the window that registered itself with the global
// context, so that the plug-ins see the same window as every other view.
#include "core/context/ctx_global.h"
#include "core/plugin/host.h"
#include "core/view/main_wnd/main_wnd.h"

namespace plugin {

host *host::instance()
{
    return context::ctx_global::getMainWnd();
}

QWidget *host::window()
{
    return context::ctx_global::getMainWnd();
}

} // namespace plugin
