#pragma once
// CMemoryStdioFile: a CStdioFile whose stream is memory, for the record code that reads and
// writes m_pStream directly, field by field. Reading through it costs no system call per field
// or seek: Open reads the whole file at once and the stream reads the bytes held. Writing through
// it gathers the whole file in memory, which the caller then writes in one go (so that a save
// still goes through the file it chooses, safe or scratch).
//
// The stream keeps a disk file's rules, which the loaders rely on: a seek may go past the end
// (reads there find nothing), a write past the end fills the gap with zeros, and the end is
// where the last byte is.
#include <cstddef>
#include <sys/types.h>
#include <vector>

#include "framework/core/stdio_file.h"

class CMemoryStdioFile : public CStdioFile {
public:
    // Files up to this size are read into memory; a larger one is read from the file itself.
    static constexpr size_t kMaxInMemory = size_t(64) << 20;

    CMemoryStdioFile();
    ~CMemoryStdioFile() override;

    // For reading only (other modes answer FALSE): opens as CStdioFile does, then takes the whole
    // file. A file too large for memory, or whose read fails, stays read from the file.
    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    // An empty stream of its own in memory, open for reading and writing.
    BOOL OpenForEncoding();
    // The bytes the stream holds (its buffer flushed first); FALSE, with no bytes, when the flush
    // or an earlier write failed. They stay valid until the next write, the close or the abort.
    BOOL GetEncoded(const BYTE*& pData, size_t& nSize);
    // A stream open for reading over a copy of the bytes, as Open makes of a file's.
    BOOL OpenOnBytes(const std::vector<BYTE>& bytes);
    // The same over the caller's bytes themselves, with no copy: they move into the stream and
    // back into bytes when the stream is closed, aborted or destroyed (bytes is empty meanwhile;
    // it keeps them when the stream cannot be opened).
    BOOL OpenOnBorrowedBytes(std::vector<BYTE>& bytes);
    // The bytes encoded so far become a stream open for reading from their start, as Open makes
    // of a file's; FALSE (the stream closed) when the encoding failed.
    BOOL ReopenForReading();
    // Whether the stream is memory (FALSE for a file read from the disk, as a large one is).
    BOOL IsInMemory() const { return m_bInMemory; }

    void Abort() override;
    void Close() override;

    struct Cookie {
        std::vector<BYTE> bytes;
        off_t pos = 0;
    };

private:
    BOOL OpenCookie(const char* pszMode);
    void Release();

    Cookie m_cookie;
    BOOL m_bInMemory = FALSE;
    std::vector<BYTE>* m_pLender = nullptr;  // whose bytes the cookie holds, given back on release
};
