#pragma once
// CEdit: a wrapper over an attached multi-line NSTextView. Lines end with "\n", "\r" or "\r\n".
#include <string>

#include "framework/ui/wnd.h"

// Lines of a text by the rule that splits them: one more than its line ends, where "\r\n" is one
// end. The line count and the line split of every multi-line text use it, so that no line is lost.
int CountTextLines(const std::string& text);

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit() = default;

    int GetLineCount() const;           // 0 for an empty text; a final line end adds an empty line
    int LineIndex(int nLine) const;     // where the line begins; the text's length past the last
    int LineLength(int nIndex) const;   // characters from nIndex to the next line end
    // Copies at most nMaxLength characters of the line and a zero byte: lpszBuffer must hold
    // nMaxLength + 1 bytes. Answers the number of characters copied.
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;

protected:
    std::string Text() const;
};
