#pragma once

// Reports a long step of a layout (the layout itself, its routing) to the
// window through the scene's onOrganizing (0 of 0) at its first call, then at
// most once every `layout_pulse_interval` ms, so that the window shows
// progress and repaints.

#include <QElapsedTimer>

namespace view {

class scene;

constexpr int layout_pulse_interval = 50;

class layout_pulse
{
public:
    explicit layout_pulse(scene &diagram);

    // Reports when nothing was reported yet or the last report is at least
    // the interval old.
    void operator()();

private:
    scene &m_scene;
    QElapsedTimer m_sinceReport;
};

} // namespace view
