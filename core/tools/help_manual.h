#pragma once

// Opens the online user manual in the desktop's browser, at the start or at
// an anchor named after a window. When no browser starts, the user is told
// where the manual is. Tests install their own launcher, so that no browser
// starts.

#include <QString>

#include <functional>

class QUrl;

namespace tools {

class help_manual
{
public:
    // Opens an address; answers whether it could be shown.
    typedef std::function<bool(const QUrl &)> type_url_launcher;
    // An opener that always shows the address.
    typedef std::function<void(const QUrl &)> type_url_opener;

    // The manual's address, followed by "#" and the anchor when one is given.
    static void open(const QString &anchor = QString());
    // Replaces how addresses are opened; an empty launcher goes back to the
    // desktop's browser.
    static void setUrlLauncher(const type_url_launcher &launcher);
    // The same with an opener that never fails.
    static void setUrlOpener(const type_url_opener &opener);
};

} // namespace tools
