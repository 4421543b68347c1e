/*
 * Answers line questions about the attached text view by scanning its text for line ends. Each
 * call fetches the text anew and keeps nothing between calls, so an index is good only until the
 * text changes. Indexes and lengths count bytes of the std::string.
 */
#include "framework/ui/edit.h"

#include "platform/cocoa/nstextview.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

std::string CEdit::Text() const
{
    return NSMSG(nsCast<NSTextView>(m_pAttachedCtrl), string());
}

int CountTextLines(const std::string& text)
{
    // Starts at one because the text after the last end is a line too: "a\r\nb\n" has two ends and
    // gives 3.
    int nLines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            ++nLines;
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (text[i] == '\n') {
            ++nLines;
        }
    }
    return nLines;
}

int CEdit::GetLineCount() const
{
    const std::string text = Text();
    return text.empty() ? 0 : CountTextLines(text);
}

int CEdit::LineIndex(int nLine) const
{
    const std::string text = Text();
    const int nLength = static_cast<int>(text.size());
    int nIndex = 0;
    int nEnds = 0;
    while (nEnds < nLine && nIndex < nLength) {
        const char ch = text[static_cast<size_t>(nIndex)];
        ++nIndex;
        if (ch == '\r') {
            ++nEnds;
            if (nIndex < nLength && text[static_cast<size_t>(nIndex)] == '\n')
                ++nIndex;
        } else if (ch == '\n') {
            ++nEnds;
        }
    }
    return nIndex;
}

int CEdit::LineLength(int nIndex) const
{
    const std::string text = Text();
    const int nLength = static_cast<int>(text.size());
    if (nIndex < 0 || nIndex >= nLength)
        return 0;
    int nEnd = nIndex;
    while (nEnd < nLength && text[static_cast<size_t>(nEnd)] != '\n' && text[static_cast<size_t>(nEnd)] != '\r')
        ++nEnd;
    return nEnd - nIndex;
}

int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    if (lpszBuffer == nullptr)
        return 0;
    const std::string text = Text();
    const int nLength = static_cast<int>(text.size());
    int nFrom = LineIndex(nIndex);
    int nCopied = 0;
    while (nCopied < nMaxLength && nFrom < nLength) {
        const char ch = text[static_cast<size_t>(nFrom)];
        if (ch == '\n' || ch == '\r')
            break;
        lpszBuffer[nCopied++] = ch;
        ++nFrom;
    }
    // Written even when nothing was copied, so a line past the end yields an empty string.
    lpszBuffer[nCopied] = '\0';
    return nCopied;
}
