#include "editor/sheets/tile_controller.h"

#include <cstdio>
#include <cstring>

#include "editor/document/sibling_messages.h"
#include "editor/sheets/prop_sheet_tile.h"
#include "framework/bridge/resource.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nspopupbutton.h"

namespace
{
using TileHandler = void (CPropPageTile::*)();
struct TileAction
{
    const char* selector;
    TileHandler handler;
};
constexpr TileAction kTileActions[] = {
    {"tile_OnModified:", &CPropPageTile::OnModified},
    {"OnSelchangeTileTileGoodCombo:", &CPropPageTile::OnSelchangeTileTileGoodCombo},
    {"OnSelchangeTileTileBarbCombo:", &CPropPageTile::OnSelchangeTileTileBarbCombo},
    {"OnSelchangeTileTileSlocCombo:", &CPropPageTile::OnSelchangeTileTileSlocCombo},
    {"OnTileTileIrrigationCheck:", &CPropPageTile::OnTileTileIrrigationCheck},
    {"OnTileTileMineCheck:", &CPropPageTile::OnTileTileMineCheck},
    {"OnTileTileRoadCheck:", &CPropPageTile::OnTileTileRoadCheck},
    {"OnTileTileRailroadCheck:", &CPropPageTile::OnTileTileRailroadCheck},
    {"OnTileTileFortressCheck:", &CPropPageTile::OnTileTileFortressCheck},
    {"OnTileTileGoodyCheck:", &CPropPageTile::OnTileTileGoodyCheck},
    {"OnTileTilePollutionCheck:", &CPropPageTile::OnTileTilePollutionCheck},
};

const TileAction* FindTileAction(const SEL& selector)
{
    for (const TileAction& action : kTileActions)
        if (selector == action.selector)
            return &action;
    return nullptr;
}
}  // namespace

TileController::TileController() : MFCWindowController("Tile") {}

TileController::~TileController() = default;

CPropSheetTile* TileController::Sheet() const
{
    return dynamic_cast<CPropSheetTile*>(MFCDialog());
}

void TileController::attachToMFC(CWnd* pDialog)
{
    MFCWindowController::attachToMFC(pDialog);
    if (CPropertySheet* pSheet = dynamic_cast<CPropertySheet*>(pDialog))
    {
        pSheet->SetPopUpFlag(FALSE);
        pSheet->m_hWnd = MFC_HandleFromObject(this);
    }
}

void TileController::detachFromMFC()
{
    if (CPropertySheet* pSheet = dynamic_cast<CPropertySheet*>(MFCDialog()))
        pSheet->m_hWnd = nullptr;
    // The global holds the one reference: the next showing makes a new controller and window.
    if (gTileController == this)
    {
        gTileController = nullptr;
        autorelease();
    }
}

void TileController::OnInitDialog()
{
    if (CPropSheetTile* pSheet = Sheet())
        pSheet->OnInitDialog();
}

NSTabView* TileController::tab()
{
    return outlet<NSTabView>("_tab");
}

LRESULT TileController::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    CPropSheetTile* pSheet = Sheet();
    if (pSheet == nullptr)
        return 0;
    switch (message)
    {
    case SHEETMSG_PREPAREUNDO:
        return pSheet->OnPrepareUndo(UINT(wParam), lParam);
    case SHEETMSG_MODIFIED:
        return pSheet->OnModified(UINT(wParam), lParam);
    case SIBMSG_GETDATA:
        return pSheet->OnRetrieveItem(UINT(wParam), lParam);
    default:
        std::fprintf(stderr, "Tile Controller SendMessage unhandled, type: %d\n", int(message));
        return 0;
    }
}

void TileController::OnOK(NSObject*)
{
    NSApp()->stopModalWithCode(1);
    if (CPropSheetTile* pSheet = Sheet())
        pSheet->OnOK();
    detachFromMFC();
}

void TileController::OnCancel(NSObject*)
{
    NSApp()->stopModalWithCode(2);
    if (CPropSheetTile* pSheet = Sheet())
        pSheet->OnCancel();
    detachFromMFC();
}

void TileController::OnApply(NSObject*)
{
    if (CPropSheetTile* pSheet = Sheet())
        if (CPropertyPage* pPage = pSheet->CPropertySheet::GetActivePage())
            pPage->OnOK();
}

void TileController::tabViewWillSelectTabViewItem(NSTabView* pTabView, NSTabViewItem* pItem)
{
    if (CPropSheetTile* pSheet = Sheet())
        pSheet->SetActivePage_MFC(int(pTabView->indexOfTabViewItem(pItem)));
}

bool TileController::respondsToSelector(const SEL& selector) const
{
    return FindTileAction(selector) != nullptr || selector == "OnChangePane:" ||
           MFCWindowController::respondsToSelector(selector);
}

bool TileController::performSelector(const SEL& selector, NSObject* sender)
{
    if (const TileAction* pAction = FindTileAction(selector))
    {
        if (CPropSheetTile* pSheet = Sheet())
            (pSheet->GetTilePage().*(pAction->handler))();
        return true;
    }
    if (selector == "OnChangePane:")
    {
        if (CPropSheetTile* pSheet = Sheet())
            if (auto* pPopUp = nsCast<NSPopUpButton>(sender))
                pSheet->CPropertySheet::SetActivePage(int(pPopUp->indexOfSelectedItem()));
        return true;
    }
    return MFCWindowController::performSelector(selector, sender);
}
