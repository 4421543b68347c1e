/*
 * Checks GovernmentType, whose record has a variable part: a table with one entry of three words
 * for each government. A count before the table gives its size, and 68 bytes of further fields
 * follow it. head and tail build the payload around the entries, so a test can announce one count
 * and supply another. The other tests cover growing and shrinking the table, the ownership of its
 * memory in copies and moves, and the titles. Every government's table has to change together with
 * the list, because entries are found by position.
 */
#include "gamedata/governmenttype.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"
#include "tests/support/allocation_counter.h"

namespace {

// The payload up to and including N, with the given N.
ByteBuilder head(int32_t n)
{
    // Six words and the two names take 120 bytes, the four title pairs 256, and four more words
    // bring the count to payload offset 392.
    return ByteBuilder().i32(1).i32(0).i32(1).i32(7).i32(0).i32(1)
        .text("Republic", 64).text("GOVT_Rep", 32)
        .text("Consul", 32).text("Consula", 32).zeros(192)
        .i32(2).i32(3).i32(2).i32(0)
        .i32(n);
}

// Everything after the modifier entries (68 bytes).
ByteBuilder& tail(ByteBuilder& b)
{
    // Appends to the builder passed in and returns the same one, so a second call on it adds
    // another 68 bytes.
    return b.i32(1).i32(30).i32(4).i32(2).i32(1).i32(9).i32(8).i32(3).i32(11).i32(12).i32(13)
        .i32(-1).i32(1).i32(2).i32(3).i32(4).i32(2);
}

TEST(GovernmentType, DefaultSavesTheDocumentedRecord)
{
    const Bytes b = savedBytes(GovernmentType());
    ASSERT_EQ(b.size(), 468u);
    // With no entries the payload is 392 + 4 + 68 = 464 bytes.
    EXPECT_EQ(i32At(b, 0), 464);
    EXPECT_EQ(Bytes(b.begin() + 4, b.begin() + 4 + 376), Bytes(376, 0));
    const int32_t expected[] = {0, -1, 1, 1, 0, 0, 0, 0, 0, 0, -1, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(i32At(b, 4 + 376 + 4 * i), expected[i]) << "payload offset " << 376 + 4 * i;
}

TEST(GovernmentType, FullRecordRoundTripsAndSurplusIsSkipped)
{
    // An entry is a reserved word, the bribe modifier and the resistance modifier, in that order.
    ByteBuilder b = head(2).i32(77).i32(-50).i32(20).i32(0).i32(100).i32(-100);
    expectFaithfulRecord<GovernmentType>(tail(b));

    GovernmentType g;
    // The builder already ends in a tail, so this record has a second one behind it. Load reads
    // the first and has to leave the other 68 bytes alone.
    ASSERT_EQ(loadFrom(g, tail(b).record()), 0);
    EXPECT_STREQ(g.getTitle(0, GENDER_FEMALE), "Consula");
    EXPECT_EQ(g.getNumGovernmentTypes(), 2);
    EXPECT_EQ(g.getModifierReserved(0), 77);
    EXPECT_EQ(g.getModifierBribe(0), -50);
    EXPECT_EQ(g.getModifierResistance(1), -100);
    EXPECT_EQ(g.m_nWarWeariness, 2);
    EXPECT_EQ(g.getSupportBonus(POP_METROPOLIS), 3);
}

TEST(GovernmentType, AddAndRemoveKeepEveryTableInStep)
{
    // One government with a one-entry table; the editor's add: size the new one's table to the
    // old count, then every government grows by one.
    std::vector<GovernmentType> govts(1);
    govts[0].setNumGovernmentTypes(1, true);
    for (int added = 0; added < 2; ++added) {
        GovernmentType fresh;
        // The new government starts with the old count, so that the loop below brings it and the
        // others to the same size.
        fresh.setNumGovernmentTypes(int(govts.size()), true);
        govts.push_back(fresh);
        for (GovernmentType& g : govts)
            g.addGovernmentType(0, 0);
    }
    for (GovernmentType& g : govts) {
        ASSERT_EQ(g.getNumGovernmentTypes(), 3);
        for (int j = 0; j < 3; ++j)
            g.setModifierBribe(j, 10 * j);
    }
    // The list and the tables must drop the same index. After entry 1 is gone, the bribes 0 and 20
    // remain in each table.
    govts.erase(govts.begin() + 1);
    for (GovernmentType& g : govts)
        g.remGovernmentType(1);
    for (const GovernmentType& g : govts) {
        ASSERT_EQ(g.getNumGovernmentTypes(), 2);
        EXPECT_EQ(g.getModifierBribe(0), 0);
        EXPECT_EQ(g.getModifierBribe(1), 20);
        // Two entries of 12 bytes add 24 to the empty record.
        EXPECT_EQ(savedBytes(g).size(), 468u + 24u);
    }
    govts[0].remGovernmentType(0);
    govts[0].remGovernmentType(0);
    // Removing the last entry must also give up the table.
    EXPECT_FALSE(govts[0].hasTable());
}

TEST(GovernmentType, AddAndRemoveClampAndMoveOnlyTheModifiers)
{
    GovernmentType g;
    ByteBuilder b = head(2).i32(42).i32(5).i32(6).i32(43).i32(7).i32(8);
    ASSERT_EQ(loadFrom(g, tail(b).record()), 0);
    EXPECT_EQ(g.getModifierReserved(0), 42);  // loaded as stored
    // Both arguments are brought into -100 to 100 before they are stored.
    g.addGovernmentType(150, -150);
    EXPECT_EQ(g.getModifierBribe(2), 100);
    EXPECT_EQ(g.getModifierResistance(2), -100);
    // A rebuilt table starts its reserved words at 0, as the format's writers leave them.
    EXPECT_EQ(g.getModifierReserved(0), 0);
    EXPECT_EQ(g.getModifierBribe(0), 5);
    EXPECT_EQ(g.getModifierResistance(1), 8);

    // Loading again restores the reserved words 42 and 43, so the removal starts from stored
    // values. Entry 1 then moves to position 0 with its modifiers but without its reserved word.
    ASSERT_EQ(loadFrom(g, tail(b).record()), 0);
    g.remGovernmentType(0);
    EXPECT_EQ(g.getModifierBribe(0), 7);
    EXPECT_EQ(g.getModifierReserved(0), 0);
}

TEST(GovernmentType, TitlesSplitAtTheFirstSlash)
{
    GovernmentType g;
    g.addTitle("King/Queen");
    g.addTitle("Chief");
    // The split has to come before the cut: the first part is longer than a title field, yet the
    // text after the slash must still arrive whole, including its second slash.
    std::string strLong(40, 'M');
    strLong += "/F/G";
    g.addTitle(strLong.c_str());
    ASSERT_EQ(g.getNumActiveTitles(), 3);
    EXPECT_STREQ(g.getTitle(0, GENDER_MALE), "King");
    EXPECT_STREQ(g.getTitle(0, GENDER_FEMALE), "Queen");
    EXPECT_STREQ(g.getTitle(1, GENDER_MALE), "Chief");
    EXPECT_STREQ(g.getTitle(1, GENDER_FEMALE), "");
    EXPECT_EQ(std::string(g.getTitle(2, GENDER_MALE)), std::string(31, 'M'));
    EXPECT_STREQ(g.getTitle(2, GENDER_FEMALE), "F/G");

    g.resetTitles();
    EXPECT_EQ(g.getNumActiveTitles(), 0);
    const Bytes b = savedBytes(g);
    // The first title starts at payload offset 120. Reset clears only its first byte, so "King"
    // leaves 'i', 'n', 'g' behind.
    EXPECT_EQ(Bytes(b.begin() + 4 + 120, b.begin() + 4 + 124), (Bytes{0, 'i', 'n', 'g'}));
}

TEST(GovernmentType, CopiesOwnTheirTables)
{
    // The source lives on the heap so that it can be destroyed before the copies are read. A copy
    // that shared its table would then point to freed memory.
    auto src = std::make_unique<GovernmentType>();
    src->setNumGovernmentTypes(3, true);
    src->setModifierResistance(2, 9);
    src->setName("Monarchy");
    GovernmentType copy(*src);
    GovernmentType assigned;
    // The target starts with a larger table, so the assignment has to replace it and take over the
    // size of 3.
    assigned.setNumGovernmentTypes(5, true);
    assigned = *src;
    src.reset();
    for (const GovernmentType* g : {&copy, &assigned}) {
        EXPECT_EQ(g->getNumGovernmentTypes(), 3);
        EXPECT_EQ(g->getModifierResistance(2), 9);
        EXPECT_STREQ(g->getName(), "Monarchy");
    }
    GovernmentType& self = assigned;
    // Assigning an object to itself must not free the table before it is copied.
    assigned = self;
    EXPECT_EQ(assigned.getModifierResistance(2), 9);

    // A record that only counts its entries copies and saves as one holding default entries.
    GovernmentType borrowed;
    // With false the record knows its count but has no table of its own.
    borrowed.setNumGovernmentTypes(2, false);
    EXPECT_TRUE(borrowed.isTableBorrowed());
    GovernmentType fromBorrowed(borrowed);
    EXPECT_FALSE(fromBorrowed.isTableBorrowed());
    EXPECT_EQ(fromBorrowed.getModifierBribe(1), 0);
    EXPECT_EQ(savedBytes(borrowed), savedBytes(fromBorrowed));
    EXPECT_EQ(savedBytes(borrowed).size(), 468u + 24u);
    // Adding an entry needs real storage, so the record ends up with three entries, the last
    // holding the new modifiers.
    borrowed.addGovernmentType(3, 4);
    EXPECT_EQ(borrowed.getNumGovernmentTypes(), 3);
    EXPECT_EQ(borrowed.getModifierBribe(2), 3);
}

TEST(GovernmentType, MovesHandTheTableOver)
{
    GovernmentType src;
    src.setNumGovernmentTypes(2, true);
    src.setModifierBribe(1, 33);
    src.setName("Despotism");
    // The bytes are taken before the move, so the source is not needed afterwards.
    const Bytes stored = savedBytes(src);
    GovernmentType moved(std::move(src));
    EXPECT_EQ(savedBytes(moved), stored);
    GovernmentType target;
    // The target has a table of its own, which the move assignment must replace.
    target.setNumGovernmentTypes(4, true);
    target = std::move(moved);
    EXPECT_EQ(target.getModifierBribe(1), 33);
    EXPECT_EQ(savedBytes(target), stored);
    std::vector<GovernmentType> list(3);
    list[1] = target;
    // The erase shifts list[1] to position 0, and the resize to 20 moves the elements to new
    // storage. The record has to come through both unchanged.
    list.erase(list.begin());
    list.resize(20);
    EXPECT_EQ(savedBytes(list[0]), stored);
}

TEST(GovernmentType, EntriesThatDoNotFitLeaveZeroEntries)
{
    // Ten entries announced (120 bytes), only the 68-byte tail present: the table is empty (the
    // rules list pads it to one entry per government) and the tail is read from where the
    // entries would start. An earlier table does not survive the load either.
    ByteBuilder b = head(10);
    GovernmentType g;
    g.setNumGovernmentTypes(3, true);
    ASSERT_EQ(loadFrom(g, tail(b).record()), 0);
    EXPECT_EQ(g.getNumGovernmentTypes(), 0);
    EXPECT_FALSE(g.hasTable());
    // The first word of the tail lands in the first field after the table, which shows that no
    // bytes were consumed for the missing entries.
    EXPECT_EQ(g.m_nHurryMethod, 1);
    EXPECT_EQ(g.m_nWarWeariness, 2);
}

TEST(GovernmentType, TablesClaimingEntriesTheRecordLacksCostNoMemory)
{
    // Record after record claiming 4,096 entries (48 KB each) and holding none: the memory the
    // loads set aside follows the bytes, not the counts.
    constexpr int kRecords = 200;
    Bytes file;
    for (int i = 0; i < kRecords; ++i) {
        // The count is the largest one accepted as plausible, so only a comparison with the
        // remaining bytes can reject it.
        ByteBuilder b = head(RecordReader::kMaxPlausibleCount);
        const Bytes record = tail(b).record();
        file.insert(file.end(), record.begin(), record.end());
    }
    MemFile f(file);
    std::vector<GovernmentType> governments(kRecords);
    // Declared after the file and the vector are built, to keep their memory out of the figure.
    AllocationCounter counted;
    for (GovernmentType& g : governments)
        ASSERT_EQ(g.load(f), 0);
    // The limit is 1 KB per record, far below the 4,096 * 12 = 49,152 bytes that each count
    // claims.
    EXPECT_LT(counted.bytes(), size_t(kRecords) * 1024) << "allocated per claimed entry";
    for (const GovernmentType& g : governments) {
        EXPECT_EQ(g.getNumGovernmentTypes(), 0);
        EXPECT_EQ(g.m_nWarWeariness, 2);
    }
}

TEST(GovernmentType, BadCountsAndTitleCountsAreBroughtIntoRange)
{
    struct Case { int32_t n, titles; int expectedN, expectedTitles; };
    // A count that is negative or too large gives an empty table. Title counts are brought into 0
    // to 4, so 7 becomes 4 and -2 becomes 0.
    for (const Case c : {Case{-1, 7, 0, 4}, Case{INT_MIN, -2, 0, 0}, Case{INT_MAX, 4, 0, 4}, Case{0, 1, 0, 1}}) {
        ByteBuilder b = head(c.n).i32(0).i32(0).i32(0).i32(0).i32(c.titles);
        GovernmentType g;
        ASSERT_EQ(loadFrom(g, b.record()), 0);
        EXPECT_EQ(g.getNumGovernmentTypes(), c.expectedN) << c.n;
        EXPECT_EQ(g.getNumActiveTitles(), c.expectedTitles) << c.titles;
        // The record ends right after the title count, so the rate cap keeps its default of 5.
        EXPECT_EQ(g.m_nRateCap, 5);
    }
}

TEST(GovernmentType, RecordEndingInsideTheSupportGroupKeepsAllFive)
{
    ByteBuilder b = head(0).i32(1).i32(30).i32(4).i32(2).i32(1).i32(9).i32(8).i32(3).i32(11).i32(12).i32(13)
                          .i32(-1).i32(1).i32(2).i32(3);  // 16 of the 20 bytes
    GovernmentType g;
    // The five words of the support group are read together or not at all. With 16 of 20 bytes
    // present, even the first four keep their defaults, while the spare words before them are
    // loaded.
    ASSERT_EQ(loadFrom(g, b.record()), 0);
    EXPECT_EQ(g.m_anSpare[2], 13);
    EXPECT_EQ(g.m_nFreeUnits, 0);
    EXPECT_EQ(g.getSupportBonus(POP_TOWN), 0);
    EXPECT_EQ(g.getSupportBonus(POP_METROPOLIS), 0);
    EXPECT_EQ(g.m_nCostPerUnit, 0);
}

TEST(GovernmentTypeDeathTest, ChecksThatMatter)
{
    GovernmentType g;
    EXPECT_DEATH(g.setNumGovernmentTypes(-1, true), "nNumTypes >= 0");
    // A new record has no table, so the pointer check stops the call before the index is looked
    // at.
    EXPECT_DEATH(g.getModifierBribe(0), "m_pgmGovernmentalModifiers != NULL");
    g.setNumGovernmentTypes(1, true);
    EXPECT_DEATH(g.setModifierBribe(1, 0), "type < m_nNumGovernmentTypes");
    EXPECT_DEATH(g.setSupportBonus(PopLevelType(-1), 0), "pop_level >= 0");
    // Fills all title slots, so that the next addTitle goes past the end.
    for (int i = 0; i < GOVT_TITLE_MAX; ++i)
        g.addTitle("T");
    EXPECT_DEATH(g.addTitle("T"), "getNumActiveTitles\\(\\) < GOVT_TITLE_MAX");
}

}  // namespace
