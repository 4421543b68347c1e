/*
 * Passes on the tile sheet's clicks and page messages, much as ScenarioController does for its
 * sheet, but with one action table and no text fields or steppers. performSelector() finds a
 * click's selector in the table and calls that handler on the tile page; no row of the table leads
 * to the city or unit page. Messages from the pages go the other way through SendMessage(), which
 * also takes their requests for data.
 */
#include "editor/sheets/tile_controller.h"

#include "editor/document/sibling_messages.h"
#include "editor/sheets/prop_sheet_tile.h"
#include "framework/bridge/resource.h"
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
}  // namespace

TileController::TileController() : SheetController("Tile", false, MFCControllerKind::Tile) {}

TileController::~TileController() = default;

CPropSheetTile* TileController::Sheet() const
{
    return dynamic_cast<CPropSheetTile*>(MFCDialog());
}

void TileController::OnInitDialog()
{
    if (CPropSheetTile* pSheet = Sheet())
        pSheet->OnInitDialog();
}

LRESULT TileController::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    CPropSheetTile* pSheet = Sheet();
    // Without a sheet the sender gets 0, the same result CSheetPage gives a page that has no
    // sheet.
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
        return UnhandledMessage(message);
    }
}

void TileController::OnOK(NSObject*)
{
    EndShowing(1, true);
}

void TileController::OnCancel(NSObject*)
{
    EndShowing(2, false);
}

void TileController::OnApply(NSObject*)
{
    ApplyActivePage();
}

void TileController::tabViewWillSelectTabViewItem(NSTabView* pTabView, NSTabViewItem* pItem)
{
    ActivateTabPage(pTabView, pItem);
}

bool TileController::respondsToSelector(const SEL& selector) const
{
    // Keep this in step with performSelector(), which handles the same table and the same extra
    // selector.
    return FindAction<TileAction>(kTileActions, selector) != nullptr || selector == "OnChangePane:" ||
           SheetController::respondsToSelector(selector);
}

bool TileController::performSelector(const SEL& selector, NSObject* sender)
{
    if (const TileAction* pAction = FindAction<TileAction>(kTileActions, selector))
    {
        if (CPropSheetTile* pSheet = Sheet())
            (pSheet->GetTilePage().*(pAction->handler))();
        return true;
    }
    if (selector == "OnChangePane:")
    {
        // The pop-up gives a position among the pages the sheet holds, not an ETilePropPages kind,
        // so the base class's method is named outright. The two can differ: in a sheet holding
        // just the tile page and then the unit page, the unit page is at position 1 while
        // TILEPAGE_UNIT is 2.
        if (CPropSheetTile* pSheet = Sheet())
            if (auto* pPopUp = nsCast<NSPopUpButton>(sender))
                pSheet->CPropertySheet::SetActivePage(int(pPopUp->indexOfSelectedItem()));
        return true;
    }
    return SheetController::performSelector(selector, sender);
}
