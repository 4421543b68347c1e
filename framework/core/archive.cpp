/*
 * Moves bytes between a CFile and its caller through one buffer, in the single direction fixed at
 * construction. Three pointers carry the state: when loading, the bytes from m_lpBufCur to
 * m_lpBufMax are still unread; when storing, those from m_lpBufStart to m_lpBufCur are still
 * unwritten. The insertion operators and Write fill the buffer and call Flush when it runs out of
 * room, while the extraction operators refill it through FillBuffer and Read refills it by itself.
 * The file must stay open until Close or the destructor has run, because both may still write or
 * seek in it.
 */
#include "framework/core/archive.h"

#include <algorithm>
#include <cstring>

#include "framework/core/diagnostics.h"
#include "framework/core/file.h"

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* lpBuf)
    : m_pDocument(nullptr), m_bForceFlat(TRUE), m_nMode(nMode), m_bUserBuf(FALSE), m_nBufSize(nBufSize),
      m_pFile(pFile), m_lpBufCur(nullptr), m_lpBufMax(nullptr), m_lpBufStart(nullptr)
{
    ASSERT(pFile != nullptr);
    if (pFile != nullptr)
        m_strFileName = pFile->GetFilePath();
    if (m_nBufSize < 128) {
        m_nBufSize = 128;
        lpBuf = nullptr;
    }
    if (lpBuf == nullptr) {
        void* pDirect = nullptr;
        void* pDirectMax = nullptr;
        if (pFile != nullptr)
            pFile->GetBufferPtr(CFile::bufferCheck, 0, &pDirect, &pDirectMax);
        m_lpBufStart = new BYTE[static_cast<size_t>(m_nBufSize)];
    } else {
        m_lpBufStart = static_cast<BYTE*>(lpBuf);
        m_bUserBuf = TRUE;
    }
    m_lpBufMax = m_lpBufStart + m_nBufSize;
    // A loading archive starts with nothing unread, so the first extraction goes to the file; a
    // storing one starts with the whole buffer free.
    m_lpBufCur = IsLoading() ? m_lpBufMax : m_lpBufStart;
}

CArchive::~CArchive()
{
    if (m_pFile != nullptr && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Close();
        } catch (CException* e) {
            // Nothing may leave a destructor: the failure has been traced by its thrower.
            e->Delete();
        }
    }
    // Close leaves the buffer allocated, so it is released here, also after a failed Close.
    Abort();
}

void CArchive::Close()
{
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    if (!m_bUserBuf)
        delete[] m_lpBufStart;
    // With null pointers a second Abort, such as the destructor's after an explicit one, deletes
    // nothing.
    m_lpBufStart = m_lpBufCur = m_lpBufMax = nullptr;
    m_bUserBuf = FALSE;
    m_pFile = nullptr;
}

void CArchive::Flush()
{
    if (m_pFile == nullptr)
        return;
    if (IsLoading()) {
        // The file was read ahead of the caller, so its position goes back by the unread bytes:
        // with 4096 read and 100 consumed it seeks by -3996, to just behind the last byte
        // consumed.
        if (m_lpBufMax != m_lpBufCur)
            m_pFile->Seek(-static_cast<LONGLONG>(m_lpBufMax - m_lpBufCur), CFile::current);
        m_lpBufCur = m_lpBufMax;
    } else {
        if (m_lpBufCur != m_lpBufStart)
            m_pFile->Write(m_lpBufStart, static_cast<UINT>(m_lpBufCur - m_lpBufStart));
        m_lpBufCur = m_lpBufStart;
    }
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (nMax == 0)
        return;
    ASSERT(lpBuf != nullptr && IsStoring() && m_pFile != nullptr);
    if (lpBuf == nullptr || !IsStoring() || m_pFile == nullptr)
        return;
    const BYTE* pSrc = static_cast<const BYTE*>(lpBuf);
    // With 96 bytes free in a 4096-byte buffer, 10000 bytes split into 96 that fill it, 8192
    // written directly and 1712 left in the buffer.
    UINT nTemp = std::min(nMax, static_cast<UINT>(m_lpBufMax - m_lpBufCur));
    memcpy(m_lpBufCur, pSrc, nTemp);
    m_lpBufCur += nTemp;
    pSrc += nTemp;
    nMax -= nTemp;
    if (nMax > 0) {
        // The older bytes must reach the file before the direct write, and the emptied buffer then
        // has room for a rest smaller than itself.
        Flush();
        // Whole buffers go straight to the file; the rest waits in the buffer.
        nTemp = nMax - nMax % static_cast<UINT>(m_nBufSize);
        m_pFile->Write(pSrc, nTemp);
        pSrc += nTemp;
        nMax -= nTemp;
        memcpy(m_lpBufCur, pSrc, nMax);
        m_lpBufCur += nMax;
    }
}

void CArchive::FillBuffer(UINT nBytesNeeded)
{
    ASSERT(IsLoading() && m_pFile != nullptr);
    ASSERT(nBytesNeeded > 0 && nBytesNeeded <= static_cast<UINT>(m_nBufSize));
    if (!IsLoading() || m_pFile == nullptr || nBytesNeeded > static_cast<UINT>(m_nBufSize))
        AfxThrowArchiveException(CArchiveException::generic, m_strFileName);
    const UINT nUnused = static_cast<UINT>(m_lpBufMax - m_lpBufCur);
    const UINT nTotalNeeded = nBytesNeeded + nUnused;

    if (m_lpBufCur > m_lpBufStart) {
        // The unread bytes move to the front so that new ones land right behind them: a DWORD with
        // 3 bytes unread asks for 1 more and needs all 4 in a row. The ranges may overlap, hence
        // memmove.
        if (nUnused > 0)
            memmove(m_lpBufStart, m_lpBufCur, nUnused);
        UINT nRead = nUnused;
        UINT nLeft = static_cast<UINT>(m_nBufSize) - nUnused;
        BYTE* lpTemp = m_lpBufStart + nUnused;
        UINT nBytes = 0;
        do {
            nBytes = m_pFile->Read(lpTemp, nLeft);
            nBytes = std::min(nBytes, nLeft);
            lpTemp += nBytes;
            nRead += nBytes;
            nLeft -= nBytes;
        } while (nBytes > 0 && nLeft > 0 && nRead < nBytesNeeded);
        m_lpBufCur = m_lpBufStart;
        m_lpBufMax = m_lpBufStart + nRead;
    }
    // The extraction operators index the buffer without a further test, so too few bytes must end
    // in an exception here.
    if (static_cast<UINT>(m_lpBufMax - m_lpBufCur) < nTotalNeeded)
        AfxThrowArchiveException(CArchiveException::endOfFile, nullptr);
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (nMax == 0)
        return 0;
    ASSERT(lpBuf != nullptr && IsLoading() && m_pFile != nullptr);
    if (lpBuf == nullptr || !IsLoading() || m_pFile == nullptr)
        return 0;
    BYTE* pDst = static_cast<BYTE*>(lpBuf);
    UINT nMaxTemp = nMax;
    UINT nTemp = std::min(nMaxTemp, static_cast<UINT>(m_lpBufMax - m_lpBufCur));
    memcpy(pDst, m_lpBufCur, nTemp);
    m_lpBufCur += nTemp;
    pDst += nTemp;
    nMaxTemp -= nTemp;

    if (nMaxTemp != 0) {
        // Whole buffers come straight from the file.
        const UINT nDirect = nMaxTemp - nMaxTemp % static_cast<UINT>(m_nBufSize);
        UINT nRead = 0;
        UINT nLeft = nDirect;
        UINT nBytes = 0;
        while (nLeft > 0) {
            nBytes = std::min(m_pFile->Read(pDst, nLeft), nLeft);
            if (nBytes == 0)
                break;
            pDst += nBytes;
            nRead += nBytes;
            nLeft -= nBytes;
        }
        nMaxTemp -= nRead;

        // A short direct part means the file has ended, so there is no rest to fetch.
        if (nRead == nDirect && nMaxTemp > 0) {
            // The rest comes through the buffer, never reading more than it holds.
            m_lpBufCur = m_lpBufStart;
            m_lpBufMax = m_lpBufStart;
            UINT nRoom = static_cast<UINT>(m_nBufSize);
            UINT nFilled = 0;
            do {
                nBytes = std::min(m_pFile->Read(m_lpBufMax, nRoom), nRoom);
                m_lpBufMax += nBytes;
                nFilled += nBytes;
                nRoom -= nBytes;
            } while (nBytes > 0 && nRoom > 0 && nFilled < nMaxTemp);
            nTemp = std::min(nMaxTemp, static_cast<UINT>(m_lpBufMax - m_lpBufCur));
            memcpy(pDst, m_lpBufCur, nTemp);
            m_lpBufCur += nTemp;
            nMaxTemp -= nTemp;
        }
    }
    return nMax - nMaxTemp;
}

CArchive& CArchive::operator<<(WORD w)
{
    ASSERT(IsStoring());
    if (!IsStoring())
        return *this;
    if (m_lpBufMax - m_lpBufCur < 2)
        Flush();
    if (m_lpBufMax - m_lpBufCur < 2)
        return *this;  // closed archive
    m_lpBufCur[0] = static_cast<BYTE>(w >> 8);
    m_lpBufCur[1] = static_cast<BYTE>(w);
    m_lpBufCur += 2;
    return *this;
}

CArchive& CArchive::operator<<(DWORD dw)
{
    ASSERT(IsStoring());
    if (!IsStoring())
        return *this;
    if (m_lpBufMax - m_lpBufCur < 4)
        Flush();
    // Flush does nothing without a file, so after Abort, with all pointers null, there is still no
    // room and the value is dropped without an exception.
    if (m_lpBufMax - m_lpBufCur < 4)
        return *this;
    m_lpBufCur[0] = static_cast<BYTE>(dw >> 24);
    m_lpBufCur[1] = static_cast<BYTE>(dw >> 16);
    m_lpBufCur[2] = static_cast<BYTE>(dw >> 8);
    m_lpBufCur[3] = static_cast<BYTE>(dw);
    m_lpBufCur += 4;
    return *this;
}

CArchive& CArchive::operator>>(WORD& w)
{
    ASSERT(IsLoading());
    if (!IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    if (m_lpBufMax - m_lpBufCur < 2)
        FillBuffer(static_cast<UINT>(2 - (m_lpBufMax - m_lpBufCur)));
    w = static_cast<WORD>((m_lpBufCur[0] << 8) | m_lpBufCur[1]);
    m_lpBufCur += 2;
    return *this;
}

CArchive& CArchive::operator>>(DWORD& dw)
{
    ASSERT(IsLoading());
    if (!IsLoading())
        AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    if (m_lpBufMax - m_lpBufCur < 4)
        FillBuffer(static_cast<UINT>(4 - (m_lpBufMax - m_lpBufCur)));
    // Each byte is widened to DWORD first, since a byte of 0x80 or more promoted to int would be
    // shifted into the sign bit.
    dw = (static_cast<DWORD>(m_lpBufCur[0]) << 24) | (static_cast<DWORD>(m_lpBufCur[1]) << 16) |
         (static_cast<DWORD>(m_lpBufCur[2]) << 8) | static_cast<DWORD>(m_lpBufCur[3]);
    m_lpBufCur += 4;
    return *this;
}

void CArchive::WriteCount(DWORD dwCount)
{
    // 0xFFFF itself needs the long form because that word is the marker: 65534 is stored as FF FE,
    // 65535 as FF FF 00 00 FF FF.
    if (dwCount < 0xFFFF) {
        *this << static_cast<WORD>(dwCount);
    } else {
        *this << static_cast<WORD>(0xFFFF);
        *this << dwCount;
    }
}

DWORD CArchive::ReadCount()
{
    WORD wCount = 0;
    *this >> wCount;
    if (wCount != 0xFFFF)
        return wCount;
    // The long count is returned as read; a caller that allocates by it has to bound it first, as
    // CArray::Serialize does.
    DWORD dwCount = 0;
    *this >> dwCount;
    return dwCount;
}
