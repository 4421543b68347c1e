/*
 * Gathers the action rows, text field rows and stepper lists of the sixteen page functions into
 * three vectors and hands them out as read-only spans. Whichever accessor is called first makes
 * Joined build the lists; later calls read the same object.
 */
#include "ruleseditor/window/rules_controller_tables.h"

#include <vector>

#include "ruleseditor/window/rules_page_tables.h"

namespace {
// Every page keeps its rows beside its pane (panes/<pane>/<pane>_actions.cpp).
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
    &RulesTablesGoods,
    &RulesTablesDifficulty,
    &RulesTablesEras,
};

// The pages' rows, joined once.
struct SJoinedTables
{
    std::vector<SRulesAction> actions;
    std::vector<SRulesTextField> textFields;
    std::vector<SRulesStepperFields> steppers;

    SJoinedTables()
    {
        for (SRulesPageTables (*pfnTables)() : kPageTables)
        {
            const SRulesPageTables page = pfnTables();
            actions.insert(actions.end(), page.actions.begin(), page.actions.end());
            textFields.insert(textFields.end(), page.textFields.begin(), page.textFields.end());
            // Exactly one entry goes in per page, even when a page lists no fields. Only the span
            // is copied, so the field names must outlive this table in the page's own storage.
            steppers.push_back(page.steppers);
        }
    }
};

const SJoinedTables& Joined()
{
    // Nothing changes the vectors after construction, so spans handed out earlier stay valid.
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
