#include "framework/core/mirror_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/core/diagnostics.h"
#include "framework/core/shims.h"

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
}  // namespace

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

    fprintf(stderr, "CFile::Open %s (writing through a temporary file)\n", static_cast<LPCTSTR>(strFullPath));
    char* lpszTemplate = strTemplate.GetBuffer(strTemplate.GetLength());
    const int fd = mkstemp(lpszTemplate);
    const int nErrno = errno;
    strTemplate.ReleaseBuffer();
    if (fd < 0) {
        FillError(pError, nErrno, lpszFileName);
        return FALSE;
    }
    // The new file keeps the old one's permissions (a new one gets the usual ones).
    mode_t mode;
    if (bExists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    fchmod(fd, mode);
    FILE* pStream = fdopen(fd, nAccess == modeWrite ? "wb" : "w+b");
    if (pStream == nullptr) {
        const int nOpenErrno = errno;
        close(fd);
        remove(strTemplate);
        FillError(pError, nOpenErrno, lpszFileName);
        return FALSE;
    }
    m_hFile = pStream;
    m_bCloseOnDelete = TRUE;
    m_bWritable = TRUE;
    m_strFileName = AfxSlashPath(strFullPath);
    m_strMirrorName = strTemplate;
    m_strTargetName = strTarget;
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
    const CString strMirror = m_strMirrorName;
    const CString strTarget = m_strTargetName;
    const CString strFileName = m_strFileName;
    const BOOL bCommit = m_bWritten || m_bCommitOnClose;
    m_strMirrorName.Empty();
    m_strTargetName.Empty();
    m_bWritten = FALSE;
    m_bCommitOnClose = FALSE;

    // The new contents must be on the disk before they take the old file's name.
    bool bSyncFailed = false;
    int nSyncErrno = 0;
    if (bCommit && m_hFile != nullptr) {
        if (fflush(m_hFile) != 0 || fsync(fileno(m_hFile)) != 0) {
            bSyncFailed = true;
            nSyncErrno = errno;
        }
    }
    try {
        CFile::Close();
    } catch (CException*) {
        remove(strMirror);
        throw;
    }
    if (bSyncFailed) {
        remove(strMirror);
        AfxThrowFileException(nSyncErrno == ENOSPC ? CFileException::diskFull : CFileException::hardIO, nSyncErrno,
                              strFileName);
    }
    if (!bCommit) {
        remove(strMirror);
        return;
    }
    fprintf(stderr, "CFile::Rename oldName: %s, newName: %s\n", static_cast<LPCTSTR>(strMirror),
            static_cast<LPCTSTR>(strTarget));
    if (rename(strMirror, strTarget) != 0) {
        const int nErrno = errno;
        remove(strMirror);
        AfxThrowFileException(nErrno == EACCES || nErrno == EPERM || nErrno == EROFS ? CFileException::accessDenied
                                                                                    : CFileException::generic,
                              nErrno, strFileName);
    }
}

void CMirrorFile::Abort()
{
    if (IsMirroring())
        DiscardMirror();
    else
        CFile::Abort();
}
