/*
 * Starts a plug-in without a QObject parent and stores its main window.
 */
#include "core/plugin/base_interface.h"

plugin::base_interface::base_interface() : QObject(nullptr) {}

plugin::base_interface::~base_interface() = default;

void plugin::base_interface::setMainWindow(view::main_wnd *pMainWnd)
{
    m_pMainWnd = pMainWnd;
}
