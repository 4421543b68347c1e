/*
 * Opens a named file as a C stream in stages: the mode becomes open(2) flags, the descriptor is
 * checked with fstat, and only then is the file truncated and wrapped by fdopen. Until fdopen
 * succeeds the function owns the descriptor and closes it on failure; afterwards the stream does.
 */
#include "framework/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "framework/core/trace.h"

namespace
{
// open(2)'s flags for an fopen mode, without the truncation (done once the type is known).
bool OpenFlags(const char* pszMode, int& nFlags, bool& bTruncate)
{
    // The '+' may stand anywhere, so "r+b" and "rb+" give the same flags; 'b' and 't' change
    // nothing here.
    const bool bPlus = std::strchr(pszMode, '+') != nullptr;
    bTruncate = false;
    switch (pszMode[0])
    {
    case 'r':
        nFlags = bPlus ? O_RDWR : O_RDONLY;
        return true;
    case 'w':
        nFlags = (bPlus ? O_RDWR : O_WRONLY) | O_CREAT;
        bTruncate = true;
        return true;
    case 'a':
        nFlags = (bPlus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        return true;
    default:
        return false;
    }
}
}  // namespace

FILE* AfxOpenRegularFile(const char* pszPath, const char* pszMode)
{
    int nFlags = 0;
    bool bTruncate = false;
    if (pszPath == nullptr || pszMode == nullptr || !OpenFlags(pszMode, nFlags, bTruncate))
    {
        errno = EINVAL;
        return nullptr;
    }
    // Without O_NONBLOCK, opening a FIFO that has no writer would block here, before fstat could
    // refuse it.
    const int fd = open(pszPath, nFlags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        AfxTrace("%s is not a regular file (a folder, a FIFO or a device): refused\n", pszPath);
        close(fd);
        errno = EINVAL;
        return nullptr;
    }
    // Reads and writes wait as they do on any file once the type is known.
    const int nStatus = fcntl(fd, F_GETFL);
    FILE* pStream = nullptr;
    // fdopen does not truncate for "w", hence the explicit ftruncate.
    if (nStatus != -1 && fcntl(fd, F_SETFL, nStatus & ~O_NONBLOCK) == 0 && (!bTruncate || ftruncate(fd, 0) == 0))
        pStream = fdopen(fd, pszMode);
    if (pStream == nullptr)
    {
        // close may overwrite errno, and the caller needs the first failure's value.
        const int nError = errno;
        close(fd);
        errno = nError;
    }
    return pStream;
}
