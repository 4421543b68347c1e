// The generator as a whole: progress, settings drawn at random, seeding, reproducibility.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "gamedata/random.h"
#include "gamedata/worldmap_build.h"
#include "tests/gamedata/mapgen_rules.h"

using namespace mapgen_test;

namespace {

const GenCase kCases[] = {
    {100, 100, WMAP_WRAP_X | WMAP_POLAR_ICE, 1, 1, 1, 1, 1, 1, 12345u, 8},
    {100, 100, WMAP_WRAP_X | WMAP_POLAR_ICE, 0, 0, 0, 0, 0, 0, 1u, 8},
    {80, 64, WMAP_WRAP_X | WMAP_WRAP_Y, 2, 2, 2, 2, 2, 3, 987654321u, 5},
    {64, 96, 0, 3, 3, 3, 3, 3, 4, 42u, 12},
    {128, 128, WMAP_WRAP_X, 1, 1, 1, 0, 1, 2, 0xFFFFFFFFu, 16},
    {100, 100, WMAP_WRAP_X | WMAP_POLAR_ICE, 1, 1, 1, 1, 1, 1, 0u, 8},
};

// A host that counts what buildWorld does to its region arrays while the phases run.
class WatchingHost : public TestWorldHost
{
public:
    using TestWorldHost::TestWorldHost;
    bool regionsAtEachReport[14] = {};
    void onProgressChange() override
    {
        if (progressCalls < 14)
            regionsAtEachReport[progressCalls] = m_pusTileRegionNumArray != nullptr;
        TestWorldHost::onProgressChange();
    }
    bool regionArraysGone() const { return m_pusTileRegionNumArray == nullptr && m_pusNumRegionsPerContArray == nullptr; }
};

std::string hashLine(const GenCase& c)
{
    TestWorldHost host;
    const uint64_t h = generate(host, c);
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%016llx", (unsigned long long)h);
    return buf;
}

} // namespace

TEST(MapgenDriver, FourteenReportsAndRegionsOnlyWhileBuilding)
{
    for (const GenCase& c : {kCases[0], kCases[2]})
    {
        WatchingHost host;
        applySettings(host, c);
        host.buildWorld(c.seed);
        EXPECT_EQ(host.progressCalls, 14);
        EXPECT_TRUE(host.regionArraysGone());
        // Allocated at step 7 (report 5) and freed at step 10 (report 8).
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(host.regionsAtEachReport[i], i >= 4 && i <= 6) << "report " << i + 1;
    }
    // A map that is all water still reports 14 times.
    WatchingHost host;
    applySettings(host, kCases[0]);
    host.buildWorld(3);
    EXPECT_EQ(host.progressCalls, 14);
}

TEST(MapgenDriver, SeedIsStoredAsGivenAndZeroStaysZero)
{
    TestWorldHost host;
    applySettings(host, kCases[5]);
    host.buildWorld(0);
    EXPECT_EQ(host.getSeed(), 0u);
    // The continents landmass with seed 0 has a height field of derived seed 0: it must still
    // give the same map every time.
    const uint64_t first = mapHash(host);
    applySettings(host, kCases[5]);
    host.buildWorld(0);
    EXPECT_EQ(mapHash(host), first);
    // Only the low 32 bits of a wider seed count.
    applySettings(host, kCases[0]);
    host.buildWorld(12345ul + (7ul << 32));
    EXPECT_EQ(host.getSeed(), 12345u);
    TestWorldHost other;
    EXPECT_EQ(mapHash(host), generate(other, kCases[0]));
}

TEST(MapgenDriver, RandomSettingsDrawOnlyForRandomValues)
{
    TestWorldHost host(32, 32);
    host.setSeed(777);
    WorldCharacteristics& wc = host.getWorldCharacteristics();
    wc.setSavedOceanCoverage(2);
    wc.setSavedAridity(0);
    wc.setSavedWorldAge(1);
    wc.setSavedLandmass(2);
    wc.setSavedTemperature(0);
    wc.setSavedBarbarianActivity(-1);
    host.pickRandomCharacteristics();
    EXPECT_EQ(wc.getOceanCoverage(), 2);
    EXPECT_EQ(wc.getAridity(), 0);
    EXPECT_EQ(wc.getWorldAge(), 1);
    EXPECT_EQ(wc.getLandmass(), 2);
    EXPECT_EQ(wc.getTemperature(), 0);
    EXPECT_EQ(wc.getBarbarianActivity(), -1);

    // Only barbarians random: the fourth draw after the seed gives get(5) - 1.
    wc.setSavedBarbarianActivity(4);
    host.pickRandomCharacteristics();
    Random_Orv3 r(777u + 52376u);
    r.get();
    r.get();
    r.get();
    EXPECT_EQ(wc.getBarbarianActivity(), r.get(5) - 1);

    // All random: five get(3) and one get(5) - 1, in the order of the table.
    for (uint32_t seed : {0u, 1u, 99u, 0xFFFF0000u})
    {
        host.setSeed(seed);
        wc.setSavedOceanCoverage(3);
        wc.setSavedAridity(3);
        wc.setSavedWorldAge(3);
        wc.setSavedLandmass(3);
        wc.setSavedTemperature(3);
        wc.setSavedBarbarianActivity(4);
        host.pickRandomCharacteristics();
        Random_Orv3 q(seed + 52376u);
        for (int i = 0; i < 3; ++i)
            q.get();
        EXPECT_EQ(wc.getOceanCoverage(), q.get(3));
        EXPECT_EQ(wc.getAridity(), q.get(3));
        EXPECT_EQ(wc.getWorldAge(), q.get(3));
        EXPECT_EQ(wc.getLandmass(), q.get(3));
        EXPECT_EQ(wc.getTemperature(), q.get(3));
        EXPECT_EQ(wc.getBarbarianActivity(), q.get(5) - 1);
    }
}

TEST(MapgenDriver, SameSeedSameMapInOneProcess)
{
    for (const GenCase& c : kCases)
    {
        TestWorldHost a, b;
        const uint64_t ha = generate(a, c);
        // A second generation on a host that already held another map.
        generate(b, kCases[(&c - kCases + 1) % 6]);
        const uint64_t hb = generate(b, c);
        EXPECT_EQ(ha, hb) << "seed " << c.seed;
        EXPECT_EQ(a.terrainRows(), b.terrainRows());
    }
    TestWorldHost a, b;
    GenCase c = kCases[0];
    const uint64_t h1 = generate(a, c);
    c.seed += 1;
    EXPECT_NE(h1, generate(b, c));
}

// Run only by the test below, as a child process: writes the hashes of every case to the file
// named in the environment.
TEST(MapgenDriver, DISABLED_ChildProcessWritesHashes)
{
    const char* pszOut = std::getenv("ORV3_MAPGEN_HASH_FILE");
    ASSERT_NE(pszOut, nullptr);
    std::ofstream out(pszOut);
    for (const GenCase& c : kCases)
        out << hashLine(c) << "\n";
}

TEST(MapgenDriver, SameSeedSameMapInTwoProcesses)
{
    char szExe[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", szExe, sizeof(szExe) - 1);
    ASSERT_GT(n, 0);
    char szTemplate[] = "/tmp/orv3_mapgen_hashXXXXXX";
    const int fd = mkstemp(szTemplate);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string cmd = std::string("ORV3_MAPGEN_HASH_FILE='") + szTemplate + "' '" + szExe +
                            "' --gtest_also_run_disabled_tests --gtest_filter=MapgenDriver.DISABLED_ChildProcessWritesHashes"
                            " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(szTemplate);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::remove(szTemplate);
    ASSERT_EQ(lines.size(), std::size(kCases));
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], hashLine(kCases[i])) << "case " << i;
}

TEST(MapgenDriver, KnownMaps)
{
    // Pinned whole-map hashes: the same at every optimisation level and on every run. A change
    // here is a change of every map a seed gives.
    const char* const kExpected[] = {"ce517247c189dcdd", "ad8bd74cb26b83ce", "4a5128fe6e94b94b",
                                     "c4ff2c868db95844", "67f2d3373298e0f2", "3313c0539ebe05ba"};
    for (size_t i = 0; i < std::size(kCases); ++i)
    {
        EXPECT_EQ(hashLine(kCases[i]), kExpected[i]) << "case " << i;
    }
}

TEST(MapgenDriver, KnownFirstOutputs)
{
    // Settings drawn for "all random" from the first draws of the map seed.
    struct Picked { uint32_t seed; int values[6]; };
    const Picked picked[] = {
        {0u, {2, 2, 0, 2, 0, 3}},
        {1u, {1, 2, 2, 2, 2, 3}},
        {42u, {2, 0, 2, 2, 0, -1}},
    };
    for (const Picked& p : picked)
    {
        TestWorldHost host(32, 32);
        host.setSeed(p.seed);
        WorldCharacteristics& wc = host.getWorldCharacteristics();
        wc.setSavedOceanCoverage(3);
        wc.setSavedAridity(3);
        wc.setSavedWorldAge(3);
        wc.setSavedLandmass(3);
        wc.setSavedTemperature(3);
        wc.setSavedBarbarianActivity(4);
        host.pickRandomCharacteristics();
        const int got[6] = {wc.getOceanCoverage(), wc.getAridity(), wc.getWorldAge(),
                            wc.getLandmass(), wc.getTemperature(), wc.getBarbarianActivity()};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(got[i], p.values[i]) << "seed " << p.seed << " setting " << i;
    }

    // A small pangaea from seed 1: its terrain row by row and its starting locations.
    TestWorldHost host;
    generate(host, {40, 24, WMAP_WRAP_X, 2, 1, 1, 2, 1, 1, 1u, 4});
    const std::vector<std::string> expected = {
        "ooooscsssssooooooooo", "ooosccscccsooooosooo", "oossctcccccsoossssoo", "ssssctcgggcssssscsoo",
        "sscscthFFhcsssccccso", "ccccggpgggcsscccgcss", "ccpcgFppgFgcscFmggcs", "ppphpFpFgFcscgFhFcsc",
        "cppppmhFpFcscjgFgcss", "pFFpphpFpcscjjpphcsc", "cppphpgpcpcscjjphcss", "jjpppgjjjcscjjpmcssc",
        "chjjpFmjjjcsccFFFcss", "jjjjhFjjjcsscggggccc", "cchjdfmjjcsoscFggFcc", "cccjdmcccsooschggcgc",
        "csccddcccssosccggggF", "ssscccssssoscgFggFhc", "sosscFcssososcFggFgc", "oossccsooooosctghFcs",
        "ooooscsoooooscthFFcs", "oososssooooscFtcccss", "soooosoooooosctcccso", "oooooooooooosccsssoo",
    };
    EXPECT_EQ(host.terrainRows(), expected);
    const int starts[6] = {-1, 161, 188, 69, 184, -1};
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(host.getStartLoc(s), starts[s]) << "slot " << s;
}

TEST(MapgenDriver, RecordsAreFetchedOncePerGeneration)
{
    TestWorldHost host;
    applySettings(host, kCases[0]);
    host.scenarioQueries = 0;
    host.buildWorld(kCases[0].seed);
    // One count and one address per record of each type, instead of one per tile and neighbour.
    const int nRecords = int(host.goods.size() + host.terrains.size());
    EXPECT_LE(host.scenarioQueries, nRecords + 8);
    EXPECT_GT(host.scenarioQueries, 0);
}

namespace {

// Keeps the terrain as it stands at the second report (after the continents).
class SnapshotHost : public TestWorldHost
{
public:
    std::vector<std::string> afterContinents;
    std::vector<int> landHeights;
    void onProgressChange() override
    {
        TestWorldHost::onProgressChange();
        if (progressCalls == 2)
        {
            afterContinents = terrainRows();
            landHeights = m_pBuildState->landHeights;
        }
    }
};

} // namespace

TEST(MapgenDriver, ContinentGapOnlyForTheContinentsLandmass)
{
    // The phases one by one, with and without the gap.
    auto land = [](const GenCase& c, bool bGap) {
        TestWorldHost steps;
        applySettings(steps, c);
        steps.clearAll(TERRAIN_OCEAN, false);
        steps.setSeed(c.seed);
        steps.pickRandomCharacteristics();
        steps.buildContinents();
        if (bGap)
            steps.buildContGap();
        return steps.terrainRows();
    };
    for (int landmass : {0, 1, 2})
    {
        // A seed whose two largest land masses lie close enough for the gap to flood something.
        GenCase c = kCases[0];
        c.landmass = landmass;
        bool bFound = false;
        for (uint32_t seed = 1; seed < 200 && !bFound; ++seed)
        {
            c.seed = seed;
            bFound = land(c, true) != land(c, false);
        }
        ASSERT_TRUE(bFound) << "landmass " << landmass;
        SnapshotHost whole;
        applySettings(whole, c);
        whole.buildWorld(c.seed);
        EXPECT_EQ(whole.afterContinents, land(c, landmass == 1)) << "landmass " << landmass << " seed " << c.seed;
    }
}

TEST(MapgenDriver, ContinentsMapsCommonlyTakeTheSixteenthTry)
{
    // Every try of these lands inside the band, so the last is taken: sixteen height fields built.
    const GenCase cases[] = {
        {100, 100, WMAP_WRAP_X | WMAP_POLAR_ICE, 1, 1, 1, WorldCharacteristics::eLANDMASS_CONTINENTS, 1, 1, 12345u, 8},
        {16, 16, WMAP_WRAP_X, 2, 1, 1, WorldCharacteristics::eLANDMASS_CONTINENTS, 1, 1, 424242u, 4},
    };
    for (const GenCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " seed " << c.seed);
        SnapshotHost host;
        applySettings(host, c);
        host.buildWorld(c.seed);
        const std::vector<int>& h = host.landHeights;
        ASSERT_EQ(h.size(), 16u);
        for (size_t i = 0; i < 15; ++i)
            EXPECT_TRUE(i <= 9 ? (h[i] >= 70 && h[i] <= 130) : (h[i] >= 80 && h[i] <= 120)) << "try " << i << " height " << h[i];
    }
}

TEST(MapgenDriver, ContinentTriesUntilTheLandHeightLeavesTheBand)
{
    // A land height from 70 to 130 (80 to 120 from the eleventh try on) asks for another field;
    // the sixteenth is taken whatever it gives.
    auto inBand = [](size_t i, int h) { return i <= 9 ? (h >= 70 && h <= 130) : (i <= 14 ? (h >= 80 && h <= 120) : false); };
    int nRetried = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        for (int landmass : {0, 1, 2})
        {
            // The thresholds come from the field's grid, whatever the map's size.
            GenCase c = {32, 32, WMAP_WRAP_X, 1, 1, 1, 1, 1, 1, 0u, 4};
            c.seed = seed;
            c.landmass = landmass;
            c.ocean = int(seed % 3);
            SnapshotHost host;
            applySettings(host, c);
            host.buildWorld(c.seed);
            const std::vector<int>& h = host.landHeights;
            ASSERT_GE(h.size(), 1u);
            ASSERT_LE(h.size(), 16u);
            for (size_t i = 0; i + 1 < h.size(); ++i)
                EXPECT_TRUE(inBand(i, h[i])) << "seed " << seed << " try " << i << " height " << h[i];
            EXPECT_FALSE(inBand(h.size() - 1, h.back())) << "seed " << seed;
            nRetried += h.size() > 1;
        }
    }
    EXPECT_GT(nRetried, 0);
}
