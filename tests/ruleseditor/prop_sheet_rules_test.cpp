/*
 * Drives the rules sheet through a helper document: byte strings built in memory are loaded, and
 * the tests compare the outcome code, the file position left behind and the records on the pages.
 * Saved bytes are listed back as section summaries to check their order and counts. Other tests
 * send messages with a CMessageData block, through the document or straight to the sheet, and look
 * at both the return value and the answer buffer. Each test makes its own RulesDocument, because a
 * load replaces page records and leaves loaded marks that last until they are cleared.
 */
#include "ruleseditor/sheet/prop_sheet_rules.h"

#include <gtest/gtest.h>

#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "tests/ruleseditor/rules_test_support.h"

namespace {

using Chunk = CScenarioChunk;

std::vector<std::string> Tags(const std::vector<SectionSummary>& sections)
{
    std::vector<std::string> tags;
    for (const SectionSummary& s : sections)
        tags.push_back(s.tag);
    return tags;
}

// An experience level's full record.
ByteBuilder ExperienceRecord(const char* name, int hp, int retreat)
{
    // The name is padded to 32 bytes, so with the two integers the record is 40 bytes long.
    return ByteBuilder().text(name, 32).i32(hp).i32(retreat);
}

TEST(RulesSheetTest, SavesTheSixteenSectionsInFileOrderWithWorkerJobsBeforeTerrain)
{
    RulesDocument doc;
    const std::vector<SectionSummary> sections = ListSections(doc.save());
    EXPECT_EQ(Tags(sections), (std::vector<std::string>{"BLDG", "CTZN", "CULT", "DIFF", "ERAS", "ESPN", "EXPR", "GOOD",
                                                        "GOVT", "RULE", "PRTO", "RACE", "TECH", "TFRM", "TERR", "WSIZ"}));
    // The built-in records of a new document.
    const std::vector<int32_t> counts = {0, 0, 0, 6, 0, 9, 4, 0, 0, 1, 0, 0, 0, 9, 12, 5};
    for (size_t i = 0; i < sections.size(); ++i)
        EXPECT_EQ(sections[i].count, counts[i]) << sections[i].tag;

    // The argument is a mask of section bits: one bit writes that section alone, and an empty mask
    // writes no bytes at all.
    EXPECT_EQ(Tags(ListSections(doc.save(Chunk::SUBCHUNK_WSIZ))), (std::vector<std::string>{"WSIZ"}));
    EXPECT_EQ(doc.save(0), "");
}

TEST(RulesSheetTest, EverySectionNamesItsOwnPageByTagAndBit)
{
    RulesDocument doc;
    // Collects the bits seen so far. A section that reused a bit would fail the zero check in the
    // loop, and a gap would leave the final value short of 0xFFFF.
    uint32_t dwBits = 0;
    for (const CPropSheetRules::SSection& section : CPropSheetRules::Sections())
    {
        CRulesPage* pPage = doc.sheet().GetRulesPage(section.ePage);
        ASSERT_NE(pPage, nullptr);
        EXPECT_EQ(pPage->GetTag(), section.dwTag);
        EXPECT_EQ(doc.sheet().GetPageOfTag(section.dwTag), pPage);
        EXPECT_EQ(dwBits & section.dwBit, 0u);
        dwBits |= section.dwBit;
    }
    EXPECT_EQ(dwBits, 0xFFFFu);
    EXPECT_EQ(doc.sheet().GetPageCount(), 16);
    EXPECT_EQ(CPropSheetRules::QueryOrder().size(), 16u);
}

TEST(RulesSheetTest, OneLoadReadsConsecutiveRulesSectionsAndStopsAtTheWorldsSection)
{
    RulesDocument doc;
    ByteBuilder file;
    file.header("BLDG", 0).header("CTZN", 0);
    // Taken before the world's header is appended, so it is the offset of the first byte of that
    // tag. A declined load has to leave the file there for the next reader to see the whole
    // section.
    const long nWorldAt = static_cast<long>(file.size());
    file.header("WCHR", 1).record(ByteBuilder().i32(0));
    long nPosition = -1;
    EXPECT_EQ(doc.load(file.str(), 3, 8, Chunk::SUBCHUNK_ALL, &nPosition), SECTIONLOAD_DECLINED);
    EXPECT_EQ(nPosition, nWorldAt);
    // Loaded answers whether at least one of the asked sections was read, not whether all were:
    // the full mask is true here although GOOD never came.
    EXPECT_TRUE(doc.sheet().Loaded(Chunk::SUBCHUNK_ALL));
    EXPECT_TRUE(doc.sheet().Loaded(Chunk::SUBCHUNK_BLDG));
    EXPECT_TRUE(doc.sheet().Loaded(Chunk::SUBCHUNK_CTZN));
    EXPECT_FALSE(doc.sheet().Loaded(Chunk::SUBCHUNK_GOOD));
    doc.sheet().ClearLoaded();
    EXPECT_FALSE(doc.sheet().Loaded(Chunk::SUBCHUNK_ALL));
}

TEST(RulesSheetTest, AnUnrequestedSectionIsDeclinedAndItsPageKeepsItsRecords)
{
    RulesDocument doc;
    ByteBuilder file;
    file.header("EXPR", 1).record(ExperienceRecord("Green", 3, 5));
    long nPosition = -1;
    // The section itself is well formed; taking its bit out of the mask is what declines it. The
    // position goes back to 0, before the tag, and the four built-in levels stay.
    EXPECT_EQ(doc.load(file.str(), 3, 8, Chunk::SUBCHUNK_ALL & ~Chunk::SUBCHUNK_EXPR, &nPosition),
              SECTIONLOAD_DECLINED);
    EXPECT_EQ(nPosition, 0);
    EXPECT_EQ(doc.sheet().m_pageExperience.GetRecordCount(), 4);
    EXPECT_FALSE(doc.sheet().Loaded(Chunk::SUBCHUNK_ALL));
}

TEST(RulesSheetTest, TheEndOfTheFileAfterASectionEndsTheLoad)
{
    RulesDocument doc;
    ByteBuilder file;
    file.header("EXPR", 1).record(ExperienceRecord("Green", 3, 5));
    EXPECT_EQ(doc.load(file.str()), SECTIONLOAD_END);
    // A section replaces the list instead of adding to it: four built-in levels become the one
    // that was read.
    EXPECT_EQ(doc.sheet().m_pageExperience.GetRecordCount(), 1);
    EXPECT_STREQ(doc.sheet().m_pageExperience.GetRecords()[0].getName(), "Green");
    // Stray bytes shorter than a tag end it the same way.
    file.raw("EX");
    EXPECT_EQ(doc.load(file.str()), SECTIONLOAD_END);
    EXPECT_EQ(doc.load(""), SECTIONLOAD_END);
}

// Malformed framing is refused, never sized from or read past.
TEST(RulesSheetTest, MalformedSectionsAreRefused)
{
    struct Case
    {
        const char* what;
        ByteBuilder bytes;
    };
    // Each case breaks one length or count. WSIZ promises three records, which need at least
    // twelve bytes for their length words, but eight follow. The first RULE record is empty and
    // fine; the second claims 100 bytes that are not there, so a record that is merely skipped
    // must be checked too.
    const Case cases[] = {
        {"negative count", ByteBuilder().header("EXPR", -1)},
        {"count the file cannot hold", ByteBuilder().header("WSIZ", 3).u32(0).u32(0)},
        {"huge count", ByteBuilder().header("TERR", 0x7FFFFFFF).u32(0)},
        {"count cut off", ByteBuilder().tag("DIFF").raw("\x01\x00")},
        {"record longer than the file", ByteBuilder().header("ESPN", 1).u32(232).text("Build", 20)},
        {"culture words cut off", ByteBuilder().tag("CULT").i32(5)},
        {"rules record skipped past the end", ByteBuilder().header("RULE", 2).record(ByteBuilder()).u32(100)},
        {"negative rules count", ByteBuilder().header("RULE", -3)},
    };
    for (const Case& c : cases)
    {
        // A new document for each case keeps the remains of a refused load out of the next one.
        RulesDocument doc;
        EXPECT_EQ(doc.load(c.bytes.str()), SECTIONLOAD_CORRUPT) << c.what;
    }
}

TEST(RulesSheetTest, ARulesSectionOfSeveralRecordsGivesTheFirstAndPassesOverTheOthers)
{
    RulesDocument doc;
    ByteBuilder first;
    first.text("Town", 32).text("City", 32).text("Metropolis", 32);
    ByteBuilder file;
    // The skipped records have different lengths, 96 and 0 bytes, so they can be passed over only
    // by their own length words. The EXPR section behind them loads just when the position comes
    // out exactly right.
    file.header("RULE", 3).record(first).record(ByteBuilder().text("Other", 96)).record(ByteBuilder());
    file.header("EXPR", 1).record(ExperienceRecord("Green", 3, 5));
    EXPECT_EQ(doc.load(file.str()), SECTIONLOAD_END);
    EXPECT_STREQ(doc.sheet().m_pageBasicRules.GetRules().getPopLevelName(POP_TOWN), "Town");
    EXPECT_STREQ(doc.sheet().m_pageBasicRules.GetRules().getPopLevelName(POP_METROPOLIS), "Metropolis");
    EXPECT_TRUE(doc.sheet().Loaded(Chunk::SUBCHUNK_EXPR));

    // No record at all keeps the built-in settings.
    RulesDocument empty;
    // A count of zero means different things to the two pages: the single settings record keeps
    // its values, while the list of experience levels becomes empty.
    EXPECT_EQ(empty.load(ByteBuilder().header("RULE", 0).header("EXPR", 0).str()), SECTIONLOAD_END);
    EXPECT_EQ(empty.sheet().m_pageBasicRules.GetRules().getBorderFactor(), 1);
    EXPECT_EQ(empty.sheet().m_pageExperience.GetRecordCount(), 0);
}

TEST(RulesSheetTest, QueriesReachThePagesThroughTheDocumentAndMissingBlocksAreUnanswered)
{
    RulesDocument doc;
    int nCount = -1;
    CMessageData data;
    data.SetData(FOURCC_TERR, &nCount);
    // The last argument names the part that asks, and that part is left out of the round. Asking
    // as the world therefore reaches the rules sheet, while asking as the rules finds nobody to
    // answer.
    EXPECT_EQ(doc.m_pDoc->QuerySiblings(SIBMSG_GETCOUNT, reinterpret_cast<LPARAM>(&data), Chunk::CHUNK_WORLD), 1);
    EXPECT_EQ(nCount, 12);
    // The rules themselves are not asked again through the document.
    nCount = -1;
    EXPECT_EQ(doc.m_pDoc->QuerySiblings(SIBMSG_GETCOUNT, reinterpret_cast<LPARAM>(&data), Chunk::CHUNK_RULES), 0);
    EXPECT_EQ(nCount, -1);

    // No block, no answer buffer, a record off the list: 0 and nothing written.
    EXPECT_EQ(doc.sheet().OnQuerySiblings(SIBMSG_GETCOUNT, 0), 0);
    data.SetData(FOURCC_TERR, static_cast<LPARAM>(0));
    EXPECT_EQ(doc.sheet().OnQuerySiblings(SIBMSG_GETCOUNT, reinterpret_cast<LPARAM>(&data)), 0);
    WorldSize* pSize = nullptr;
    // A new document has five world sizes, so the valid indexes are 0 to 4. The values -1 and 5
    // lie just outside on either side.
    for (int nIndex : {-1, 5, 1000})
    {
        data.SetData(FOURCC_WSIZ, &pSize, nIndex);
        EXPECT_EQ(doc.sheet().QuerySiblings(SIBMSG_GETDATA, reinterpret_cast<LPARAM>(&data)), 0) << nIndex;
        EXPECT_EQ(pSize, nullptr);
    }
    data.SetData(FOURCC_WSIZ, &pSize, 4);
    EXPECT_EQ(doc.sheet().QuerySiblings(SIBMSG_GETDATA, reinterpret_cast<LPARAM>(&data)), 1);
    ASSERT_NE(pSize, nullptr);
    EXPECT_STREQ(pSize->getName(), "HUGE");
    // A message nobody answers.
    CMessageData none;
    // The block was given no section tag, so no page takes the message as its own.
    EXPECT_EQ(doc.sheet().QuerySiblings(SIBMSG_GETCOUNT, reinterpret_cast<LPARAM>(&none)), 0);
}

TEST(RulesSheetTest, PopUpEntriesStandForRecordsByPositionWhateverTheirNames)
{
    RulesDocument doc;
    // A file may hold names the editor would refuse: twice the same, or that of a leading entry.
    ByteBuilder file;
    file.header("EXPR", 3)
        .record(ExperienceRecord("None", 1, 0))
        .record(ExperienceRecord("Veteran", 2, 0))
        .record(ExperienceRecord("Veteran", 3, 0));
    ASSERT_EQ(doc.load(file.str()), SECTIONLOAD_END);
    TestCombo popUp;
    // Stands for the leading entry a dialog adds before asking for the records. The fill must
    // append after it and neither clear it nor merge equal titles: entry 1 is record 0, entry 3 is
    // record 2.
    popUp.combo().AddString("None");
    CMessageData data;
    data.SetData(FOURCC_EXPR, &popUp.combo());
    EXPECT_EQ(doc.sheet().QuerySiblings(SIBMSG_FILLCOMBO, reinterpret_cast<LPARAM>(&data)), 1);
    EXPECT_EQ(popUp.titles(), (std::vector<std::string>{"None", "None", "Veteran", "Veteran"}));
}

TEST(RulesSheetTest, APageChangeMarksTheDocumentsRulesModified)
{
    RulesDocument doc;
    EXPECT_FALSE(doc.m_pDoc->IsModified(Chunk::CHUNKFLAG_RULES));
    // Called directly, as no window is open here; the arguments do not matter to the result.
    EXPECT_EQ(doc.sheet().OnChanged(0, 0), 1);
    EXPECT_TRUE(doc.m_pDoc->IsModified(Chunk::CHUNKFLAG_RULES));
}

TEST(RulesSheetTest, ThePageToShowIsKeptAndAPagesIndexStaysOnItsList)
{
    RulesDocument doc;
    // No page has been asked for yet.
    EXPECT_EQ(doc.sheet().GetCurrentPage(), -1);
    doc.sheet().SetCurrentPage(CPropSheetRules::PAGE_TERRAIN);
    EXPECT_EQ(doc.sheet().GetCurrentPage(), CPropSheetRules::PAGE_TERRAIN);

    CPropPageWorldSize& page = doc.sheet().m_pageWorldSize;
    // Index 4 is the last of the five built-in sizes, so it falls off the list once the load
    // leaves two.
    ASSERT_TRUE(page.ShowRecord(4));
    // A load since the page was last shown holds fewer sizes.
    ASSERT_EQ(doc.load(ByteBuilder().header("WSIZ", 2).record(ByteBuilder()).record(ByteBuilder()).str()),
              SECTIONLOAD_END);
    EXPECT_EQ(page.GetCurrentIndex(), -1);  // a load shows no record
    page.ShowRecord(1);
    // Shortens the list without telling the page, which still holds index 1. Activating the page
    // has to pull that back to 0, the last record left.
    page.GetRecords().SetSize(1);
    page.OnSetActive();
    EXPECT_EQ(page.GetCurrentIndex(), 0);
    page.GetRecords().SetSize(0);
    // With an empty list there is no last record to fall back to, so the index becomes -1 and not
    // 0.
    page.ClampCurrentIndex();
    EXPECT_EQ(page.GetCurrentIndex(), -1);
}

}  // namespace
