// The sample's city improvements, wonders and small wonders.
#include <iterator>

#include "sampledata/rules/sample_tables.h"

namespace {

// One row of the building table. Links to advances, goods and other buildings are held as names
// and turned into indexes when the record is filled, so those lists can be reordered without
// touching the rows.
struct SampleBuilding
{
    const char* name;
    // Both kinds of bit are joined in one word: War Academy is a small wonder and militaristic at
    // once.
    uint32_t characteristics;  // category (wonder, small wonder; neither: improvement) and traits
    int cost, maintenance, culture, happy, defence;
    const char* advance;
    const char* obsoleteBy;
    const char* resource;
    const char* requiredBuilding;
    // The three words are independent of the category, so a wonder may carry improvement flags
    // too: Star Tower must be near water, and Palace is the centre of the empire.
    uint32_t improvementFlags, smallWonderFlags, wonderFlags;
};

// Rows that need another building must stay below it: Steam Mill below Forge, War Academy below
// Drill Yard, Grand Archive below Scroll House. Names of advances and goods must match their own
// tables, and nullptr stands for no such link.
const SampleBuilding kBuildings[] = {
    {"Granary Hut", BLDG_CHAR_EXPANSIONIST, 40, 1, 0, 0, 0, "Clay Firing", nullptr, nullptr, nullptr,
     BLDG_IMPROV_DOUBLES_CITY_GROWTH_RATE, 0, 0},
    {"Town Wall", BLDG_CHAR_MILITARISTIC, 40, 1, 0, 0, 100, "Stone Masonry", "Steam Engines", nullptr, nullptr, 0, 0, 0},
    {"Shrine", BLDG_CHAR_RELIGIOUS, 30, 1, 1, 1, 0, "Fire Keeping", nullptr, nullptr, nullptr, 0, 0, 0},
    {"Market Hall", BLDG_CHAR_COMMERCIAL, 60, 1, 0, 0, 0, "Tally Marks", nullptr, nullptr, nullptr,
     BLDG_IMPROV_50_LUXURY | BLDG_IMPROV_50_TAX, 0, 0},
    {"Scroll House", BLDG_CHAR_SCIENTIFIC, 70, 1, 1, 0, 0, "Written Ledgers", nullptr, nullptr, nullptr,
     BLDG_IMPROV_50_RESEARCH, 0, 0},
    {"Quay", BLDG_CHAR_COASTAL_INSTALLATION | BLDG_CHAR_COMMERCIAL, 60, 1, 0, 0, 0, "Reed Boats", nullptr, nullptr,
     nullptr, BLDG_IMPROV_MUST_BE_NEAR_WATER | BLDG_IMPROV_INC_FOOD_IN_WATER | BLDG_IMPROV_ALLOW_WATER_TRADE, 0, 0},
    {"Drill Yard", BLDG_CHAR_MILITARISTIC, 40, 1, 0, 0, 0, "Copper Casting", nullptr, nullptr, nullptr,
     BLDG_IMPROV_VETERAN_GROUND, 0, 0},
    {"Forge", BLDG_CHAR_INDUSTRIOUS, 80, 2, 0, 0, 0, "Iron Smelting", nullptr, "Iron Ore", nullptr, 0, 0, 0},
    {"Steam Mill", BLDG_CHAR_INDUSTRIOUS, 120, 3, 0, 0, 0, "Steam Engines", nullptr, "Coal Seam", "Forge", 0, 0, 0},
    {"Palace", BLDG_CHAR_SMALL_WONDER, 100, 0, 1, 1, 0, nullptr, nullptr, nullptr, nullptr,
     BLDG_IMPROV_CENTER_OF_EMPIRE | BLDG_IMPROV_REDUCE_CORRUPTION, 0, 0},
    {"War Academy", BLDG_CHAR_SMALL_WONDER | BLDG_CHAR_MILITARISTIC, 200, 0, 1, 0, 0, "Mounted Riding", nullptr, nullptr,
     "Drill Yard", 0, BLDG_SMWOND_BUILD_ARMIES | BLDG_SMWOND_INC_LEADER, 0},
    {"Sun Obelisk", BLDG_CHAR_WONDER | BLDG_CHAR_RELIGIOUS, 180, 0, 3, 2, 0, "Stone Masonry", nullptr, nullptr, nullptr,
     0, 0, BLDG_WOND_REDUCE_WEARINESS},
    {"Star Tower", BLDG_CHAR_WONDER | BLDG_CHAR_SCIENTIFIC, 240, 0, 3, 0, 0, "Star Charts", nullptr, nullptr, nullptr,
     BLDG_IMPROV_MUST_BE_NEAR_WATER, 0, BLDG_WOND_SAFE_SEA_TRAVEL | BLDG_WOND_1_SHIP},
    {"Grand Archive", BLDG_CHAR_WONDER | BLDG_CHAR_SCIENTIFIC, 300, 0, 4, 0, 0, "Printing Blocks", nullptr, nullptr,
     "Scroll House", 0, 0, BLDG_WOND_DOUBLE_RESEARCH},
    {"Hall of Voices", BLDG_CHAR_WONDER | BLDG_CHAR_COMMERCIAL, 400, 0, 4, 1, 0, "Civic Assembly", nullptr, nullptr,
     nullptr, 0, 0, BLDG_WOND_DIPLOMATIC_VICTORY},
};

}  // namespace

// Taken from the table itself, so a new row is counted without a change here.
int SampleBuildingCount()
{
    return int(std::size(kBuildings));
}

// Run this after the advances and goods have been filled in, because each row looks up their
// indexes by name. The building list itself grows during the loop and serves the lookups of later
// rows.
void FillSampleBuildings(CPropSheetRules& sheet)
{
    auto& buildings = sheet.m_pageBuildings;
    for (const SampleBuilding& sample : kBuildings)
    {
        // A fresh record for each row, so nothing carries over from the row before.
        Building building;
        building.setName(sample.name);
        building.setLexKey(SampleLexKey("BLDG", sample.name).c_str());
        building.m_dwCharacteristics = sample.characteristics;
        building.m_nCost = sample.cost;
        building.m_nMaintenance = sample.maintenance;
        building.m_nCulture = sample.culture;
        building.m_nHappy = sample.happy;
        building.m_nDefenceBonus = sample.defence;
        building.setTechPreq(SampleIndexOf(sheet.m_pageTechs, sample.advance, "the advance"));
        // Uses the same advance list as the line above: Town Wall comes with Stone Masonry and
        // goes out of date with Steam Engines.
        building.setTechObsolete(SampleIndexOf(sheet.m_pageTechs, sample.obsoleteBy, "the advance"));
        // A row names one resource at most, so only slot 0 is set.
        building.setRequiredResource(0, SampleIndexOf(sheet.m_pageGoods, sample.resource, "the good"));
        building.m_dwImprovementFlags = sample.improvementFlags;
        building.m_dwSmallWonderFlags = sample.smallWonderFlags;
        building.m_dwWonderFlags = sample.wonderFlags;
        // A building named as required comes earlier in the table, so it is in the list already.
        building.setBuildingPreq(SampleIndexOf(buildings, sample.requiredBuilding, "the improvement"));
        // Added only once complete and after its own lookup; from here on later rows can name it
        // as required.
        buildings.AddRecord(building);
    }
}
