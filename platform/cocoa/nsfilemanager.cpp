/*
 * Wraps the working folder and basic file operations behind one shared, stateless object, turning
 * system errors into false or an empty string instead of exceptions. Relative paths resolve
 * against the process's current folder, so changing it affects the later calls too.
 */
#include "platform/cocoa/nsfilemanager.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

NSFileManager* NSFileManager::defaultManager()
{
    static NSFileManager manager;
    return &manager;
}

bool NSFileManager::changeCurrentDirectoryPath(const std::string& path)
{
    if (path.empty())
        return false;
    return chdir(path.c_str()) == 0;
}

std::string NSFileManager::currentDirectoryPath() const
{
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ec ? std::string() : cwd.string();
}

bool NSFileManager::createDirectoryAtPath(const std::string& path, const void*)
{
    if (path.empty())
        return false;
    std::error_code ec;
    return fs::create_directory(path, ec) && !ec;
}

bool NSFileManager::removeFileAtPath(const std::string& path, const void*)
{
    if (path.empty())
        return false;
    std::error_code ec;
    // remove_all gives 0 when nothing was there and the largest uintmax_t on error. A failure
    // partway can leave some entries already deleted.
    std::uintmax_t removed = fs::remove_all(path, ec);
    return !ec && removed != 0 && removed != static_cast<std::uintmax_t>(-1);
}

// Symbolic links are followed, so a link to a missing target counts as absent. isDirectory, when
// given, is written even for a missing path.
bool NSFileManager::fileExistsAtPath(const std::string& path, bool* isDirectory) const
{
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    bool exists = !ec && fs::exists(st);
    if (isDirectory != nullptr)
        *isDirectory = exists && fs::is_directory(st);
    return exists;
}
