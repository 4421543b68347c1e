#include "editor/sheets/scenario_controller.h"

#include <cstdio>

#include "editor/document/sibling_messages.h"
#include "editor/sheets/prop_sheet_scenario.h"
#include "framework/bridge/resource.h"
#include "framework/ui/button.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstextfield.h"

namespace
{
using ScenarioHandler = void (CPropPageScenario::*)();
using PlayersHandler = void (CPropPagePlayers::*)();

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
constexpr const char kStepperAction[] = "OnStep:";

template <class Action, size_t N>
const Action* FindAction(const Action (&table)[N], const SEL& selector)
{
    for (const Action& action : table)
        if (selector == action.selector)
            return &action;
    return nullptr;
}
}  // namespace

ScenarioController::ScenarioController() : NSWindowController_MFC("O3EditScenario") {}

ScenarioController::~ScenarioController() = default;

CPropSheetScenario* ScenarioController::Sheet() const
{
    return dynamic_cast<CPropSheetScenario*>(MFCDialog());
}

void ScenarioController::attachToMFC(CWnd* pDialog)
{
    MFCWindowController::attachToMFC(pDialog);
    if (CPropertySheet* pSheet = dynamic_cast<CPropertySheet*>(pDialog))
    {
        pSheet->SetPopUpFlag(FALSE);
        pSheet->m_hWnd = MFC_HandleFromObject(this);
    }
}

void ScenarioController::detachFromMFC()
{
    if (CPropertySheet* pSheet = dynamic_cast<CPropertySheet*>(MFCDialog()))
        pSheet->m_hWnd = nullptr;
    // The global holds the one reference: the next showing makes a new controller and window.
    if (gScenarioController == this)
    {
        gScenarioController = nullptr;
        autorelease();
    }
}

void ScenarioController::OnInitDialog()
{
    if (CPropSheetScenario* pSheet = Sheet())
        pSheet->OnInitDialog();
    updateSpinners();
}

void ScenarioController::updateSpinners()
{
    for (const StepperField& pair : kSteppers)
    {
        auto* pStepper = outlet<NSStepper>(pair.stepper);
        auto* pField = outlet<NSTextField>(pair.field);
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
        std::fprintf(stderr, "Scenario Controller SendMessage unhandled, type: %d\n", int(message));
        return 0;
    }
}

LRESULT ScenarioController::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    CPropSheetScenario* pSheet = Sheet();
    return pSheet != nullptr ? pSheet->OnQuerySiblings(UINT(wParam), lParam) : 0;
}

void ScenarioController::OnOK(NSObject*)
{
    NSApp()->stopModalWithCode(1);
    if (CPropSheetScenario* pSheet = Sheet())
        pSheet->OnOK();
    detachFromMFC();
}

void ScenarioController::OnCancel(NSObject*)
{
    NSApp()->stopModalWithCode(2);
    if (CPropSheetScenario* pSheet = Sheet())
        pSheet->OnCancel();
    detachFromMFC();
}

void ScenarioController::OnApply(NSObject*)
{
    if (CPropSheetScenario* pSheet = Sheet())
        if (CPropertyPage* pPage = pSheet->GetActivePage())
            pPage->OnOK();
}

void ScenarioController::tabViewWillSelectTabViewItem(NSTabView* pTabView, NSTabViewItem* pItem)
{
    if (CPropSheetScenario* pSheet = Sheet())
        pSheet->SetActivePage_MFC(int(pTabView->indexOfTabViewItem(pItem)));
}

void ScenarioController::controlTextDidChange(const NSNotification& notification)
{
    CPropSheetScenario* pSheet = Sheet();
    if (pSheet == nullptr)
        return;
    NSObject* pField = notification.object;
    if (pField == nullptr)
        return;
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
        std::fputs("text filed was changed, unknown item\n", stderr);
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
    return FindAction(kScenarioActions, selector) != nullptr || FindAction(kPlayersActions, selector) != nullptr ||
           selector == kStepperAction || selector == "OnChangePane:" ||
           NSWindowController_MFC::respondsToSelector(selector);
}

bool ScenarioController::performSelector(const SEL& selector, NSObject* sender)
{
    CPropSheetScenario* pSheet = Sheet();
    if (const ScenarioAction* pAction = FindAction(kScenarioActions, selector))
    {
        if (pSheet != nullptr)
            (pSheet->GetScenarioPage().*(pAction->handler))();
        updateSpinners();
        return true;
    }
    if (const PlayersAction* pAction = FindAction(kPlayersActions, selector))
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
                pField->takeIntValueFrom(sender);
                // A step is a whole number at once: the players hear of it now.
                if (pSheet != nullptr && pField == outlet("scen_NumPlayers"))
                {
                    pSheet->GetScenarioPage().OnChangeScenPropsPlayersEdit();
                    updateSpinners();
                    continue;
                }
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
        if (pSheet != nullptr)
            if (auto* pPopUp = nsCast<NSPopUpButton>(sender))
                pSheet->SetActivePage(int(pPopUp->indexOfSelectedItem()));
        return true;
    }
    return NSWindowController_MFC::performSelector(selector, sender);
}
