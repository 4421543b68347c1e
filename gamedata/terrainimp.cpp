/*
 * Turns a job index into its fixed effects on a tile by copying one row of a constant table. init
 * must come before getTerrainChangeTo; the bit getters can be read earlier and then give 0.
 */
#include "gamedata/terrainimp.h"

#include "gamedata/check.h"
#include "gamedata/tile.h"

namespace
{
struct JobRow
{
    uint32_t added, removed, required;
    int changeTo;
};

// The position of a row is its job index, so the rows must stay in the order of the job constants.
// The mine and irrigation rows remove each other's bit.
const JobRow kJobs[NUM_TERRAFORM] = {
    {TILE_MINE, TILE_IRRIGATION, 0, -1},                     // mine
    {TILE_IRRIGATION, TILE_MINE, 0, -1},                     // irrigation
    {TILE_FORTRESS, 0, 0, -1},                               // fortress
    {TILE_ROAD, 0, 0, -1},                                   // road
    {TILE_RAIL, 0, TILE_ROAD, -1},                           // railroad
    {0, TILE_MINE | TILE_IRRIGATION, 0, TERRAIN_FOREST},     // plant forest
    {0, 0, 0, TERRAIN_BASE},                                 // clear forest
    {0, 0, 0, TERRAIN_BASE},                                 // clear jungle
    {0, TILE_POLLUTION, 0, -1},                              // clean pollution
};
} // namespace

void TerrainImp::init(int eJob)
{
    GD_CHECK(eJob < NUM_TERRAFORM);
    m_dwBitsAdded = 0;
    m_dwBitsRemoved = 0;
    m_dwBitsRequired = 0;
    setTerraformIndex(eJob);
    m_eChangeTo = -1;
    // A negative job ends here with the cleared values above, so a reused object keeps nothing of
    // its former row.
    if (eJob < 0)
        return;
    const JobRow& row = kJobs[eJob];
    m_dwBitsAdded = row.added;
    m_dwBitsRemoved = row.removed;
    m_dwBitsRequired = row.required;
    m_eChangeTo = row.changeTo;
}

// Changes the index alone; the bits and the target terrain stay as init left them.
void TerrainImp::setTerraformIndex(int eTerraformIndex)
{
    GD_CHECK(eTerraformIndex < NUM_TERRAFORM);
    m_eTerraformIndex = eTerraformIndex;
}

int TerrainImp::getTerrainChangeTo() const
{
    GD_CHECK(isInitialized());
    return m_eChangeTo;
}
