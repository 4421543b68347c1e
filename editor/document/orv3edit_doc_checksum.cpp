// The rules identity file "orv3id.mb": the Adler-32 of a saved default rules file, written most
// significant byte first, once the file is present and writable (or the user gives up).
#include <cstdio>

#include "editor/document/orv3edit_doc.h"
#include "framework/core/diagnostics.h"
#include "framework/core/stdio_file.h"
#include "framework/core/trace.h"

namespace {
constexpr UINT IDS_CANNOT_READ = 2048;
constexpr UINT IDS_CANNOT_WRITE = 2049;
constexpr UINT IDS_CHECK_OUT = 138;
const char* const kIdentityFile = "orv3id.mb";
constexpr uint32_t kAdlerModulus = 65521;
constexpr UINT kPieceSize = 4096;
// How often the check-out question is asked before the wait counts as failed.
constexpr int kMostCheckOutQuestions = 10;
}  // namespace

bool COrv3EditDoc::Adler32OfFile(const CString& strPath, uint32_t* pdwChecksum)
{
    CStdioFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::typeBinary))
        return false;
    uint32_t s1 = 1;
    uint32_t s2 = 0;
    unsigned char piece[kPieceSize];
    for (;;)
    {
        const UINT nRead = file.Read(piece, kPieceSize);
        for (UINT i = 0; i < nRead; ++i)
        {
            s1 = (s1 + piece[i]) % kAdlerModulus;
            s2 = (s2 + s1) % kAdlerModulus;
        }
        if (nRead < kPieceSize)
            break;
    }
    const bool bReadAll = !ferror(file.m_pStream);
    file.Abort();
    if (!bReadAll)
        return false;
    *pdwChecksum = s2 << 16 | s1;
    return true;
}

BOOL COrv3EditDoc::CreateChecksum(const CString& strPath)
{
    uint32_t dwChecksum = 0;
    // A checksum of a file that could not be read would name rules that do not exist.
    if (!Adler32OfFile(strPath, &dwChecksum))
    {
        AfxMessageBox(IDS_CANNOT_READ, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    TRACE("\tSaving ID: %u\n", dwChecksum);

    // The person makes the file present and writable and presses OK, or gives up with Cancel.
    // OK pressed again and again over a file still missing or read-only (a run with nobody at the
    // screen answers every alert with OK) ends the wait as a failure instead of asking forever.
    for (int nAsked = 0;; ++nAsked)
    {
        CFileStatus status;
        if (CFile::GetStatus(kIdentityFile, status) && !(status.m_attribute & CFile::readOnly))
            break;
        if (nAsked == kMostCheckOutQuestions)
        {
            AfxMessageBox(IDS_CANNOT_WRITE, MB_OK | MB_ICONSTOP);
            return FALSE;
        }
        CString strFormat;
        strFormat.LoadString(IDS_CHECK_OUT);
        CString strPrompt;
        strPrompt.Format(strFormat, kIdentityFile);
        if (AfxMessageBox(strPrompt, MB_OKCANCEL | MB_ICONSTOP) != IDOK)
            return FALSE;
    }

    CStdioFile file;
    if (!file.Open(kIdentityFile, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
    {
        AfxMessageBox(IDS_CANNOT_WRITE, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    const unsigned char bytes[4] = {uint8_t(dwChecksum >> 24), uint8_t(dwChecksum >> 16), uint8_t(dwChecksum >> 8),
                                    uint8_t(dwChecksum)};
    bool bWritten = fwrite(bytes, 1, 4, file.m_pStream) == 4;
    try
    {
        file.Close();
    }
    catch (CException* pException)
    {
        pException->Delete();
        bWritten = false;
    }
    if (!bWritten)
    {
        AfxMessageBox(IDS_CANNOT_WRITE, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    return TRUE;
}
