/*
 * Wraps a C stream that other code may also use directly through m_pStream. Open derives the fopen
 * mode from the flags and notes whether it writes; Flush and Close use that note to turn the
 * stream's error flag into an exception, even for writes that bypassed Write. Callers that must
 * learn of a failed write have to call Close, because the destructor only traces it and Abort
 * ignores it.
 */
#include "framework/core/stdio_file.h"

#include <cerrno>
#include <cstring>

#include "framework/core/diagnostics.h"
#include "framework/core/regular_file.h"
#include "framework/core/shims.h"
#include "framework/core/trace.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile() : m_pStream(nullptr), m_bStreamCloseOnDelete(FALSE), m_bWriting(FALSE)
{
}

CStdioFile::~CStdioFile()
{
    // A stream placed in m_pStream without m_bStreamCloseOnDelete is left open here, whereas Close
    // closes it regardless.
    if (m_pStream != nullptr && m_bStreamCloseOnDelete) {
        // A destructor must not throw: a failure here is only traced.
        // The error flag is read before the close, and the stream is closed whatever it says.
        const bool bStreamFailed = m_bWriting && ferror(m_pStream) != 0;
        const bool bCloseFailed = fclose(m_pStream) != 0;
        const bool bFailed = bStreamFailed || bCloseFailed;
        m_pStream = nullptr;
        if (bFailed && m_bWriting)
            TRACE("CStdioFile: writing %s failed.\n", static_cast<LPCTSTR>(m_strStreamName));
    }
}

CString CStdioFile::StreamMode(UINT nOpenFlags)
{
    // Room for the longest mode, such as "r+b", and its NUL.
    char szMode[4];
    int nMode = 0;
    if (nOpenFlags & modeCreate)
        szMode[nMode++] = (nOpenFlags & modeNoTruncate) ? 'a' : 'w';
    else
        szMode[nMode++] = (nOpenFlags & 3) == modeWrite ? 'a' : 'r';
    // modeCreate with modeReadWrite gives "w+t", and modeReadWrite alone gives "r+t"; modeCreate,
    // modeWrite and typeBinary together give "wb".
    if ((szMode[0] == 'r' && (nOpenFlags & modeReadWrite)) || (szMode[0] != 'r' && !(nOpenFlags & modeWrite)))
        szMode[nMode++] = '+';
    szMode[nMode++] = (nOpenFlags & typeBinary) ? 'b' : 't';
    szMode[nMode] = '\0';
    return CString(szMode);
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pException)
{
    (void)pException;
    ASSERT(lpszFileName != nullptr);
    // Back to the closed state first, so a failed open leaves no stale name or flags.
    m_pStream = nullptr;
    m_bStreamCloseOnDelete = FALSE;
    m_bWriting = FALSE;
    m_strStreamName.Empty();
    if (lpszFileName == nullptr)
        return FALSE;

    const CString strMode = StreamMode(nOpenFlags);
    AfxFileTrace("CStdioFile::Open %s", lpszFileName);
    // Only what is read by name must be a regular file: a device written to stays possible.
    m_pStream = strMode[0] == 'r' && strMode[1] != '+' ? AfxOpenRegularFile(SystemPath(lpszFileName), strMode)
                                                       : fopen(SystemPath(lpszFileName), strMode);
    if (m_pStream == nullptr)
        return FALSE;
    m_bStreamCloseOnDelete = TRUE;
    m_bWriting = strMode[0] != 'r' || strMode[1] == '+';
    m_strStreamName = lpszFileName;
    return TRUE;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    ASSERT(m_pStream != nullptr);
    if (m_pStream == nullptr || nCount == 0)
        return 0;
    ASSERT(lpBuf != nullptr);
    if (lpBuf == nullptr)
        return 0;
    // A short count means end of file or a read error; neither throws.
    return static_cast<UINT>(fread(lpBuf, 1, nCount, m_pStream));
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    ASSERT(m_pStream != nullptr);
    if (m_pStream == nullptr || nCount == 0)
        return;
    ASSERT(lpBuf != nullptr);
    if (lpBuf == nullptr)
        return;
    // Any short write is reported as diskFull, and part of the data may already be in the stream.
    if (fwrite(lpBuf, 1, nCount, m_pStream) != nCount)
        AfxThrowFileException(CFileException::diskFull, -1, m_strStreamName);
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    ASSERT(nFrom == begin || nFrom == end || nFrom == current);
    ASSERT(m_pStream != nullptr);
    if (m_pStream == nullptr)
        return 0;
    // nFrom goes to fseeko unconverted, so begin, current and end must equal SEEK_SET, SEEK_CUR
    // and SEEK_END. A failed seek shows only in the position returned.
    if (nFrom <= end)
        fseeko(m_pStream, static_cast<off_t>(lOff), static_cast<int>(nFrom));
    return GetPosition();
}

ULONGLONG CStdioFile::GetPosition() const
{
    ASSERT(m_pStream != nullptr);
    if (m_pStream == nullptr)
        return 0;
    const off_t pos = ftello(m_pStream);
    return pos < 0 ? 0 : static_cast<ULONGLONG>(pos);
}

void CStdioFile::Flush()
{
    if (m_pStream == nullptr)
        return;
    // An earlier failure may already have emptied the buffer: the error flag still tells.
    errno = 0;
    const bool bFlushFailed = fflush(m_pStream) != 0;
    // When only the older error flag is set, errno says nothing about that failure, so 0 is passed
    // instead.
    if (bFlushFailed || (m_bWriting && ferror(m_pStream)))
        ThrowWriteFailure(bFlushFailed ? errno : 0, m_strStreamName);
}

void CStdioFile::Close()
{
    ASSERT(m_pStream != nullptr);
    bool bFailed = false;
    int nErrno = 0;
    if (m_pStream != nullptr) {
        // The record writers use the stream directly: its error flag tells of any short write.
        const bool bStreamError = m_bWriting && ferror(m_pStream);
        errno = 0;
        const bool bCloseFailed = fclose(m_pStream) != 0;
        // Saved at once, before the string work below can change errno.
        nErrno = errno;
        bFailed = m_bWriting && (bStreamError || bCloseFailed);
        // The close succeeded, so its errno does not explain the earlier failed write.
        if (bStreamError && !bCloseFailed)
            nErrno = 0;
    }
    m_pStream = nullptr;
    m_bStreamCloseOnDelete = FALSE;
    // Copied because the member is emptied before the throw. All fields are reset first, so the
    // object is closed even when Close throws, and the destructor will not close the stream twice.
    const CString strName = m_strStreamName;
    m_strStreamName.Empty();
    m_bWriting = FALSE;
    if (bFailed)
        ThrowWriteFailure(nErrno, strName);
}

void CStdioFile::Abort()
{
    // The result of fclose is dropped: giving up on a file raises no exception, even if buffered
    // writes are lost.
    if (m_pStream != nullptr && m_bStreamCloseOnDelete)
        fclose(m_pStream);
    m_pStream = nullptr;
    m_bStreamCloseOnDelete = FALSE;
    m_bWriting = FALSE;
    m_strStreamName.Empty();
}

void CStdioFile::Dump(CDumpContext& dc) const
{
    CFile::Dump(dc);
    dc << "m_pStream = " << static_cast<const void*>(m_pStream);
    dc << "\n";
}
