// The command line: options, batch mode and the start-up load and run.
#include "core/view/main_wnd/main_wnd.h"

namespace view {

void main_wnd::checkAppArguments() {}

QStringList main_wnd::getAppArg(const QString &key) const
{
    return m_lstAppArgs.values(key);
}

void main_wnd::doLoadProjectAtStartup() {}

void main_wnd::doExecutePluginAtStartup() {}

} // namespace view
