/*
 * Holds the constant tables that let the improvements pane handle its controls in loops instead of
 * one by one. Position k is what ties them together: kFields[k], kRecordNumbers[k] and the page's
 * m_anNumbers[k] are one number, and row k of a flag table goes with element k of that table's
 * mirror array. The list of control ids and the spin ranges are derived from these tables, and
 * kPane passes both to the shared pane flow, so a new row reaches them without another edit. The
 * definitions are inline, so the sources that include them share one copy.
 */
#pragma once
// The improvements pane's fields (each one's outlet, control ids, label, section, mirror and
// range), the record's member behind each number and whether only a plain improvement has it (in
// the same order), the flag boxes, and the pane's description for the pane flow, written here once.
#include <cstdint>
#include <span>
#include <vector>

#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/panes/improvements/improvements_page.h"

namespace ImprovementsPane {
using P = CPropPageBuildings;

inline constexpr int IDC_SELECT = 1364;
inline constexpr int IDC_RENAME = 1365;
inline constexpr int IDC_GROUP = 1368;
inline constexpr int IDC_REQ_IMPROVEMENT = 1371;
inline constexpr int IDC_REQ_ADVANCE = 1373;
inline constexpr int IDC_REQ_RESOURCE_2 = 1378;
inline constexpr int IDC_CATEGORY = 1398;  // three cells
inline constexpr int IDC_ORVALEX = 1454;
inline constexpr int IDC_OBSOLETE_BY = 1462;
inline constexpr int IDC_SPACESHIP_PART = 1645;
inline constexpr int IDC_REQ_GOVT = 11375;
inline constexpr int IDC_REQ_RESOURCE_1 = 11377;
inline constexpr int IDC_ACTS_AS_CONTINENTAL = 11464;
inline constexpr int IDC_ACTS_AS = 11466;
inline constexpr int IDC_DOUBLE_HAPPINESS = 11475;
inline constexpr int IDC_REQ_COUNT = 11480;
inline constexpr int IDC_REQ_COUNT_SPIN = 13483;
// The longest key or name in characters. The key's field, the pane flow and the cut in StoreRecord
// all use it, so a change here reaches all three.
inline constexpr int kNameWidth = 31;
inline constexpr const char* kBuildingBox = "wond_building";
inline constexpr const char* kValuesBox = "wond_values";

inline constexpr SRulesStringField<P> kTexts[] = {
    {"wond_Orvalex", 1454, "Orvalex key:", kBuildingBox, &RulesMirror<&P::m_strLexKey>, kNameWidth},
};
// A row gives the outlet, the field's id and its spin control's id, the label, the box it stands
// in, the mirror and the range, both ends included. The index in RulesMirrorAt must equal the
// row's position, because the store and show loops use the position and the exchange uses the
// mirror. Culture, for example, is row 1, mirror 1, from -100 to 100.
inline constexpr SRulesNumberField<P> kFields[] = {
    {"wond_Cost", 1383, 1384, "Cost ({}):", kBuildingBox, &RulesMirrorAt<&P::m_anNumbers, 0>, 0, 1000},
    {"wond_Culture", 11316, 11317, "Culture ({}):", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 1>, -100, 100},
    {"wond_BombDef", 11126, 11127, "Bombard defence:", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 2>, 0, 1000},
    {"wond_NavalBombDef", 11129, 11130, "Naval bombard defence:", kValuesBox,
     &RulesMirrorAt<&P::m_anNumbers, 3>, 0, 1000},
    {"wond_DefBonus", 11123, 11124, "Defence bonus (%):", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 4>, 0, 1000},
    {"wond_Maintenance", 1386, 1387, "Upkeep ({}):", kBuildingBox, &RulesMirrorAt<&P::m_anNumbers, 5>, 0, 100},
    {"wond_HappyAC", 1437, 1438, "Happy, all cities:", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 6>, 0, 255},
    {"wond_Happy", 1431, 1432, "Content made happy:", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 7>, 0, 255},
    {"wond_UnhappyAC", 1434, 1435, "Unhappy, all cities:", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 8>, 0, 255},
    {"wond_Unhappy", 1393, 1425, "Unhappy made content:", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 9>, 0, 255},
    {"wond_ReqBldg", IDC_REQ_COUNT, IDC_REQ_COUNT_SPIN, "How many of it ({}):", kBuildingBox,
     &RulesMirrorAt<&P::m_anNumbers, 10>, 1, 25},
    {"wond_AirPower", 13135, 13136, "Air power:", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 11>, 0, 1000},
    {"wond_NavalPower", 11138, 11139, "Naval power:", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 12>, 0, 1000},
    {"wond_Pollution", 11313, 11314, "Pollution ({}):", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 13>, -100, 100},
    {"wond_Production", 11310, 11311, "Production ({}):", kValuesBox, &RulesMirrorAt<&P::m_anNumbers, 14>, 0, 100},
    {"wond_ReqArmies", 13482, 11484, "Armies required ({}):", kBuildingBox, &RulesMirrorAt<&P::m_anNumbers, 15>, 0, 50},
};
// Catches a row added or left out, but not two rows swapped: the order still has to be checked by
// eye against kRecordNumbers.
static_assert(std::size(kFields) == P::kNumberFields, "a row for every number of the record");

struct SRecordNumber
{
    int32_t Building::*pField;
    bool bImprovementOnly;  // disabled for a spaceship part
};
// The name after each row is the one of kFields at the same position. Cost, the required count and
// the required armies are false, so they can still be edited for a spaceship part; the count also
// needs a required improvement.
inline constexpr SRecordNumber kRecordNumbers[P::kNumberFields] = {
    {&Building::m_nCost, false},  // wond_Cost
    {&Building::m_nCulture, true},  // wond_Culture
    {&Building::m_nBombardDefence, true},  // wond_BombDef
    {&Building::m_nNavalBombardDefence, true},  // wond_NavalBombDef
    {&Building::m_nDefenceBonus, true},  // wond_DefBonus
    {&Building::m_nMaintenance, true},  // wond_Maintenance
    {&Building::m_nHappyAllCities, true},  // wond_HappyAC
    {&Building::m_nHappy, true},  // wond_Happy
    {&Building::m_nUnhappyAllCities, true},  // wond_UnhappyAC
    {&Building::m_nUnhappy, true},  // wond_Unhappy
    {&Building::m_nNumRequiredBuildings, false},  // wond_ReqBldg
    {&Building::m_nAirPower, true},  // wond_AirPower
    {&Building::m_nNavalPower, true},  // wond_NavalPower
    {&Building::m_nPollution, true},  // wond_Pollution
    {&Building::m_nProduction, true},  // wond_Production
    {&Building::m_nRequiredArmies, false},  // wond_ReqArmies
};
// Must follow that row if one is put in or taken out before it. ResetMirrors uses it to start the
// count at 1, and a stale index would give the 1 to another number.
inline constexpr int kRequiredCount = 10;  // the row of the number of required improvements

// The flag boxes: the bit each one owns.
struct SFlag
{
    uint32_t dwBit;
    int nID;
};
// Ids do not rise with the bits (0x400 is 1417, 0x800 is 1415), so each pair has to be written
// out. The written size makes an extra row an error, but a missing one would only leave a last row
// of zeros, with no bit and no control.
inline constexpr SFlag kImprovementFlags[25] = {
    {0x1, 1402},      {0x2, 1404},      {0x4, 1407},      {0x8, 1408},       {0x10, 1409},
    {0x20, 1410},     {0x40, 1411},     {0x80, 1412},     {0x100, 1413},     {0x200, 1414},
    {0x400, 1417},    {0x800, 1415},    {0x1000, 1416},   {0x2000, 1424},    {0x4000, 1421},
    {0x8000, 1422},   {0x10000, 1423},  {0x20000, 1405},  {0x40000, 1406},   {0x80000, 1403},
    {0x100000, 1418}, {0x200000, 1419}, {0x400000, 1439}, {0x800000, 1451},  {0x1000000, 1455},
};
// 0x4 and 0x8 are left out on purpose: they carry the category, which the radio group sets. A box
// for either would let the two contradict each other.
inline constexpr SFlag kCharacteristics[8] = {
    {0x1, 1394}, {0x2, 1395}, {0x10, 1390}, {0x20, 1396}, {0x40, 1397}, {0x80, 1388}, {0x100, 1389}, {0x200, 1457},
};
// The last two ids are far from the rest, and 0x80 and 0x100 have theirs in falling order (1478,
// 1476), so an id cannot be worked out from its bit.
inline constexpr SFlag kSmallWonderFlags[11] = {
    {0x1, 1468},  {0x2, 1469},  {0x4, 1470},  {0x8, 1471},    {0x10, 1473},   {0x20, 1472},
    {0x40, 1474}, {0x80, 1478}, {0x100, 1476}, {0x200, 11477}, {0x400, 11485},
};
inline constexpr SFlag kWonderFlags[14] = {
    {0x1, 1440},  {0x2, 1441},  {0x4, 1442},   {0x8, 1443},   {0x10, 1444},   {0x20, 1445},   {0x40, 1446},
    {0x80, 1450}, {0x100, 1449}, {0x200, 1448}, {0x400, 1447}, {0x800, 1452}, {0x1000, 1453}, {0x2000, 1456},
};

// Defined before kPane, which uses it. Inline variables are initialized in the order of their
// definitions when each source sees them in that order, so the list is complete by the time kPane
// is made.
inline const std::vector<int> kGroup = [] {
    // Only controls without a row in a table are written by hand, among them the second and third
    // category cells, 1399 and 1400. IDC_SELECT is not in the group; kPane names it separately.
    std::vector<int> ids{IDC_GROUP,      IDC_RENAME,         IDC_ORVALEX,   IDC_REQ_IMPROVEMENT, IDC_REQ_ADVANCE,
                         IDC_REQ_GOVT,   IDC_REQ_RESOURCE_1, IDC_REQ_RESOURCE_2, IDC_SPACESHIP_PART, IDC_CATEGORY,
                         1399,           1400,               IDC_OBSOLETE_BY, IDC_DOUBLE_HAPPINESS, IDC_ACTS_AS,
                         IDC_ACTS_AS_CONTINENTAL};
    for (const SRulesNumberField<P>& number : kFields)
    {
        ids.push_back(number.nID);
        ids.push_back(number.nSpinID);
    }
    // Adds the 58 flag boxes. With the 16 ids above and two for each of the 16 numbers, the group
    // has 106.
    for (auto table : {std::span<const SFlag>(kImprovementFlags), std::span<const SFlag>(kCharacteristics),
                       std::span<const SFlag>(kSmallWonderFlags), std::span<const SFlag>(kWonderFlags)})
        for (const SFlag& flag : table)
            ids.push_back(flag.nID);
    return ids;
}();

inline constexpr auto kSpins = RulesSpinRanges(kFields);

// Add and Delete have no control id here, hence the zeros; they are reached through their actions
// in the page's tables. The group and the spin ranges come from the tables above, so they are not
// to be edited here.
inline const SRulesPane kPane{
    .pszPageClass = "CPropPageBuildings",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 320,
    .nPrompt = 321,
    .nRenameCaption = 322,
    .nDuplicate = 327,
    .nNameWidth = kNameWidth,
};
}  // namespace ImprovementsPane
