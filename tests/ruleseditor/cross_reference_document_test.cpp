// Adding, deleting and re-classing rules records in a whole document: every page's references,
// the map's goods and the players' races, governments, free units and free advances follow, and
// the document saved and opened again holds the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "editor/document/orv3edit_doc.h"
#include "gamedata/gameinfo.h"
#include "gamedata/leaderinfo.h"
#include "ruleseditor/panes/governments/governmental_modifiers.h"
#include "ruleseditor/sheet/install_rules_sheet.h"
#include "tests/ruleseditor/rules_test_support.h"
#include "tests/support/alert_script.h"
#include "tests/support/working_folder.h"

namespace
{

// Each test starts from the same filled document, adds the few references it is about, then
// deletes, adds or re-classes a record through the rules sheet's pages and compares what the
// holders contain afterwards. References here are list positions, with -1 for none, so deleting
// position k has to turn k into -1 and lower each higher position by one, while smaller ones stay.
// Most checks run after a save and reload, which tests the file format along with the renumbering.
// The default rules file, the sheet factory and the document are set up in that order, and each
// step relies on the one before.
template <class Record>
Record Named(const char* name)
{
    Record record;
    record.setName(name);
    return record;
}

// Holds the working folder and the current document for one test. m_pDoc is replaced during a test
// by SaveAndReload, so the accessors Sheet, Players and Tile look through it on each call instead
// of caching anything.
class CrossReferenceDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder comes before all else, because the steps below create the Art link and
        // orv3mod.qsx by relative name and the saved files go under m_dir.
        m_folder.emplace("orv3xref");
        ASSERT_TRUE(m_folder->ok());
        m_dir = m_folder->path();
#ifdef ORV3_SAMPLEDATA_DIR
        std::filesystem::create_directory_symlink(std::filesystem::path(ORV3_SAMPLEDATA_DIR) / "Art", "Art");
#endif
        // The default rules have to be on disk before a document is made, since the document
        // starts from them.
        WriteDefaultRules();
        // Installed before any document exists, so that the document's rules part is the
        // CPropSheetRules that Sheet() casts to.
        InstallRulesSheet();
        m_pDoc = NewDocument();
        // Rules, map and player data of the document's own are switched on before Fill, which
        // writes to all three and expects them to be saved with the document.
        ASSERT_TRUE(m_pDoc->ToggleDefaultRules());
        m_pDoc->UseMap(TRUE);
        m_pDoc->UseCustomPlayerData(TRUE);
        Fill();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the document goes first, while the factory and the folder it was
        // made with still exist. Setting an empty factory keeps this fixture's sheet from reaching
        // tests that run later in the same process.
        m_pDoc.reset();
        SetRulesPartFactory({});
        m_folder.reset();
    }

    // The default rules file: the sheet's built-in records behind a version section.
    static void WriteDefaultRules()
    {
        std::string rules;
        {
            RulesDocument builtIns;
            rules = builtIns.save();
        }
        // The records alone are not a complete file: the magic and a version section for 3.8 go in
        // front, and the saved bytes follow unchanged.
        ByteBuilder file;
        file.magic().vers(3, 8, "", 1);
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete when the first document looks for it.
        std::ofstream("orv3mod.qsx", std::ios::binary) << file.raw(rules).str();
    }
    static std::unique_ptr<COrv3EditDoc> NewDocument()
    {
        auto pDoc = std::make_unique<COrv3EditDoc>();
        // EXPECT and not ASSERT, because a fatal assertion can only return from a void function.
        // After a failure the document is still handed back and the test goes on.
        EXPECT_TRUE(pDoc->OnNewDocument());
        return pDoc;
    }
    static std::string Read(const std::string& path)
    {
        // Binary mode keeps the bytes as they are. A file that can't be opened reads as an empty
        // string, so callers check that the save succeeded before comparing contents.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    CPropSheetRules& Sheet() { return Sheet(*m_pDoc); }
    // The cast needs the factory from InstallRulesSheet to have been in place when doc was made.
    // The reference belongs to doc and ends with it.
    static CPropSheetRules& Sheet(COrv3EditDoc& doc) { return *dynamic_cast<CPropSheetRules*>(doc.GetRules()); }
    CLeaderInfoArray& Players() { return m_pDoc->GetPlayerData().GetPlayers(); }

    // Saves the document, opens the file in a new document and checks that saving that one writes
    // the same bytes; the new document replaces the old, so a test inspects the reloaded state.
    void SaveAndReload()
    {
        const std::string first = (std::filesystem::path(m_dir) / "first.qsx").string();
        const std::string second = (std::filesystem::path(m_dir) / "second.qsx").string();
        // A failed ASSERT leaves this helper but not the calling test, which then carries on with
        // the old m_pDoc. Later failures in that test may therefore only follow from the first one
        // reported here.
        ASSERT_TRUE(m_pDoc->Save(CString(first.c_str())));
        std::unique_ptr<COrv3EditDoc> pOther = NewDocument();
        ASSERT_TRUE(pOther->OnOpenDocument(first.c_str()));
        ASSERT_TRUE(pOther->Save(CString(second.c_str())));
        EXPECT_EQ(Read(first), Read(second));
        // This destroys the old document, and with it whatever references a test took from
        // Sheet(), Players() or a page's GetRecords(). Tests therefore fetch them again, usually
        // as `after`, and must not use the earlier names beyond this call.
        m_pDoc = std::move(pOther);
    }

    // The position of the good on map tile i, or -1 when the tile holds none.
    int Tile(int i) { return m_pDoc->GetWorld().getTilePtr(i)->getGood(); }

    // Records of every list, each referring to the others, a map with goods and players with
    // races, governments, free units and advances.
    void Fill()
    {
        // Terrain, terraform and the basic rules get no new records here: those lists are already
        // filled from the default rules, and the tests index straight into them.
        CPropSheetRules& sheet = Sheet();
        for (const char* name : {"E0", "E1", "E2", "E3"})
        {
            Era era = Named<Era>(name);
            sheet.m_pageEras.GetRecords().Add(era);
        }
        for (const char* name : {"T0", "T1", "T2", "T3", "T4", "T5"})
            sheet.m_pageTechs.AddRecord(Named<Tech>(name));
        // Good 0 starts as a bonus good; goods 1 to 4 are luxury or strategic, the two kinds that
        // other records may require. The tests mostly delete or change good 2, which leaves
        // neighbours on both sides to show what is renumbered and what is not.
        const GoodTypes aeTypes[] = {GOOD_BONUS, GOOD_LUXURY, GOOD_STRATEGIC, GOOD_LUXURY, GOOD_STRATEGIC};
        for (int g = 0; g < 5; ++g)
        {
            Good good = Named<Good>(("G" + std::to_string(g)).c_str());
            good.setType(aeTypes[g]);
            sheet.m_pageGoods.AddRecord(good);
        }
        for (const char* name : {"Gov0", "Gov1", "Gov2", "Gov3"})
            sheet.m_pageGovernment.AddRecord(Named<GovernmentType>(name));
        for (const char* name : {"Barbarians", "R1", "R2", "R3"})
        {
            Race race;
            race.setFormalName(name);
            sheet.m_pageRaces.AddRecord(race);
        }
        // The barbarians take ID 0 explicitly before UpdateIDs runs. The race test later expects
        // IDs to equal list positions, also after the barbarians themselves have been deleted.
        sheet.m_pageRaces.GetRecords()[0].setID(0);
        sheet.m_pageRaces.UpdateIDs();
        // U2 is the one sea unit. The class change test relies on this: U3 starts on land beside
        // U0 and U1, and moving it to the sea breaks its links with them.
        for (const auto& [name, triad] : {std::pair{"U0", TRIAD_LAND}, std::pair{"U1", TRIAD_LAND},
                                          std::pair{"U2", TRIAD_SEA}, std::pair{"U3", TRIAD_LAND}})
        {
            Proto unit = Named<Proto>(name);
            unit.setTriad(triad);
            // One bit for each race, bit r standing for race r, so 0xF lets all four races build
            // the unit. Deleting a race has to take its bit out and shift the higher bits down.
            unit.setRaces(0xF);
            sheet.m_pageUnits.AddRecord(unit);
        }
        for (const char* name : {"B0", "B1", "B2"})
            sheet.m_pageBuildings.AddRecord(Named<Building>(name));
        sheet.m_pageCitizens.AddRecord(Named<CitizenType>("Worker"));
        CulturalOpinion opinion;
        opinion.setAttitude("In awe of");
        sheet.m_pageCulture.AddRecord(opinion);
        sheet.m_pageCulture.StoreOpinion(0, 10, 2, 3, 20, 30);
        // Several plans make plan copies in the file; names and animations fill the races.
        sheet.m_pageUnits.GetRecords()[0].setPlans((1u << PLAN_OFFENCE) | (1u << PLAN_EXPLORE) | (1u << PLAN_SETTLE));
        Race& barbarians = sheet.m_pageRaces.GetRecords()[0];
        barbarians.setNumCityNames(2, true);
        barbarians.setCityName(0, "Tribe A");
        barbarians.setCityName(1, "Tribe B");
        barbarians.setFilenameLeaderAnim(ERA_INDUSTRIAL, "Art\\Leaders\\b.flc", true);

        // The modifier tables: government i against j is 10 i + j.
        auto& governments = sheet.m_pageGovernment.GetRecords();
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                StoreGovernmentModifierResistance(governments[i], j, 10 * i + j);
        governments[0].m_bDefaultType = TRUE;

        // Every ocean tile may hold every good; tiles 0..2 hold goods 1, 2 and 4.
        TerrainInfo& ocean = sheet.m_pageTerrain.GetRecords()[TERRAIN_OCEAN];
        for (int g = 0; g < 5; ++g)
            ocean.setGoodAllowed(g, true);
        CWorld& world = m_pDoc->GetWorld();
        // Tiles 0 to 2 are written below without further checks, so the map has to be large
        // enough. A fatal failure here ends Fill, and the test body is then not run.
        ASSERT_GT(world.numTiles(), 3);
        world.getTilePtr(0)->setGood(1);
        world.getTilePtr(1)->setGood(2);
        world.getTilePtr(2)->setGood(4);
        // Validated only after the ocean terrain allows the goods and the tiles have them. If the
        // permissions came later, the goods placed above would not be valid where they lie.
        world.ValidateGoods(FALSE);

        // Players 0 and 1 get references below; player 2 keeps what the reset gave it until a test
        // needs a third holder.
        m_pDoc->GetPlayerData().ResetPlayers(3);
        LeaderInfo& p0 = Players()[0];
        p0.m_nRace = 1;
        p0.m_nGovernment = 2;
        p0.setNumFreeUnits(2);
        // The arguments are slot, count, unit type: two of U1 here, then one of U3 in the next
        // line. Read as type and count, the results expected in the unit tests would make no
        // sense.
        p0.setFreeUnit(0, 2, 1);
        p0.setFreeUnit(1, 1, 3);
        p0.setNumFreeTechs(2);
        p0.setFreeTech(0, 2);
        p0.setFreeTech(1, 4);
        LeaderInfo& p1 = Players()[1];
        p1.m_nRace = 3;
        p1.m_nGovernment = 1;
        GameInfo& game = m_pDoc->GetPlayerData().GetGameInfo();
        // The playable races are positions 1, 2 and 3, so the barbarians at 0 are not among them.
        game.setNumPlayableRaces(3);
        for (int i = 0; i < 3; ++i)
            game.setPlayableRace(i, i + 1);
    }

    std::optional<WorkingFolder> m_folder;
    std::string m_dir;
    std::unique_ptr<COrv3EditDoc> m_pDoc;
};

// Slots keep their place: a cleared requirement shows as -1 in its own position, so the comparison
// also catches values that slid into another slot.
std::vector<int> Goods(const Building& b)
{
    return {b.m_anRequiredResources[0], b.m_anRequiredResources[1]};
}
std::vector<int> Goods(const Proto& u)
{
    return {u.getResource(0), u.getResource(1), u.getResource(2)};
}
// A terrain has a yes or no for each good instead of slots, so a deleted good leaves no -1 behind.
// With good 2 gone, {1, 2, 4} becomes {1, 3}, and the number of flags falls from 5 to 4.
std::vector<int> Goods(const TerrainInfo& terrain)
{
    std::vector<int> goods;
    for (int g = 0; g < terrain.getNumGoods(); ++g)
        if (terrain.isGoodAllowed(g))
            goods.push_back(g);
    return goods;
}

// Most holders get one reference to the deleted good 2 and one to a later good, so that both
// clearing and lowering show. Building 0 goes from {2, 4} to {-1, 3}, and the terraform record
// from 2 and 3 to -1 and 2.
TEST_F(CrossReferenceDocumentTest, DeletingAGoodRenumbersTheMapAndEveryHolder)
{
    CPropSheetRules& sheet = Sheet();
    sheet.m_pageBuildings.GetRecords()[0].m_anRequiredResources[0] = 2;
    sheet.m_pageBuildings.GetRecords()[0].m_anRequiredResources[1] = 4;
    sheet.m_pageUnits.GetRecords()[1].setResource(0, 4);
    sheet.m_pageUnits.GetRecords()[1].setResource(2, 2);
    sheet.m_pageTerraform.GetRecords()[0].setGoodPreq(0, 2);
    sheet.m_pageTerraform.GetRecords()[0].setGoodPreq(1, 3);
    sheet.m_pageBasicRules.GetRules().setValue(RULES_DEFAULT_MONEY_RESOURCE, 4);
    TerrainInfo& desert = sheet.m_pageTerrain.GetRecords()[TERRAIN_DESERT];
    desert.setGoodAllowed(1, true);
    desert.setGoodAllowed(2, true);
    desert.setGoodAllowed(4, true);
    // Guards the starting point: good 2 is counted once on the map, on tile 1, so the 0 expected
    // at position 2 afterwards belongs to the former good 3 and is not a leftover.
    ASSERT_EQ(m_pDoc->GetWorld().getGoods(2), 1);

    ASSERT_TRUE(sheet.m_pageGoods.DeleteRecord(2));
    SaveAndReload();

    CPropSheetRules& after = Sheet();
    CWorld& world = m_pDoc->GetWorld();
    // Tile 0 held good 1, below the deleted one, and stays. Tile 1 held the deleted good and is
    // emptied, and tile 2 comes down from 4 to 3.
    EXPECT_EQ((std::vector<int>{Tile(0), Tile(1), Tile(2)}), (std::vector<int>{1, -1, 3}));
    ASSERT_EQ(world.numGoodsCounts(), 4);
    EXPECT_EQ(world.getGoods(1), 1);
    EXPECT_EQ(world.getGoods(2), 0);
    EXPECT_EQ(world.getGoods(3), 1);
    EXPECT_EQ(Goods(after.m_pageBuildings.GetRecords()[0]), (std::vector<int>{-1, 3}));
    EXPECT_EQ(Goods(after.m_pageUnits.GetRecords()[1]), (std::vector<int>{3, -1, -1}));
    EXPECT_EQ(after.m_pageTerraform.GetRecords()[0].getGoodPreq(0), -1);
    EXPECT_EQ(after.m_pageTerraform.GetRecords()[0].getGoodPreq(1), 2);
    EXPECT_EQ(after.m_pageBasicRules.GetRules().getValue(RULES_DEFAULT_MONEY_RESOURCE), 3);
    EXPECT_EQ(Goods(after.m_pageTerrain.GetRecords()[TERRAIN_DESERT]), (std::vector<int>{1, 3}));
    // The records' own values came through too: plan copies merged, the barbarians' names.
    EXPECT_EQ(after.m_pageUnits.GetRecords()[0].getPlans(),
              (1u << PLAN_OFFENCE) | (1u << PLAN_EXPLORE) | (1u << PLAN_SETTLE));
    EXPECT_STREQ(after.m_pageRaces.GetRecords()[0].getCityName(1), "Tribe B");
    EXPECT_EQ(after.m_pageCulture.GetRecords()[0].getRatioPercentage(), 67);
    EXPECT_EQ(after.m_pageTerrain.GetRecords()[TERRAIN_DESERT].getNumGoods(), 4);
    EXPECT_STREQ(after.m_pageGoods.GetRecords()[2].getName(), "G3");
}

// The eight holders are buildings, citizens, goods, governments, unit types, races, other advances
// and terraform records. Races and advances keep fixed slots, where a deleted reference leaves -1,
// whereas a player's free advances are a list that gets shorter.
TEST_F(CrossReferenceDocumentTest, DeletingAnAdvanceRenumbersAllEightHoldersAndThePlayers)
{
    CPropSheetRules& sheet = Sheet();
    Building& building = sheet.m_pageBuildings.GetRecords()[0];
    building.m_nTechPreq = 2;
    building.m_nTechObsolete = 4;
    sheet.m_pageCitizens.GetRecords()[0].m_nPreq = 4;
    sheet.m_pageGoods.GetRecords()[1].setTechPreq(2);
    sheet.m_pageGovernment.GetRecords()[1].setPreq(5);
    sheet.m_pageUnits.GetRecords()[0].setTechPreq(2);
    Race& race = sheet.m_pageRaces.GetRecords()[1];
    race.setFreeTech(0, 2);
    race.setFreeTech(1, 1);
    race.setFreeTech(3, 3);
    Tech& tech = sheet.m_pageTechs.GetRecords()[5];
    tech.setPreq(0, 2);
    tech.setPreq(1, 3);
    tech.setPreq(2, 1);
    sheet.m_pageTerraform.GetRecords()[2].setTechPreq(2);

    ASSERT_TRUE(sheet.m_pageTechs.DeleteRecord(2));
    SaveAndReload();

    CPropSheetRules& after = Sheet();
    EXPECT_EQ(after.m_pageTechs.GetRecordCount(), 5);
    EXPECT_EQ(after.m_pageBuildings.GetRecords()[0].m_nTechPreq, -1);
    EXPECT_EQ(after.m_pageBuildings.GetRecords()[0].m_nTechObsolete, 3);
    EXPECT_EQ(after.m_pageCitizens.GetRecords()[0].m_nPreq, 3);
    EXPECT_EQ(after.m_pageGoods.GetRecords()[1].getTechPreq(), -1);
    EXPECT_EQ(after.m_pageGovernment.GetRecords()[1].getPreq(), 4);
    EXPECT_EQ(after.m_pageUnits.GetRecords()[0].getTechPreq(), -1);
    const Race& raceAfter = after.m_pageRaces.GetRecords()[1];
    EXPECT_EQ((std::vector<int>{raceAfter.getFreeTech(0), raceAfter.getFreeTech(1), raceAfter.getFreeTech(2),
                                raceAfter.getFreeTech(3)}),
              (std::vector<int>{-1, 1, -1, 2}));
    // The advance itself moved from position 5 to 4, so it is found by its new position and
    // confirmed by name. Its own prerequisites 2, 3 and 1 become -1, 2 and 1.
    const Tech& techAfter = after.m_pageTechs.GetRecords()[4];
    EXPECT_STREQ(techAfter.getName(), "T5");
    EXPECT_EQ((std::vector<int>{techAfter.getPreq(0), techAfter.getPreq(1), techAfter.getPreq(2)}),
              (std::vector<int>{-1, 2, 1}));
    EXPECT_EQ(after.m_pageTerraform.GetRecords()[2].getTechPreq(), -1);
    const LeaderInfo& player = Players()[0];
    // The player had advances 2 and 4. The entry for 2 is removed, not set to -1, and the 4 that
    // remains is lowered to 3 and now stands first.
    ASSERT_EQ(player.getNumFreeTechs(), 1);
    EXPECT_EQ(player.getFreeTech(0), 3);
}

TEST_F(CrossReferenceDocumentTest, DeletingAGovernmentShrinksTheTablesAndMovesItsHolders)
{
    CPropSheetRules& sheet = Sheet();
    sheet.m_pageRaces.GetRecords()[1].setFavoriteGovernment(1);
    sheet.m_pageRaces.GetRecords()[1].setShunnedGovernment(3);
    sheet.m_pageBuildings.GetRecords()[1].m_nRequiredGovernment = 2;
    // Fill flagged government 0 as well, and that flag is not cleared here. Player 1, who loses
    // government 1, is expected at position 2 afterwards, which is the former government 3, so the
    // test also settles which flagged one is used.
    sheet.m_pageGovernment.GetRecords()[3].m_bDefaultType = TRUE;  // the default the players get

    ASSERT_TRUE(sheet.m_pageGovernment.DeleteRecord(1));
    SaveAndReload();

    CPropSheetRules& after = Sheet();
    const auto& governments = after.m_pageGovernment.GetRecords();
    ASSERT_EQ(governments.GetSize(), 3);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(governments[i].getNumGovernmentTypes(), 3) << i;
    // Entry j is still government j: the former 0, 2 and 3.
    const int former[] = {0, 2, 3};
    // A table loses the deleted government twice, as a row and as a column. The value 10 i + j
    // names both, so a wrong shift shows in the digits: row 1, column 2 must hold 23, from the
    // former governments 2 and 3.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(GovernmentModifierResistance(governments[i], j), 10 * former[i] + former[j]) << i << "," << j;
    EXPECT_EQ(after.m_pageRaces.GetRecords()[1].getFavoriteGovernment(), -1);
    EXPECT_EQ(after.m_pageRaces.GetRecords()[1].getShunnedGovernment(), 2);
    EXPECT_EQ(after.m_pageBuildings.GetRecords()[1].m_nRequiredGovernment, 1);
    EXPECT_EQ(Players()[0].m_nGovernment, 1);
    // The player of the deleted government gets the default government.
    EXPECT_EQ(Players()[1].m_nGovernment, 2);
}

// Covers three kinds of holder: rule slots, upgrade links between unit types, and the players'
// lists of free units. Start unit 1 is cleared, while start unit 2 goes from 3 to 2.
TEST_F(CrossReferenceDocumentTest, DeletingAUnitTypeClearsItsSlotsUpgradesAndFreeUnits)
{
    CPropSheetRules& sheet = Sheet();
    Rules& rules = sheet.m_pageBasicRules.GetRules();
    rules.setValue(RULES_START_UNIT_1, 1);
    rules.setValue(RULES_START_UNIT_2, 3);
    auto& units = sheet.m_pageUnits.GetRecords();
    units[0].setUpgradeTo(1);
    units[2].setUpgradeTo(3);

    ASSERT_TRUE(sheet.m_pageUnits.DeleteRecord(1));
    SaveAndReload();

    CPropSheetRules& after = Sheet();
    const Rules& rulesAfter = after.m_pageBasicRules.GetRules();
    EXPECT_EQ(rulesAfter.getValue(RULES_START_UNIT_1), -1);
    EXPECT_EQ(rulesAfter.getValue(RULES_START_UNIT_2), 2);
    const auto& unitsAfter = after.m_pageUnits.GetRecords();
    ASSERT_EQ(unitsAfter.GetSize(), 3);
    EXPECT_EQ(unitsAfter[0].getUpgradeTo(), -1);
    // The former U2 is now at position 1, and its upgrade target U3 came down from 3 to 2, so both
    // the record and its reference have moved.
    EXPECT_EQ(unitsAfter[1].getUpgradeTo(), 2);
    const LeaderInfo& player = Players()[0];
    ASSERT_EQ(player.getNumFreeUnits(), 1);
    // getFreeUnit returns the type and gives the count through the pointer. The entry with two of
    // U1 is gone; what remains is one of U3, whose type is now 2.
    int nCount = 0;
    EXPECT_EQ(player.getFreeUnit(0, &nCount), 2);
    EXPECT_EQ(nCount, 1);
}

// Two deletions in a row, the first at the start of the list and the second in the middle, so the
// second works on positions that the first has already shifted and that have been through a file.
TEST_F(CrossReferenceDocumentTest, DeletingTheBarbarianRaceAndAMiddleRace)
{
    CPropSheetRules& sheet = Sheet();
    // Bits 1 and 3, for R1 and R3. With race 0 gone this becomes 0b101; deleting the new race 1,
    // whose bit is not set, then brings bit 2 down and leaves 0b11.
    sheet.m_pageUnits.GetRecords()[0].setRaces(0b1010);
    Players()[2].m_nRace = 0;
    ASSERT_TRUE(sheet.m_pageRaces.DeleteRecord(0));
    SaveAndReload();
    {
        CPropSheetRules& after = Sheet();
        const auto& races = after.m_pageRaces.GetRecords();
        ASSERT_EQ(races.GetSize(), 3);
        EXPECT_STREQ(races[0].getFormalName(), "R1");
        EXPECT_EQ((std::vector<int>{races[0].getID(), races[1].getID(), races[2].getID()}),
                  (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(after.m_pageUnits.GetRecords()[0].getRaces(), 0b101u);
        EXPECT_EQ(after.m_pageUnits.GetRecords()[1].getRaces(), 0b111u);
        EXPECT_EQ(Players()[0].m_nRace, 0);
        EXPECT_EQ(Players()[1].m_nRace, 2);
        // A player whose race was deleted does not get -1 by the general rule but the value for
        // any race, so the player stays in the list.
        EXPECT_EQ(Players()[2].m_nRace, LEADER_RACE_ANY);
    }

    ASSERT_TRUE(Sheet().m_pageRaces.DeleteRecord(1));
    SaveAndReload();
    CPropSheetRules& after = Sheet();
    const auto& races = after.m_pageRaces.GetRecords();
    ASSERT_EQ(races.GetSize(), 2);
    EXPECT_STREQ(races[0].getFormalName(), "R1");
    EXPECT_EQ(races[0].getID(), 0);
    EXPECT_EQ(races[1].getID(), 1);
    EXPECT_EQ(after.m_pageUnits.GetRecords()[0].getRaces(), 0b11u);
    EXPECT_EQ(Players()[0].m_nRace, 0);
    EXPECT_EQ(Players()[1].m_nRace, 1);
    const GameInfo& game = m_pDoc->GetPlayerData().GetGameInfo();
    std::vector<int> playable;
    for (int i = 0; i < game.getNumPlayableRaces(); ++i)
        playable.push_back(game.getPlayableRace(i));
    // {1, 2, 3}: lowered to {0, 1, 2} with race 0 gone, then race 1 leaves and 2 comes down.
    EXPECT_EQ(playable, (std::vector<int>{0, 1}));
}

// Only luxury and strategic goods may be required by other records. Turning a required good into a
// bonus good asks first: No must leave everything untouched, and Yes clears the requirements
// without renumbering, since no record leaves the list.
TEST_F(CrossReferenceDocumentTest, AGoodLeavingAndEnteringTheTradableSet)
{
    CPropSheetRules& sheet = Sheet();
    sheet.m_pageBuildings.GetRecords()[2].m_anRequiredResources[1] = 2;
    sheet.m_pageUnits.GetRecords()[3].setResource(1, 4);
    sheet.m_pageTerraform.GetRecords()[1].setGoodPreq(0, 2);
    {
        ScriptedAlerts alerts;
        // The answer is queued before the call because the alert is raised and answered inside
        // ChangeCategory. The script lives in its own block, so each question gets a fresh count.
        alerts.press("No");
        EXPECT_FALSE(sheet.m_pageGoods.ChangeCategory(2, GOOD_BONUS));
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_NE(alerts[0].message.find("G2 is used as a required resource"), std::string::npos);
    }
    EXPECT_EQ(sheet.m_pageGoods.GetRecords()[2].getType(), GOOD_STRATEGIC);
    EXPECT_EQ(sheet.m_pageBuildings.GetRecords()[2].m_anRequiredResources[1], 2);
    {
        ScriptedAlerts alerts;
        alerts.press("Yes");
        EXPECT_TRUE(sheet.m_pageGoods.ChangeCategory(2, GOOD_BONUS));
    }
    // Luxury <-> strategic asks nothing and changes no requirement; bonus -> luxury neither.
    EXPECT_TRUE(sheet.m_pageGoods.ChangeCategory(4, GOOD_LUXURY));
    EXPECT_TRUE(sheet.m_pageGoods.ChangeCategory(0, GOOD_LUXURY));
    SaveAndReload();

    CPropSheetRules& after = Sheet();
    EXPECT_EQ(after.m_pageGoods.GetRecords()[2].getType(), GOOD_BONUS);
    EXPECT_EQ(after.m_pageGoods.GetRecords()[0].getType(), GOOD_LUXURY);
    EXPECT_EQ(Goods(after.m_pageBuildings.GetRecords()[2]), (std::vector<int>{-1, -1}));
    EXPECT_EQ(after.m_pageTerraform.GetRecords()[1].getGoodPreq(0), -1);
    // Unit 3 still requires good 4: that good went from strategic to luxury, which keeps it
    // tradable, and no position changed.
    EXPECT_EQ(Goods(after.m_pageUnits.GetRecords()[3]), (std::vector<int>{-1, 4, -1}));
    // A good nobody requires becomes a bonus good without a question.
    EXPECT_TRUE(after.m_pageGoods.ChangeCategory(3, GOOD_BONUS));
}

// A change of class leaves positions alone but breaks references that need a land unit: the start
// unit, upgrade links in both directions, land plans and the players' free units. The refusal is
// tested first and must change nothing.
TEST_F(CrossReferenceDocumentTest, AUnitTypeMovingToTheSea)
{
    CPropSheetRules& sheet = Sheet();
    Rules& rules = sheet.m_pageBasicRules.GetRules();
    rules.setValue(RULES_START_UNIT_1, 3);
    rules.setValue(RULES_SEA_BARBARIAN, 2);
    auto& units = sheet.m_pageUnits.GetRecords();
    units[0].setUpgradeTo(3);
    units[3].setUpgradeTo(1);
    units[3].setPlans(1u << PLAN_EXPLORE);
    {
        ScriptedAlerts alerts;
        alerts.press("No");
        EXPECT_FALSE(sheet.m_pageUnits.ChangeClass(3, TRIAD_SEA));
        ASSERT_EQ(alerts.count(), 1u);
        EXPECT_NE(alerts[0].message.find("U3 is referenced by other scenario items."), std::string::npos);
    }
    EXPECT_EQ(units[3].getTriad(), TRIAD_LAND);
    EXPECT_EQ(rules.getValue(RULES_START_UNIT_1), 3);
    {
        ScriptedAlerts alerts;
        alerts.press("Yes");
        EXPECT_TRUE(sheet.m_pageUnits.ChangeClass(3, TRIAD_SEA));
    }
    SaveAndReload();

    CPropSheetRules& after = Sheet();
    const auto& unitsAfter = after.m_pageUnits.GetRecords();
    EXPECT_EQ(unitsAfter[3].getTriad(), TRIAD_SEA);
    EXPECT_EQ(unitsAfter[3].getUpgradeTo(), -1);  // U1 is a land unit
    EXPECT_EQ(unitsAfter[3].getPlans(), 0u);       // exploring is a land plan
    EXPECT_EQ(unitsAfter[0].getUpgradeTo(), -1);
    EXPECT_EQ(after.m_pageBasicRules.GetRules().getValue(RULES_START_UNIT_1), -1);
    // The sea barbarian slot refers to U2, which was at sea all along, so it keeps its 2. This
    // shows that clearing is limited to references to the changed unit.
    EXPECT_EQ(after.m_pageBasicRules.GetRules().getValue(RULES_SEA_BARBARIAN), 2);
    const LeaderInfo& player = Players()[0];
    ASSERT_EQ(player.getNumFreeUnits(), 1);
    // The free unit entry for U3 is dropped, and the one for U1 remains with its type unchanged.
    // The count isn't needed here, so a null pointer is passed for it.
    EXPECT_EQ(player.getFreeUnit(0, nullptr), 1);
}

TEST_F(CrossReferenceDocumentTest, FewerPartTypesAndAddedGovernmentsAndGoodsKeepTheInvariants)
{
    CPropSheetRules& sheet = Sheet();
    Rules& rules = sheet.m_pageBasicRules.GetRules();
    rules.setNumSpaceshipPartTypes(5);
    auto& buildings = sheet.m_pageBuildings.GetRecords();
    buildings[0].m_nSpaceshipPart = 2;
    buildings[1].m_nSpaceshipPart = 3;
    buildings[2].m_nSpaceshipPart = 4;
    // Setting the count on the rules is one step and telling the other pages is another: the
    // message below carries the new count of 3. Parts 0 to 2 then remain valid, so buildings with
    // part 3 or 4 lose it and the one with part 2 keeps it.
    rules.setNumSpaceshipPartTypes(3);
    CMessageData parts;
    parts.SetData(FOURCC_RULE, LPARAM(3), -1);
    EXPECT_EQ(sheet.QuerySiblings(SIBMSG_SETNUMPARTTYPES, reinterpret_cast<LPARAM>(&parts)), 0);

    sheet.m_pageGovernment.AddRecord(Named<GovernmentType>("Gov4"));
    Good good = Named<Good>("G5");
    good.setType(GOOD_LUXURY);
    sheet.m_pageGoods.AddRecord(good);
    SaveAndReload();

    CPropSheetRules& after = Sheet();
    const auto& buildingsAfter = after.m_pageBuildings.GetRecords();
    EXPECT_EQ(buildingsAfter[0].m_nSpaceshipPart, 2);
    EXPECT_EQ(buildingsAfter[1].m_nSpaceshipPart, -1);
    EXPECT_EQ(buildingsAfter[2].m_nSpaceshipPart, -1);
    const auto& governments = after.m_pageGovernment.GetRecords();
    ASSERT_EQ(governments.GetSize(), 5);
    for (int i = 0; i < 5; ++i)
    {
        ASSERT_EQ(governments[i].getNumGovernmentTypes(), 5) << i;
        // Column 4 belongs to the added government and starts at 0 in each row, its own included.
        // The older entries must survive the growth, as 32 for government 3 against 2 shows below.
        EXPECT_EQ(GovernmentModifierResistance(governments[i], 4), 0);
    }
    EXPECT_EQ(GovernmentModifierResistance(governments[3], 2), 32);
    for (int t = 0; t < after.m_pageTerrain.GetRecordCount(); ++t)
        EXPECT_EQ(after.m_pageTerrain.GetRecords()[t].getNumGoods(), 6) << t;
    // Adding a good widens two things outside the goods list, the flags of each terrain and the
    // map's counts, and both must match the new total of 6.
    EXPECT_EQ(m_pDoc->GetWorld().numGoodsCounts(), 6);
}

}  // namespace

namespace
{
// No record is changed between Fill and the save, so a difference in the bytes points to saving or
// loading and not to the renumbering.
TEST_F(CrossReferenceDocumentTest, ADocumentWithEveryListFilledSavesReopensAndSavesTheSameBytes)
{
    SaveAndReload();
    CPropSheetRules& after = Sheet();
    // An empty list would make the byte comparison pass without testing that page's records, so
    // each page must have at least one.
    for (int nPage = 0; nPage < CPropSheetRules::NUM_PAGES; ++nPage)
        EXPECT_GT(after.GetRulesPage(nPage)->GetRecordCount(), 0) << nPage;
    EXPECT_TRUE(after.Loaded(0xFFFF));
    EXPECT_EQ(Players().GetSize(), 3);
    EXPECT_EQ(Tile(2), 4);
    // The second round comes out the same as the first.
    SaveAndReload();
}
}  // namespace

namespace
{
// The rules sheet's showing is one undo step: undoing it brings back the deleted record, every
// renumbered reference, the map's goods and the players' references at once.
TEST_F(CrossReferenceDocumentTest, UndoingTheEditRulesStepRestoresEveryReference)
{
    CPropSheetRules& sheet = Sheet();
    sheet.m_pageUnits.GetRecords()[1].setResource(0, 4);
    // The step is opened before the first change and committed after the last, so three deletions
    // on three pages count as one. A single Undo must then bring back all of them.
    ASSERT_TRUE(m_pDoc->PrepareUndo(1792, false));
    ASSERT_TRUE(sheet.m_pageGoods.DeleteRecord(2));
    ASSERT_TRUE(sheet.m_pageTechs.DeleteRecord(2));
    ASSERT_TRUE(sheet.m_pageRaces.DeleteRecord(1));
    m_pDoc->CommitUndo();
    // Confirms that the deletions reached the map and the players before the undo; otherwise the
    // values checked afterwards could be right simply because they had never changed.
    ASSERT_EQ(Tile(2), 3);
    ASSERT_EQ(Players()[0].getNumFreeTechs(), 1);

    ASSERT_TRUE(m_pDoc->Undo());
    CPropSheetRules& after = Sheet();
    EXPECT_EQ(after.m_pageGoods.GetRecordCount(), 5);
    EXPECT_EQ(after.m_pageTechs.GetRecordCount(), 6);
    EXPECT_EQ(after.m_pageRaces.GetRecordCount(), 4);
    EXPECT_EQ(after.m_pageUnits.GetRecords()[1].getResource(0), 4);
    EXPECT_EQ((std::vector<int>{Tile(0), Tile(1), Tile(2)}), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(Players()[0].getNumFreeTechs(), 2);
    // Player 0 held the deleted race 1, a reference that renumbering alone could not recover, so
    // the 1 has to come from the saved state.
    EXPECT_EQ(Players()[0].m_nRace, 1);
}
}  // namespace
