/*
 * Describes the worker jobs pane as compile-time tables that the window layout, the control-id
 * rows and the page's data exchange can share. The field tables tie outlets and control ids to the
 * page's mirror members, and the group and spin lists are derived from them, so a field added to a
 * table reaches those lists too. kPane then gathers the ids and lists for the shared pane flow
 * that activates the page.
 */
#pragma once
// The worker jobs pane's fields (each one's outlet, control ids, label, section, member, range
// or length) and the pane's description for the pane flow, written here once.
#include "ruleseditor/pages/rules_pane_fields.h"
#include "ruleseditor/panes/worker_jobs/worker_jobs_page.h"

namespace WorkerJobsPane {
using P = CPropPageTerraform;

inline constexpr int IDC_SELECT = 13011;
inline constexpr int IDC_RENAME = 11093;
inline constexpr int IDC_GROUP = 11067;
inline constexpr int IDC_PREREQUISITE = 13012;
inline constexpr int IDC_REQUIRED_GOOD_1 = 17015;
inline constexpr int IDC_REQUIRED_GOOD_2 = 15016;
inline constexpr const char* kJobBox = "work_JobBox";

inline constexpr SRulesStringField<P> kTexts[] = {
    {"work_Orvalex", 1632, "Orvalex key:", kJobBox, &RulesMirror<&P::m_strLexKey>, 31},
    {"work_Order", 1636, "Order text:", kJobBox, &RulesMirror<&P::m_strOrder>, 31},
};
// The bounds are the page's own constants, which StoreRecord also clamps to, so control and record
// agree on the range.
inline constexpr SRulesNumberField<P> kFields[] = {
    {"work_Turns", 13013, 17014, "Turns to complete ({}):", kJobBox, &RulesMirror<&P::m_nTurns>, P::kMinTurns,
     P::kMaxTurns},
};

// IDC_SELECT is left out of the group and goes to kPane separately as nSelectID.
inline constexpr int kLeading[] = {IDC_GROUP, IDC_RENAME, IDC_PREREQUISITE, IDC_REQUIRED_GOOD_1, IDC_REQUIRED_GOOD_2};
inline constexpr auto kGroup = RulesGroupIDs(kLeading, kFields, kTexts);
inline constexpr auto kSpins = RulesSpinRanges(kFields);
inline constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageTerraform",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 0,
    .nPrompt = 401,
    .nRenameCaption = 402,
    .nDuplicate = 403,
    .nNameWidth = P::kNameWidth,
};
}  // namespace WorkerJobsPane
