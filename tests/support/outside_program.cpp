/*
 * Starts outside programs without a shell, gathers what they print, and picks the right one among
 * several of the same name by asking each to identify itself. findProgram lists candidates and
 * hands them in turn to runProgram, whose exit status and output decide whether a candidate is
 * taken. runProgram builds the child's environment with environmentWith. The functions at the end
 * only fill in the data that findProgram works from. Nothing is remembered between calls, so a
 * second search runs its candidates again.
 */
#include "tests/support/outside_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace
{
// The monotonic clock does not jump when the system time is set, so a deadline computed from it
// keeps its length.
double secondsNow()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

std::string firstLine(const std::string& text)
{
    const size_t end = text.find('\n');
    // Without a line break end is npos, and substr then gives the whole text.
    return text.substr(0, end);
}

// What a candidate printed, kept short enough for a failure message.
std::string quoted(const std::string& text)
{
    std::string line = firstLine(text);
    if (line.size() > 160)
        line = line.substr(0, 160) + "...";
    return "\"" + line + "\"";
}
}  // namespace

std::vector<std::string> environmentWith(const std::vector<std::string>& entries)
{
    std::vector<std::string> env;
    // Whole names are compared: "DISPLAY=:1" replaces "DISPLAY=:0" but leaves "DISPLAY_X=1" alone.
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** e = environ; e && *e; ++e)
    {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& other : entries)
            replaced = replaced || nameOf(other) == nameOf(entry);
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), entries.begin(), entries.end());
    return env;
}

ProgramRun runProgram(const std::string& path, const std::vector<std::string>& args, int timeoutSeconds,
                      const std::vector<std::string>& environment)
{
    ProgramRun run;
    int fds[2];
    // Close-on-exec keeps the pipe's own two descriptors out of the started program, which is
    // meant to hold the write end only as its outputs 1 and 2.
    if (pipe2(fds, O_CLOEXEC) != 0)
    {
        run.output = std::string("pipe: ") + std::strerror(errno);
        return run;
    }
    std::vector<std::string> argvStore;
    argvStore.push_back(path);
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into argvStore's strings, so the store must be complete before they are
    // taken and must outlive the spawn. The same holds for envStore below.
    for (std::string& a : argvStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that reads its input meets the end of file at once instead of waiting on the
    // terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    pid_t pid = -1;
    std::vector<std::string> envStore = environmentWith(environment);
    std::vector<char*> envp;
    for (std::string& e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    // posix_spawn returns its error number, so the message below uses that value and not errno.
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The read end reports the end of output only when no write end is left open. With this copy
    // still open the loop below would run until its deadline.
    close(fds[1]);
    if (spawned != 0)
    {
        close(fds[0]);
        run.output = "cannot start " + path + ": " + std::strerror(spawned);
        return run;
    }

    // The loop ends when the output does or when the deadline passes. The time left is worked out
    // anew on each round, so a program that keeps printing cannot extend its limit.
    const double deadline = secondsNow() + timeoutSeconds;
    bool timedOut = false;
    char buffer[4096];
    for (;;)
    {
        const double left = deadline - secondsNow();
        if (left <= 0)
        {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        // The cast rounds down, so one millisecond is added: with 0.0004 s left, poll waits 1 ms,
        // where 0 would make it return at once and the loop spin.
        const int ready = poll(&p, 1, int(left * 1000) + 1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero is the end of file: the last write end has been closed.
        if (n <= 0)
            break;
        run.output.append(buffer, size_t(n));
    }
    close(fds[0]);
    if (timedOut)
        kill(pid, SIGKILL);
    // A killed child must be waited for as well, or it stays behind as a zombie.
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    if (timedOut)
        run.output += "\n(stopped after " + std::to_string(timeoutSeconds) + " s)";
    else if (WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

FoundProgram findProgram(const ProgramIdentity& identity)
{
    // The order matters, as the first candidate that answers rightly is taken: the package's paths
    // come before the folders of the PATH.
    std::vector<std::string> candidates = identity.packagePaths;
    size_t fromPath = 0;
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    // With "/a:/b" the rounds take 0 to 2 and 3 to 5; start then becomes 6, past the size of 5,
    // and the loop ends.
    for (size_t start = 0; start <= folders.size();)
    {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        // An empty entry would mean the current folder: a test never runs a program from there.
        if (end > start)
        {
            const std::string candidate = folders.substr(start, end - start) + "/" + identity.name;
            bool known = false;
            for (const std::string& c : candidates)
                known = known || c == candidate;
            // Folders without the program are dropped here, so the failure message does not list
            // the whole PATH. Package paths skip this test and are reported as "not there".
            if (!known && access(candidate.c_str(), X_OK) == 0)
            {
                candidates.push_back(candidate);
                ++fromPath;
            }
        }
        start = end + 1;
    }

    FoundProgram found;
    std::string seen;
    for (const std::string& candidate : candidates)
    {
        seen += "\n  " + candidate + ": ";
        if (access(candidate.c_str(), X_OK) != 0)
        {
            seen += "not there";
            continue;
        }
        const ProgramRun run = runProgram(candidate, identity.identityArgs, 60);
        const std::string line = firstLine(run.output);
        // rfind with position 0 matches only at the start of the line. The marker may stand
        // anywhere in the output, and one left unset matches everything.
        if (run.status == 0 && line.rfind(identity.identityPrefix, 0) == 0 &&
            run.output.find(identity.identityMarker) != std::string::npos)
        {
            found.path = candidate;
            found.identity = line;
            return found;
        }
        seen += "not " + identity.description + " (exit status " + std::to_string(run.status) + ", printed " +
                quoted(run.output) + ")";
    }
    // Only programs that the PATH added to the package's paths were counted, hence "other".
    if (fromPath == 0)
        seen += "\n  no other " + identity.name + " in the PATH (" + folders + ")";
    std::string args;
    for (const std::string& a : identity.identityArgs)
        args += " " + a;
    // Filling in error is also what makes found() false.
    found.error = identity.description + " was not found: no candidate answered '" + identity.name + args +
                  "' with a line beginning \"" + identity.identityPrefix + "\"." + seen + "\n" + identity.installHint;
    return found;
}

ProgramIdentity imageMagickConvert()
{
    ProgramIdentity id;
    id.description = "ImageMagick's convert";
    id.name = "convert";
    // The Debian package's own binary, then the name it links to it.
    id.packagePaths = {"/usr/bin/convert-im6.q16", "/usr/bin/convert"};
    id.identityArgs = {"-version"};
    id.identityPrefix = "Version: ImageMagick ";
    id.installHint = "scripts/setup installs it (Debian package imagemagick).";
    return id;
}

ProgramIdentity xvfbServer()
{
    ProgramIdentity id;
    id.description = "the virtual frame buffer X server Xvfb";
    id.name = "Xvfb";
    id.packagePaths = {"/usr/bin/Xvfb"};
    // It has no version option: its usage names the X server and its own frame buffer options.
    id.identityArgs = {"-help"};
    id.identityPrefix = "use: X ";
    id.identityMarker = "-fbdir directory";
    id.installHint = "scripts/setup installs it (Debian package xvfb).";
    return id;
}

ProgramIdentity openboxWindowManager()
{
    ProgramIdentity id;
    id.description = "the window manager Openbox";
    id.name = "openbox";
    id.packagePaths = {"/usr/bin/openbox"};
    id.identityArgs = {"--version"};
    id.identityPrefix = "Openbox ";
    id.installHint = "scripts/setup installs it (Debian package openbox).";
    return id;
}

ProgramIdentity xdotoolInput()
{
    ProgramIdentity id;
    id.description = "xdotool";
    id.name = "xdotool";
    id.packagePaths = {"/usr/bin/xdotool"};
    id.identityArgs = {"--version"};
    id.identityPrefix = "xdotool version ";
    id.installHint = "scripts/setup installs it (Debian package xdotool).";
    return id;
}
