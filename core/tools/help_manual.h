#pragma once

// Opens the online user manual in the desktop's browser, at the start or at
// an anchor named after a window. Tests install their own opener, so that no
// browser starts.

#include <QString>

#include <functional>

class QUrl;

namespace tools {

class help_manual
{
public:
    typedef std::function<void(const QUrl &)> type_url_opener;

    // The manual's address, followed by "#" and the anchor when one is given.
    static void open(const QString &anchor = QString());
    // Replaces how addresses are opened; an empty opener goes back to the
    // desktop's browser.
    static void setUrlOpener(const type_url_opener &opener);
};

} // namespace tools
