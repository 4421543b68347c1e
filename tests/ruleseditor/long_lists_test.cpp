// Sections with long lists of records: what a load costs is counted (allocations and the bytes
// they ask for), so a list that is moved again and again as it grows, or a table grown entry by
// entry, shows however fast the machine.
#include <gtest/gtest.h>

#include "ruleseditor/panes/governments/governmental_modifiers.h"
#include "tests/ruleseditor/rules_test_support.h"
#include "tests/support/allocation_counter.h"

namespace
{

// A section of nCount records that are no more than their length word (every member default).
std::string EmptyRecords(const char (&tag)[5], int nCount)
{
    ByteBuilder bytes;
    bytes.header(tag, nCount);
    for (int i = 0; i < nCount; ++i)
        bytes.u32(0);
    return bytes.str();
}

// A list that doubles passes a sixteenth of its final size four times; a load may hold three
// lists of the records at once (the unit types' records as read, merged, and the page's).
constexpr size_t kMostLargeBlocks = 3 * (4 + 1);

}  // namespace

TEST(LongRulesListsTest, ListsAreSizedOnceNotMovedAgainAndAgain)
{
    constexpr int kCount = 20000;
    struct Case
    {
        const char* what;
        std::string bytes;
        size_t recordSize;
        int (*count)(CPropSheetRules&);
    };
    const Case cases[] = {
        {"improvements", EmptyRecords("BLDG", kCount), sizeof(Building),
         [](CPropSheetRules& s) { return s.m_pageBuildings.GetRecordCount(); }},
        {"unit types", EmptyRecords("PRTO", kCount), sizeof(Proto),
         [](CPropSheetRules& s) { return s.m_pageUnits.GetRecordCount(); }},
        {"advances", EmptyRecords("TECH", kCount), sizeof(Tech),
         [](CPropSheetRules& s) { return s.m_pageTechs.GetRecordCount(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RulesDocument doc;
        const size_t nListBytes = size_t(kCount) * c.recordSize;
        size_t nLarge = 0, nBytes = 0;
        {
            AllocationCounter counted(nListBytes / 16);
            ASSERT_EQ(doc.load(c.bytes), SECTIONLOAD_END);
            nLarge = counted.largeAllocations();
            nBytes = counted.bytes();
        }
        EXPECT_EQ(c.count(doc.sheet()), kCount);
        // Grown by at most 1,024 records a step, the list of 20,000 is moved some thirty times
        // past a sixteenth of its size and asks for twelve times its size in all.
        EXPECT_LE(nLarge, kMostLargeBlocks) << "blocks of a sixteenth of the list or more";
        EXPECT_LE(nBytes, 10 * nListBytes);
    }
}

TEST(LongRulesListsTest, GovernmentTablesAreGrownOnceToTheListsLength)
{
    // Governments whose tables hold no entry: each is padded to one entry per government.
    constexpr int kCount = 400;
    RulesDocument doc;
    const std::string bytes = EmptyRecords("GOVT", kCount);
    size_t nAllocations = 0;
    {
        AllocationCounter counted;
        ASSERT_EQ(doc.load(bytes), SECTIONLOAD_END);
        nAllocations = counted.allocations();
    }
    const auto& records = doc.sheet().m_pageGovernment.GetRecords();
    ASSERT_EQ(records.GetSize(), kCount);
    for (int i : {0, kCount / 2, kCount - 1})
    {
        EXPECT_EQ(records[i].getNumGovernmentTypes(), kCount);
        EXPECT_EQ(GovernmentModifierBribe(records[i], kCount - 1), 0);
    }
    // Entry by entry, every table is made anew once per entry: 160,000 allocations.
    EXPECT_LT(nAllocations, size_t(20 * kCount));
}

TEST(LongRulesListsTest, ListsTooLongToPadKeepTheirTablesAsTheFileHoldsThem)
{
    // Padded, 5,000 governments of four bytes each (20 KB) would ask for 300 MB of tables.
    constexpr int kCount = CPropPageGovernment::kMostPaddedGovernments + 904;
    RulesDocument doc;
    const std::string bytes = EmptyRecords("GOVT", kCount);
    size_t nBytes = 0;
    {
        AllocationCounter counted;
        ASSERT_EQ(doc.load(bytes), SECTIONLOAD_END);
        nBytes = counted.bytes();
    }
    auto& records = doc.sheet().m_pageGovernment.GetRecords();
    ASSERT_EQ(records.GetSize(), kCount);
    EXPECT_LT(nBytes, size_t(kCount) * (sizeof(GovernmentType) * 4 + 1024));
    GovernmentType& last = records.ElementAt(kCount - 1);
    EXPECT_EQ(last.getNumGovernmentTypes(), 0);
    EXPECT_EQ(GovernmentModifierBribe(last, 0), 0);
    EXPECT_FALSE(StoreGovernmentModifierBribe(last, 0, 50));
}
