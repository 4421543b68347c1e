#pragma once
// Dialog data exchange: the DDX_ calls move one field to or from the control of a control id
// (found through the control-id table, not through the dialog object), and the DDV_ calls check
// the value just exchanged. A number read from an editable field must be a whole number: any
// other text is refused with a message and stops the exchange. The framework's own range
// checks do nothing: the editor's dialogs clamp values themselves when they store them. A control id without a control exchanges 0 or an
// empty text when saving and changes nothing when loading, without a message.
#include "framework/core/carray.h"
#include "framework/core/string_array.h"
#include "framework/ui/wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // The control of an id. Neither records it as the last control, so the checks that wait for
    // a last edit control never act.
    NSObject* PrepareCtrl(int nIDC);
    NSObject* PrepareEditCtrl(int nIDC);
    void Fail();  // does nothing: a failed check never stops the exchange
    // A number field whose text is no whole number: the field gets the focus and the rest of
    // the exchange is left undone (UpdateData answers FALSE); the field's value stays as it was.
    void Refuse(NSObject* pControl);
    bool Stopped() const { return m_bSaveAndValidate && m_bRefused; }

    BOOL m_bSaveAndValidate;    // TRUE: controls into fields
    CWnd* m_pDlgWnd;
    NSObject* m_hWndLastControl;
    BOOL m_bEditLastControl;
    BOOL m_bRefused = FALSE;
    // A save that only looks for refused numbers (before a window closes): the checks' own
    // alerts stay for the real save.
    BOOL m_bCheckOnly = FALSE;
};

// A string array that fills itself from a multi-line text view or from a string-table list.
class CStringArrayEx : public CStringArray {
public:
    // One string per line of the text view (its line ends "\n", "\r" or "\r\n").
    void FillFromEditCtrl(NSObject* pTextView);
    // Each piece of the entry that ends with a line feed, without it; a last piece without one
    // is not added.
    void FillFromResource(UINT nIDS);
};

void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);      // saving keeps the low 8 bits
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, uint32_t& value);  // the bits of the signed value
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);      // 0, 1, 2 (mixed)
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);      // the tag of the selected cell
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_Slider(CDataExchange* pDX, int nIDC, int& value);
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);  // binds progress bars only
void DDX_LBSelItems(CDataExchange* pDX, int nIDC, CArray<int, int&>& selection);
void DDX_MultiLines(CDataExchange* pDX, int nIDC, CStringArrayEx& lines);

void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
// A list of strings packed into one text, each piece ended by the separator: at most nMaxStrings
// pieces of at most nMaxChars characters. Saving only; a failure shows its alert and goes on.
void DDV_MaxCharsMultiString(CDataExchange* pDX, const CString& value, int nMaxChars, int nMaxStrings,
                             char chSeparator);
void DDV_MaxLineLength(CDataExchange* pDX, CStringArrayEx& lines, int nMaxChars);
void DDV_NumLines(CDataExchange* pDX, int nLines);
