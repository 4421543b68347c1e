// The sample rules file the build wrote beside the program: a new document takes it with no alert,
// its records keep the invariants the editor and the game rely on, it is what the sample's source
// writes today, and the tool leaves a default rules file it did not write alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "editor/document/orv3edit_doc.h"
#include "ruleseditor/sheet/install_rules_sheet.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"
#include "ruleseditor/sheet/record_names.h"
#include "sampledata/art_files.h"
#include "sampledata/rules/sample_rules.h"
#include "tests/sampledata/sheet_loading.h"
#include "tests/support/byte_builder.h"

namespace fs = std::filesystem;
using sampledata_test::InFolder;

namespace
{
// Reads the file's bytes unchanged. A file that can't be opened gives an empty string, not an
// error, so two missing files would compare equal.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A working folder of its own that holds the sample art (linked) and, when asked, a copy of the
// generated default rules file; the test runs inside it.
class SampleFolder
{
public:
    // With bWithRules false the folder starts without a default rules file, so one found there
    // later was written by the test or the tool.
    explicit SampleFolder(bool bWithRules = true)
    {
        // mkdtemp() replaces the six X's in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/orv3_sample_rules_XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            ADD_FAILURE() << "no temporary folder";
        m_dir = pattern;
        fs::create_directory_symlink(fs::path(ORV3_SAMPLEDATA_DIR) / "Art", m_dir / "Art");
        if (bWithRules)
            fs::copy_file(fs::path(ORV3_SAMPLEDATA_DIR) / kSampleRulesFile, m_dir / kSampleRulesFile);
        // Changes the working folder of the whole process, so relative names such as
        // kSampleRulesFile resolve inside m_dir from here on. It is held by pointer so that the
        // destructor can end it before the folder is deleted.
        m_pHere = std::make_unique<InFolder>(m_dir);
        InstallRulesSheet();
    }
    // Goes back to the previous folder before deleting this one. remove_all() deletes the "Art"
    // link and not the shared art it points to, and the error_code overload reports a failure
    // without throwing out of the destructor.
    ~SampleFolder()
    {
        SetRulesPartFactory(nullptr);
        m_pHere.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    const fs::path& dir() const { return m_dir; }

private:
    fs::path m_dir;
    std::unique_ptr<InFolder> m_pHere;
};

// Only for a document whose rules object is a CPropSheetRules, since the result of the cast is
// dereferenced at once. Both callers assert OnNewDocument() first.
CPropSheetRules& Sheet(COrv3EditDoc& doc)
{
    return *dynamic_cast<CPropSheetRules*>(doc.GetRules());
}

// Adds up the cells of every sheet of the kind, because an icon index runs on from one sheet to
// the next: sheets of 30 and 12 cells give 42, so indices 0 to 41 are valid.
int CellsOf(ArtKind kind)
{
    int nCells = 0;
    for (const ArtSheet& sheet : artSheets())
        if (sheet.kind == kind)
            nCells += sheet.count;
    return nCells;
}

// Every record of a list has a name, and no two the same.
template <class Page>
void ExpectNamesUnique(const Page& page, const char* pszList)
{
    std::set<std::string> names;
    for (int i = 0; i < page.GetRecords().GetSize(); ++i)
    {
        const std::string name = RulesRecordName(page.GetRecords().GetAt(i));
        EXPECT_FALSE(name.empty()) << pszList << " " << i;
        // insert() returns false in second when the name is already in the set, so the later of
        // two equal records is the one reported.
        EXPECT_TRUE(names.insert(name).second) << pszList << " \"" << name << "\" twice";
    }
}

// Records refer to each other by list index, with -1 for none. With nCount 5, the values -1 and 0
// to 4 pass while -2 and 5 fail; with bNoneAllowed false, -1 fails too. For an empty list only -1
// can pass.
bool InList(int nReference, int nCount, bool bNoneAllowed = true)
{
    return (bNoneAllowed && nReference == -1) || (nReference >= 0 && nReference < nCount);
}

}  // namespace

TEST(SampleRules, ANewDocumentTakesThemWithNoAlert)
{
    // Declared before the document so that it is destroyed after it: the document lives its whole
    // life with the sheet factory set and the working folder in place.
    SampleFolder folder;
    COrv3EditDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());  // an alert would fail the test
    EXPECT_TRUE(doc.UsingDefaultRules());
    // Loading the defaults must not count as an edit.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_STREQ(doc.GetVersionInfo().getTitle(), "");
    EXPECT_STREQ(doc.GetVersionInfo().getDescription(), "");

    CPropSheetRules& sheet = Sheet(doc);
    const SampleRulesCounts counts = CountSampleRules();
    EXPECT_EQ(sheet.m_pageEras.GetRecordCount(), counts.eras);
    EXPECT_EQ(sheet.m_pageTechs.GetRecordCount(), counts.advances);
    EXPECT_EQ(sheet.m_pageGoods.GetRecordCount(), counts.goods);
    EXPECT_EQ(sheet.m_pageGovernment.GetRecordCount(), counts.governments);
    EXPECT_EQ(sheet.m_pageRaces.GetRecordCount(), counts.races);
    EXPECT_EQ(sheet.m_pageUnits.GetRecordCount(), counts.unitTypes);
    EXPECT_EQ(sheet.m_pageBuildings.GetRecordCount(), counts.improvements);
    EXPECT_EQ(sheet.m_pageCitizens.GetRecordCount(), counts.citizenTypes);
    EXPECT_EQ(sheet.m_pageCulture.GetRecordCount(), counts.culturalOpinions);
    // The comparisons above would also hold if both sides were 0, so each count has to be positive
    // as well.
    for (int n : {counts.eras, counts.advances, counts.goods, counts.governments, counts.races, counts.unitTypes,
                  counts.improvements, counts.citizenTypes, counts.culturalOpinions})
        EXPECT_GT(n, 0);

    // The built-in lists are a new document's own.
    CPropSheetRules builtIns;
    // A second sheet filled without the document gives the expected sizes, so no literal counts
    // are needed here. Only the number of records is compared, not their contents.
    builtIns.OnNewDocument();
    for (int nPage : {CPropSheetRules::PAGE_EXPERIENCE, CPropSheetRules::PAGE_DIFFICULTY, CPropSheetRules::PAGE_ESPIONAGE,
                      CPropSheetRules::PAGE_TERRAIN, CPropSheetRules::PAGE_TERRAFORM, CPropSheetRules::PAGE_WORLD_SIZE})
        EXPECT_EQ(sheet.GetRulesPage(nPage)->GetRecordCount(), builtIns.GetRulesPage(nPage)->GetRecordCount()) << nPage;
    EXPECT_GT(sheet.m_pageTerrain.GetRecordCount(), 0);
}

TEST(SampleRules, TheFileIsWhatTheSampleSourceWritesNow)
{
    const std::string generated = ReadFile(fs::path(ORV3_SAMPLEDATA_DIR) / kSampleRulesFile);
    // Without this check a missing generated file and a missing fresh one would both read as empty
    // and match.
    ASSERT_FALSE(generated.empty());
    SampleFolder folder(false);
    std::string message;
    ASSERT_EQ(writeSampleRules(folder.dir().string(), message), RulesWriteResult::Written) << message;
    EXPECT_EQ(ReadFile(folder.dir() / kSampleRulesFile), generated);
    // The identity file holds the Adler-32 of the file, most significant byte first.
    uint32_t dwChecksum = 0;
    // The checksum is taken from the file just written, found by its bare name because the test
    // runs inside the folder.
    ASSERT_TRUE(COrv3EditDoc::Adler32OfFile(CString(kSampleRulesFile), &dwChecksum));
    const std::string id = ReadFile(folder.dir() / "orv3id.mb");
    ASSERT_EQ(id.size(), 4u);
    // Each cast keeps the low byte of the shifted value: 0x01020304 must be stored as 01 02 03 04,
    // whatever the byte order of the machine.
    EXPECT_EQ(id, ByteBuilder()
                      .u8(uint8_t(dwChecksum >> 24))
                      .u8(uint8_t(dwChecksum >> 16))
                      .u8(uint8_t(dwChecksum >> 8))
                      .u8(uint8_t(dwChecksum))
                      .str());
}

TEST(SampleRules, TheToolRewritesItsOwnFileAndLeavesAnyOtherAlone)
{
    SampleFolder folder(false);
    std::string message;
    ASSERT_EQ(writeSampleRules(folder.dir().string(), message), RulesWriteResult::Written) << message;
    const std::string first = ReadFile(folder.dir() / kSampleRulesFile);
    // The second run finds the file and note of the first. It must recognise them as its own,
    // write again and produce the same bytes.
    ASSERT_EQ(writeSampleRules(folder.dir().string(), message), RulesWriteResult::Written) << message;
    EXPECT_EQ(ReadFile(folder.dir() / kSampleRulesFile), first);

    // A file saved over the sample (or the game's own) is no longer the one the note names.
    ASSERT_TRUE(ByteBuilder().raw(first).raw(std::string("edited")).write((folder.dir() / kSampleRulesFile).string()));
    // Read back after the edit, as the baseline that shows the refused runs below change nothing.
    const std::string edited = ReadFile(folder.dir() / kSampleRulesFile);
    EXPECT_EQ(writeSampleRules(folder.dir().string(), message), RulesWriteResult::LeftForeignRules);
    EXPECT_EQ(ReadFile(folder.dir() / kSampleRulesFile), edited);
    // A rules file with no note beside it must also count as foreign, so the tool may not take a
    // missing note as leave to overwrite.
    fs::remove(folder.dir() / kSampleRulesNote);
    EXPECT_EQ(writeSampleRules(folder.dir().string(), message), RulesWriteResult::LeftForeignRules);
    EXPECT_EQ(ReadFile(folder.dir() / kSampleRulesFile), edited);
}

TEST(SampleRules, WithoutTheArtTheToolFailsAndSaysWhy)
{
    SampleFolder folder(false);
    // Removes only the link this folder made; the art it points to stays for the other tests.
    fs::remove(folder.dir() / "Art");
    std::string message;
    EXPECT_EQ(writeSampleRules(folder.dir().string(), message), RulesWriteResult::Failed);
    EXPECT_NE(message.find("alert"), std::string::npos) << message;
    // A failed run must not leave a rules file behind, not even a partial one.
    EXPECT_FALSE(fs::exists(folder.dir() / kSampleRulesFile));
}

// Most checks are EXPECTs, so one run can report many broken records. ASSERT is used where later
// lines index with the checked value or depend on the checked size.
TEST(SampleRules, TheFileKeepsTheInvariantsOfAPlayableSet)
{
    SampleFolder folder;
    COrv3EditDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    CPropSheetRules& sheet = Sheet(doc);
    const auto& eras = sheet.m_pageEras.GetRecords();
    const auto& techs = sheet.m_pageTechs.GetRecords();
    const auto& goods = sheet.m_pageGoods.GetRecords();
    const auto& governments = sheet.m_pageGovernment.GetRecords();
    const auto& races = sheet.m_pageRaces.GetRecords();
    const auto& units = sheet.m_pageUnits.GetRecords();
    const auto& buildings = sheet.m_pageBuildings.GetRecords();
    const auto& citizens = sheet.m_pageCitizens.GetRecords();
    const auto& terrains = sheet.m_pageTerrain.GetRecords();
    const Rules& rules = sheet.m_pageBasicRules.GetRules();
    // These sizes are the limits for the references between records. Removing or reordering
    // records in one list therefore affects the indices stored in the others.
    const int nTechs = techs.GetSize(), nGoods = goods.GetSize(), nGovernments = governments.GetSize();
    const int nUnits = units.GetSize(), nBuildings = buildings.GetSize();

    ExpectNamesUnique(sheet.m_pageEras, "era");
    ExpectNamesUnique(sheet.m_pageTechs, "advance");
    ExpectNamesUnique(sheet.m_pageGoods, "good");
    ExpectNamesUnique(sheet.m_pageGovernment, "government");
    ExpectNamesUnique(sheet.m_pageRaces, "race");
    ExpectNamesUnique(sheet.m_pageUnits, "unit type");
    ExpectNamesUnique(sheet.m_pageBuildings, "improvement");
    ExpectNamesUnique(sheet.m_pageCitizens, "citizen type");
    ExpectNamesUnique(sheet.m_pageCulture, "cultural opinion");

    // Governments: one default, one transition, and the default is the players' fallback.
    int nDefault = -1, nDefaults = 0, nTransitions = 0;
    for (int i = 0; i < nGovernments; ++i)
    {
        const GovernmentType& government = governments.GetAt(i);
        nDefaults += government.m_bDefaultType ? 1 : 0;
        nTransitions += government.m_bTransitionType ? 1 : 0;
        if (government.m_bDefaultType)
            nDefault = i;
        // A type with both flags would satisfy both counts below on its own.
        EXPECT_FALSE(government.m_bDefaultType && government.m_bTransitionType) << i;
        EXPECT_TRUE(InList(government.getPreq(), nTechs)) << i;
        // Every government carries the number of government types, so adding one to the list means
        // resizing the data of all the others.
        EXPECT_EQ(government.getNumGovernmentTypes(), nGovernments) << i;
    }
    EXPECT_EQ(nDefaults, 1);
    EXPECT_EQ(nTransitions, 1);
    // Compares the page's own answer with the index found from the flag in the loop above.
    EXPECT_EQ(sheet.m_pageGovernment.GetDefaultGovernment(), nDefault);
    // The default may not wait for an advance.
    EXPECT_EQ(governments.GetAt(nDefault).getPreq(), -1);

    // Races: the barbarian race first with its tribe names, the nations numbered from 1.
    ASSERT_GE(races.GetSize(), 2);
    EXPECT_EQ(sheet.m_pageRaces.FindBarbarianRace(), 0);
    EXPECT_GE(races.GetAt(0).getNumCityNames(), kSampleTribeNames);
    // Starts at 1 because index 0 is the barbarian race checked above.
    for (int i = 1; i < races.GetSize(); ++i)
    {
        const Race& race = races.GetAt(i);
        // The ID must equal the list index, so a race inserted in the middle renumbers those after
        // it.
        EXPECT_EQ(race.getID(), i) << i;
        EXPECT_GT(race.getNumCityNames(), 0) << i;
        EXPECT_TRUE(InList(race.getFavoriteGovernment(), nGovernments)) << i;
        EXPECT_TRUE(InList(race.getShunnedGovernment(), nGovernments)) << i;
        for (int t = 0; t < RACE_FREE_TECHS_NUM; ++t)
            EXPECT_TRUE(InList(race.getFreeTech(t), nTechs)) << i;
    }

    // Advances: every era and prerequisite in its list, and no prerequisite loop.
    for (int i = 0; i < nTechs; ++i)
    {
        // Unlike a prerequisite, the era is required, so -1 is refused here.
        EXPECT_TRUE(InList(techs.GetAt(i).getEra(), eras.GetSize(), false)) << i;
        for (int p = 0; p < TECH_PREQ_NUM; ++p)
            EXPECT_TRUE(InList(techs.GetAt(i).getPreq(p), nTechs)) << i;
    }
    std::vector<int> state(size_t(nTechs), 0);  // 0 unvisited, 1 on the path, 2 done
    // Walks the prerequisites depth first. Meeting an advance that is still on the path means a
    // loop: if 4 needs 7 and 7 needs 4, the walk marks 4, then 7, then meets 4 in state 1 and
    // returns false. Finished advances return at once, so shared prerequisites are walked once.
    // After a failure the path stays in state 1, so an advance that merely leads into a loop is
    // reported too.
    std::function<bool(int)> acyclicFrom = [&](int t) {
        if (state[size_t(t)] != 0)
            return state[size_t(t)] == 2;
        state[size_t(t)] = 1;
        for (int p = 0; p < TECH_PREQ_NUM; ++p)
        {
            const int q = techs.GetAt(t).getPreq(p);
            // Values out of range were reported above; skipping them and -1 here keeps them from
            // indexing state.
            if (q >= 0 && q < nTechs && !acyclicFrom(q))
                return false;
        }
        state[size_t(t)] = 2;
        return true;
    };
    // Starts from every advance, because a loop need not be reachable from the first one.
    for (int i = 0; i < nTechs; ++i)
        EXPECT_TRUE(acyclicFrom(i)) << "a prerequisite loop through advance " << i;

    // Icons: within the sheets the pages cut them from, unit icons within their class's cells.
    for (int i = 0; i < nTechs; ++i)
        EXPECT_TRUE(InList(techs.GetAt(i).getIconIndex(), CellsOf(ArtKind::AdvanceIcon), false)) << i;
    std::set<GoodTypes> categories;
    for (int i = 0; i < nGoods; ++i)
    {
        EXPECT_TRUE(InList(goods.GetAt(i).getIconIndex(), CellsOf(ArtKind::GoodIcons), false)) << i;
        EXPECT_TRUE(InList(goods.GetAt(i).getTechPreq(), nTechs)) << i;
        categories.insert(goods.GetAt(i).getType());
    }
    EXPECT_EQ(categories.size(), 3u) << "bonus, luxury and strategic goods";
    // Unit icons are numbered in one run: land, then sea, then air. With 20 land and 6 sea icons,
    // sea units would use 20 to 25 and air units start at 26. Both arrays are indexed by the
    // unit's TriadType, so their order must match its values.
    const int aFirstIcon[NUM_TRIAD] = {0, kUnitIconsLand, kUnitIconsLand + kUnitIconsSea};
    const int aIcons[NUM_TRIAD] = {kUnitIconsLand, kUnitIconsSea, kUnitIconsAir};
    std::set<TriadType> classes;
    for (int i = 0; i < nUnits; ++i)
    {
        const Proto& unit = units.GetAt(i);
        classes.insert(unit.getTriad());
        EXPECT_GE(unit.getIconIndex(), aFirstIcon[unit.getTriad()]) << i;
        EXPECT_LT(unit.getIconIndex(), aFirstIcon[unit.getTriad()] + aIcons[unit.getTriad()]) << i;
        EXPECT_TRUE(sheet.m_pageUnits.IsIconInSheet(unit.getIconIndex())) << i;
        EXPECT_TRUE(InList(unit.getTechPreq(), nTechs)) << i;
        for (int r = 0; r < PRTO_RESOURCE_PREQS_NUM; ++r)
            EXPECT_TRUE(InList(unit.getResource(r), nGoods)) << i;
        const int nUpgrade = unit.getUpgradeTo();
        EXPECT_TRUE(InList(nUpgrade, nUnits)) << i;
        // -1 means no upgrade and must not be used as an index.
        if (nUpgrade >= 0)
        {
            EXPECT_EQ(units.GetAt(nUpgrade).getTriad(), unit.getTriad()) << i;
        }
        // Also called with -1, so the page has to accept a unit type without an upgrade.
        EXPECT_TRUE(sheet.m_pageUnits.IsUpgradeValid(i, nUpgrade)) << i;
    }
    EXPECT_EQ(classes.size(), 3u) << "land, sea and air unit types";

    // The general settings' unit slots name unit types of the class each slot takes.
    struct Slot
    {
        RulesValue value;
        TriadType triad;
    };
    for (const Slot& slot : {Slot{RULES_START_UNIT_1, TRIAD_LAND}, Slot{RULES_START_UNIT_2, TRIAD_LAND},
                             Slot{RULES_SCOUT_UNIT, TRIAD_LAND}, Slot{RULES_BASIC_BARBARIAN, TRIAD_LAND},
                             Slot{RULES_ADVANCED_BARBARIAN, TRIAD_LAND}, Slot{RULES_SEA_BARBARIAN, TRIAD_SEA},
                             Slot{RULES_BATTLE_CREATED_UNIT, TRIAD_LAND}})
    {
        // The setting's value is itself an index into the unit list.
        const int nUnit = rules.getValue(slot.value);
        // A slot may not be empty, and the next line indexes with the value, so a bad one ends the
        // test here.
        ASSERT_TRUE(InList(nUnit, nUnits, false)) << slot.value;
        EXPECT_EQ(units.GetAt(nUnit).getTriad(), slot.triad) << slot.value;
    }
    // Both indices passed the range check in the loop above.
    EXPECT_TRUE(units.GetAt(rules.getValue(RULES_START_UNIT_1)).hasPlan(PLAN_SETTLE));
    EXPECT_TRUE(units.GetAt(rules.getValue(RULES_START_UNIT_2)).hasPlan(PLAN_TERRAFORM));

    // Improvements: some of each category, every reference in its list.
    int nWonders = 0, nSmallWonders = 0;
    for (int i = 0; i < nBuildings; ++i)
    {
        const Building& building = buildings.GetAt(i);
        // The characteristics are a set of bits, so each category is tested by its own mask.
        nWonders += (building.m_dwCharacteristics & BLDG_CHAR_WONDER) ? 1 : 0;
        nSmallWonders += (building.m_dwCharacteristics & BLDG_CHAR_SMALL_WONDER) ? 1 : 0;
        EXPECT_TRUE(InList(building.getTechPreq(), nTechs)) << i;
        EXPECT_TRUE(InList(building.getTechObsolete(), nTechs)) << i;
        EXPECT_TRUE(InList(building.getBuildingPreq(), nBuildings)) << i;
        // An improvement that required itself could never be built.
        EXPECT_NE(building.getBuildingPreq(), i) << i;
        for (int r = 0; r < BLDG_GOODS_NUM; ++r)
            EXPECT_TRUE(InList(building.getRequiredResource(r), nGoods)) << i;
    }
    EXPECT_GT(nWonders, 0);
    EXPECT_GT(nSmallWonders, 0);
    // What is left are the ordinary improvements: 10 records with 3 wonders and 2 small wonders
    // leave 5. A record with both bits would be subtracted twice.
    EXPECT_GT(nBuildings - nWonders - nSmallWonders, 0);

    // Citizen types: one default, which needs no advance.
    int nDefaultCitizens = 0;
    for (int i = 0; i < citizens.GetSize(); ++i)
    {
        EXPECT_TRUE(InList(citizens.GetAt(i).getPreq(), nTechs)) << i;
        if (citizens.GetAt(i).m_bDefault)
        {
            ++nDefaultCitizens;
            // Citizens of the default type must be available before any advance is known.
            EXPECT_EQ(citizens.GetAt(i).getPreq(), -1) << i;
        }
    }
    EXPECT_EQ(nDefaultCitizens, 1);

    // Terrain: allowed goods sized to the goods list, every good allowed somewhere; irrigation
    // and mines placeable somewhere on land.
    std::vector<bool> abPlaceable(size_t(nGoods), false);
    bool bIrrigation = false, bMine = false;
    for (int t = 0; t < terrains.GetSize(); ++t)
    {
        const TerrainInfo& terrain = terrains.GetAt(t);
        // The loop below asks about every good up to nGoods, so a terrain sized for another number
        // must stop the test first.
        ASSERT_EQ(terrain.getNumGoods(), nGoods) << t;
        for (int g = 0; g < nGoods; ++g)
            if (terrain.isGoodAllowed(g))
                abPlaceable[size_t(g)] = true;
        // Terrain indices below TERRAIN_COAST are the land types; a food or shield bonus at or
        // above it does not count for irrigation or mines.
        const bool bLand = t < TERRAIN_COAST;
        bIrrigation = bIrrigation || (bLand && terrain.getBonusFood() != 0);
        bMine = bMine || (bLand && terrain.getBonusShields() != 0);
    }
    // all_of() is true for an empty range, but the check for three goods categories above already
    // fails when there are no goods.
    EXPECT_TRUE(std::all_of(abPlaceable.begin(), abPlaceable.end(), [](bool b) { return b; }));
    EXPECT_TRUE(bIrrigation);
    EXPECT_TRUE(bMine);
}
