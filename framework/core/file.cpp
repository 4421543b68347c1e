/*
 * Wraps a C stdio stream as a binary file object and adds calls that work on a path alone. Open
 * resolves the name, picks the fopen mode and records whether the destructor closes the stream and
 * whether it was opened for writing. Writes are buffered, so a failure can appear in Write, Flush
 * or Close, all of which throw, while the destructor only traces it. Open reports failure by its
 * result and an optional exception object that it fills but does not throw. Paths pass through
 * SystemPath before they reach the system calls.
 */
#include "framework/core/file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/core/diagnostics.h"
#include "framework/core/regular_file.h"
#include "framework/core/shims.h"
#include "framework/core/trace.h"

namespace {

// Answers a pointer into the argument itself, just past the last separator, so it lives only as
// long as that text. "C:\maps/a.txt" gives "a.txt", a name without separators gives itself, and
// "maps/" gives an empty string.
const char* FindFileName(const char* lpszPathName)
{
    const char* lpszName = lpszPathName;
    for (const char* p = lpszPathName; *p != '\0'; p++) {
        if (*p == '\\' || *p == '/' || *p == ':')
            lpszName = p + 1;
    }
    return lpszName;
}

}  // namespace

IMPLEMENT_DYNAMIC(CFile, CObject)

CFile::CFile() : m_hFile(nullptr), m_bCloseOnDelete(FALSE)
{
}

// The destructor leaves a stream passed in here open, but an explicit Close() or Abort() still
// closes it.
CFile::CFile(FILE* pStream) : m_hFile(pStream), m_bCloseOnDelete(FALSE)
{
}

CFile::~CFile()
{
    if (m_hFile != nullptr && m_bCloseOnDelete) {
        // A destructor must not throw: a failure here is only traced.
        // The error flag is read before the close, and the stream is closed whatever it says.
        const bool bStreamFailed = m_bWritable && ferror(m_hFile) != 0;
        const bool bCloseFailed = fclose(m_hFile) != 0;
        const bool bFailed = bStreamFailed || bCloseFailed;
        m_hFile = nullptr;
        if (bFailed && m_bWritable)
            TRACE("CFile: closing %s failed.\n", static_cast<LPCTSTR>(m_strFileName));
    }
}

// An empty or absolute name is answered with its slashes converted; a relative one is left to
// AfxResolvePath, which gets the name as the caller wrote it.
CString CFile::SystemPath(LPCTSTR lpszFileName)
{
    const CString strSlashed = AfxSlashPath(lpszFileName);
    if (strSlashed.IsEmpty() || strSlashed[0] == '/')
        return strSlashed;
    return AfxResolvePath(lpszFileName);
}

void CFile::ThrowWriteFailure(int nErrno, LPCTSTR lpszFileName)
{
    // A short write with no system reason at hand counts as a full disk, as CFile::Write says.
    const bool bFull = nErrno == 0 || nErrno == ENOSPC || nErrno == EDQUOT || nErrno == EFBIG;
    const int cause = bFull ? CFileException::diskFull : CFileException::hardIO;
    // An errno of 0 means that no reason is known and travels as -1, the exception's default. EIO,
    // for example, gives hardIO with EIO, and 0 gives diskFull with -1.
    AfxThrowFileException(cause, nErrno != 0 ? nErrno : -1, lpszFileName);
}

CString CFile::StreamMode(UINT nOpenFlags)
{
    switch (nOpenFlags & 3) {
    case modeRead:
        return "rb";
    // Writing always creates or empties the file, with or without modeCreate: that is what the
    // program's callers are promised (only modeNoTruncate keeps the contents, handled by Open).
    case modeWrite:
        return "wb";
    case modeReadWrite:
        return "w+b";
    // Both access bits set name no mode; Open turns that value away before it asks for one.
    default:
        return "";
    }
}

namespace {
// Why a file could not be opened, for the message its caller shows.
void FillOpenError(CFileException* pException, int nErrno, LPCTSTR lpszFileName)
{
    // The exception object is optional: callers that only need TRUE or FALSE pass NULL.
    if (pException == nullptr)
        return;
    pException->m_cause = nErrno == ENOENT                                        ? CFileException::fileNotFound
                          : nErrno == ENOTDIR || nErrno == ENAMETOOLONG           ? CFileException::badPath
                          : nErrno == EACCES || nErrno == EPERM || nErrno == EROFS || nErrno == EISDIR
                              ? CFileException::accessDenied
                          : nErrno == EMFILE || nErrno == ENFILE ? CFileException::tooManyOpenFiles
                          : nErrno == ENOSPC                     ? CFileException::diskFull
                                                                 : CFileException::generic;
    pException->m_lOsError = nErrno;
    // The message shows the name as the caller gave it, not the resolved path.
    pException->m_strFileName = lpszFileName;
}
}  // namespace

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pException)
{
    ASSERT(lpszFileName != nullptr);
    ASSERT((nOpenFlags & typeText) == 0);
    if (lpszFileName == nullptr)
        return FALSE;

    // Cleared first, so that every failed return below leaves the object without a stream.
    m_bCloseOnDelete = FALSE;
    m_hFile = nullptr;
    m_bWritable = FALSE;
    m_strFileName.Empty();

    CString strFullPath;
    if (!AfxFullPath(strFullPath, lpszFileName)) {
        // A path that cannot be made full is reported as ENAMETOOLONG, which FillOpenError turns
        // into badPath.
        FillOpenError(pException, ENAMETOOLONG, lpszFileName);
        return FALSE;
    }
    // Stored before the stream is opened, so the object keeps the name even when the open fails.
    m_strFileName = AfxSlashPath(strFullPath);

    const UINT nAccess = nOpenFlags & 3;
    // The share bits are only checked for a known value; they do not change how the stream is
    // opened.
    const UINT nShare = nOpenFlags & 0x70;
    ASSERT(nAccess != 3);
    ASSERT(nShare == 0 || nShare == shareExclusive || nShare == shareDenyWrite || nShare == shareDenyRead ||
           nShare == shareDenyNone);
    if (nAccess == 3)
        return FALSE;

    AfxFileTrace("CFile::Open %s", static_cast<LPCTSTR>(strFullPath));

    const CString strPath = SystemPath(strFullPath);
    FILE* pStream = nullptr;
    if (nAccess != modeRead && (nOpenFlags & modeCreate) && (nOpenFlags & modeNoTruncate)) {
        // Create when missing, keep the contents when present.
        pStream = fopen(strPath, "r+b");
        // "r+b" never creates a file, so a missing one is made in a second step. Other errors must
        // not get here: a file that may be written but not read fails "r+b" with EACCES, yet "wb"
        // would open and empty it.
        if (pStream == nullptr && errno == ENOENT)
            pStream = fopen(strPath, nAccess == modeWrite ? "wb" : "w+b");
    } else if (nAccess == modeRead) {
        pStream = AfxOpenRegularFile(strPath, "rb");
    } else {
        pStream = fopen(strPath, StreamMode(nOpenFlags));
    }
    if (pStream == nullptr) {
        // errno still belongs to the failed open here; a call placed in between could change it.
        FillOpenError(pException, errno, lpszFileName);
        return FALSE;
    }
    m_hFile = pStream;
    m_bCloseOnDelete = TRUE;
    // Flush, Close and the destructor look at the stream's error flag only when this is set, so a
    // read error is not reported as a failed write.
    m_bWritable = nAccess != modeRead;
    return TRUE;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    ASSERT(m_hFile != nullptr);
    if (m_hFile == nullptr || nCount == 0)
        return 0;
    ASSERT(lpBuf != nullptr);
    if (lpBuf == nullptr)
        return 0;
    // A short count stands for the end of the file as well as for a read error; nothing is thrown
    // for either.
    return static_cast<UINT>(fread(lpBuf, 1, nCount, m_hFile));
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    ASSERT(m_hFile != nullptr);
    if (m_hFile == nullptr || nCount == 0)
        return;
    ASSERT(lpBuf != nullptr);
    if (lpBuf == nullptr)
        return;
    // Success may only mean that the bytes reached the stream's buffer. A later failure to store
    // them comes out in Flush or Close, so callers who care must call one of these.
    if (fwrite(lpBuf, 1, nCount, m_hFile) != nCount)
        AfxThrowFileException(CFileException::diskFull, -1, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    ASSERT(m_hFile != nullptr);
    ASSERT(nFrom == begin || nFrom == end || nFrom == current);
    if (m_hFile == nullptr)
        return 0;
    // nFrom goes to fseeko as its origin, so begin, current and end must keep the values of
    // SEEK_SET, SEEK_CUR and SEEK_END. A larger value moves nothing.
    if (nFrom <= end)
        fseeko(m_hFile, static_cast<off_t>(lOff), static_cast<int>(nFrom));
    // A failed move is not reported apart; the caller sees it by comparing this position with the
    // one it asked for.
    return GetPosition();
}

ULONGLONG CFile::GetPosition() const
{
    ASSERT(m_hFile != nullptr);
    if (m_hFile == nullptr)
        return 0;
    const off_t pos = ftello(m_hFile);
    // ftello answers -1 on failure, which would become a huge unsigned position.
    return pos < 0 ? 0 : static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const
{
    // Through the virtual calls, so that a CStdioFile measures its own stream.
    CFile* pThis = const_cast<CFile*>(this);
    // The length is found by moving to the end and back: at position 10 of a 100-byte file the
    // calls answer 10, 100 and 10, and the result is 100. The stream really moves meanwhile,
    // although the method is const.
    const ULONGLONG dwCur = pThis->GetPosition();
    const ULONGLONG dwLen = pThis->Seek(0, end);
    const ULONGLONG dwBack = pThis->Seek(static_cast<LONGLONG>(dwCur), begin);
    ASSERT(dwBack == dwCur);
    return dwLen;
}

void CFile::Flush()
{
    if (m_hFile == nullptr)
        return;
    // Cleared so that a value left by an earlier call is not taken for the reason of this flush.
    errno = 0;
    const bool bFlushFailed = fflush(m_hFile) != 0;
    // When only the error flag tells of a failure, its errno is long gone; 0 is passed and becomes
    // diskFull.
    if (bFlushFailed || (m_bWritable && ferror(m_hFile)))
        ThrowWriteFailure(bFlushFailed ? errno : 0, m_strFileName);
}

void CFile::Close()
{
    ASSERT(m_hFile != nullptr);
    bool bFailed = false;
    int nErrno = 0;
    if (m_hFile != nullptr) {
        // A failure that an earlier flush met shows only in the stream's error flag.
        const bool bStreamError = m_bWritable && ferror(m_hFile);
        errno = 0;
        const bool bCloseFailed = fclose(m_hFile) != 0;
        nErrno = bCloseFailed ? errno : 0;
        // A failed close of a stream opened for reading loses no data and is passed over.
        bFailed = bStreamError || (bCloseFailed && m_bWritable);
    }
    // The object is emptied before anything is thrown, so the handler finds it closed and the
    // destructor does not close the stream a second time.
    m_hFile = nullptr;
    m_bWritable = FALSE;
    m_bCloseOnDelete = FALSE;
    // Kept for the exception, because the member is emptied next.
    const CString strFileName = m_strFileName;
    m_strFileName.Empty();
    if (bFailed)
        ThrowWriteFailure(nErrno, strFileName);
}

// Unlike Close, this ignores what fclose answers and throws nothing, and it accepts an object that
// has no stream. Buffered bytes are still written out by fclose.
void CFile::Abort()
{
    if (m_hFile != nullptr) {
        fclose(m_hFile);
        m_hFile = nullptr;
    }
    m_bWritable = FALSE;
    m_strFileName.Empty();
}

// Changes only the stored name; neither the file on disk nor the open stream is touched. Later
// messages and the attribute tests in GetStatus use the new name.
void CFile::SetFilePath(LPCTSTR lpszNewName)
{
    m_strFileName = lpszNewName;
}

CString CFile::GetFilePath() const
{
    CFileStatus status;
    GetStatus(status);
    return m_strFileName;
}

CString CFile::GetFileName() const
{
    CFileStatus status;
    GetStatus(status);
    return CString(FindFileName(m_strFileName));
}

// The extension stays, so this answers the same as GetFileName: "maps/a.txt" gives "a.txt".
CString CFile::GetFileTitle() const
{
    CFileStatus status;
    GetStatus(status);
    return CString(FindFileName(m_strFileName));
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    rStatus = CFileStatus();
    const size_t nLen = static_cast<size_t>(m_strFileName.GetLength());
    // The extra byte is the NUL. A name that does not fit is left out rather than cut.
    if (nLen < sizeof rStatus.m_szFullName)
        memcpy(rStatus.m_szFullName, static_cast<LPCTSTR>(m_strFileName), nLen + 1);
    // An object with no stream still has a status, made of its name alone.
    if (m_hFile == nullptr)
        return TRUE;
    struct stat st;
    // The size comes from the system, so bytes still waiting in the stream's buffer are not
    // counted until a flush.
    if (fstat(fileno(m_hFile), &st) == 0)
        rStatus.m_size = static_cast<ULONGLONG>(st.st_size);
    rStatus.m_attribute = static_cast<BYTE>(GetFileAttributes(m_strFileName));
    // Asks whether this process may write the file, which covers read-only volumes as well as
    // permission bits.
    if (!m_strFileName.IsEmpty() && access(SystemPath(m_strFileName), W_OK) != 0)
        rStatus.m_attribute |= readOnly;
    return TRUE;
}

BOOL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus)
{
    rStatus = CFileStatus();
    if (lpszFileName == nullptr)
        return FALSE;
    // A name too long for the status buffer fails the whole call, so a caller never gets a
    // shortened path.
    if (!AfxFullPath(rStatus.m_szFullName, lpszFileName, sizeof rStatus.m_szFullName)) {
        rStatus.m_szFullName[0] = '\0';
        return FALSE;
    }
    const CString strPath = SystemPath(lpszFileName);
    // A folder has a status; a FIFO, a device or a socket is no file the program can use.
    struct stat st;
    if (stat(strPath, &st) != 0)
        return FALSE;
    if (!S_ISDIR(st.st_mode)) {
        // Opening it shows that the file can be read, not merely that it exists; the stream is
        // closed again at once.
        FILE* pStream = AfxOpenRegularFile(strPath, "rb");
        if (pStream == nullptr)
            return FALSE;
        fclose(pStream);
    }
    if (access(strPath, W_OK) != 0)
        rStatus.m_attribute |= readOnly;
    if (rStatus.m_ctime.GetTime() == 0)
        rStatus.m_ctime = rStatus.m_mtime;
    if (rStatus.m_atime.GetTime() == 0)
        rStatus.m_atime = rStatus.m_mtime;
    return TRUE;
}

void CFile::SetStatus(LPCTSTR lpszFileName, const CFileStatus& status)
{
    if (lpszFileName == nullptr)
        return;
    const CString strPath = SystemPath(lpszFileName);
    struct stat st;
    if (stat(strPath, &st) != 0)
        return;
    // Read-only is the absence of every write permission; clearing it gives the owner's back.
    const mode_t mode = st.st_mode & 07777;
    mode_t wanted = mode;
    // With the flag, 0644 becomes 0444. Without it, 0444 becomes 0644, while 0664 stays as it is
    // because someone may already write.
    if (status.m_attribute & readOnly)
        wanted &= ~mode_t(0222);
    else if ((mode & 0222) == 0)
        wanted |= 0200;
    if (wanted != mode && chmod(strPath, wanted) != 0)
        TRACE("CFile::SetStatus: the permissions of %s stay as they were.\n", static_cast<LPCTSTR>(strPath));
    // Times of 0 are times not given; the file's own finer ones stay when the second is the same.
    struct timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
    if (status.m_atime.GetTime() != 0 && status.m_atime.GetTime() != st.st_atim.tv_sec)
        times[0] = {status.m_atime.GetTime(), 0};
    if (status.m_mtime.GetTime() != 0 && status.m_mtime.GetTime() != st.st_mtim.tv_sec)
        times[1] = {status.m_mtime.GetTime(), 0};
    // When both times are omitted there is nothing to set and the call is skipped. A failure is
    // only traced, as with the permissions.
    if ((times[0].tv_nsec != UTIME_OMIT || times[1].tv_nsec != UTIME_OMIT) && utimensat(AT_FDCWD, strPath, times, 0) != 0)
        TRACE("CFile::SetStatus: the times of %s stay as they were.\n", static_cast<LPCTSTR>(strPath));
    // Hidden, system and archive have no counterpart here: a file is hidden by its name alone.
}

int CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    // The trace comes before the NULL test, so it needs its own replacement for a missing name.
    AfxFileTrace("CFile::Rename oldName: %s, newName: %s", lpszOldName ? lpszOldName : "(null)",
                 lpszNewName ? lpszNewName : "(null)");
    if (lpszOldName == nullptr || lpszNewName == nullptr)
        return -1;
    // Answers 0, or -1 with errno set. On this platform rename replaces an existing file of the
    // new name without asking.
    return rename(SystemPath(lpszOldName), SystemPath(lpszNewName));
}

int CFile::Remove(LPCTSTR lpszFileName)
{
    AfxFileTrace("CFile::Remove %s", lpszFileName ? lpszFileName : "(null)");
    if (lpszFileName == nullptr)
        return -1;
    // remove also deletes a folder if it is empty, so the name need not be that of a file.
    return remove(SystemPath(lpszFileName));
}

CFile* CFile::Duplicate() const
{
    ASSERT(m_hFile != nullptr);
    MacWarning("CFile::Duplicate unimplemented\n");
    CFile* pFile = new CFile();
    pFile->m_bCloseOnDelete = m_bCloseOnDelete;
    return pFile;
}

void CFile::LockRange(ULONGLONG, ULONGLONG)
{
    ASSERT(m_hFile != nullptr);
    MacWarning("CFile::LockRange unimplemented\n");
}

void CFile::UnlockRange(ULONGLONG, ULONGLONG)
{
    ASSERT(m_hFile != nullptr);
    MacWarning("CFile::UnlockRange unimplemented\n");
}

void CFile::SetLength(ULONGLONG dwNewLen)
{
    ASSERT(m_hFile != nullptr);
    if (m_hFile == nullptr)
        return;
    Seek(static_cast<LONGLONG>(dwNewLen), begin);
    MacWarning("CFile::SetLength unimplemented\n");
}

UINT CFile::GetBufferPtr(UINT nCommand, UINT, void**, void**)
{
    ASSERT(nCommand == bufferCheck);
    // Zero tells the caller that no buffer is offered for direct access; the two pointer arguments
    // are left untouched.
    return 0;
}

void CFile::AssertValid() const
{
    CObject::AssertValid();
}

void CFile::Dump(CDumpContext& dc) const
{
    CObject::Dump(dc);
    // A file with no stream shows the all-ones handle that stands for no file.
    const UINT nHandle = m_hFile != nullptr ? static_cast<UINT>(reinterpret_cast<uintptr_t>(m_hFile)) : 0xFFFFFFFFu;
    // The number shown is the low 32 bits of the stream's address, not a file descriptor.
    dc << "with handle " << nHandle;
    dc << " and name \"" << m_strFileName << "\"\n";
}

BOOL AfxFullPath(CString& rPathOut, LPCTSTR lpszFileIn)
{
    if (lpszFileIn == nullptr) {
        rPathOut.Empty();
        return FALSE;
    }
    return GetFullPathName(lpszFileIn, rPathOut);
}

BOOL AfxFullPath(LPTSTR lpszPathOut, LPCTSTR lpszFileIn, UINT nMaxOut)
{
    ASSERT(lpszPathOut != nullptr && nMaxOut > 0);
    if (lpszPathOut == nullptr || nMaxOut == 0)
        return FALSE;
    CString strFull;
    // The length must be below nMaxOut to leave room for the NUL: 259 characters fit into 260, 260
    // do not. On failure the output is emptied, never cut.
    if (!AfxFullPath(strFull, lpszFileIn) || static_cast<UINT>(strFull.GetLength()) >= nMaxOut) {
        lpszPathOut[0] = '\0';
        return FALSE;
    }
    memcpy(lpszPathOut, static_cast<LPCTSTR>(strFull), static_cast<size_t>(strFull.GetLength()) + 1);
    return TRUE;
}

// Answers 0 once the name is copied, otherwise the room it needs with its NUL. For "maps/map.txt"
// the name has 7 characters: nMax 7 answers 8 and copies nothing, nMax 8 copies it and answers 0.
UINT AfxGetFileName(LPCTSTR lpszPathName, LPTSTR lpszTitle, UINT nMax)
{
    ASSERT(lpszPathName != nullptr);
    if (lpszPathName == nullptr)
        return 0;
    const char* lpszName = FindFileName(lpszPathName);
    const size_t nLen = strlen(lpszName);
    // A NULL buffer is a question for the size.
    if (lpszTitle == nullptr)
        return static_cast<UINT>(nLen + 1);
    // Tested apart from the case below, which writes a NUL and so needs at least one character of
    // room.
    if (nMax == 0)
        return static_cast<UINT>(nLen + 1);
    if (nLen >= nMax) {
        // A cut name would name another file: answer the room it needs instead.
        lpszTitle[0] = '\0';
        return static_cast<UINT>(nLen + 1);
    }
    memcpy(lpszTitle, lpszName, nLen + 1);
    return 0;
}

UINT AfxGetFileTitle(LPCTSTR lpszPathName, LPTSTR lpszTitle, UINT nMax)
{
    // The title keeps its extension here too. For a NULL buffer the size passed on has no effect,
    // since AfxGetFileName answers before it looks at nMax.
    return AfxGetFileName(lpszPathName, lpszTitle, lpszTitle == nullptr ? _MAX_PATH : nMax);
}
