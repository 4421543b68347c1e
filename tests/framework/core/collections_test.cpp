/*
 * Checks the string array, the pointer array and the pointer list through sizes, capacities, node
 * blocks and the number of string buffers in use. The string tests compare the global buffer count
 * with its value at the start, which exposes leaks and unshared copies. The list tests follow
 * block and free-node counts to see nodes recycled and released. Tests that misuse a container
 * first install ScriptedAlerts, so that the failed checks get an answer.
 */
#include <gtest/gtest.h>

#include "framework/core/afx_string.h"
#include "framework/core/ptr_array.h"
#include "framework/core/ptr_list.h"
#include "framework/core/string_array.h"
#include "tests/support/alert_script.h"

namespace {

TEST(StringArray, GrowsByTheArrayRule)
{
    // The count is global, so the test compares it with this starting value rather than with zero.
    const int blocksBefore = AfxStringBlocksInUse();
    {
        CStringArray a;
        EXPECT_EQ(0, a.Add("zero"));
        EXPECT_EQ(1, a.GetMaxSize());
        a.Add("one");
        EXPECT_EQ(5, a.GetMaxSize());
        for (int i = 2; i < 6; i++)
            a.Add("more");
        // The sixth string finds the 5 slots full and adds the minimum step of 4.
        EXPECT_EQ(9, a.GetMaxSize());
        EXPECT_EQ(6, a.GetSize());
        EXPECT_EQ(5, a.GetUpperBound());
        EXPECT_STREQ("one", a.GetAt(1));
        // Index 8 needs 9 elements, which just fit. Slots 6 and 7 are filled with empty strings,
        // and the full block makes the next Add reallocate.
        a.SetAtGrow(8, "eight");
        EXPECT_EQ(9, a.GetSize());
        EXPECT_TRUE(a[7].IsEmpty());
        EXPECT_STREQ("eight", a[8]);
        a.Add(a[0]);  // an element of its own, while the block moves
        EXPECT_STREQ("zero", a[9]);
    }
    EXPECT_EQ(blocksBefore, AfxStringBlocksInUse());
}

TEST(StringArray, RemoveAtReleasesTheStrings)
{
    const int blocksBefore = AfxStringBlocksInUse();
    CStringArray a;
    a.Add("first");
    a.Add("second");
    a.Add("third");
    // Copying a CString adds a reference, not a buffer, so three buffers exist for four strings.
    const CString shared = a[2];  // shares the third's buffer
    a.RemoveAt(0, 2);
    ASSERT_EQ(1, a.GetSize());
    EXPECT_STREQ("third", a[0]);
    // The first two buffers are gone and the third counts once although two strings hold it. That
    // second holder keeps the text alive through RemoveAll.
    EXPECT_EQ(blocksBefore + 1, AfxStringBlocksInUse());
    a.RemoveAll();
    EXPECT_EQ(0, a.GetMaxSize());
    EXPECT_STREQ("third", shared);
}

TEST(StringArray, CopyAndOutOfRange)
{
    CStringArray a;
    a.Add("x");
    a.Add("y");
    CStringArray b;
    b.Copy(a);
    // Copy replaces and Append adds, giving x, y, x, y.
    b.Append(a);
    ASSERT_EQ(4, b.GetSize());
    EXPECT_STREQ("y", b[3]);
    CStringArray c(b);
    EXPECT_EQ(4, c.GetSize());

    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    EXPECT_TRUE(a.GetAt(2).IsEmpty());
    EXPECT_TRUE(a.GetAt(-1).IsEmpty());
    // Index 1 exists but a count of 2 passes the end; the call is refused, not trimmed.
    a.RemoveAt(1, 2);
    EXPECT_EQ(2, a.GetSize());
    EXPECT_GE(alerts.checkCount(), 2u);
}

TEST(PtrArray, SlotsStartNull)
{
    int values[3] = {};
    CPtrArray a;
    EXPECT_EQ(0, a.Add(&values[0]));
    // Jumps from size 1 to 5, so slots 1 to 3 are made without a value and must read as null.
    a.SetAtGrow(4, &values[2]);
    EXPECT_EQ(4, a.GetUpperBound());
    EXPECT_EQ(&values[0], a.GetAt(0));
    EXPECT_EQ(nullptr, a.GetAt(1));
    EXPECT_EQ(&values[2], a[4]);
    a.SetSize(10);
    EXPECT_EQ(nullptr, a.GetAt(9));

    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    EXPECT_EQ(nullptr, a.GetAt(10));
}

TEST(PtrList, OneNodeRemoveHeadLeavesNothing)
{
    int value = 0;
    CPtrList list(10);
    list.AddTail(&value);
    EXPECT_EQ(1, list.GetBlockCount());
    // The block holds ten nodes and one is in use. Removing the last element gives back the whole
    // block, so the free count falls to 0 rather than rising to 10.
    EXPECT_EQ(9, list.GetFreeCount());
    EXPECT_EQ(&value, list.RemoveHead());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(nullptr, list.GetHeadPosition());
    EXPECT_EQ(nullptr, list.GetTailPosition());
    EXPECT_EQ(0, list.GetBlockCount());
    EXPECT_EQ(0, list.GetFreeCount());
}

TEST(PtrList, BlocksOfTenAreFreedWhenEmpty)
{
    // One more than a block holds, which forces a second block.
    int values[11] = {};
    CPtrList list(10);
    for (int& v : values)
        list.AddTail(&v);
    EXPECT_EQ(11, list.GetCount());
    EXPECT_EQ(2, list.GetBlockCount());
    // Order is kept; the first node of a block is the first taken.
    POSITION pos = list.GetHeadPosition();
    // GetNext returns the element at pos and moves pos on, to null after the tail.
    for (int& v : values)
        EXPECT_EQ(&v, list.GetNext(pos));
    EXPECT_EQ(nullptr, pos);
    while (!list.IsEmpty())
        list.RemoveHead();
    EXPECT_EQ(0, list.GetBlockCount());

    // Recycled nodes are reused before a new block is made.
    list.AddTail(&values[0]);
    list.AddTail(&values[1]);
    // The list still has an element, so the block stays and the removed node waits there for the
    // next AddTail.
    list.RemoveAt(list.Find(&values[0]));
    list.AddTail(&values[2]);
    EXPECT_EQ(1, list.GetBlockCount());
}

TEST(PtrList, FindRemoveAtAndTail)
{
    int a = 0, b = 0;
    CPtrList list;
    // The same pointer is stored twice, so the search with a start position has a second match to
    // find.
    const POSITION first = list.AddTail(&a);
    list.AddTail(&b);
    const POSITION third = list.AddTail(&a);
    EXPECT_EQ(first, list.Find(&a));
    EXPECT_EQ(third, list.Find(&a, first));  // starts after the given node
    EXPECT_EQ(nullptr, list.Find(&a, third));
    EXPECT_EQ(nullptr, list.Find(&list));

    list.RemoveAt(third);  // the tail: its previous node becomes the tail
    EXPECT_EQ(&b, list.GetTail());
    POSITION pos = list.GetTailPosition();
    // GetPrev returns the element at pos and then steps back, so pos ends on the first node.
    EXPECT_EQ(&b, list.GetPrev(pos));
    EXPECT_EQ(first, pos);
    list.RemoveAt(first);
    EXPECT_EQ(&b, list.GetHead());
    // A null position leaves the list as it is.
    list.RemoveAt(nullptr);
    EXPECT_EQ(1, list.GetCount());

    list.AddHead(&a);
    list.InsertAfter(list.GetHeadPosition(), &b);
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(&b, list.GetAt(list.FindIndex(1)));
    list.RemoveAll();
    EXPECT_EQ(0, list.GetBlockCount());
}

TEST(PtrList, EmptyListAccessIsACheckAndNull)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    CPtrList list;
    EXPECT_EQ(nullptr, list.GetHead());
    EXPECT_EQ(nullptr, list.RemoveHead());
    EXPECT_EQ(nullptr, list.RemoveTail());
    // A null position has to give null here instead of being followed.
    POSITION pos = nullptr;
    EXPECT_EQ(nullptr, list.GetNext(pos));
    EXPECT_GE(alerts.checkCount(), 3u);
    EXPECT_EQ(0, list.GetCount());
}

}  // namespace
