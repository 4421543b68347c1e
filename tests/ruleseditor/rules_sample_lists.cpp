/*
 * Builds one small set of rules whose lists refer to each other by index. Each filler makes
 * default records from a table, sets some fields and adds them to its page, then reaches single
 * records through the Sample constants for what the table does not cover. A row's position becomes
 * its record's index, so the tables and the constants must change together. The lists must be
 * empty beforehand, or every index would be shifted.
 */
#include "tests/ruleseditor/rules_sample_lists.h"

#include <string>

#include "ruleseditor/panes/governments/governmental_modifiers.h"
#include "ruleseditor/panes/units/unit_plans.h"

namespace {
void FillGoods(CPropPageGoods& page)
{
    // Order matters to the other fillers: Iron, at 2, is required by the Swordsman and the
    // Thruster, and Wine, at 1, is the default money resource.
    const std::pair<const char*, GoodTypes> goods[] = {
        {"Wheat", GOOD_BONUS}, {"Wine", GOOD_LUXURY}, {"Iron", GOOD_STRATEGIC}, {"Horses", GOOD_STRATEGIC}};
    for (auto [name, type] : goods)
    {
        Good good;
        good.setName(name);
        good.setType(type);
        page.GetRecords().Add(good);
    }
}

void FillEras(CPropPageEras& page)
{
    for (const char* name : {"Ancient Times", "Middle Ages", "Industrial Age", "Modern Era"})
    {
        Era era;
        era.setName(name);
        page.GetRecords().Add(era);
    }
}

void FillTechs(CPropPageTechs& page)
{
    // Name, index of the advance needed first (-1 for none), icon index. Writing's 1 is Alphabet
    // and Monarchy's 2 is Writing, so each prerequisite stands in an earlier row.
    const std::tuple<const char*, int, int> techs[] = {
        {"Bronze Working", -1, 6}, {"Alphabet", -1, 1}, {"Writing", 1, 82}, {"Iron Working", 0, 35}, {"Monarchy", 2, 46}};
    int x = 0;
    for (auto [name, preq, icon] : techs)
    {
        Tech tech;
        tech.setName(name);
        // The key is cut to 20 characters, prefix included. The longest here, TECH_Bronze Working,
        // has 19; a name of more than 15 characters would lose its end.
        tech.setLexKey((std::string("TECH_") + name).substr(0, 20).c_str());
        tech.setEra(0);
        // Costs run 10, 18, 26, 34, 42 with the row number, so each advance can be told apart by
        // its cost.
        tech.setCost(10 + 8 * x);
        tech.setIconIndex(icon);
        // One row of boxes 120 apart, from 40 to 520, all at the same height.
        tech.setX(40 + 120 * x);
        tech.setY(60);
        tech.setPreq(0, preq);
        page.GetRecords().Add(tech);
        ++x;
    }
}

void FillUnits(CPropPageUnits& page)
{
    struct SUnit
    {
        const char* name;
        TriadType triad;
        int attack, defence, moves, cost, icon, upgrade;
        uint32_t orders;
    };
    // The Warrior's upgrade names a unit two rows further down; this works because only the index
    // is stored. The five lowest order bits are common to all rows, and each row adds its own to
    // them.
    const SUnit units[] = {
        {"Warrior", TRIAD_LAND, 1, 1, 1, 10, 0, Sample::SWORDSMAN, 0x1F | 0x20},
        {"Settler", TRIAD_LAND, 0, 1, 1, 30, 3, -1, 0x1F | (1u << 15) | (1u << 26)},
        {"Swordsman", TRIAD_LAND, 3, 2, 1, 30, 5, -1, 0x1F | 0x20},
        {"Galley", TRIAD_SEA, 1, 1, 3, 30, 20, -1, 0x1F | 0x40},
        {"Bomber", TRIAD_AIR, 0, 1, 1, 120, 40, -1, 0x1F | 0x200},
    };
    for (const SUnit& u : units)
    {
        Proto unit;
        unit.setName(u.name);
        unit.setTriad(u.triad);
        unit.setAttack(u.attack);
        unit.setDefence(u.defence);
        unit.setMovement(u.moves);
        unit.setShieldCost(u.cost);
        unit.setIconIndex(u.icon);
        unit.setUpgradeTo(u.upgrade);
        unit.setOrders(u.orders);
        // One bit for each race index: 0x6 sets bits 1 and 2 and leaves out bit 0, the Barbarians.
        unit.setRaces(0x6);  // Romans and Greeks
        // Only the Swordsman, on land with attack 3, passes both tests and needs Bronze Working;
        // the others get -1, no prerequisite.
        unit.setTechPreq(u.triad == TRIAD_LAND && u.attack > 2 ? Sample::BRONZE : -1);
        page.GetRecords().Add(unit);
    }
    page.GetRecords().ElementAt(Sample::SWORDSMAN).setResource(0, Sample::IRON);
    page.GetRecords().ElementAt(Sample::BOMBER).setBombardStrength(12);
    page.GetRecords().ElementAt(Sample::BOMBER).setOperationalRange(8);
    page.GetRecords().ElementAt(Sample::BOMBER).setAirMissions(0x1);
    // As the editor stores them: the air-mission bits that follow from the actions set.
    for (int i = 0; i < page.GetRecordCount(); ++i)
    {
        Proto& unit = page.GetRecords().ElementAt(i);
        // Runs after the Bomber's own mission bit is set, since the bits already stored are an
        // input too. The looking test expects a walk through the units to leave the saved bytes as
        // they were.
        unit.setAirMissions(DeriveAirMissionBits(unit.getOrders(), unit.getAirMissions()));
    }
}

void FillGovernments(CPropPageGovernment& page)
{
    const char* const names[] = {"Anarchy", "Despotism", "Monarchy", "Republic"};
    for (const char* name : names)
    {
        GovernmentType government;
        government.setName(name);
        page.GetRecords().Add(government);
    }
    // A second pass, because the padding needs the final count: inside the first loop Anarchy
    // would be padded for one government instead of four. It also has to come before the
    // resistance stored below under index 3.
    for (int i = 0; i < page.GetRecordCount(); ++i)
        PadGovernmentModifiers(page.GetRecords().ElementAt(i), page.GetRecordCount());
    auto& records = page.GetRecords();
    records.ElementAt(Sample::ANARCHY).m_bTransitionType = TRUE;
    records.ElementAt(Sample::DESPOTISM).m_bDefaultType = TRUE;
    records.ElementAt(Sample::DESPOTISM).addTitle("Chief/Chieftess");
    // MONARCHY is the advance, index 4; MONARCHY_GOVT is the government, index 2. Mixing them up
    // would compile and point to another record.
    records.ElementAt(Sample::MONARCHY_GOVT).setPreq(Sample::MONARCHY);
    records.ElementAt(Sample::MONARCHY_GOVT).addTitle("King/Queen");
    records.ElementAt(Sample::MONARCHY_GOVT).addTitle("Emperor/Empress");
    records.ElementAt(Sample::MONARCHY_GOVT).m_nRateCap = 7;
    records.ElementAt(Sample::REPUBLIC).m_nRateCap = 8;
    records.ElementAt(Sample::REPUBLIC).addTitle("Consul");
    StoreGovernmentModifierResistance(records.ElementAt(Sample::MONARCHY_GOVT), Sample::REPUBLIC, -20);
}

void FillRaces(CPropPageRaces& page)
{
    struct SRace
    {
        const char* name;
        const char* noun;
        const char* adjective;
        const char* leader;
        int id;
        std::vector<const char*> cities;
    };
    const SRace races[] = {
        {"Barbarians", "Barbarians", "Barbarian", "", 0, {"Goths", "Huns", "Vandals"}},
        {"Roman Republic", "Romans", "Roman", "Caesar", 1, {"Rome", "Veii", "Cumae", "Neapolis"}},
        {"Greek City States", "Greeks", "Greek", "Alexander", 2, {"Athens", "Sparta", "Corinth"}},
    };
    for (const SRace& r : races)
    {
        Race race;
        race.setFormalName(r.name);
        race.setNoun(r.noun);
        race.setAdj(r.adjective);
        race.setLeaderName(r.leader);
        race.setLeaderTitle(r.id == 0 ? "" : "Consul");
        race.setID(r.id);
        // Sets the count before the names, which are then written by index from 0 to count - 1.
        race.setNumCityNames(static_cast<int>(r.cities.size()), true);
        for (size_t k = 0; k < r.cities.size(); ++k)
            race.setCityName(static_cast<int>(k), r.cities[k]);
        // ID 0, the Barbarians, gets no title, favourite government or free advance; the other two
        // get Monarchy and Bronze Working.
        race.setFavoriteGovernment(r.id == 0 ? -1 : Sample::MONARCHY_GOVT);
        race.setFreeTech(0, r.id == 0 ? -1 : Sample::BRONZE);
        race.setPaletteIDDefault(r.id);
        // The offset of 8 keeps the two palette numbers apart: Romans have 1 and 9, Greeks 2 and
        // 10.
        race.setPaletteIDUnique(r.id + 8);
        race.setTraits(r.id == 1 ? 0x3 : 0x28);
        page.GetRecords().Add(race);
    }
    page.GetRecords().ElementAt(Sample::ROMANS).setNumGreatLeaders(2, true);
    page.GetRecords().ElementAt(Sample::ROMANS).setGreatLeader(0, "Scipio");
    page.GetRecords().ElementAt(Sample::ROMANS).setGreatLeader(1, "Marius");
    // Both files belong to era 0; the last argument tells the two apart.
    page.GetRecords().ElementAt(Sample::ROMANS).setFilenameLeaderAnim(EraTypes(0), "Art\\Leaders\\rome_fwd.flc", true);
    page.GetRecords().ElementAt(Sample::ROMANS).setFilenameLeaderAnim(EraTypes(0), "Art\\Leaders\\rome_bwd.flc", false);
}

void FillBuildings(CPropPageBuildings& page)
{
    const char* const names[] = {"Barracks", "Granary", "Pyramids", "Palace", "Thruster"};
    for (const char* name : names)
    {
        Building building;
        building.setName(name);
        // A common cost for all five; the Pyramids' is replaced by 180 below.
        building.m_nCost = 40;
        page.GetRecords().Add(building);
    }
    auto& records = page.GetRecords();
    records.ElementAt(Sample::BARRACKS).m_nMaintenance = 1;
    records.ElementAt(Sample::BARRACKS).m_dwImprovementFlags = 0x2;
    records.ElementAt(Sample::GRANARY).setTechPreq(Sample::BRONZE);
    records.ElementAt(Sample::PYRAMIDS).m_dwCharacteristics = 0x4;
    // An improvement index: the Pyramids give the Granary, record 1.
    records.ElementAt(Sample::PYRAMIDS).m_nGivesToAllCities = Sample::GRANARY;
    records.ElementAt(Sample::PYRAMIDS).m_dwWonderFlags = 0x10;
    records.ElementAt(Sample::PYRAMIDS).m_nCost = 180;
    records.ElementAt(Sample::PALACE).m_dwCharacteristics = 0x8;
    records.ElementAt(Sample::PALACE).m_dwImprovementFlags = 0x1;
    // Part type 1 is the middle one of the three that the general settings declare, and they ask
    // for 3 of it.
    records.ElementAt(Sample::THRUSTER).m_nSpaceshipPart = 1;
    records.ElementAt(Sample::THRUSTER).setRequiredResource(0, Sample::IRON);
}

void FillGeneralSettings(CPropPageBasicRules& page)
{
    Rules& rules = page.GetRules();
    rules.setPopLevelName(POP_TOWN, "Town");
    rules.setPopLevelName(POP_CITY, "City");
    rules.setPopLevelName(POP_METROPOLIS, "Metropolis");
    rules.setMaxPopLevelSize(POP_TOWN, 6);
    rules.setMaxPopLevelSize(POP_CITY, 12);
    // Must be 1000, the value the general settings pane stores by itself; any other would show up
    // as a change after merely looking.
    rules.setMaxPopLevelSize(POP_METROPOLIS, 1000);
    rules.setNumSpaceshipPartTypes(3);
    // The part types must be counted first. Types 0, 1 and 2 then need 2, 3 and 4 parts.
    for (int i = 0; i < 3; ++i)
        rules.setNumSpaceshipPartsNeeded(i, 2 + i);
    rules.setNumCulturalLevels(3);
    rules.setCulturalLevelName(0, "Hapless");
    rules.setCulturalLevelName(1, "Respected");
    rules.setCulturalLevelName(2, "Legendary");
    // From here to the captured unit, the values are indexes into the unit types filled above, and
    // the money resource is an index into the goods.
    rules.setValue(RULES_START_UNIT_1, Sample::SETTLER);
    rules.setValue(RULES_START_UNIT_2, Sample::WARRIOR);
    rules.setValue(RULES_SCOUT_UNIT, Sample::WARRIOR);
    rules.setValue(RULES_BASIC_BARBARIAN, Sample::WARRIOR);
    rules.setValue(RULES_ADVANCED_BARBARIAN, Sample::SWORDSMAN);
    rules.setValue(RULES_SEA_BARBARIAN, Sample::GALLEY);
    rules.setValue(RULES_CAPTURED_UNIT, Sample::SETTLER);
    rules.setValue(RULES_DEFAULT_MONEY_RESOURCE, Sample::WINE);
    rules.setValue(RULES_DEFAULT_DIFFICULTY, 2);
    rules.setValue(RULES_STARTING_TREASURY, 10);
    rules.setValue(RULES_RIOT_CHANCE, 20);
    rules.setValue(RULES_MOVEMENT_RATE, 3);
    rules.setCultureMultiplier(100);
    rules.setBorderFactor(10);
    rules.setTechCost(400);
    rules.setGoldenAgeDuration(20);
    rules.setMaxResearchTime(40);
    rules.setMinResearchTime(4);
}
}  // namespace

// Call it once for a sheet: the fillers append, so a second call would double the lists while the
// edits by index still reached the first copies.
void FillSampleLists(CPropSheetRules& sheet)
{
    FillEras(sheet.m_pageEras);
    FillGoods(sheet.m_pageGoods);
    FillTechs(sheet.m_pageTechs);
    FillUnits(sheet.m_pageUnits);
    FillGovernments(sheet.m_pageGovernment);
    FillRaces(sheet.m_pageRaces);
    FillBuildings(sheet.m_pageBuildings);
    FillGeneralSettings(sheet.m_pageBasicRules);
}
