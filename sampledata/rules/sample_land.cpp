// The sample's goods and what its terrain types yield. Every land terrain but the flood plain
// yields more food with irrigation or more shields with a mine (often both), and every good may
// stand on a few terrains, so the map's brushes and the generator have somewhere to put each.
#include <initializer_list>
#include <iterator>

#include "sampledata/rules/sample_tables.h"

namespace {

struct SampleGood
{
    const char* name;
    GoodTypes type;
    int appearance;     // luxuries and strategic resources: per cent of the players' count
    int disappearance;  // luxuries and strategic resources: chance in 10000 a turn
    int icon;           // cell of "Art\resources.pcx"
    const char* advance;  // the advance that reveals it
    int food, shields, commerce;
    std::initializer_list<TerrainTypes> terrains;
};

const SampleGood kGoods[] = {
    {"Wild Grain", GOOD_BONUS, 0, 0, 0, nullptr, 2, 0, 0, {TERRAIN_PLAINS, TERRAIN_GRASSLAND, TERRAIN_FLOOD_PLAIN}},
    {"Fish Shoals", GOOD_BONUS, 0, 0, 1, nullptr, 2, 0, 1, {TERRAIN_COAST, TERRAIN_SEA}},
    {"Game Herds", GOOD_BONUS, 0, 0, 2, nullptr, 1, 1, 0, {TERRAIN_TUNDRA, TERRAIN_FOREST}},
    {"Salt Pans", GOOD_BONUS, 0, 0, 3, nullptr, 0, 1, 1, {TERRAIN_DESERT}},
    {"Spice Moss", GOOD_LUXURY, 150, 0, 6, nullptr, 0, 0, 3, {TERRAIN_JUNGLE, TERRAIN_FOREST}},
    {"Amber", GOOD_LUXURY, 120, 0, 7, nullptr, 0, 0, 3, {TERRAIN_FOREST, TERRAIN_TUNDRA, TERRAIN_COAST}},
    {"Dye Shells", GOOD_LUXURY, 120, 0, 8, nullptr, 1, 0, 2, {TERRAIN_COAST}},
    {"Silkweed", GOOD_LUXURY, 150, 0, 9, nullptr, 0, 0, 3, {TERRAIN_GRASSLAND, TERRAIN_PLAINS, TERRAIN_FLOOD_PLAIN}},
    {"Copper Ore", GOOD_STRATEGIC, 150, 100, 12, "Copper Casting", 0, 1, 0, {TERRAIN_HILLS, TERRAIN_MOUNTAINS}},
    {"Steppe Ponies", GOOD_STRATEGIC, 120, 50, 13, "Animal Taming", 0, 1, 0, {TERRAIN_PLAINS, TERRAIN_GRASSLAND}},
    {"Iron Ore", GOOD_STRATEGIC, 150, 100, 14, "Iron Smelting", 0, 1, 0,
     {TERRAIN_HILLS, TERRAIN_MOUNTAINS, TERRAIN_DESERT}},
    {"Coal Seam", GOOD_STRATEGIC, 120, 150, 15, "Steam Engines", 0, 2, 0, {TERRAIN_HILLS, TERRAIN_MOUNTAINS, TERRAIN_JUNGLE}},
    {"Rock Oil", GOOD_STRATEGIC, 100, 200, 16, "Signal Wires", 0, 1, 1, {TERRAIN_DESERT, TERRAIN_TUNDRA, TERRAIN_SEA}},
};

struct SampleTerrain
{
    TerrainTypes terrain;
    int food, shields, commerce;
    int irrigation, mine, road;  // the bonuses of food, shields and commerce
    int movement, defence;
    TerraformTypes job;
};

const SampleTerrain kTerrains[] = {
    {TERRAIN_DESERT, 0, 1, 0, 1, 1, 1, 1, 10, TERRAFORM_NONE},
    {TERRAIN_PLAINS, 1, 1, 0, 1, 0, 1, 1, 0, TERRAFORM_PLANT_FOREST},
    {TERRAIN_GRASSLAND, 2, 0, 0, 1, 0, 1, 1, 0, TERRAFORM_PLANT_FOREST},
    {TERRAIN_TUNDRA, 1, 0, 0, 1, 0, 0, 1, 0, TERRAFORM_PLANT_FOREST},
    {TERRAIN_FLOOD_PLAIN, 3, 0, 0, 1, 0, 0, 1, 0, TERRAFORM_NONE},
    {TERRAIN_HILLS, 1, 0, 0, 1, 3, 0, 2, 50, TERRAFORM_NONE},
    {TERRAIN_MOUNTAINS, 0, 1, 0, 0, 2, 0, 3, 100, TERRAFORM_NONE},
    {TERRAIN_FOREST, 1, 2, 0, 0, 0, 0, 2, 25, TERRAFORM_CLEAR_FOREST},
    {TERRAIN_JUNGLE, 1, 0, 0, 0, 0, 0, 2, 25, TERRAFORM_CLEAR_JUNGLE},
    {TERRAIN_COAST, 1, 0, 2, 0, 0, 0, 1, 0, TERRAFORM_NONE},
    {TERRAIN_SEA, 1, 0, 2, 0, 0, 0, 1, 0, TERRAFORM_NONE},
    {TERRAIN_OCEAN, 1, 0, 2, 0, 0, 0, 1, 0, TERRAFORM_NONE},
};

}  // namespace

int SampleGoodCount()
{
    return int(std::size(kGoods));
}

void FillSampleGoods(CPropSheetRules& sheet)
{
    for (const SampleGood& sample : kGoods)
    {
        Good good;
        good.setName(sample.name);
        good.setLexKey(SampleLexKey("GOOD", sample.name).c_str());
        good.setType(sample.type);
        good.setAppearanceRatio(sample.appearance);
        good.setDisappearanceProbability(sample.disappearance);
        good.setIconIndex(sample.icon);
        good.setTechPreq(SampleIndexOf(sheet.m_pageTechs, sample.advance, "the advance"));
        good.setBonus(RESOURCE_FOOD, sample.food);
        good.setBonus(RESOURCE_SHIELDS, sample.shields);
        good.setBonus(RESOURCE_COMMERCE, sample.commerce);
        sheet.m_pageGoods.AddRecord(good);
    }
}

void FillSampleTerrain(CPropSheetRules& sheet)
{
    auto& terrains = sheet.m_pageTerrain.GetRecords();
    if (terrains.GetSize() != NUM_TERRAINS)
        throw std::runtime_error("the built-in terrain types are not the twelve the sample gives yields for");
    // Every allowed-goods set as long as the goods list, before its bits are set.
    sheet.m_pageTerrain.SettleGoods(true);
    for (const SampleTerrain& sample : kTerrains)
    {
        TerrainInfo& terrain = terrains.ElementAt(sample.terrain);
        terrain.setLexKey(SampleLexKey("TERR", terrain.getName()).c_str());
        terrain.setResourceValue(RESOURCE_FOOD, sample.food);
        terrain.setResourceValue(RESOURCE_SHIELDS, sample.shields);
        terrain.setResourceValue(RESOURCE_COMMERCE, sample.commerce);
        terrain.setBonusFood(sample.irrigation);
        terrain.setBonusShields(sample.mine);
        terrain.setBonusCommerce(sample.road);
        terrain.setMovementCost(sample.movement);
        terrain.setDefenceBonus(sample.defence);
        terrain.setTerraformType(sample.job);
        terrain.resetAllowedGoods(false);
    }
    for (const SampleGood& sample : kGoods)
    {
        const int nGood = SampleIndexOf(sheet.m_pageGoods, sample.name, "the good");
        for (TerrainTypes eTerrain : sample.terrains)
            terrains.ElementAt(eTerrain).setGoodAllowed(nGood, true);
    }
}
