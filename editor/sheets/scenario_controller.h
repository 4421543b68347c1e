#pragma once
// ScenarioController: the window controller of the scenario sheet (window "O3EditScenario", a
// tab for the scenario page and one for the players page). Each showing gets a new controller
// and a freshly loaded window; the controller lets itself go when OK or Cancel ends the showing.
// The pages' sheet messages and sibling queries reach the sheet through it, and the controls'
// actions and typing reach the pages' handlers.
#include "framework/bridge/sheet_controller.h"
#include "platform/cocoa/nscontrol.h"
#include "platform/cocoa/nstableview.h"

class CPropSheetScenario;

class ScenarioController : public SheetController,
                           public NSControlTextEditingDelegate,
                           public NSTableViewDelegate
{
public:
    ScenarioController();

    void OnInitDialog() override;
    // The steppers take their fields' numbers.
    void updateSpinners() override;
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam) override;

    void OnOK(NSObject* sender) override;
    void OnCancel(NSObject* sender) override;
    void OnApply(NSObject* sender) override;
    void tabViewWillSelectTabViewItem(NSTabView* pTabView, NSTabViewItem* pItem) override;

    // Typing in a field: the page that owns it learns of the change (the counts as their edits).
    void controlTextDidChange(const NSNotification& notification) override;
    // The lists take clicks only while enabled.
    bool selectionShouldChangeInTableView(NSTableView* table) override;
    bool tableViewShouldSelectRow(NSTableView* table, NSInteger row) override;

    bool respondsToSelector(const SEL& selector) const override;
    bool performSelector(const SEL& selector, NSObject* sender) override;
    const char* className() const override { return "ScenarioController"; }

    CPropSheetScenario* Sheet() const;

protected:
    ~ScenarioController() override;
};
