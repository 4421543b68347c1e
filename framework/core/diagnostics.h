#pragma once
// The framework's checks, its modal alert, and the calls that turn string-table ids into texts.
//
// A failed check writes "Assertion failed, file: F, line: N\n" to standard error, shows the same
// text in an alert (once per file and line; repeats go to standard error only) and the caller
// carries on: code after a check must stay safe on its own (AFX_CHECK helps). While drawing
// (inside a CAfxDrawingScope) a failed check is written to standard error only, never shown.
#include <functional>

#include "framework/core/afx_string.h"
#include "framework/core/trace.h"
#include "framework/core/win_types.h"

class CFile;
class CObject;

// Reports a failed check; returns TRUE.
BOOL AfxAssertFailedLine(const char* lpszFileName, int nLine);
// How many checks have failed in this run, shown or not (a benchmark that drew with a failing
// check measured something else than it meant to).
unsigned AfxFailedCheckCount();

// Checks name their source file without the folders it was built in: the report is shown to the
// user, and the build machine's paths mean nothing there.
#if defined(__FILE_NAME__)
#define AFX_CHECK_FILE __FILE_NAME__
#else
#define AFX_CHECK_FILE __FILE__
#endif

#define ASSERT(f) \
    do { \
        if (!(f)) \
            AfxAssertFailedLine(AFX_CHECK_FILE, __LINE__); \
    } while (0)
#define VERIFY(f) ASSERT(f)
// A check that also answers whether it held: `if (!AFX_CHECK(i < n)) return 0;`
#define AFX_CHECK(f) ((f) ? true : (AfxAssertFailedLine(AFX_CHECK_FILE, __LINE__), false))

// Drawing: while one of these lives, failed checks only write to standard error and an OK alert
// waits (see AfxMessageBox). When the outermost scope ends, waiting alerts are handed to the
// poster (which shows them later, outside painting), or shown at once when no poster is set.
class CAfxDrawingScope
{
public:
    CAfxDrawingScope();
    ~CAfxDrawingScope();
    CAfxDrawingScope(const CAfxDrawingScope&) = delete;
    CAfxDrawingScope& operator=(const CAfxDrawingScope&) = delete;
};
BOOL AfxIsDrawing();
// Shows the OK alerts raised while drawing, unless drawing is still going on.
void AfxShowPendingAlerts();
// The front's way to show pending alerts from its event loop; an empty function removes it.
void AfxSetPendingAlertPoster(std::function<void()> poster);
// Forgets which checks have shown their alert and drops queued alerts (between tests).
void AfxResetCheckAlerts();

// Alert types: the low four bits choose the buttons, the next four the icon.
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_CANCELTRYCONTINUE 0x00000006u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONHAND 0x00000010u
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONMASK 0x000000F0u

// Alert results; 0 when no alert was shown.
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDTRYAGAIN 10
#define IDCONTINUE 11

// The modal alert titled "Orv3 Editor"; the text is shown literally. Types whose low four bits
// are 7 to 15 show nothing and return 0. While drawing nothing waits for a person: an OK alert
// waits until drawing has ended (and answers IDOK), a question is not asked and answers 0;
// both are written to standard error.
int AfxMessageBox(const char* lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);

// Templates with %1..%9 (arguments 0..8), %A..%Z (9..34) and %0 (no argument).
void AfxFormatStrings(CString& rString, UINT nIDS, const char* const* rglpsz, int nString);
void AfxFormatStrings(CString& rString, const char* lpszFormat, const char* const* rglpsz, int nString);
void AfxFormatString1(CString& rString, UINT nIDS, const char* lpsz1);
void AfxFormatString2(CString& rString, UINT nIDS, const char* lpsz1, const char* lpsz2);

// Copies the entry's text (at most nMaxBuf - 1 characters and a NUL); returns the count copied.
int AfxLoadString(UINT nIDS, char* lpszBuf, UINT nMaxBuf = 256);

// The piece iSubString of lpszFullString, pieces being separated by chSep.
BOOL AfxExtractSubString(CString& rString, const char* lpszFullString, int iSubString, char chSep = '\n');

// TRUE exactly when the pointer is not NULL.
BOOL AfxIsValidString(const char* lpsz, int nLength = -1);
BOOL AfxIsValidAddress(const void* lp, UINT nBytes, BOOL bReadWrite = TRUE);

// Does nothing.
void AfxSetWindowText(void* hWndCtrl, const char* lpszNew);

// Object dumps, written only to an attached file and only while tracing is on.
class CDumpContext
{
public:
    explicit CDumpContext(CFile* pFile = nullptr);

    int GetDepth() const { return m_nDepth; }
    void SetDepth(int nNewDepth) { m_nDepth = nNewDepth; }

    CDumpContext& operator<<(const char* lpsz);
    CDumpContext& operator<<(UINT u);
    CDumpContext& operator<<(int n);
    CDumpContext& operator<<(const void* lp);
    CDumpContext& operator<<(const CObject* pOb);

    int m_nDepth;
    CFile* m_pFile;

private:
    void OutputString(const char* lpsz);
};

CDumpContext& operator<<(CDumpContext& dc, const CString& string);

