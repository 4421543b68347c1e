/*
 * Carries values between a dialog's fields and its Cocoa controls, in the direction that
 * m_bSaveAndValidate gives, and checks some of them. A DDX_ routine looks the control up by its
 * id, then reads it into the field or writes the field into it. Number fields go through
 * SaveNumber, which parses typed text and on bad input sets m_bRefused; the DDX_ calls that ask
 * Stopped() then return at once for the rest of that save. The DDV_ checks work on values already
 * exchanged and show an alert without stopping anything. CStringArrayEx splits text into lines for
 * the multi-line exchange and for string-table lists.
 */
#include "framework/ui/ddx.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <string>

#include "framework/bridge/resource.h"
#include "framework/core/diagnostics.h"
#include "framework/core/string_table.h"
#include "framework/ui/button.h"
#include "framework/ui/cocoa_bridge.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/edit.h"
#include "framework/ui/progress.h"
#include "framework/ui/slider.h"
#include "platform/cocoa/nscontrol.h"
#include "platform/cocoa/nsmatrix.h"
#include "platform/cocoa/nsstring.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nstextview.h"
#include "platform/cocoa/nswindow.h"

namespace {
// Check lines keep the module names and numbers under which they have always been reported.
const char kExchangeModule[] = "Orv3EditDD_";
const char kStringArrayModule[] = "StringArrayEx";

// Goes through NSMSG, so that an id without a control reads as 0, as the exchange promises.
int IntValue(NSObject* pObject)
{
    return NSMSG(nsCast<NSControl>(pObject), intValue());
}

const char kNotAWholeNumber[] = "Please enter a whole number.";

// A whole number: digits with an optional sign, blanks around them, and nothing else.
bool ParseWholeNumber(const std::string& text, long long nLow, long long nHigh, long long& nValue)
{
    // The index i walks the text once: blanks, sign, digits, blanks. For " -12 " the digits build
    // 1, then 12, the trailing blank is skipped, i equals the size of 5 and the result is -12. For
    // "12a" i stops at 2 of 3 and the text is refused.
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
    };
    skipBlanks();
    bool bNegative = false;
    // At most one sign is taken and a digit must follow it directly, so "+-5" and "- 5" both fail
    // at the next test.
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        bNegative = text[i++] == '-';
    // The cast matters for 8-bit characters: isdigit is undefined for negative char values. This
    // test also refuses an empty or blank text.
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
        return false;
    long long n = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        n = n * 10 + (text[i] - '0');
        // Far past any bound already; stopping here keeps the sum from overflowing.
        if (n > 100'000'000'000LL)
            return false;
    }
    skipBlanks();
    if (i != text.size())
        return false;
    // The sign is applied before the range test, so nLow is compared with the real negative
    // number.
    n = bNegative ? -n : n;
    if (n < nLow || n > nHigh)
        return false;
    // Written only when everything has passed; SaveNumber and its callers count on nValue being
    // untouched after a refusal.
    nValue = n;
    return true;
}

// Saving a number: the text a user typed into a field must be a whole number in [nLow, nHigh]. Anything
// else is refused with its message; the value is left as it was and the field gets the focus,
// so the designer corrects it where it is. Other controls (steppers) answer their number.
bool SaveNumber(CDataExchange* pDX, NSObject* pControl, long long nLow, long long nHigh, long long& nValue)
{
    NSTextField* pField = nsCast<NSTextField>(pControl);
    // What the program itself put in a field (a number it set, or nothing on a pane not yet
    // shown) is read as the field's number, as always.
    if (pField == nullptr || !pField->isEditable() || !pField->holdsTypedText()) {
        nValue = IntValue(pControl);
        return true;
    }
    if (ParseWholeNumber(pField->stringValue(), nLow, nHigh, nValue))
        return true;
    // Refusing comes before the message, so the exchange is already marked as stopped and the
    // focus already moved when the alert appears. The next DDX_ call that asks Stopped() then
    // returns, and one bad number gives one message.
    pDX->Refuse(pField);
    AfxMessageBox(kNotAWholeNumber, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void SetIntValue(NSObject* pObject, int value)
{
    if (NSControl* pControl = nsCast<NSControl>(pObject))
        pControl->setIntValue(value);
}

// SendMessage takes an HWND, so the list, edit and text messages below pass their control through
// here first.
HWND Handle(NSObject* pObject)
{
    return MFC_HandleFromObject(pObject);
}

void ShowCheckAlert(UINT nIDPrompt, const CString& text)
{
    AfxMessageBox(text, MB_ICONEXCLAMATION, nIDPrompt);
}
}  // namespace

// m_bRefused and m_bCheckOnly start FALSE through their initialisers, so a pass that only looks
// for refused numbers must set m_bCheckOnly after construction and before the exchange.
CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd), m_hWndLastControl(nullptr), m_bEditLastControl(FALSE)
{
}

NSObject* CDataExchange::PrepareCtrl(int nIDC)
{
    return MFC_GetResource(nIDC, nullptr);
}

NSObject* CDataExchange::PrepareEditCtrl(int nIDC)
{
    return MFC_GetResource(nIDC, nullptr);
}

void CDataExchange::Fail() {}

void CDataExchange::Refuse(NSObject* pControl)
{
    // Set before the focus is tried, so a control that is in no window still stops the save.
    m_bRefused = TRUE;
    NSView* pView = nsCast<NSView>(pControl);
    if (NSWindow* pWindow = NSMSG(pView, window()))
        pWindow->makeFirstResponder(pView);
}

// Any whole number in the int range is accepted and then cut to its low 8 bits: 300 is stored as
// 44 and -1 as 255. The local n takes the parsed number, so a refusal leaves value alone.
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    if (pDX->Stopped())
        return;
    NSObject* pControl = pDX->PrepareEditCtrl(nIDC);
    long long n = 0;
    if (!pDX->m_bSaveAndValidate)
        SetIntValue(pControl, value);
    else if (SaveNumber(pDX, pControl, INT_MIN, INT_MAX, n))
        value = static_cast<BYTE>(n & 0xFF);
}

// The bounds handed to SaveNumber are those of int, so the narrowing cast loses nothing from typed
// text.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->Stopped())
        return;
    NSObject* pControl = pDX->PrepareEditCtrl(nIDC);
    long long n = 0;
    if (!pDX->m_bSaveAndValidate)
        SetIntValue(pControl, value);
    else if (SaveNumber(pDX, pControl, INT_MIN, INT_MAX, n))
        value = static_cast<int>(n);
}

// The control takes a signed int, so a value above INT_MAX is shown as a negative number:
// 3000000000 appears as -1294967296. The accepted range runs from INT_MIN to UINT32_MAX so that
// both forms can be saved, and the cast turns -1294967296 back into 3000000000.
void DDX_Text(CDataExchange* pDX, int nIDC, uint32_t& value)
{
    if (pDX->Stopped())
        return;
    NSObject* pControl = pDX->PrepareEditCtrl(nIDC);
    long long n = 0;
    if (!pDX->m_bSaveAndValidate)
        SetIntValue(pControl, static_cast<int>(value));
    else if (SaveNumber(pDX, pControl, INT_MIN, UINT32_MAX, n))
        value = static_cast<uint32_t>(n);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    if (pDX->Stopped())
        return;
    NSControl* pControl = nsCast<NSControl>(pDX->PrepareEditCtrl(nIDC));
    if (pDX->m_bSaveAndValidate) {
        // Byte for byte: a text may hold any 8-bit character (names from scenario files).
        const std::string text = NSMSG(pControl, stringValue());
        char* pBuffer = value.GetBufferSetLength(static_cast<int>(text.size()));
        if (pBuffer != nullptr) {
            text.copy(pBuffer, text.size());
            // The length is given explicitly, because without it ReleaseBuffer would measure up to
            // the first zero byte and shorten the text.
            value.ReleaseBuffer(static_cast<int>(text.size()));
        }
    } else if (pControl != nullptr) {
        pControl->setStringValue(NSStringWithCString(value));
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->Stopped())
        return;
    NSObject* pControl = pDX->PrepareCtrl(nIDC);
    // The wrapper is borrowed for this one exchange: attach, read or write, detach. It must be
    // detached before it leaves scope, so that no binding to the window's control is left behind.
    // The combo box and the slider below follow the same order.
    CButton button;
    button.Attach(pControl);
    if (pDX->m_bSaveAndValidate)
        value = button.GetCheck();
    else
        button.SetCheck(value);
    button.Detach();
}

// The buttons of a group are cells of one matrix, and the field holds the tag of a cell, not its
// position: 2 selects the cell tagged 2 wherever it stands. Changing tags in the window therefore
// changes the meaning of stored values.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->Stopped())
        return;
    NSMatrix* pMatrix = nsCast<NSMatrix>(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(NSMSG(NSMSG(pMatrix, selectedCell()), tag()));
    else if (pMatrix != nullptr)
        pMatrix->selectCellWithTag(value);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    if (pDX->Stopped())
        return;
    NSObject* pControl = pDX->PrepareCtrl(nIDC);
    // No control: 0 when saving, nothing when loading, and no check report.
    if (pControl == nullptr) {
        if (pDX->m_bSaveAndValidate)
            index = 0;
        return;
    }
    CComboBox box;
    box.Attach(pControl);
    if (pDX->m_bSaveAndValidate)
        index = box.GetCurSel();
    else
        box.SetCurSel(index);
    box.Detach();
}

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->Stopped())
        return;
    NSObject* pControl = pDX->PrepareCtrl(nIDC);
    CSliderCtrl slider;
    slider.Attach(pControl);
    if (pDX->m_bSaveAndValidate)
        value = slider.GetPos();
    else
        slider.SetPos(value);
    slider.Detach();
}

// Unlike the other DDX_ routines this one does not ask Stopped(), so a save lets go of the bar
// even after an earlier field was refused.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (!rControl.IsKindOf(RUNTIME_CLASS(CProgressCtrl)))
        return;
    // The IsKindOf test above is what permits this cast; other kinds of control have already
    // returned.
    CProgressCtrl& bar = static_cast<CProgressCtrl&>(rControl);
    if (pDX->m_bSaveAndValidate) {
        bar.Detach();
        return;
    }
    bar.Attach(pDX->PrepareCtrl(nIDC));
    // Each load puts the bar back to an empty 0 to 100 scale, whatever it showed before.
    bar.SetRange(0, 100);
    bar.SetPos(0);
}

void DDX_LBSelItems(CDataExchange* pDX, int nIDC, CArray<int, int&>& selection)
{
    if (pDX->Stopped())
        return;
    HWND hTable = Handle(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate) {
        // Emptied first, so that no selected row, or an error answer below zero, leaves an empty
        // selection and not the previous one.
        selection.SetSize(0, -1);
        const LRESULT nSelected = SendMessage(hTable, LB_GETSELCOUNT, 0, 0);
        if (nSelected > 0) {
            // The array must have its full size before the next message, which writes row numbers
            // straight into its storage and takes the size as the most it may write.
            selection.SetSize(static_cast<int>(nSelected), -1);
            SendMessage(hTable, LB_GETSELITEMS, static_cast<WPARAM>(selection.GetSize()),
                        reinterpret_cast<LPARAM>(selection.GetData()));
        }
        return;
    }
    // The old selection is cleared row by row before the new one is set, since LB_SETSEL changes
    // only the row it names. With five rows and a selection of 1 and 3, rows 0 to 4 are cleared
    // and then 1 and 3 are set.
    const LRESULT nRows = SendMessage(hTable, LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < nRows; ++row)
        SendMessage(hTable, LB_SETSEL, FALSE, static_cast<LPARAM>(row));
    for (int i = 0; i < selection.GetSize(); ++i)
        SendMessage(hTable, LB_SETSEL, TRUE, static_cast<LPARAM>(selection[i]));
}

void DDX_MultiLines(CDataExchange* pDX, int nIDC, CStringArrayEx& lines)
{
    if (pDX->Stopped())
        return;
    NSObject* pControl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        if (pControl == nullptr)
            lines.RemoveAll();
        else
            lines.FillFromEditCtrl(pControl);
        return;
    }
    // Joined in one growing buffer: a name list from a file may be long, and appending to a
    // CString copies the whole text each time.
    std::string text;
    // The separator goes between lines and not after the last, so "a" and "b" become "a\r\nb" and
    // no extra empty line comes back on the next save. An empty array sends an empty text, which
    // clears the view.
    for (int i = 0; i < lines.GetSize(); ++i) {
        if (i > 0)
            text += "\r\n";
        text.append(static_cast<const char*>(lines[i]), static_cast<size_t>(lines[i].GetLength()));
    }
    SendMessage(Handle(pControl), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void DDV_MinMaxByte(CDataExchange*, BYTE, BYTE, BYTE) {}

void DDV_MinMaxInt(CDataExchange*, int, int, int) {}

void DDV_MaxChars(CDataExchange*, const CString&, int) {}

void DDV_MaxCharsMultiString(CDataExchange* pDX, const CString& value, int nMaxChars, int nMaxStrings,
                             char chSeparator)
{
    if (pDX != nullptr && pDX->m_bCheckOnly)
        return;
    if (pDX == nullptr) {
        AfxAssertFailedLine(kExchangeModule, 143);
        return;
    }
    // A limit below 1 is reported, but the routine goes on with it; only a null pDX ends it here.
    if (nMaxChars < 1)
        AfxAssertFailedLine(kExchangeModule, 144);
    if (nMaxStrings < 1)
        AfxAssertFailedLine(kExchangeModule, 145);
    if (!pDX->m_bSaveAndValidate) {
        // The limit counts every piece at full length plus the separators between them: 3 pieces
        // of 10 characters give (10 + 1) * 3 - 1 = 32, that is 30 characters and 2 separators.
        if (pDX->m_hWndLastControl != nullptr && pDX->m_bEditLastControl)
            SendMessage(Handle(pDX->m_hWndLastControl), EM_LIMITTEXT,
                        static_cast<WPARAM>((nMaxChars + 1) * nMaxStrings - 1), 0);
        return;
    }
    const int nLength = value.GetLength();
    int nStart = 0;
    int nCount = 0;
    bool bGood = true;
    int nSep = value.Find(chSeparator);
    // Each pass closes one piece at a separator and measures it. With ';', 2 pieces and 3
    // characters allowed, "ab;cde;" gives lengths 2 and 3 and passes.
    while (bGood && nSep >= 0) {
        ++nCount;
        if (nCount > nMaxStrings || nSep - nStart > nMaxChars) {
            bGood = false;
        } else {
            nStart = nSep + 1;
            nSep = value.Find(chSeparator, nStart);
        }
    }
    // Text after the last separator counts as one more piece. "ab;cde;f" with the same limits
    // fails here, since f would be the third piece; a text ending in a separator has no such
    // remainder.
    if (bGood && nLength - nStart != 0) {
        if (nCount + 1 > nMaxStrings || nLength - nStart > nMaxChars)
            bGood = false;
    }
    if (!bGood) {
        CString prompt;
        // The format text comes from the string table, so entry 0x101 must take an int, a
        // character and an int in this order.
        prompt.Format(MFC_GetString(0x101), nMaxStrings, chSeparator, nMaxChars);
        ShowCheckAlert(0x101, prompt);
        pDX->Fail();
    }
}

void DDV_MaxLineLength(CDataExchange* pDX, CStringArrayEx& lines, int nMaxChars)
{
    if (pDX != nullptr && pDX->m_bCheckOnly)
        return;
    if (pDX == nullptr) {
        AfxAssertFailedLine(kExchangeModule, 217);
        return;
    }
    if (nMaxChars < 1)
        AfxAssertFailedLine(kExchangeModule, 218);
    if (!pDX->m_bSaveAndValidate || pDX->m_hWndLastControl == nullptr || !pDX->m_bEditLastControl)
        return;
    // Ends at the first line that is too long, so several long lines raise a single alert.
    for (int i = 0; i < lines.GetSize(); ++i) {
        if (lines[i].GetLength() > nMaxChars) {
            CString prompt;
            prompt.Format(MFC_GetString(0x100), nMaxChars);
            ShowCheckAlert(0x100, prompt);
            pDX->Fail();
            return;
        }
    }
}

void DDV_NumLines(CDataExchange* pDX, int nLines)
{
    if (pDX != nullptr && pDX->m_bCheckOnly)
        return;
    if (pDX == nullptr) {
        AfxAssertFailedLine(kExchangeModule, 264);
        return;
    }
    if (nLines < 1)
        AfxAssertFailedLine(kExchangeModule, 265);
    if (!pDX->m_bSaveAndValidate || pDX->m_hWndLastControl == nullptr || !pDX->m_bEditLastControl)
        return;
    const LRESULT nCount = SendMessage(Handle(pDX->m_hWndLastControl), EM_GETLINECOUNT, 0, 0);
    // The count must match exactly: for nLines of 3, both 2 and 4 lines raise the alert. It is
    // taken from the control, not from an exchanged array.
    if (nCount != nLines) {
        CString prompt;
        prompt.Format(MFC_GetString(0x102), nLines);
        ShowCheckAlert(0x102, prompt);
        pDX->Fail();
    }
}

void CStringArrayEx::FillFromEditCtrl(NSObject* pTextView)
{
    // The caller must pass a real view; DDX_MultiLines handles a missing control itself before it
    // comes here.
    if (pTextView == nullptr)
        AfxAssertFailedLine(kStringArrayModule, 41);
    RemoveAll();
    CEdit edit;
    edit.Attach(pTextView);
    // This count decides how many strings are added; the loop below only finds their text.
    const int nLines = edit.GetLineCount();
    edit.Detach();
    // The lines as CEdit's LineIndex, LineLength and GetLine give them, taken in one pass: asking
    // CEdit line by line reads the text from its start for every line, and a name list from a
    // file may be long. "\r", "\n" and "\r\n" each end a line, for the count as for the split.
    const std::string text = NSMSG(nsCast<NSTextView>(pTextView), string());
    const size_t nLength = text.size();
    size_t nStart = 0;
    for (int line = 0; line < nLines; ++line) {
        size_t nEnd = nStart;
        while (nEnd < nLength && text[nEnd] != '\n' && text[nEnd] != '\r')
            ++nEnd;
        // A zero byte ends the line's text, as it ends the buffer GetLine fills.
        const std::string piece = text.substr(nStart, nEnd - nStart);
        Add(CString(piece.c_str()));
        if (nEnd < nLength) {
            nStart = nEnd + 1;
            // Steps over the second half of a "\r\n" pair. In "a\r\nb" the first line ends at 1,
            // and nStart moves to 2 and then 3, where b begins; without this step an empty line
            // would appear between them.
            if (text[nEnd] == '\r' && nStart < nLength && text[nStart] == '\n')
                ++nStart;
        } else {
            // Keeps nStart at the end, so any line still counted after the text is used up is
            // added as an empty string.
            nStart = nLength;
        }
    }
}

void CStringArrayEx::FillFromResource(UINT nIDS)
{
    RemoveAll();
    const std::string entry = MFC_GetString(static_cast<int>(nIDS));
    size_t start = 0;
    // An empty piece between two line feeds is kept: "a\n\nb" adds "a" and an empty string, while
    // b has no line feed after it and is left out. An empty entry leaves the array empty.
    for (size_t end = entry.find('\n'); end != std::string::npos; end = entry.find('\n', start)) {
        Add(CString(entry.substr(start, end - start).c_str()));
        start = end + 1;
    }
}
