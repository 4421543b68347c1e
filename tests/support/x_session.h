#pragma once
// A private X server (Xvfb, 1366 x 768) with a window manager (openbox) for tests that run the
// real program in real windows, and the means to drive it: real key and pointer events and the
// program's visible windows (through xdotool). Every outside program is found by its identity.
#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/outside_program.h"

// A program started in the background; its standard output and error go to a file.
struct StartedProgram
{
    pid_t pid = -1;
    std::string error;  // why it could not be started
};
StartedProgram startProgram(const std::string& path, const std::vector<std::string>& args,
                            const std::vector<std::string>& environment, const std::string& logFile);
// The program's exit status once it has ended within the time; -1 when it was ended by a signal
// (the signal in *signal), -2 when it still ran (it is then killed).
int waitForExit(pid_t pid, double seconds, int* signal = nullptr);

class XSession
{
public:
    XSession() = default;
    ~XSession();  // ends the window manager and the server, by pid
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the server and the window manager and waits until the manager runs; false with
    // the reason in error() when it could not.
    bool start(const std::string& logFolder);
    const std::string& error() const { return m_error; }
    // ":N", for the DISPLAY of a program started in the session.
    const std::string& display() const { return m_display; }

    // xdotool with these arguments on the session's display.
    ProgramRun xdotool(const std::vector<std::string>& args) const;
    // The ids of the visible windows of the process whose title matches the regular expression.
    std::vector<std::string> windows(pid_t pid, const std::string& titleRegex) const;
    // Waits for such a window; its id, empty when none came within the time.
    std::string waitForWindow(pid_t pid, const std::string& titleRegex, double seconds) const;
    // Waits until no such window is visible; false when one still is after the time.
    bool waitUntilGone(pid_t pid, const std::string& titleRegex, double seconds) const;
    // Keys (xdotool's names: "ctrl+q", "Return", "Right") to the window that has the focus.
    bool keys(const std::vector<std::string>& names) const;
    // A click of the left button at x, y inside the window.
    bool click(const std::string& window, int x, int y) const;

private:
    std::string m_error;
    std::string m_display;
    std::string m_xdotool;
    pid_t m_server = -1;
    pid_t m_manager = -1;
};
