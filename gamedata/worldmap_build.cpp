/*
 * Generates a random map from one seed: it clears the map to ocean, then runs the phases that add
 * land, oceans, hills, regional terrain, fresh water, rivers and flood plains, and ends with
 * fix-ups, goodies and starting locations. The phases hand their results on through the tiles and
 * the map's fields, so their order matters. World settings left open are rolled first, because
 * later phases read the values in effect. A scope object keeps the scratch state in place
 * throughout.
 */
#include "gamedata/worldmap_build.h"

#include "gamedata/check.h"
#include "gamedata/worldmap.h"

namespace {

// Holds the generation's state and the record snapshot for the length of buildWorld, and
// releases both however the run ends.
class BuildScope
{
public:
    explicit BuildScope(WorldMap& wm, WorldBuildState*& rpState) : m_wm(wm), m_rpState(rpState), m_pPrev(rpState)
    {
        m_rpState = &m_state;
        m_wm.beginRecordCache();
    }
    ~BuildScope()
    {
        m_wm.endRecordCache();
        m_rpState = m_pPrev;
    }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    WorldMap& m_wm;
    WorldBuildState*& m_rpState;
    WorldBuildState* m_pPrev;
    WorldBuildState m_state;
};

} // namespace

void WorldMap::buildWorld(unsigned long seed)
{
    GD_CHECK(isValid());
    BuildScope scope(*this, m_pBuildState);

    clearAll(TERRAIN_OCEAN, false);
    // The map's seed is 32 bits wide; a wider argument keeps its low word.
    m_dwSeed = static_cast<uint32_t>(seed);

    pickRandomCharacteristics();
    onProgressChange();
    buildContinents();
    if (m_wcWorldChar.getLandmass() == WorldCharacteristics::eLANDMASS_CONTINENTS)
        buildContGap();
    onProgressChange();
    buildOceans();
    onProgressChange();
    buildHills();
    onProgressChange();
    // Region numbers must last until finalizeTiles is done, since its terrain spreading reads them
    // for each tile it reaches.
    allocateRegions();
    onProgressChange();
    buildRegions();
    onProgressChange();
    finalizeTiles();
    onProgressChange();
    freeRegions();
    onProgressChange();
    buildFreshWater();
    onProgressChange();
    buildRivers();
    onProgressChange();
    buildFloodPlains();
    onProgressChange();
    fixWorld();
    onProgressChange();
    placeGoodies();
    onProgressChange();
    findStartingLocs(1, 0);
    onProgressChange();
}

void WorldMap::pickRandomCharacteristics()
{
    Random_Orv3 r = mapgen::phaseRandom(m_dwSeed + 52376u, 3);
    WorldCharacteristics& wc = m_wcWorldChar;

    const int nOcean = wc.getSavedOceanCoverage();
    // A saved setting equal to its type count means random. Only such a setting takes a draw, so
    // fixing one shifts the draws of those after it.
    wc.setOceanCoverage(nOcean == WorldCharacteristics::OCEAN_COVERAGE_TYPES ? r.get(3) : nOcean);
    const int nArid = wc.getSavedAridity();
    wc.setAridity(nArid == WorldCharacteristics::ARIDITY_TYPES ? r.get(3) : nArid);
    const int nAge = wc.getSavedWorldAge();
    wc.setWorldAge(nAge == WorldCharacteristics::WORLD_AGE_TYPES ? r.get(3) : nAge);
    const int nLand = wc.getSavedLandmass();
    wc.setLandmass(nLand == WorldCharacteristics::LANDMASS_TYPES ? r.get(3) : nLand);
    const int nTemp = wc.getSavedTemperature();
    wc.setTemperature(nTemp == WorldCharacteristics::TEMPERATURE_TYPES ? r.get(3) : nTemp);
    const int nBarb = wc.getSavedBarbarianActivity();
    // The draw of 0 to 4 less 1 gives -1 to 3.
    wc.setBarbarianActivity(nBarb == WorldCharacteristics::BARBARIAN_TYPES ? r.get(5) - 1 : nBarb);
}
