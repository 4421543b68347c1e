// The scenario file road of the document: load sequences over files built byte by byte, the
// save sequence, the default rules file and the identity file.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "editor/mapview/orv3edit_view.h"
#include "tests/editor/document/orv3edit_doc_test_support.h"
#include "tests/support/alert_script.h"

namespace {

const uint32_t TERR = makeFourCC("TERR");
const uint32_t GOOD = makeFourCC("GOOD");
const uint32_t WSIZ = makeFourCC("WSIZ");
const uint32_t CULT = makeFourCC("CULT");

using Records = SectionRulesPart::Records;

// Gives its tests a default rules file with one terrain record {7, 7, 7} and one goods record {8}.
// The tests' own files use other values, so the records found afterwards tell which source they
// came from.
class DocFileTest : public DocTest
{
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        // Must be in place before NewDoc(), because a new document reads its rules from this file.
        WriteDefaultRules({{TERR, {{7, 7, 7}}}, {GOOD, {{8}}}});
    }
};

TEST_F(DocFileTest, NewDocumentUsesTheDefaultRulesWithAnEmptyTitle)
{
    COrv3EditDoc& doc = NewDoc();
    EXPECT_TRUE(doc.UsingDefaultRules());
    EXPECT_FALSE(doc.HasMap());
    EXPECT_FALSE(doc.CustomPlayerData());
    EXPECT_FALSE(doc.IsModified(255));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_STREQ(doc.GetVersionInfo().getTitle(), "");
    // The rest of the version record is the default file's.
    EXPECT_EQ(doc.GetVersionInfo().getFirstFlag(), 1);
    // The terrain records come from the default file and not from the rules part's built-in ones.
    EXPECT_EQ(m_pRules->m_sections[TERR], (Records{{7, 7, 7}}));
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(DocFileTest, ANewDocumentWithoutTerrainArtSaysSoOnce)
{
    // remove() takes a folder only when it is empty, and throws otherwise.
    std::filesystem::remove("Art/Terrain");
    ScriptedAlerts alerts;
    alerts.press("OK");
    COrv3EditDoc& doc = NewDoc();
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts[0].message, "ERROR: Could not open file: the art folder Art\\Terrain. Check to make sure the "
                                 "editor is run from the folder where Orvantia III was installed.");
    EXPECT_FALSE(doc.GetView()->GetSheet(COrv3EditView::SHEET_POLLUTION).IsValid());
    // Opening a file and resetting the view reads no art again.
    ASSERT_TRUE(doc.Save(CString(Path("a.qsx").c_str())));
    // One button press was scripted for the whole test, and the count below stays at 1, so neither
    // the save nor the open may raise another alert.
    EXPECT_TRUE(doc.OnOpenDocument(Path("a.qsx").c_str()));
    EXPECT_EQ(alerts.count(), 1u);
}

TEST_F(DocFileTest, NewDocumentWithoutTheDefaultRulesFileStillExists)
{
    std::filesystem::remove("orv3mod.qsx");
    ScriptedAlerts alerts;
    alerts.press("OK");
    COrv3EditDoc& doc = NewDoc();
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts[0].message, "ERROR: Could not open file for reading.");
    EXPECT_TRUE(doc.UsingDefaultRules());
    // Without the file the rules part keeps its built-in records, and the document still counts as
    // using the default rules.
    EXPECT_EQ(m_pRules->m_sections[TERR], m_builtIns[TERR]);
}

// Every file is loaded into a new document holding the default rules above.
struct LoadCase
{
    // Used as the trace text, so a failing case is named by it and not just by its index.
    const char* name;
    ByteBuilder bytes;
    EScenarioLoad result;
    std::vector<std::string> alerts;
    Records terr;  // the terrain records afterwards
    Records good;
    bool customRules;
};

// The parameter is an index into LoadCases(), not the case itself.
class DocLoadTable : public DocFileTest, public ::testing::WithParamInterface<int>
{
};

// Builds the table of files with the outcome of loading each. T and G differ from the default
// records defT and defG, so a row shows section by section whether the file's records or the
// defaults are expected. Refused files list the default records, meaning that nothing read before
// the failure may stay behind.
std::vector<LoadCase> LoadCases()
{
    const Records T = {{1}, {2, 2}};
    const Records G = {{3, 3, 3}};
    const Records defT = {{7, 7, 7}};
    const Records defG = {{8}};
    const std::string notScenario = "ERROR: Not a valid Orv3 Scenario File.";
    const std::string badVersion = "ERROR: Incompatible Orv3 Scenario File version.";
    std::vector<LoadCase> cases;
    cases.push_back({"saved order", ByteBuilder().magic().vers().section("GOOD", G).section("TERR", T),
                     SCENARIOLOAD_OK, {}, T, G, true});
    cases.push_back({"other order", ByteBuilder().magic().vers().section("TERR", T).section("GOOD", G),
                     SCENARIOLOAD_OK, {}, T, G, true});
    cases.push_back({"unknown section between",
                     ByteBuilder().magic().vers().section("TERR", T).section("ZZZZ", {{1, 2, 3}, {}}).section("GOOD", G),
                     SCENARIOLOAD_OK, {}, T, G, true});
    cases.push_back({"CITY and UNIT skipped",
                     ByteBuilder().magic().vers().section("CITY", {{1}}).section("TERR", T).section("UNIT", {{2}, {3}})
                         .section("GOOD", G),
                     SCENARIOLOAD_OK, {}, T, G, true});
    // Sections missing from the file keep the default records, but a single rules section is
    // enough to make the rules custom.
    cases.push_back({"partial rules", ByteBuilder().magic().vers().section("TERR", T), SCENARIOLOAD_OK, {}, T, defG,
                     true});
    // A file with no section at all is valid; as it brings no rules, the document goes on using
    // the default ones.
    cases.push_back({"magic alone", ByteBuilder().magic(), SCENARIOLOAD_OK, {}, defT, defG, false});
    // The cut falls inside a section that is skipped anyway, so it counts as the end of the file
    // and not as corruption. The terrain records read before it stay.
    cases.push_back({"truncated skipped section",
                     ByteBuilder().magic().vers().section("TERR", T).section("ZZZZ", {{1, 2, 3, 4, 5}}).drop(3),
                     SCENARIOLOAD_OK, {}, T, defG, true});
    // The record claims 1000000 bytes where two follow. Stepping over it runs past the end, which
    // again just ends the load.
    cases.push_back({"length past the end",
                     ByteBuilder().magic().vers().section("TERR", T).tag("ZZZZ").u32(1).u32(1000000).raw("ab"),
                     SCENARIOLOAD_OK, {}, T, defG, true});
    // One to three bytes are too few for a four-byte section tag, so they are ignored as trailing
    // bytes.
    for (int n = 1; n <= 3; ++n)
        cases.push_back({"stray bytes", ByteBuilder().magic().vers().section("TERR", T).raw(std::string(size_t(n), 'x')),
                         SCENARIOLOAD_OK, {}, T, defG, true});
    cases.push_back({"two version sections", ByteBuilder().magic().vers(2, 1).vers(3, 8).section("TERR", T),
                     SCENARIOLOAD_OK, {}, T, defG, true});
    // Major versions 4 and 1 are both refused, while other tests here load 2 and 3. The terrain
    // section after the version must not be taken over.
    cases.push_back({"version 4", ByteBuilder().magic().vers(4, 0).section("TERR", T), SCENARIOLOAD_BADVERSION,
                     {badVersion}, defT, defG, false});
    cases.push_back({"version 1", ByteBuilder().magic().vers(1, 9).section("TERR", T), SCENARIOLOAD_BADVERSION,
                     {badVersion}, defT, defG, false});
    cases.push_back({"wrong magic", ByteBuilder().raw("QSX!").vers().section("TERR", T), SCENARIOLOAD_BADMAGIC,
                     {notScenario}, defT, defG, false});
    // With no bytes to compare, an empty file fails as a wrong magic, not as a corrupt file.
    cases.push_back({"empty file", ByteBuilder(), SCENARIOLOAD_BADMAGIC, {notScenario}, defT, defG, false});
    // The count 0xFFFFFFFF is -1 when read as a signed number. In a rules section, unlike a
    // skipped one, a bad count or length makes the whole file corrupt.
    cases.push_back({"negative rules count", ByteBuilder().magic().vers().tag("TERR").u32(0xFFFFFFFF),
                     SCENARIOLOAD_CORRUPT, {notScenario}, defT, defG, false});
    // Two records are announced: the first is complete with one byte, the second claims 9 bytes
    // and none follow. The complete one must not be kept either.
    cases.push_back({"rules record past the end", ByteBuilder().magic().vers().tag("TERR").u32(2).u32(1).raw("a").u32(9),
                     SCENARIOLOAD_CORRUPT, {notScenario}, defT, defG, false});
    cases.push_back({"version section cut short", ByteBuilder().magic().vers().drop(100), SCENARIOLOAD_CORRUPT,
                     {notScenario}, defT, defG, false});
    cases.push_back({"version section of no record", ByteBuilder().magic().tag("VER#").u32(0).section("TERR", T),
                     SCENARIOLOAD_CORRUPT, {notScenario}, defT, defG, false});
    // The first record is laid out by hand: 8 zero bytes, the two version numbers 3 and 8 of 4
    // bytes each, and 704 zeros, 720 in all. The surplus second record of two bytes has to be
    // stepped over exactly, or the terrain section behind it would not be found.
    cases.push_back({"version section of two records",
                     ByteBuilder().magic().tag("VER#").u32(2).u32(720).raw(std::string(8, '\0')).u32(3).u32(8)
                         .raw(std::string(704, '\0')).u32(2).raw("zz").section("TERR", T),
                     SCENARIOLOAD_OK, {}, T, defG, true});
    return cases;
}

TEST_P(DocLoadTable, LoadsTheFileAsItsSectionsSay)
{
    const LoadCase c = LoadCases()[size_t(GetParam())];
    SCOPED_TRACE(c.name);
    // The document is made before the alerts are scripted, so the alerts counted below belong to
    // the load alone.
    COrv3EditDoc& doc = NewDoc();
    ASSERT_TRUE(c.bytes.write(Path("case.qsx")));
    ScriptedAlerts alerts;
    // One press for each expected alert; the count is compared afterwards, so a missing alert
    // fails as well as an extra one.
    for (size_t i = 0; i < c.alerts.size(); ++i)
        alerts.press("OK");
    CScenarioChunk chunk;
    chunk.setAll(CScenarioChunk::SUBCHUNK_ALL);
    EXPECT_EQ(doc.Load(CString(Path("case.qsx").c_str()), chunk), c.result);
    ASSERT_EQ(alerts.count(), c.alerts.size());
    for (size_t i = 0; i < c.alerts.size(); ++i)
        EXPECT_EQ(alerts[i].message, c.alerts[i]);
    EXPECT_EQ(m_pRules->m_sections[TERR], c.terr);
    EXPECT_EQ(m_pRules->m_sections[GOOD], c.good);
    // For a corrupt file the table's customRules value is not compared; the records above are what
    // must hold.
    if (c.result != SCENARIOLOAD_CORRUPT)
    {
        EXPECT_EQ(bool(doc.UsingDefaultRules()), !c.customRules);
    }
}

// The range follows the size of the table, so a new row is run without a change here.
INSTANTIATE_TEST_SUITE_P(Files, DocLoadTable, ::testing::Range(0, int(LoadCases().size())));

// Sections are read in file order with the version known at that moment, so a rules section placed
// before the version section is read under the version the document already had.
TEST_F(DocFileTest, RulesBeforeTheVersionSectionSeeThePreviousVersion)
{
    COrv3EditDoc& doc = NewDoc();
    ASSERT_TRUE(ByteBuilder().magic().section("TERR", {{1}}).vers(2, 9).section("GOOD", {{2}}).write(Path("a.qsx")));
    // Drops what the default rules file logged while the document was made, leaving the two reads
    // of this file.
    m_pRules->m_readLog.clear();
    EXPECT_TRUE(doc.Load(CString(Path("a.qsx").c_str())));
    ASSERT_EQ(m_pRules->m_readLog.size(), 2u);
    // The log holds the version as major * 100 + minor: 308 is the 3.08 of the default file, and
    // 209 is the 2.9 that this file sets before its goods section.
    EXPECT_EQ(m_pRules->m_readLog[0], std::make_pair(TERR, 308u));
    EXPECT_EQ(m_pRules->m_readLog[1], std::make_pair(GOOD, 209u));
}

TEST_F(DocFileTest, ARulesSectionWhoseBitIsNotAskedForIsSkipped)
{
    COrv3EditDoc& doc = NewDoc();
    ASSERT_TRUE(ByteBuilder().magic().vers().section("TERR", {{1}}).section("GOOD", {{2}}).write(Path("a.qsx")));
    // A lone argument sets the rules word, here with the goods bit only. The terrain section is in
    // the file but not asked for, so its default records stay.
    CScenarioChunk chunk(CScenarioChunk::SUBCHUNK_GOOD);
    EXPECT_EQ(doc.Load(CString(Path("a.qsx").c_str()), chunk), SCENARIOLOAD_OK);
    EXPECT_EQ(m_pRules->m_sections[TERR], (Records{{7, 7, 7}}));
    EXPECT_EQ(m_pRules->m_sections[GOOD], (Records{{2}}));
}

TEST_F(DocFileTest, OpeningAFailedFileKeepsTheDocumentsPath)
{
    COrv3EditDoc& doc = NewDoc();
    ASSERT_TRUE(ByteBuilder().magic().vers(4, 0).write(Path("v4.qsx")));
    ASSERT_TRUE(ByteBuilder().raw("nope").write(Path("bad.qsx")));
    ASSERT_TRUE(ByteBuilder().write(Path("empty.qsx")));
    // The count 0x7FFFFFFF is positive, so it is the lack of any record behind it, not its sign,
    // that makes the file corrupt.
    ASSERT_TRUE(ByteBuilder().magic().vers().tag("TERR").u32(0x7FFFFFFF).write(Path("corrupt.qsx")));
    // The last name is never written, which covers a file that cannot be opened at all.
    for (const char* name : {"v4.qsx", "bad.qsx", "empty.qsx", "corrupt.qsx", "missing.qsx"})
    {
        SCOPED_TRACE(name);
        ScriptedAlerts alerts;
        alerts.press("OK");
        EXPECT_FALSE(doc.OnOpenDocument(Path(name).c_str()));
        EXPECT_EQ(alerts.count(), 1u);
        EXPECT_TRUE(doc.GetPathName().IsEmpty());
    }
}

// Builds a document with custom rules, a saved path, an undo step and unsaved changes, then has
// six different files refused. After each refusal the path, marks, undo count and saved bytes must
// equal those from before, and the undo step must still work at the end.
TEST_F(DocFileTest, AFailedOpenLeavesTheOpenScenarioAsItWas)
{
    COrv3EditDoc& doc = NewDoc();
    // Leaves the default rules, so that the rules sections are written to the file and a lost
    // terrain record would show in the byte comparison.
    doc.ToggleDefaultRules();
    m_pRules->m_sections[TERR] = Records{{9, 9, 9}};
    ASSERT_TRUE(doc.OnSaveDocument(Path("mine.qsx").c_str()));
    doc.SetPathName(Path("mine.qsx").c_str(), FALSE);
    // An edit in an undo step, on top of the saved file.
    ASSERT_TRUE(doc.PrepareUndo(CString("Edit"), true));
    doc.ToggleCustomPlayerData();
    doc.GetVersionInfo().setTitle("my own scenario");
    // Save() writes a file without touching marks or undo steps, which lets the test take a
    // picture of the document's state; OnSaveDocument() would clear them.
    ASSERT_TRUE(doc.Save(CString(Path("before.qsx").c_str())));
    const std::vector<uint8_t> before = ReadAll(Path("before.qsx"));
    const int nBits = doc.IsModified(255);
    ASSERT_NE(nBits, 0);

    // One tile record of 23 bytes. Without a map section it cannot form a map, so the world part
    // refuses the file.
    const std::vector<uint8_t> plains = {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0x00, 0x11, 0, 0,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0};
    ASSERT_TRUE(ByteBuilder().magic().vers(4, 0).write(Path("v4.qsx")));
    ASSERT_TRUE(ByteBuilder().raw("nope").write(Path("bad.qsx")));
    ASSERT_TRUE(ByteBuilder().write(Path("empty.qsx")));
    // A good terrain section comes first, so the load has already met valid records when it fails
    // and has to put the old ones back.
    ASSERT_TRUE(ByteBuilder().magic().vers().section("TERR", {{1}}).tag("TERR").u32(0x7FFFFFFF).write(Path("corrupt.qsx")));
    // The version record carries the title "other", which would show up in the saved bytes if it
    // were left in the document.
    ASSERT_TRUE(ByteBuilder().magic().vers(3, 8, "other").section("TILE", {plains}).write(Path("tiles.qsx")));
    for (const char* name : {"v4.qsx", "bad.qsx", "empty.qsx", "corrupt.qsx", "tiles.qsx", "missing.qsx"})
    {
        SCOPED_TRACE(name);
        ScriptedAlerts alerts;
        alerts.press("OK");
        EXPECT_FALSE(doc.OnOpenDocument(Path(name).c_str()));
        EXPECT_EQ(alerts.count(), 1u);
        EXPECT_EQ(std::string(doc.GetPathName()), Path("mine.qsx"));
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(doc.IsModified(255), nBits);
        // The one step made by PrepareUndo above; a refused open neither adds a step nor discards
        // it.
        EXPECT_EQ(doc.GetUndoCount(), 1);
        // Saving again and comparing whole files covers the title, player data and rules at once.
        ASSERT_TRUE(doc.Save(CString(Path("after.qsx").c_str())));
        EXPECT_EQ(ReadAll(Path("after.qsx")), before);
    }
    // Nothing of the kept copy is left beside the undo steps.
    int nFiles = 0;
    // rfind with position 0 tests for a prefix, so this counts the files whose names do not begin
    // with "undo".
    for (const auto& entry : std::filesystem::directory_iterator(std::string(doc.GetTempFolder())))
        nFiles += entry.path().filename().string().rfind("undo", 0) != 0;
    EXPECT_EQ(nFiles, 0);
    // The undo step still leads back to the saved file, which is clean.
    ASSERT_TRUE(doc.Undo());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.IsModified(255));
}

// An open over a scenario unchanged since its save keeps the saved file's bytes for a failed
// open, and one over a scenario changed since keeps the change: either way a refused file
// leaves the scenario as it was, with its marks.
TEST_F(DocFileTest, AFailedOpenAfterASaveLeavesTheScenarioAsItWasWithOrWithoutAChangeSince)
{
    ASSERT_TRUE(ByteBuilder().raw("nope").write(Path("bad.qsx")));
    for (const bool bChangeSince : {false, true})
    {
        SCOPED_TRACE(bChangeSince ? "changed since the save" : "unchanged since the save");
        // A fresh document each round, so that marks from the first round cannot leak into the
        // second.
        COrv3EditDoc& doc = NewDoc();
        doc.ToggleDefaultRules();
        m_pRules->m_sections[TERR] = Records{{9, 9, 9}};
        ASSERT_TRUE(doc.OnSaveDocument(Path("mine.qsx").c_str()));
        doc.SetPathName(Path("mine.qsx").c_str(), FALSE);
        if (bChangeSince)
        {
            doc.ToggleCustomPlayerData();
            doc.GetVersionInfo().setTitle("changed since");
        }
        // Written to a path of its own, so that mine.qsx stays as OnSaveDocument left it and can
        // be compared below.
        ASSERT_TRUE(doc.Save(CString(Path("before.qsx").c_str())));
        const std::vector<uint8_t> before = ReadAll(Path("before.qsx"));
        const int nBits = doc.IsModified(255);
        // The second open shows that the first refusal left the document able to survive another
        // one.
        for (int nOpen = 0; nOpen < 2; ++nOpen)
        {
            ScriptedAlerts alerts;
            alerts.press("OK");
            EXPECT_FALSE(doc.OnOpenDocument(Path("bad.qsx").c_str()));
            EXPECT_EQ(alerts.count(), 1u);
            EXPECT_EQ(bool(doc.IsModified()), bChangeSince);
            EXPECT_EQ(doc.IsModified(255), nBits);
            // A new document starts with this off and the toggle turned it on, so its value equals
            // whether a change was made.
            EXPECT_EQ(doc.CustomPlayerData(), bChangeSince);
            ASSERT_TRUE(doc.Save(CString(Path("after.qsx").c_str())));
            EXPECT_EQ(ReadAll(Path("after.qsx")), before) << "open " << nOpen;
        }
        if (!bChangeSince) {
            // Without a change since the save, the file on disk must still match the document byte
            // for byte.
            EXPECT_EQ(ReadAll(Path("mine.qsx")), before);
        }
    }
}

TEST_F(DocFileTest, ASaveClearsEveryChangeMarkAndUndoBackToItIsCleanAgain)
{
    COrv3EditDoc& doc = NewDoc();
    // Three toggles mark three parts: rules 1, players 4 and world 2, so the mask 255 gives 7
    // below.
    doc.ToggleDefaultRules();
    doc.ToggleCustomPlayerData();
    doc.ToggleUseMap();
    ASSERT_EQ(doc.IsModified(255), CScenarioChunk::CHUNKFLAG_RULES | CScenarioChunk::CHUNKFLAG_PLAYERS |
                                       CScenarioChunk::CHUNKFLAG_WORLD);
    // Unlike Save(), this is the framework's save, which makes the written state the clean one.
    ASSERT_TRUE(doc.OnSaveDocument(Path("saved.qsx").c_str()));
    EXPECT_FALSE(doc.IsModified());
    // The commands that ask to save first when their part has changes ask nothing now.
    EXPECT_FALSE(doc.IsModified(255));

    ASSERT_TRUE(doc.PrepareUndo(CString("Edit"), true));
    doc.ToggleCustomPlayerData();
    // Only the part edited since the save is marked; the rules and world marks must not return
    // with it.
    EXPECT_EQ(doc.IsModified(255), CScenarioChunk::CHUNKFLAG_PLAYERS);
    ASSERT_TRUE(doc.Undo());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.IsModified(255));
    // Redo moves away from the saved state again, so both the general flag and the players' own
    // mark have to come back.
    ASSERT_TRUE(doc.Redo());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.IsModified(255), CScenarioChunk::CHUNKFLAG_PLAYERS);
}

TEST_F(DocFileTest, TilesThatFitNoMapRefuseTheFileWithTheWorldsReason)
{
    COrv3EditDoc& doc = NewDoc();
    // One plains tile, no map section: the tiles cannot make a map, whether the world sees the
    // end of the file or another part's section follows and the world hears only the load's end.
    const std::vector<uint8_t> plains = {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0x00, 0x11, 0, 0,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0};
    ASSERT_TRUE(ByteBuilder().magic().vers().section("TILE", {plains}).write(Path("tiles.qsx")));
    // The unknown section after the tiles means that the tiles are no longer the last thing in the
    // file.
    ASSERT_TRUE(ByteBuilder().magic().vers().section("TILE", {plains}).section("ZZZZ", {{1}}).write(Path("tiles2.qsx")));
    for (const char* name : {"tiles.qsx", "tiles2.qsx"})
    {
        SCOPED_TRACE(name);
        ScriptedAlerts alerts;
        alerts.press("OK");
        EXPECT_FALSE(doc.OnOpenDocument(Path(name).c_str()));
        ASSERT_EQ(alerts.count(), 1u);
        const std::string kIntro = "ERROR: Not a valid Orv3 Scenario File.\n\nThe map cannot be read: ";
        // The fixed opening is compared exactly; of the world's reason only the presence is
        // required, at least two characters beyond the opening, so its wording may change.
        EXPECT_EQ(alerts[0].message.substr(0, kIntro.size()), kIntro);
        EXPECT_GT(alerts[0].message.size(), kIntro.size() + 1);
        EXPECT_TRUE(doc.GetPathName().IsEmpty());
    }
}

TEST_F(DocFileTest, ARefusedPlayerSectionIsNamedWithTheReason)
{
    COrv3EditDoc& doc = NewDoc();
    // A game settings section with a count of zero: its structure is intact, so the refusal comes
    // from the content, and the alert has to give the count found.
    ASSERT_TRUE(ByteBuilder().magic().vers().section("GAME", {}).write(Path("players.qsx")));
    ScriptedAlerts alerts;
    alerts.press("OK");
    EXPECT_FALSE(doc.OnOpenDocument(Path("players.qsx").c_str()));
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts[0].message, "ERROR: Not a valid Orv3 Scenario File.\n\nThe players cannot be read: the game "
                                 "settings section holds 0 records instead of one.");
}

TEST_F(DocFileTest, OpeningTheDefaultRulesFileEditsItAsCustomRules)
{
    COrv3EditDoc& doc = NewDoc();
    EXPECT_TRUE(doc.OnOpenDocument(Path("orv3mod.qsx").c_str()));
    // The same records are in use as before, but opened as a scenario they count as the document's
    // own rules, without marking it as changed.
    EXPECT_FALSE(doc.UsingDefaultRules());
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocFileTest, MinimalSaveIsVersionAndGameSettings)
{
    COrv3EditDoc& doc = NewDoc();
    ASSERT_TRUE(doc.Save(CString(Path("min.qsx").c_str())));
    const std::vector<uint8_t> b = ReadAll(Path("min.qsx"));
    // The least size is 4 bytes of magic, 4 of tag, 4 of record count, 4 of record length and the
    // 720-byte version record: 736.
    ASSERT_GE(b.size(), 736u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "QSX ");
    const std::vector<std::string> tags = Tags(b);
    ASSERT_FALSE(tags.empty());
    EXPECT_EQ(tags[0], "VER#");
    // Version 3.08, one record of 720 bytes.
    EXPECT_EQ(b[8], 1);
    // The length is little-endian: 0xD0 | 0x02 << 8 = 720.
    EXPECT_EQ(b[12] | b[13] << 8, 720);
    // The record starts at byte 16 and its version numbers 8 bytes in, so the major number is at
    // 24 and the minor at 28.
    EXPECT_EQ(b[24], 3);
    EXPECT_EQ(b[28], 8);
    // Both outcomes are accepted. The game settings section adds 28 bytes, 736 + 28 = 764, and
    // nothing else may follow.
    if (tags.size() > 1)
    {
        // With the player data's game settings: exactly those, 764 bytes in all.
        EXPECT_EQ(tags, (std::vector<std::string>{"VER#", "GAME"}));
        EXPECT_EQ(b.size(), 764u);
    }
    else
    {
        EXPECT_EQ(b.size(), 736u);
    }
}

TEST_F(DocFileTest, CustomRulesAreSavedAfterTheVersionInTheirOrder)
{
    COrv3EditDoc& doc = NewDoc();
    EXPECT_TRUE(doc.ToggleDefaultRules());
    ASSERT_TRUE(doc.Save(CString(Path("r.qsx").c_str())));
    std::vector<std::string> tags = Tags(ReadAll(Path("r.qsx")));
    // Keeps the version tag and the 16 rules tags, and cuts off whatever sections follow them. A
    // shorter list stays as it is and fails the comparison.
    tags.resize(std::min<size_t>(tags.size(), 17));
    EXPECT_EQ(tags, (std::vector<std::string>{"VER#", "BLDG", "CTZN", "CULT", "DIFF", "ERAS", "ESPN", "EXPR", "GOOD",
                                              "GOVT", "RULE", "PRTO", "RACE", "TECH", "TFRM", "TERR", "WSIZ"}));
}

TEST_F(DocFileTest, SaveReloadSaveIsByteIdentical)
{
    COrv3EditDoc& doc = NewDoc();
    doc.ToggleDefaultRules();
    m_pRules->m_sections[CULT] = {{1, 2}, {3}};
    // An empty record beside a filled one: its zero length must be written and read back, or
    // everything after it would shift.
    m_pRules->m_sections[WSIZ] = {{}, {9, 9, 9, 9}};
    doc.GetVersionInfo().setTitle("Round trip");
    ASSERT_TRUE(doc.Save(CString(Path("one.qsx").c_str())));

    // Loading into a second document makes sure that the result comes from the file and not from
    // what the first one still holds.
    std::unique_ptr<COrv3EditDoc> other = std::make_unique<COrv3EditDoc>();
    ASSERT_TRUE(other->OnNewDocument());
    ASSERT_TRUE(other->OnOpenDocument(Path("one.qsx").c_str()));
    EXPECT_FALSE(other->UsingDefaultRules());
    EXPECT_STREQ(other->GetVersionInfo().getTitle(), "Round trip");
    ASSERT_TRUE(other->Save(CString(Path("two.qsx").c_str())));
    EXPECT_EQ(ReadAll(Path("one.qsx")), ReadAll(Path("two.qsx")));
}

TEST_F(DocFileTest, VersionWrittenIsAlways308)
{
    COrv3EditDoc& doc = NewDoc();
    ASSERT_TRUE(ByteBuilder().magic().vers(2, 5).write(Path("old.qsx")));
    ASSERT_TRUE(doc.Load(CString(Path("old.qsx").c_str())));
    // Loading keeps the file's own version in memory; it is the save that writes 3.08 whatever was
    // loaded.
    EXPECT_EQ(doc.GetVersionInfo().getMajorVersion(), 2u);
    ASSERT_TRUE(doc.Save(CString(Path("new.qsx").c_str())));
    const std::vector<uint8_t> b = ReadAll(Path("new.qsx"));
    EXPECT_EQ(b[24], 3);
    EXPECT_EQ(b[28], 8);
}

// ---------------------------------------------------------------------------------------------
// safe save

class DocSafeSaveTest : public DocFileTest
{
protected:
    // A document with custom rules big enough to cross a small file-size limit.
    COrv3EditDoc& BigDoc()
    {
        // The terrain section alone holds 50 * 100 = 5000 bytes, more than the largest limit used
        // below, 4096, so every attempt must fail.
        COrv3EditDoc& doc = NewDoc();
        doc.ToggleDefaultRules();
        m_pRules->m_sections[TERR] = Records(50, Record(100, 0x5A));
        return doc;
    }
    // Puts a valid file at the target and remembers its bytes, so a failed save can be shown to
    // have left it whole.
    void WriteOld(const char* name)
    {
        ASSERT_TRUE(ByteBuilder().magic().vers(3, 8, "old file").write(Path(name)));
        m_old = ReadAll(Path(name));
    }
    std::vector<uint8_t> m_old;
};

TEST_F(DocSafeSaveTest, AWriteFailureAtAnySizeLeavesTheOldFile)
{
    COrv3EditDoc& doc = BigDoc();
    WriteOld("keep.qsx");
    // The limits break the write at different points: 0 before the first byte, 3 inside the magic,
    // 300 inside the version record, 800 shortly after its end at 736, and the last two further
    // on.
    for (rlim_t limit : {rlim_t(0), rlim_t(3), rlim_t(300), rlim_t(800), rlim_t(1500), rlim_t(4096)})
    {
        SCOPED_TRACE(limit);
        // Empties the stdio buffers before the fork, so that the child does not inherit pending
        // text and print it a second time.
        fflush(nullptr);
        // The limit is lowered in a child because it holds for the whole process and would hit
        // later writes of the test program too.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            // The child saves under a file-size limit; its exit code tells what it saw.
            signal(SIGXFSZ, SIG_IGN);
            // With SIGXFSZ ignored, crossing the limit makes the write fail with an error instead
            // of killing the process.
            struct rlimit rl = {limit, limit};
            setrlimit(RLIMIT_FSIZE, &rl);
            int code = 0;
            {
                ScriptedAlerts alerts;
                alerts.pressAlways("OK");
                const BOOL ok = doc.Save(CString(Path("keep.qsx").c_str()));
                // Exit code 0 means refused with one "Could not" alert, 1 means that the save
                // claimed success, and 2 that the alerts were not as expected.
                code = ok ? 1 : (alerts.count() == 1 && alerts[0].message.rfind("ERROR: Could not", 0) == 0 ? 0 : 2);
            }
            // _exit leaves without running the exit handlers or flushing the buffers copied from
            // the parent.
            _exit(code);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A child ended by a signal has no exit code, so this has to hold before the code is read.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(ReadAll(Path("keep.qsx")), m_old);
    }
    // No temporary file is left beside the target.
    int nFiles = 0;
    // Counts names that begin with the temporary prefix; it runs in the parent, after all the
    // children have ended.
    for (const auto& entry : std::filesystem::directory_iterator(m_dir))
        nFiles += entry.path().filename().string().rfind(".orv3-save", 0) == 0;
    EXPECT_EQ(nFiles, 0);
}

TEST_F(DocSafeSaveTest, AFailedSaveThroughTheFrameworkKeepsModifiedFlagAndUndoSteps)
{
    COrv3EditDoc& doc = BigDoc();
    WriteOld("keep.qsx");
    doc.ToggleCustomPlayerData();
    ASSERT_TRUE(doc.PrepareUndo(CString("Edit"), true));
    ASSERT_TRUE(doc.IsModified());
    fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        signal(SIGXFSZ, SIG_IGN);
        // 1000 bytes let the magic and the version record through and break the write in the
        // sections after them.
        struct rlimit rl = {1000, 1000};
        setrlimit(RLIMIT_FSIZE, &rl);
        // The bits add up, so one exit code reports several failures: 1 the save succeeded, 2 not
        // exactly one alert, 4 the modified flag or the undo steps were lost. A code of 6 means
        // the last two together.
        int code = 0;
        {
            ScriptedAlerts alerts;
            alerts.pressAlways("OK");
            if (doc.OnSaveDocument(Path("keep.qsx").c_str()))
                code |= 1;
            if (alerts.count() != 1)
                code |= 2;
            if (!doc.IsModified() || !doc.CanUndo())
                code |= 4;
        }
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadAll(Path("keep.qsx")), m_old);

    // A place that cannot take the file is refused before anything is written, with the reason
    // and the path. A path under a plain file fails for root too; read-only places only for others.
    ASSERT_TRUE(ByteBuilder().magic().write(Path("plain.qsx")));
    struct Refusal
    {
        std::string path;
        const char* locked;  // made read-only for the attempt (none: nothing)
        const char* reason;
    };
    std::vector<Refusal> refusals = {
        {Path("plain.qsx") + "/keep.qsx", nullptr, ": a folder on its path is missing or is not a folder."},
    };
    // Permission bits do not hold root back, so these two cases would not be refused there.
    if (geteuid() != 0)
    {
        const char* denied = " was refused: the file, its folder or its disk is read-only, or it belongs to someone else.";
        refusals.push_back({Path("keep.qsx"), "folder", denied});
        refusals.push_back({Path("keep.qsx"), "file", denied});
    }
    for (const Refusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.path);
        // Turns the word into the path to lock: the folder itself, the target file, or an empty
        // string for nothing.
        const std::string locked = refusal.locked == nullptr ? std::string()
                                   : std::string(refusal.locked) == "folder" ? m_dir.string()
                                                                             : Path("keep.qsx");
        // 0555 still allows the folder to be entered and read but no file to be created in it;
        // 0444 makes the file itself read-only.
        if (!locked.empty())
            chmod(locked.c_str(), locked == m_dir ? 0555 : 0444);
        ScriptedAlerts alerts;
        alerts.press("OK");
        EXPECT_FALSE(doc.OnSaveDocument(refusal.path.c_str()));
        // The permissions are given back before the first ASSERT, which would leave the test at
        // once and keep the folder locked.
        if (!locked.empty())
            chmod(locked.c_str(), locked == m_dir ? 0755 : 0644);
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_NE(alerts[0].message.find(refusal.path + refusal.reason), std::string::npos) << alerts[0].message;
        EXPECT_EQ(alerts[0].message.find("<unknown string>"), std::string::npos);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(doc.CanUndo());
        EXPECT_EQ(ReadAll(Path("keep.qsx")), m_old);
    }

    // A good save ends the undo steps, the modified flag and every part's own mark.
    EXPECT_TRUE(doc.OnSaveDocument(Path("keep.qsx").c_str()));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsModified(255));
}

// ---------------------------------------------------------------------------------------------
// the default rules and the identity file

TEST_F(DocFileTest, RestoringRulesThatCannotBeReadChangesNothing)
{
    COrv3EditDoc& doc = NewDoc();
    ASSERT_TRUE(doc.ToggleDefaultRules());
    m_pRules->m_sections[TERR] = {{42}};
    // Starts from no marks, so a rules mark seen later can only come from the failed restoring.
    doc.ClearModifiedFlags();
    // The strings only choose the round: the empty one leaves the default file missing, the other
    // writes a broken one in its place.
    for (const char* contents : {"", "QSX \x01"})
    {
        SCOPED_TRACE(contents);
        std::filesystem::remove("orv3mod.qsx");
        if (*contents)
        {
            // A default file that breaks off inside a rules section after a good one.
            ASSERT_TRUE(ByteBuilder().magic().vers().section("TERR", {{1}}).tag("GOOD").u32(5).write("orv3mod.qsx"));
        }
        ScriptedAlerts alerts;
        alerts.pressAlways("OK");
        EXPECT_FALSE(doc.RestoreDefaultRules());
        // Going back from custom to default rules reads the same file, so it fails too; with one
        // alert from each call the count is 2.
        EXPECT_FALSE(doc.ToggleDefaultRules());
        EXPECT_EQ(alerts.count(), 2u);
        EXPECT_FALSE(doc.UsingDefaultRules());
        EXPECT_EQ(m_pRules->m_sections[TERR], (Records{{42}}));
        EXPECT_FALSE(doc.IsModified(CScenarioChunk::CHUNKFLAG_RULES));
    }
}

TEST_F(DocFileTest, RestoringTheDefaultRulesKeepsTitleAndDescription)
{
    COrv3EditDoc& doc = NewDoc();
    doc.ToggleDefaultRules();
    m_pRules->m_sections[TERR] = {{42}};
    doc.GetVersionInfo().setTitle("Mine");
    doc.GetVersionInfo().setDescription("All mine");
    // Only the rules are taken from the default file; its version record must not replace the
    // title and description set above.
    EXPECT_TRUE(doc.RestoreDefaultRules());
    EXPECT_EQ(m_pRules->m_sections[TERR], (Records{{7, 7, 7}}));
    EXPECT_STREQ(doc.GetVersionInfo().getTitle(), "Mine");
    EXPECT_STREQ(doc.GetVersionInfo().getDescription(), "All mine");
    EXPECT_TRUE(doc.IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

// Computes the Adler-32 checksum apart from the document's code, to compare the two. The low half
// is 1 plus the sum of the bytes, the high half the sum of all the low halves on the way, both
// modulo 65521. A single byte 97 gives a = 98 and s = 98, so 0x00620062; no bytes at all give 1.
uint32_t Adler32(const std::vector<uint8_t>& b)
{
    uint32_t a = 1, s = 0;
    for (uint8_t c : b)
    {
        a = (a + c) % 65521;
        s = (s + a) % 65521;
    }
    return s << 16 | a;
}

TEST_F(DocFileTest, AdlerOfAKnownText)
{
    ASSERT_TRUE(ByteBuilder().raw("Wikipedia").write("w.txt"));
    uint32_t sum = 0;
    ASSERT_TRUE(COrv3EditDoc::Adler32OfFile("w.txt", &sum));
    // The bytes of the text add up to 919, so the low half is 920 = 0x0398.
    EXPECT_EQ(sum, 0x11E60398u);
    EXPECT_FALSE(COrv3EditDoc::Adler32OfFile("absent.txt", &sum));
}

TEST_F(DocFileTest, SavingTheDefaultFileInAnyCaseWritesItsIdentity)
{
    COrv3EditDoc& doc = NewDoc();
    ASSERT_TRUE(doc.OnOpenDocument(Path("orv3mod.qsx").c_str()));
    // The identity file has to exist already, or the save would stop and ask for it to be checked
    // out.
    ASSERT_TRUE(ByteBuilder().raw("old!").write("orv3id.mb"));
    for (const char* name : {"Orv3Mod.QSX", "orv3mod.qsx"})
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(doc.OnSaveDocument(Path(name).c_str()));
        const uint32_t sum = Adler32(ReadAll(Path(name)));
        // The checksum is stored as four bytes with the highest first, unlike the little-endian
        // numbers of the scenario file.
        EXPECT_EQ(ReadAll("orv3id.mb"),
                  (std::vector<uint8_t>{uint8_t(sum >> 24), uint8_t(sum >> 16), uint8_t(sum >> 8), uint8_t(sum)}));
    }
    // The old text is put back so that a save under another name can be seen to leave the file
    // untouched.
    ASSERT_TRUE(ByteBuilder().raw("old!").write("orv3id.mb"));
    ASSERT_TRUE(doc.OnSaveDocument(Path("other.qsx").c_str()));
    EXPECT_EQ(ReadAll("orv3id.mb"), (std::vector<uint8_t>{'o', 'l', 'd', '!'}));
}

TEST_F(DocFileTest, TheIdentityFileWaitCanBeGivenUp)
{
    COrv3EditDoc& doc = NewDoc();
    ScriptedAlerts alerts;
    // OK makes the document look for the file again, and as it is still missing the question
    // returns; Cancel then ends the wait.
    alerts.press("OK");
    alerts.press("Cancel");
    // Giving up the identity file does not turn the save into a failure: the scenario itself has
    // been written.
    ASSERT_TRUE(doc.OnSaveDocument(Path("orv3mod.qsx").c_str()));
    ASSERT_EQ(alerts.count(), 2u);
    EXPECT_EQ(alerts[0].message, "Please check out orv3id.mb and press OK to continue.");
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"OK", "Cancel"}));
    EXPECT_FALSE(std::filesystem::exists("orv3id.mb"));
}

// Nobody at the screen: every alert is answered with its default button, OK. The wait for the
// identity file ends as a failure after a bounded number of questions instead of never.
TEST_F(DocFileTest, AnIdentityFileThatNeverComesEndsTheWaitAsAFailure)
{
    COrv3EditDoc& doc = NewDoc();
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    // The content is no scenario, which does not matter here, since the checksum is taken over
    // plain bytes.
    ASSERT_TRUE(ByteBuilder().raw("rules").write("orv3mod.qsx"));
    EXPECT_FALSE(doc.CreateChecksum(CString(Path("orv3mod.qsx").c_str())));
    // Ten questions and then the error: entry 0 is the first question and entry 10 the closing
    // message.
    ASSERT_EQ(alerts.count(), 11u);
    EXPECT_EQ(alerts[0].message, "Please check out orv3id.mb and press OK to continue.");
    EXPECT_EQ(alerts[10].message, "ERROR: Could not open file for writing.");
    EXPECT_FALSE(std::filesystem::exists("orv3id.mb"));
}

// A FIFO nobody writes to would keep an open waiting for ever: as the scenario, as the default
// rules whose identity is taken, and as the identity file itself it is refused at once.
TEST_F(DocFileTest, FifosAreRefusedAtOnceAndNotWaitedFor)
{
    COrv3EditDoc& doc = NewDoc();
    ASSERT_EQ(mkfifo(Path("fifo.qsx").c_str(), 0600), 0);
    alarm(60);  // a wait ends the test program instead of hanging it
    {
        ScriptedAlerts alerts;
        alerts.press("OK");
        EXPECT_FALSE(doc.OnOpenDocument(Path("fifo.qsx").c_str()));
        EXPECT_EQ(alerts.count(), 1u);
    }
    {
        ScriptedAlerts alerts;
        alerts.press("OK");
        EXPECT_FALSE(doc.Load(CString(Path("fifo.qsx").c_str())));
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_EQ(alerts[0].message, "ERROR: Could not open file for reading.");
    }
    {
        ScriptedAlerts alerts;
        alerts.press("OK");
        // The file to be summed is opened before the identity file is asked for, so the single
        // alert is about reading.
        EXPECT_FALSE(doc.CreateChecksum(CString(Path("fifo.qsx").c_str())));
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_EQ(alerts[0].message, "ERROR: Could not open file for reading.");
    }
    ASSERT_TRUE(ByteBuilder().raw("rules").write("orv3mod.qsx"));
    // The name exists this time, but as a FIFO. It is treated like a missing identity file, with
    // the same bounded run of 11 alerts.
    ASSERT_EQ(mkfifo("orv3id.mb", 0600), 0);
    {
        ScriptedAlerts alerts;
        alerts.pressAlways("OK");
        EXPECT_FALSE(doc.CreateChecksum(CString(Path("orv3mod.qsx").c_str())));
        ASSERT_EQ(alerts.count(), 11u);
        EXPECT_EQ(alerts[0].message, "Please check out orv3id.mb and press OK to continue.");
    }
    // Cancels the pending alarm, whose signal would otherwise end the program during a later test.
    alarm(0);
    struct stat st;
    // stat looks at the name without opening it, so it cannot block; the FIFO must still be there
    // and not have been replaced by a plain file.
    ASSERT_EQ(stat("orv3id.mb", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(DocFileTest, AnUnreadableSavedFileWritesNoIdentity)
{
    COrv3EditDoc& doc = NewDoc();
    ASSERT_TRUE(ByteBuilder().raw("old!").write("orv3id.mb"));
    ScriptedAlerts alerts;
    alerts.press("OK");
    EXPECT_FALSE(doc.CreateChecksum(CString(Path("nothing-here.qsx").c_str())));
    // The checksum is needed before anything is written, so a file that cannot be read leaves the
    // old identity in place.
    EXPECT_EQ(ReadAll("orv3id.mb"), (std::vector<uint8_t>{'o', 'l', 'd', '!'}));
}

}  // namespace
