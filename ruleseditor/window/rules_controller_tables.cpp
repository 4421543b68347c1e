#include "ruleseditor/window/rules_controller_tables.h"

#include <iterator>
#include <vector>

#include "framework/ui/button.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;

// Every text field whose page reports typing as a plain change.
template <class Page, Page S::*pPage>
void Modified(S& sheet, NSObject*)
{
    (sheet.*pPage).OnModified();
}

#define RULES_ACTION(selector, page, member, method, name) \
    {selector, S::page, name, [](S& sheet, NSObject*) { sheet.member.method(); }}

// The name pop-up and the three list buttons of a page, named by the page's word.
#define RULES_LIST_ACTIONS(word, page, member)                                                        \
    RULES_ACTION("OnSelchangeRules" #word "NameCombo:", page, member, OnSelchangeRules##word##NameCombo, true), \
        RULES_ACTION("OnRules" #word "RenameButton:", page, member, OnRules##word##RenameButton, false),         \
        RULES_ACTION("OnRules" #word "AddButton:", page, member, OnRules##word##AddButton, false),               \
        RULES_ACTION("OnRules" #word "DeleteButton:", page, member, OnRules##word##DeleteButton, false)

#define RULES_MODIFIED(prefix, page, member, type) {prefix "_OnModified:", S::page, false, &Modified<type, &S::member>}

constexpr SRulesAction kActions[] = {
    RULES_LIST_ACTIONS(Eras, PAGE_ERAS, m_pageEras),
    RULES_ACTION("OnRulesErasResearcherCheck:", PAGE_ERAS, m_pageEras, OnRulesErasResearcherCheck, false),
    RULES_MODIFIED("era", PAGE_ERAS, m_pageEras, CPropPageEras),
    RULES_LIST_ACTIONS(Goods, PAGE_GOODS, m_pageGoods),
    RULES_ACTION("OnRulesGoodsCategoryRadio:", PAGE_GOODS, m_pageGoods, OnRulesGoodsCategoryRadio, false),
    RULES_MODIFIED("rsrc", PAGE_GOODS, m_pageGoods, CPropPageGoods),
    RULES_LIST_ACTIONS(DifficultyLevels, PAGE_DIFFICULTY, m_pageDifficulty),
    RULES_MODIFIED("diff", PAGE_DIFFICULTY, m_pageDifficulty, CPropPageDifficulty),
    {"diff_OnHScroll:", S::PAGE_DIFFICULTY, false,
     [](S& sheet, NSObject*) { sheet.m_pageDifficulty.OnHScroll(0, 0, nullptr); }},
    RULES_LIST_ACTIONS(Worldsize, PAGE_WORLD_SIZE, m_pageWorldSize),
};

#define RULES_TEXT(outlet, member, type) {outlet, &Modified<type, &S::member>}

constexpr SRulesTextField kTextFields[] = {
    RULES_TEXT("era_Orvalex", m_pageEras, CPropPageEras),
    RULES_TEXT("era_Researcher1", m_pageEras, CPropPageEras),
    RULES_TEXT("era_Researcher2", m_pageEras, CPropPageEras),
    RULES_TEXT("era_Researcher3", m_pageEras, CPropPageEras),
    RULES_TEXT("era_Researcher4", m_pageEras, CPropPageEras),
    RULES_TEXT("era_Researcher5", m_pageEras, CPropPageEras),
    RULES_TEXT("rsrc_Orvalex", m_pageGoods, CPropPageGoods),
    RULES_TEXT("rsrc_Food", m_pageGoods, CPropPageGoods),
    RULES_TEXT("rsrc_Shields", m_pageGoods, CPropPageGoods),
    RULES_TEXT("rsrc_Comm", m_pageGoods, CPropPageGoods),
    RULES_TEXT("rsrc_Appearance", m_pageGoods, CPropPageGoods),
    RULES_TEXT("rsrc_Disappearance", m_pageGoods, CPropPageGoods),
    {"rsrc_Icon", [](S& sheet, NSObject*) { sheet.m_pageGoods.OnChangeRulesGoodsIconEdit(); }},
    // Every number of the level reports its typing; the born-content field too, whose typing
    // would otherwise reach the record unreported and leave the document unmodified.
    RULES_TEXT("diff_DefLandUnits", m_pageDifficulty, CPropPageDifficulty),
    RULES_TEXT("diff_OffLandUnits", m_pageDifficulty, CPropPageDifficulty),
    RULES_TEXT("diff_StartUnit1", m_pageDifficulty, CPropPageDifficulty),
    RULES_TEXT("diff_StartUnit2", m_pageDifficulty, CPropPageDifficulty),
    RULES_TEXT("diff_FreeSupport", m_pageDifficulty, CPropPageDifficulty),
    RULES_TEXT("diff_CityBonus", m_pageDifficulty, CPropPageDifficulty),
    RULES_TEXT("diff_TransTime", m_pageDifficulty, CPropPageDifficulty),
    RULES_TEXT("diff_CostFactor", m_pageDifficulty, CPropPageDifficulty),
    RULES_TEXT("diff_AI_AITrade", m_pageDifficulty, CPropPageDifficulty),
    RULES_TEXT("diff_BarbBonus", m_pageDifficulty, CPropPageDifficulty),
    RULES_TEXT("diff_OptimalCities", m_pageDifficulty, CPropPageDifficulty),
    RULES_TEXT("diff_BornContent", m_pageDifficulty, CPropPageDifficulty),
    RULES_TEXT("diff_CorruptionLabel", m_pageDifficulty, CPropPageDifficulty),
};

constexpr const char* kGoodsSteppers[] = {"rsrc_Icon", "rsrc_Food", "rsrc_Shields", "rsrc_Comm", "rsrc_Appearance",
                                          "rsrc_Disappearance"};
constexpr const char* kDifficultySteppers[] = {
    "diff_DefLandUnits", "diff_OffLandUnits", "diff_StartUnit1", "diff_StartUnit2",   "diff_FreeSupport",   "diff_CityBonus",
    "diff_TransTime",    "diff_CostFactor",   "diff_AI_AITrade", "diff_BornContent",  "diff_BarbBonus",     "diff_OptimalCities",
};

const SRulesStepperFields kSteppers[] = {
    {S::PAGE_GOODS, kGoodsSteppers},
    {S::PAGE_DIFFICULTY, kDifficultySteppers},
};
}  // namespace

namespace {
// The pages that keep their rows beside their pane.
constexpr SRulesPageTables (*kPageTables[])() = {
    &RulesTablesGeneralSettings,
    &RulesTablesGovernments,
    &RulesTablesAdvances,
    &RulesTablesRaces,
    &RulesTablesUnits,
    &RulesTablesImprovements,
    &RulesTablesWorldSizes,
    &RulesTablesExperience,
    &RulesTablesEspionage,
    &RulesTablesWorkerJobs,
    &RulesTablesCulture,
    &RulesTablesCitizens,
    &RulesTablesTerrain,
};

// The common rows, then those of the pages that keep theirs beside their pane.
struct SJoinedTables
{
    std::vector<SRulesAction> actions{std::begin(kActions), std::end(kActions)};
    std::vector<SRulesTextField> textFields{std::begin(kTextFields), std::end(kTextFields)};
    std::vector<SRulesStepperFields> steppers{std::begin(kSteppers), std::end(kSteppers)};

    SJoinedTables()
    {
        for (SRulesPageTables (*pfnTables)() : kPageTables)
        {
            const SRulesPageTables page = pfnTables();
            actions.insert(actions.end(), page.actions.begin(), page.actions.end());
            textFields.insert(textFields.end(), page.textFields.begin(), page.textFields.end());
            steppers.push_back(page.steppers);
        }
    }
};

const SJoinedTables& Joined()
{
    static const SJoinedTables tables;
    return tables;
}
}  // namespace

std::span<const SRulesAction> RulesActions()
{
    return Joined().actions;
}

std::span<const SRulesTextField> RulesTextFields()
{
    return Joined().textFields;
}

std::span<const SRulesStepperFields> RulesStepperFields()
{
    return Joined().steppers;
}
