// Every number and text field of every rules pane, through the window as a user types: the
// record's value is what the field and its stepper show, the field's least and greatest values
// reach the record, and one past either end is brought into the range, refused or kept as the
// pane does; a text past the record's width is cut to it.
// The rows name the record's own fields and the ranges the designer is given, written here
// independently of the panes' field tables, so a row of a pane that edits another field or
// another range shows.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "ruleseditor/panes/governments/governmental_modifiers.h"
#include "ruleseditor/window/rules_windows.h"
#include "tests/ruleseditor/rules_sample_lists.h"
#include "tests/ruleseditor/rules_window_support.h"

namespace {
using S = CPropSheetRules;

// What a number one past an end of the range becomes in the record.
enum class EPast
{
    // In a range of 1 to 20, typing 21 leaves 20 in the record and typing 0 leaves 1.
    Clamped,  // the end of the range
    // The technology icon is such a field: with 82 stored, typing 83 and then -1 leaves 82 both
    // times.
    Refused,  // the record keeps what it had
    Kept,     // the number as typed
};

// One row of the number table: where a field is, how to reach the value behind it, and what it may
// hold. Rows fill the members by position, so a member inserted in the middle shifts the values of
// existing rows; a new one belongs at the end, with a default. For the same reason a row that
// needs nStep has to spell out the defaults before it, as the map sides do.
struct SNumberField
{
    int nPage;
    // The name of the field in the window; its stepper is found under the same name with "Spin"
    // added.
    const char* outlet;
    // Reads the record itself, not the control, so the test sees what was stored. As get and set
    // are plain function pointers, a row's lambdas can capture nothing, and this one must return
    // exactly int.
    int (*get)(S&);
    void (*set)(S&, int);
    int nLow;
    // Ignored when high is given; those rows put 0 here.
    int nHigh;
    // Clamping at both ends is the default, so a row names these two just where its pane does
    // otherwise or where a later member has to be reached.
    EPast below = EPast::Clamped;
    EPast above = EPast::Clamped;
    // A pop-up chosen first in each showing: the record shown.
    const char* pick = nullptr;
    // Index in the pick pop-up, unused while pick is null. In the rows here it equals the index of
    // the record that get and set address, and the two must agree.
    int nPick = 0;
    // The greatest value where the range is a sheet's cells.
    int (*high)(S&) = nullptr;
    int nStep = 1;
};

// Record i of a page, by its getter and setter (n is the value set).
#define REC(PAGE, I, GET, SET) \
    [](S& s) { return int(s.PAGE.GetRecords()[I].GET); }, [](S& s, int n) { s.PAGE.GetRecords()[I].SET; }
// M serves both as the value read and as the target of the assignment, so it has to be something
// that can be assigned to, such as a data member. The macro expands to two lambdas with a comma
// between, which fill get and set in one go.
#define FIELD(PAGE, I, M) REC(PAGE, I, M, M = n)
// The general settings are a single Rules object, not a list, so no index is taken. No cast to int
// is made here, so a getter used with this macro must return int itself.
#define RULES(GET, SET) \
    [](S& s) { return s.m_pageBasicRules.GetRules().GET; }, [](S& s, int n) { s.m_pageBasicRules.GetRules().SET; }
#define RULE(E) RULES(getValue(E), setValue(E, n))

constexpr int kGoodShown = Sample::WINE;  // a luxury: its appearance fields are open
constexpr int kGovernmentShown = 0;  // its modifiers shown first are those against itself

// Rows are grouped by pane. Those without a pop-up edit record 0 or the general settings, which
// their pane shows when it opens. A row's place decides which known value its field is tested
// with, but no check needs a particular order, so a new row can go anywhere. The icons of goods
// and units take their greatest value from the sheet, as the sprite count less one: 40 sprites
// would allow 0 to 39.
const SNumberField kFields[] = {
    {S::PAGE_CITIZENS, "citzLuxuries", REC(m_pageCitizens, 0, getBonus(TRADE_LUXURIES), setBonus(TRADE_LUXURIES, n)),
     -10, 10},
    {S::PAGE_CITIZENS, "citzResearch", REC(m_pageCitizens, 0, getBonus(TRADE_RESEARCH), setBonus(TRADE_RESEARCH, n)),
     -10, 10},
    {S::PAGE_CITIZENS, "citzTaxes", REC(m_pageCitizens, 0, getBonus(TRADE_TAXES), setBonus(TRADE_TAXES, n)), -10, 10},

    {S::PAGE_TECHS, "adv_Icon", REC(m_pageTechs, 0, getIconIndex(), setIconIndex(n)), 0, 82, EPast::Refused,
     EPast::Refused},
    {S::PAGE_TECHS, "adv_Cost", REC(m_pageTechs, 0, getCost(), setCost(n)), 0, 1000},
    // The chooser's place is stored as typed: its range only bounds the stepper.
    {S::PAGE_TECHS, "adv_X", REC(m_pageTechs, 0, getX(), setX(n)), -5000, 5000, EPast::Kept, EPast::Kept},
    {S::PAGE_TECHS, "adv_Y", REC(m_pageTechs, 0, getY(), setY(n)), -5000, 5000, EPast::Kept, EPast::Kept},

    {S::PAGE_EXPERIENCE, "comb_HP", FIELD(m_pageExperience, 0, m_nHitPoints), 1, 20},
    {S::PAGE_EXPERIENCE, "comb_RetreatBonus", FIELD(m_pageExperience, 0, m_nRetreatBonus), 0, 100},

    {S::PAGE_CULTURE, "cult_Ratio1", FIELD(m_pageCulture, 0, m_nRatioFirst), 1, 10},
    {S::PAGE_CULTURE, "cult_Ratio2", FIELD(m_pageCulture, 0, m_nRatioSecond), 1, 10},
    {S::PAGE_CULTURE, "cult_Propaganda", FIELD(m_pageCulture, 0, m_nPropagandaChance), 0, 100},
    {S::PAGE_CULTURE, "cult_Resist1", FIELD(m_pageCulture, 0, m_nResist1), 0, 100},
    {S::PAGE_CULTURE, "cult_Resist2", FIELD(m_pageCulture, 0, m_nResist2), 0, 100},

    {S::PAGE_DIFFICULTY, "diff_DefLandUnits", FIELD(m_pageDifficulty, 0, m_nDefensiveLandUnits), 0, 100},
    {S::PAGE_DIFFICULTY, "diff_OffLandUnits", FIELD(m_pageDifficulty, 0, m_nOffensiveLandUnits), 0, 100},
    {S::PAGE_DIFFICULTY, "diff_StartUnit1", FIELD(m_pageDifficulty, 0, m_nExtraStartUnits1), 0, 100},
    {S::PAGE_DIFFICULTY, "diff_StartUnit2", FIELD(m_pageDifficulty, 0, m_nExtraStartUnits2), 0, 100},
    {S::PAGE_DIFFICULTY, "diff_FreeSupport", FIELD(m_pageDifficulty, 0, m_nFreeUnitSupport), 0, 100},
    {S::PAGE_DIFFICULTY, "diff_CityBonus", FIELD(m_pageDifficulty, 0, m_nCityBonus), 0, 100},
    {S::PAGE_DIFFICULTY, "diff_TransTime", FIELD(m_pageDifficulty, 0, m_nTransitionTime), 0, 100},
    {S::PAGE_DIFFICULTY, "diff_CostFactor", FIELD(m_pageDifficulty, 0, m_nCostFactor), 1, 100},
    {S::PAGE_DIFFICULTY, "diff_AI_AITrade", FIELD(m_pageDifficulty, 0, m_nAIToAITradeRate), 100, 1000},
    {S::PAGE_DIFFICULTY, "diff_BornContent", FIELD(m_pageDifficulty, 0, m_nContentCitizens), 0, 255},
    {S::PAGE_DIFFICULTY, "diff_BarbBonus", FIELD(m_pageDifficulty, 0, m_nBarbarianBonus), 0, 1000},
    {S::PAGE_DIFFICULTY, "diff_OptimalCities", FIELD(m_pageDifficulty, 0, m_nOptimalCities), 0, 1000},

    {S::PAGE_ESPIONAGE, "dipl_BaseCost", FIELD(m_pageEspionage, 0, m_nBaseCost), 0, 1000},

    {S::PAGE_BASIC_RULES, "rule_MoveRate", RULE(RULES_MOVEMENT_RATE), 1, 1000},
    {S::PAGE_BASIC_RULES, "rule_GoldenAge", RULES(getGoldenAgeDuration(), setGoldenAgeDuration(n)), 0, 100},
    {S::PAGE_BASIC_RULES, "rule_FoodConsumption", RULE(RULES_FOOD_CONSUMPTION), 1, 100},
    {S::PAGE_BASIC_RULES, "rule_Treasury", RULE(RULES_STARTING_TREASURY), 0, 1000000},
    {S::PAGE_BASIC_RULES, "rule_ShieldCost", RULE(RULES_SHIELD_COST), 1, 1000},
    {S::PAGE_BASIC_RULES, "rule_HurryShieldCost", RULE(RULES_HURRY_SHIELD_COST), 1, 1000},
    {S::PAGE_BASIC_RULES, "rule_HurryCitzCost", RULE(RULES_HURRY_CITIZEN_COST), 1, 1000},
    {S::PAGE_BASIC_RULES, "rule_TechCost", RULES(getTechCost(), setTechCost(n)), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_MinResearch", RULES(getMinResearchTime(), setMinResearchTime(n)), 1, 100},
    {S::PAGE_BASIC_RULES, "rule_MaxResearch", RULES(getMaxResearchTime(), setMaxResearchTime(n)), 1, 100},
    {S::PAGE_BASIC_RULES, "rule_RiotChance", RULE(RULES_RIOT_CHANCE), 0, 100},
    {S::PAGE_BASIC_RULES, "rule_MinPop", RULE(RULES_MINIMUM_POPULATION), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_CitzPerHappyFace", RULE(RULES_CITIZENS_PER_HAPPY_FACE), 1, 1000},
    {S::PAGE_BASIC_RULES, "rule_TurnPenaltySacrifice", RULE(RULES_SACRIFICE_PENALTY_TURNS), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_TurnPenaltyDraft", RULE(RULES_DRAFT_PENALTY_TURNS), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_ForestValue", RULE(RULES_FOREST_VALUE), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_CitiesForArmy", RULE(RULES_CITIES_PER_ARMY), 1, 1000},
    {S::PAGE_BASIC_RULES, "rule_InterceptAir", RULE(RULES_AIR_INTERCEPTION_CHANCE), 0, 100},
    {S::PAGE_BASIC_RULES, "rule_InterceptStealth", RULE(RULES_STEALTH_INTERCEPTION_CHANCE), 0, 100},
    {S::PAGE_BASIC_RULES, "rule_CitySizeMax1",
     RULES(getMaxPopLevelSize(POP_TOWN), setMaxPopLevelSize(POP_TOWN, n)), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_CitySizeMax2",
     RULES(getMaxPopLevelSize(POP_CITY), setMaxPopLevelSize(POP_CITY, n)), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_CultureMultiplier", RULES(getCultureMultiplier(), setCultureMultiplier(n)), 1,
     1000000},
    {S::PAGE_BASIC_RULES, "rule_BorderFactor", RULES(getBorderFactor(), setBorderFactor(n)), 1, 100},
    {S::PAGE_BASIC_RULES, "rule_DefTown",
     RULES(getCityDefensiveBonus(POP_TOWN), setCityDefensiveBonus(POP_TOWN, n)), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_DefCity",
     RULES(getCityDefensiveBonus(POP_CITY), setCityDefensiveBonus(POP_CITY, n)), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_DefMetro",
     RULES(getCityDefensiveBonus(POP_METROPOLIS), setCityDefensiveBonus(POP_METROPOLIS, n)), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_DefFort", RULE(RULES_FORTRESS_DEFENCE_BONUS), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_DefRiver", RULE(RULES_RIVER_DEFENCE_BONUS), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_DefFortif",
     RULES(getFortificationDefenceBonus(), setFortificationDefenceBonus(n)), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_DefCitz", RULE(RULES_CITIZEN_DEFENCE_BONUS), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_DefBuilding", RULE(RULES_BUILDING_DEFENCE_BONUS), 0, 1000},
    {S::PAGE_BASIC_RULES, "rule_SpaceParts", RULES(getNumSpaceshipPartTypes(), setNumSpaceshipPartTypes(n)), 0,
     100},
    // The parts the first part type needs (the one shown when the pane opens).
    {S::PAGE_BASIC_RULES, "rule_PartsNeeded",
     [](S& s) { return s.m_pageBasicRules.GetRules().getNumSpaceshipPartsNeeded(0); },
     [](S& s, int n) {
         Rules& rules = s.m_pageBasicRules.GetRules();
         // The part type has to exist before its need is set, so the count is raised first.
         // std::max leaves a higher count alone: 0 becomes 2, while 5 stays 5.
         rules.setNumSpaceshipPartTypes(std::max(rules.getNumSpaceshipPartTypes(), 2));
         rules.setNumSpaceshipPartsNeeded(0, n);
     },
     0, 100},

    {S::PAGE_GOVERNMENT, "govt_RateCap", FIELD(m_pageGovernment, kGovernmentShown, m_nRateCap), 5, 10},
    {S::PAGE_GOVERNMENT, "govt_WorkerRate", FIELD(m_pageGovernment, kGovernmentShown, m_nWorkerRate), 1, 20},
    {S::PAGE_GOVERNMENT, "govt_Assim", FIELD(m_pageGovernment, kGovernmentShown, m_nAssimilationChance), 0, 100},
    {S::PAGE_GOVERNMENT, "govt_DraftLimit", FIELD(m_pageGovernment, kGovernmentShown, m_nDraftLimit), 0, 255},
    {S::PAGE_GOVERNMENT, "govt_MPLimit", FIELD(m_pageGovernment, kGovernmentShown, m_nMilitaryPoliceLimit), 0, 100},
    {S::PAGE_GOVERNMENT, "govt_ResistanceRate",
     [](S& s) { return GovernmentModifierResistance(s.m_pageGovernment.GetRecords()[kGovernmentShown], kGovernmentShown); },
     [](S& s, int n) {
         // Resistance is kept for a pair of governments. Passing the same index twice means the
         // government against itself, which is the pair the pane shows first.
         StoreGovernmentModifierResistance(s.m_pageGovernment.GetRecords()[kGovernmentShown], kGovernmentShown, n);
     },
     -100, 100},
    {S::PAGE_GOVERNMENT, "govt_PropagandaRate",
     [](S& s) { return GovernmentModifierBribe(s.m_pageGovernment.GetRecords()[kGovernmentShown], kGovernmentShown); },
     [](S& s, int n) { StoreGovernmentModifierBribe(s.m_pageGovernment.GetRecords()[kGovernmentShown], kGovernmentShown, n); },
     -100, 100},
    {S::PAGE_GOVERNMENT, "govt_CostPerUnit", FIELD(m_pageGovernment, kGovernmentShown, m_nCostPerUnit), 0, 1000},
    // -1, one below the stepper's range, is how the record says "all units free".
    {S::PAGE_GOVERNMENT, "govt_FreeUnits", FIELD(m_pageGovernment, kGovernmentShown, m_nFreeUnits), 0, 1000,
     EPast::Kept},
    {S::PAGE_GOVERNMENT, "govt_FreeUnitsPerTown",
     REC(m_pageGovernment, kGovernmentShown, getSupportBonus(POP_TOWN), setSupportBonus(POP_TOWN, n)), -100, 100},
    {S::PAGE_GOVERNMENT, "govt_FreeUnitsPerCity",
     REC(m_pageGovernment, kGovernmentShown, getSupportBonus(POP_CITY), setSupportBonus(POP_CITY, n)), -100, 100},
    {S::PAGE_GOVERNMENT, "govt_FreeUnitsPerMetro",
     REC(m_pageGovernment, kGovernmentShown, getSupportBonus(POP_METROPOLIS), setSupportBonus(POP_METROPOLIS, n)),
     -100, 100},

    {S::PAGE_BUILDINGS, "wond_Unhappy", FIELD(m_pageBuildings, 0, m_nUnhappy), 0, 255},
    {S::PAGE_BUILDINGS, "wond_Happy", FIELD(m_pageBuildings, 0, m_nHappy), 0, 255},
    {S::PAGE_BUILDINGS, "wond_UnhappyAC", FIELD(m_pageBuildings, 0, m_nUnhappyAllCities), 0, 255},
    {S::PAGE_BUILDINGS, "wond_HappyAC", FIELD(m_pageBuildings, 0, m_nHappyAllCities), 0, 255},
    {S::PAGE_BUILDINGS, "wond_BombDef", FIELD(m_pageBuildings, 0, m_nBombardDefence), 0, 1000},
    {S::PAGE_BUILDINGS, "wond_DefBonus", FIELD(m_pageBuildings, 0, m_nDefenceBonus), 0, 1000},
    {S::PAGE_BUILDINGS, "wond_NavalPower", FIELD(m_pageBuildings, 0, m_nNavalPower), 0, 1000},
    {S::PAGE_BUILDINGS, "wond_NavalBombDef", FIELD(m_pageBuildings, 0, m_nNavalBombardDefence), 0, 1000},
    {S::PAGE_BUILDINGS, "wond_AirPower", FIELD(m_pageBuildings, 0, m_nAirPower), 0, 1000},
    {S::PAGE_BUILDINGS, "wond_Maintenance", FIELD(m_pageBuildings, 0, m_nMaintenance), 0, 100},
    {S::PAGE_BUILDINGS, "wond_Culture", FIELD(m_pageBuildings, 0, m_nCulture), -100, 100},
    {S::PAGE_BUILDINGS, "wond_Production", FIELD(m_pageBuildings, 0, m_nProduction), 0, 100},
    {S::PAGE_BUILDINGS, "wond_Pollution", FIELD(m_pageBuildings, 0, m_nPollution), -100, 100},
    {S::PAGE_BUILDINGS, "wond_Cost", FIELD(m_pageBuildings, 0, m_nCost), 0, 1000},
    // Open while an improvement is required: Barracks is given one.
    {S::PAGE_BUILDINGS, "wond_ReqBldg", [](S& s) { return int(s.m_pageBuildings.GetRecords()[0].m_nNumRequiredBuildings); },
     [](S& s, int n) {
         Building& building = s.m_pageBuildings.GetRecords()[0];
         // Both members are set together on purpose: without the required building the field would
         // be closed, and the typed number could not reach the count.
         building.m_nBuildingPreq = Sample::GRANARY;
         building.m_nNumRequiredBuildings = n;
     },
     1, 25},
    {S::PAGE_BUILDINGS, "wond_ReqArmies", FIELD(m_pageBuildings, 0, m_nRequiredArmies), 0, 50},

    {S::PAGE_GOODS, "rsrc_Icon", REC(m_pageGoods, kGoodShown, getIconIndex(), setIconIndex(n)), 0, 0,
     EPast::Clamped, EPast::Clamped, "rsrc_Select", kGoodShown,
     [](S& s) { return s.m_pageGoods.GetIconSheet().GetNumSprites() - 1; }},
    {S::PAGE_GOODS, "rsrc_Food",
     REC(m_pageGoods, kGoodShown, getBonus(RESOURCE_FOOD), setBonus(RESOURCE_FOOD, n)), -25, 25, EPast::Clamped,
     EPast::Clamped, "rsrc_Select", kGoodShown},
    {S::PAGE_GOODS, "rsrc_Shields",
     REC(m_pageGoods, kGoodShown, getBonus(RESOURCE_SHIELDS), setBonus(RESOURCE_SHIELDS, n)), -25, 25,
     EPast::Clamped, EPast::Clamped, "rsrc_Select", kGoodShown},
    {S::PAGE_GOODS, "rsrc_Comm",
     REC(m_pageGoods, kGoodShown, getBonus(RESOURCE_COMMERCE), setBonus(RESOURCE_COMMERCE, n)), -25, 25,
     EPast::Clamped, EPast::Clamped, "rsrc_Select", kGoodShown},
    {S::PAGE_GOODS, "rsrc_Appearance",
     REC(m_pageGoods, kGoodShown, getAppearanceRatio(), setAppearanceRatio(n)), 0, 300, EPast::Clamped,
     EPast::Clamped, "rsrc_Select", kGoodShown},
    {S::PAGE_GOODS, "rsrc_Disappearance",
     REC(m_pageGoods, kGoodShown, getDisappearanceProbability(), setDisappearanceProbability(n)), 0, 10000,
     EPast::Clamped, EPast::Clamped, "rsrc_Select", kGoodShown},

    {S::PAGE_TERRAIN, "terr_MovementCost", REC(m_pageTerrain, 0, getMovementCost(), setMovementCost(n)), 0, 1000},
    {S::PAGE_TERRAIN, "terr_DefBonus", REC(m_pageTerrain, 0, getDefenceBonus(), setDefenceBonus(n)), -100, 1000},
    {S::PAGE_TERRAIN, "terr_Food",
     REC(m_pageTerrain, 0, getResourceValue(RESOURCE_FOOD), setResourceValue(RESOURCE_FOOD, n)), 0, 25},
    {S::PAGE_TERRAIN, "terr_Shields",
     REC(m_pageTerrain, 0, getResourceValue(RESOURCE_SHIELDS), setResourceValue(RESOURCE_SHIELDS, n)), 0, 25},
    {S::PAGE_TERRAIN, "terr_Comm",
     REC(m_pageTerrain, 0, getResourceValue(RESOURCE_COMMERCE), setResourceValue(RESOURCE_COMMERCE, n)), 0, 25},
    {S::PAGE_TERRAIN, "terr_BonusFood", REC(m_pageTerrain, 0, getBonusFood(), setBonusFood(n)), 0, 25},
    {S::PAGE_TERRAIN, "terr_BonusShields", REC(m_pageTerrain, 0, getBonusShields(), setBonusShields(n)), 0, 25},
    {S::PAGE_TERRAIN, "terr_BonusComm", REC(m_pageTerrain, 0, getBonusCommerce(), setBonusCommerce(n)), 0, 25},

    {S::PAGE_UNITS, "unit_Icon", REC(m_pageUnits, 0, getIconIndex(), setIconIndex(n)), 0, 0, EPast::Clamped,
     EPast::Clamped, nullptr, 0, [](S& s) { return s.m_pageUnits.GetIconSheet().GetNumSprites() - 1; }},
    {S::PAGE_UNITS, "unit_ShieldCost", REC(m_pageUnits, 0, getShieldCost(), setShieldCost(n)), 0, 1000},
    {S::PAGE_UNITS, "unit_PopCost", REC(m_pageUnits, 0, getPopulationCost(), setPopulationCost(n)), 0, 255},
    {S::PAGE_UNITS, "unit_Moves", REC(m_pageUnits, 0, getMovement(), setMovement(n)), 1, 100},
    {S::PAGE_UNITS, "unit_TransCapacity", REC(m_pageUnits, 0, getTransportCapacity(), setTransportCapacity(n)), 0,
     100},
    {S::PAGE_UNITS, "unit_AttackStr", REC(m_pageUnits, 0, getAttack(), setAttack(n)), 0, 1000},
    {S::PAGE_UNITS, "unit_DefenseStr", REC(m_pageUnits, 0, getDefence(), setDefence(n)), 0, 1000},
    {S::PAGE_UNITS, "unit_OpRange", REC(m_pageUnits, 0, getOperationalRange(), setOperationalRange(n)), 0, 8},
    {S::PAGE_UNITS, "unit_BombardStr", REC(m_pageUnits, 0, getBombardStrength(), setBombardStrength(n)), 0, 1000},
    {S::PAGE_UNITS, "unit_BombardRange", REC(m_pageUnits, 0, getBombardRange(), setBombardRange(n)), 0, 8},
    {S::PAGE_UNITS, "unit_RateOfFire", REC(m_pageUnits, 0, getRateOfFire(), setRateOfFire(n)), 0, 10},
    {S::PAGE_UNITS, "unit_HPBonus", REC(m_pageUnits, 0, getHitPointBonus(), setHitPointBonus(n)), -20, 20},

    {S::PAGE_TERRAFORM, "work_Turns", REC(m_pageTerraform, 0, getTurns(), setTurns(n)), 1, 1000},

    // Map sides step by two and are stored even: both ends are even.
    {S::PAGE_WORLD_SIZE, "wsiz_Width", REC(m_pageWorldSize, 0, getWidth(), setWidth(n)), 16, 256, EPast::Clamped,
     EPast::Clamped, nullptr, 0, nullptr, 2},
    {S::PAGE_WORLD_SIZE, "wsiz_Height", REC(m_pageWorldSize, 0, getHeight(), setHeight(n)), 16, 256,
     EPast::Clamped, EPast::Clamped, nullptr, 0, nullptr, 2},
    {S::PAGE_WORLD_SIZE, "wsiz_NumOrvs", REC(m_pageWorldSize, 0, getNumPlayers(), setNumPlayers(n)), 1, 16},
    {S::PAGE_WORLD_SIZE, "wsiz_OrvDist", REC(m_pageWorldSize, 0, getMinStartDistance(), setMinStartDistance(n)), 1,
     256},
    {S::PAGE_WORLD_SIZE, "wsiz_NumCities", REC(m_pageWorldSize, 0, getNumCities(), setNumCities(n)), 1, 1000},
    {S::PAGE_WORLD_SIZE, "wsiz_TechRate", REC(m_pageWorldSize, 0, getTechRate(), setTechRate(n)), 0, 1000},
};
#undef REC
#undef FIELD
#undef RULES
#undef RULE

// Holds the steps the field tests share: building a document and running one showing of a pane. A
// test that loops over rows calls freshDocument before it sets a record, then lets the pane show
// that record, and reads it back after the window has closed with OK.
class RulesFieldsTest : public RulesWindowTest
{
protected:
    // A document of its own for each field, so that its pane first shows the record as set
    // here: a pane shown before stores what its controls hold when it is shown again.
    void freshDocument()
    {
        // The old document goes first; assigning the new one directly would build it while the old
        // one still lived.
        m_pDoc.reset();
        m_pDoc = std::make_unique<RulesDocument>();
        // Citizens and culture start empty in a new document, and the rows for those two panes
        // edit record 0, so a record is added to each by hand after the sample lists are filled.
        FillSampleLists(sheet());
        CitizenType citizen;
        citizen.setName("Worker");
        sheet().m_pageCitizens.GetRecords().Add(citizen);
        CulturalOpinion opinion;
        opinion.setAttitude("In awe of");
        sheet().m_pageCulture.GetRecords().Add(opinion);
    }

    // One showing of the field's pane: the text typed into the field, then OK.
    void typeInto(const SNumberField& row, const std::string& typed, const std::function<void()>& look = {})
    {
        // The lambda runs while the window is open on this pane. The order matters: the pop-up
        // first brings up the right record, then look sees it untouched, and the typing comes
        // last.
        show(row.nPage, [&] {
            if (row.pick != nullptr)
                popUp(row.pick)->userSelectItemAtIndex(row.nPick);
            // look may be left out, and calling an empty std::function would throw.
            if (look)
                look();
            type(row.outlet, typed);
        });
    }
};

TEST_F(RulesFieldsTest, EveryNumberFieldEditsItsRecordsFieldWithinItsRange)
{
    // Counts the rows, to move the known value along from one field to the next. The three citizen
    // rows share the range -10 to 10 and get -9, -8 and -7.
    int k = 0;
    for (const SNumberField& row : kFields)
    {
        SCOPED_TRACE(row.outlet);
        freshDocument();
        const int nHigh = row.high != nullptr ? row.high(sheet()) : row.nHigh;
        // There must be a value strictly between the ends. Otherwise the divisor in the next
        // statement could be zero: for a range of 0 to 1 it is 1 - 0 - 1. A failure here ends the
        // test, so the later rows are not reached.
        ASSERT_GT(nHigh, row.nLow + 1);
        // A value inside the range, different from field to field, so that a field showing or
        // storing its neighbour's value shows.
        int nKnown = row.nLow + 1 + (k++ % (nHigh - row.nLow - 1));
        // Moves the value up to the stepper's grid, counted from nLow. For a map side from 16 in
        // steps of 2, 17 becomes 18 and 18 stays; with a step of 1 the remainder is 0 and nothing
        // changes.
        nKnown += (nKnown - row.nLow) % row.nStep;
        row.set(sheet(), nKnown);
        typeInto(row, std::to_string(row.nLow), [&] {
            EXPECT_EQ(field(row.outlet)->stringValue(), std::to_string(nKnown));
            NSStepper* spin = stepper(std::string(row.outlet) + "Spin");
            // Fatal only for the lambda it stands in: the checks below are skipped, but typeInto
            // still goes on to type.
            ASSERT_NE(spin, nullptr);
            EXPECT_EQ(spin->intValue(), nKnown);
            EXPECT_EQ(spin->minValue(), row.nLow);
            EXPECT_EQ(spin->maxValue(), nHigh);
            EXPECT_EQ(spin->increment(), row.nStep);
        });
        EXPECT_EQ(row.get(sheet()), row.nLow);
        typeInto(row, std::to_string(nHigh));
        EXPECT_EQ(row.get(sheet()), nHigh);
        // The upper end goes first, while the record still holds nHigh. comb_HP turns 21 into 20
        // and then 0 into 1; adv_X keeps 5001 and then -5001; govt_FreeUnits turns 1001 into 1000
        // but keeps -1. Each end is judged by its own EPast, so one field can clamp above and keep
        // below.
        for (auto [ePast, nTyped, nEnd] : {std::tuple{row.above, nHigh + 1, nHigh}, {row.below, row.nLow - 1, row.nLow}})
        {
            const int nBefore = row.get(sheet());
            typeInto(row, std::to_string(nTyped));
            const int nExpected = ePast == EPast::Clamped ? nEnd : ePast == EPast::Refused ? nBefore : nTyped;
            EXPECT_EQ(row.get(sheet()), nExpected) << nTyped;
        }
    }
}

// A stepper's arrows go on from what its field shows, however the field came to show it: typed,
// or shown by a pop-up that picks which of the record's values the field holds.
TEST_F(RulesFieldsTest, AStepperStepsFromWhatItsFieldShows)
{
    // One document serves the four cases because each opens a different pane, so no case meets
    // controls left over from another.
    freshDocument();
    const struct
    {
        int nPage;
        const char* outlet;
        std::function<void()> before;
        const char* shown;
        // What one click up must give: the shown number plus the stepper's increment, so 40
        // becomes 42 for a map width and -20 becomes -19 for a resistance.
        const char* stepped;
    } cases[] = {
        {S::PAGE_EXPERIENCE, "comb_HP", [&] { type("comb_HP", "7"); }, "7", "8"},
        {S::PAGE_WORLD_SIZE, "wsiz_Width", [&] { type("wsiz_Width", "40"); }, "40", "42"},
        {S::PAGE_GOVERNMENT, "govt_ResistanceRate",
         [&] {
             choose("govt_Select", Sample::MONARCHY_GOVT);
             choose("govt_ResistanceVs", Sample::REPUBLIC);
         },
         "-20", "-19"},
        {S::PAGE_BASIC_RULES, "rule_PartsNeeded", [&] { choose("rule_SpacePartName", 2); }, "4", "5"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.outlet);
        show(c.nPage, [&] {
            c.before();
            EXPECT_EQ(field(c.outlet)->stringValue(), c.shown);
            // The click goes to the stepper, whose own value has to have followed the field. Had
            // it kept the value from when the pane opened, the field would jump to that value plus
            // one step instead.
            ASSERT_TRUE(stepper(std::string(c.outlet) + "Spin")->userIncrement());
            EXPECT_EQ(field(c.outlet)->stringValue(), c.stepped);
        });
    }
}

// Each text field of every pane: the record's text shown, and a text past the record's width
// stored as its first characters.
struct STextField
{
    int nPage;
    const char* outlet;
    const char* (*get)(S&);
    void (*set)(S&, const char*);
    // Characters kept, not counting the terminating zero: a width of 31 takes the first 31 of 40
    // typed.
    int nWidth;
    const char* pick = nullptr;
    int nPick = 0;
};

// M is pasted onto get and set, so LexKey stands for getLexKey and setLexKey. A record needs both
// names, spelled alike, for its row to compile.
#define TEXT(PAGE, I, M) \
    [](S& s) { return s.PAGE.GetRecords()[I].get##M(); }, [](S& s, const char* t) { s.PAGE.GetRecords()[I].set##M(t); }
// The names of the three city sizes live in the single Rules object, so a population level takes
// the place of a record index.
#define LEVEL_NAME(L) \
    [](S& s) { return s.m_pageBasicRules.GetRules().getPopLevelName(L); }, \
        [](S& s, const char* t) { s.m_pageBasicRules.GetRules().setPopLevelName(L, t); }

// The Romans: the barbarians have no leader.
constexpr int kRaceShown = Sample::ROMANS;

// Unlike the number rows, these are not compared with the window's controls, so a text field added
// to a pane needs its row added by hand to be covered. The widths are written out here and not
// taken from the records, so a change to a record's width has to be made here too.
const STextField kTexts[] = {
    {S::PAGE_CITIZENS, "citzOrvalex", TEXT(m_pageCitizens, 0, LexKey), 31},
    {S::PAGE_CITIZENS, "citzNamePlural", TEXT(m_pageCitizens, 0, PluralName), 31},
    {S::PAGE_RACES, "orv_Noun", TEXT(m_pageRaces, kRaceShown, Noun), 39, "orv_Select", kRaceShown},
    {S::PAGE_RACES, "orv_Adjective", TEXT(m_pageRaces, kRaceShown, Adj), 39, "orv_Select", kRaceShown},
    {S::PAGE_RACES, "orv_Orvalex", TEXT(m_pageRaces, kRaceShown, LexKey), 31, "orv_Select", kRaceShown},
    {S::PAGE_RACES, "orv_LeaderTitle", TEXT(m_pageRaces, kRaceShown, LeaderTitle), 23, "orv_Select", kRaceShown},
    {S::PAGE_RACES, "orv_LeaderName", TEXT(m_pageRaces, kRaceShown, LeaderName), 31, "orv_Select", kRaceShown},
    {S::PAGE_TECHS, "adv_Orvalex", TEXT(m_pageTechs, 0, LexKey), 31},
    {S::PAGE_ERAS, "era_Orvalex", TEXT(m_pageEras, 0, LexKey), 31},
    {S::PAGE_ESPIONAGE, "dipl_Orvalex", TEXT(m_pageEspionage, 0, LexKey), 31},
    {S::PAGE_ESPIONAGE, "dipl_Description", TEXT(m_pageEspionage, 0, Description), 127},
    {S::PAGE_BASIC_RULES, "rule_CitySize1", LEVEL_NAME(POP_TOWN), 31},
    {S::PAGE_BASIC_RULES, "rule_CitySize2", LEVEL_NAME(POP_CITY), 31},
    {S::PAGE_BASIC_RULES, "rule_CitySize3", LEVEL_NAME(POP_METROPOLIS), 31},
    {S::PAGE_GOVERNMENT, "govt_Orvalex", TEXT(m_pageGovernment, 0, LexKey), 31},
    {S::PAGE_BUILDINGS, "wond_Orvalex", TEXT(m_pageBuildings, 0, LexKey), 31},
    {S::PAGE_GOODS, "rsrc_Orvalex", TEXT(m_pageGoods, 0, LexKey), 31},
    {S::PAGE_TERRAIN, "terr_Orvalex", TEXT(m_pageTerrain, 0, LexKey), 31},
    {S::PAGE_UNITS, "unit_Orvalex", TEXT(m_pageUnits, 0, LexKey), 31},
    {S::PAGE_TERRAFORM, "work_Orvalex", TEXT(m_pageTerraform, 0, LexKey), 31},
    {S::PAGE_TERRAFORM, "work_Order", TEXT(m_pageTerraform, 0, Order), 31},
};
#undef TEXT
#undef LEVEL_NAME

TEST_F(RulesFieldsTest, EveryTextFieldEditsItsRecordsTextWithinItsWidth)
{
    for (const STextField& row : kTexts)
    {
        SCOPED_TRACE(row.outlet);
        freshDocument();
        // Differs from row to row, so a field showing its neighbour's text is noticed. It has to
        // fit the width to come back whole: the narrowest field, orv_LeaderTitle, takes 23
        // characters and gets 17.
        const std::string known = std::string("k_") + row.outlet;
        row.set(sheet(), known.c_str());
        // Letters that differ from place to place, so a text cut anywhere else shows.
        std::string typed;
        // Nine letters too many. For a width of 31 that makes 40 letters, of which a to z and then
        // a to e must stay.
        for (int i = 0; i < row.nWidth + 9; ++i)
            typed += static_cast<char>('a' + i % 26);
        show(row.nPage, [&] {
            if (row.pick != nullptr)
                popUp(row.pick)->userSelectItemAtIndex(row.nPick);
            EXPECT_EQ(field(row.outlet)->stringValue(), known);
            type(row.outlet, typed);
        });
        // get returns a bare pointer; wrapping it in std::string compares the text and not the
        // address.
        EXPECT_EQ(std::string(row.get(sheet())), typed.substr(0, row.nWidth));
    }
}

// The rows above are every number field of the window, each once: a field with a stepper the
// window has and no row here, or a row twice, shows.
TEST(RulesFieldsListTest, TheRowsAreEveryFieldWithAStepperOnce)
{
    // A multiset keeps repeats, so a row entered twice makes the two lists differ; being sorted,
    // they compare equal whatever the order of the rows and controls.
    std::multiset<std::string> rows;
    for (const SNumberField& row : kFields)
        rows.insert(row.outlet);
    std::multiset<std::string> steppers;
    // A stepper's target names the field it drives, the same text as a row's outlet, so the two
    // lists can be compared directly.
    for (const NSControlDescription& control : RulesWindowDescription().controls)
        if (control.kind == NSControlKind::Stepper)
            steppers.insert(control.target);
    EXPECT_EQ(rows, steppers);
    // Has to be changed together with the window: a new stepper field needs a row in kFields and
    // this number one higher. It also keeps two empty lists from passing as equal.
    EXPECT_EQ(rows.size(), 121u);
    // A set drops repeats, so equal sizes mean no name occurs twice. This also catches a name
    // doubled in both lists, which the comparison above would let through.
    EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()).size(), rows.size());
}
}  // namespace
