#pragma once
// The exception family. A failure is thrown as a pointer to a heap object made with auto-delete
// TRUE; the handler catches it as CException* and ends it with Delete():
//
//     try { ... } catch (CException* e) { e->Delete(); }
//
// Only Delete() frees an exception: a plain delete of one (or of an object made with auto-delete
// off, such as the two static ones) is reported and keeps the object.
#include <new>

#include "framework/core/afx_string.h"
#include "framework/core/framework_messages.h"
#include "framework/core/object.h"

// The compiler does not pair the class's destroying delete with new and warns wherever a
// deleting destructor of the family is made; the pairing is right.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException();  // auto-delete TRUE
    explicit CException(BOOL bAutoDelete);
    ~CException() override = default;

    // Destroys and frees the object when its auto-delete flag is above 0; otherwise nothing.
    void Delete();

    // Writes the message into the buffer (at most nMaxError - 1 characters and a NUL) and
    // answers TRUE, or empties the buffer and answers FALSE when there is none.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr);
    // Shows the message in an alert of type nType, or the text of nMessageID when there is none
    // (0 stands for the generic 0xF020). Answers the alert's result.
    virtual int ReportError(UINT nType = 0, UINT nMessageID = 0);

    // The heap side of the pair below, so that new and delete match for the compiler as well.
    static void* operator new(size_t nSize) { return ::operator new(nSize); }
    // Frees only what Delete() has marked ready; the derived classes inherit it.
    static void operator delete(CException* p, std::destroying_delete_t);
    // A new-expression whose constructor throws gives its memory back through this one.
    static void operator delete(void* p) { ::operator delete(p); }

    BOOL m_bAutoDelete;
    BOOL m_bReadyForDelete;

private:
    CException(const CException&) = delete;
    CException& operator=(const CException&) = delete;
};

// An exception whose message is a string-table entry, loaded on first use. It has no run-time
// class record of its own (it answers CException's).
class CSimpleException : public CException {
public:
    explicit CSimpleException(BOOL bAutoDelete);
    CSimpleException(BOOL bAutoDelete, UINT nResourceID);

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;
    void InitString();

    BOOL m_bInitialized;
    BOOL m_bLoaded;
    TCHAR m_szMessage[128];
    UINT m_nResourceID;
};

class CMemoryException : public CSimpleException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    explicit CMemoryException(BOOL bAutoDelete = TRUE, UINT nResourceID = IDP_OUT_OF_MEMORY);
};

class CNotSupportedException : public CSimpleException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    explicit CNotSupportedException(BOOL bAutoDelete = TRUE, UINT nResourceID = IDP_NOT_SUPPORTED);
};

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none = 0,
        generic = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    // A NULL file name gives an empty one.
    explicit CFileException(int cause = none, long lOsError = -1, LPCTSTR lpszFileName = nullptr);

    // The text of entry 0xF1A0 + cause with the file name (or entry 0xF006) for %1; TRUE.
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;
    void Dump(CDumpContext& dc) const override;

    // "none" ... "endOfFile", or "unknown".
    static LPCSTR GetCauseName(int cause);

    int m_cause;
    long m_lOsError;
    CString m_strFileName;
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum {
        none = 0,
        generic = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
    };

    explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr);

    // The text of entry 0xF1B0 + cause with the archive name (or entry 0xF006) for %1; TRUE.
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;
    void Dump(CDumpContext& dc) const override;

    // "none" ... "badSchema", or "unknown".
    static LPCSTR GetCauseName(int cause);

    int m_cause;
    CString m_strFileName;
};

// Trace the failure, then throw a new exception (auto-delete TRUE).
[[noreturn]] void AfxThrowFileException(int cause, long lOsError = -1, LPCTSTR lpszFileName = nullptr);
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);
// These throw the two static exceptions (auto-delete off: Delete() keeps them).
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();

// The two static exceptions, built at start-up with auto-delete off.
CMemoryException* AfxGetStaticMemoryException();
CNotSupportedException* AfxGetStaticNotSupportedException();

#pragma GCC diagnostic pop
