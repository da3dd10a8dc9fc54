#include "core/tools/help_manual.h"

#include "core/context/ctx_global.h"

#include <QDesktopServices>
#include <QUrl>

namespace tools {

namespace {

help_manual::type_url_opener &installedUrlOpener()
{
    static help_manual::type_url_opener opener;
    return opener;
}

} // namespace

void help_manual::open(const QString &anchor)
{
    QString address = context::ctx_global::getAppHelpManualUrl();
    if (!anchor.isEmpty())
        address += QStringLiteral("#") + anchor;
    const QUrl url(address, QUrl::TolerantMode);
    if (installedUrlOpener())
        installedUrlOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

void help_manual::setUrlOpener(const type_url_opener &opener)
{
    installedUrlOpener() = opener;
}

} // namespace tools
