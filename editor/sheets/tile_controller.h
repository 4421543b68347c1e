#pragma once
// TileController: the window controller of the tile sheet (window "Tile"). Each showing of the
// sheet gets a new controller and a freshly loaded window; the controller lets itself go when
// OK or Cancel ends the showing. The tile pages reach their sheet only through its messages
// (SendMessage), and the controls' actions reach the tile page's handlers.
#include "framework/bridge/sheet_controller.h"

class CPropSheetTile;

class TileController : public SheetController
{
public:
    TileController();

    void OnInitDialog() override;
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnOK(NSObject* sender) override;
    void OnCancel(NSObject* sender) override;
    void OnApply(NSObject* sender) override;
    void tabViewWillSelectTabViewItem(NSTabView* pTabView, NSTabViewItem* pItem) override;

    bool respondsToSelector(const SEL& selector) const override;
    bool performSelector(const SEL& selector, NSObject* sender) override;
    const char* className() const override { return "TileController"; }

    CPropSheetTile* Sheet() const;

protected:
    ~TileController() override;
};
