#include "gamedata/tile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "record_builder.h"
#include "test_world_host.h"

namespace
{
Tile landTile(int terrain)
{
    Tile t;
    t.changeTerrain(terrain, -1, -1);
    return t;
}
} // namespace

TEST(Tile, InitialState)
{
    Tile t;
    EXPECT_EQ(t.getTerrain(), TERRAIN_OCEAN);
    EXPECT_EQ(t.getBaseType(), TERRAIN_OCEAN);
    EXPECT_EQ(t.getTerrainBits(), 0xBB00u);
    EXPECT_EQ(t.getLeaderBits(0), 0u);
    EXPECT_EQ(t.getMiscBits(), 0u);
    EXPECT_EQ(t.getGood(), -1);
    EXPECT_EQ(t.getStackIndex(), -1);
    EXPECT_EQ(t.getBarbCampID(), -1);
    EXPECT_EQ(t.getCityIndex(), -1);
    EXPECT_EQ(t.getSatelliteIndex(), -1);
    EXPECT_EQ(t.getCont(), -1);
    EXPECT_EQ(t.getRiver(), 0);
    EXPECT_EQ(t.getArtVert(), 0u);
    EXPECT_TRUE(t.isWater());
    EXPECT_FALSE(t.isCity() || t.isColony() || t.isUnit());
    EXPECT_EQ(t.cityWho(), -1);
    EXPECT_EQ(t.satelliteWho(), -1);
}

TEST(Tile, ChangeTerrainSetsTheBaseTypeByTable)
{
    struct Case
    {
        int before, terrain, terrainAfter, baseAfter;
    } cases[] = {
        {TERRAIN_OCEAN, TERRAIN_DESERT, TERRAIN_DESERT, TERRAIN_DESERT},
        {TERRAIN_OCEAN, TERRAIN_PLAINS, TERRAIN_PLAINS, TERRAIN_PLAINS},
        {TERRAIN_OCEAN, TERRAIN_GRASSLAND, TERRAIN_GRASSLAND, TERRAIN_GRASSLAND},
        {TERRAIN_OCEAN, TERRAIN_TUNDRA, TERRAIN_TUNDRA, TERRAIN_TUNDRA},
        {TERRAIN_PLAINS, TERRAIN_FLOOD_PLAIN, TERRAIN_FLOOD_PLAIN, TERRAIN_DESERT},
        {TERRAIN_DESERT, TERRAIN_HILLS, TERRAIN_HILLS, TERRAIN_GRASSLAND},
        {TERRAIN_TUNDRA, TERRAIN_MOUNTAINS, TERRAIN_MOUNTAINS, TERRAIN_GRASSLAND},
        {TERRAIN_PLAINS, TERRAIN_JUNGLE, TERRAIN_JUNGLE, TERRAIN_GRASSLAND},
        // a forest keeps a plains, grassland or tundra floor and grows on grassland otherwise
        {TERRAIN_PLAINS, TERRAIN_FOREST, TERRAIN_FOREST, TERRAIN_PLAINS},
        {TERRAIN_GRASSLAND, TERRAIN_FOREST, TERRAIN_FOREST, TERRAIN_GRASSLAND},
        {TERRAIN_TUNDRA, TERRAIN_FOREST, TERRAIN_FOREST, TERRAIN_TUNDRA},
        {TERRAIN_DESERT, TERRAIN_FOREST, TERRAIN_FOREST, TERRAIN_GRASSLAND},
        {TERRAIN_COAST, TERRAIN_FOREST, TERRAIN_FOREST, TERRAIN_GRASSLAND},
        {TERRAIN_OCEAN, TERRAIN_FOREST, TERRAIN_FOREST, TERRAIN_GRASSLAND},
        {TERRAIN_PLAINS, TERRAIN_COAST, TERRAIN_COAST, TERRAIN_COAST},
        {TERRAIN_PLAINS, TERRAIN_SEA, TERRAIN_SEA, TERRAIN_SEA},
        {TERRAIN_PLAINS, TERRAIN_OCEAN, TERRAIN_OCEAN, TERRAIN_OCEAN},
        // 12, "the base type", is resolved before the table
        {TERRAIN_FOREST, TERRAIN_BASE, TERRAIN_GRASSLAND, TERRAIN_GRASSLAND},
    };
    for (const auto& c : cases)
    {
        Tile t = landTile(c.before);
        if (c.before == TERRAIN_FOREST)
            t.changeTerrain(TERRAIN_FOREST, -1, -1);
        t.changeTerrain(c.terrain, -1, -1);
        EXPECT_EQ(t.getTerrain(), c.terrainAfter) << c.before << " -> " << c.terrain;
        EXPECT_EQ(t.getBaseType(), c.baseAfter) << c.before << " -> " << c.terrain;
    }
}

TEST(Tile, ChangeTerrainIgnoresValuesOutsideTheTerrains)
{
    Tile t = landTile(TERRAIN_PLAINS);
    t.changeTerrain(13, -1, -1);
    t.changeTerrain(15, -1, -1);
    EXPECT_EQ(t.getTerrain(), TERRAIN_PLAINS);
    EXPECT_EQ(t.getBaseType(), TERRAIN_PLAINS);
}

TEST(Tile, RiversTurnDesertIntoFloodPlainAndBack)
{
    Tile t = landTile(TERRAIN_PLAINS);
    t.setRiver(RIVER_NE);
    t.changeTerrain(TERRAIN_DESERT, -1, -1);
    EXPECT_EQ(t.getTerrain(), TERRAIN_FLOOD_PLAIN);
    EXPECT_EQ(t.getBaseType(), TERRAIN_DESERT);
    t.resetRiver();
    EXPECT_EQ(t.getTerrain(), TERRAIN_DESERT);

    Tile d = landTile(TERRAIN_DESERT);
    d.setRiver(RIVER_SE | RIVER_N);
    d.setBits(TILE_RIVER_MARK_N | TILE_RIVER_MARK_E);
    EXPECT_EQ(d.getTerrain(), TERRAIN_FLOOD_PLAIN);
    d.clearRiver(RIVER_SE);
    EXPECT_EQ(d.getTerrain(), TERRAIN_FLOOD_PLAIN); // a river bit remains
    d.clearRiver(RIVER_N);
    EXPECT_EQ(d.getTerrain(), TERRAIN_DESERT);
    EXPECT_EQ(d.getRiver(), 0);
    EXPECT_EQ(d.getMiscBits() & TILE_RIVER_MARKS, 0u);
}

TEST(Tile, SetBitsRules)
{
    struct Case
    {
        uint32_t before, mask, after;
        int whoAfter;
    } cases[] = {
        {0, TILE_RAIL, TILE_RAIL | TILE_ROAD, 5},
        {TILE_IRRIGATION, TILE_MINE, TILE_MINE, 5},
        {TILE_MINE, TILE_IRRIGATION, TILE_IRRIGATION, 5},
        {TILE_AIRFIELD | TILE_ROAD, TILE_FORTRESS, TILE_FORTRESS | TILE_ROAD, 0},
        {TILE_FORTRESS | TILE_OUTPOST, TILE_AIRFIELD, TILE_AIRFIELD, 5},
        {TILE_AIRFIELD | TILE_OUTPOST, TILE_TOWER, TILE_TOWER, 5},
        {TILE_TOWER | TILE_FORTRESS, TILE_OUTPOST, TILE_OUTPOST, 5},
        // the rules read the mask, so a mask holding both of two exclusive bits keeps neither
        {0, TILE_MINE | TILE_IRRIGATION, 0, 5},
        {0, TILE_AIRFIELD | TILE_TOWER, 0, 5},
    };
    for (const auto& c : cases)
    {
        Tile t = landTile(TERRAIN_GRASSLAND);
        t.setBits(c.before);
        t.setWho(5);
        t.setBits(c.mask);
        EXPECT_EQ(t.getLeaderBits(0), c.after) << std::hex << c.before << " + " << c.mask;
        EXPECT_EQ(t.getWho(), c.whoAfter);
    }

    Tile t = landTile(TERRAIN_GRASSLAND);
    t.setBits(TILE_RAIL);
    t.clearBits(TILE_ROAD);
    EXPECT_EQ(t.getLeaderBits(0), 0u);
    t.setBits(TILE_RAIL);
    t.clearBits(TILE_RAIL);
    EXPECT_TRUE(t.isRoad(0));
}

TEST(Tile, SatelliteClearsAirfieldTowerOutpost)
{
    Tile t = landTile(TERRAIN_PLAINS);
    t.setBits(TILE_TOWER | TILE_ROAD);
    t.setWho(3);
    t.setSatelliteIndex(-1);
    EXPECT_TRUE(t.isTower(0));
    t.setSatelliteIndex(4);
    EXPECT_EQ(t.getLeaderBits(0), uint32_t(TILE_ROAD));
    EXPECT_EQ(t.getWho(), 0);
    EXPECT_TRUE(t.isColony());
    t.setBits(TILE_AIRFIELD);
    EXPECT_FALSE(t.isColony()); // an airfield hides the colony
}

TEST(Tile, DerivedTests)
{
    Tile f = landTile(TERRAIN_FOREST);
    f.setBits(TILE_PINE | TILE_SNOW);
    EXPECT_TRUE(f.isEvergreenForest());
    EXPECT_FALSE(f.isSnowyMtn());
    f.changeTerrain(TERRAIN_MOUNTAINS, -1, -1);
    EXPECT_TRUE(f.isSnowyMtn());
    EXPECT_FALSE(f.isEvergreenForest());
    EXPECT_TRUE(f.isHilly());
    EXPECT_FALSE(landTile(TERRAIN_JUNGLE).isHilly());
    EXPECT_TRUE(landTile(TERRAIN_HILLS).isHilly());
    EXPECT_TRUE(landTile(TERRAIN_COAST).isWater());
    EXPECT_FALSE(landTile(TERRAIN_FLOOD_PLAIN).isWater());
}

TEST(Tile, Overlays)
{
    struct Case
    {
        int overlay;
        uint32_t bits;
    } cases[] = {
        {OVERLAY_GOODY_HUT, TILE_GOODY_HUT}, {OVERLAY_BARB_CAMP, TILE_BARB_CAMP},   {OVERLAY_FORTRESS, TILE_FORTRESS},
        {OVERLAY_IRRIGATION, TILE_IRRIGATION}, {OVERLAY_MINE, TILE_MINE},           {OVERLAY_RAILROAD, TILE_RAIL | TILE_ROAD},
        {OVERLAY_ROAD, TILE_ROAD},           {OVERLAY_POLLUTION, TILE_POLLUTION}, {OVERLAY_START_LOC, TILE_START_LOC},
    };
    for (const auto& c : cases)
    {
        Tile t = landTile(TERRAIN_GRASSLAND);
        EXPECT_FALSE(t.hasOverlay(c.overlay));
        t.addOverlay(c.overlay);
        EXPECT_TRUE(t.hasOverlay(c.overlay)) << c.overlay;
        EXPECT_EQ((t.getLeaderBits(0) | t.getMiscBits()) & ~TILE_TERRAIN_BITS, c.bits) << c.overlay;
        t.removeOverlay(c.overlay);
        EXPECT_FALSE(t.hasOverlay(c.overlay)) << c.overlay;
        // removing the railroad leaves its road
        EXPECT_EQ(t.getLeaderBits(0), c.overlay == OVERLAY_RAILROAD ? uint32_t(TILE_ROAD) : 0u) << c.overlay;
    }

    Tile camp = landTile(TERRAIN_PLAINS);
    camp.addOverlay(OVERLAY_BARB_CAMP);
    EXPECT_EQ(camp.getBarbCampID(), 75);
    camp.removeOverlay(OVERLAY_BARB_CAMP);
    EXPECT_EQ(camp.getBarbCampID(), 75);

    Tile river = landTile(TERRAIN_PLAINS);
    river.setBits(TILE_RIVER_MARK_W);
    EXPECT_TRUE(river.hasOverlay(OVERLAY_RIVER));
    EXPECT_FALSE(river.isRiver());
    river.addOverlay(OVERLAY_RIVER); // nothing to add
    EXPECT_EQ(river.getRiver(), 0);
    river.removeOverlay(OVERLAY_RIVER);
    EXPECT_FALSE(river.hasOverlay(OVERLAY_RIVER));

    Tile t = landTile(TERRAIN_PLAINS);
    t.addOverlay(-1);
    t.addOverlay(10);
    t.removeOverlay(42);
    EXPECT_EQ(t.getLeaderBits(0) | t.getMiscBits(), 0u);
}

TEST(TileDeathTest, FatalChecks)
{
    Tile t;
    EXPECT_DEATH(t.setTerritory(32), "byNewTerr");
    EXPECT_DEATH(t.hasOverlay(10), "eOverlay");
    EXPECT_DEATH(t.setTerrain(-1), "eNewTerrain > TERRAIN_NONE");
    // A tile with no map to ask names the missing map pointer in the check's own words.
    EXPECT_DEATH(
        {
            Tile::ms_pwmWorldMap = nullptr;
            t.getTerrainChangeTo();
        },
        "Check failed: ms_pwmWorldMap != NULL,");
    EXPECT_DEATH(
        {
            Tile::ms_pwmWorldMap = nullptr;
            t.getTerrainPolluteTo();
        },
        "Check failed: ms_pwmWorldMap != NULL,");
    t.setTerritory(31);
    EXPECT_EQ(t.getTerritory(), 31);
}

TEST(Tile, ChangesAreReportedOnlyWithCoordinates)
{
    TestWorldHost host(16, 16);
    Tile& t = host.at(2, 2);
    t.changeTerrain(TERRAIN_PLAINS, -1, -1);
    t.init(TERRAIN_GRASSLAND);
    t.setRiver(RIVER_NE);
    EXPECT_TRUE(host.terrainChanges.empty());
    t.changeTerrain(TERRAIN_DESERT, 2, 2);
    ASSERT_EQ(host.terrainChanges.size(), 1u);
    EXPECT_EQ(host.terrainChanges[0], std::make_pair(2, 2));
}

TEST(Tile, WorkerJobAndPollutionResults)
{
    TestWorldHost host;
    host.terrains[TERRAIN_FOREST].setTerraformType(TERRAFORM_CLEAR_FOREST);
    host.terrains[TERRAIN_GRASSLAND].setTerraformType(TERRAFORM_PLANT_FOREST);
    host.terrains[TERRAIN_PLAINS].setTerraformType(TERRAFORM_ROAD);
    host.terrains[TERRAIN_PLAINS].setPollutionResult(TERRAIN_DESERT);
    host.terrains[TERRAIN_FOREST].setPollutionResult(TERRAIN_BASE);

    Tile forest = landTile(TERRAIN_TUNDRA);
    forest.changeTerrain(TERRAIN_FOREST, -1, -1);
    EXPECT_EQ(forest.getTerrainChangeTo(), TERRAIN_TUNDRA); // "base type" resolved
    EXPECT_EQ(forest.getTerrainPolluteTo(), TERRAIN_TUNDRA);
    EXPECT_EQ(landTile(TERRAIN_GRASSLAND).getTerrainChangeTo(), TERRAIN_FOREST);
    EXPECT_EQ(landTile(TERRAIN_PLAINS).getTerrainChangeTo(), -1); // a road changes no terrain
    EXPECT_EQ(landTile(TERRAIN_PLAINS).getTerrainPolluteTo(), TERRAIN_DESERT);
    EXPECT_EQ(landTile(TERRAIN_DESERT).getTerrainChangeTo(), -1); // no job
    EXPECT_EQ(landTile(TERRAIN_DESERT).getTerrainPolluteTo(), -1);

    // No record, or rules nobody answers for: no change rather than a stop.
    host.terrains.resize(3);
    EXPECT_EQ(landTile(TERRAIN_FOREST).getTerrainChangeTo(), -1);
    host.answerTerrains = false;
    EXPECT_EQ(landTile(TERRAIN_PLAINS).getTerrainChangeTo(), -1);
    EXPECT_EQ(landTile(TERRAIN_PLAINS).getTerrainPolluteTo(), -1);
}

TEST(Tile, RawTerrainFromAFileIsTolerated)
{
    TestWorldHost host;
    Tile t;
    // terrain nibble 14, base type 13, as a damaged file may carry
    const Bytes rec = ByteBuilder().u8(0).u8(0).i32(-1).u32(0).u32(0xED00).record();
    loadFrom(t, rec);
    EXPECT_EQ(t.getTerrain(), 14);
    EXPECT_EQ(t.getBaseType(), 13);
    EXPECT_EQ(t.getTerrainChangeTo(), -1);
    EXPECT_EQ(t.getTerrainPolluteTo(), -1);
    host.terrains.resize(16);
    host.terrains[14].setPollutionResult(TERRAIN_BASE); // would be the raw base type 13
    EXPECT_EQ(t.getTerrainPolluteTo(), -1);
    EXPECT_FALSE(t.isWater());
    t.changeTerrain(TERRAIN_BASE, -1, -1); // base 13 is no terrain: nothing happens
    EXPECT_EQ(t.getTerrain(), 14);
}

TEST(TileRecord, RoundTripsByteForByte)
{
    const Bytes rec = ByteBuilder()
                          .u8(0xA5)
                          .u8(7)
                          .i32(3)
                          .u32(0x0651)
                          .u32(0xF1E2D3C4)
                          .i16(75)
                          .i16(-2)
                          .i16(300)
                          .i16(12)
                          .u8(9)
                          .record();
    ASSERT_EQ(rec.size(), 27u);
    Tile t;
    MemFile f(rec);
    EXPECT_EQ(t.load(f), 0);
    EXPECT_EQ(f.tell(), 27);
    EXPECT_EQ(t.getRiver(), 0xA5);
    EXPECT_EQ(t.getTerritory(), 7);
    EXPECT_EQ(t.getGood(), 3);
    EXPECT_EQ(t.getArtVert(), 0x0651u);
    EXPECT_EQ(t.getLeaderBits(0) | t.getMiscBits() | t.getTerrainBits() | (0xF1E2D3C4 & 0x00060000), 0xF1E2D3C4u);
    EXPECT_EQ(t.getBarbCampID(), 75);
    EXPECT_EQ(t.getCityIndex(), -2);
    EXPECT_EQ(t.getSatelliteIndex(), 300);
    EXPECT_EQ(t.getCont(), 12);
    EXPECT_EQ(t.getWho(), 9);
    EXPECT_EQ(savedBytes(t), rec);
}

TEST(TileRecord, ShortAndLongRecords)
{
    Tile t;
    t.changeTerrain(TERRAIN_PLAINS, -1, -1);
    t.setCont(4);
    // Six bytes: river, territory and good; the rest at init(ocean).
    loadFrom(t, ByteBuilder().u8(2).u8(3).i32(5).record());
    EXPECT_EQ(t.getRiver(), 2);
    EXPECT_EQ(t.getTerritory(), 3);
    EXPECT_EQ(t.getGood(), 5);
    EXPECT_EQ(t.getTerrain(), TERRAIN_OCEAN);
    EXPECT_EQ(t.getCont(), -1);

    // A longer record loads and leaves the stream after it.
    Bytes two = ByteBuilder().u8(1).u8(0).i32(-1).u32(0).u32(0x2200).i16(-1).i16(-1).i16(-1).i16(0).u8(0).zeros(5).record();
    const Bytes next = ByteBuilder().u8(4).record();
    two.insert(two.end(), next.begin(), next.end());
    MemFile f(two);
    EXPECT_EQ(t.load(f), 0);
    EXPECT_EQ(t.getTerrain(), TERRAIN_GRASSLAND);
    EXPECT_EQ(f.tell(), 32);
    EXPECT_EQ(t.load(f), 0);
    EXPECT_EQ(t.getRiver(), 4);
}

// Every length a record can be cut to, by its own length word or by the end of the stream. A
// short record's bytes go to the fields in order, each field taken only when the bytes left
// cover it (a later, smaller field may still be); a record the stream cuts off gives its fields
// the bytes there are, up to the first field they do not cover. Every field not taken keeps a
// fresh ocean tile's value, also one the tile had before, such as its unit stack.
TEST(TileRecord, EveryCutLengthKeepsTheFieldsItHoldsWhole)
{
    const Bytes full = ByteBuilder()
                           .u8(0xA5)
                           .u8(7)
                           .i32(3)
                           .u32(0x0651)
                           .u32(0x00D0C4E2)
                           .i16(75)
                           .i16(-2)
                           .i16(300)
                           .i16(12)
                           .u8(9)
                           .record();
    const Bytes fresh = savedBytes(Tile());
    ASSERT_EQ(full.size(), 27u);
    ASSERT_EQ(fresh.size(), 27u);
    const size_t kFieldSizes[] = {1, 1, 4, 4, 4, 2, 2, 2, 2, 1};
    // The saved record of a fresh tile whose fields took the payload's n bytes by the rule.
    auto expectedFor = [&](size_t n, bool bStreamCut) {
        Bytes expected = fresh;
        size_t nTaken = 0;
        size_t nOffset = 4;
        for (size_t nSize : kFieldSizes)
        {
            if (nSize <= std::min<size_t>(n, 23) - nTaken)
            {
                std::copy(full.begin() + long(4 + nTaken), full.begin() + long(4 + nTaken + nSize),
                          expected.begin() + long(nOffset));
                nTaken += nSize;
            }
            else if (bStreamCut)
            {
                break;
            }
            nOffset += nSize;
        }
        return expected;
    };
    // Each case from a stream that has read nothing yet, and from one whose buffer already holds
    // the record (a tile after the first of a section).
    auto loadCase = [](const Bytes& bytes, bool bBuffered, Tile& t, long& nPosAfter) {
        Bytes stream = bytes;
        if (bBuffered)
            stream.insert(stream.begin(), 0x77);
        MemFile f(stream);
        if (bBuffered)
        {
            EXPECT_EQ(std::fgetc(f), 0x77);
        }
        const int nResult = t.load(f);
        nPosAfter = f.tell() - (bBuffered ? 1 : 0);
        return nResult;
    };
    // Every length up to the whole record, and a newer writer's longer one.
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 23; ++n)
        lengths.push_back(n);
    lengths.push_back(28);
    for (const size_t n : lengths)
    {
        Bytes payload(full.begin() + 4, full.begin() + 4 + long(std::min<size_t>(n, 23)));
        payload.resize(n, 0x5A);
        for (const bool bBuffered : {false, true})
        {
            SCOPED_TRACE(bBuffered ? "buffered stream" : "fresh stream");
            // Its own length word says n bytes, and the next record follows.
            {
                SCOPED_TRACE("record of " + std::to_string(n) + " bytes");
                Bytes bytes = ByteBuilder().raw(payload).record();
                bytes.push_back(0xEE);
                Tile t;
                t.changeTerrain(TERRAIN_PLAINS, -1, -1);
                t.setStackIndex(5);
                long nPos = 0;
                EXPECT_EQ(loadCase(bytes, bBuffered, t, nPos), 0);
                EXPECT_EQ(nPos, long(4 + n));
                EXPECT_EQ(savedBytes(t), expectedFor(n, false));
                EXPECT_EQ(t.getStackIndex(), -1);
            }
            // The length word says 23 bytes, and the stream ends after n of them.
            if (n < 23)
            {
                SCOPED_TRACE("stream ending after " + std::to_string(n) + " of 23 bytes");
                const Bytes bytes(full.begin(), full.begin() + 4 + long(n));
                Tile t;
                t.setStackIndex(5);
                long nPos = 0;
                EXPECT_NE(loadCase(bytes, bBuffered, t, nPos), 0);
                EXPECT_EQ(savedBytes(t), expectedFor(n, true));
                EXPECT_EQ(t.getStackIndex(), -1);
            }
        }
    }
}
