// The races pane's rows of the rules window's tables and of the control-id table, the text
// fields' made from their rows.
#include <iterator>
#include <vector>

#include "ruleseditor/panes/races/races_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace RacesPane;
// One handler bound to the races page, used both for the general modified action and for typing in
// the text fields, so both report a change the same way.
constexpr auto Changed = &RulesReportChange<CPropPageRaces, &S::m_pageRaces>;

// The action string is made from the method's own name plus a colon, so the two cannot drift
// apart: OnRulesRacesGovernorNeverCheck gives "OnRulesRacesGovernorNeverCheck:".
#define ORV_ACTION(method, name) RULES_PAGE_ACTION(#method ":", PAGE_RACES, m_pageRaces, method, name)

// Action strings here must equal those of the pane's controls. The slider row passes zeros and a
// null pointer, so OnHScroll gets no position or control from this call.
constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesRacesNameCombo:", S::PAGE_RACES, true, &RulesChooseName<P, &S::m_pageRaces, kPane>},
    {"OnRulesRacesRenameButton:", S::PAGE_RACES, false, &RulesRename<P, &S::m_pageRaces, kPane>},
    {"OnRulesRacesAddButton:", S::PAGE_RACES, false, &RulesAdd<P, &S::m_pageRaces, kPane, Race>},
    {"OnRulesRacesDeleteButton:", S::PAGE_RACES, false, &RulesDelete<P, &S::m_pageRaces, kPane>},
    ORV_ACTION(OnRulesRacesGovernorNeverCheck, false),
    ORV_ACTION(OnRulesRacesGovernorOftenCheck, false),
    ORV_ACTION(OnSelchangeRulesRacesAnimationsEraCombo, false),
    {"orv_OnHScroll:", S::PAGE_RACES, false, [](S& sheet, NSObject*) { sheet.m_pageRaces.OnHScroll(0, 0, nullptr); }},
    {"orv_OnModified:", S::PAGE_RACES, false, Changed},
};
#undef ORV_ACTION

// The leader animations are per era and the name lists are no text fields: their own rows.
constexpr SRulesTextField kOwnTextFields[] = {
    {"orv_AnimForward", Changed},
    {"orv_AnimBackward", Changed},
    {"orv_CityNames", Changed},
    {"orv_GreatLeaders", Changed},
};
// A radio group is one named control with several ids: the third argument is the button's place in
// it, so IDC_NOUN_GENDER + 2 is button 2 of orv_Masculine. The ids of a group must therefore stay
// consecutive.
constexpr MFCControlTableRow kControlRows[] = {
    Row(IDC_GREAT_LEADERS, "orv_GreatLeaders"),
    Row(IDC_SELECT, "orv_Select"),
    Row(IDC_RENAME, "orv_Rename"),
    Row(IDC_GROUP, "orv_GroupBox"),
    Row(IDC_CULTURE_GROUP, "orv_CultureGroup"),
    Row(IDC_NOUN_GENDER, "orv_Masculine", 0),
    Row(IDC_NOUN_GENDER + 1, "orv_Masculine", 1),
    Row(IDC_NOUN_GENDER + 2, "orv_Masculine", 2),
    Row(IDC_NOUN_NUMBER, "orv_Singular", 0),
    Row(IDC_NOUN_NUMBER + 1, "orv_Singular", 1),
    Row(IDC_ANIM_ERA, "orv_AnimEra"),
    Row(IDC_ANIM_FORWARD, "orv_AnimForward"),
    Row(IDC_ANIM_BACKWARD, "orv_AnimBackward"),
    Row(IDC_LEADER_GENDER, "orv_Male", 0),
    Row(IDC_LEADER_GENDER + 1, "orv_Male", 1),
    Row(IDC_ALTERNATE_COLOR, "orv_AlternateColor"),
    Row(IDC_DEFAULT_COLOR, "orv_DefaultColor"),
    Row(IDC_CITY_NAMES, "orv_CityNames"),
    Row(IDC_AGGRESSION, "orv_Aggression"),
    Row(IDC_FAVORITE_GOVT, "orv_FavoriteGov"),
    Row(IDC_SHUNNED_GOVT, "orv_ShunnedGov"),
};
}  // namespace

// The typing rows are built on the first call and kept in a static vector, so views of them and of
// kActions remain valid after the return.
SRulesPageTables RulesTablesRaces()
{
    static const std::vector<SRulesTextField> typing = [] {
        std::vector<SRulesTextField> rows;
        // The text fields get their rows from kTexts, so a field added there needs no row here;
        // only the controls outside that table are listed by hand and appended next.
        RulesAppendStringFieldTyping<P>(rows, kTexts, Changed);
        rows.insert(rows.end(), std::begin(kOwnTextFields), std::end(kOwnTextFields));
        return rows;
    }();
    return {kActions, typing, {S::PAGE_RACES, {}}};
}

// Adds to the caller's rows without clearing them, so other panes' rows already there are kept.
// Calling it twice on one vector would enter each row twice.
void RulesAppendControlRowsRaces(std::vector<MFCControlTableRow>& rows)
{
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    // kNationRows is a list of row groups, so each group is appended in turn to give one flat
    // table.
    for (std::span<const MFCControlTableRow> boxes : kNationRows)
        rows.insert(rows.end(), boxes.begin(), boxes.end());
    RulesAppendStringFieldRows<P>(rows, kTexts);
}
