#include <gtest/gtest.h>

#include "gamedata/radius.h"
#include "gamedata/random.h"
#include "test_world_host.h"

namespace
{
// A map all of one terrain with a few tiles changed, for continent and fix-up cases.
void fill(TestWorldHost& host, int terrain)
{
    for (int i = 0; i < host.numTiles(); ++i)
        host.getTilePtr(i)->changeTerrain(terrain, -1, -1);
}

int vertexRandom(int index, uint32_t seed, unsigned short n, int skip = 0)
{
    Random_Orv3 r(uint32_t(index) * 101u + seed + 121299u);
    for (int k = 0; k < 5 + skip; ++k)
        r.get();
    return r.get(n);
}
} // namespace

TEST(Continents, AllOceanIsOneBody)
{
    TestWorldHost host(16, 16);
    host.findContinents();
    ASSERT_EQ(host.conts.size(), 1u);
    EXPECT_FALSE(host.conts[0].isLand());
    EXPECT_EQ(host.conts[0].getSize(), 128);
    EXPECT_EQ(host.getFirstWaterCont(), 0);
    for (int i = 0; i < host.numTiles(); ++i)
        EXPECT_EQ(host.getTilePtr(i)->getCont(), 0);
}

TEST(Continents, LandJoinsAtCornersWaterOnlyAtEdges)
{
    TestWorldHost land(16, 16, 0);
    land.at(4, 4).changeTerrain(TERRAIN_PLAINS, -1, -1);
    land.at(6, 4).changeTerrain(TERRAIN_PLAINS, -1, -1); // east of (4, 4): a shared corner only
    land.findContinents();
    ASSERT_EQ(land.conts.size(), 2u);
    EXPECT_TRUE(land.conts[0].isLand());
    EXPECT_EQ(land.conts[0].getSize(), 2);
    EXPECT_EQ(land.at(4, 4).getCont(), 0);
    EXPECT_EQ(land.at(6, 4).getCont(), 0);
    EXPECT_EQ(land.at(0, 0).getCont(), 1);

    TestWorldHost water(16, 16, 0);
    fill(water, TERRAIN_GRASSLAND);
    water.at(4, 4).changeTerrain(TERRAIN_COAST, -1, -1);
    water.at(6, 4).changeTerrain(TERRAIN_COAST, -1, -1);
    water.findContinents();
    ASSERT_EQ(water.conts.size(), 3u);
    EXPECT_EQ(water.conts[0].getSize(), 126);
    EXPECT_NE(water.at(4, 4).getCont(), water.at(6, 4).getCont());
    EXPECT_EQ(water.getFirstWaterCont(), 1);
}

TEST(Continents, WrappingJoinsAcrossTheEdge)
{
    for (uint32_t flags : {0u, uint32_t(WMAP_WRAP_X)})
    {
        TestWorldHost host(16, 16, flags);
        host.at(0, 4).changeTerrain(TERRAIN_PLAINS, -1, -1);
        host.at(15, 5).changeTerrain(TERRAIN_PLAINS, -1, -1); // south-west of (0, 4) across the edge
        host.findContinents();
        EXPECT_EQ(host.conts.size(), flags ? 2u : 3u);
    }
}

TEST(Continents, SortedLandFirstLargerFirstAndTilesRenumbered)
{
    TestWorldHost host(16, 16, 0);
    host.paint({
        "........",
        "........",
        ".g......",  // a one-tile island at (2, 2)
        "........",
        "....ppp.",
        "....ppp.",  // a larger island
        "........",
    });
    host.findContinents();
    ASSERT_EQ(host.conts.size(), 3u);
    EXPECT_TRUE(host.conts[0].isLand());
    EXPECT_EQ(host.conts[0].getSize(), 6);
    EXPECT_TRUE(host.conts[1].isLand());
    EXPECT_EQ(host.conts[1].getSize(), 1);
    EXPECT_FALSE(host.conts[2].isLand());
    EXPECT_EQ(host.getFirstWaterCont(), 2);
    EXPECT_EQ(host.at(2, 2).getCont(), 1);
    EXPECT_EQ(host.at(8, 4).getCont(), 0);
    EXPECT_EQ(host.at(0, 0).getCont(), 2);
}

TEST(Continents, HeapSortOrderOfTies)
{
    TestWorldHost host(16, 16);
    auto make = [](bool land, int size) {
        Continent c;
        c.init(land ? 0 : 1);
        c.setSize(size);
        return c;
    };
    // Three equal land masses come out as 1, 2, 0 (a stable sort would keep 0, 1, 2).
    host.conts = {make(true, 4), make(true, 4), make(true, 4)};
    for (int i = 0; i < host.numTiles(); ++i)
        host.getTilePtr(i)->setCont(int16_t(i % 3));
    host.sortContinents();
    EXPECT_EQ(host.getTilePtr(0)->getCont(), 2); // old 0 is now at position 2
    EXPECT_EQ(host.getTilePtr(1)->getCont(), 0);
    EXPECT_EQ(host.getTilePtr(2)->getCont(), 1);

    // A larger water body never precedes a smaller land mass.
    host.conts = {make(true, 5), make(false, 10), make(true, 7), make(false, 3)};
    for (int i = 0; i < 4; ++i)
        host.getTilePtr(i)->setCont(int16_t(i));
    host.getTilePtr(4)->setCont(-1);
    host.getTilePtr(5)->setCont(9); // stale numbers stay as they are
    host.sortContinents();
    EXPECT_EQ(host.conts[0].getSize(), 7);
    EXPECT_EQ(host.conts[1].getSize(), 5);
    EXPECT_EQ(host.conts[2].getSize(), 10);
    EXPECT_EQ(host.conts[3].getSize(), 3);
    const int expected[] = {1, 2, 0, 3, -1, 9};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(host.getTilePtr(i)->getCont(), expected[i]) << i;
}

TEST(FixTiles, TundraBesidePlains)
{
    TestWorldHost host(16, 16, 0);
    fill(host, TERRAIN_GRASSLAND);
    host.at(4, 4).changeTerrain(TERRAIN_TUNDRA, -1, -1);
    host.at(5, 3).changeTerrain(TERRAIN_PLAINS, -1, -1); // north-east neighbour
    host.fixTiles();
    EXPECT_EQ(host.at(4, 4).getBaseType(), TERRAIN_GRASSLAND);
    EXPECT_EQ(host.at(5, 3).getBaseType(), TERRAIN_PLAINS);
    ASSERT_EQ(host.terrainChanges.size(), 1u);
    EXPECT_EQ(host.terrainChanges[0], std::make_pair(4, 4));

    // A painted tundra stays; its plains neighbours give way (and a forest keeps its trees).
    host.at(4, 4).changeTerrain(TERRAIN_TUNDRA, -1, -1);
    host.at(4, 4).setBits(TILE_FIXED);
    host.at(3, 5).changeTerrain(TERRAIN_PLAINS, -1, -1);
    host.at(3, 5).changeTerrain(TERRAIN_FOREST, -1, -1);
    host.fixTiles();
    EXPECT_EQ(host.at(4, 4).getBaseType(), TERRAIN_TUNDRA);
    EXPECT_EQ(host.at(5, 3).getBaseType(), TERRAIN_GRASSLAND);
    EXPECT_EQ(host.at(3, 5).getTerrain(), TERRAIN_FOREST);
    EXPECT_EQ(host.at(3, 5).getBaseType(), TERRAIN_GRASSLAND);
    host.unfixTiles();
    EXPECT_EQ(host.at(4, 4).getMiscBits() & TILE_FIXED, 0u);

    // A tundra forest beside plains becomes a grassland forest.
    host.at(6, 6).changeTerrain(TERRAIN_TUNDRA, -1, -1);
    host.at(6, 6).changeTerrain(TERRAIN_FOREST, -1, -1);
    host.at(8, 6).changeTerrain(TERRAIN_DESERT, -1, -1);
    host.fixTiles();
    EXPECT_EQ(host.at(6, 6).getTerrain(), TERRAIN_FOREST);
    EXPECT_EQ(host.at(6, 6).getBaseType(), TERRAIN_GRASSLAND);
}

TEST(FixTiles, OceanBesideLand)
{
    TestWorldHost host(16, 16, 0);
    host.at(4, 4).changeTerrain(TERRAIN_PLAINS, -1, -1);
    host.fixTiles();
    const auto rows = host.terrainRows();
    // rows list the tiles x = y % 2, y % 2 + 2, ...: the plains at (4, 4) and its ring
    EXPECT_EQ(rows[2], "oocooooo");
    EXPECT_EQ(rows[3], "occooooo");
    EXPECT_EQ(rows[4], "ocpcoooo");
    EXPECT_EQ(rows[5], "occooooo");
    EXPECT_EQ(rows[6], "oocooooo");
    EXPECT_EQ(host.at(0, 0).getTerrain(), TERRAIN_OCEAN);

    // A painted ocean tile stays; the land next to it becomes coast.
    TestWorldHost painted(16, 16, 0);
    fill(painted, TERRAIN_PLAINS);
    painted.at(4, 4).changeTerrain(TERRAIN_OCEAN, -1, -1);
    painted.at(4, 4).setBits(TILE_FIXED);
    painted.fixTiles();
    EXPECT_EQ(painted.at(4, 4).getTerrain(), TERRAIN_OCEAN);
    for (int e = 1; e <= 8; ++e)
        EXPECT_EQ(painted.at(4 + radius_x[e], 4 + radius_y[e]).getTerrain(), TERRAIN_COAST) << e;
    EXPECT_EQ(painted.terrainChanges.size(), 8u);
}

TEST(FixVertices, WaterSheets)
{
    TestWorldHost host(16, 16); // wraps in x, not in y
    host.setSeed(1234);
    host.fixVertices();
    for (int i = 0; i < host.numTiles(); ++i)
    {
        int x, y;
        host.tileCoords(i, x, y);
        const uint32_t art = host.getTilePtr(i)->getArtVert();
        if (y == 0) // north, north-west and north-east corners off the map count as coast
            EXPECT_EQ(art, 6u * 256 + 54) << x << "," << y;
        else if (y == 1) // only the north corner is off the map
            EXPECT_EQ(art, 6u * 256 + 78) << x << "," << y;
        else
            EXPECT_EQ(art, 8u * 256 + uint32_t(vertexRandom(i, 1234, 81))) << x << "," << y;
    }

    fill(host, TERRAIN_COAST);
    host.fixVertices();
    EXPECT_EQ(host.at(6, 6).getArtVert(), 6u * 256);
    fill(host, TERRAIN_SEA);
    host.fixVertices();
    EXPECT_EQ(host.at(6, 6).getArtVert(), 7u * 256 + uint32_t(vertexRandom(host.tileIndex(6, 6), 1234, 81)));
}

TEST(FixVertices, LandSheetsAndDigits)
{
    TestWorldHost host(16, 16, 0);
    fill(host, TERRAIN_DESERT);
    // vertex of (4, 4): N (4, 2) desert, NW (3, 3) grassland, NE (5, 3) plains, itself desert
    host.at(3, 3).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    host.at(5, 3).changeTerrain(TERRAIN_PLAINS, -1, -1);
    host.fixVertices();
    EXPECT_EQ(host.at(4, 4).getArtVert(), 4u * 256 + (0 + 3 * 1 + 9 * 2 + 27 * 0));

    // tundra at a vertex: sheet 0 (tundra 0, grassland 1, other 2)
    host.at(4, 4).changeTerrain(TERRAIN_TUNDRA, -1, -1);
    host.at(5, 3).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    host.fixVertices();
    EXPECT_EQ(host.at(4, 4).getArtVert(), 0u * 256 + (2 + 3 * 1 + 9 * 1 + 27 * 0));

    // all desert: sheet 2 + get(3)
    const int i = host.tileIndex(10, 10);
    EXPECT_EQ(host.at(10, 10).getArtVert(), uint32_t(2 + vertexRandom(i, 0, 3)) * 256 + 0);

    // all grassland: sheet 5 with four random digits
    fill(host, TERRAIN_GRASSLAND);
    host.fixVertices();
    Random_Orv3 r(uint32_t(i) * 101u + 121299u);
    for (int k = 0; k < 5; ++k)
        r.get();
    int index = 0;
    for (int w : {1, 3, 9, 27})
        index += w * r.get(2);
    EXPECT_EQ(host.at(10, 10).getArtVert(), 5u * 256 + uint32_t(index));
}

TEST(FixVertices, RepairOfFourKindsAtOneVertex)
{
    TestWorldHost host(16, 16, 0);
    fill(host, TERRAIN_COAST);
    host.at(4, 4).changeTerrain(TERRAIN_DESERT, -1, -1);
    host.at(4, 2).changeTerrain(TERRAIN_COAST, -1, -1);
    host.at(3, 3).changeTerrain(TERRAIN_PLAINS, -1, -1);
    host.at(5, 3).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    testing::internal::CaptureStdout();
    host.fixVertices();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("* * * * * * * * * * * * * * * * Problem at tile (4, 4)\n", 0), 0u) << out;
    EXPECT_NE(out.find("Fixed on 1st try!\n"), std::string::npos) << out;
    // even row: the first try is the north-west neighbour
    EXPECT_EQ(host.at(4, 4).getTerrain(), TERRAIN_PLAINS);
    ASSERT_FALSE(host.terrainChanges.empty());
    EXPECT_EQ(host.terrainChanges[0], std::make_pair(4, 4));
}

TEST(FixVertices, GrasslandMeetingCoastTakesTheVariantSheetWhenACornerIsPure)
{
    TestWorldHost host(16, 16, 0);
    const uint32_t seed = 77;
    host.setSeed(seed);
    fill(host, TERRAIN_GRASSLAND);
    host.at(7, 7).changeTerrain(TERRAIN_COAST, -1, -1); // the north-west corner of (8, 8)
    host.fixVertices();
    // A grassland corner among grassland and coast is pure unless its own generator draws 0 of 4.
    auto pureDigit = [&](int x, int y) { return vertexRandom(host.tileIndex(x, y), seed, 4) != 0 ? 0 : 1; };
    const int dN = pureDigit(8, 6), dNE = pureDigit(9, 7), dT = pureDigit(8, 8);
    ASSERT_TRUE(dN == 0 || dNE == 0 || dT == 0) << "the seed must give a pure corner";
    EXPECT_EQ(host.at(8, 8).getArtVert(), 5u * 256 + uint32_t(dN + 3 * 2 + 9 * dNE + 27 * dT));

    // Off-map corners count 0 on the variant sheet but as coast (2) on the fallback sheet.
    const int top = host.tileIndex(8, 0);
    const uint32_t topArt = pureDigit(8, 0) == 0 ? 5u * 256 + 0
                                                 : uint32_t(vertexRandom(top, seed, 3)) * 256 + (2 + 3 * 2 + 9 * 2 + 27 * 1);
    EXPECT_EQ(host.at(8, 0).getArtVert(), topArt);

    // A hill on the tile gives its own corner 1 and spoils the other two corners' neighbourhoods:
    // no corner is pure, so the fallback sheet drawn first (0..2) is used with its digits.
    host.at(8, 8).changeTerrain(TERRAIN_HILLS, -1, -1);
    host.fixVertices();
    EXPECT_EQ(host.at(8, 8).getArtVert(),
              uint32_t(vertexRandom(host.tileIndex(8, 8), seed, 3)) * 256 + (1 + 3 * 2 + 9 * 1 + 27 * 1));
}

TEST(FixVertices, WaterTileBetweenTwoLandCornersTakesTheNorthBaseType)
{
    // Vertex of (4, 4): N sea, NW plains, NE grassland, the tile coast. Neither land neighbour
    // matches a water tile, so the third try applies.
    TestWorldHost host(16, 16, 0);
    fill(host, TERRAIN_COAST);
    host.at(4, 2).changeTerrain(TERRAIN_SEA, -1, -1);
    host.at(3, 3).changeTerrain(TERRAIN_PLAINS, -1, -1);
    host.at(5, 3).changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    host.at(4, 6).changeTerrain(TERRAIN_OCEAN, -1, -1);
    testing::internal::CaptureStdout();
    host.fixVertices();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("* * * * * * * * * * * * * * * * Problem at tile (4, 4)\n"
                       "* * * * * * * * * * * * * * * * Fixed on 3rd try!\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(host.at(4, 4).getTerrain(), TERRAIN_SEA);
    EXPECT_EQ(host.at(4, 6).getTerrain(), TERRAIN_COAST); // the water south of it becomes coast
    const std::vector<std::pair<int, int>> changes = {{4, 4}, {4, 6}};
    EXPECT_EQ(host.terrainChanges, changes);
    // sea, plains, grassland: sheet 1 (plains 0, grassland 1, other 2)
    EXPECT_EQ(host.at(4, 4).getArtVert(), 1u * 256 + (2 + 3 * 0 + 9 * 1 + 27 * 2));
    // the changed map gets a continent search
    EXPECT_FALSE(host.conts.empty());
    EXPECT_EQ(host.at(4, 4).getCont(), host.at(4, 6).getCont());
}

TEST(FixVertices, VertexNoRuleCoversGetsTheFallback)
{
    // Plains among sea tiles cannot survive fixTiles; given straight to fixVertices it must not stop.
    TestWorldHost host(16, 16, 0);
    for (int i = 0; i < host.numTiles(); ++i)
        host.getTilePtr(i)->changeTerrain(TERRAIN_SEA, -1, -1);
    host.at(4, 4).changeTerrain(TERRAIN_PLAINS, -1, -1);
    testing::internal::CaptureStdout();
    host.fixVertices();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(host.at(4, 4).getArtVert(), 6u * 256 + 80);
    EXPECT_NE(out.find("(4, 4)"), std::string::npos);
}

TEST(FixWorld, ANewMapIsConsistent)
{
    TestWorldHost host(32, 32);
    host.paint({"", "", "", "", "..gggg", "..gpptt", "..gddpt", "..gppt", "...gg"});
    host.findContinents();
    host.fixWorld();
    // After the fix-ups no vertex needs a repair and every art value is on a sheet.
    testing::internal::CaptureStdout();
    host.fixVertices();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    for (int i = 0; i < host.numTiles(); ++i)
    {
        const uint32_t art = host.getTilePtr(i)->getArtVert();
        EXPECT_LE(art / 256, 8u);
        EXPECT_LE(art % 256, 80u);
    }
}
