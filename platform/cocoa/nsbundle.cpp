/*
 * Answers the running program's path, read from Linux's /proc on each call unless a path has been
 * set in its place.
 */
#include "platform/cocoa/nsbundle.h"

#include <filesystem>
#include <system_error>

namespace {

std::string& testPath()
{
    static std::string path;
    return path;
}

} // namespace

NSBundle* NSBundle::mainBundle()
{
    static NSBundle bundle;
    return &bundle;
}

std::string NSBundle::bundlePath() const
{
    if (!testPath().empty())
        return testPath();
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A failed read answers an empty path instead of throwing.
    if (ec)
        return std::string();
    return exe.string();
}

void NSBundle::setMainBundlePathForTesting(const std::string& path)
{
    testPath() = path;
}
