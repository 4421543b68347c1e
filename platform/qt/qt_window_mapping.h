#pragma once
// Showing a window and waiting until the window system has put it on the screen.
class QWidget;

// Shows the top-level widget (when hidden) and runs the event loop until the window system has
// mapped and exposed it, `stop` turns true, or a few seconds have passed without it (a window
// system that never maps it must not hang the caller here).
void qtShowAndWaitUntilMapped(QWidget* widget, const bool& stop);
