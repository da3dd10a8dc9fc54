#include "core/tools/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tools {

namespace {

// Cursors exist only in an application with a user interface; batch tools
// and services that run without one count their scopes all the same.
bool hasCursorToChange()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

int wait_cursor::m_iInstanceCount = 0;

wait_cursor::wait_cursor()
{
    ++m_iInstanceCount;
    if (hasCursorToChange())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

wait_cursor::~wait_cursor()
{
    --m_iInstanceCount;
    if (hasCursorToChange())
        QGuiApplication::restoreOverrideCursor();
}

int wait_cursor::getInstanceCount()
{
    return m_iInstanceCount;
}

} // namespace tools
