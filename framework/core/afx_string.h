#pragma once
// CString: a reference-counted, copy-on-write 8-bit string. Copies share one buffer until one of
// them is written; every empty string shares one static representation. Buffers hold exactly
// the room asked for, with no growth slack.
#include <cstdarg>

#include "framework/core/win_types.h"

// The header that precedes the characters in the same heap block.
struct CStringData
{
    int nRefs;        // 1: owned by one string; above 1: shared, read-only; negative: the empty one
    int nDataLength;  // characters, without the NUL
    int nAllocLength; // room for characters, without the NUL

    char* data() { return reinterpret_cast<char*>(this + 1); }
    const char* data() const { return reinterpret_cast<const char*>(this + 1); }
};

// The shared empty representation.
extern CStringData* const afxDataNil;
extern const char* const afxPchNil;

class CString
{
public:
    CString();
    CString(const CString& stringSrc);
    // NULL gives an empty string; a pointer value below 65536 is a string-table id, whose text
    // the string loads; any other pointer is copied.
    CString(const char* lpsz);
    ~CString();

    const CString& operator=(const CString& stringSrc);
    const CString& operator=(const char* lpsz);

    int GetLength() const { return GetData()->nDataLength; }
    int GetAllocLength() const { return GetData()->nAllocLength; }
    BOOL IsEmpty() const { return GetData()->nDataLength == 0; }
    void Empty();
    operator const char*() const { return m_pchData; }

    // The character at nIndex; an index outside the text is a failed check and gives '\0'.
    char operator[](int nIndex) const;

    // strcmp and the letter-case-blind stricmp of the two texts: -1, 0 or 1.
    int Compare(const char* lpsz) const;
    int CompareNoCase(const char* lpsz) const;

    // Index of ch at or after nStart (a negative start counts as 0), or -1.
    int Find(char ch, int nStart = 0) const;
    // Index of the first character that is in lpszCharSet, or -1.
    int FindOneOf(const char* lpszCharSet) const;

    CString Mid(int nFirst, int nCount) const;

    const CString& operator+=(const char* lpsz);
    const CString& operator+=(const CString& string);

    char* GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);
    char* GetBufferSetLength(int nNewLength);
    void FreeExtra();

    // Removes nCount characters at nIndex; returns the length before the call.
    int Delete(int nIndex, int nCount = 1);

    // The text of a string-table entry ("<unknown string>" for an id without one); TRUE when the
    // text is not empty.
    BOOL LoadString(UINT nID);

    void Format(const char* lpszFormat, ...) __attribute__((format(printf, 2, 3)));
    void Format(UINT nFormatID, ...);
    void FormatV(const char* lpszFormat, va_list argList);

    // The header of the buffer (its counts), for diagnostics and tests.
    CStringData* GetData() const { return reinterpret_cast<CStringData*>(m_pchData) - 1; }

    friend CString operator+(const CString& string1, const char* lpsz);
    friend CString operator+(const char* lpsz, const CString& string);
    friend CString operator+(char ch, const CString& string);

private:
    void Init() { m_pchData = const_cast<char*>(afxPchNil); }
    bool AllocBuffer(int nLen);
    void Release();
    void CopyBeforeWrite();
    bool AllocBeforeWrite(int nLen);
    void AssignCopy(int nSrcLen, const char* lpszSrcData);
    void ConcatCopy(int nSrc1Len, const char* lpszSrc1Data, int nSrc2Len, const char* lpszSrc2Data);
    void ConcatInPlace(int nSrcLen, const char* lpszSrcData);

    char* m_pchData;
};

CString operator+(const CString& string1, const char* lpsz);
CString operator+(const char* lpsz, const CString& string);
CString operator+(char ch, const CString& string);

// Equality by text. All three forms exist so that no comparison falls back on comparing
// two pointers.
bool operator==(const CString& s1, const CString& s2);
bool operator==(const CString& s1, const char* s2);
bool operator==(const char* s1, const CString& s2);
bool operator!=(const CString& s1, const CString& s2);
bool operator!=(const CString& s1, const char* s2);
bool operator!=(const char* s1, const CString& s2);

// A string that points at the shared empty representation.
const CString& AfxGetEmptyString();

// The number of string blocks alive (not counting the shared empty one); for leak checks.
int AfxStringBlocksInUse();
