/*
 * Builds the manual's address and passes it to the installed launcher or, without one, to the
 * desktop; a false answer from either leads to a warning that shows the address.
 */
#include "core/tools/help_manual.h"

#include "core/context/ctx_global.h"
#include "core/tools/prompter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace tools {

namespace {

help_manual::type_url_launcher &installedUrlLauncher()
{
    // Made at first use and shared by the setter and open(); it starts empty, which selects the
    // desktop's browser.
    static help_manual::type_url_launcher launcher;
    return launcher;
}

} // namespace

void help_manual::open(const QString &anchor)
{
    QString address = context::ctx_global::getAppHelpManualUrl();
    if (!anchor.isEmpty())
        address += QStringLiteral("#") + anchor;
    const QUrl url(address, QUrl::TolerantMode);
    const bool shown = installedUrlLauncher() ? installedUrlLauncher()(url) : QDesktopServices::openUrl(url);
    if (!shown)
        prompter::current().warning(QApplication::activeWindow(), QStringLiteral("Tavrelo"),
                                    QCoreApplication::translate("tools::help_manual",
                                                                "No web browser could be started to show the user "
                                                                "manual.\nThe manual is at: ")
                                        + url.toString());
}

void help_manual::setUrlLauncher(const type_url_launcher &launcher)
{
    installedUrlLauncher() = launcher;
}

void help_manual::setUrlOpener(const type_url_opener &opener)
{
    // An empty opener wrapped in the lambda below would make a launcher that counts as set and
    // throws when called.
    if (!opener) {
        setUrlLauncher({});
        return;
    }
    // The lambda keeps its own copy of the opener, and its true keeps the warning away.
    setUrlLauncher([opener](const QUrl &url) {
        opener(url);
        return true;
    });
}

} // namespace tools
