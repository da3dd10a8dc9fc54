#pragma once

// The main window's private state, for tests and benchmarks that read the
// views it holds or set what it keeps: its only door from outside the
// window's own sources.

#include "core/view/main_wnd/main_wnd.h"
#include "core/view/main_wnd/main_wnd_private.h"

namespace view {

class main_wnd_internals
{
public:
    static main_wnd_private *of(const main_wnd &window) { return window.d.get(); }
};

} // namespace view
