#pragma once
// NSWindowController_MFC: the base of the property sheets' window controllers (SheetController).
// Every hook is an empty default; `tab` and `tabSelect` answer the window's tab view and pane
// pop-up (the outlets "_tab" and "_tabSelect"), and unhandled messages are written to standard
// error.
#include "framework/ui/cocoa_bridge.h"
#include "platform/cocoa/nstabview.h"

class NSWindowController_MFC : public MFCWindowController, public NSTabViewDelegate
{
public:
    explicit NSWindowController_MFC(const std::string& windowNibName);

    void updateSpinners() override {}
    void OnInitDialog() override {}
    void OnOK(NSObject* sender) override {}
    void OnCancel(NSObject* sender) override {}
    void OnApply(NSObject* sender) override {}
    // As the tab view's delegate; the scenario and tile controllers switch pages here.
    void tabViewWillSelectTabViewItem(NSTabView* pTabView, NSTabViewItem* pItem) override {}
    LRESULT OnChanged(WPARAM wParam, LPARAM lParam) override { return 0; }
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam) override { return 0; }
    NSTabView* tab() override;
    NSPopUpButton* tabSelect() override;
    // Writes "Default Controller SendMessage unhandled, type: %d\n"; answers 0.
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    const char* className() const override { return "NSWindowController_MFC"; }

protected:
    ~NSWindowController_MFC() override = default;
};
