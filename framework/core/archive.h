#pragma once
// CArchive: a buffered byte channel over a CFile for Serialize. 16- and 32-bit values go most
// significant byte first. A loading archive fills its buffer from the file and throws
// CArchiveException endOfFile when a value runs past the end; a storing one empties its
// buffer into the file on Flush and Close, where a short write of the file throws its
// CFileException.
#include "framework/core/afx_string.h"
#include "framework/core/exceptions.h"
#include "framework/core/win_types.h"

class CFile;
class CDocument;

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    // A buffer size below 128 becomes 128 and the caller's buffer is then not used.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    // Closes (flushes) unless bNoFlushOnDelete is set or the archive is closed; never throws.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }
    int GetBufferSize() const { return m_nBufSize; }
    // Bytes waiting in the buffer: unread when loading, unwritten when storing.
    int GetBufferedCount() const
    {
        return static_cast<int>(IsLoading() ? m_lpBufMax - m_lpBufCur : m_lpBufCur - m_lpBufStart);
    }

    // Flushes, then forgets the file (which stays open).
    void Close();
    // Forgets the file and drops what the buffer holds.
    void Abort();
    void Flush();

    // Answers the bytes delivered; a short count means the file ended. Never throws.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    // Makes nBytesNeeded (1 to the buffer size) more bytes available; endOfFile when the file
    // does not hold them.
    void FillBuffer(UINT nBytesNeeded);

    CArchive& operator<<(WORD w);
    CArchive& operator<<(DWORD dw);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(DWORD& dw);

    // Below 0xFFFF: one 16-bit value; otherwise 0xFFFF and the 32-bit count.
    void WriteCount(DWORD dwCount);
    DWORD ReadCount();

    CDocument* m_pDocument;
    BOOL m_bForceFlat;
    CString m_strFileName;

protected:
    UINT m_nMode;
    BOOL m_bUserBuf;
    int m_nBufSize;
    CFile* m_pFile;
    BYTE* m_lpBufCur;
    BYTE* m_lpBufMax;
    BYTE* m_lpBufStart;
};
