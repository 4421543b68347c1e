#include "framework/core/shims.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "framework/core/afx_string.h"
#include "framework/core/diagnostics.h"
#include "framework/core/trace.h"
#include "platform/cocoa/beep.h"
#include "platform/cocoa/nsbundle.h"
#include "platform/cocoa/nsfilemanager.h"

namespace fs = std::filesystem;

namespace {

// The program's own relative paths are written with '\\' between their folders; an absolute path
// is a user's or the system's and is used as it is ('\\' is an ordinary character in a Linux name).
std::string withSlashes(const char* lpszPath)
{
    std::string path = lpszPath != nullptr ? lpszPath : "";
    if (!path.empty() && path[0] != '/')
        std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The bundle's path without its last component.
std::string applicationFolder()
{
    std::string bundle = NSBundle::mainBundle()->bundlePath();
    while (bundle.size() > 1 && bundle.back() == '/')
        bundle.pop_back();
    size_t slash = bundle.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    if (slash == 0)
        return "/";
    return bundle.substr(0, slash);
}

bool copyIfItFits(const std::string& text, DWORD nBufferLength, char* lpBuffer)
{
    if (lpBuffer == nullptr || text.size() + 1 > nBufferLength)
    {
        if (lpBuffer != nullptr && nBufferLength > 0)
            lpBuffer[0] = '\0';
        return false;
    }
    memcpy(lpBuffer, text.c_str(), text.size() + 1);
    return true;
}

std::string homeFolder()
{
    // The program reads no environment variable: the home folder comes from the user database.
    struct passwd* pw = getpwuid(getuid());
    if (pw == nullptr || pw->pw_dir == nullptr)
        return std::string();
    return pw->pw_dir;
}

fs::path normalised(const std::string& path)
{
    std::error_code ec;
    fs::path abs = fs::absolute(path, ec);
    if (ec)
        return fs::path(path).lexically_normal();
    fs::path canon = fs::weakly_canonical(abs, ec);
    if (ec)
        canon = abs.lexically_normal();
    // "a/b/" and "a/b" are one folder
    std::string text = canon.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return fs::path(text);
}

// The root, the home folder and every folder above it hold everything the user has.
bool isProtectedFolder(const std::string& path)
{
    if (path.empty())
        return true;
    fs::path target = normalised(path);
    if (target == fs::path("/") || target.empty())
        return true;
    std::string home = homeFolder();
    if (home.empty())
        return false;
    std::string homeText = normalised(home).string();
    std::string targetText = target.string();
    if (homeText == targetText)
        return true;
    return homeText.size() > targetText.size() && homeText.compare(0, targetText.size(), targetText) == 0 &&
           homeText[targetText.size()] == '/';
}

bool existsNoFollow(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The entry of folder whose name matches name without regard to letter case; the exact name
// first, otherwise the smallest match by bytes, so that the answer does not depend on the
// order of the folder's entries.
bool findEntryNoCase(const std::string& folder, const std::string& name, std::string* pFound)
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return false;
    std::vector<std::string> matches;
    while (struct dirent* entry = readdir(dir))
    {
        if (stricmp(entry->d_name, name.c_str()) == 0)
            matches.push_back(entry->d_name);
    }
    closedir(dir);
    if (matches.empty())
        return false;
    std::sort(matches.begin(), matches.end());
    *pFound = matches.front();
    return true;
}

} // namespace

void MacWarning(const char* lpszText)
{
    fprintf(stderr, "MacWarning: %s\n", lpszText != nullptr ? lpszText : "");
}

DWORD GetCurrentDirectory(DWORD nBufferLength, char* lpBuffer)
{
    std::string folder = applicationFolder();
    AfxFileTrace("GetCurrentDirectory %s", folder.c_str());
    if (!copyIfItFits(folder, nBufferLength, lpBuffer))
    {
        // A cut folder would silently send every relative path elsewhere.
        ASSERT(FALSE);
        return static_cast<DWORD>(folder.size() + 1);
    }
    return 0;
}

BOOL GetCurrentDirectory(CString& rPath)
{
    std::string folder = applicationFolder();
    AfxFileTrace("GetCurrentDirectory %s", folder.c_str());
    rPath = folder.c_str();
    return !folder.empty();
}

BOOL SetCurrentDirectory(const char* lpPathName)
{
    std::string path = withSlashes(lpPathName);
    AfxFileTrace("SetCurrentDirectory %s", path.c_str());
    return NSFileManager::defaultManager()->changeCurrentDirectoryPath(path) ? TRUE : FALSE;
}

BOOL CreateDirectory(const char* lpPathName, void*)
{
    std::string path = withSlashes(lpPathName);
    AfxFileTrace("CreateDirectory %s", path.c_str());
    return NSFileManager::defaultManager()->createDirectoryAtPath(path) ? TRUE : FALSE;
}

BOOL RemoveDirectory(const char* lpPathName)
{
    std::string path = withSlashes(lpPathName);
    AfxFileTrace("RemoveDirectory %s", path.c_str());
    if (isProtectedFolder(path))
    {
        ASSERT(FALSE); // never a folder that holds the user's files
        return FALSE;
    }
    return NSFileManager::defaultManager()->removeFileAtPath(path) ? TRUE : FALSE;
}

DWORD GetFullPathName(const char* lpFileName, DWORD nBufferLength, char* lpBuffer, char**)
{
    if (!AFX_CHECK(lpFileName != nullptr))
        return 0;
    std::string path = withSlashes(lpFileName);
    if (!copyIfItFits(path, nBufferLength, lpBuffer))
    {
        ASSERT(FALSE);
        return 0;
    }
    return 1;
}

BOOL GetFullPathName(const char* lpFileName, CString& rFullPath)
{
    if (!AFX_CHECK(lpFileName != nullptr))
        return FALSE;
    std::string path = withSlashes(lpFileName);
    rFullPath = path.c_str();
    return TRUE;
}

BOOL GetDiskFreeSpace(const char*, DWORD*, DWORD*, DWORD*, DWORD*)
{
    return FALSE;
}

DWORD GetFileAttributes(const char*)
{
    return 0;
}

DWORD GetFileSize(HANDLE, DWORD*)
{
    MacWarning("GetFileSize unimplemented");
    return 0;
}

BOOL MessageBeep(UINT)
{
    // Every kind of beep is the system's one sound.
    NSBeep();
    return TRUE;
}

int InterlockedIncrement(int* lpAddend)
{
    return ++*lpAddend;
}

int InterlockedDecrement(int* lpAddend)
{
    return --*lpAddend;
}

long InterlockedIncrement(long* lpAddend)
{
    return ++*lpAddend;
}

long InterlockedDecrement(long* lpAddend)
{
    return --*lpAddend;
}

int stricmp(const char* string1, const char* string2)
{
    if (string1 == nullptr)
        string1 = "";
    if (string2 == nullptr)
        string2 = "";
    for (;;)
    {
        int c1 = static_cast<signed char>(*string1++);
        int c2 = static_cast<signed char>(*string2++);
        if (c1 >= 'A' && c1 <= 'Z')
            c1 += 'a' - 'A';
        if (c2 >= 'A' && c2 <= 'Z')
            c2 += 'a' - 'A';
        if (c1 != c2)
            return c1 < c2 ? -1 : 1;
        if (c1 == 0)
            return 0;
    }
}

CString AfxSlashPath(const char* lpszPath)
{
    return CString(withSlashes(lpszPath).c_str());
}

namespace {

std::string joined(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The slash form of a program path, each missing component matched without case in the folder
// above it, starting from base (the current folder when empty), which is used as it is.
std::string resolveUnder(const std::string& base, const std::string& path)
{
    if (existsNoFollow(joined(base, path)))
        return joined(base, path);
    std::string resolved = base;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string component = path.substr(start, end - start);
        start = end + 1;
        if (component.empty())
            continue;
        std::string candidate = joined(resolved, component);
        if (!existsNoFollow(candidate))
        {
            std::string found;
            if (component == "." || component == ".." || !findEntryNoCase(resolved, component, &found))
            {
                // Nothing of that name: the rest as given, under the folders found so far (a
                // file about to be made keeps its own name).
                return joined(resolved, path.substr(start - component.size() - 1));
            }
            candidate = joined(resolved, found);
        }
        resolved = candidate;
    }
    if (!path.empty() && path.back() == '/')
        resolved += '/';
    return resolved;
}

}  // namespace

CString AfxResolvePath(const char* lpszPath)
{
    const std::string path = withSlashes(lpszPath);
    // Absolute paths are a user's or the system's: used as they are.
    if (path.empty() || path[0] == '/')
        return CString(path.c_str());
    return CString(resolveUnder(std::string(), path).c_str());
}

CString AfxJoinProgramPath(const char* lpszFolder, const char* lpszName)
{
    const std::string folder = lpszFolder != nullptr ? lpszFolder : "";
    std::string name = lpszName != nullptr ? lpszName : "";
    std::replace(name.begin(), name.end(), '\\', '/');
    if (folder.empty() || (!name.empty() && name[0] == '/'))
        return AfxResolvePath(name.c_str());
    return CString(resolveUnder(folder, name).c_str());
}
