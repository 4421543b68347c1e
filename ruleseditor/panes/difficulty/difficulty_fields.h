/*
 * Describes the pane as constant tables: twelve number rows, plus a corruption value handled apart
 * because it uses a slider and a worded label. The DIFF_FIELD macro takes one field name and
 * derives both the mirror and its bounds from it, so the two cannot disagree. The group and spin
 * lists are computed from the rows, and kPane hands everything to the shared pane flow.
 */
#pragma once
// The difficulty levels pane's number fields (each one's outlet, control ids, label, section and
// the page's field it exchanges, whose bounds are the page's), in the page's field order, and
// the pane's description for the pane flow, written here once.
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/difficulty/difficulty_page.h"

namespace DifficultyPane {
using P = CPropPageDifficulty;

inline constexpr int IDC_SELECT = 11483;
inline constexpr int IDC_RENAME = 1484;
inline constexpr int IDC_GROUP = 1485;
inline constexpr int IDC_CORRUPTION = 11796;
inline constexpr int IDC_CORRUPTION_LABEL = 1798;
// The box names are the sections the rows below are placed in, so they have to match the boxes of
// the pane's layout.
inline constexpr const char* kCitiesBox = "diff_CitiesBox";
inline constexpr const char* kAIBox = "diff_AIBox";

// clang-format off
#define DIFF_FIELD(FIELD, OUTLET, ID, SPIN, LABEL, BOX) \
    {OUTLET, ID, SPIN, LABEL, BOX, &RulesMirrorAt<&P::m_anValues, P::FIELD>, P::kBounds[P::FIELD].nLow, \
     P::kBounds[P::FIELD].nHigh}
// clang-format on
inline constexpr SRulesNumberField<P> kFields[] = {
    DIFF_FIELD(FIELD_BORN_CONTENT, "diff_BornContent", 1487, 1488, "Content citizens per city ({}):", kCitiesBox),
    DIFF_FIELD(FIELD_TRANS_TIME, "diff_TransTime", 13514, 11515, "Transition time ({}):", kCitiesBox),
    DIFF_FIELD(FIELD_DEF_LAND_UNITS, "diff_DefLandUnits", 11496, 11497, "Defensive land units at start ({}):", kAIBox),
    DIFF_FIELD(FIELD_OFF_LAND_UNITS, "diff_OffLandUnits", 11499, 11500, "Offensive land units at start ({}):", kAIBox),
    DIFF_FIELD(FIELD_START_UNIT_1, "diff_StartUnit1", 11502, 11503, "Extra start units, first kind ({}):", kAIBox),
    DIFF_FIELD(FIELD_START_UNIT_2, "diff_StartUnit2", 13505, 13506, "Extra start units, second kind ({}):", kAIBox),
    DIFF_FIELD(FIELD_FREE_SUPPORT, "diff_FreeSupport", 13511, 13512, "Units supported free ({}):", kAIBox),
    DIFF_FIELD(FIELD_CITY_BONUS, "diff_CityBonus", 13508, 13509, "City bonus ({}):", kCitiesBox),
    DIFF_FIELD(FIELD_BARB_BONUS, "diff_BarbBonus", 1490, 11491, "Barbarian bonus ({}):", kAIBox),
    DIFF_FIELD(FIELD_COST_FACTOR, "diff_CostFactor", 1493, 1494, "Cost factor ({}):", kCitiesBox),
    DIFF_FIELD(FIELD_OPTIMAL_CITIES, "diff_OptimalCities", 13517, 13518, "Optimal number of cities ({}):", kCitiesBox),
    DIFF_FIELD(FIELD_AI_AI_TRADE, "diff_AI_AITrade", 11522, 11523, "Trade rate between computer players ({} %):",
               kAIBox),
};
#undef DIFF_FIELD
// Corruption comes right after the twelve numbers, so its index, 12, equals the row count. A
// number added to the page without a row here stops the build. Only the count is checked, not the
// order or a field listed twice.
static_assert(std::size(kFields) == P::FIELD_CORRUPTION, "a row for each number of the level");

// The slider and its label are named by hand because RulesGroupIDs finds only the controls of
// kFields by itself.
inline constexpr int kLeading[] = {IDC_GROUP, IDC_RENAME, IDC_CORRUPTION, IDC_CORRUPTION_LABEL};
inline constexpr auto kGroup = RulesGroupIDs(kLeading, kFields);
inline constexpr auto kSpins = RulesSpinRanges(kFields);
// The zeros for the Add and Delete ids and the Add caption go with an action table that has
// neither action: levels can be renamed here, but not added or removed.
inline constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageDifficulty",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 0,
    .nPrompt = 345,
    .nRenameCaption = 346,
    .nDuplicate = 347,
    .nNameWidth = P::kNameWidth,
};
}  // namespace DifficultyPane
