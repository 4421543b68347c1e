#include "framework/core/memory_stdio_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/stat.h>

#include "framework/core/diagnostics.h"

namespace {

using Cookie = CMemoryStdioFile::Cookie;

ssize_t cookieRead(void* pv, char* pBuf, size_t nSize)
{
    Cookie& c = *static_cast<Cookie*>(pv);
    const size_t nHave = c.bytes.size();
    if (c.pos < 0 || size_t(c.pos) >= nHave)
        return 0;
    const size_t n = std::min(nSize, nHave - size_t(c.pos));
    std::memcpy(pBuf, c.bytes.data() + c.pos, n);
    c.pos += off_t(n);
    return ssize_t(n);
}

ssize_t cookieWrite(void* pv, const char* pBuf, size_t nSize)
{
    Cookie& c = *static_cast<Cookie*>(pv);
    const size_t nEnd = size_t(c.pos) + nSize;
    try {
        if (size_t(c.pos) == c.bytes.size()) {
            // The common case, a write at the end: appended, with no zero-fill of what it covers.
            c.bytes.insert(c.bytes.end(), pBuf, pBuf + nSize);
            c.pos = off_t(nEnd);
            return ssize_t(nSize);
        }
        if (nEnd > c.bytes.size())
            c.bytes.resize(nEnd);  // a gap left by a seek past the end reads as zeros
    } catch (const std::bad_alloc&) {
        // Nothing written: the stream's error flag tells the writer.
        return 0;
    }
    std::memcpy(c.bytes.data() + c.pos, pBuf, nSize);
    c.pos = off_t(nEnd);
    return ssize_t(nSize);
}

int cookieSeek(void* pv, off64_t* pOffset, int nWhence)
{
    Cookie& c = *static_cast<Cookie*>(pv);
    const off64_t base = nWhence == SEEK_SET ? 0 : nWhence == SEEK_CUR ? c.pos : off64_t(c.bytes.size());
    const off64_t target = base + *pOffset;
    if (target < 0)
        return -1;
    c.pos = off_t(target);
    *pOffset = target;
    return 0;
}

int cookieClose(void*)
{
    return 0;
}

}  // namespace

CMemoryStdioFile::CMemoryStdioFile() = default;

CMemoryStdioFile::~CMemoryStdioFile()
{
    Release();
}

void CMemoryStdioFile::Release()
{
    // The stream first: it refers to the cookie.
    if (m_bInMemory && m_pStream != nullptr) {
        fclose(m_pStream);
        m_pStream = nullptr;
        m_bStreamCloseOnDelete = FALSE;
    }
    if (m_pLender != nullptr) {
        m_pLender->swap(m_cookie.bytes);
        m_pLender = nullptr;
    }
    m_cookie.bytes.clear();
    m_cookie.bytes.shrink_to_fit();
    m_cookie.pos = 0;
    m_bInMemory = FALSE;
}

BOOL CMemoryStdioFile::OpenCookie(const char* pszMode)
{
    const cookie_io_functions_t functions = {cookieRead, cookieWrite, cookieSeek, cookieClose};
    FILE* pStream = fopencookie(&m_cookie, pszMode, functions);
    if (pStream == nullptr)
        return FALSE;
    m_pStream = pStream;
    m_bStreamCloseOnDelete = TRUE;
    m_bInMemory = TRUE;
    return TRUE;
}

BOOL CMemoryStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    Release();
    if ((nOpenFlags & 3) != modeRead || (nOpenFlags & modeCreate))
        return FALSE;
    if (!CStdioFile::Open(lpszFileName, nOpenFlags, pError))
        return FALSE;
    struct stat st;
    if (fstat(fileno(m_pStream), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 ||
        static_cast<unsigned long long>(st.st_size) > kMaxInMemory)
        return TRUE;
    FILE* pFile = m_pStream;
    try {
        // One byte more than the file is said to hold, so that one grown since is noticed.
        m_cookie.bytes.resize(static_cast<size_t>(st.st_size) + 1);
    } catch (const std::bad_alloc&) {
        m_cookie.bytes.clear();
        return TRUE;
    }
    const size_t nRead = fread(m_cookie.bytes.data(), 1, m_cookie.bytes.size(), pFile);
    if (nRead != static_cast<size_t>(st.st_size) || ferror(pFile)) {
        // Read as CStdioFile reads, from the start of the file.
        m_cookie.bytes.clear();
        rewind(pFile);
        return TRUE;
    }
    m_cookie.bytes.resize(nRead);
    m_pStream = nullptr;
    if (!OpenCookie("rb")) {
        m_cookie.bytes.clear();
        m_pStream = pFile;
        rewind(pFile);
        return TRUE;
    }
    fclose(pFile);
    return TRUE;
}

BOOL CMemoryStdioFile::OpenForEncoding()
{
    Release();
    CStdioFile::Abort();
    if (!OpenCookie("w+b"))
        return FALSE;
    // The record writers flush after every record: a buffer in front of memory would only copy
    // each record once more, through a flush, so the stream writes straight to the bytes.
    setvbuf(m_pStream, nullptr, _IONBF, 0);
    return TRUE;
}

BOOL CMemoryStdioFile::OpenOnBytes(const std::vector<BYTE>& bytes)
{
    Release();
    CStdioFile::Abort();
    try {
        m_cookie.bytes = bytes;
    } catch (const std::bad_alloc&) {
        m_cookie.bytes.clear();
        return FALSE;
    }
    if (!OpenCookie("rb")) {
        m_cookie.bytes.clear();
        return FALSE;
    }
    return TRUE;
}

BOOL CMemoryStdioFile::OpenOnBorrowedBytes(std::vector<BYTE>& bytes)
{
    Release();
    CStdioFile::Abort();
    m_cookie.bytes.swap(bytes);
    if (!OpenCookie("rb")) {
        m_cookie.bytes.swap(bytes);
        return FALSE;
    }
    m_pLender = &bytes;
    return TRUE;
}

BOOL CMemoryStdioFile::ReopenForReading()
{
    const BYTE* pData = nullptr;
    size_t nSize = 0;
    if (!GetEncoded(pData, nSize))
    {
        Abort();
        return FALSE;
    }
    // A stream of its own, buffered for reading, over the same bytes.
    std::vector<BYTE> bytes;
    bytes.swap(m_cookie.bytes);
    Release();
    m_cookie.bytes.swap(bytes);
    m_cookie.pos = 0;
    if (!OpenCookie("rb"))
    {
        m_cookie.bytes.clear();
        return FALSE;
    }
    return TRUE;
}

BOOL CMemoryStdioFile::GetEncoded(const BYTE*& pData, size_t& nSize)
{
    pData = nullptr;
    nSize = 0;
    if (!AFX_CHECK(m_pStream != nullptr && m_bInMemory))
        return FALSE;
    if (fflush(m_pStream) != 0 || ferror(m_pStream))
        return FALSE;
    pData = m_cookie.bytes.data();
    nSize = m_cookie.bytes.size();
    return TRUE;
}

void CMemoryStdioFile::Abort()
{
    Release();
    CStdioFile::Abort();
}

void CMemoryStdioFile::Close()
{
    if (!m_bInMemory) {
        CStdioFile::Close();
        return;
    }
    // Nothing of a memory stream reaches a disk: there is no failure left to report.
    Release();
    CStdioFile::Abort();
}
