#pragma once
// CPropPageTile: the tile sheet's page: the tile's terrain (shown), its good, its barbarian camp
// and tribe, its start location (shown) and its improvements. Every change goes to the live tile
// at once, under the world's placement rules; the sheet takes it back on Cancel.
#include "editor/sheets/sheet_page.h"

class CWorld;
class Tile;

class CPropPageTile : public CSheetPage
{
    DECLARE_DYNAMIC(CPropPageTile)
public:
    CPropPageTile();
    ~CPropPageTile() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    void OnOK() override;
    void OnCancel() override;

    BOOL IsValid() const { return m_pTile != nullptr && m_pWorld != nullptr; }
    BOOL IsActivated() const { return m_bActivated; }
    BOOL IsModified() const { return m_bModified; }
    void SetModified(BOOL bModified) { m_bModified = bModified; }
    // A control changed the tile: the page shows the tile again (what the tile changed by
    // itself, and which controls may now be used).
    void OnModified();

    // The control handlers.
    void OnSelchangeTileTileGoodCombo();
    void OnSelchangeTileTileBarbCombo();
    void OnSelchangeTileTileSlocCombo();
    void OnTileTileIrrigationCheck();
    void OnTileTileMineCheck();
    void OnTileTileRoadCheck();
    void OnTileTileRailroadCheck();
    void OnTileTileFortressCheck();
    void OnTileTilePollutionCheck();
    void OnTileTileGoodyCheck();

    // Pop-up entries and the records they stand for (entry 0 is "None", -1).
    int GetGoodIDFromCBIndex(int nEntry);
    int GetCBIndexFromGoodID(int nGood);
    int GetRaceIDFromCBIndex(int nEntry);
    int GetCBIndexFromRaceID(int nRace);

protected:
    void RetrieveTileData();
    void InitComboBoxes();
    void UpdateDialogData();
    void SetControlStates();
    // The check box of an overlay was clicked: the overlay follows it.
    void OnOverlayCheck(BOOL CPropPageTile::*pMember, int eOverlay);
    // Item data of a pop-up's entry (entry > 0), else -1.
    int ItemDataOf(int nIDC, int nEntry);
    int EntryOfItemData(int nIDC, int nData);

    CString m_strTerrainName;
    int m_nGoodEntry = -1;
    int m_nBarbarianEntry = -1;
    int m_nStartLocationEntry = -1;
    BOOL m_bIrrigation = FALSE;
    BOOL m_bMine = FALSE;
    BOOL m_bRoad = FALSE;
    BOOL m_bRailroad = FALSE;
    BOOL m_bFortress = FALSE;
    BOOL m_bPollution = FALSE;
    BOOL m_bGoodyHut = FALSE;
    BOOL m_bActivated = FALSE;
    BOOL m_bModified = FALSE;
    CWorld* m_pWorld = nullptr;
    Tile* m_pTile = nullptr;
};
