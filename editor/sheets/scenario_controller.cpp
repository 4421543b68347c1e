/*
 * Carries the scenario sheet's traffic between its Cocoa window and its two pages. Clicks arrive
 * in performSelector(), which looks the selector up in two constant tables and calls the matching
 * page handler; typing arrives in controlTextDidChange(), which picks the page by the field's
 * outlet. The pages' messages come the other way, through SendMessage() and QuerySiblings(), and
 * go on to the sheet. After a page handler has run, updateSpinners() sets the steppers from their
 * fields again, since a stepper keeps a number of its own. The sheet is looked up anew on each
 * call and can be null.
 */
#include "editor/sheets/scenario_controller.h"

#include "editor/document/sibling_messages.h"
#include "editor/sheets/prop_sheet_scenario.h"
#include "framework/bridge/resource.h"
#include "framework/ui/button.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstextfield.h"

namespace
{
using ScenarioHandler = void (CPropPageScenario::*)();
using PlayersHandler = void (CPropPagePlayers::*)();

// A pointer to member belongs to one class, so each page needs its own row type and its own table.
struct ScenarioAction
{
    const char* selector;
    ScenarioHandler handler;
};
struct PlayersAction
{
    const char* selector;
    PlayersHandler handler;
};

// performSelector() tries this table before the players' one, so a selector must not stand in
// both; that is why the two OnModified() handlers have different prefixes.
constexpr ScenarioAction kScenarioActions[] = {
    {"scen_OnModified:", &CPropPageScenario::OnModified},
    {"OnChangeScenPropsPlayersEdit:", &CPropPageScenario::OnChangeScenPropsPlayersEdit},
    {"OnSelchangeScenPropsRacesList:", &CPropPageScenario::OnSelchangeScenPropsRacesList},
    {"OnScenPropsVictoryConditionsCheck:", &CPropPageScenario::OnScenPropsVictoryConditionsCheck},
    {"OnScenPropsGameRulesCheck:", &CPropPageScenario::OnScenPropsGameRulesCheck},
};
constexpr PlayersAction kPlayersActions[] = {
    {"play_OnModified:", &CPropPagePlayers::OnModified},
    {"OnSelchangePlyrPropsNumberCombo:", &CPropPagePlayers::OnSelchangePlyrPropsNumberCombo},
    {"OnSelchangePlyrPropsUnitsList:", &CPropPagePlayers::OnSelchangePlyrPropsUnitsList},
    {"OnSelchangePlyrPropsUnitsCombo:", &CPropPagePlayers::OnSelchangePlyrPropsUnitsCombo},
    {"OnChangePlyrPropsUnitCountEdit:", &CPropPagePlayers::OnChangePlyrPropsUnitCountEdit},
    {"OnSelchangePlyrPropsRaceCombo:", &CPropPagePlayers::OnSelchangePlyrPropsRaceCombo},
    {"OnPlyrPropsHumanCheck:", &CPropPagePlayers::OnPlyrPropsHumanCheck},
    {"OnPlyrPropsDefaultsCheck:", &CPropPagePlayers::OnPlyrPropsDefaultsCheck},
};

// The steppers and their fields: a step sets the field and counts as typing in it.
struct StepperField
{
    const char* stepper;
    const char* field;
};
constexpr StepperField kSteppers[] = {
    {"scen_NumPlayersSpin", "scen_NumPlayers"},
    {"play_TreasurySpin", "play_Treasury"},
    {"play_UnitCountSpin", "play_UnitCount"},
};
// The steppers share this one action; performSelector() tells them apart by the sender.
constexpr const char kStepperAction[] = "OnStep:";
}  // namespace

ScenarioController::ScenarioController() : SheetController("O3EditScenario", false, MFCControllerKind::Scenario) {}

ScenarioController::~ScenarioController() = default;

CPropSheetScenario* ScenarioController::Sheet() const
{
    // Null when there is no dialog or it is of another class, so callers test the result before
    // use.
    return dynamic_cast<CPropSheetScenario*>(MFCDialog());
}

void ScenarioController::OnInitDialog()
{
    if (CPropSheetScenario* pSheet = Sheet())
        pSheet->OnInitDialog();
    // Comes after the sheet's own set-up, so that the steppers start from the numbers the fields
    // hold by then.
    updateSpinners();
}

void ScenarioController::updateSpinners()
{
    for (const StepperField& pair : kSteppers)
    {
        auto* pStepper = outlet<NSStepper>(pair.stepper);
        auto* pField = outlet<NSTextField>(pair.field);
        // Without this a step would go on from the stepper's old number: with 500 typed as the
        // treasury and the stepper still at 0, one step of 10 would put 10 in the field instead of
        // 510.
        if (pStepper != nullptr && pField != nullptr)
            pStepper->setIntValue(pField->intValue());
    }
}

LRESULT ScenarioController::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    CPropSheetScenario* pSheet = Sheet();
    if (pSheet == nullptr)
        return 0;
    switch (message)
    {
    case SHEETMSG_HASCUSTOMPLAYERDATA:
        return pSheet->OnHasCustomPlayerData(UINT(wParam), lParam);
    case SHEETMSG_HASMAP:
        return pSheet->OnHasMap(UINT(wParam), lParam);
    case SHEETMSG_MODIFIED:
        return pSheet->OnModified(UINT(wParam), lParam);
    case SHEETMSG_PREPAREUNDO:
        return pSheet->OnPrepareUndo(UINT(wParam), lParam);
    default:
        return UnhandledMessage(message);
    }
}

LRESULT ScenarioController::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    CPropSheetScenario* pSheet = Sheet();
    return pSheet != nullptr ? pSheet->OnQuerySiblings(UINT(wParam), lParam) : 0;
}

void ScenarioController::OnOK(NSObject*)
{
    // Keep this call last: the controller lets itself go once the showing has ended.
    EndShowing(1, true);
}

void ScenarioController::OnCancel(NSObject*)
{
    EndShowing(2, false);
}

void ScenarioController::OnApply(NSObject*)
{
    ApplyActivePage();
}

void ScenarioController::tabViewWillSelectTabViewItem(NSTabView* pTabView, NSTabViewItem* pItem)
{
    ActivateTabPage(pTabView, pItem);
}

void ScenarioController::controlTextDidChange(const NSNotification& notification)
{
    CPropSheetScenario* pSheet = Sheet();
    if (pSheet == nullptr)
        return;
    NSObject* pField = notification.object;
    // A null object would compare equal to an outlet that was not found, so it has to be turned
    // away before the comparisons below.
    if (pField == nullptr)
        return;
    // Fields are told apart by outlet, so a new text field needs a branch here. The number of
    // players is only marked as modified while typing: for "12" the first key gives 1, and passing
    // that on at once would tell the players page of a one-player game.
    if (pField == outlet("scen_Title") || pField == outlet("scen_Description"))
        pSheet->GetScenarioPage().OnModified();
    else if (pField == outlet("scen_NumPlayers"))
        pSheet->GetScenarioPage().OnModified();  // told to the players when editing ends
    else if (pField == outlet("play_Treasury") || pField == outlet("play_LeaderName"))
        pSheet->GetPlayersPage().OnModified();
    else if (pField == outlet("play_UnitCount"))
        pSheet->GetPlayersPage().OnChangePlyrPropsUnitCountEdit();
    else
    {
        UnknownTextField();
        return;
    }
    updateSpinners();
}

bool ScenarioController::selectionShouldChangeInTableView(NSTableView* table)
{
    return table != nullptr && table->isEnabled();
}

bool ScenarioController::tableViewShouldSelectRow(NSTableView* table, NSInteger)
{
    return table != nullptr && table->isEnabled();
}

bool ScenarioController::respondsToSelector(const SEL& selector) const
{
    // Has to accept the same selectors as performSelector(): one missing here is reported as not
    // handled although the code for it exists.
    return FindAction<ScenarioAction>(kScenarioActions, selector) != nullptr || FindAction<PlayersAction>(kPlayersActions, selector) != nullptr ||
           selector == kStepperAction || selector == "OnChangePane:" ||
           SheetController::respondsToSelector(selector);
}

bool ScenarioController::performSelector(const SEL& selector, NSObject* sender)
{
    CPropSheetScenario* pSheet = Sheet();
    if (const ScenarioAction* pAction = FindAction<ScenarioAction>(kScenarioActions, selector))
    {
        if (pSheet != nullptr)
            (pSheet->GetScenarioPage().*(pAction->handler))();
        updateSpinners();
        // The selector is known even when there is no sheet to act on, so it counts as handled and
        // does not go on to the base class.
        return true;
    }
    if (const PlayersAction* pAction = FindAction<PlayersAction>(kPlayersActions, selector))
    {
        // The human box is decided by its state before the click: the click is taken back first.
        if (selector == "OnPlyrPropsHumanCheck:")
            MFC_Check_Cleanup(sender);
        if (pSheet != nullptr)
            (pSheet->GetPlayersPage().*(pAction->handler))();
        // The handlers set fields (a player's treasury, a unit's count): the steppers follow.
        updateSpinners();
        return true;
    }
    if (selector == kStepperAction)
    {
        for (const StepperField& pair : kSteppers)
        {
            if (sender != outlet(pair.stepper))
                continue;
            if (auto* pField = outlet<NSTextField>(pair.field))
            {
                // The field must take the number first. updateSpinners() copies from field to
                // stepper, so with the old number still in the field it would undo the step.
                pField->takeIntValueFrom(sender);
                // A step is a whole number at once: the players hear of it now.
                if (pSheet != nullptr && pField == outlet("scen_NumPlayers"))
                {
                    pSheet->GetScenarioPage().OnChangeScenPropsPlayersEdit();
                    updateSpinners();
                    continue;
                }
                // Cocoa sends this notification for typing, not for a value set by code, so it is
                // made by hand. A unit count stepped from 3 to 4 thus reaches
                // OnChangePlyrPropsUnitCountEdit() by the same branch as a typed 4.
                NSNotification notification;
                notification.name = "NSControlTextDidChangeNotification";
                notification.object = pField;
                controlTextDidChange(notification);
            }
        }
        return true;
    }
    if (selector == "OnChangePane:")
    {
        // The item's index is used directly as the page index, so the pop-up has to list the pages
        // in the sheet's order.
        if (pSheet != nullptr)
            if (auto* pPopUp = nsCast<NSPopUpButton>(sender))
                pSheet->SetActivePage(int(pPopUp->indexOfSelectedItem()));
        return true;
    }
    return SheetController::performSelector(selector, sender);
}
