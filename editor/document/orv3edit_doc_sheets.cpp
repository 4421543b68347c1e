// The document's scenario and tile sheets: each showing builds its sheet, runs it modally and
// ends it; the sheet keeps or drops its own undo step.
#include "editor/document/orv3edit_doc.h"
#include "editor/sheets/prop_sheet_scenario.h"
#include "editor/sheets/prop_sheet_tile.h"
#include "editor/sheets/sheet_resource_ids.h"

void COrv3EditDoc::ShowTileProperties(Tile* pTile, int nPage)
{
    if (pTile == nullptr)
        return;
    CPropSheetTile sheet(IDD_TILE_PROPERTIES);
    sheet.Init(pTile, &m_World, this);
    if (!sheet.IsValid())
        return;
    sheet.SetActivePage(CPropSheetTile::ETilePropPages(nPage == -1 ? m_nLastTilePage : nPage));
    sheet.DoModal();
    const CPropSheetTile::ETilePropPages eShown = sheet.GetActivePage();
    if (eShown != CPropSheetTile::TILEPAGE_NONE)
        m_nLastTilePage = eShown;
}

void COrv3EditDoc::ShowScenarioProperties(int nPage)
{
    CPropSheetScenario sheet(IDD_SCENARIO_PROPERTIES);
    sheet.Init(this);
    if (!sheet.IsValid())
        return;
    sheet.SetActivePage(nPage);
    sheet.DoModal();
}
