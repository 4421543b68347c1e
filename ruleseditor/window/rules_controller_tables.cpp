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
    // The citizens' name pop-up and default box have actions of their own spelling.
    RULES_ACTION("onSelchangeRulesCitizensNameCombo:", PAGE_CITIZENS, m_pageCitizens, OnSelchangeRulesCitizensNameCombo,
                 true),
    RULES_ACTION("OnRulesCitizensRenameButton:", PAGE_CITIZENS, m_pageCitizens, OnRulesCitizensRenameButton, false),
    RULES_ACTION("OnRulesCitizensAddButton:", PAGE_CITIZENS, m_pageCitizens, OnRulesCitizensAddButton, false),
    RULES_ACTION("OnRulesCitizensDeleteButton:", PAGE_CITIZENS, m_pageCitizens, OnRulesCitizensDeleteButton, false),
    // The box is put back as it was before the click: the page alone decides its new state.
    {"onRulesCitizensDefaultCheck:", S::PAGE_CITIZENS, false,
     [](S& sheet, NSObject* sender) {
         MFC_Check_Cleanup(sender);
         sheet.m_pageCitizens.OnRulesCitizensDefaultCheck();
     }},
    RULES_MODIFIED("citz", PAGE_CITIZENS, m_pageCitizens, CPropPageCitizens),
    RULES_LIST_ACTIONS(CultureOpinion, PAGE_CULTURE, m_pageCulture),
    RULES_MODIFIED("cult", PAGE_CULTURE, m_pageCulture, CPropPageCulture),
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
    RULES_LIST_ACTIONS(Terrain, PAGE_TERRAIN, m_pageTerrain),
    RULES_MODIFIED("terr", PAGE_TERRAIN, m_pageTerrain, CPropPageTerrain),
    RULES_LIST_ACTIONS(Worldsize, PAGE_WORLD_SIZE, m_pageWorldSize),
};

#define RULES_TEXT(outlet, member, type) {outlet, &Modified<type, &S::member>}

constexpr SRulesTextField kTextFields[] = {
    RULES_TEXT("citzNamePlural", m_pageCitizens, CPropPageCitizens),
    RULES_TEXT("citzOrvalex", m_pageCitizens, CPropPageCitizens),
    RULES_TEXT("citzLuxuries", m_pageCitizens, CPropPageCitizens),
    RULES_TEXT("citzResearch", m_pageCitizens, CPropPageCitizens),
    RULES_TEXT("citzTaxes", m_pageCitizens, CPropPageCitizens),
    RULES_TEXT("cult_Ratio1", m_pageCulture, CPropPageCulture),
    RULES_TEXT("cult_Ratio2", m_pageCulture, CPropPageCulture),
    RULES_TEXT("cult_Propaganda", m_pageCulture, CPropPageCulture),
    RULES_TEXT("cult_Resist1", m_pageCulture, CPropPageCulture),
    RULES_TEXT("cult_Resist2", m_pageCulture, CPropPageCulture),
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
    RULES_TEXT("terr_Orvalex", m_pageTerrain, CPropPageTerrain),
    RULES_TEXT("terr_MovementCost", m_pageTerrain, CPropPageTerrain),
    RULES_TEXT("terr_DefBonus", m_pageTerrain, CPropPageTerrain),
    RULES_TEXT("terr_Food", m_pageTerrain, CPropPageTerrain),
    RULES_TEXT("terr_Shields", m_pageTerrain, CPropPageTerrain),
    RULES_TEXT("terr_Comm", m_pageTerrain, CPropPageTerrain),
    RULES_TEXT("terr_BonusFood", m_pageTerrain, CPropPageTerrain),
    RULES_TEXT("terr_BonusShields", m_pageTerrain, CPropPageTerrain),
    RULES_TEXT("terr_BonusComm", m_pageTerrain, CPropPageTerrain),
};

constexpr const char* kCitizensSteppers[] = {"citzLuxuries", "citzResearch", "citzTaxes"};
constexpr const char* kCultureSteppers[] = {"cult_Ratio1", "cult_Ratio2", "cult_Propaganda", "cult_Resist1",
                                            "cult_Resist2"};
constexpr const char* kGoodsSteppers[] = {"rsrc_Icon", "rsrc_Food", "rsrc_Shields", "rsrc_Comm", "rsrc_Appearance",
                                          "rsrc_Disappearance"};
constexpr const char* kDifficultySteppers[] = {
    "diff_DefLandUnits", "diff_OffLandUnits", "diff_StartUnit1", "diff_StartUnit2",   "diff_FreeSupport",   "diff_CityBonus",
    "diff_TransTime",    "diff_CostFactor",   "diff_AI_AITrade", "diff_BornContent",  "diff_BarbBonus",     "diff_OptimalCities",
};
constexpr const char* kTerrainSteppers[] = {"terr_MovementCost", "terr_DefBonus",  "terr_Food",
                                            "terr_Shields",      "terr_Comm",      "terr_BonusFood",
                                            "terr_BonusShields", "terr_BonusComm"};

const SRulesStepperFields kSteppers[] = {
    {S::PAGE_CITIZENS, kCitizensSteppers},
    {S::PAGE_CULTURE, kCultureSteppers},
    {S::PAGE_GOODS, kGoodsSteppers},
    {S::PAGE_DIFFICULTY, kDifficultySteppers},
    {S::PAGE_TERRAIN, kTerrainSteppers},
};
}  // namespace

namespace {
// The common rows, then those of the pages that keep theirs beside their pane.
struct SJoinedTables
{
    std::vector<SRulesAction> actions{std::begin(kActions), std::end(kActions)};
    std::vector<SRulesTextField> textFields{std::begin(kTextFields), std::end(kTextFields)};
    std::vector<SRulesStepperFields> steppers{std::begin(kSteppers), std::end(kSteppers)};

    SJoinedTables()
    {
        for (SRulesPageTables (*pfnTables)() : {&RulesTablesGeneralSettings, &RulesTablesGovernments, &RulesTablesAdvances, &RulesTablesRaces,
                                                  &RulesTablesUnits, &RulesTablesImprovements, &RulesTablesWorldSizes,
                                                  &RulesTablesExperience, &RulesTablesEspionage, &RulesTablesWorkerJobs})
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
