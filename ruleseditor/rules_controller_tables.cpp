/*
 * Holds the tables that connect the rules window's controls to the combat experience page. An
 * action row maps a selector to a function that calls the page inside the sheet it is given, and
 * the text field and stepper tables name the controls whose values can be typed or stepped. The
 * three functions at the end hand out views of these constant tables.
 */
#include "ruleseditor/rules_controller_tables.h"

#include "ruleseditor/prop_sheet_rules.h"

namespace {
using S = CPropSheetRules;

// Every text field whose page reports typing as a plain change.
template <class Page, Page S::*pPage>
void Modified(S& sheet, NSObject*)
{
    (sheet.*pPage).OnModified();
}

// The lambda captures nothing, so it converts to a plain function pointer and can stand in a
// constexpr table; the sheet arrives as an argument at each call.
#define RULES_ACTION(selector, page, member, method, name) \
    {selector, S::page, name, [](S& sheet, NSObject*) { sheet.member.method(); }}

constexpr SRulesAction kActions[] = {
    RULES_ACTION("OnSelchangeRulesExperienceNameCombo:", PAGE_EXPERIENCE, m_pageExperience,
                 OnSelchangeRulesExperienceNameCombo, true),
    RULES_ACTION("OnRulesExperienceRenameButton:", PAGE_EXPERIENCE, m_pageExperience, OnRulesExperienceRenameButton,
                 false),
    RULES_ACTION("OnRulesExperienceAddButton:", PAGE_EXPERIENCE, m_pageExperience, OnRulesExperienceAddButton, false),
    RULES_ACTION("OnRulesExperienceDeleteButton:", PAGE_EXPERIENCE, m_pageExperience, OnRulesExperienceDeleteButton,
                 false),
    {"comb_OnModified:", S::PAGE_EXPERIENCE, false, &Modified<CPropPageExperience, &S::m_pageExperience>},
};

// The same two outlets appear in kExperienceSteppers, so a field added to one table usually
// belongs in the other too.
constexpr SRulesTextField kTextFields[] = {
    {"comb_HP", &Modified<CPropPageExperience, &S::m_pageExperience>},
    {"comb_RetreatBonus", &Modified<CPropPageExperience, &S::m_pageExperience>},
};

constexpr const char* kExperienceSteppers[] = {"comb_HP", "comb_RetreatBonus"};

const SRulesStepperFields kSteppers[] = {
    {S::PAGE_EXPERIENCE, kExperienceSteppers},
};
}  // namespace

std::span<const SRulesAction> RulesActions()
{
    return kActions;
}

std::span<const SRulesTextField> RulesTextFields()
{
    return kTextFields;
}

std::span<const SRulesStepperFields> RulesStepperFields()
{
    return kSteppers;
}
