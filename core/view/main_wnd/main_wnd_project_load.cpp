// The project lifecycle: open, new, load and reload.
#include "core/view/main_wnd/main_wnd.h"

#include "core/view/main_wnd/main_wnd_private.h"

namespace view {

void main_wnd::doLoadProject(model::project_ptr p)
{
    Q_UNUSED(p);
}

void main_wnd::doLoadProject(const QString &sFullFileName)
{
    Q_UNUSED(sFullFileName);
}

void main_wnd::doOpenProject() {}

void main_wnd::doLoadProjectByAction() {}

void main_wnd::doNewProject() {}

void main_wnd::doReloadProject() {}

void main_wnd::doReloadProjectFromPlugin() {}

void main_wnd::doReloadProjectFromUndoRedo() {}

void main_wnd_private::checkEntityCountToResetProject() {}

} // namespace view
