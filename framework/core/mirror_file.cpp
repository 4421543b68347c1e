#include "framework/core/mirror_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/core/diagnostics.h"
#include "framework/core/shims.h"
#include "framework/core/trace.h"

namespace {
void FillError(CFileException* pError, int nErrno, const char* lpszFileName)
{
    if (pError == nullptr)
        return;
    pError->m_cause = (nErrno == EACCES || nErrno == EPERM || nErrno == EROFS) ? CFileException::accessDenied
                      : nErrno == ENOENT || nErrno == ENOTDIR                  ? CFileException::badPath
                      : nErrno == ENOSPC                                       ? CFileException::diskFull
                                                                               : CFileException::generic;
    pError->m_lOsError = nErrno;
    pError->m_strFileName = lpszFileName;
}

bool& UnnamedAllowed()
{
    static bool bAllowed = true;
    return bAllowed;
}

// An unnamed file in the folder, or -1 (errno set) where the file system has none. Its name is
// given through /proc, so without /proc it could never get one.
int OpenUnnamed(const char* lpszFolder, mode_t mode)
{
    if (!UnnamedAllowed() || access("/proc/self/fd", X_OK) != 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return open(lpszFolder, O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
}

// Gives the unnamed file open as fd a fresh hidden name in the folder (the pattern's XXXXXX
// filled at random); the name, or empty with errno set.
CString NameUnnamed(int fd, const CString& strTemplate)
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const std::string strLink = "/proc/self/fd/" + std::to_string(fd);
    const std::string strPattern(strTemplate);
    const size_t nAt = strPattern.rfind("XXXXXX");
    if (nAt == std::string::npos) {
        errno = EINVAL;
        return CString();
    }
    for (int nTry = 0; nTry < 100; nTry++) {
        unsigned char random[6];
        if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
            return CString();
        std::string strName = strPattern;
        for (size_t i = 0; i < sizeof random; i++)
            strName[nAt + i] = kLetters[random[i] % (sizeof kLetters - 1)];
        if (linkat(AT_FDCWD, strLink.c_str(), AT_FDCWD, strName.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return CString(strName.c_str());
        if (errno != EEXIST)
            return CString();
    }
    return CString();
}

void SyncFolderOf(const CString& strFile)
{
    const std::string strPath(strFile);
    const size_t nSlash = strPath.rfind('/');
    const std::string strFolder = nSlash == std::string::npos ? "." : nSlash == 0 ? "/" : strPath.substr(0, nSlash);
    const int fd = open(strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}
}  // namespace

void CMirrorFile::SetUnnamedTemporariesForTesting(bool bAllowed)
{
    UnnamedAllowed() = bAllowed;
}

CMirrorFile::CMirrorFile() = default;

CMirrorFile::~CMirrorFile()
{
    if (IsMirroring())
        DiscardMirror();
}

void CMirrorFile::DiscardMirror()
{
    CFile::Abort();
    if (!m_strMirrorName.IsEmpty())
        remove(m_strMirrorName);
    m_bMirroring = FALSE;
    m_strMirrorName.Empty();
    m_strTargetName.Empty();
    m_bWritten = FALSE;
    m_bCommitOnClose = FALSE;
}

BOOL CMirrorFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    ASSERT(lpszFileName != nullptr);
    if (IsMirroring())
        DiscardMirror();
    m_bWritten = FALSE;
    m_bCommitOnClose = FALSE;
    if (lpszFileName == nullptr)
        return FALSE;
    const UINT nAccess = nOpenFlags & 3;
    if (!(nOpenFlags & modeCreate) || (nOpenFlags & modeNoTruncate) || nAccess == modeRead || nAccess == 3)
        return CFile::Open(lpszFileName, nOpenFlags, pError);

    CString strFullPath;
    if (!AfxFullPath(strFullPath, lpszFileName)) {
        FillError(pError, ENAMETOOLONG, lpszFileName);
        return FALSE;
    }
    // Replace what a link points at, not the link.
    CString strTarget = SystemPath(strFullPath);
    struct stat st;
    const bool bExists = stat(strTarget, &st) == 0;
    if (bExists) {
        if (char* lpszReal = realpath(strTarget, nullptr)) {
            strTarget = lpszReal;
            free(lpszReal);
        }
        if (S_ISDIR(st.st_mode)) {
            FillError(pError, EISDIR, lpszFileName);
            return FALSE;
        }
        // Renaming needs only the folder's permission: a file its owner keeps from being written
        // must be refused here, as opening it for writing would be.
        if (access(strTarget, W_OK) != 0) {
            FillError(pError, errno, lpszFileName);
            return FALSE;
        }
    }
    const int nSlash = [&] {
        int n = -1;
        for (int i = 0; i < strTarget.GetLength(); i++)
            if (strTarget[i] == '/')
                n = i;
        return n;
    }();
    const CString strFolder = nSlash > 0 ? strTarget.Mid(0, nSlash) : CString(nSlash == 0 ? "/" : ".");
    CString strTemplate = strFolder;
    if (strTemplate.GetLength() == 0 || strTemplate[strTemplate.GetLength() - 1] != '/')
        strTemplate += "/";
    strTemplate += ".orv3-save-XXXXXX";

    AfxFileTrace("CFile::Open %s (writing through a temporary file)", static_cast<LPCTSTR>(strFullPath));
    // The new file keeps the old one's permissions (a new one gets the usual ones).
    mode_t mode;
    if (bExists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    CString strMirror;
    int fd = OpenUnnamed(strFolder, 0600);
    if (fd < 0) {
        strMirror = strTemplate;
        char* lpszTemplate = strMirror.GetBuffer(strMirror.GetLength());
        fd = mkstemp(lpszTemplate);
        strMirror.ReleaseBuffer();
    }
    const int nErrno = errno;
    if (fd < 0) {
        FillError(pError, nErrno, lpszFileName);
        return FALSE;
    }
    fchmod(fd, mode);
    FILE* pStream = fdopen(fd, nAccess == modeWrite ? "wb" : "w+b");
    if (pStream == nullptr) {
        const int nOpenErrno = errno;
        close(fd);
        if (!strMirror.IsEmpty())
            remove(strMirror);
        FillError(pError, nOpenErrno, lpszFileName);
        return FALSE;
    }
    m_hFile = pStream;
    m_bCloseOnDelete = TRUE;
    m_bWritable = TRUE;
    m_strFileName = AfxSlashPath(strFullPath);
    m_bMirroring = TRUE;
    m_strMirrorName = strMirror;
    m_strTemplate = strTemplate;
    m_strTargetName = strTarget;
    m_bKeepOwner = bExists;
    m_nOwner = st.st_uid;
    m_nGroup = st.st_gid;
    return TRUE;
}

void CMirrorFile::Write(const void* lpBuf, UINT nCount)
{
    CFile::Write(lpBuf, nCount);
    if (nCount > 0 && IsMirroring())
        m_bWritten = TRUE;
}

void CMirrorFile::Close()
{
    if (!IsMirroring()) {
        CFile::Close();
        return;
    }
    const CString strTemplate = m_strTemplate;
    const CString strTarget = m_strTargetName;
    const CString strFileName = m_strFileName;
    CString strMirror = m_strMirrorName;
    const BOOL bCommit = m_bWritten || m_bCommitOnClose;
    const bool bKeepOwner = m_bKeepOwner;
    const uid_t nOwner = m_nOwner;
    const gid_t nGroup = m_nGroup;
    m_bMirroring = FALSE;
    m_strMirrorName.Empty();
    m_strTargetName.Empty();
    m_bWritten = FALSE;
    m_bCommitOnClose = FALSE;
    m_bKeepOwner = false;

    // The new contents must be on the disk before they take the old file's name. The file stays
    // open past the stream's close: an unnamed one would be gone without it.
    bool bSyncFailed = false;
    int nSyncErrno = 0;
    int fd = -1;
    if (bCommit && m_hFile != nullptr) {
        if (fflush(m_hFile) != 0 || fsync(fileno(m_hFile)) != 0) {
            bSyncFailed = true;
            nSyncErrno = errno;
        } else {
            fd = fcntl(fileno(m_hFile), F_DUPFD_CLOEXEC, 0);
        }
    }
    auto discard = [&] {
        if (fd >= 0)
            close(fd);
        if (!strMirror.IsEmpty())
            remove(strMirror);
    };
    try {
        CFile::Close();
    } catch (CException*) {
        discard();
        throw;
    }
    if (bSyncFailed) {
        discard();
        AfxThrowFileException(nSyncErrno == ENOSPC ? CFileException::diskFull : CFileException::hardIO, nSyncErrno,
                              strFileName);
    }
    if (!bCommit) {
        discard();
        return;
    }
    if (fd < 0) {
        const int nErrno = errno;
        discard();
        AfxThrowFileException(CFileException::generic, nErrno, strFileName);
    }
    // Whoever owned the old file owns the new one where the user may give it (the owner needs
    // privilege; the group one the user belongs to). Given before the file takes the name, so it
    // never shows under it with another owner; the mode again after, which a change of owner
    // may have cut.
    if (bKeepOwner) {
        struct stat st;
        if (fstat(fd, &st) == 0 && (st.st_uid != nOwner || st.st_gid != nGroup)) {
            if (fchown(fd, nOwner, nGroup) != 0 && fchown(fd, static_cast<uid_t>(-1), nGroup) != 0) {
                // Kept as the user's own: the save itself must not fail for it.
            }
            fchmod(fd, st.st_mode & 07777);
        }
    }
    if (strMirror.IsEmpty()) {
        strMirror = NameUnnamed(fd, strTemplate);
        if (strMirror.IsEmpty()) {
            const int nErrno = errno;
            discard();
            AfxThrowFileException(nErrno == EACCES || nErrno == EPERM || nErrno == EROFS ? CFileException::accessDenied
                                                                                        : CFileException::generic,
                                  nErrno, strFileName);
        }
    }
    AfxFileTrace("CFile::Rename oldName: %s, newName: %s", static_cast<LPCTSTR>(strMirror),
                 static_cast<LPCTSTR>(strTarget));
    if (rename(strMirror, strTarget) != 0) {
        const int nErrno = errno;
        discard();
        AfxThrowFileException(nErrno == EACCES || nErrno == EPERM || nErrno == EROFS ? CFileException::accessDenied
                                                                                    : CFileException::generic,
                              nErrno, strFileName);
    }
    close(fd);
    SyncFolderOf(strTarget);
}

void CMirrorFile::Abort()
{
    if (IsMirroring())
        DiscardMirror();
    else
        CFile::Abort();
}
