#pragma once
// RulesController: the controller of the rules window "O3EditRules". It is made with the first
// rules sheet and keeps its window, every pane and every control for the rest of the run; a later
// sheet is attached to the same window. It turns the window's control actions into calls of the
// page methods of the same names, typing into the pages' change reports, keeps the steppers
// beside their fields, passes the pages' queries and change reports to the sheet and ends the
// modal run with OK (the window has no Cancel; closing it is OK).
#include <map>
#include <string>

#include "framework/bridge/sheet_controller.h"
#include "platform/cocoa/nscontrol.h"

class CPropSheetRules;

class RulesController : public SheetController, public NSControlTextEditingDelegate
{
public:
    RulesController();
    const char* className() const override { return "RulesController"; }

    CPropSheetRules* Sheet() const;

    // The sheet's, then its current page activated once more.
    void OnInitDialog() override;
    // Every stepper takes its field's number.
    void updateSpinners() override;
    void OnOK(NSObject* sender) override;
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnChanged(WPARAM wParam, LPARAM lParam) override;

    // The pane pop-up's choice: that page becomes the active one.
    void onChangeRulePane(NSObject* sender);
    void controlTextDidChange(const NSNotification& notification) override;

    bool respondsToSelector(const SEL& selector) const override;
    bool performSelector(const SEL& selector, NSObject* sender) override;

protected:
    ~RulesController() override = default;
    void MFCWindowDidLoad() override;

private:
    void updateSpinnersOfPage(int nPage);
    std::map<NSObject*, std::string> m_fieldNames;  // the text fields of the dispatch, by object
};
