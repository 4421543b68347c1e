/*
 * Keeps text in heap blocks that hold a counted header followed directly by the characters; a
 * string stores only the pointer to its characters and finds the header just before them. Copying
 * and assigning share a block by raising its count, and text is changed in place only once the
 * block has a single owner and enough room. A string without a block points at one static
 * representation, whose negative count keeps it from being counted or freed. Formatting passes
 * over its arguments to estimate the room, to measure the text and to write it into a separate
 * string, which is then assigned.
 */
#include "framework/core/afx_string.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <new>

#include "framework/core/diagnostics.h"
#include "framework/core/shims.h"
#include "framework/core/string_table.h"
#include "framework/core/trace.h"

namespace {

// The shared empty representation: a header and its empty text, constant-initialised so that
// strings made by static constructors of any translation unit find it in place.
struct NilRepresentation
{
    CStringData header;
    char text[4];
};
// The count of -1 marks a block that is never counted or freed. Its room of 0 makes any write of
// one character or more go to a new block.
constinit NilRepresentation nilRepresentation = {{-1, 0, 0}, {0, 0, 0, 0}};
// data() takes the characters from the address just past the header, so padding between the two
// members would make afxPchNil and afxDataNil disagree.
static_assert(offsetof(NilRepresentation, text) == sizeof(CStringData));

// Far below INT_MAX, so that header, room and NUL never overflow an int or a size.
constexpr int kMaxLength = INT_MAX / 2;

// Raised in AllocBuffer and lowered in freeData, the two places where a block is born and dies.
int blocksInUse = 0;

// NULL counts as length 0, so callers may pass the pointer on together with the length as long as
// they copy nothing for 0.
int checkedLength(const char* lpsz)
{
    if (lpsz == nullptr)
        return 0;
    size_t n = strlen(lpsz);
    // Text over the limit is treated as empty, not cut short.
    if (!AFX_CHECK(n <= static_cast<size_t>(kMaxLength)))
        return 0;
    return static_cast<int>(n);
}

// Header and characters are one allocation, so a single delete frees both.
void freeData(CStringData* pData)
{
    --blocksInUse;
    ::operator delete(pData);
}

// Drops one owner of a block; the last frees it.
void releaseData(CStringData* pData)
{
    // The static representation is not heap memory; this test lets callers release any string
    // without asking first whether it owns a block.
    if (pData == afxDataNil || pData->nRefs < 0)
        return;
    if (!AFX_CHECK(pData->nRefs != 0))
        return; // a count already at 0 is corrupt: leaking is safer than a second free
    // The decrement yields the new count: 2 becomes 1 and the block stays, 1 becomes 0 and it is
    // freed.
    if (InterlockedDecrement(&pData->nRefs) <= 0)
        freeData(pData);
}

} // namespace

CStringData* const afxDataNil = &nilRepresentation.header;
const char* const afxPchNil = nilRepresentation.text;

const CString& AfxGetEmptyString()
{
    // Built at the first call, so static constructors in other translation units can already use
    // it.
    static const CString empty;
    return empty;
}

int AfxStringBlocksInUse()
{
    return blocksInUse;
}

// --- Blocks -------------------------------------------------------------------------------

bool CString::AllocBuffer(int nLen)
{
    // The old m_pchData is overwritten here without being released. The caller must have released
    // that block before, or hold a pointer to it and release it afterwards.
    if (!AFX_CHECK(nLen >= 0) || !AFX_CHECK(nLen <= kMaxLength))
    {
        Init();
        return false;
    }
    if (nLen == 0)
    {
        // Length 0 takes no block, so success does not mean that the string may be written:
        // callers check for afxDataNil or copy nothing.
        Init();
        return true;
    }
    // For 5 characters this asks for 12 + 5 + 1 = 18 bytes, with an int of 4 bytes: header, text
    // and NUL.
    void* block = ::operator new(sizeof(CStringData) + static_cast<size_t>(nLen) + 1);
    CStringData* pData = static_cast<CStringData*>(block);
    pData->nRefs = 1;
    // The length is set to the full room before any character is there; the caller has to fill the
    // text or lower the length.
    pData->nDataLength = nLen;
    pData->nAllocLength = nLen;
    pData->data()[nLen] = '\0';
    m_pchData = pData->data();
    ++blocksInUse;
    return true;
}

// Pointing at the empty text afterwards keeps the string valid, and a second release of it then
// does nothing.
void CString::Release()
{
    releaseData(GetData());
    Init();
}

void CString::CopyBeforeWrite()
{
    CStringData* pData = GetData();
    // The shared empty text has a negative count and passes through unchanged, so callers still
    // have to keep from writing to it.
    if (pData->nRefs > 1)
    {
        Release(); // the block stays alive for its other owners
        // The extra byte carries the NUL over with the text.
        if (AllocBuffer(pData->nDataLength) && pData->nDataLength > 0)
            memcpy(m_pchData, pData->data(), static_cast<size_t>(pData->nDataLength) + 1);
    }
}

// Gives a buffer that may be overwritten, without keeping the old text when a new block is needed.
// A sole owner with enough room keeps its block, so repeated assignments of shorter text allocate
// nothing.
bool CString::AllocBeforeWrite(int nLen)
{
    CStringData* pData = GetData();
    if (pData->nRefs > 1 || nLen > pData->nAllocLength)
    {
        Release();
        return AllocBuffer(nLen);
    }
    return true;
}

void CString::AssignCopy(int nSrcLen, const char* lpszSrcData)
{
    // Assigning length 0 to a string without a block succeeds and leaves it at the shared empty
    // text, which must not be written; hence the second test.
    if (!AllocBeforeWrite(nSrcLen) || GetData() == afxDataNil)
        return;
    // The source may lie inside this string's own (kept) buffer.
    memmove(m_pchData, lpszSrcData, static_cast<size_t>(nSrcLen));
    GetData()->nDataLength = nSrcLen;
    m_pchData[nSrcLen] = '\0';
}

// Builds the joined text in a new block and, like AllocBuffer, does not release the old one: it is
// meant for a fresh string or for a caller that holds the old header.
void CString::ConcatCopy(int nSrc1Len, const char* lpszSrc1Data, int nSrc2Len, const char* lpszSrc2Data)
{
    // Added in 64 bits, because the sum of two valid int lengths has to be compared with the limit
    // before it is narrowed.
    long long nNewLen = static_cast<long long>(nSrc1Len) + nSrc2Len;
    if (nNewLen == 0)
        return;
    if (!AFX_CHECK(nNewLen <= kMaxLength))
        return;
    if (!AllocBuffer(static_cast<int>(nNewLen)))
        return;
    memcpy(m_pchData, lpszSrc1Data, static_cast<size_t>(nSrc1Len));
    memcpy(m_pchData + nSrc1Len, lpszSrc2Data, static_cast<size_t>(nSrc2Len));
}

void CString::ConcatInPlace(int nSrcLen, const char* lpszSrcData)
{
    if (nSrcLen == 0)
        return;
    CStringData* pData = GetData();
    // Past the limit the string keeps its old text; nothing is appended.
    if (!AFX_CHECK(static_cast<long long>(pData->nDataLength) + nSrcLen <= kMaxLength))
        return;
    // Room is exact, so "abc" in a block of 3 plus "de" needs 5 and moves to a new block of 5. The
    // shared empty text has room 0 and always takes this branch, never the one that writes in
    // place.
    if (pData->nRefs > 1 || pData->nDataLength + nSrcLen > pData->nAllocLength)
    {
        // The old block lives until the new one holds both parts: the source may be inside it.
        ConcatCopy(pData->nDataLength, m_pchData, nSrcLen, lpszSrcData);
        releaseData(pData);
    }
    else
    {
        memmove(m_pchData + pData->nDataLength, lpszSrcData, static_cast<size_t>(nSrcLen));
        pData->nDataLength += nSrcLen;
        m_pchData[pData->nDataLength] = '\0';
    }
}

// --- Construction and assignment ----------------------------------------------------------

CString::CString()
{
    Init();
}

CString::CString(const CString& stringSrc)
{
    const CStringData* pSrc = stringSrc.GetData();
    // Sharing costs one increment and no copy. A source with a negative count is not counted; an
    // empty one leaves the new string at the shared empty text.
    if (pSrc->nRefs >= 0)
    {
        m_pchData = stringSrc.m_pchData;
        InterlockedIncrement(&GetData()->nRefs);
    }
    else
    {
        Init();
        AssignCopy(pSrc->nDataLength, stringSrc.m_pchData);
    }
}

CString::CString(const char* lpsz)
{
    // Must come first: LoadString assigns to this string, and assignment reads the header through
    // m_pchData.
    Init();
    uintptr_t value = reinterpret_cast<uintptr_t>(lpsz);
    // Real text is not expected at addresses below 65536, so such a value is read as an id, the
    // way MAKEINTRESOURCE passes one.
    if (lpsz != nullptr && value < 65536)
    {
        UINT nID = static_cast<UINT>(value);
        if (!LoadString(nID))
            TRACE("Warning: implicit LoadString(%u) failed\n", nID);
        return;
    }
    int nLen = checkedLength(lpsz);
    if (nLen != 0 && AllocBuffer(nLen))
        memcpy(m_pchData, lpsz, static_cast<size_t>(nLen));
}

CString::~CString()
{
    releaseData(GetData());
}

const CString& CString::operator=(const CString& stringSrc)
{
    // Covers self-assignment as well as two strings that already share a block; the count stays
    // right without being touched.
    if (m_pchData == stringSrc.m_pchData)
        return *this;
    CStringData* pOwn = GetData();
    const CStringData* pSrc = stringSrc.GetData();
    // An empty source that has no block cannot be shared by count, so its length of 0 is copied
    // instead: a target that alone owns a block keeps that block and its room.
    if ((pOwn->nRefs < 0 && pOwn != afxDataNil) || pSrc->nRefs < 0)
    {
        AssignCopy(pSrc->nDataLength, stringSrc.m_pchData);
    }
    else
    {
        // Take the new owner first, so that assigning a string its own sharer keeps the block.
        char* pchNew = stringSrc.m_pchData;
        InterlockedIncrement(&reinterpret_cast<CStringData*>(pchNew)[-1].nRefs);
        Release();
        m_pchData = pchNew;
    }
    return *this;
}

const CString& CString::operator=(const char* lpsz)
{
    // Unlike the constructor, this form reads every non-null pointer as text, never as a
    // string-table id.
    AssignCopy(checkedLength(lpsz), lpsz != nullptr ? lpsz : "");
    return *this;
}

void CString::Empty()
{
    // Length 0 may also belong to a block kept after an empty assignment; that block is left in
    // place with its room.
    if (GetData()->nDataLength == 0)
        return;
    Release();
}

// --- Reading ------------------------------------------------------------------------------

char CString::operator[](int nIndex) const
{
    // The index of the NUL, equal to the length, fails the check too.
    if (!AFX_CHECK(nIndex >= 0 && nIndex < GetData()->nDataLength))
        return '\0';
    return m_pchData[nIndex];
}

int CString::Compare(const char* lpsz) const
{
    int r = strcmp(m_pchData, lpsz != nullptr ? lpsz : "");
    // strcmp promises only the sign of its result, so it is folded to -1, 0 or 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* lpsz) const
{
    return stricmp(m_pchData, lpsz != nullptr ? lpsz : "");
}

int CString::Find(char ch, int nStart) const
{
    int nLength = GetData()->nDataLength;
    if (nStart < 0)
        nStart = 0;
    if (nStart >= nLength)
        return -1;
    // The search is bounded by the length, not by a NUL: it goes on past a NUL inside the text and
    // does not find the terminating one.
    const void* hit = memchr(m_pchData + nStart, ch, static_cast<size_t>(nLength - nStart));
    return hit == nullptr ? -1 : static_cast<int>(static_cast<const char*>(hit) - m_pchData);
}

int CString::FindOneOf(const char* lpszCharSet) const
{
    if (lpszCharSet == nullptr)
        return -1;
    // This search, unlike Find, ends at the first NUL in the text.
    const char* hit = strpbrk(m_pchData, lpszCharSet);
    return hit == nullptr ? -1 : static_cast<int>(hit - m_pchData);
}

CString CString::Mid(int nFirst, int nCount) const
{
    int nLength = GetData()->nDataLength;
    if (nFirst < 0)
        nFirst = 0;
    if (nCount < 0)
        nCount = 0;
    // The sum is taken in 64 bits so that a huge nCount meaning "the rest" cannot overflow. With
    // "hello", Mid(3, 10) gives 13 > 5, so nCount becomes 2 and the result is "lo".
    if (static_cast<long long>(nFirst) + nCount > nLength)
        nCount = nLength - nFirst;
    // A start past the end made nCount negative just above: for "hello", Mid(7, 1) gives -2, which
    // is set to 0 here.
    if (nFirst > nLength)
        nCount = 0;
    // Asking for the whole text returns a copy that shares the block.
    if (nFirst == 0 && nCount == nLength)
        return *this;
    CString dest;
    if (nCount > 0 && dest.AllocBuffer(nCount))
        memcpy(dest.m_pchData, m_pchData + nFirst, static_cast<size_t>(nCount));
    return dest;
}

// --- Writing ------------------------------------------------------------------------------

const CString& CString::operator+=(const char* lpsz)
{
    // NULL has length 0, and ConcatInPlace returns on that before it looks at the pointer.
    ConcatInPlace(checkedLength(lpsz), lpsz);
    return *this;
}

const CString& CString::operator+=(const CString& string)
{
    ConcatInPlace(string.GetData()->nDataLength, string.m_pchData);
    return *this;
}

CString operator+(const CString& string1, const char* lpsz)
{
    CString s;
    // The fresh string has no block to lose, so ConcatCopy can build the result in a single
    // allocation of the exact size.
    s.ConcatCopy(string1.GetLength(), string1.m_pchData, checkedLength(lpsz), lpsz);
    return s;
}

CString operator+(const char* lpsz, const CString& string)
{
    CString s;
    s.ConcatCopy(checkedLength(lpsz), lpsz, string.GetLength(), string.m_pchData);
    return s;
}

CString operator+(char ch, const CString& string)
{
    CString s;
    s.ConcatCopy(1, &ch, string.GetLength(), string.m_pchData);
    return s;
}

// Gives a buffer of this string's own with at least the asked room and the old text in it. The
// caller may write up to GetAllocLength() characters and then has to call ReleaseBuffer, since the
// header's length is not updated by such writes. Asking for 0 on a string without a block returns
// the shared empty text, which must stay unwritten.
char* CString::GetBuffer(int nMinBufLength)
{
    if (!AFX_CHECK(nMinBufLength >= 0))
        nMinBufLength = 0;
    CStringData* pData = GetData();
    if (pData->nRefs > 1 || nMinBufLength > pData->nAllocLength)
    {
        int nOldLen = pData->nDataLength;
        // The new block has to hold the old text even when less room was asked for.
        if (nMinBufLength < nOldLen)
            nMinBufLength = nOldLen;
        if (!AllocBuffer(nMinBufLength))
        {
            m_pchData = pData->data(); // keep the old block rather than lose the text
            return m_pchData;
        }
        memcpy(m_pchData, pData->data(), static_cast<size_t>(nOldLen) + 1);
        // AllocBuffer set the length to the whole room; for "abc" with room 10 it goes back to 3.
        GetData()->nDataLength = nOldLen;
        releaseData(pData);
    }
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength)
{
    // The string may have been copied since GetBuffer, and the sharers must not see the new length
    // or NUL.
    CopyBeforeWrite();
    CStringData* pData = GetData();
    if (pData == afxDataNil)
        return;
    // -1 means that the length is found from the NUL. The search stops at the end of the room, so
    // a full buffer without a NUL counts as its whole room.
    if (nNewLength == -1)
        nNewLength = static_cast<int>(strnlen(m_pchData, static_cast<size_t>(pData->nAllocLength)));
    // Other lengths are forced into the room: with room 8, -5 becomes 0 and 12 becomes 8.
    if (!AFX_CHECK(nNewLength >= 0 && nNewLength <= pData->nAllocLength))
        nNewLength = nNewLength < 0 ? 0 : pData->nAllocLength;
    pData->nDataLength = nNewLength;
    m_pchData[nNewLength] = '\0';
}

char* CString::GetBufferSetLength(int nNewLength)
{
    if (!AFX_CHECK(nNewLength >= 0))
        nNewLength = 0;
    GetBuffer(nNewLength);
    CStringData* pData = GetData();
    // Skips the shared empty text, and a block left too small because GetBuffer could not
    // allocate.
    if (pData != afxDataNil && nNewLength <= pData->nAllocLength)
    {
        // The length may now cover characters that nobody has written yet; the caller has to fill
        // them.
        pData->nDataLength = nNewLength;
        m_pchData[nNewLength] = '\0';
    }
    return m_pchData;
}

void CString::FreeExtra()
{
    CStringData* pData = GetData();
    if (pData->nDataLength >= pData->nAllocLength)
        return;
    // Text of 3 in a block of 100 moves to a block of 3. Other owners keep the large block, as
    // only this string's count on it is dropped. Length 0 ends at the shared empty text.
    if (AllocBuffer(pData->nDataLength))
    {
        if (pData->nDataLength > 0)
            memcpy(m_pchData, pData->data(), static_cast<size_t>(pData->nDataLength) + 1);
        releaseData(pData);
    }
    else
    {
        m_pchData = pData->data();
    }
}

int CString::Delete(int nIndex, int nCount)
{
    if (nIndex < 0)
        nIndex = 0;
    // Despite its name this holds the length before the removal, which is also what the method
    // returns.
    int nNewLength = GetData()->nDataLength;
    if (nCount > 0 && nIndex < nNewLength)
    {
        // Compared by subtraction, so a very large nCount cannot overflow an addition.
        if (nCount > nNewLength - nIndex)
            nCount = nNewLength - nIndex;
        CopyBeforeWrite();
        // The 1 is for the NUL, which moves with the tail. For "hello", Delete(1, 2) moves 5 - 3 +
        // 1 = 3 bytes, "lo" and its NUL, giving "hlo" with length 3.
        int nBytesToCopy = nNewLength - (nIndex + nCount) + 1;
        memmove(m_pchData + nIndex, m_pchData + nIndex + nCount, static_cast<size_t>(nBytesToCopy));
        GetData()->nDataLength = nNewLength - nCount;
    }
    return nNewLength;
}

BOOL CString::LoadString(UINT nID)
{
    // An id that does not fit in 16 bits is looked up as -1 instead of being cut down to some
    // other entry's id.
    const char* text = MFC_GetString(nID > 0xFFFFu ? -1 : static_cast<int>(nID));
    *this = text;
    // Tells only whether the text is non-empty, not whether the id has an entry.
    return GetLength() > 0;
}

// --- Formatting ---------------------------------------------------------------------------

namespace {

// Chooses the type that va_arg reads for an integer; a wrong size would shift the arguments after
// it.
enum class IntSize { Int, Long, LongLong, Size };
enum class StrKind { Default, Narrow, Wide };

int parseNumber(const char*& p)
{
    long long n = 0;
    while (*p >= '0' && *p <= '9')
    {
        // Further digits are skipped but still consumed, so the value stays below 1000000000 and
        // fits an int: "12345678901" gives 123456789.
        if (n < 100000000)
            n = n * 10 + (*p - '0');
        ++p;
    }
    return static_cast<int>(n);
}

// The length the format will need, walking the conversions and taking each argument by its
// real type. It decides the room reserved; the formatting itself is measured separately.
long long estimateLength(const char* p, va_list* args)
{
    long long total = 0;
    for (; *p != '\0'; ++p)
    {
        if (*p != '%')
        {
            ++total;
            continue;
        }
        ++p;
        if (*p == '%')
        {
            ++total;
            continue;
        }
        if (*p == '\0')
        {
            ASSERT(FALSE); // a '%' that ends the format
            break;
        }

        for (; *p != '\0'; ++p)
        {
            // Two characters of room for a prefix such as 0x.
            if (*p == '#')
                total += 2;
            else if (*p != '-' && *p != '+' && *p != '0' && *p != ' ')
                break;
        }

        int nWidth = 0;
        if (*p == '*')
        {
            // A '*' takes its int before the argument of the conversion itself, so it has to be
            // read here to keep the order.
            nWidth = va_arg(*args, int);
            ++p;
        }
        else
        {
            nWidth = parseNumber(p);
        }
        if (nWidth < 0)
        {
            ASSERT(FALSE);
            // The room needed is the same for a negative width; INT_MIN has no positive
            // counterpart in an int and becomes INT_MAX.
            nWidth = nWidth == INT_MIN ? INT_MAX : -nWidth;
        }

        // 0 stands both for no precision and for an explicit ".0"; the code below cannot tell them
        // apart.
        int nPrecision = 0;
        if (*p == '.')
        {
            ++p;
            if (*p == '*')
            {
                nPrecision = va_arg(*args, int);
                ++p;
            }
            else
            {
                nPrecision = parseNumber(p);
            }
            if (nPrecision < 0)
            {
                ASSERT(FALSE);
                nPrecision = 0;
            }
        }

        IntSize intSize = IntSize::Int;
        StrKind strKind = StrKind::Default;
        bool longDouble = false;
        for (;;)
        {
            if (p[0] == 'I' && p[1] == '6' && p[2] == '4')
            {
                ASSERT(FALSE);
                intSize = IntSize::LongLong;
                p += 3;
            }
            else if (*p == 'h')
            {
                strKind = StrKind::Narrow;
                ++p;
            }
            else if (*p == 'l')
            {
                strKind = StrKind::Wide;
                // For "%lld" the first l gives Long and the second LongLong.
                intSize = intSize == IntSize::Long ? IntSize::LongLong : IntSize::Long;
                ++p;
            }
            else if (*p == 'L' || *p == 'q')
            {
                longDouble = true;
                intSize = IntSize::LongLong;
                ++p;
            }
            else if (*p == 'z' || *p == 'j' || *p == 't')
            {
                intSize = IntSize::Size;
                ++p;
            }
            else if (*p == 'F' || *p == 'N')
            {
                ++p;
            }
            else
            {
                break;
            }
        }

        long long nItemLen = 0;
        bool textItem = false;
        // Width plus precision is a generous bound for a number, added in 64 bits because each may
        // be near INT_MAX.
        long long nNumberLen = nWidth + static_cast<long long>(nPrecision);
        switch (*p)
        {
        case 'c':
        // A char passed through an ellipsis arrives as an int.
        case 'C':
            (void)va_arg(*args, int);
            nItemLen = 2;
            textItem = true;
            break;
        case 's':
        case 'S':
            textItem = true;
            if (strKind == StrKind::Wide || (*p == 'S' && strKind != StrKind::Narrow))
            {
                const wchar_t* text = va_arg(*args, const wchar_t*);
                // Wide text is not measured; FormatV raises the room when the measured text needs
                // more.
                nItemLen = text == nullptr ? 6 : 1;
            }
            else
            {
                const char* text = va_arg(*args, const char*);
                nItemLen = text == nullptr ? 6 : static_cast<long long>(strlen(text));
                if (nItemLen < 1)
                    nItemLen = 1;
            }
            break;
        case 'd':
        case 'i':
        case 'o':
        case 'u':
        case 'x':
        case 'X':
            switch (intSize)
            {
            case IntSize::Int: (void)va_arg(*args, int); break;
            case IntSize::Long: (void)va_arg(*args, long); break;
            case IntSize::LongLong: (void)va_arg(*args, long long); break;
            case IntSize::Size: (void)va_arg(*args, size_t); break;
            }
            // At least 32: "%5d" counts 32, "%20.20d" counts 40.
            nItemLen = nNumberLen > 32 ? nNumberLen : 32;
            break;
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (longDouble)
                (void)va_arg(*args, long double);
            else
                (void)va_arg(*args, double);
            nItemLen = nNumberLen > 128 ? nNumberLen : 128;
            break;
        case 'f':
        {
            // Six places are added because a missing precision means 6 to printf and reads as 0
            // here. "%.2f" of 3.14159 is thus measured with 8 places, "3.14159000", 10 characters.
            int nShownPrecision = nPrecision > INT_MAX - 6 ? INT_MAX : nPrecision + 6;
            int n = longDouble ? snprintf(nullptr, 0, "%*.*Lf", nWidth, nShownPrecision, va_arg(*args, long double))
                               : snprintf(nullptr, 0, "%*.*f", nWidth, nShownPrecision, va_arg(*args, double));
            nItemLen = n > 0 ? n : 0;
            break;
        }
        case 'p':
            (void)va_arg(*args, void*);
            nItemLen = nNumberLen > 32 ? nNumberLen : 32;
            break;
        case 'n':
            (void)va_arg(*args, void*);
            nItemLen = 0;
            break;
        default:
            ASSERT(FALSE); // a conversion the estimate does not know
            nItemLen = 0;
            break;
        }

        if (textItem)
        {
            // Precision cuts text first, then width pads it: "hello" under "%5.2s" goes from 5 to
            // 2 and back to 5.
            if (nPrecision != 0 && nItemLen > nPrecision)
                nItemLen = nPrecision;
            if (nItemLen < nWidth)
                nItemLen = nWidth;
        }
        total += nItemLen;
        // The format ended inside a conversion; the loop's own ++p would step past the NUL.
        if (*p == '\0')
            break;
    }
    return total;
}

// An estimate above this is not reserved when the text needs less.
constexpr long long kReserveCap = 1 << 24;

} // namespace

void CString::FormatV(const char* lpszFormat, va_list argList)
{
    if (!AFX_CHECK(lpszFormat != nullptr))
        lpszFormat = "";

    // A va_list that has been walked cannot be walked again, so each of the three passes gets its
    // own copy.
    va_list estimateArgs;
    va_copy(estimateArgs, argList);
    long long nEstimate = estimateLength(lpszFormat, &estimateArgs);
    va_end(estimateArgs);

    va_list measureArgs;
    va_copy(measureArgs, argList);
    // With no buffer and size 0, vsnprintf writes nothing and returns the length of the full text,
    // or a negative value on failure.
    int nNeeded = vsnprintf(nullptr, 0, lpszFormat, measureArgs);
    va_end(measureArgs);
    if (!AFX_CHECK(nNeeded >= 0) || !AFX_CHECK(nNeeded <= kMaxLength))
    {
        Empty();
        return;
    }

    // The estimate decides the room, unless it falls short of what the text needs.
    long long nReserve = nEstimate <= kReserveCap ? nEstimate : 0;
    // "%d" of 7 is estimated at 32 and needs 1: the block gets room 32, the text length 1. The
    // final assignment shares that block, so this string keeps the spare room.
    if (nReserve < nNeeded)
        nReserve = nNeeded;

    // Formatted into a string of its own: an argument may be this string's text.
    CString result;
    char* buffer = result.GetBuffer(static_cast<int>(nReserve));
    // With nothing to reserve, GetBuffer returned the shared empty text, which must not be
    // written.
    if (result.GetData() != afxDataNil)
    {
        va_list writeArgs;
        va_copy(writeArgs, argList);
        vsnprintf(buffer, static_cast<size_t>(result.GetAllocLength()) + 1, lpszFormat, writeArgs);
        va_end(writeArgs);
        // The length is taken from the NUL, so a NUL printed by "%c" ends the text there.
        result.ReleaseBuffer(-1);
    }
    *this = result;
}

void CString::Format(const char* lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    FormatV(lpszFormat, args);
    va_end(args);
}

void CString::Format(UINT nFormatID, ...)
{
    // A local string holds the format, so it stays valid while FormatV replaces this string's
    // text. This overload has no printf attribute, so the compiler does not check the arguments
    // against the format.
    CString strFormat;
    VERIFY(strFormat.LoadString(nFormatID));
    va_list args;
    va_start(args, nFormatID);
    FormatV(strFormat, args);
    va_end(args);
}

// --- Comparison ---------------------------------------------------------------------------

bool operator==(const CString& s1, const CString& s2) { return s1.Compare(s2) == 0; }
// A null pointer compares as empty text, so it equals an empty string.
bool operator==(const CString& s1, const char* s2) { return s1.Compare(s2) == 0; }
// The operands are swapped to reach the member Compare, which does not matter for equality.
bool operator==(const char* s1, const CString& s2) { return s2.Compare(s1) == 0; }
bool operator!=(const CString& s1, const CString& s2) { return s1.Compare(s2) != 0; }
bool operator!=(const CString& s1, const char* s2) { return s1.Compare(s2) != 0; }
bool operator!=(const char* s1, const CString& s2) { return s2.Compare(s1) != 0; }
