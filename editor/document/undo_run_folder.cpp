#include "editor/document/undo_run_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>

namespace
{
constexpr const char kPrefix[] = "orv3edit-";
constexpr size_t kRandomPart = 6;  // mkdtemp's XXXXXX
constexpr const char kMark[] = ".run";
constexpr const char kMarkBeingMade[] = ".run-new";
constexpr const char kSnapshotFolder[] = "TempUndo";

// The locked marks of this run's folders. Never destroyed: a document may end after the
// program's statics.
std::map<std::string, int>& Marks()
{
    static auto* marks = new std::map<std::string, int>;
    return *marks;
}

bool IsRunFolderName(const char* name)
{
    const size_t prefix = sizeof kPrefix - 1;
    return std::strncmp(name, kPrefix, prefix) == 0 && std::strlen(name) == prefix + kRandomPart;
}

// What a snapshot folder may hold: the snapshots and a save's temporaries of them.
bool IsSnapshotFile(const char* name)
{
    if (std::strncmp(name, ".orv3-save-", 11) == 0)
        return true;
    const bool undo = std::strncmp(name, "undo", 4) == 0;
    const bool redo = std::strncmp(name, "redo", 4) == 0;
    if (!undo && !redo)
        return false;
    const char* p = name + 4;
    if (*p < '0' || *p > '9')
        return false;
    while (*p >= '0' && *p <= '9')
        ++p;
    return std::strcmp(p, ".tmp") == 0;
}

bool IsOwnFolder(int parent, const char* name, uid_t uid)
{
    struct stat st;
    return fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid;
}

void RemoveSnapshots(int folder)
{
    const int snapshots = openat(folder, kSnapshotFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (snapshots < 0)
        return;
    if (DIR* dir = fdopendir(dup(snapshots)))
    {
        while (const dirent* entry = readdir(dir))
        {
            struct stat st;
            if (IsSnapshotFile(entry->d_name) && fstatat(snapshots, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(st.st_mode))
                unlinkat(snapshots, entry->d_name, 0);
        }
        closedir(dir);
    }
    close(snapshots);
    unlinkat(folder, kSnapshotFolder, AT_REMOVEDIR);
}

// Removes the folder when its run is gone; true when it was.
bool RemoveIfEnded(int base, const char* name, uid_t uid)
{
    if (!IsOwnFolder(base, name, uid))
        return false;
    const int folder = openat(base, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    bool removed = false;
    const int mark = openat(folder, kMark, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (mark >= 0 && fstat(mark, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == uid &&
        flock(mark, LOCK_EX | LOCK_NB) == 0)
    {
        RemoveSnapshots(folder);
        // The mark goes only with the rest: a folder still holding something keeps its mark, so
        // that a later start can look at it again.
        if (unlinkat(folder, kSnapshotFolder, AT_REMOVEDIR) == 0 || errno == ENOENT)
        {
            unlinkat(folder, kMark, 0);
            removed = unlinkat(base, name, AT_REMOVEDIR) == 0;
        }
    }
    if (mark >= 0)
        close(mark);
    close(folder);
    return removed;
}
}  // namespace

namespace UndoRunFolder
{
std::string Base()
{
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    return ec || base.empty() ? std::string("/tmp") : base.string();
}

std::string Make(const std::string& base)
{
    std::string folder = base + "/" + kPrefix + std::string(kRandomPart, 'X');
    if (mkdtemp(folder.data()) == nullptr)
        return std::string();
    // Locked before it takes its name: a start looking at the folder meanwhile finds no mark
    // and leaves the folder alone.
    const std::string making = folder + "/" + kMarkBeingMade;
    const int mark = open(making.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (mark < 0 || flock(mark, LOCK_EX) != 0 || rename(making.c_str(), (folder + "/" + kMark).c_str()) != 0)
    {
        if (mark >= 0)
            close(mark);
        unlink(making.c_str());
        rmdir(folder.c_str());
        return std::string();
    }
    // For a person looking at the folder: whose it is (the lock works without it).
    const std::string pid = std::to_string(getpid()) + "\n";
    [[maybe_unused]] const ssize_t written = write(mark, pid.data(), pid.size());
    Marks()[folder] = mark;
    return folder;
}

void Release(const std::string& folder)
{
    const auto it = Marks().find(folder);
    if (it == Marks().end())
        return;
    unlink((folder + "/" + kMark).c_str());
    close(it->second);
    Marks().erase(it);
    rmdir(folder.c_str());
}

int RemoveFoldersOfEndedRuns(const std::string& base)
{
    const int folder = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return 0;
    int removed = 0;
    const uid_t uid = geteuid();
    if (DIR* dir = fdopendir(dup(folder)))
    {
        while (const dirent* entry = readdir(dir))
        {
            if (IsRunFolderName(entry->d_name) && RemoveIfEnded(folder, entry->d_name, uid))
                ++removed;
        }
        closedir(dir);
    }
    close(folder);
    return removed;
}
}  // namespace UndoRunFolder
