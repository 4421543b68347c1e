#pragma once
// CEdit: a wrapper over an attached multi-line NSTextView. Lines end with "\n", "\r" or "\r\n".
#include "framework/ui/wnd.h"

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit() = default;

    int GetLineCount() const;           // 0 for an empty text; a final line feed adds an empty line
    int LineIndex(int nLine) const;     // where the line begins; the text's length past the last
    int LineLength(int nIndex) const;   // characters from nIndex to the next line end
    // Copies at most nMaxLength characters of the line and a zero byte: lpszBuffer must hold
    // nMaxLength + 1 bytes. Answers the number of characters copied.
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;

protected:
    std::string Text() const;
};
