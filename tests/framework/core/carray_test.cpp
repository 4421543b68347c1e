/*
 * Tests how CArray grows, shifts, copies, guards its bounds and dumps itself. Plain ints and small
 * records stand for elements that may be moved as raw bytes, while Counted owns heap memory and
 * keeps a static tally of living objects. The fixture clears that tally before a test and requires
 * zero after it, so a test using Counted also checks that constructions and destructions balance.
 * Capacities are compared as exact numbers, so a change in the growth rule shows here.
 */
#include "framework/core/carray.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/core/file.h"
#include "tests/support/alert_script.h"

namespace {

// An element that counts its lives and owns heap storage, so that a raw byte move or a missed
// destruction shows (and the sanitizer run sees any leak or double free).
struct Counted {
    // Raised by the three constructors and lowered by the destructor, across all instances.
    static int alive;
    static int constructed;
    std::string text;  // short-string storage points into the object itself
    int* owned;

    Counted() : owned(new int(0)) { alive++; constructed++; }
    Counted(const Counted& o) : text(o.text), owned(new int(*o.owned)) { alive++; constructed++; }
    // Leaves the source with a null pointer. Such an object may be destroyed or move-assigned to,
    // but copying from it, or copy-assigning to it, would dereference null.
    Counted(Counted&& o) noexcept : text(std::move(o.text)), owned(o.owned) { o.owned = nullptr; alive++; }
    Counted& operator=(const Counted& o)
    {
        text = o.text;
        *owned = *o.owned;
        return *this;
    }
    Counted& operator=(Counted&& o) noexcept
    {
        text = std::move(o.text);
        // The swap hands the old allocation to the source, whose destructor frees it, so nothing
        // leaks and nothing is freed twice.
        std::swap(owned, o.owned);
        return *this;
    }
    ~Counted()
    {
        // The pointer may be null after a move; delete accepts that.
        delete owned;
        alive--;
    }
    // Stores the length of the text in the owned int, so a test can check that both parts of an
    // element travelled together.
    static Counted Make(const char* s)
    {
        Counted c;
        c.text = s;
        *c.owned = static_cast<int>(c.text.size());
        return c;
    }
};
int Counted::alive = 0;
int Counted::constructed = 0;

class CArrayTest : public ::testing::Test {
protected:
    void SetUp() override { Counted::alive = Counted::constructed = 0; }
    // Runs after the locals of the test body are gone. A positive count means an element was not
    // destroyed, a negative one that some were destroyed twice.
    void TearDown() override { EXPECT_EQ(0, Counted::alive); }
};

// Joins the texts in index order, so one comparison covers both order and size.
std::string Texts(const CArray<Counted, Counted&>& a)
{
    std::string s;
    for (int i = 0; i < a.GetSize(); i++)
        s += a.GetAt(i).text;
    return s;
}

TEST_F(CArrayTest, GrowthFollowsTheStepRule)
{
    // A stored step of zero means an eighth of the size, held between 4 and 1024: 10 / 8 is 1 and
    // becomes 4, giving 14; 80 / 8 gives 90; 10000 / 8 is 1250 and becomes 1024, giving 11024.
    struct Case {
        int fullSize;  // a full block of this size (max == size)
        int growBy;
        int expectedMax;  // after one more element
    } cases[] = {
        {1, 0, 5},  // minimum step 4
        {10, 0, 14},
        {80, 0, 90},  // 80/8
        {10000, 0, 11024},  // step capped at 1024
        {9000, 0, 10024},
        {10, 2, 12},  // the stored step
        {10, 1, 11},
    };
    for (const Case& c : cases) {
        CArray<int, int> a;
        // The first allocation is exact, so the block is full and the next element has to make it
        // grow.
        a.SetSize(c.fullSize, c.growBy);
        ASSERT_EQ(c.fullSize, a.GetMaxSize());
        a.SetAtGrow(c.fullSize, 7);
        EXPECT_EQ(c.fullSize + 1, a.GetSize()) << c.fullSize;
        EXPECT_EQ(c.expectedMax, a.GetMaxSize()) << c.fullSize << " step " << c.growBy;
        EXPECT_EQ(7, a[c.fullSize]);
        EXPECT_EQ(0, a[c.fullSize - 1]);  // new elements start zero
    }

    CArray<int, int> a;
    a.SetAtGrow(0, 1);
    EXPECT_EQ(1, a.GetMaxSize());  // the first block is exactly the size asked for
    // One eighth of 1 is 0, so the minimum step of 4 applies. The jump to 100 then passes 5 + 4
    // and is taken as it is.
    a.SetAtGrow(1, 2);
    EXPECT_EQ(5, a.GetMaxSize());
    a.SetSize(100);  // a jump beyond max + step takes the new size
    EXPECT_EQ(100, a.GetMaxSize());
}

TEST_F(CArrayTest, ShrinkKeepsTheBlockAndZeroFrees)
{
    CArray<Counted, Counted&> a;
    a.SetSize(5);
    EXPECT_EQ(5, Counted::alive);
    // The two elements cut off are destroyed at once, though their slots stay allocated.
    a.SetSize(3);
    EXPECT_EQ(3, Counted::alive);
    EXPECT_EQ(3, a.GetSize());
    EXPECT_EQ(5, a.GetMaxSize());
    a.SetSize(0);
    EXPECT_EQ(0, Counted::alive);
    EXPECT_EQ(0, a.GetMaxSize());
    EXPECT_EQ(nullptr, a.GetData());
}

TEST_F(CArrayTest, GrowingRelocatesElementsThatPointIntoThemselves)
{
    CArray<Counted, Counted&> a;
    // Ten elements take the block through 1, 5, 9 and 13 slots, so living elements move three
    // times. One-letter texts sit inside the string object, and a raw byte copy would leave them
    // pointing into the old block.
    const char* words[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    for (const char* w : words) {
        Counted c = Counted::Make(w);
        a.Add(c);
    }
    EXPECT_EQ("abcdefghij", Texts(a));
    for (int i = 0; i < a.GetSize(); i++)
        EXPECT_EQ(1, *a[i].owned);
    EXPECT_EQ(10, Counted::alive);
}

TEST_F(CArrayTest, RemoveAtClosesTheGap)
{
    CArray<Counted, Counted&> a;
    for (const char* w : {"a", "b", "c", "d", "e"}) {
        Counted c = Counted::Make(w);
        a.Add(c);
    }
    const int maxBefore = a.GetMaxSize();
    a.RemoveAt(1, 2);
    EXPECT_EQ("ade", Texts(a));
    EXPECT_EQ(3, Counted::alive);
    EXPECT_EQ(maxBefore, a.GetMaxSize());
    a.RemoveAt(2);
    EXPECT_EQ("ad", Texts(a));
    // A count of zero is accepted and changes nothing.
    a.RemoveAt(0, 0);
    EXPECT_EQ("ad", Texts(a));

    // Plain values move as one block, overlapping.
    CArray<int, int&> ints;
    for (int i = 0; i < 10; i++)
        ints.SetAtGrow(i, i);
    // Seven ints move down by two places, so source and target overlap and a plain forward memcpy
    // would not be allowed.
    ints.RemoveAt(1, 2);
    ASSERT_EQ(8, ints.GetSize());
    const int expected[] = {0, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(expected[i], ints[i]);
}

TEST_F(CArrayTest, InsertAtShiftsUp)
{
    CArray<Counted, Counted&> a;
    for (const char* w : {"a", "b", "c"}) {
        Counted c = Counted::Make(w);
        a.Add(c);
    }
    Counted x = Counted::Make("x");
    a.InsertAt(1, x, 2);
    EXPECT_EQ("axxbc", Texts(a));
    // The argument refers to the "c" at index 4, which the shift itself moves. Its value must be
    // secured before that, or another element would be inserted.
    a.InsertAt(0, a[4]);  // an element of the array itself
    EXPECT_EQ("caxxbc", Texts(a));
}

TEST_F(CArrayTest, AddingAnOwnElementSurvivesTheGrowth)
{
    CArray<Counted, Counted&> a;
    Counted c = Counted::Make("first");
    a.Add(c);
    for (int i = 0; i < 20; i++)
        a.Add(a[0]);  // the block moves while the argument points into it
    ASSERT_EQ(21, a.GetSize());
    for (int i = 0; i < a.GetSize(); i++)
        EXPECT_EQ("first", a[i].text);
}

TEST_F(CArrayTest, CopyAndValueSemantics)
{
    CArray<Counted, Counted&> a;
    for (const char* w : {"p", "q"}) {
        Counted c = Counted::Make(w);
        a.Add(c);
    }
    CArray<Counted, Counted&> b;
    // Copy has to replace these five elements, not add to them.
    b.SetSize(5);
    b.Copy(a);
    EXPECT_EQ("pq", Texts(b));
    EXPECT_NE(a[0].owned, b[0].owned);  // a real copy, not a shared pointer

    CArray<Counted, Counted&> c(a);
    CArray<Counted, Counted&> d(std::move(c));
    EXPECT_EQ("pq", Texts(d));
    EXPECT_EQ(0, c.GetSize());
    // The two elements d held before must be destroyed. Then a, b and d hold two each and the
    // moved-from c none, which makes six.
    d = b;
    EXPECT_EQ("pq", Texts(d));
    EXPECT_EQ(6, Counted::alive);
}

TEST_F(CArrayTest, FailedChecksLeaveTheArrayAlone)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    CArray<Counted, Counted&> a;
    for (const char* w : {"a", "b", "c"}) {
        Counted c = Counted::Make(w);
        a.Add(c);
    }
    // The range 2 to 6 passes the end of three elements; the call is refused as a whole, so not
    // even the last one goes.
    a.RemoveAt(2, 5);  // past the end
    a.RemoveAt(-1);
    a.SetSize(-1);
    Counted z = Counted::Make("z");
    a.SetAtGrow(-1, z);
    a.SetAt(3, z);
    EXPECT_EQ("abc", Texts(a));
    EXPECT_EQ(3, a.GetSize());

    // Out-of-range access answers a fresh scratch element, never memory outside the block.
    Counted& scratch = a.ElementAt(7);
    EXPECT_TRUE(scratch.text.empty());
    scratch.text = "scribble";
    EXPECT_TRUE(a[-1].text.empty());
    EXPECT_EQ("abc", Texts(a));
    // A lower bound, because calls that fail at the same check may share one alert.
    EXPECT_GE(alerts.checkCount(), 5u);
}

TEST_F(CArrayTest, NewElementsAreZeroThenDefault)
{
    struct Record {
        int a;
        char name[8];
        double d;
    };
    CArray<Record, Record&> a;
    a.SetSize(2);
    a[0].a = 5;
    // Drops element 1 so that growing again has to clear it anew, while element 0 keeps its 5.
    a.SetSize(1);
    a.SetSize(3);
    EXPECT_EQ(5, a[0].a);
    for (int i = 1; i < 3; i++) {
        EXPECT_EQ(0, a[i].a);
        EXPECT_EQ('\0', a[i].name[7]);
        EXPECT_EQ(0.0, a[i].d);
    }

    struct WithDefaults {
        int zero;
        int seven = 7;
    };
    CArray<WithDefaults, WithDefaults&> b;
    b.SetSize(1);
    // The memory is zeroed first and the default constructor runs after it. In the other order the
    // 7 would be wiped out.
    EXPECT_EQ(0, b[0].zero);
    EXPECT_EQ(7, b[0].seven);
}

TEST_F(CArrayTest, DumpWritesTheCount)
{
    const char* path = "carray_dump.txt";
    {
        CFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        CDumpContext dc(&file);
        CArray<int, int> a;
        a.SetSize(3);
        a.Dump(dc);
        // A depth above zero adds one newline after the text, hence the empty line at the end of
        // the expected output.
        dc.SetDepth(1);
        a.Dump(dc);
        file.Close();
    }
    FILE* f = fopen(path, "rb");
    ASSERT_NE(nullptr, f);
    char buf[64] = {};
    // The byte count from fread gives the length of the string, so the comparison does not depend
    // on a terminator in the file.
    const size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    remove(path);
    EXPECT_EQ("with 3 elements\nwith 3 elements\n\n", std::string(buf, n));
}

}  // namespace
