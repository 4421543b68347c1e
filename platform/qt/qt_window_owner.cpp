#include "platform/qt/qt_window_owner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "platform/cocoa/nsapplication.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_window.h"

void qtOwnByAttendedWindow(QWidget* window)
{
    if (!window)
        return;
    // The model knows the innermost modal window even while Qt does not yet hold it modal (a
    // window that was up before its run).
    QWidget* owner = QtFront::existingWindow(NSApp()->modalWindow());
    if (!owner || owner == window)
        owner = QApplication::activeModalWidget();
    if (!owner || owner == window)
        owner = QApplication::activeWindow();
    if (!owner || owner->window() == window)
        return;
    QWindow* ownerHandle = owner->window()->windowHandle();
    if (!ownerHandle)
        return;
    // The owner itself must not belong to the window, or the chain would close on itself.
    for (QWindow* up = ownerHandle; up; up = up->transientParent())
    {
        if (up == window->windowHandle())
            return;
    }
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(ownerHandle);
}
