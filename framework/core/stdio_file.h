#pragma once
// CStdioFile: the file of the scenario load and save. The record I/O reads and writes its C
// stream (m_pStream) directly, so Close is where a failed write shows: closing a stream opened
// for writing whose error flag is set, or whose close fails, throws a CFileException.
#include "framework/core/file.h"

class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile();
    ~CStdioFile() override;

    ULONGLONG GetPosition() const override;
    // Mode letters from the flags (StreamMode); FALSE when the stream did not open.
    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    void Abort() override;
    void Flush() override;
    void Close() override;

    void Dump(CDumpContext& dc) const override;

    // The fopen mode for the flags: r, w or a; '+'; then b or t.
    static CString StreamMode(UINT nOpenFlags);

    FILE* m_pStream;  // NULL when closed
    BOOL m_bStreamCloseOnDelete;

private:
    BOOL m_bWriting;  // opened with a mode that writes
    CString m_strStreamName;  // for the messages of failed writes
};
