#pragma once
// Outside programs that tests run (ImageMagick for the PCX cross-check, ...).
//
// scripts/setup installs each of them. A fresh machine may still have another program of the same
// name first in the PATH, so a test finds the real one by its identity, runs it by its full path
// and says which it ran:
//
//     const FoundProgram convert = findImageMagickConvert();
//     ASSERT_TRUE(convert.found()) << convert.error;
//     const ProgramRun run = runProgram(convert.path, {"-size", "8x8", "xc:red", "PCX:" + file});
//     ASSERT_EQ(run.status, 0) << convert.path << ": " << run.output;
#include <string>
#include <vector>

// How a program ran: its exit status (-1 when it could not be started, ran too long or was killed
// by a signal) and what it printed, standard output and standard error together.
struct ProgramRun
{
    int status = -1;
    std::string output;
};

// Runs the program at path with args, with no shell between (no argument is read as a command),
// and stops it after timeoutSeconds. environment: "NAME=value" entries that replace or add to
// this process's environment.
ProgramRun runProgram(const std::string& path, const std::vector<std::string>& args, int timeoutSeconds = 120,
                      const std::vector<std::string>& environment = {});

// This process's environment with the "NAME=value" entries replacing or added.
std::vector<std::string> environmentWith(const std::vector<std::string>& entries);

// An outside program found by its identity, or why none was.
struct FoundProgram
{
    std::string path;      // full path of the program taken
    std::string identity;  // the first line of its answer to the identity question
    std::string error;     // empty when found: else every candidate looked at, and what each was
    bool found() const { return error.empty(); }
};

// What a program is: its name in the PATH, the paths its package installs it to (looked at before
// the PATH, in order), the arguments that make it name itself and the text its first answer line
// begins with.
struct ProgramIdentity
{
    std::string description;  // for the messages, e.g. "ImageMagick's convert"
    std::string name;
    std::vector<std::string> packagePaths;
    std::vector<std::string> identityArgs;
    std::string identityPrefix;
    std::string installHint;  // how to install it, for the message when it is not found
    // Text the answer must hold besides, where its first line is not the program's own (empty:
    // none).
    std::string identityMarker;
};

// The first candidate that names itself as the identity says: the package's paths, then each
// folder of the PATH. A candidate of the same name that is something else is passed over.
FoundProgram findProgram(const ProgramIdentity& identity);

// ImageMagick's convert as the Debian package installs it.
ProgramIdentity imageMagickConvert();
inline FoundProgram findImageMagickConvert() { return findProgram(imageMagickConvert()); }

// The X server without a screen (xvfb), the window manager (openbox) and the tool that sends
// input events and finds windows (xdotool), as their Debian packages install them.
ProgramIdentity xvfbServer();
ProgramIdentity openboxWindowManager();
ProgramIdentity xdotoolInput();
