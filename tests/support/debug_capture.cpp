/*
 * Swaps Qt's message handler for one that stores debug messages in a static list, needed because
 * the handler is a plain function without an object.
 */
#include "support/debug_capture.h"

namespace tvltest {
namespace {

QStringList &capturedLines()
{
    static QStringList lines;
    return lines;
}

void captureLine(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Other message types are dropped, not forwarded to the previous handler.
    if (type == QtDebugMsg)
        capturedLines().append(message);
}

} // namespace

DebugCapture::DebugCapture() : m_previous(qInstallMessageHandler(captureLine))
{
    // Each capture starts empty.
    capturedLines().clear();
}

DebugCapture::~DebugCapture()
{
    qInstallMessageHandler(m_previous);
}

const QStringList &DebugCapture::lines() const
{
    return capturedLines();
}

int DebugCapture::count(const QString &prefix) const
{
    int matching = 0;
    for (const QString &line : capturedLines()) {
        if (line.startsWith(prefix))
            ++matching;
    }
    return matching;
}

} // namespace tvltest
