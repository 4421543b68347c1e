/*
 * Checks the list classes that hold the editor's records when the records own lists themselves.
 * Two helpers build records whose contents tell them apart; the tests then grow, store, copy,
 * remove and shrink, and read the contents back through the elements. The thread through them is
 * the difference between storing and relocating: a stored record is a deep copy whose values are
 * clamped, while records shifted by a growing list must keep their values and inner lists exactly.
 */
#include "editor/document/record_arrays.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Each name carries the prefix, so a record that ends up in the wrong slot shows in its text:
// raceWithCities(3, "R7 ") names its last city "R7 2".
Race raceWithCities(int nCities, const std::string& prefix)
{
    Race race;
    race.setNumCityNames(nCities, true);
    for (int i = 0; i < nCities; ++i)
        race.setCityName(i, (prefix + std::to_string(i)).c_str());
    race.setNumGreatLeaders(1, true);
    race.setGreatLeader(0, (prefix + " leader").c_str());
    return race;
}

// One good is allowed, the one at nAllowed, as long as that index lies in 0 to nGoods - 1; with an
// index outside that range no good is allowed.
TerrainInfo terrainWithGoods(int nGoods, int nAllowed)
{
    TerrainInfo terrain;
    for (int g = 0; g < nGoods; ++g)
        terrain.addGood(g == nAllowed);
    return terrain;
}

}  // namespace

TEST(RecordArrays, NewElementsHoldEachRecordsDefaults)
{
    CProtoArray protos;
    protos.SetSize(2);
    EXPECT_STREQ(protos[1].getName(), "New Proto");
    EXPECT_EQ(protos[1].getOrders(), 0x1Fu);

    CTechArray techs;
    techs.SetSize(3);
    EXPECT_STREQ(techs[2].getName(), "Tech Name");
    EXPECT_EQ(techs[2].getPreq(3), -1);

    CWorldSizeArray sizes;
    sizes.SetSize(5);
    for (int i = 0; i < 5; ++i)
        for (size_t b = 0; b < WorldSize::CARRIED_BYTES; ++b)
            ASSERT_EQ(sizes[i].getCarriedBytes()[b], 0);
    EXPECT_EQ(sizes[4].getWidth(), 100);

    CTerraformImprovementArray jobs;
    jobs.SetSize(9);
    EXPECT_EQ(jobs[8].getTurns(), 1);
    EXPECT_EQ(jobs[8].getGoodPreq(1), -1);

    CTerrainInfoArray terrains;
    // Element 11 is read below, so NUM_TERRAINS must be at least 12 for this block.
    terrains.SetSize(NUM_TERRAINS);
    EXPECT_EQ(terrains[11].getTerraformType(), TERRAFORM_NONE);
    EXPECT_EQ(terrains[11].getNumGoods(), 0);

    CRaceArray races;
    races.SetSize(2);
    EXPECT_EQ(races[1].getCultureGroup(), CULTURE_NONE);
    EXPECT_EQ(races[1].getGovernorSettings(), 0x11u);

    CFreeUnitArray units;
    units.SetSize(2);
    EXPECT_EQ(units[1].nCount, 0);
    EXPECT_EQ(units[1].nUnit, 0);
}

TEST(RecordArrays, GrowingKeepsEveryRecordsOwnLists)
{
    CRaceArray races;
    CTerrainInfoArray terrains;
    for (int i = 0; i < 40; ++i) {
        Race race = raceWithCities(3, "R" + std::to_string(i) + " ");
        race.setAggression(5);  // out of the copy range, kept when a list relocates
        races.SetSize(i + 1);
        // The race is moved in because a copy would clamp its aggression before the growth under
        // test begins. The terrain below takes the other road, SetAtGrow with a copy.
        races[i] = std::move(race);
        // The allowed good changes from one terrain to the next (terrain 10 allows good 1), so
        // swapped neighbours would be noticed.
        TerrainInfo terrain = terrainWithGoods(9, i % 9);
        terrains.SetAtGrow(i, terrain);
    }
    ASSERT_EQ(races.GetSize(), 40);
    for (int i = 0; i < 40; ++i) {
        EXPECT_STREQ(races[i].getCityName(2), ("R" + std::to_string(i) + " 2").c_str());
        EXPECT_EQ(races[i].getAggression(), 5);
        EXPECT_TRUE(terrains[i].isGoodAllowed(i % 9));
        EXPECT_EQ(terrains[i].getNumGoods(), 9);
    }
}

TEST(RecordArrays, GrowingKeepsLoadedPlayersAsTheyAre)
{
    // Player copies clamp; relocating the players of a growing list must not.
    CLeaderInfoArray players;
    players.SetSize(1);
    // The fields are set in the element itself, after SetSize, so no copy has clamped them before
    // the list grows.
    players[0].m_nTreasury = 2000000;
    players[0].m_nTeamColor = 40;
    players[0].setNumFreeUnits(1);
    players[0].setFreeUnit(0, 3, 7);
    for (int n = 2; n <= 40; ++n)
        players.SetSize(n);
    EXPECT_EQ(players[0].m_nTreasury, 2000000);
    EXPECT_EQ(players[0].m_nTeamColor, 40);
    EXPECT_EQ(players[0].getFreeUnit(0, nullptr), 7);
}

TEST(RecordArrays, StoringCopiesDeeply)
{
    CRaceArray races;
    CTerrainInfoArray terrains;
    {
        // The source dies at the end of this block. A shallow copy would leave the list pointing
        // at freed names.
        auto race = std::make_unique<Race>(raceWithCities(2, "Src "));
        race->setAggression(-9);
        races.SetAtGrow(0, *race);
        TerrainInfo terrain = terrainWithGoods(3, 1);
        terrains.SetAtGrow(0, terrain);
        terrain.remGood(1);
    }
    EXPECT_STREQ(races[0].getCityName(1), "Src 1");
    EXPECT_EQ(races[0].getAggression(), -2);  // a stored record is a copy, and copies clamp
    EXPECT_FALSE(races[0].isCityNamesBorrowed());
    EXPECT_TRUE(terrains[0].isGoodAllowed(1));

    // Appending one of the list's own elements copies it before the list grows.
    races.SetAtGrow(races.GetSize(), races[0]);
    EXPECT_STREQ(races[1].getCityName(0), "Src 0");

    CTerrainInfoArray copy;
    copy.Copy(terrains);
    terrains[0].setGoodAllowed(1, false);
    EXPECT_TRUE(copy[0].isGoodAllowed(1));
}

TEST(RecordArrays, RemoveAtClosesTheGapWithoutLosingLists)
{
    CRaceArray races;
    for (int i = 0; i < 5; ++i) {
        Race race = raceWithCities(1, std::string(1, char('a' + i)));
        races.SetAtGrow(i, race);
    }
    // Drops b and c, so d and e move from places 3 and 4 to 1 and 2 and must bring their own names
    // along.
    races.RemoveAt(1, 2);
    ASSERT_EQ(races.GetSize(), 3);
    EXPECT_STREQ(races[0].getCityName(0), "a0");
    EXPECT_STREQ(races[1].getCityName(0), "d0");
    EXPECT_STREQ(races[2].getGreatLeader(0), "e leader");

    CGovernmentTypeArray governments;
    governments.SetSize(3);
    for (int i = 0; i < 3; ++i)
        governments[i].setNumGovernmentTypes(3, true);
    governments.RemoveAt(0);
    EXPECT_EQ(governments.GetSize(), 2);
    EXPECT_EQ(governments[1].getNumGovernmentTypes(), 3);
}

TEST(RecordArrays, ShrinkingAndEmptyingDestroyTheDroppedRecords)
{
    // Run under the sanitizers: every owned list is freed exactly once.
    CTerrainInfoArray terrains;
    terrains.SetSize(5);
    for (int i = 0; i < 5; ++i)
        terrains[i].setNumGoods(20, true);
    terrains.SetSize(3);
    EXPECT_EQ(terrains.GetMaxSize(), 5);
    // The capacity is still 5, so the new element takes a place that held a record with 20 goods
    // and has to be constructed anew there.
    terrains.SetSize(4);
    EXPECT_EQ(terrains[3].getNumGoods(), 0);  // a fresh record, not the dropped one
    terrains.SetSize(0);
    EXPECT_EQ(terrains.GetData(), nullptr);
}
