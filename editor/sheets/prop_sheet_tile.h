#pragma once
// CPropSheetTile: the modal sheet that edits one live tile of the map (its good, barbarian camp
// and improvements), with a city and a unit page when the tile holds a city or a unit stack.
// The tile changes while the user works; the sheet keeps a copy taken when it was set up and
// writes the tile back from it when the user cancels or nothing was kept, and it owns the one
// undo step of a showing.
#include <memory>

#include "editor/sheets/prop_page_city_unit.h"
#include "editor/sheets/prop_page_tile.h"
#include "framework/ui/property_sheet.h"
#include "gamedata/tile.h"

class COrv3EditDoc;
class CUndoStep;
class CWorld;

class CPropSheetTile : public CPropertySheet
{
    DECLARE_DYNAMIC(CPropSheetTile)
public:
    enum ETilePropPages : int
    {
        TILEPAGE_NONE = -1,
        TILEPAGE_TILE = 0,
        TILEPAGE_CITY = 1,
        TILEPAGE_UNIT = 2,
    };

    CPropSheetTile(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropSheetTile() override;

    void Init();
    // Sets the sheet up for the tile (all three must be given, once per sheet).
    void Init(Tile* pTile, CWorld* pWorld, COrv3EditDoc* pDoc);
    BOOL IsValid() const { return m_bValid; }

    BOOL HasPage(ETilePropPages ePage) const;
    // Shows the page when the sheet holds it, else the tile page.
    void SetActivePage(ETilePropPages ePage);
    using CPropertySheet::SetActivePage;
    // The page shown, by its kind; TILEPAGE_NONE when none is.
    ETilePropPages GetActivePage() const;

    void SetModified(BOOL bModified) { m_bModified = bModified; }
    BOOL IsModified() const { return m_bModified; }

    // The sheet messages its pages send through its window (SHEETMSG_*), and the pages' requests
    // for the tile and the world (SIBMSG_GETDATA {TILE} / {WMAP}).
    LRESULT OnModified(UINT nMessage, LPARAM lParam);
    LRESULT OnPrepareUndo(UINT nMessage, LPARAM lParam);
    BOOL OnRetrieveItem(UINT nMessage, LPARAM lParam);

    COrv3EditDoc* GetDocument() const { return m_pDoc; }
    CPropPageTile& GetTilePage() { return m_TilePage; }
    const Tile& GetBackupTile() const { return m_BackupTile; }

protected:
    void AddPropertyPages();

    BOOL m_bValid = FALSE;
    BOOL m_bModified = FALSE;
    // The showing's one pending step, opened by the page that was shown first (its record tag
    // in m_dwUndoFor) and ended by that page's report, or with the sheet on any other way out.
    std::unique_ptr<CUndoStep> m_pUndoStep;
    DWORD m_dwUndoFor = 0;
    COrv3EditDoc* m_pDoc = nullptr;
    CPropPageCity m_CityPage;
    CPropPageTile m_TilePage;
    CPropPageUnit m_UnitPage;
    CWorld* m_pWorld = nullptr;
    uint32_t m_dwPageMask = 0;
    Tile* m_pTile = nullptr;
    Tile m_BackupTile;
};
