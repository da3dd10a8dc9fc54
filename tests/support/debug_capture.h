#pragma once

#include <QStringList>
#include <QtGlobal>

namespace tvltest {

// Collects the debug lines written while it lives, instead of printing them.
class DebugCapture
{
public:
    DebugCapture();
    ~DebugCapture();

    DebugCapture(const DebugCapture &) = delete;
    DebugCapture &operator=(const DebugCapture &) = delete;

    const QStringList &lines() const;
    // How many lines start with the given text.
    int count(const QString &prefix) const;

private:
    QtMessageHandler m_previous;
};

} // namespace tvltest
