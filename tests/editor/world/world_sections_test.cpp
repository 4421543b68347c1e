// The world sections of a scenario file: saved and read back, in any order, and refused when a
// file brings values no map can have.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/stdio_file.h"
#include "tests/editor/world/world_test_support.h"
#include "tests/gamedata/record_builder.h"
#include "tests/support/alert_script.h"

namespace {

// A CStdioFile over a stream the test owns.
class StreamFile : public CStdioFile
{
public:
    explicit StreamFile(FILE* pf) { m_pStream = pf; }
    // Clearing the pointer before the base destructor runs leaves it no stream to close; the
    // stream stays with its owner.
    ~StreamFile() override { m_pStream = nullptr; }
};

const CScenarioChunk kAllWorld(0, CScenarioChunk::SUBCHUNK_ALL);

// A section: tag, then a count that may say otherwise than the records that follow it.
Bytes section(uint32_t dwTag, int32_t nCount, const std::vector<Bytes>& records)
{
    ByteBuilder b;
    // The count is written as given and not compared with the records, which lets the tests build
    // sections that promise more or fewer than they hold.
    b.u32(dwTag).i32(nCount);
    for (const Bytes& r : records)
        b.raw(r);
    return b.bytes();
}

// The left side is taken by value, so joining sections leaves both operands unchanged and they can
// be reused in other orders.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The map record of a w x h map without goods.
Bytes wmapRecord(int w, int h, int nFirstWater = -1)
{
    ByteBuilder r;
    // The height comes well before the width, with four numbers between them, so swapping w and h
    // here would go unnoticed on the square maps most tests use.
    r.i32(0).i32(nFirstWater).i32(h).i32(3).i32(4).i32(0).i32(0).i32(w);
    for (int p = 0; p < MAX_PLAYERS; ++p)
        r.i32(-1);
    r.u32(77).u32(WMAP_WRAP_X);
    return r.record();
}

// A tile record: terrain and base type, territory, continent, river byte.
Bytes tileRecord(int eTerrain, int eBase, int nTerritory = 0, int nCont = 0, uint8_t byRiver = 0)
{
    ByteBuilder r;
    r.u8(byRiver).u8(uint8_t(nTerritory)).i32(-1).u32(0);
    // Terrain sits in bits 12 to 15 and base type in bits 8 to 11. Terrain 12 on base type 15
    // would give 0xCF00, so both out-of-range values used below fit their fields and reach the
    // loader intact.
    r.u32((uint32_t(eTerrain) << 12) | (uint32_t(eBase) << 8));
    r.i16(-1).i16(-1).i16(-1).i16(int16_t(nCont)).u8(0);
    return r.record();
}

// The count matches the records here; a test that needs a false count calls section itself.
Bytes tiles(int n, const Bytes& record) { return section(FOURCC_TILE, n, std::vector<Bytes>(size_t(n), record)); }

Bytes contRecord(int nKind, int nSize)
{
    ByteBuilder r;
    r.i32(nKind).i32(nSize);
    return r.record();
}

Bytes wchrRecord(int nWorldSize)
{
    ByteBuilder r;
    // The world size is the thirteenth number, after twelve that stay zero.
    for (int i = 0; i < 12; ++i)
        r.i32(0);
    r.i32(nWorldSize);
    return r.record();
}

class WorldSectionsTest : public WorldTest
{
protected:
    ESectionLoad load(const Bytes& bytes, const CScenarioChunk& chunk = kAllWorld)
    {
        // The file is kept in a member so that position() can still ask where reading stopped
        // after the load has returned. position() therefore needs a load before it.
        m_file = std::make_unique<MemFile>(bytes);
        StreamFile file(m_file->get());
        // Tests load several files into one world; without this, Loaded() could still report
        // sections from an earlier file.
        world().ClearLoaded();
        return world().Load(file, chunk);
    }
    long position() const { return m_file->tell(); }
    Bytes save(const CScenarioChunk& chunk = kAllWorld)
    {
        MemFile f;
        StreamFile file(f.get());
        world().Save(file, chunk);
        return f.bytes();
    }

private:
    std::unique_ptr<MemFile> m_file;
};

TEST_F(WorldSectionsTest, AGeneratedWorldSavedAndReadBackIsTheSame)
{
    rules().addGood(GOOD_BONUS, {TERRAIN_GRASSLAND, TERRAIN_PLAINS});
    rules().addGood(GOOD_LUXURY, {TERRAIN_HILLS, TERRAIN_FOREST});
    for (int t = 0; t < NUM_TERRAINS; ++t)
        rules().terrains[size_t(t)].setBonusFood(t == TERRAIN_GRASSLAND ? 2 : 1);
    world().getWorldCharacteristics().setWorldSize(1);
    world().buildWorld(99);
    const Bytes saved = save();

    // The second document gets the same goods and terrains, so both worlds work under the same
    // rules and a difference can only come from saving or loading.
    CWorldTestDoc other;
    FakeRulesPart::of(other).useRecordLists();
    FakeRulesPart::of(other).goods = rules().goods;
    FakeRulesPart::of(other).terrains = rules().terrains;
    MemFile f(saved);
    StreamFile file(f.get());
    EXPECT_EQ(other.GetWorld().Load(file, kAllWorld), SECTIONLOAD_END);
    EXPECT_TRUE(other.GetWorld().Loaded(CScenarioChunk::SUBCHUNK_TILE));
    EXPECT_EQ(other.GetWorld().getSeed(), 99u);

    MemFile again;
    StreamFile againFile(again.get());
    other.GetWorld().Save(againFile, kAllWorld);
    const Bytes reread = again.bytes();
    // Equal sizes are required first, because the loop below indexes both arrays by the length of
    // one.
    ASSERT_EQ(reread.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i)
        ASSERT_EQ(reread[i], saved[i]) << "byte " << i;
}

// The file orders put continents before tiles and tiles before the map, so a check that needs two
// sections has to wait until both are in. The numbers agree: 16 * 16 / 2 = 128 tiles, all on
// continent 0, whose size is 128.
TEST_F(WorldSectionsTest, SectionsLoadInAnyOrder)
{
    const Bytes wmap = section(FOURCC_WMAP, 1, {wmapRecord(16, 16)});
    const Bytes tile = tiles(128, tileRecord(TERRAIN_GRASSLAND, TERRAIN_GRASSLAND, 0, 0));
    const Bytes cont = section(FOURCC_CONT, 1, {contRecord(1, 128)});
    const Bytes wchr = section(FOURCC_WCHR, 1, {wchrRecord(3)});
    for (const Bytes& file : {cont + tile + wmap + wchr, tile + wmap + cont, wchr + wmap + tile + cont})
    {
        EXPECT_EQ(load(file), SECTIONLOAD_END);
        EXPECT_EQ(world().getWidth(), 16);
        EXPECT_EQ(world().numTiles(), 128);
        EXPECT_EQ(world().getNumConts(), 1);
        EXPECT_EQ(world().getTilePtr(5)->getTerrain(), TERRAIN_GRASSLAND);
        // Ending the load runs the checks that had to wait, and they must pass too.
        EXPECT_EQ(world().OnLoadFinished(), SECTIONLOAD_END);
    }
}

TEST_F(WorldSectionsTest, TheMapRecordsTileCountRootStandsWhicheverSectionComesFirstAndReadsBack)
{
    // The record says 0; the tiles' own root would be 11. The map read into holds another count
    // (40 x 40), so its tiles are made anew.
    const Bytes wmap = section(FOURCC_WMAP, 1, {wmapRecord(16, 16)});
    const Bytes tile = tiles(128, tileRecord(TERRAIN_GRASSLAND, TERRAIN_GRASSLAND, 0, 0));
    for (const Bytes& file : {wmap + tile, tile + wmap})
    {
        // Back to 800 tiles on each pass; otherwise the second order would find a map that already
        // has 128.
        newMap();
        ASSERT_EQ(load(file), SECTIONLOAD_END) << static_cast<const char*>(world().LoadError());
        EXPECT_EQ(world().getTileCountRoot(), 0);
        const Bytes saved = save();
        // A fresh map again, so the saved file alone has to bring back the size and the root.
        newMap();
        ASSERT_EQ(load(saved), SECTIONLOAD_END) << static_cast<const char*>(world().LoadError());
        EXPECT_EQ(save(), saved);
    }
}

TEST_F(WorldSectionsTest, ASectionWhoseBitIsClearOrNotTheWorldsIsDeclinedAtItsStart)
{
    const Bytes wchr = section(FOURCC_WCHR, 1, {wchrRecord(3)});
    const Bytes wmap = section(FOURCC_WMAP, 1, {wmapRecord(16, 16)});
    // Leaves out the map's bit, so the load must stop at WMAP although that is a section the world
    // knows.
    const CScenarioChunk noMap(0, CScenarioChunk::SUBCHUNK_WCHR | CScenarioChunk::SUBCHUNK_TILE);
    EXPECT_EQ(load(wchr + wmap, noMap), SECTIONLOAD_DECLINED);
    // The stream stands at the tag of the declined section, not past it, so that another reader
    // can start there. What was read before it stays loaded.
    EXPECT_EQ(position(), long(wchr.size()));
    EXPECT_TRUE(world().Loaded(CScenarioChunk::SUBCHUNK_WCHR));
    EXPECT_FALSE(world().Loaded(CScenarioChunk::SUBCHUNK_WMAP));
    EXPECT_EQ(world().getWorldCharacteristics().getWorldSize(), 3);

    // The first tag is not the world's, so nothing is consumed, even though a section it could
    // read follows.
    EXPECT_EQ(load(section(makeFourCC("LEAD"), 0, {}) + wchr), SECTIONLOAD_DECLINED);
    EXPECT_EQ(position(), 0);
}

TEST_F(WorldSectionsTest, ForestOnDesertReadsBackOnGrassland)
{
    Bytes file = section(FOURCC_WMAP, 1, {wmapRecord(16, 16)});
    std::vector<Bytes> records(128, tileRecord(TERRAIN_OCEAN, TERRAIN_OCEAN));
    // Only the desert base is changed to grassland; the forest on plains beside it shows that
    // other bases are kept.
    records[0] = tileRecord(TERRAIN_FOREST, TERRAIN_DESERT);
    records[1] = tileRecord(TERRAIN_FOREST, TERRAIN_PLAINS);
    file = file + section(FOURCC_TILE, 128, records);
    ASSERT_EQ(load(file), SECTIONLOAD_END);
    EXPECT_EQ(world().getTilePtr(0)->getTerrain(), TERRAIN_FOREST);
    EXPECT_EQ(world().getTilePtr(0)->getBaseType(), TERRAIN_GRASSLAND);
    EXPECT_EQ(world().getTilePtr(1)->getBaseType(), TERRAIN_PLAINS);
}

TEST_F(WorldSectionsTest, TilesReadWithoutTheirContinentsAreNumberedAgainSoThatTheSaveReadsBack)
{
    // Tiles on continents 0 and 3 and no continent section, over a map that has no continents.
    std::vector<Bytes> records(128, tileRecord(TERRAIN_OCEAN, TERRAIN_OCEAN, 0, 0));
    records[5] = tileRecord(TERRAIN_PLAINS, TERRAIN_PLAINS, 0, 3);
    const Bytes file = section(FOURCC_WMAP, 1, {wmapRecord(16, 16)}) + section(FOURCC_TILE, 128, records);
    // The trailing section stops the load before the end of the file, so the numbering is left to
    // OnLoadFinished.
    ASSERT_EQ(load(file + section(makeFourCC("GAME"), 0, {})), SECTIONLOAD_DECLINED);
    ASSERT_EQ(world().OnLoadFinished(), SECTIONLOAD_END);
    // The ocean and the single plains tile cannot share a continent, hence at least two.
    EXPECT_GE(world().getNumConts(), 2);
    const Bytes saved = save();
    // A tile still naming continent 3 without a list that long would be refused here, as the
    // refusal cases further down show.
    ASSERT_EQ(load(saved), SECTIONLOAD_END) << static_cast<const char*>(world().LoadError());
    EXPECT_EQ(save(), saved);
}

TEST_F(WorldSectionsTest, ExtraWorldRecordsAreSkippedByTheirLengths)
{
    AfxResetCheckAlerts();
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    // The first record of each section is the one that counts: world size 4 and width 16. The
    // later ones hold other values, so reading any of them would show.
    const Bytes file = section(FOURCC_WCHR, 2, {wchrRecord(4), wchrRecord(0)}) +
                       section(FOURCC_WMAP, 3, {wmapRecord(16, 16), wmapRecord(40, 40), wmapRecord(18, 18)}) +
                       tiles(128, tileRecord(TERRAIN_PLAINS, TERRAIN_PLAINS));
    EXPECT_EQ(load(file), SECTIONLOAD_END);
    EXPECT_EQ(world().getWorldCharacteristics().getWorldSize(), 4);
    EXPECT_EQ(world().getWidth(), 16);
    // The tile section comes last, so finding it proves that the skips ended exactly on its tag.
    EXPECT_TRUE(world().Loaded(CScenarioChunk::SUBCHUNK_TILE));
    // The counts other than 1 are reported as the file's fault.
    EXPECT_EQ(alerts.checkCount(), 2u);
}

// Each file has one fault, and Load itself must report it, since these files end where the world
// can see it. Against a 16 x 16 map of 128 tiles, 120 tiles are too few and a continent of 129 is
// too large. With an empty continent list even number 0 is out of range, whichever section comes
// first.
TEST_F(WorldSectionsTest, FilesNoMapCanComeFromAreRefused)
{
    const Bytes wmap = section(FOURCC_WMAP, 1, {wmapRecord(16, 16)});
    const Bytes goodTiles = tiles(128, tileRecord(TERRAIN_PLAINS, TERRAIN_PLAINS));
    struct Case { const char* what; Bytes file; };
    const Case kCases[] = {
        {"no tiles", wmap + section(FOURCC_TILE, 0, {})},
        {"tiles of another size", wmap + tiles(120, tileRecord(TERRAIN_PLAINS, TERRAIN_PLAINS))},
        {"tiles of another size, map after", tiles(120, tileRecord(TERRAIN_PLAINS, TERRAIN_PLAINS)) + wmap},
        {"odd width", section(FOURCC_WMAP, 1, {wmapRecord(17, 16)})},
        {"too narrow", section(FOURCC_WMAP, 1, {wmapRecord(14, 16)})},
        {"too high", section(FOURCC_WMAP, 1, {wmapRecord(16, 258)})},
        {"terrain 12", wmap + tiles(128, tileRecord(12, TERRAIN_PLAINS))},
        {"base type 15", wmap + tiles(128, tileRecord(TERRAIN_PLAINS, 15))},
        {"territory 32", wmap + tiles(128, tileRecord(TERRAIN_PLAINS, TERRAIN_PLAINS, 32))},
        {"negative continent size", section(FOURCC_CONT, 2, {contRecord(1, 5), contRecord(0, -3)})},
        {"continent number beyond the list", wmap + goodTiles + section(FOURCC_CONT, 0, {})},
        {"continent number, list first", section(FOURCC_CONT, 0, {}) + wmap + goodTiles},
        {"continents larger than the map", wmap + goodTiles + section(FOURCC_CONT, 1, {contRecord(1, 129)})},
        {"negative continent count", section(FOURCC_CONT, -1, {})},
        {"tiles cut short", wmap + section(FOURCC_TILE, 128, {tileRecord(TERRAIN_PLAINS, TERRAIN_PLAINS)})},
        {"no world characteristics record", section(FOURCC_WCHR, 0, {})},
        {"map record count 0", section(FOURCC_WMAP, 0, {})},
        {"extra records past the end", section(FOURCC_WMAP, 2, {wmapRecord(16, 16)})},
    };
    AfxResetCheckAlerts();
    ScriptedAlerts alerts;
    // Some cases carry a record count other than 1, which raises an alert as well as the refusal.
    alerts.pressAlways("OK");
    for (const Case& c : kCases)
    {
        // A map the file could be checked against.
        newMap(0);
        EXPECT_EQ(load(c.file), SECTIONLOAD_CORRUPT) << c.what;
        // A refusal must also leave a message to show the user.
        EXPECT_FALSE(world().LoadError().IsEmpty()) << c.what;
    }
}

TEST_F(WorldSectionsTest, TilesWithoutTheirMapAreCheckedWhenTheLoadEnds)
{
    newMap(0); // 40 x 40
    // Continent -1 marks tiles that belong to none, so the tile count is the only thing left to
    // disagree: 128 against the 800 of the map in place.
    Bytes tilesOf16 = tiles(128, tileRecord(TERRAIN_PLAINS, TERRAIN_PLAINS, 0, -1));
    // The player sections follow: the world does not see the end of the file.
    EXPECT_EQ(load(tilesOf16 + section(makeFourCC("GAME"), 0, {})), SECTIONLOAD_DECLINED);
    EXPECT_EQ(world().OnLoadFinished(), SECTIONLOAD_CORRUPT);
    // Without a following section the load reaches the end of the file and makes the same check
    // itself.
    EXPECT_EQ(load(tilesOf16), SECTIONLOAD_CORRUPT);

    // The refused loads left the 40 x 40 size standing, so 800 tiles fit without a new map.
    EXPECT_EQ(load(tiles(800, tileRecord(TERRAIN_PLAINS, TERRAIN_PLAINS, 0, -1))), SECTIONLOAD_END);
    EXPECT_EQ(world().OnLoadFinished(), SECTIONLOAD_END);
}

TEST_F(WorldSectionsTest, AMapWithoutTilesWritesNoSection)
{
    // The fixture starts without a map, and even a request for every section then writes nothing.
    EXPECT_FALSE(world().isValid());
    EXPECT_TRUE(save().empty());
    newMap(0);
    const Bytes saved = save(CScenarioChunk(0, CScenarioChunk::SUBCHUNK_WMAP | CScenarioChunk::SUBCHUNK_CONT));
    // Eight bytes are a tag and a count; the check also guards the four-byte read below.
    ASSERT_GE(saved.size(), 8u);
    EXPECT_EQ(std::string(saved.begin(), saved.begin() + 4), "WMAP");
}

} // namespace
