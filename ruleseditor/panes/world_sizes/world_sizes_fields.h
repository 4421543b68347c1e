/*
 * Describes the world sizes pane as compile-time tables that the pane's other code reads. Each row
 * of kFields ties an outlet and its control ids to a page member and its limits; the window
 * description, the action tables and the data exchange all walk these rows. kGroup and kSpins are
 * computed from the same rows, and kPane gathers them with the ids and strings for the shared pane
 * flow.
 */
#pragma once
// The world sizes pane's number fields: each one's outlet, control ids, label, section, member,
// range and step, and the pane's description for the pane flow, written here once.
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/world_sizes/world_sizes_page.h"

namespace WorldSizesPane {
using P = CPropPageWorldSize;

inline constexpr int IDC_SELECT = 1123;
inline constexpr int IDC_RENAME = 1124;
inline constexpr int IDC_GROUP = 1127;
// These names are used both by the rows of kFields and by the window's section boxes, which is how
// a field finds its box.
inline constexpr const char* kMapBox = "wsiz_MapBox";
inline constexpr const char* kPlayersBox = "wsiz_PlayersBox";
inline constexpr const char* kResearchBox = "wsiz_ResearchBox";

// The last number of the two map sides is their step: from 16 a click goes to 18, so stepping
// keeps a side even. Typing can still give an odd number, which StoredSide rounds down.
inline constexpr SRulesNumberField<P> kFields[] = {
    {"wsiz_Width", 15015, 1130, "Width ({}):", kMapBox, &RulesMirror<&P::m_nWidth>, P::kMinSide, P::kMaxSide, 2},
    {"wsiz_Height", 13016, 1132, "Height ({}):", kMapBox, &RulesMirror<&P::m_nHeight>, P::kMinSide, P::kMaxSide, 2},
    {"wsiz_NumOrvs", 1018, 1136, "Number of players ({}):", kPlayersBox, &RulesMirror<&P::m_nNumPlayers>,
     P::kMinPlayers, P::kMaxPlayers},
    {"wsiz_OrvDist", 1017, 1134, "Least distance between start places ({}):", kPlayersBox,
     &RulesMirror<&P::m_nDistance>, P::kMinDistance, P::kMaxDistance},
    {"wsiz_NumCities", 11085, 11086, "Number of cities ({}):", kPlayersBox, &RulesMirror<&P::m_nNumCities>,
     P::kMinCities, P::kMaxCities},
    {"wsiz_TechRate", 1019, 13138, "Tech rate ({}):", kResearchBox, &RulesMirror<&P::m_nTechRate>,
     P::kMinTechRate, P::kMaxTechRate},
};

// The controls of the group that are not number fields; RulesGroupIDs joins them with the ids from
// kFields.
inline constexpr int kLeading[] = {IDC_GROUP, IDC_RENAME};
inline constexpr auto kGroup = RulesGroupIDs(kLeading, kFields);
inline constexpr auto kSpins = RulesSpinRanges(kFields);
// The add and delete ids and the add caption are 0 because this list can only be renamed.
inline constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageWorldSize",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 0,
    .nPrompt = 449,
    .nRenameCaption = 450,
    .nDuplicate = 451,
    .nNameWidth = P::kNameWidth,
};
}  // namespace WorldSizesPane
