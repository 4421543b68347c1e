#pragma once
// A dialog, an alert or a file panel belongs to the window it came up over, so that the window
// manager keeps it above that window: without an owner, a click on the document window raises
// the document over a modal dialog, which then waits hidden while the document takes no input.
class QWidget;

// Makes the window that has the person's attention (the innermost modal window, else the active
// window) the owner of `window`. Called before `window` is mapped, where the window manager reads
// it; does nothing where there is no such window.
void qtOwnByAttendedWindow(QWidget* window);
