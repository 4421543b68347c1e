#pragma once
// CFile: the framework's byte file over a C stream, its status record and the path helpers.
//
// Every open, rename and remove writes one line to standard error first. Paths come with
// backslashes, which become slashes; a relative path of the program's own is also matched
// without regard to letter case where its exact name is missing (AfxResolvePath). Positions
// and lengths are 64-bit.
//
// Writing is checked throughout: a short write, a failed flush and a failed close of a file
// open for writing throw a CFileException (diskFull when the system says the disk is full,
// or when it gives no reason; hardIO otherwise), so a failed save is never taken for a saved file. Calls on a closed file
// fail a check and then do nothing (answering 0).
#include <climits>
#include <cstdint>
#include <cstdio>

#include "framework/core/afx_string.h"
#include "framework/core/exceptions.h"
#include "framework/core/object.h"
#include "framework/core/time.h"

typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;

#ifndef _MAX_PATH
#define _MAX_PATH 260
#endif

// Room for any path of this system (Linux paths run to PATH_MAX).
constexpr int AFX_MAX_PATH = PATH_MAX;

struct CFileStatus {
    CTime m_ctime;  // creation
    CTime m_mtime;  // last modification
    CTime m_atime;  // last access
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0;  // CFile::Attribute bits; readOnly when the file is not writable
    char m_szFullName[AFX_MAX_PATH] = {};
};

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,  // not for CFile
        typeBinary = 0x8000,
    };
    enum Attribute : BYTE {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };
    enum BufferCommand : UINT { bufferRead = 0, bufferWrite = 1, bufferCommit = 2, bufferCheck = 3 };

    CFile();
    // Wraps a stream that stays the caller's: close-on-delete is FALSE.
    explicit CFile(FILE* pStream);
    ~CFile() override;

    virtual ULONGLONG GetPosition() const;
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;
    virtual CString GetFilePath() const;
    virtual void SetFilePath(LPCTSTR lpszNewName);
    // Opens for reading ("rb"), or for writing, which creates or empties the file whether or not
    // modeCreate is given (modeCreate with modeNoTruncate keeps the contents). FALSE when the
    // file did not open; the exception record is never filled.
    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    // A new CFile with no file open (the caller deletes it).
    virtual CFile* Duplicate() const;
    // Answers the new position; a failed seek leaves the position where it was.
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual ULONGLONG GetLength() const;
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual void LockRange(ULONGLONG dwPos, ULONGLONG dwCount);
    virtual void UnlockRange(ULONGLONG dwPos, ULONGLONG dwCount);
    // Closes without any check or exception.
    virtual void Abort();
    virtual void Flush();
    virtual void Close();
    // No direct buffering: 0.
    virtual UINT GetBufferPtr(UINT nCommand, UINT nCount = 0, void** ppBufStart = nullptr,
                              void** ppBufMax = nullptr);

    ULONGLONG SeekToEnd() { return Seek(0, end); }
    void SeekToBegin() { Seek(0, begin); }

    BOOL GetStatus(CFileStatus& rStatus) const;
    // TRUE when the file exists and can be read; the full name, and the read-only bit of the
    // attribute when the file cannot be written. Times and size stay 0.
    static BOOL GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus);
    // The read-only bit (every write permission taken away, or the owner's given back) and the
    // times that are not 0; the other attribute bits have no counterpart and change nothing.
    static void SetStatus(LPCTSTR lpszFileName, const CFileStatus& status);
    // The C library's results: 0 on success.
    static int Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
    static int Remove(LPCTSTR lpszFileName);

    // The mode given to fopen for the flags (exposed for checks).
    static CString StreamMode(UINT nOpenFlags);

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

    BOOL IsOpen() const { return m_hFile != nullptr; }

    FILE* m_hFile;  // NULL: no file
    BOOL m_bCloseOnDelete;
    CString m_strFileName;

protected:
    BOOL m_bWritable = FALSE;  // opened with a mode that writes

    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // The path handed to the C library: '\' turned into '/', and a relative path resolved
    // without regard to letter case.
    static CString SystemPath(LPCTSTR lpszFileName);
    // Throws the exception of a failed write, flush or close, by the errno value.
    [[noreturn]] static void ThrowWriteFailure(int nErrno, LPCTSTR lpszFileName);
};

// Completes the path (GetFullPathName); FALSE with an empty result when it does not fit
// nMaxOut characters and the NUL.
BOOL AfxFullPath(LPTSTR lpszPathOut, LPCTSTR lpszFileIn, UINT nMaxOut = _MAX_PATH);
BOOL AfxFullPath(CString& rPathOut, LPCTSTR lpszFileIn);
// The part after the last '\', '/' or ':'. With a buffer that holds it and its NUL, copies it
// and answers 0; with a smaller one (which gets an empty text) or none, answers its length + 1.
UINT AfxGetFileName(LPCTSTR lpszPathName, LPTSTR lpszTitle, UINT nMax);
// The same (the extension stays); without a buffer the size is taken as 260.
UINT AfxGetFileTitle(LPCTSTR lpszPathName, LPTSTR lpszTitle, UINT nMax);
