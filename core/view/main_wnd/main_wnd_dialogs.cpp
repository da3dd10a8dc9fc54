// The about box, the manual and the settings and history dialogs opened from
// the main window's menus.
#include "core/view/main_wnd/main_wnd_dialogs.h"

#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/view/main_wnd/app_about.h"
#include "core/view/main_wnd/main_wnd.h"
#include "core/view/main_wnd/main_wnd_private.h"

namespace view {

// Built on first use and shared from then on. The reference is not const, so an entry assigned
// through it applies to later commands.
main_wnd_dialogs &main_wnd_dialogs::current()
{
    static main_wnd_dialogs dialogs;
    return dialogs;
}

void main_wnd::doApplicationAbout()
{
    app_about about(this);
    tools::prompter::current().execDialog(&about);
}

void main_wnd::doHelpManual()
{
    tools::help_manual::open();
}

void main_wnd::doGlobalSettings()
{
    const main_wnd_dialogs &dialogs = main_wnd_dialogs::current();
    // The entry is tested before the call because calling an empty std::function throws. Only a
    // true result reloads the project.
    if (dialogs.globalSettings && dialogs.globalSettings(this))
        doReloadProject();
}

void main_wnd::doProjectSettings()
{
    const main_wnd_dialogs &dialogs = main_wnd_dialogs::current();
    if (dialogs.projectSettings && dialogs.projectSettings(this))
        doReloadProject();
}

// Needs a loaded project and does nothing while one is loading. No reload follows, unlike the
// settings commands.
void main_wnd::doTagProjectState()
{
    const main_wnd_dialogs &dialogs = main_wnd_dialogs::current();
    if (d->m_bLoadingProject || !d->m_pProject || !dialogs.tagProjectState)
        return;
    dialogs.tagProjectState(this, d->m_pProject);
}

} // namespace view
