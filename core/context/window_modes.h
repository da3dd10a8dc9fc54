#pragma once

// What the contexts read of the main window when they open a file: whether
// it shows the project read-only and whether it traces SQL. The window
// implements it, so that the contexts need not know the window.

namespace context {

class window_modes
{
public:
    virtual ~window_modes() = default;

    // Started with "--viewer_mode": nothing is written.
    virtual bool isViewerMode() const = 0;
    // Started with "--log_sql": the mapping layer logs each statement's text.
    virtual bool isLogSql() const = 0;

protected:
    window_modes() = default;
    window_modes(const window_modes &) = delete;
    window_modes &operator=(const window_modes &) = delete;
};

} // namespace context
