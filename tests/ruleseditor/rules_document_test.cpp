// The rules sheet as the document's rules part, through the document's own file road: the
// default rules file, custom rules saved, reopened and saved again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "editor/document/orv3edit_doc.h"
#include "ruleseditor/sheet/install_rules_sheet.h"
#include "tests/ruleseditor/rules_test_support.h"
#include "tests/support/alert_script.h"
#include "tests/support/team_palettes.h"
#include "tests/support/working_folder.h"

namespace {

// A private working folder with the team-colour art and a default rules file written by the
// rules sheet itself.
class RulesDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder comes first, because the art and the default rules file are then written into
        // it by relative name. If it cannot be made, the assertion ends the set-up and the test
        // body does not run.
        m_folder.emplace("orv3rules-doc");
        ASSERT_TRUE(m_folder->ok());
        m_dir = m_folder->path();
        WriteTeamPalettes();
        LinkRulesPageArt();
        InstallRulesSheet();
    }
    void TearDown() override
    {
        // The factory is shared by the whole program and would outlast the test, so it is emptied
        // before the folder goes.
        SetRulesPartFactory({});
        m_folder.reset();
    }

    // "QSX ", a version section of major.minor, then the given sections.
    static ByteBuilder Scenario(const std::string& sections, unsigned major = 3, unsigned minor = 8)
    {
        ByteBuilder file;
        file.magic().vers(major, minor, "", 1);
        return file.raw(sections);
    }
    static void Write(const std::string& path, const std::string& bytes)
    {
        // Binary mode keeps the bytes unchanged on every platform. The stream is a temporary that
        // closes at the end of the statement, so the file is complete before a document opens it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }

    // Works for a document created while the rules sheet's factory is installed; otherwise the
    // cast has no such sheet to find.
    static CPropSheetRules& Sheet(COrv3EditDoc& doc) { return *dynamic_cast<CPropSheetRules*>(doc.GetRules()); }

    // Default rules of three goods, and a world size of their own.
    void WriteDefaultRules()
    {
        {
            // The inner block ends the helper document before the factory is installed again, so
            // nothing done at its end can undo that.
            RulesDocument rules;
            for (const char* name : {"Horses", "Iron", "Wine"})
            {
                Good good;
                good.setName(name);
                rules.sheet().m_pageGoods.GetRecords().Add(good);
            }
            rules.sheet().m_pageWorldSize.GetRecords()[0].setWidth(40);
            // The helper saves bare sections; the magic and version in front turn them into a file
            // the document can open.
            Write("orv3mod.qsx", Scenario(rules.save()).str());
        }
        InstallRulesSheet();  // the helper document took the factory away
    }

    std::filesystem::path m_dir;
    std::optional<WorkingFolder> m_folder;
};

TEST_F(RulesDocumentTest, ANewDocumentTakesTheDefaultRulesIntoTheSheet)
{
    // Must come before OnNewDocument, which is when the default file is read.
    WriteDefaultRules();
    COrv3EditDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.UsingDefaultRules());
    EXPECT_EQ(Sheet(doc).m_pageGoods.GetRecordCount(), 3);
    EXPECT_EQ(Sheet(doc).m_pageWorldSize.GetRecords()[0].getWidth(), 40);
}

TEST_F(RulesDocumentTest, CustomRulesSavedReopenedAndSavedAgainAreTheSameFile)
{
    WriteDefaultRules();
    COrv3EditDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // Turns the default rules into the document's own. The reopened file is expected to come back
    // in this state as well.
    ASSERT_TRUE(doc.ToggleDefaultRules());
    ASSERT_FALSE(doc.UsingDefaultRules());
    CPropSheetRules& sheet = Sheet(doc);
    sheet.m_pageWorldSize.GetRecords()[2].setNumPlayers(12);
    // Brings each set to the size of the three-good list first, so that good 2, the last one, has
    // a bit to set.
    sheet.m_pageTerrain.SettleGoods(true);
    sheet.m_pageTerrain.GetRecords()[1].setGoodAllowed(2, true);
    sheet.m_pageDifficulty.GetRecords()[5].m_nCorruption = 40;
    doc.GetVersionInfo().setTitle("Round trip");
    ASSERT_TRUE(doc.Save(CString(Path("one.qsx").c_str())));

    // A second document starts again from the default rules, so the changed values found in it can
    // only have come from the file.
    COrv3EditDoc other;
    ASSERT_TRUE(other.OnNewDocument());
    ASSERT_TRUE(other.OnOpenDocument(Path("one.qsx").c_str()));
    EXPECT_FALSE(other.UsingDefaultRules());
    CPropSheetRules& reread = Sheet(other);
    EXPECT_EQ(reread.m_pageWorldSize.GetRecords()[2].getNumPlayers(), 12);
    EXPECT_EQ(reread.m_pageTerrain.GetRecords()[1].getNumGoods(), 3);
    EXPECT_TRUE(reread.m_pageTerrain.GetRecords()[1].isGoodAllowed(2));
    EXPECT_EQ(reread.m_pageDifficulty.GetRecords()[5].m_nCorruption, 40);
    ASSERT_TRUE(other.Save(CString(Path("two.qsx").c_str())));
    // Comparing whole files also covers the fields that are not checked one by one above.
    EXPECT_EQ(Read(Path("one.qsx")), Read(Path("two.qsx")));
}

TEST_F(RulesDocumentTest, TerrainsReadBeforeTheirGoodsKeepTheirBitsThroughTheLoadLoop)
{
    WriteDefaultRules();  // three goods
    // Five goods on the terrain, an unknown section, then the five goods; an older version.
    ByteBuilder sections;
    // 0x12 is 0001 0010, goods 1 and 4 of five. The default rules have three goods, so matching
    // the set to the old list before GOOD is read would lose good 4.
    sections.header("TERR", 1).record(ByteBuilder().i32(5).raw("\x12").text("Swamp", 32));
    // The document has to step over a section no part knows, by its count and record lengths, and
    // then offer the next one to the rules again.
    sections.header("ZZZZ", 2).record(ByteBuilder().raw("abc")).record(ByteBuilder());
    sections.header("GOOD", 5);
    for (int i = 0; i < 5; ++i)
        sections.record(ByteBuilder().text("Good", 24));
    // The record holds two texts and no number, so the cost expected at the end is not taken from
    // the file.
    sections.header("ESPN", 1).record(ByteBuilder().text("", 128).text("Spy", 64));
    Write(Path("order.qsx"), Scenario(sections.str(), 2, 9).str());

    COrv3EditDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_TRUE(doc.OnOpenDocument(Path("order.qsx").c_str()));
    CPropSheetRules& sheet = Sheet(doc);
    const TerrainInfo& swamp = sheet.m_pageTerrain.GetRecords()[0];
    ASSERT_EQ(swamp.getNumGoods(), 5);
    EXPECT_TRUE(swamp.isGoodAllowed(1));
    EXPECT_TRUE(swamp.isGoodAllowed(4));
    EXPECT_FALSE(swamp.isGoodAllowed(0));
    // The version read before the section is the one its fix-up sees.
    EXPECT_EQ(sheet.m_pageEspionage.GetRecords()[0].m_nBaseCost, 20);
}

TEST_F(RulesDocumentTest, ASheetShownAndClosedWithoutAChangeLeavesNoUndoStep)
{
    WriteDefaultRules();
    COrv3EditDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // The new document may already have steps of its own, so the count is compared with this one
    // and not with 0.
    const int nUndo = doc.GetUndoCount();
    doc.ShowRulesProperties(CPropSheetRules::PAGE_WORLD_SIZE);
    EXPECT_EQ(doc.GetUndoCount(), nUndo);
    // The mask 255 asks for the lowest eight change flags together, not just the one for the
    // rules.
    EXPECT_FALSE(doc.IsModified(255));
    EXPECT_EQ(Sheet(doc).GetCurrentPage(), CPropSheetRules::PAGE_WORLD_SIZE);
}

TEST_F(RulesDocumentTest, AMalformedRulesSectionRefusesTheFile)
{
    WriteDefaultRules();
    Write(Path("bad.qsx"), Scenario(ByteBuilder().header("EXPR", -4).str()).str());
    COrv3EditDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // Put in place before opening, since the refusal raises an alert that needs an answer.
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    EXPECT_FALSE(doc.OnOpenDocument(Path("bad.qsx").c_str()));
    EXPECT_GE(alerts.count(), 1u);
}

TEST_F(RulesDocumentTest, ARefusedRulesSectionIsNamedByItsPaneWithTheReason)
{
    WriteDefaultRules();
    struct Case
    {
        const char* what;
        ByteBuilder sections;
        const char* why;
    };
    // The same kind of damage is reported in different words by section: a unit record that
    // promises 1000 bytes and has four "cannot be read", while a surplus settings record that runs
    // past the end leaves its section "cut short". A count that is too large is caught before any
    // record is read.
    const Case cases[] = {
        {"negative count", ByteBuilder().header("EXPR", -4),
         "the Combat Experience section (EXPR) holds a negative number of records"},
        {"count past the end", ByteBuilder().header("TERR", 0x7FFFFFFF),
         "the Terrain section (TERR) promises more records than the rest of the file holds"},
        {"culture words cut short", ByteBuilder().tag("CULT").i32(0), "the Culture section (CULT) is cut short"},
        {"unit record cut short", ByteBuilder().header("PRTO", 1).u32(1000).i32(0),
         "the Units section (PRTO) holds a record that cannot be read"},
        {"second settings record past the end", ByteBuilder().header("RULE", 2).record(ByteBuilder()).u32(1000),
         "the General Settings section (RULE) is cut short"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file, so the trace above is what tells which one failed.
        Write(Path("bad.qsx"), Scenario(c.sections.str()).str());
        COrv3EditDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        ScriptedAlerts alerts;
        // Scripts a single press, in step with the one alert expected.
        alerts.press("OK");
        EXPECT_FALSE(doc.OnOpenDocument(Path("bad.qsx").c_str()));
        // Stops here if no alert came, because the next check reads the first one.
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_EQ(alerts[0].message,
                  std::string("ERROR: Not a valid Orv3 Scenario File.\n\nThe rules cannot be read: ") + c.why + ".");
    }
}

}  // namespace
