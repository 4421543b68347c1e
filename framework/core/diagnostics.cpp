/*
 * Reports failed checks, shows alerts, loads and formats string-table text and writes dumps as
 * text. A failed check goes to standard error and then, once for each file and line, to an alert
 * through AfxMessageBox, unless an alert is already up or drawing is under way. While a
 * CAfxDrawingScope is open, AfxMessageBox queues plain OK messages instead of showing them, and
 * the end of the outermost scope hands over to the poster or to AfxShowPendingAlerts. The drawing
 * depth, the queue and the set of alerted places are shared by the check and alert functions.
 */
#include "framework/core/diagnostics.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/file.h"
#include "framework/core/string_table.h"
#include "platform/cocoa/alert_panel.h"

namespace {

// The text of the latest failed check.
char checkBuffer[512];

int drawingDepth = 0;
unsigned failedChecks = 0;
bool showingCheckAlert = false;
std::set<std::pair<std::string, int>>& alertedChecks()
{
    static std::set<std::pair<std::string, int>> checks;
    return checks;
}

struct PendingAlert
{
    // A copy, because the caller's text may be gone when the alert is shown.
    std::string text;
    UINT nType;
};
std::vector<PendingAlert>& pendingAlerts()
{
    static std::vector<PendingAlert> alerts;
    return alerts;
}
std::function<void()>& pendingAlertPoster()
{
    static std::function<void()> poster;
    return poster;
}

struct ButtonSet
{
    int count;
    const char* labels[3];
    int results[3];
};

// By the low four bits of the alert type; the first button is the default.
constexpr ButtonSet kButtonSets[7] = {
    {1, {"OK", nullptr, nullptr}, {IDOK, 0, 0}},
    {2, {"OK", "Cancel", nullptr}, {IDOK, IDCANCEL, 0}},
    {3, {"Abort", "Retry", "Ignore"}, {IDABORT, IDRETRY, IDIGNORE}},
    {3, {"Yes", "No", "Cancel"}, {IDYES, IDNO, IDCANCEL}},
    {2, {"Yes", "No", nullptr}, {IDYES, IDNO, 0}},
    {2, {"Retry", "Cancel", nullptr}, {IDRETRY, IDCANCEL, 0}},
    {3, {"Cancel", "Try Again", "Continue"}, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}},
};

NSAlertIcon iconOf(UINT nType)
{
    switch (nType & MB_ICONMASK)
    {
    case MB_ICONHAND: return NSAlertIconStop;
    case MB_ICONQUESTION: return NSAlertIconQuestion;
    case MB_ICONEXCLAMATION: return NSAlertIconExclamation;
    default: return NSAlertIconNone;
    }
}

int runAlert(const char* lpszText, UINT nType)
{
    // The index stays within 0 to 6 because AfxMessageBox turns away larger types before it runs
    // or queues an alert.
    const ButtonSet& set = kButtonSets[nType & MB_TYPEMASK];
    NSAlertPanelRequest request;
    request.title = "Orv3 Editor";
    request.message = lpszText != nullptr ? lpszText : "";
    request.icon = iconOf(nType);
    for (int i = 0; i < set.count; ++i)
        request.buttons.push_back(set.labels[i]);
    int pressed = NSRunAlertPanelRequest(request);
    // An answer that names no button counts as the default one, so type 4 then gives IDYES.
    if (pressed < 0 || pressed >= set.count)
        pressed = 0;
    return set.results[pressed];
}

void showCheckAlert(const std::string& text)
{
    showingCheckAlert = true;
    AfxMessageBox(text.c_str(), MB_OK, 0);
    showingCheckAlert = false;
}

} // namespace

// --- Checks -------------------------------------------------------------------------------

BOOL AfxAssertFailedLine(const char* lpszFileName, int nLine)
{
    if (lpszFileName == nullptr)
        lpszFileName = "(unknown)";
    ++failedChecks;
    snprintf(checkBuffer, sizeof checkBuffer, "Assertion failed, file: %s, line: %d\n", lpszFileName, nLine);
    // Written and flushed before any alert, so the line is out while the alert still waits for the
    // user.
    fputs(checkBuffer, stderr);
    fflush(stderr);

    // A check inside an alert (or inside the alert code) must not raise another one.
    if (showingCheckAlert || NSAlertPanelIsRunning())
        return TRUE;
    // Drawing runs once per sprite and again on every paint: a bad file would bury the user in
    // alerts, so a check that fails while drawing is told on standard error alone.
    if (drawingDepth > 0)
        return TRUE;
    // The tests above return first, so a failure held back by them does not use up its place's one
    // alert. A check that gets here 100 times prints 100 lines and raises one alert.
    if (!alertedChecks().emplace(lpszFileName, nLine).second)
        return TRUE;
    // The conversion to std::string copies the text, so a check that fails inside the alert may
    // overwrite checkBuffer without changing what is shown.
    showCheckAlert(checkBuffer);
    return TRUE;
}

unsigned AfxFailedCheckCount()
{
    return failedChecks;
}

CAfxDrawingScope::CAfxDrawingScope()
{
    ++drawingDepth;
}

CAfxDrawingScope::~CAfxDrawingScope()
{
    // Only the outermost scope goes on: an inner one takes the depth from 2 to 1 and returns.
    if (--drawingDepth > 0 || pendingAlerts().empty())
        return;
    // The poster gets no alerts passed; the queue stays filled until AfxShowPendingAlerts is
    // called.
    if (pendingAlertPoster())
        pendingAlertPoster()();
    else
        AfxShowPendingAlerts();
}

BOOL AfxIsDrawing()
{
    return drawingDepth > 0;
}

void AfxShowPendingAlerts()
{
    if (drawingDepth > 0)
        return;
    std::vector<PendingAlert> alerts;
    // The queue is emptied before the first alert runs: painting behind a modal alert can queue
    // more, which would otherwise invalidate this loop's iterators.
    alerts.swap(pendingAlerts());
    for (const PendingAlert& alert : alerts)
        runAlert(alert.text.c_str(), alert.nType);
}

void AfxSetPendingAlertPoster(std::function<void()> poster)
{
    pendingAlertPoster() = std::move(poster);
}

void AfxResetCheckAlerts()
{
    // Each place may alert again after this, and queued alerts are dropped unseen; the failure
    // count stays.
    alertedChecks().clear();
    pendingAlerts().clear();
}

// --- Alerts -------------------------------------------------------------------------------

int AfxMessageBox(const char* lpszText, UINT nType, UINT)
{
    if ((nType & MB_TYPEMASK) > 6)
        return 0;
    if (drawingDepth > 0)
    {
        // Drawing never waits for a person (a modal loop inside painting paints again).
        const char* text = lpszText != nullptr ? lpszText : "";
        fprintf(stderr, "%s\n", text);
        // An OK message has just one possible answer, so it can be given now and shown later; a
        // question gets 0 because nobody has chosen.
        if ((nType & MB_TYPEMASK) != MB_OK)
            return 0;
        pendingAlerts().push_back({text, nType});
        return IDOK;
    }
    return runAlert(lpszText, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    return AfxMessageBox(MFC_GetString(nIDPrompt > 0xFFFFu ? -1 : static_cast<int>(nIDPrompt)), nType, nIDHelp);
}

// --- Strings ------------------------------------------------------------------------------

int AfxLoadString(UINT nIDS, char* lpszBuf, UINT nMaxBuf)
{
    if (!AFX_CHECK(lpszBuf != nullptr && nMaxBuf > 0))
        return 0;
    const char* text = MFC_GetString(nIDS > 0xFFFFu ? -1 : static_cast<int>(nIDS));
    if (text == nullptr)
    {
        // A missing string and an empty one both give 0 and an empty buffer.
        lpszBuf[0] = '\0';
        return 0;
    }
    size_t n = strlen(text);
    // One byte is kept for the terminator: "Hello" into 4 bytes gives "Hel" and the result 3.
    if (n > nMaxBuf - 1)
        n = nMaxBuf - 1;
    memcpy(lpszBuf, text, n);
    lpszBuf[n] = '\0';
    return static_cast<int>(n);
}

namespace {

// The argument index a pair names: '1'..'9' give 0..8, 'A'..'Z' 9..34, '0' gives -1.
bool pairIndex(char ch, int* pIndex)
{
    if (ch >= '0' && ch <= '9')
    {
        *pIndex = ch - '1';
        return true;
    }
    if (ch >= 'A' && ch <= 'Z')
    {
        *pIndex = ch - 'A' + 9;
        return true;
    }
    return false;
}

} // namespace

void AfxFormatStrings(CString& rString, const char* lpszFormat, const char* const* rglpsz, int nString)
{
    if (!AFX_CHECK(lpszFormat != nullptr))
        return;
    if (rglpsz == nullptr)
        nString = 0;

    // The first pass measures and the second writes, and both must take the same branches or the
    // buffer would be overrun. For "%1 of %2" with "3" and "10" the total is 1 + 4 + 2 = 7.
    size_t nTotal = 0;
    for (const char* p = lpszFormat; *p != '\0'; ++p)
    {
        int i;
        // A percent sign that starts no pair is copied as it stands, also at the very end, where
        // p[1] is the terminator; "%%1" gives a percent sign and then the first argument.
        if (p[0] == '%' && pairIndex(p[1], &i))
        {
            if (i < 0 || i >= nString)
                nTotal += 1;
            else if (rglpsz[i] != nullptr)
                nTotal += strlen(rglpsz[i]);
            ++p;
        }
        else
        {
            nTotal += 1;
        }
    }
    if (!AFX_CHECK(nTotal <= static_cast<size_t>(INT32_MAX / 2)))
        return;

    // Built apart: the template or an argument may be the result's own text.
    CString result;
    char* out = result.GetBuffer(static_cast<int>(nTotal));
    size_t nWritten = 0;
    for (const char* p = lpszFormat; *p != '\0'; ++p)
    {
        int i;
        if (p[0] == '%' && pairIndex(p[1], &i))
        {
            // %0 and a pair past the last argument, such as %3 with two, show as a question mark;
            // a null argument adds nothing.
            if (i < 0 || i >= nString)
            {
                TRACE("Error: illegal string index requested %d.\n", i);
                out[nWritten++] = '?';
            }
            else if (rglpsz[i] != nullptr)
            {
                size_t n = strlen(rglpsz[i]);
                memcpy(out + nWritten, rglpsz[i], n);
                nWritten += n;
            }
            ++p;
        }
        else
        {
            out[nWritten++] = *p;
        }
    }
    result.ReleaseBuffer(static_cast<int>(nWritten));
    rString = result;
}

void AfxFormatStrings(CString& rString, UINT nIDS, const char* const* rglpsz, int nString)
{
    char szFormat[256];
    // Longer templates are cut to 255 characters; a missing or empty one leaves rString as it was.
    if (AfxLoadString(nIDS, szFormat, sizeof szFormat) == 0)
    {
        TRACE("Error: failed to load AfxFormatString string 0x%04x.\n", nIDS);
        ASSERT(FALSE);
        return;
    }
    AfxFormatStrings(rString, szFormat, rglpsz, nString);
}

void AfxFormatString1(CString& rString, UINT nIDS, const char* lpsz1)
{
    AfxFormatStrings(rString, nIDS, &lpsz1, 1);
}

void AfxFormatString2(CString& rString, UINT nIDS, const char* lpsz1, const char* lpsz2)
{
    const char* rglpsz[2] = {lpsz1, lpsz2};
    AfxFormatStrings(rString, nIDS, rglpsz, 2);
}

BOOL AfxExtractSubString(CString& rString, const char* lpszFullString, int iSubString, char chSep)
{
    if (lpszFullString == nullptr)
        return FALSE;
    if (iSubString < 0)
    {
        rString.Empty();
        return FALSE;
    }
    const char* p = lpszFullString;
    for (int i = 0; i < iSubString; ++i)
    {
        while (*p != '\0' && *p != chSep)
            ++p;
        // The text ran out before the wanted piece. In "a,b,,c" with a comma as separator, index 2
        // is found and empty, while index 4 fails.
        if (*p == '\0')
        {
            rString.Empty();
            return FALSE;
        }
        ++p; // past the separator
    }
    const char* end = p;
    while (*end != '\0' && *end != chSep)
        ++end;
    // Built apart, since lpszFullString may be rString's own text.
    CString piece;
    int n = static_cast<int>(end - p);
    memcpy(piece.GetBufferSetLength(n), p, static_cast<size_t>(n));
    piece.ReleaseBuffer(n);
    rString = piece;
    return TRUE;
}

BOOL AfxIsValidString(const char* lpsz, int)
{
    return lpsz != nullptr;
}

BOOL AfxIsValidAddress(const void* lp, UINT, BOOL)
{
    return lp != nullptr;
}

void AfxSetWindowText(void*, const char*)
{
}

// --- Dumps --------------------------------------------------------------------------------

CDumpContext::CDumpContext(CFile* pFile) : m_nDepth(0), m_pFile(pFile)
{
}

void CDumpContext::OutputString(const char* lpsz)
{
    if (!afxTraceEnabled || m_pFile == nullptr || lpsz == nullptr)
        return;
    m_pFile->Write(lpsz, static_cast<UINT>(strlen(lpsz)));
}

CDumpContext& CDumpContext::operator<<(const char* lpsz)
{
    OutputString(lpsz != nullptr ? lpsz : "(NULL)");
    return *this;
}

CDumpContext& CDumpContext::operator<<(UINT u)
{
    char text[16];
    snprintf(text, sizeof text, "0x%X", u);
    OutputString(text);
    return *this;
}

CDumpContext& CDumpContext::operator<<(int n)
{
    char text[16];
    snprintf(text, sizeof text, "%d", n);
    OutputString(text);
    return *this;
}

CDumpContext& CDumpContext::operator<<(const void* lp)
{
    char text[32];
    snprintf(text, sizeof text, "$%lX", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(lp)));
    OutputString(text);
    return *this;
}

CDumpContext& CDumpContext::operator<<(const CObject* pOb)
{
    // The object itself is not touched; a fixed text just tells null from not null.
    OutputString(pOb == nullptr ? "NULL" : "Unable to dump object in static release builds");
    return *this;
}

CDumpContext& operator<<(CDumpContext& dc, const CString& string)
{
    return dc << static_cast<const char*>(string);
}
