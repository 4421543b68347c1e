#pragma once
// The file manager: the process's current folder, and creating and removing folders.
// Paths are 8-bit byte strings used as they are given.
#include <string>

class NSFileManager
{
public:
    static NSFileManager* defaultManager();

    // Makes the path the process's current folder; false when it cannot be.
    bool changeCurrentDirectoryPath(const std::string& path);
    std::string currentDirectoryPath() const;

    // Creates one folder (its parent must exist; attributes are not used). False when it was
    // not created, an existing folder included.
    bool createDirectoryAtPath(const std::string& path, const void* attributes = nullptr);

    // Removes a file, or a folder with everything in it. Symbolic links are removed, never
    // followed. False when nothing was there or it could not be removed.
    bool removeFileAtPath(const std::string& path, const void* handler = nullptr);

    bool fileExistsAtPath(const std::string& path, bool* isDirectory = nullptr) const;

private:
    NSFileManager() = default;
};
