/*
 * Gives tests an X display of their own: a virtual server, a window manager on it, and an input
 * tool run once for each query or event. start must succeed before the other calls, because it
 * sets the tool's path and the display they use. Its steps build on each other: the server names
 * the display, the manager is started on it, and the tool's answer shows that the manager is up.
 * The window waits run the tool repeatedly until a deadline. The destructor ends what start
 * launched, also after a start that failed halfway.
 */
#include "tests/support/x_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

extern char** environ;

namespace
{
double secondsNow()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void pause(double seconds)
{
    // nanosleep wants whole seconds and a rest below 1e9 nanoseconds: 0.05 becomes 0 and about
    // 50,000,000.
    const timespec t{time_t(seconds), long((seconds - double(time_t(seconds))) * 1e9)};
    nanosleep(&t, nullptr);
}

// Ends a process of ours: TERM, then KILL when it does not go.
void endProcess(pid_t pid)
{
    // Besides meaning "not started", such values are dangerous to kill: 0 addresses the caller's
    // own process group, and -1 every process it may signal.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    if (waitForExit(pid, 3) == -2)
        waitForExit(pid, 0);
}

StartedProgram spawnWith(const std::string& path, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment, const std::string& logFile, int extraFd)
{
    StartedProgram started;
    std::vector<std::string> argvStore{path};
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore = environmentWith(environment);
    std::vector<char*> envp;
    for (std::string& e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The log must be opened as 1 before 1 is copied to 2. Both outputs then share one open file,
    // and appending keeps what the log already holds.
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // The program finds extraFd as its descriptor 3, the number start names after -displayfd; -1
    // means there is none to pass.
    if (extraFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, extraFd, 3);
    // Its own process group: a key or signal meant for the test never reaches it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 stands for a new group numbered after the child's own pid.
    posix_spawnattr_setpgroup(&attributes, 0);
    const int spawned = posix_spawn(&started.pid, path.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
    {
        // The pid is not reliable after a failed spawn; -1 is what start and endProcess recognise
        // as no process.
        started.pid = -1;
        started.error = "cannot start " + path + ": " + std::strerror(spawned);
    }
    return started;
}
}  // namespace

StartedProgram startProgram(const std::string& path, const std::vector<std::string>& args,
                            const std::vector<std::string>& environment, const std::string& logFile)
{
    return spawnWith(path, args, environment, logFile, -1);
}

// Returns the exit status, -1 when a signal ended the process or it cannot be waited for, or -2
// when time ran out and it was killed here. The process is looked at before the clock, so even
// with 0 seconds one that has already ended gives its real status.
int waitForExit(pid_t pid, double seconds, int* signal)
{
    const double deadline = secondsNow() + seconds;
    for (;;)
    {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
        {
            if (WIFEXITED(status))
                return WEXITSTATUS(status);
            if (signal)
                *signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            return -1;
        }
        if (done < 0 && errno != EINTR)
            return -1;
        if (secondsNow() >= deadline)
        {
            kill(pid, SIGKILL);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
            {
            }
            return -2;
        }
        pause(0.05);
    }
}

XSession::~XSession()
{
    // The manager goes first, as it is a client of the server.
    endProcess(m_manager);
    endProcess(m_server);
}

bool XSession::start(const std::string& logFolder)
{
    const FoundProgram server = findProgram(xvfbServer());
    const FoundProgram manager = findProgram(openboxWindowManager());
    const FoundProgram input = findProgram(xdotoolInput());
    // All three programs are checked before any is started, so a missing one leaves no process
    // behind.
    for (const FoundProgram* p : {&server, &manager, &input})
    {
        if (!p->found())
        {
            m_error = p->error;
            return false;
        }
    }
    m_xdotool = input.path;

    // The server picks a free display itself and writes its number once it is ready.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
    {
        m_error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    const StartedProgram x = spawnWith(server.path,
                                       {"-displayfd", "3", "-screen", "0", "1366x768x24", "-nolisten", "tcp"}, {},
                                       logFolder + "/xvfb.log", fds[1]);
    // With this copy closed, a server that dies before writing its number ends the read below;
    // otherwise the read would block for good.
    close(fds[1]);
    // Stored before any check, so that the destructor ends the server if a later step fails.
    m_server = x.pid;
    std::string number;
    if (x.pid > 0)
    {
        char c;
        // Reading up to the line break both waits for the server and collects its number: "17" and
        // a line break give the display ":17".
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
    }
    close(fds[0]);
    if (x.pid <= 0 || number.empty())
    {
        m_error = x.pid <= 0 ? x.error : "Xvfb gave no display (see " + logFolder + "/xvfb.log)";
        return false;
    }
    m_display = ":" + number;

    const StartedProgram wm =
        startProgram(manager.path, {"--sm-disable"}, {"DISPLAY=" + m_display}, logFolder + "/openbox.log");
    m_manager = wm.pid;
    if (wm.pid <= 0)
    {
        m_error = wm.error;
        return false;
    }
    // The manager runs once it answers for the desktops, which a bare server does not.
    const double deadline = secondsNow() + 20;
    // The deadline is looked at between attempts, and one attempt may itself take up to the 30
    // seconds that xdotool allows.
    while (xdotool({"get_desktop"}).status != 0)
    {
        if (secondsNow() >= deadline)
        {
            m_error = "openbox did not take over the display (see " + logFolder + "/openbox.log)";
            return false;
        }
        pause(0.1);
    }
    return true;
}

ProgramRun XSession::xdotool(const std::vector<std::string>& args) const
{
    return runProgram(m_xdotool, args, 30, {"DISPLAY=" + m_display});
}

std::vector<std::string> XSession::windows(pid_t pid, const std::string& titleRegex) const
{
    // --all asks for windows that match both the pid and the title; without it either one would
    // do.
    const ProgramRun run = xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(pid), "--name", titleRegex});
    std::vector<std::string> ids;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
    {
        // The output also holds what the tool wrote to standard error, so only lines made of
        // digits alone count as window ids.
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
            ids.push_back(line);
    }
    return ids;
}

std::string XSession::waitForWindow(pid_t pid, const std::string& titleRegex, double seconds) const
{
    const double deadline = secondsNow() + seconds;
    for (;;)
    {
        // The search comes before the clock, so a wait of 0 seconds still looks once.
        const std::vector<std::string> ids = windows(pid, titleRegex);
        if (!ids.empty())
            return ids.front();
        if (secondsNow() >= deadline)
            return std::string();
        pause(0.05);
    }
}

bool XSession::waitUntilGone(pid_t pid, const std::string& titleRegex, double seconds) const
{
    const double deadline = secondsNow() + seconds;
    while (!windows(pid, titleRegex).empty())
    {
        if (secondsNow() >= deadline)
            return false;
        pause(0.05);
    }
    return true;
}

bool XSession::keys(const std::vector<std::string>& names) const
{
    // The delay is in milliseconds. No window is named, so the keys go to the one that has the
    // focus.
    std::vector<std::string> args{"key", "--delay", "80"};
    args.insert(args.end(), names.begin(), names.end());
    return xdotool(args).status == 0;
}

bool XSession::click(const std::string& window, int x, int y) const
{
    // The click lands wherever the pointer is, so it is sent only after the move has succeeded; x
    // and y count from the window's corner.
    return xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y)}).status == 0 &&
           xdotool({"click", "1"}).status == 0;
}
