/*
 * Builds, throws, describes and frees the framework's exceptions. A thrown pointer is caught by
 * its handler, which may call ReportError; that asks the virtual GetErrorMessage for a text and
 * shows it in an alert. Simple exceptions load one string-table entry and keep it, while file and
 * archive exceptions fill a template chosen by their cause. Handlers end with Delete(), which
 * marks a heap object ready before deleting it, because the class's own operator delete refuses an
 * unmarked one.
 */
#include "framework/core/exceptions.h"

#include <algorithm>
#include <cstring>

#include "framework/core/diagnostics.h"
#include "platform/cocoa/file_name_text.h"

namespace {

// Copies at most nMaxError - 1 characters and a NUL.
void CopyMessage(LPTSTR lpszError, UINT nMaxError, const char* lpszText)
{
    // With a size of 0, nMaxError - 1 would wrap to the largest UINT and the copy would run past
    // the buffer.
    if (lpszError == nullptr || nMaxError == 0)
        return;
    // A longer text is cut: with nMaxError 4, "abcdef" gives 3 characters and the NUL at index 3.
    const size_t nLen = std::min<size_t>(std::strlen(lpszText), nMaxError - 1);
    std::memcpy(lpszError, lpszText, nLen);
    lpszError[nLen] = '\0';
}

// The message of a file or archive failure: the template nTemplateID with the name, or the
// text of entry 0xF006 when there is no name, for %1.
void FormatFailure(LPTSTR lpszError, UINT nMaxError, UINT nTemplateID, const CString& strName)
{
    CString strShown = NSTextFromFileName(std::string(strName)).c_str();
    if (strShown.IsEmpty())
        strShown.LoadString(IDS_UNNAMED_FILE);
    CString strMessage;
    AfxFormatString1(strMessage, nTemplateID, strShown);
    CopyMessage(lpszError, nMaxError, strMessage);
}

}  // namespace

IMPLEMENT_DYNAMIC(CException, CObject)

CException::CException() : m_bAutoDelete(TRUE), m_bReadyForDelete(FALSE)
{
}

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete), m_bReadyForDelete(FALSE)
{
}

void CException::Delete()
{
    // Objects made with auto-delete off stay untouched here, so a handler can call Delete()
    // without knowing which kind it caught.
    if (m_bAutoDelete > 0) {
        // The mark has to come before the delete, since operator delete below checks it.
        m_bReadyForDelete = TRUE;
        delete this;
    }
}

// As a destroying delete this runs while the object is still whole, and no destructor has run yet.
// That is what lets it refuse, and it also means that it must call the destructor itself.
void CException::operator delete(CException* p, std::destroying_delete_t)
{
    ASSERT(p->m_bReadyForDelete && p->m_bAutoDelete > 0);
    // The check above only reports and carries on, so the condition is tested again to stop here.
    if (!(p->m_bReadyForDelete && p->m_bAutoDelete > 0))
        return;  // the object stays as it was, memory and all
    // Gives the start of the complete object, which is the address operator new returned. It has
    // to be taken before the destructor runs, because dynamic_cast needs a living object.
    void* pBlock = dynamic_cast<void*>(p);
    p->~CException();
    ::operator delete(pBlock);
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext)
{
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    if (lpszError != nullptr && nMaxError != 0)
        *lpszError = '\0';
    // The base class has no text of its own; FALSE sends ReportError to its fallback message.
    return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID)
{
    TCHAR szErrorMessage[512];
    UINT nHelpContext = 0;
    // The virtual call picks the derived class's text, cut to 511 characters. Passing sizeof as a
    // character count holds only while TCHAR is one byte wide.
    if (GetErrorMessage(szErrorMessage, sizeof szErrorMessage, &nHelpContext))
        return AfxMessageBox(szErrorMessage, nType, nHelpContext);
    if (nMessageID == 0)
        nMessageID = IDP_NO_ERROR_AVAILABLE;
    return AfxMessageBox(nMessageID, nType, nHelpContext);
}

CSimpleException::CSimpleException(BOOL bAutoDelete)
    : CException(bAutoDelete), m_bInitialized(FALSE), m_bLoaded(FALSE), m_szMessage{}, m_nResourceID(0)
{
}

CSimpleException::CSimpleException(BOOL bAutoDelete, UINT nResourceID)
    : CException(bAutoDelete), m_bInitialized(FALSE), m_bLoaded(FALSE), m_szMessage{},
      m_nResourceID(nResourceID)
{
}

void CSimpleException::InitString()
{
    // Set before the load and whatever its result, so GetErrorMessage tries the string table once;
    // after a failed load it keeps answering FALSE with an empty text.
    m_bInitialized = TRUE;
    m_bLoaded = AfxLoadString(m_nResourceID, m_szMessage, sizeof m_szMessage) != 0;
}

BOOL CSimpleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext)
{
    ASSERT(lpszError != nullptr && AfxIsValidString(lpszError, static_cast<int>(nMaxError)));
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    if (!m_bInitialized)
        InitString();
    if (m_bLoaded)
        CopyMessage(lpszError, nMaxError, m_szMessage);
    else
        CopyMessage(lpszError, nMaxError, "");
    return m_bLoaded;
}

// CException is named as the base because CSimpleException, the real one, has no class record to
// link to.
IMPLEMENT_DYNAMIC(CMemoryException, CException)

CMemoryException::CMemoryException(BOOL bAutoDelete, UINT nResourceID)
    : CSimpleException(bAutoDelete, nResourceID)
{
}

IMPLEMENT_DYNAMIC(CNotSupportedException, CException)

CNotSupportedException::CNotSupportedException(BOOL bAutoDelete, UINT nResourceID)
    : CSimpleException(bAutoDelete, nResourceID)
{
}

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, long lOsError, LPCTSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName)
{
}

LPCSTR CFileException::GetCauseName(int cause)
{
    // The cause is the index, so the order must follow the enum in the header: 13 gives
    // "diskFull". A new cause needs its name at the same place.
    static const char* const names[] = {
        "none", "generic", "fileNotFound", "badPath", "tooManyOpenFiles", "accessDenied",
        "invalidFile", "removeCurrentDir", "directoryFull", "badSeek", "hardIO",
        "sharingViolation", "lockViolation", "diskFull", "endOfFile",
    };
    if (cause < 0 || cause >= static_cast<int>(sizeof names / sizeof names[0]))
        return "unknown";
    return names[cause];
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext)
{
    ASSERT(lpszError != nullptr && AfxIsValidString(lpszError, static_cast<int>(nMaxError)));
    // The help context and the message template share one number: diskFull, 13, gives 0xF1A0 + 13
    // = 0xF1AD.
    if (pnHelpContext != nullptr)
        *pnHelpContext = static_cast<UINT>(IDP_FILE_CAUSE_BASE + m_cause);
    FormatFailure(lpszError, nMaxError, static_cast<UINT>(IDP_FILE_CAUSE_BASE + m_cause), m_strFileName);
    return TRUE;
}

void CFileException::Dump(CDumpContext& dc) const
{
    CObject::Dump(dc);
    dc << "m_cause = " << GetCauseName(m_cause);
    // CDumpContext has no operator for long, and a plain long would be ambiguous between its int
    // and UINT ones; the cast selects the pointer form.
    dc << "\nm_lOsError = " << reinterpret_cast<const void*>(m_lOsError);
    dc << "\n";
}

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName)
{
}

LPCSTR CArchiveException::GetCauseName(int cause)
{
    // Indexed by cause like the file names, but with its own numbering: endOfFile is 3 here and 14
    // for files.
    static const char* const names[] = {
        "none", "generic", "readOnly", "endOfFile", "writeOnly", "badIndex", "badClass", "badSchema",
    };
    if (cause < 0 || cause >= static_cast<int>(sizeof names / sizeof names[0]))
        return "unknown";
    return names[cause];
}

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext)
{
    ASSERT(lpszError != nullptr && AfxIsValidString(lpszError, static_cast<int>(nMaxError)));
    if (pnHelpContext != nullptr)
        *pnHelpContext = static_cast<UINT>(IDP_ARCHIVE_CAUSE_BASE + m_cause);
    FormatFailure(lpszError, nMaxError, static_cast<UINT>(IDP_ARCHIVE_CAUSE_BASE + m_cause), m_strFileName);
    return TRUE;
}

void CArchiveException::Dump(CDumpContext& dc) const
{
    CObject::Dump(dc);
    dc << " m_cause = " << GetCauseName(m_cause);
    dc << "\n";
}

void AfxThrowFileException(int cause, long lOsError, LPCTSTR lpszFileName)
{
    // The name is replaced when NULL because %s needs a real string; the exception itself takes
    // the NULL and stores an empty name.
    TRACE("CFile exception: %s, File %s, OS error information = %ld.\n", CFileException::GetCauseName(cause),
          lpszFileName == nullptr ? "Unknown" : lpszFileName, lOsError);
    throw new CFileException(cause, lOsError, lpszFileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    TRACE("CArchive exception: %s.\n", CArchiveException::GetCauseName(cause));
    throw new CArchiveException(cause, lpszArchiveName);
}

namespace {
// Throwing one of these needs no new exception object, which matters when memory has run out. They
// are shared by each throw, so a message loaded once stays loaded.
CMemoryException simpleMemoryException(FALSE, IDP_OUT_OF_MEMORY);
CNotSupportedException simpleNotSupportedException(FALSE, IDP_NOT_SUPPORTED);
}  // namespace

CMemoryException* AfxGetStaticMemoryException()
{
    return &simpleMemoryException;
}

CNotSupportedException* AfxGetStaticNotSupportedException()
{
    return &simpleNotSupportedException;
}

void AfxThrowMemoryException()
{
    throw AfxGetStaticMemoryException();
}

void AfxThrowNotSupportedException()
{
    throw AfxGetStaticNotSupportedException();
}
