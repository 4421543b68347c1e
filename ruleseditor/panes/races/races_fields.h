#pragma once
// The races pane's text fields (each one's outlet, control id, label, section, member and the
// length the record keeps), its other controls' ids and its description for the pane flow,
// written here once; a race's texts are cut to that length on store.
// The leader animations are per era, and the pop-ups, radio groups, the slider, the boxes and the
// name lists keep their own exchange.
#include <span>

#include "framework/bridge/control_table.h"
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/panes/races/races_page.h"

namespace RacesPane {
using P = CPropPageRaces;

// The pane's other controls: their ids, and the control-id rows that name their outlets.
inline constexpr int IDC_GREAT_LEADERS = 1492;
inline constexpr int IDC_SELECT = 1558;
inline constexpr int IDC_RENAME = 1559;
inline constexpr int IDC_GROUP = 1562;
inline constexpr int IDC_CULTURE_GROUP = 1568;
inline constexpr int IDC_NOUN_GENDER = 1570;  // three cells
inline constexpr int IDC_NOUN_NUMBER = 1573;  // two cells
inline constexpr int IDC_ANIM_ERA = 1582;
inline constexpr int IDC_ANIM_FORWARD = 1583;
inline constexpr int IDC_ANIM_BACKWARD = 1584;
inline constexpr int IDC_LEADER_GENDER = 1586;  // two cells
inline constexpr int IDC_ALTERNATE_COLOR = 1600;
inline constexpr int IDC_DEFAULT_COLOR = 1601;
inline constexpr int IDC_CITY_NAMES = 1609;
inline constexpr int IDC_AGGRESSION = 1646;
inline constexpr int IDC_FAVORITE_GOVT = 11611;
inline constexpr int IDC_SHUNNED_GOVT = 11612;

inline constexpr MFCControlTableRow Row(int nID, const char* outlet, int nCell = -1)
{
    return {nID, MFCControllerKind::Rules, outlet, nCell};
}
inline constexpr MFCControlTableRow kFreeTechs[4] = {
    Row(1604, "orv_FreeTech1"), Row(1605, "orv_FreeTech2"), Row(1606, "orv_FreeTech3"), Row(1607, "orv_FreeTech4"),
};
// The flag boxes, bit by bit from 0x1.
inline constexpr MFCControlTableRow kTraits[6] = {
    Row(1590, "orv_Militaristic"), Row(1591, "orv_Commercial"), Row(1592, "orv_Expansionist"),
    Row(1593, "orv_Scientific"),   Row(1594, "orv_Religious"),  Row(1595, "orv_Industrious"),
};
inline constexpr MFCControlTableRow kGovernor[7] = {
    Row(1614, "orv_ManageCitizens"),   Row(11615, "orv_EmphasizeFood"), Row(11616, "orv_EmphasizeShields"),
    Row(1619, "orv_EmphasizeTrade"),   Row(1620, "orv_ManageProduction"), Row(11617, "orv_NoWonders"),
    Row(11618, "orv_NoSmallWonders"),
};
// clang-format off
#define ORV_BUILDS(CATEGORY, NEVER_ID) Row(NEVER_ID, "orv_" CATEGORY "_Never")
inline constexpr MFCControlTableRow kNever[15] = {
    ORV_BUILDS("OffLandUnits", 1664), ORV_BUILDS("DefLandUnits", 1665), ORV_BUILDS("ArtLandUnits", 1666),
    ORV_BUILDS("Settlers", 1670),     ORV_BUILDS("Workers", 1667),      ORV_BUILDS("NavalUnits", 1668),
    ORV_BUILDS("AirUnits", 1669),     ORV_BUILDS("Growth", 1657),       ORV_BUILDS("Production", 1658),
    ORV_BUILDS("Happiness", 1659),    ORV_BUILDS("Science", 1663),      ORV_BUILDS("Wealth", 1660),
    ORV_BUILDS("Trade", 1661),        ORV_BUILDS("Explore", 1662),      ORV_BUILDS("Culture", 1675),
};
#undef ORV_BUILDS
#define ORV_BUILDS(CATEGORY, OFTEN_ID) Row(OFTEN_ID, "orv_" CATEGORY "_Often")
inline constexpr MFCControlTableRow kOften[15] = {
    ORV_BUILDS("OffLandUnits", 1649), ORV_BUILDS("DefLandUnits", 1650), ORV_BUILDS("ArtLandUnits", 1651),
    ORV_BUILDS("Settlers", 1655),     ORV_BUILDS("Workers", 1652),      ORV_BUILDS("NavalUnits", 1653),
    ORV_BUILDS("AirUnits", 1654),     ORV_BUILDS("Growth", 11640),      ORV_BUILDS("Production", 11641),
    ORV_BUILDS("Happiness", 11642),   ORV_BUILDS("Science", 1647),      ORV_BUILDS("Wealth", 11643),
    ORV_BUILDS("Trade", 11644),       ORV_BUILDS("Explore", 11645),     ORV_BUILDS("Culture", 1676),
};
#undef ORV_BUILDS
// clang-format on
// The free-advance pop-ups and the flag boxes, only a playing nation's.
inline constexpr std::span<const MFCControlTableRow> kNationRows[] = {kFreeTechs, kTraits, kGovernor, kNever, kOften};

inline constexpr const char* kNamesBox = "orv_names";
inline constexpr const char* kLeaderBox = "orv_leader";

enum ERaceText
{
    NOUN,
    ADJECTIVE,
    ORVALEX,
    LEADER_TITLE,
    LEADER_NAME,
};
inline constexpr SRulesStringField<P> kTexts[] = {
    {"orv_Noun", 1565, "Noun:", kNamesBox, &RulesMirror<&P::m_strNoun>, 39},
    {"orv_Adjective", 1566, "Adjective:", kNamesBox, &RulesMirror<&P::m_strAdjective>, 39},
    {"orv_Orvalex", 1628, "Orvalex key:", kNamesBox, &RulesMirror<&P::m_strLexKey>, 31},
    {"orv_LeaderTitle", 1578, "Title:", kLeaderBox, &RulesMirror<&P::m_strLeaderTitle>, 23},
    {"orv_LeaderName", 1580, "Name:", kLeaderBox, &RulesMirror<&P::m_strLeaderName>, 31},
};

inline constexpr int kNameWidth = 39;
// Enabled for every race: the names, colours and city names.
inline constexpr int kGroup[] = {
    IDC_GROUP,         IDC_RENAME,          kTexts[NOUN].nID, kTexts[ADJECTIVE].nID, IDC_NOUN_GENDER,
    IDC_NOUN_GENDER + 1, IDC_NOUN_GENDER + 2, IDC_NOUN_NUMBER,  IDC_NOUN_NUMBER + 1,   kTexts[ORVALEX].nID,
    IDC_CITY_NAMES,    IDC_DEFAULT_COLOR,   IDC_ALTERNATE_COLOR,
};
inline constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageRaces",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = {},
    .nAddCaption = 456,
    .nPrompt = 457,
    .nRenameCaption = 458,
    .nDuplicate = 460,
    .nNameWidth = kNameWidth,
};
}  // namespace RacesPane
