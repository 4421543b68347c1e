/*
 * Carries SIGTERM and SIGHUP from the signal handler into the event loop and unwinds modal windows
 * before ending the program. The handler writes a byte to a pipe, a socket notifier calls
 * readSignals(), and that sets the pending request. stepTowardsEnd() then runs at once and every
 * 50 ms, ending at most one modal layer each time, until the loop is at its top level and the
 * matching callback can run.
 */
#include "platform/qt/qt_end_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cerrno>

#include "platform/cocoa/nsapplication.h"
#include "platform/qt/qt_window.h"

namespace
{
// Both ends are -1 while not installed; install() and uninstall() test the read end for this.
int gPipe[2] = {-1, -1};

enum class Request
{
    None,
    Ask,
    NoQuestion,
};

struct State
{
    std::function<void()> ask;
    std::function<void()> endWithoutQuestion;
    Request request = Request::None;
    bool asking = false;  // the question of an earlier request is up
    QSocketNotifier* notifier = nullptr;
    QTimer* step = nullptr;
    struct sigaction oldTerm{};
    struct sigaction oldHup{};
};

State& state()
{
    // Never deleted, so no destructor runs on it at program exit.
    static auto* s = new State;
    return *s;
}

extern "C" void onEndSignal(int signal)
{
    // The handler may interrupt code about to read errno, and write can change it.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a request: this one adds nothing.
    [[maybe_unused]] const ssize_t n = write(gPipe[1], &byte, 1);
    errno = saved;
}

// One step towards the top level: the innermost modal window or alert is ended when it may be.
void stepTowardsEnd()
{
    State& s = state();
    if (s.request == Request::None)
    {
        s.step->stop();
        return;
    }
    // Level 1 is the application's own loop; an alert's exec() makes it 2, so the request waits.
    if (QThread::currentThread()->loopLevel() <= 1 && !NSApp()->modalWindow())
    {
        const Request request = s.request;
        // Cleared before the callback, which may run a loop of its own: a signal arriving there
        // sets a new request that clearing afterwards would lose.
        s.request = Request::None;
        s.step->stop();
        if (request == Request::Ask)
        {
            s.asking = true;
            if (s.ask)
                s.ask();
            s.asking = false;
        }
        else if (s.endWithoutQuestion)
            s.endWithoutQuestion();
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    QtWindow* window = qobject_cast<QtWindow*>(modal);
    NSWindow* session = NSApp()->modalWindow();
    // The session is innermost when no Qt modal is up or the active one is its own window.
    // Otherwise something lies above it, such as an alert, which only NoQuestion closes.
    if (session && (!modal || (window && window->modelWindow() == session)))
    {
        if (NSApp()->isRunningModalForWindow(session))
            NSApp()->abortModal();
    }
    else if (modal && s.request == Request::NoQuestion)
    {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

void readSignals()
{
    State& s = state();
    unsigned char bytes[16];
    int count = 0;
    // SIGHUP: the session has gone. A second request: whoever sent it will not wait.
    bool hangUp = false;
    // The pipe does not block, so read returns -1 once it is empty and the loop ends.
    for (ssize_t n; (n = read(gPipe[0], bytes, sizeof bytes)) > 0;)
    {
        count += int(n);
        for (ssize_t i = 0; i < n; ++i)
            hangUp = hangUp || bytes[i] == SIGHUP;
    }
    if (count == 0)
        return;
    // Two SIGTERMs read together give a count of 2, hence NoQuestion; so does a single one while
    // the save question is up, through s.asking.
    const bool again = count > 1 || s.request != Request::None || s.asking;
    s.request = (hangUp || again) ? Request::NoQuestion : Request::Ask;
    if (!s.step->isActive())
        s.step->start();
    stepTowardsEnd();
}
}  // namespace

namespace QtEndSignals
{
void install(std::function<void()> ask, std::function<void()> endWithoutQuestion)
{
    State& s = state();
    s.ask = std::move(ask);
    s.endWithoutQuestion = std::move(endWithoutQuestion);
    // A repeated install only replaces the callbacks.
    if (gPipe[0] >= 0)
        return;
    // Non-blocking for both sides: a full pipe must not hang the handler, nor an empty one the
    // reader. On failure the signals keep their previous handling.
    if (pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        gPipe[0] = gPipe[1] = -1;
        return;
    }
    s.notifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read);
    QObject::connect(s.notifier, &QSocketNotifier::activated, s.notifier, [] { readSignals(); });
    s.step = new QTimer;
    s.step->setInterval(50);
    QObject::connect(s.step, &QTimer::timeout, s.step, [] { stepTowardsEnd(); });
    struct sigaction action{};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &s.oldTerm);
    sigaction(SIGHUP, &action, &s.oldHup);
}

void uninstall()
{
    State& s = state();
    if (gPipe[0] < 0)
        return;
    // The old handlers come back before the pipe closes, or a late signal would write to a closed
    // descriptor.
    sigaction(SIGTERM, &s.oldTerm, nullptr);
    sigaction(SIGHUP, &s.oldHup, nullptr);
    delete s.notifier;
    delete s.step;
    s.notifier = nullptr;
    s.step = nullptr;
    s.request = Request::None;
    s.ask = nullptr;
    s.endWithoutQuestion = nullptr;
    close(gPipe[0]);
    close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}
}  // namespace QtEndSignals
