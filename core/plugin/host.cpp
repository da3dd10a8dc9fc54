/*
 * Keeps the registered host and its widget as two unowned pointers set together: a null host
 * clears both, and so does destroying the registered host.
 */
#include "core/plugin/host.h"

namespace plugin {

namespace {
host *g_registeredHost = nullptr;
QWidget *g_registeredWindow = nullptr;
} // namespace

host::~host()
{
    if (g_registeredHost == this)
        setInstance(nullptr, nullptr);
}

host *host::instance()
{
    return g_registeredHost;
}

QWidget *host::window()
{
    return g_registeredWindow;
}

void host::setInstance(host *window, QWidget *widget)
{
    g_registeredHost = window;
    g_registeredWindow = window ? widget : nullptr;
}

} // namespace plugin
