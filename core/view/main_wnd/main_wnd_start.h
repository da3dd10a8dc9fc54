#pragma once

// The launcher's one call into the window: it needs no more of it.

class QApplication;

namespace view {

// Builds the main window, shows it unless the run has no GUI, runs the event
// loop and returns its exit status; the window is gone when it returns.
int runMainWindow(QApplication &app);

} // namespace view
