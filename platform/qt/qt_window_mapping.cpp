/*
 * Shows a widget and runs a local event loop, polled by a timer, until the widget is exposed, the
 * caller's flag turns true, the widget is gone or the time is up.
 */
#include "platform/qt/qt_window_mapping.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace
{
constexpr int kMappingWaitMs = 5000;
constexpr int kPollMs = 10;

bool isMapped(const QWidget* widget)
{
    const QWindow* handle = widget->windowHandle();
    // isVisible is already true after show(); only isExposed tells that the window system has the
    // window up.
    return widget->isVisible() && handle && handle->isExposed();
}
}  // namespace

void qtShowAndWaitUntilMapped(QWidget* widget, const bool& stop)
{
    if (!widget)
        return;
    if (!widget->isVisible())
        widget->show();
    if (isMapped(widget) || stop)
        return;
    // Events run by the loop may delete the widget; the guard then turns null and ends the wait.
    QPointer<QWidget> guard(widget);
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!guard || stop || isMapped(guard) || clock.elapsed() >= kMappingWaitMs)
            loop.quit();
    });
    poll.start(kPollMs);
    // A person's keys and clicks wait for the run: none reaches a window not yet on the screen.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
