/*
 * Pins down the string class: how copies share a counted block until one is written, how much room
 * each operation allocates, and what happens at the edges of indexing, searching, comparing and
 * formatting. Many tests look below the text at the block's address, reference count and allocated
 * length, since callers holding raw pointers depend on those. Misuse raises a check alert, which a
 * test has to script in advance, and the string is then left in a usable state.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/core/afx_string.h"
#include "framework/core/diagnostics.h"
#include "framework/core/string_table.h"
#include "tests/support/alert_script.h"

namespace {

// Out of the compiler's sight, so that it does not warn about the NULL argument on purpose.
[[gnu::noinline]] const char* noText()
{
    return nullptr;
}

// Reads the count in the block's header: the number of strings sharing it, or -1 for the static
// empty block.
int refs(const CString& s)
{
    return s.GetData()->nRefs;
}

} // namespace

TEST(CString, EmptyStringsShareTheStaticRepresentation)
{
    CString a;
    CString b("");
    CString c(static_cast<const char*>(nullptr));
    EXPECT_EQ(a.GetData(), afxDataNil);
    EXPECT_EQ(b.GetData(), afxDataNil);
    EXPECT_EQ(c.GetData(), afxDataNil);
    EXPECT_EQ(static_cast<const char*>(a), afxPchNil);
    EXPECT_EQ(afxDataNil->nRefs, -1);
    EXPECT_EQ(AfxGetEmptyString().GetData(), afxDataNil);
    CString d = a;
    EXPECT_EQ(d.GetData(), afxDataNil);
    // Still -1 after five strings have used it: the static block is not counted, so it can't be
    // freed.
    EXPECT_EQ(afxDataNil->nRefs, -1);
}

TEST(CString, CopiesShareUntilOneIsWritten)
{
    int before = AfxStringBlocksInUse();
    {
        CString a("orvantia");
        CString b = a;
        EXPECT_EQ(static_cast<const char*>(a), static_cast<const char*>(b));
        EXPECT_EQ(refs(a), 2);

        // Writing to a shared string moves the writer to a block of its own and gives back its
        // share of the old one.
        b += "!";
        EXPECT_NE(static_cast<const char*>(a), static_cast<const char*>(b));
        EXPECT_EQ(refs(a), 1);
        EXPECT_EQ(refs(b), 1);
        EXPECT_STREQ(a, "orvantia");
        EXPECT_STREQ(b, "orvantia!");

        CString c = a;
        // Even a request for 0 characters has to unshare the block, because the caller may write
        // through the pointer.
        c.GetBuffer(0)[0] = 'O';
        c.ReleaseBuffer();
        EXPECT_STREQ(a, "orvantia");
        EXPECT_STREQ(c, "Orvantia");

        CString d = a;
        // Delete returns the length before the deletion, 8, not the 7 that are left.
        EXPECT_EQ(d.Delete(0, 1), 8);
        EXPECT_STREQ(a, "orvantia");
        EXPECT_STREQ(d, "rvantia");
        // Each of the four strings now owns a block, and leaving the scope must free them all.
        EXPECT_EQ(AfxStringBlocksInUse(), before + 4);
    }
    EXPECT_EQ(AfxStringBlocksInUse(), before);
}

TEST(CString, AssignmentSharesAndSelfAssignmentKeepsTheText)
{
    CString a("abc");
    CString b("xyz");
    b = a;
    EXPECT_EQ(refs(a), 2);
    // Releasing the old block before taking the new one would go wrong here, as they are the same.
    b = b;
    EXPECT_STREQ(b, "abc");
    EXPECT_EQ(refs(a), 2);
    // A text that lies inside the string's own buffer.
    CString c("hello world");
    // Source and target overlap in the one buffer, so the copy must allow for that. The appends
    // below read the string's own text too: its length has to be taken before writing, and an old
    // block kept until it is copied.
    c = static_cast<const char*>(c) + 6;
    EXPECT_STREQ(c, "world");
    c += static_cast<const char*>(c);
    EXPECT_STREQ(c, "worldworld");
    c += c;
    EXPECT_STREQ(c, "worldworldworldworld");
}

TEST(CString, BuffersAreExactlyTheLengthNeeded)
{
    CString s;
    s = "";
    s += "abc";
    EXPECT_EQ(s.GetAllocLength(), 3);
    const char* first = s;
    // There is no spare room to grow into, so one more character means a new block and pointers
    // taken earlier no longer hold.
    s += "d";
    EXPECT_EQ(s.GetAllocLength(), 4);
    EXPECT_NE(static_cast<const char*>(s), first);
    EXPECT_STREQ(s, "abcd");

    // An unshared buffer that is long enough is reused by assignment.
    const char* block = s;
    s = "xy";
    EXPECT_EQ(static_cast<const char*>(s), block);
    EXPECT_EQ(s.GetLength(), 2);
    EXPECT_EQ(s.GetAllocLength(), 4);
    // Reuse left two characters in room for four; FreeExtra moves them to a block that fits.
    s.FreeExtra();
    EXPECT_EQ(s.GetAllocLength(), 2);
    EXPECT_STREQ(s, "xy");

    CString joined = CString("ab") + "cde";
    EXPECT_EQ(joined.GetAllocLength(), 5);
    EXPECT_STREQ("<" + joined, "<abcde");
    EXPECT_STREQ('#' + joined, "#abcde");
}

TEST(CString, EmptyReleasesOnlyANonEmptyText)
{
    CString s("abc");
    s.Empty();
    EXPECT_EQ(s.GetData(), afxDataNil);
    CString t("abcd");
    // Sets the length to 0 but keeps the room for four, which is the state Empty then leaves
    // alone.
    t.GetBufferSetLength(0);
    EXPECT_EQ(t.GetAllocLength(), 4);
    t.Empty();
    EXPECT_EQ(t.GetAllocLength(), 4); // a string of length 0 keeps its buffer
}

TEST(CString, SmallPointerValuesAreStringIds)
{
    // Pointer values that fit in 16 bits are taken as string table ids and never read as
    // addresses. An id without a text gives a placeholder instead of failing.
    CString s(reinterpret_cast<const char*>(0x0801));
    EXPECT_STREQ(s, "ERROR: Could not open file for writing.");
    CString u(reinterpret_cast<const char*>(0x81));
    EXPECT_STREQ(u, "<unknown string>");
    CString l;
    EXPECT_TRUE(l.LoadString(0xF003));
    EXPECT_STREQ(l, "Untitled");
}

TEST(CString, IndexOutOfRangeIsACheckAndGivesNul)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    CString s("abc");
    EXPECT_EQ(s[0], 'a');
    EXPECT_EQ(s[2], 'c');
    // Index 3 is the terminator's place, yet it is refused like -1: only 0 to length - 1 is valid.
    EXPECT_EQ(s[3], '\0');
    EXPECT_EQ(s[-1], '\0');
    EXPECT_EQ(CString()[0], '\0');
    EXPECT_EQ(alerts.checkCount(), 1u); // one alert per file and line
}

TEST(CString, MidCases)
{
    // A negative start becomes 0 without shortening the count, so (-3, 2) gives "ab". For (1,
    // 2147483647) the sum of start and count would overflow an int, so the count has to be limited
    // without adding the two.
    struct Case
    {
        int first, count;
        const char* result;
    } cases[] = {
        {-3, 2, "ab"}, {4, 10, "ef"}, {7, 1, ""}, {6, 1, ""}, {2, -1, ""}, {1, 3, "bcd"}, {0, 6, "abcdef"},
        {0, 100, "abcdef"}, {-5, 100, "abcdef"}, {2147483647, 2147483647, ""}, {1, 2147483647, "bcdef"},
    };
    CString s("abcdef");
    for (const Case& c : cases)
        EXPECT_STREQ(s.Mid(c.first, c.count), c.result) << c.first << "," << c.count;
    // Asking for the whole text copies nothing and shares the block.
    CString whole = s.Mid(0, 6);
    EXPECT_EQ(static_cast<const char*>(whole), static_cast<const char*>(s));
    EXPECT_EQ(refs(s), 2);
}

TEST(CString, DeleteCases)
{
    // Out-of-range values follow Mid: the index -2 counts as 0, so (-2, 2) removes "ab", and a
    // count past the end stops there. A count of 0 or less, or an index at or past the end,
    // removes nothing.
    struct Case
    {
        int index, count;
        const char* result;
    } cases[] = {
        {4, 10, "abcd"}, {6, 1, "abcdef"}, {0, 1, "bcdef"}, {-2, 2, "cdef"}, {2, 0, "abcdef"},
        {2, -3, "abcdef"}, {1, 2147483647, "a"}, {100, 1, "abcdef"},
    };
    for (const Case& c : cases)
    {
        CString s("abcdef");
        EXPECT_EQ(s.Delete(c.index, c.count), 6);
        EXPECT_STREQ(s, c.result) << c.index << "," << c.count;
        EXPECT_EQ(s.GetLength(), static_cast<int>(strlen(c.result)));
    }
}

TEST(CString, FindAndFindOneOf)
{
    CString s("abcabc");
    EXPECT_EQ(s.Find('c'), 2);
    EXPECT_EQ(s.Find('c', 3), 5);
    EXPECT_EQ(s.Find('c', 6), -1);
    EXPECT_EQ(CString("abc").Find('c', 9), -1);
    EXPECT_EQ(s.Find('a', -4), 0);
    EXPECT_EQ(s.Find('z'), -1);
    // The terminator is not part of the searched text, unlike with strchr.
    EXPECT_EQ(s.Find('\0'), -1);
    EXPECT_EQ(CString("abc").FindOneOf("xc"), 2);
    EXPECT_EQ(CString("abc").FindOneOf("xyz"), -1);
    EXPECT_EQ(CString("abc").FindOneOf(""), -1);
}

TEST(CString, CompareAndCompareNoCase)
{
    CString s("abc");
    EXPECT_EQ(s.Compare("abc"), 0);
    // The result is brought to -1, 0 or 1, whatever the size of the difference.
    EXPECT_EQ(s.Compare("abd"), -1);
    EXPECT_EQ(s.Compare("ab"), 1);
    EXPECT_EQ(s.CompareNoCase("ABC"), 0);
    // Bytes compare as signed values: 0xE9 is -23 and so comes before 'z', which is 122. Unsigned
    // it would be 233 and come after.
    EXPECT_EQ(CString("\xE9t\xE9").CompareNoCase("Zebra"), -1);
    EXPECT_EQ(CString("Zebra").CompareNoCase("\xE9t\xE9"), 1);
    EXPECT_EQ(CString("\xC9").CompareNoCase("\xE9"), -1); // bytes from 0x80 are never folded

    // Comparisons compare texts, never the two pointers.
    char buffer[] = "abc";
    EXPECT_TRUE(s == buffer);
    EXPECT_TRUE(buffer == s);
    EXPECT_TRUE(s == CString("abc"));
    EXPECT_FALSE(s != "abc");
    EXPECT_TRUE(s != "abd");
    EXPECT_TRUE("abd" != s);
}

TEST(CString, GetBufferAndReleaseBuffer)
{
    CString s("abc");
    CString shared = s;
    // The block is shared and too small, so this makes a private one with the old text in it. The
    // room of 10 doesn't count the terminator, which is why strcpy may write ten characters and a
    // nul.
    char* p = s.GetBuffer(10);
    EXPECT_EQ(s.GetAllocLength(), 10);
    EXPECT_EQ(refs(s), 1);
    EXPECT_STREQ(p, "abc");
    strcpy(p, "abcdefghij");
    // Without an argument the length is taken from the first nul; with one, as below, the text is
    // cut there.
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 10);
    EXPECT_STREQ(shared, "abc");

    s.ReleaseBuffer(4);
    EXPECT_STREQ(s, "abcd");

    CString t;
    // The length and the terminator are set at once, so filling in exactly three bytes needs no
    // ReleaseBuffer.
    char* q = t.GetBufferSetLength(3);
    memcpy(q, "xyz", 3);
    EXPECT_EQ(t.GetLength(), 3);
    EXPECT_STREQ(t, "xyz");

    // Asking for less than the text keeps the whole text in a block of the text's length.
    CString u("abcdef");
    CString v = u;
    u.GetBuffer(2);
    EXPECT_EQ(u.GetAllocLength(), 6);
    EXPECT_STREQ(u, "abcdef");
}

TEST(CString, ReleaseBufferBeyondTheRoomIsACheck)
{
    ScriptedAlerts alerts;
    alerts.press("OK");
    CString s;
    s.GetBuffer(4);
    s.ReleaseBuffer(50);
    // The length is limited to the room of 4, which keeps the terminator inside the block.
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(alerts.checkCount(), 1u);
}

TEST(CString, NegativeBufferLengthIsACheck)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    CString s("abc");
    // Both calls raise the check and go on as if asked for 0: GetBuffer keeps the text, while
    // GetBufferSetLength cuts it to nothing.
    s.GetBuffer(-5);
    EXPECT_STREQ(s, "abc");
    s.GetBufferSetLength(-1);
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(alerts.checkCount(), 2u);
}

TEST(CString, FormatReservesTheEstimate)
{
    CString s;
    s.Format("%5.1f", 3.14159);
    EXPECT_STREQ(s, "  3.1");
    // Room is reserved from an estimate made from the format and its arguments, so it can exceed
    // the text, here five characters.
    EXPECT_EQ(s.GetAllocLength(), 9);

    CString n;
    n.Format("%s", noText());
    EXPECT_EQ(n.GetAllocLength(), 6);
    EXPECT_STREQ(n, "(null)");

    CString d;
    d.Format("X:%d,Y:%d", 12, -4);
    EXPECT_STREQ(d, "X:12,Y:-4");
    // Five literal characters and 32 for each %d, though the text takes only ten.
    EXPECT_EQ(d.GetAllocLength(), 5 + 32 + 32);

    CString c;
    c.Format("%c%%%-4s|", 'q', "ab");
    EXPECT_STREQ(c, "q%ab  |");
    // In order: 2 for %c, 1 for %%, 4 for the padded "ab" and 1 for the bar. The text itself is
    // seven long.
    EXPECT_EQ(c.GetAllocLength(), 2 + 1 + 4 + 1);
}

TEST(CString, FormatNeverWritesPastItsBuffer)
{
    // Conversions the estimate counts short: the text is measured before it is written.
    CString e;
    e.Format("%E", 1.5e300);
    EXPECT_STREQ(e, "1.500000E+300");
    CString big;
    std::string wide(300, 'w');
    // The precision lets all 300 characters through, and the four of "tail" follow, making 304.
    big.Format("%.300s%s", wide.c_str(), "tail");
    EXPECT_EQ(big.GetLength(), 304);
    CString ll;
    ll.Format("%lld|%ld|%p|%zu", -9000000000000000000LL, 9000000000000000000L, reinterpret_cast<void*>(0x1234),
              static_cast<size_t>(7));
    EXPECT_STREQ(ll, "-9000000000000000000|9000000000000000000|0x1234|7");
    CString ws;
    ws.Format("%ls", L"abcdefgh");
    EXPECT_STREQ(ws, "abcdefgh");
    EXPECT_GE(ws.GetAllocLength(), 8);
}

TEST(CString, FormatMayUseItsOwnText)
{
    CString s("abc");
    // The arguments point into the buffer being replaced, so the result must be complete before
    // the old text is overwritten or freed.
    s.Format("%s-%s", static_cast<const char*>(s), static_cast<const char*>(s));
    EXPECT_STREQ(s, "abc-abc");
}

TEST(CString, FormatByStringId)
{
    CString s;
    // A number in place of the format loads the format text from the string table, and the
    // arguments then fill it in as usual.
    s.Format(0xC00u, 3, 7);
    EXPECT_STREQ(s, "X:3,Y:7");
    CString p;
    p.Format(0x2793u, "/games/orv3");
    EXPECT_STREQ(p, "/games/orv3\\TempUndo");
}

TEST(CString, AFormatEndingInPercentIsACheckAndGivesAnEmptyText)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    CString s("old");
    const char* format = "ab%";
    s.Format(format);
    EXPECT_EQ(alerts.checkCount(), 2u); // the estimate's and the C library's refusal
    // The refused format doesn't leave the old text standing.
    EXPECT_STREQ(s, "");
}
