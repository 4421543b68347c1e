#pragma once
// One worker job as the map applies it: the tile bits it adds, removes and needs, and the terrain
// the tile becomes. Not to be confused with TerraformImprovement, the rules record of a job.
#include <cstdint>

#include "gamedata/mapconstants.h"

class TerrainImp
{
public:
    TerrainImp() = default;

    // Fills in the fixed row of job eJob.
    void init(int eJob);

    bool isInitialized() const { return m_eTerraformIndex != TERRAFORM_NONE; }
    void setTerraformIndex(int eTerraformIndex);
    int getTerraformIndex() const { return m_eTerraformIndex; }

    uint32_t getBitsAdded() const { return m_dwBitsAdded; }
    uint32_t getBitsRemoved() const { return m_dwBitsRemoved; }
    uint32_t getBitsRequired() const { return m_dwBitsRequired; }
    // The terrain the tile becomes: TERRAIN_BASE for its base type, -1 for no change.
    int getTerrainChangeTo() const;

private:
    uint32_t m_dwBitsAdded = 0;
    uint32_t m_dwBitsRemoved = 0;
    uint32_t m_dwBitsRequired = 0;
    int32_t m_eTerraformIndex = TERRAFORM_NONE;
    int32_t m_eChangeTo = -1;
};
