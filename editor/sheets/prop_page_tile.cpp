/*
 * Edits one map tile directly from a dialog page. The first activation fetches the tile and world
 * pointers from the sheet, fills the pop-ups and loads the members from the tile. After that each
 * control handler reads the controls into the members, writes its one change to the live tile and
 * calls OnModified, which reads the tile back into the page. Pop-up entries are not record ids:
 * goods and races are translated through the entries' item data, tribes by an offset of one. OK
 * and Cancel only report the outcome, since keeping or restoring the tile is the sheet's job.
 */
#include "editor/sheets/prop_page_tile.h"

#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "editor/sheets/attached_control.h"
#include "editor/sheets/prop_sheet_tile.h"
#include "editor/sheets/sheet_labels.h"
#include "editor/sheets/sheet_resource_ids.h"
#include "editor/world/world.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/ddx.h"
#include "gamedata/good.h"
#include "gamedata/terraininfo.h"

IMPLEMENT_DYNAMIC(CPropPageTile, CSheetPage)

namespace
{
// The check boxes and the overlays they stand for.
struct OverlayControl
{
    int nIDC;
    int eOverlay;
};
// Only SetControlStates walks this table, to enable or disable the boxes. A new overlay box also
// needs its exchange in DoDataExchange, its load in UpdateDialogData and a handler.
constexpr OverlayControl kOverlayControls[] = {
    {IDC_TILE_IRRIGATION, OVERLAY_IRRIGATION}, {IDC_TILE_MINE, OVERLAY_MINE},
    {IDC_TILE_ROAD, OVERLAY_ROAD},             {IDC_TILE_RAILROAD, OVERLAY_RAILROAD},
    {IDC_TILE_FORTRESS, OVERLAY_FORTRESS},     {IDC_TILE_POLLUTION, OVERLAY_POLLUTION},
    {IDC_TILE_GOODY_HUT, OVERLAY_GOODY_HUT},
};
// The start location of a tile is shown as this race's entry (the tile does not say whose it is).
constexpr int kStartLocationRace = 1;
}  // namespace

CPropPageTile::CPropPageTile() = default;
CPropPageTile::~CPropPageTile() = default;

void CPropPageTile::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TILE_TERRAIN, m_strTerrainName);
    // The limit matches the cut to 31 characters in UpdateDialogData. A longer name would fail
    // this validation, and every handler would then roll its change back.
    DDV_MaxChars(pDX, m_strTerrainName, 31);
    DDX_CBIndex(pDX, IDC_TILE_GOOD, m_nGoodEntry);
    DDX_CBIndex(pDX, IDC_TILE_BARBARIANS, m_nBarbarianEntry);
    DDX_CBIndex(pDX, IDC_TILE_START_LOCATION, m_nStartLocationEntry);
    DDX_Check(pDX, IDC_TILE_IRRIGATION, m_bIrrigation);
    DDX_Check(pDX, IDC_TILE_MINE, m_bMine);
    DDX_Check(pDX, IDC_TILE_ROAD, m_bRoad);
    DDX_Check(pDX, IDC_TILE_RAILROAD, m_bRailroad);
    DDX_Check(pDX, IDC_TILE_FORTRESS, m_bFortress);
    DDX_Check(pDX, IDC_TILE_POLLUTION, m_bPollution);
    DDX_Check(pDX, IDC_TILE_GOODY_HUT, m_bGoodyHut);
}

BOOL CPropPageTile::OnSetActive()
{
    CPropertySheet* pSheet = GetSheet();
    if (!AFX_CHECK(pSheet != nullptr))
        return FALSE;
    if (!CPropertyPage::OnSetActive())
        return FALSE;
    // Sent on every showing and before any control can be used, so that the snapshot holds the
    // tile as it was before the edit. The sheet ignores the request while a step is pending.
    SendToSheet(SHEETMSG_PREPAREUNDO, FOURCC_TILE, 0);
    // The order matters: the pointers are needed to fill the pop-ups, and the pop-ups must be
    // filled before UpdateDialogData can look up the entries for the tile's values.
    if (!m_bActivated)
    {
        RetrieveTileData();
        UpdateData(FALSE);
        InitComboBoxes();
        UpdateDialogData();
        m_bActivated = TRUE;
    }
    return TRUE;
}

void CPropPageTile::RetrieveTileData()
{
    CPropertySheet* pSheet = GetSheet();
    if (pSheet == nullptr)
        return;
    CMessageData data;
    // The message carries the address of the member, so the receiver writes the pointer straight
    // into it. A query that fills nothing leaves it null, and IsValid then keeps the handlers from
    // acting.
    data.SetData(FOURCC_TILE, &m_pTile);
    AFX_CHECK(pSheet->SendMessage(SIBMSG_GETDATA, 0, reinterpret_cast<LPARAM>(&data)) != 0);
    data.SetData(FOURCC_WMAP, &m_pWorld);
    AFX_CHECK(pSheet->SendMessage(SIBMSG_GETDATA, 0, reinterpret_cast<LPARAM>(&data)) != 0);
}

void CPropPageTile::InitComboBoxes()
{
    if (!AFX_CHECK(IsValid()))
        return;
    CString strNone;
    strNone.LoadString(IDS_NONE);

    {
        CAttachedControl<CComboBox> goods(this, IDC_TILE_GOOD);
        goods->ResetContent();
        goods->AddString(strNone);
        goods->SetItemData(0, DWORD(-1));
        int nGoods = 0;
        CMessageData count;
        count.SetData(FOURCC_GOOD, &nGoods);
        // Without an answer the count is taken as 0 and the list offers only "None".
        if (!m_pWorld->QuerySiblings(SIBMSG_GETCOUNT, reinterpret_cast<LPARAM>(&count)))
            nGoods = 0;
        for (int g = 0; g < nGoods; ++g)
        {
            // Goods that may not be placed on this tile are left out, so entry and id drift apart:
            // if goods 0 and 1 are refused and good 2 is allowed, good 2 stands at entry 1.
            if (!m_pWorld->CanManuallyPlaceGoodAt(m_pTile, g, false))
                continue;
            Good* pGood = nullptr;
            CMessageData record;
            record.SetData(FOURCC_GOOD, &pGood, g);
            m_pWorld->QuerySiblings(SIBMSG_GETDATA, reinterpret_cast<LPARAM>(&record));
            if (!AFX_CHECK(pGood != nullptr))
                continue;
            goods->AddString(pGood->getName());
            // The id travels as item data because the position cannot give it. The last entry is
            // taken to be the one just added, so the box must append and not sort.
            goods->SetItemData(goods->GetCount() - 1, DWORD(g));
        }
        // On first activation this is still -1, which selects nothing; UpdateDialogData sets the
        // real entry afterwards.
        goods->SetCurSel(m_nGoodEntry);
    }
    {
        CAttachedControl<CComboBox> tribes(this, IDC_TILE_BARBARIANS);
        tribes->ResetContent();
        tribes->AddString(strNone);
        CMessageData fill;
        fill.SetData(FOURCC_RACE, tribes.get());
        // No item data is read for tribes: entry n is taken as tribe n - 1, so the fill must add
        // them in id order right after "None".
        m_pWorld->QuerySiblings(SIBMSG_FILLBARBARIANCOMBO, reinterpret_cast<LPARAM>(&fill));
        tribes->SetCurSel(m_nBarbarianEntry);
    }
    {
        CAttachedControl<CComboBox> races(this, IDC_TILE_START_LOCATION);
        races->ResetContent();
        races->AddString(strNone);
        races->SetItemData(0, DWORD(-1));
        CMessageData fill;
        fill.SetData(FOURCC_RACE, races.get(), 1);
        m_pWorld->QuerySiblings(SIBMSG_FILLRACECOMBO, reinterpret_cast<LPARAM>(&fill));
        races->SetCurSel(m_nStartLocationEntry);
    }
}

void CPropPageTile::UpdateDialogData()
{
    if (!AFX_CHECK(IsValid()))
        return;
    void* pTerrain = nullptr;
    // The result serves as the number of terrain records, so a terrain index at or past it gives
    // an empty name.
    const int nTerrains = m_pWorld->queryScenarioData(FOURCC_TERR, m_pTile->getTerrain(), &pTerrain);
    if (AFX_CHECK(pTerrain != nullptr && m_pTile->getTerrain() < nTerrains))
        m_strTerrainName = CString(static_cast<const TerrainInfo*>(pTerrain)->getName()).Mid(0, 31);
    else
        m_strTerrainName.Empty();

    m_nGoodEntry = GetCBIndexFromGoodID(m_pTile->getGood());

    // A camp placed on the map carries a tribe past the tribe list: no tribe is shown for it.
    m_nBarbarianEntry = 0;
    if (m_pTile->hasOverlay(OVERLAY_BARB_CAMP))
    {
        CAttachedControl<CComboBox> tribes(this, IDC_TILE_BARBARIANS);
        const int nEntry = m_pTile->getBarbCampID() + 1;
        // Tribe 2 becomes entry 3. In a box of five entries the valid ones are 1 to 4, so tribe 7
        // would give 8 and is shown as no selection.
        m_nBarbarianEntry = (nEntry >= 1 && nEntry < tribes->GetCount()) ? nEntry : -1;
    }

    m_nStartLocationEntry = m_pTile->hasOverlay(OVERLAY_START_LOC) ? GetCBIndexFromRaceID(kStartLocationRace) : 0;

    m_bIrrigation = m_pTile->hasOverlay(OVERLAY_IRRIGATION);
    m_bMine = m_pTile->hasOverlay(OVERLAY_MINE);
    m_bRoad = m_pTile->hasOverlay(OVERLAY_ROAD);
    m_bRailroad = m_pTile->hasOverlay(OVERLAY_RAILROAD);
    m_bFortress = m_pTile->hasOverlay(OVERLAY_FORTRESS);
    m_bPollution = m_pTile->hasOverlay(OVERLAY_POLLUTION);
    m_bGoodyHut = m_pTile->hasOverlay(OVERLAY_GOODY_HUT);
    UpdateData(FALSE);
    SetControlStates();
}

void CPropPageTile::SetControlStates()
{
    if (!AFX_CHECK(IsValid()))
        return;
    GetDlgItem(IDC_TILE_TERRAIN)->EnableWindow(TRUE);
    GetDlgItem(IDC_TILE_GOOD)->EnableWindow(TRUE);
    const BOOL bCamp = m_pWorld->CanManuallyPlaceOverlayAt(m_pTile, OVERLAY_BARB_CAMP, CPoint(-1, -1), false);
    GetDlgItem(IDC_TILE_BARBARIANS)->EnableWindow(bCamp);
    EnableSheetLabel(this, "tile_barbLabel", bCamp);
    // The start location is display only here, whatever the tile holds.
    GetDlgItem(IDC_TILE_START_LOCATION)->EnableWindow(FALSE);
    EnableSheetLabel(this, "tile_slocLabel", FALSE);
    for (const OverlayControl& control : kOverlayControls)
        GetDlgItem(control.nIDC)->EnableWindow(
            m_pWorld->CanManuallyPlaceOverlayAt(m_pTile, EOverlayTypes(control.eOverlay), CPoint(-1, -1), false));
}

int CPropPageTile::ItemDataOf(int nIDC, int nEntry)
{
    // Covers both "None" and the -1 of a box with no selection.
    if (nEntry <= 0)
        return -1;
    CAttachedControl<CComboBox> box(this, nIDC);
    if (nEntry >= box->GetCount())
        return -1;
    return int(box->GetItemData(nEntry));
}

// The reverse of ItemDataOf. The search starts at 1 because entry 0 is "None"; an id the list does
// not hold also gives 0.
int CPropPageTile::EntryOfItemData(int nIDC, int nData)
{
    if (nData == -1)
        return 0;
    CAttachedControl<CComboBox> box(this, nIDC);
    for (int i = 1; i < box->GetCount(); ++i)
        if (int(box->GetItemData(i)) == nData)
            return i;
    return 0;
}

int CPropPageTile::GetGoodIDFromCBIndex(int nEntry)
{
    return ItemDataOf(IDC_TILE_GOOD, nEntry);
}

int CPropPageTile::GetCBIndexFromGoodID(int nGood)
{
    return EntryOfItemData(IDC_TILE_GOOD, nGood);
}

int CPropPageTile::GetRaceIDFromCBIndex(int nEntry)
{
    return ItemDataOf(IDC_TILE_START_LOCATION, nEntry);
}

int CPropPageTile::GetCBIndexFromRaceID(int nRace)
{
    return EntryOfItemData(IDC_TILE_START_LOCATION, nRace);
}

void CPropPageTile::OnSelchangeTileTileGoodCombo()
{
    if (!IsValid())
        return;
    // UpdateData overwrites the member even when the exchange fails later on, so the old entry is
    // kept to put both member and control back.
    const int nOld = m_nGoodEntry;
    if (!UpdateData(TRUE))
    {
        m_nGoodEntry = nOld;
        UpdateData(FALSE);
        return;
    }
    // "None" arrives here as -1, the same value UpdateDialogData reads back as entry 0.
    m_pTile->setGood(GetGoodIDFromCBIndex(m_nGoodEntry));
    OnModified();
}

void CPropPageTile::OnSelchangeTileTileBarbCombo()
{
    if (!IsValid())
        return;
    const int nOld = m_nBarbarianEntry;
    // A camp whose tribe is not in the list leaves the box without a selection. Let through, that
    // -1 would reach the branch below and store tribe -2.
    if (!UpdateData(TRUE) || m_nBarbarianEntry < 0)
    {
        m_nBarbarianEntry = nOld;
        UpdateData(FALSE);
        return;
    }
    if (m_nBarbarianEntry == 0)
        m_pTile->removeOverlay(OVERLAY_BARB_CAMP);
    else
    {
        m_pTile->addOverlay(OVERLAY_BARB_CAMP);
        // Undoes the offset of one: entry 3 stores tribe 2.
        m_pTile->setBarbCampID(int16_t(m_nBarbarianEntry - 1));
    }
    OnModified();
}

void CPropPageTile::OnSelchangeTileTileSlocCombo()
{
    if (!IsValid())
        return;
    const int nOld = m_nStartLocationEntry;
    if (!UpdateData(TRUE))
    {
        m_nStartLocationEntry = nOld;
        UpdateData(FALSE);
        return;
    }
    // Only whether a race was chosen counts; the tile gets the overlay but not the race.
    if (GetRaceIDFromCBIndex(m_nStartLocationEntry) == -1)
        m_pTile->removeOverlay(OVERLAY_START_LOC);
    else
        m_pTile->addOverlay(OVERLAY_START_LOC);
    OnModified();
}

// The member pointer picks the flag that belongs to the clicked box. UpdateData reads all
// controls, but only this one overlay is written to the tile.
void CPropPageTile::OnOverlayCheck(BOOL CPropPageTile::*pMember, int eOverlay)
{
    if (!IsValid())
        return;
    const BOOL bOld = this->*pMember;
    if (!UpdateData(TRUE))
    {
        this->*pMember = bOld;
        UpdateData(FALSE);
        return;
    }
    if (this->*pMember)
        m_pTile->addOverlay(eOverlay);
    else
        m_pTile->removeOverlay(eOverlay);
    OnModified();
}

// Each handler must pair the member that DoDataExchange fills from its box with the overlay
// UpdateDialogData loads into it; a wrong pair would apply one box's state to another improvement.
void CPropPageTile::OnTileTileIrrigationCheck() { OnOverlayCheck(&CPropPageTile::m_bIrrigation, OVERLAY_IRRIGATION); }
void CPropPageTile::OnTileTileMineCheck() { OnOverlayCheck(&CPropPageTile::m_bMine, OVERLAY_MINE); }
void CPropPageTile::OnTileTileRoadCheck() { OnOverlayCheck(&CPropPageTile::m_bRoad, OVERLAY_ROAD); }
void CPropPageTile::OnTileTileRailroadCheck() { OnOverlayCheck(&CPropPageTile::m_bRailroad, OVERLAY_RAILROAD); }
void CPropPageTile::OnTileTileFortressCheck() { OnOverlayCheck(&CPropPageTile::m_bFortress, OVERLAY_FORTRESS); }
void CPropPageTile::OnTileTilePollutionCheck() { OnOverlayCheck(&CPropPageTile::m_bPollution, OVERLAY_POLLUTION); }
void CPropPageTile::OnTileTileGoodyCheck() { OnOverlayCheck(&CPropPageTile::m_bGoodyHut, OVERLAY_GOODY_HUT); }

// Call this only after the tile has been written: the reload replaces the members with the tile's
// state, so an earlier call would lose the user's choice.
void CPropPageTile::OnModified()
{
    m_bModified = TRUE;
    UpdateDialogData();
}

void CPropPageTile::OnOK()
{
    CPropertyPage::OnOK();
    // Read before the flag is cleared, because it tells the sheet whether to keep the edits.
    const BOOL bStored = m_bModified;
    m_bModified = FALSE;
    ReportClosing(FOURCC_TILE, bStored, m_bActivated);
}

void CPropPageTile::OnCancel()
{
    CPropertyPage::OnCancel();
    m_bModified = FALSE;
    // The edits are already in the live tile and the page restores nothing itself; reporting FALSE
    // is what makes the sheet put its backup back.
    ReportClosing(FOURCC_TILE, FALSE, m_bActivated);
}
