/*
 * Connects the rules window's controls to whichever sheet is attached, using tables that pair
 * outlets and selectors with calls on the sheet. An edit or action is looked up in its table and
 * carried out, and then steppers are reloaded from their fields. Edits are recognised through a
 * map filled when the window loads, so that step has to come before any typing. The sheet is
 * fetched again for each event, and without one the call does nothing to the rules.
 */
#include "ruleseditor/window/rules_controller.h"

#include <cstring>

#include "framework/core/trace.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstextfield.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"
#include "ruleseditor/window/rules_controller_tables.h"

// The rules window lists its panes in a pop-up beside the tab view, and stays for the run.
RulesController::RulesController() : SheetController("O3EditRules", true, MFCControllerKind::None) {}

CPropSheetRules* RulesController::Sheet() const
{
    // Null when no dialog is attached or it is not a rules sheet, so every caller tests the
    // result.
    return dynamic_cast<CPropSheetRules*>(MFCDialog());
}

void RulesController::MFCWindowDidLoad()
{
    // Edits arrive with the field object, not its name; this map leads back to the outlet name.
    // Outlets the window lacks get no entry.
    m_fieldNames.clear();
    for (const SRulesTextField& field : RulesTextFields())
        if (NSObject* pField = outlet(field.outlet))
            m_fieldNames[pField] = field.outlet;
}

void RulesController::OnInitDialog()
{
    if (CPropSheetRules* pSheet = Sheet())
    {
        pSheet->OnInitDialog();
        pSheet->SetActivePage(pSheet->GetActiveIndex());
    }
}

void RulesController::updateSpinnersOfPage(int nPage)
{
    for (const SRulesStepperFields& page : RulesStepperFields())
    {
        // A negative page number selects every page.
        if (nPage >= 0 && page.nPage != nPage)
            continue;
        for (const char* pszField : page.fields)
        {
            NSTextField* pField = outlet<NSTextField>(pszField);
            // Steppers are found by naming rule: a field outlet "cost" would pair with "costSpin".
            // Renaming one without the other silently breaks the pair, since a missing partner is
            // skipped.
            NSStepper* pStepper = outlet<NSStepper>(std::string(pszField) + "Spin");
            if (pField != nullptr && pStepper != nullptr)
                pStepper->setIntValue(pField->intValue());
        }
    }
}

void RulesController::updateSpinners()
{
    updateSpinnersOfPage(-1);
}

void RulesController::OnOK(NSObject*)
{
    EndShowing(1, true);
}

LRESULT RulesController::QuerySiblings(WPARAM wParam, LPARAM lParam)
{
    CPropSheetRules* pSheet = Sheet();
    // Answers 0 when no sheet is attached.
    return pSheet != nullptr ? pSheet->QuerySiblings(static_cast<UINT>(wParam), lParam) : 0;
}

LRESULT RulesController::OnChanged(WPARAM wParam, LPARAM lParam)
{
    CPropSheetRules* pSheet = Sheet();
    return pSheet != nullptr ? pSheet->OnChanged(static_cast<UINT>(wParam), lParam) : 0;
}

void RulesController::onChangeRulePane(NSObject* sender)
{
    NSPopUpButton* pPopUp = nsCast<NSPopUpButton>(sender);
    // A sender that is not a pop-up falls back to the window's own pane pop-up.
    if (pPopUp == nullptr)
        pPopUp = tabSelect();
    CPropSheetRules* pSheet = Sheet();
    if (pPopUp == nullptr || pSheet == nullptr)
        return;
    // The item index is used directly as the page number, so the pop-up's items must keep the
    // order of the sheet's pages. With nothing selected the index is -1, which the range test
    // rejects.
    const int nPage = static_cast<int>(pPopUp->indexOfSelectedItem());
    if (nPage >= 0 && nPage < pSheet->GetPageCount())
        pSheet->SetActivePage(nPage);
}

void RulesController::controlTextDidChange(const NSNotification& notification)
{
    auto it = m_fieldNames.find(notification.object);
    CPropSheetRules* pSheet = Sheet();
    // Tested before the sheet, so an unlisted field is reported even when no sheet is attached.
    if (it == m_fieldNames.end())
    {
        UnknownTextField();
        return;
    }
    if (pSheet == nullptr)
        return;
    for (const SRulesTextField& field : RulesTextFields())
    {
        if (it->second != field.outlet)
            continue;
        if (std::strcmp(field.outlet, "rsrc_Icon") == 0)
            if (NSControl* pControl = nsCast<NSControl>(notification.object))
                TRACE("RulesController: the icon field holds %d\n", pControl->intValue());
        field.call(*pSheet, notification.object);
        // The arrows go on from what was typed (and from what the typing made other fields show).
        updateSpinners();
        // The first row with this outlet handles the edit; a second row for the same outlet would
        // never run.
        return;
    }
}

bool RulesController::respondsToSelector(const SEL& selector) const
{
    if (selector == "onChangeRulePane:")
        return true;
    // Has to accept the same selectors as performSelector, which searches the same table.
    for (const SRulesAction& action : RulesActions())
        if (selector == action.selector)
            return true;
    return SheetController::respondsToSelector(selector);
}

bool RulesController::performSelector(const SEL& selector, NSObject* sender)
{
    if (selector == "onChangeRulePane:")
    {
        onChangeRulePane(sender);
        return true;
    }
    for (const SRulesAction& action : RulesActions())
    {
        // Table rows are tried in order and the first match ends the search.
        if (selector != action.selector)
            continue;
        // The sender may go with what the handler does (a table refilled, a dialog shown).
        retain();
        if (CPropSheetRules* pSheet = Sheet())
        {
            action.call(*pSheet, sender);
            // Not only a name pop-up changes what the page's fields show: a pop-up that picks
            // which value a field holds, or a record added or deleted, does too.
            updateSpinnersOfPage(action.nPage);
        }
        release();
        // The selector counts as handled even without a sheet, so it does not reach the base
        // class.
        return true;
    }
    return SheetController::performSelector(selector, sender);
}
