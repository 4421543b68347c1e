#pragma once
// Shared pieces of the random map generator: the per-generation state the phases keep, the
// seeding rule, the shuffle every phase uses, and the small pure rules (climate bands, river
// budget, distances) that the phases apply tile by tile.
#include <cstdint>
#include <vector>

#include "gamedata/mapconstants.h"
#include "gamedata/radius.h"
#include "gamedata/random.h"
#include "gamedata/worldmap.h"

// What one generation keeps between calls of its phases. Everything here is scratch: it never
// changes the map's output, except through the river back-out records, which keep a failed
// branch from cutting a river that owned an edge before the branch was laid.
struct WorldBuildState
{
    struct RiverMark
    {
        int nTile1;      // -1: off the map
        uint8_t byBits1; // bits this segment newly set on that tile
        int nTile2;
        uint8_t byBits2;
    };
    std::vector<RiverMark> riverMarks;

    // The land height of each try of the continents, in order (the last one was taken).
    std::vector<int> landHeights;

    // Work counters, for the benchmark and the tests.
    uint64_t nRiverSteps = 0;
    uint64_t nTileValueCalls = 0;
    int nMaxRiverDepth = 0;
};

namespace mapgen {

// Makes sure a phase has a state to work with: the one of the running generation, or, for a
// phase run on its own, a temporary one for the length of the phase.
class StateGuard
{
public:
    explicit StateGuard(WorldBuildState*& rpState) : m_rpState(rpState), m_bOwn(rpState == nullptr)
    {
        if (m_bOwn)
            m_rpState = new WorldBuildState;
    }
    ~StateGuard()
    {
        if (m_bOwn)
        {
            delete m_rpState;
            m_rpState = nullptr;
        }
    }
    StateGuard(const StateGuard&) = delete;
    StateGuard& operator=(const StateGuard&) = delete;

private:
    WorldBuildState*& m_rpState;
    bool m_bOwn;
};

// Each phase seeds its own generator from the map seed plus a constant (32-bit wrap) and
// discards a fixed number of draws.
inline Random_Orv3 phaseRandom(uint32_t dwSeed, int nWarmUps)
{
    Random_Orv3 r(dwSeed);
    for (int i = 0; i < nWarmUps; ++i)
        r.get();
    return r;
}

// The shuffle of every phase: for i from 0 to n-1, j = i + get(n - i), exchange when different.
template <typename T>
void shuffle(Random_Orv3& r, T* a, int n)
{
    for (int i = 0; i < n; ++i)
    {
        const int j = i + r.get(static_cast<unsigned short>(n - i));
        if (j != i)
        {
            const T t = a[i];
            a[i] = a[j];
            a[j] = t;
        }
    }
}

// Neighbour k of (x, y) in the radius table, wrapped once by the map's flags; false when it lies
// off the map.
inline bool neighbourAt(const WorldMap& wm, int x, int y, int k, int& nx, int& ny)
{
    nx = x + radius_x[k];
    ny = y + radius_y[k];
    return wm.wrapCoords(nx, ny);
}

// Climate limits by temperature and aridity in effect; false for a value outside 0..2.
struct ClimateLimits
{
    int nJungle;   // J, after the aridity change
    int nCold;     // C
    int nTundraLat; // T
    int nMid;      // M = (C + J) / 2
    int nPlainsLo, nPlainsHi;
    int nDesertLo, nDesertHi;
};
bool climateLimits(int nTemperature, int nAridity, ClimateLimits& lim);

// The climate value of a tile before the water adjustment.
int climateBase(int y, int nMapHeight, int nNoiseHeight);
// The adjustment for closeness to water w (0, 1 or 2).
int climateAdjust(int t, int w);
// The terrain a region takes from the climate value t of its first tile at latitude nLat.
TerrainTypes climateTerrain(int t, int nLat, const ClimateLimits& lim);
inline int latitudeOf(int y, int nMapHeight)
{
    const int d = nMapHeight / 2 - y;
    return (d < 0 ? -d : d) * 180 / nMapHeight;
}

// River sources per continent, in 8-bit arithmetic as the generator was designed: the wrap of the
// running counts is what keeps every slot index below 256. counts gets one entry per size.
void riverCounts(const std::vector<int>& sizes, int nBudget, std::vector<uint8_t>& counts);
// River sources a map of nTiles tiles gets in all.
inline int riverBudget(int nTiles)
{
    const int n = nTiles * 75 / 5000;
    return n > 256 ? 256 : (n < 0 ? 0 : n);
}
// Fills the 256 source slots (tile index, 0 for empty, and score), walking the tiles in order.
void chooseRiverSources(WorldMap& wm, const std::vector<unsigned short>& order, const std::vector<uint8_t>& counts,
                        uint16_t* pwTiles, uint16_t* pwScores);
// The slot range [lo, hi) continent c owns; empty when hi <= lo.
inline void riverSlotRange(const std::vector<uint8_t>& counts, int c, int& lo, int& hi)
{
    lo = c > 0 ? counts[size_t(c - 1)] : 0;
    hi = counts[size_t(c)];
}

// |a - b| taken the short way round when the axis wraps.
inline int wrapDelta(int a, int b, int nSize, bool bWraps)
{
    int d = a > b ? a - b : b - a;
    if (bWraps && d > nSize / 2)
        d = nSize - d;
    return d;
}

// The distance between two starting locations.
inline int startDistance(int dx, int dy)
{
    const int mx = dx > dy ? dx : dy;
    const int mn = dx > dy ? dy : dx;
    return mx - (((dx + dy) / 2 - mn) + 1) / 2;
}

} // namespace mapgen
