/*
 * Hosts the pages for one map tile and decides what becomes of their edits. Init copies the tile
 * as a backup and adds a page for the tile and, where present, its city and its units. The pages
 * fetch the live pointers through OnRetrieveItem, ask for a snapshot through OnPrepareUndo before
 * editing, and report through OnModified, which keeps or restores the tile, flags the document and
 * settles the undo step. One step can be pending at a time, and m_dwUndoFor names the kind of page
 * it was taken for.
 */
#include "editor/sheets/prop_sheet_tile.h"

#include "editor/document/message_data.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/sibling_messages.h"
#include "editor/document/undo_step.h"
#include "editor/sheets/sheet_resource_ids.h"
#include "editor/world/world.h"
#include "framework/core/diagnostics.h"

IMPLEMENT_DYNAMIC(CPropSheetTile, CPropertySheet)
IMPLEMENT_DYNAMIC(CPropPageCity, CPropertyPage)
IMPLEMENT_DYNAMIC(CPropPageUnit, CPropertyPage)

namespace
{
// HasPage tests 1u << ePage, so each bit must sit at the position of its page's enum value.
constexpr uint32_t kTilePageBit = 0x1;
constexpr uint32_t kCityPageBit = 0x2;
constexpr uint32_t kUnitPageBit = 0x4;
// The window's tabs, in the order of ETilePropPages.
constexpr int kTileTabs = 3;
}  // namespace

CPropSheetTile::CPropSheetTile(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    Init();
}

CPropSheetTile::~CPropSheetTile() = default;

// Clears m_bValid as well, without which the other Init refuses to run.
void CPropSheetTile::Init()
{
    m_bValid = FALSE;
    m_bModified = FALSE;
    m_pUndoStep.reset();
    m_dwUndoFor = 0;
    m_pDoc = nullptr;
    m_pWorld = nullptr;
    m_dwPageMask = 0;
    m_pTile = nullptr;
}

void CPropSheetTile::Init(Tile* pTile, CWorld* pWorld, COrv3EditDoc* pDoc)
{
    // All checks come before the first assignment, so a refused call leaves the sheet as it was.
    if (!AFX_CHECK(!m_bValid) || !AFX_CHECK(pTile != nullptr) || !AFX_CHECK(pWorld != nullptr) ||
        !AFX_CHECK(pDoc != nullptr))
        return;
    m_bValid = TRUE;
    m_pUndoStep.reset();
    m_dwUndoFor = 0;
    m_pTile = pTile;
    m_pWorld = pWorld;
    m_pDoc = pDoc;
    // A copy by value, taken before any page can touch the live tile; OnModified restores from it.
    m_BackupTile = *pTile;
    AddPropertyPages();
    m_bModified = FALSE;
}

void CPropSheetTile::AddPropertyPages()
{
    AddPage(&m_TilePage);
    m_dwPageMask = kTilePageBit;
    // An index of -1 means the tile has no city, or no unit stack.
    const bool bCity = m_pTile->getCityIndex() != -1;
    const bool bUnit = m_pTile->getStackIndex() != -1;
    if (bCity)
    {
        AddPage(&m_CityPage);
        m_dwPageMask |= kCityPageBit;
    }
    if (bUnit)
    {
        AddPage(&m_UnitPage);
        m_dwPageMask |= kUnitPageBit;
    }
    // The window has a tab for each kind of page; the tabs of the pages not held go, from the
    // last, so that the tabs stand in the order of the pages.
    if (!bUnit)
        RemovePage(TILEPAGE_UNIT);
    if (!bCity)
        RemovePage(TILEPAGE_CITY);
}

BOOL CPropSheetTile::HasPage(ETilePropPages ePage) const
{
    // The range is tested first because shifting by a negative or too large count is undefined.
    if (!AFX_CHECK(ePage >= TILEPAGE_TILE && ePage < kTileTabs))
        return FALSE;
    return (m_dwPageMask & (1u << ePage)) != 0;
}

// Turns the kind of page into its position among the pages held. With tile and unit pages but no
// city the mask is 0x5, so the unit page counts one page before it and gets index 1. A page not
// held falls back to index 0.
void CPropSheetTile::SetActivePage(ETilePropPages ePage)
{
    int nIndex = 0;
    if (ePage >= TILEPAGE_TILE && ePage < kTileTabs && HasPage(ePage))
    {
        for (int p = TILEPAGE_TILE; p < ePage; ++p)
            nIndex += HasPage(ETilePropPages(p)) ? 1 : 0;
    }
    CPropertySheet::SetActivePage(nIndex);
}

CPropSheetTile::ETilePropPages CPropSheetTile::GetActivePage() const
{
    const CPropertyPage* pPage = CPropertySheet::GetActivePage();
    if (pPage == &m_TilePage)
        return TILEPAGE_TILE;
    if (pPage == &m_CityPage)
        return TILEPAGE_CITY;
    if (pPage == &m_UnitPage)
        return TILEPAGE_UNIT;
    return TILEPAGE_NONE;
}

LRESULT CPropSheetTile::OnPrepareUndo(UINT, LPARAM lParam)
{
    const auto* pData = reinterpret_cast<const CMessageData*>(lParam);
    // While a step is pending, further requests are ignored, so the first snapshot stands until
    // OnModified settles it.
    if (!AFX_CHECK(pData != nullptr) || m_pDoc == nullptr || m_pUndoStep)
        return 1;
    UINT nLabel = 0;
    switch (pData->GetFourCC())
    {
    case FOURCC_TILE: nLabel = IDS_UNDO_EDIT_TILE; break;
    case FOURCC_CITY: nLabel = IDS_UNDO_EDIT_CITY; break;
    case FOURCC_UNIT: nLabel = IDS_UNDO_EDIT_UNIT; break;
    default: return 1;
    }
    m_pUndoStep = std::make_unique<CUndoStep>(*m_pDoc, nLabel);
    m_dwUndoFor = pData->GetFourCC();
    return 1;
}

LRESULT CPropSheetTile::OnModified(UINT, LPARAM lParam)
{
    const auto* pData = reinterpret_cast<const CMessageData*>(lParam);
    if (!AFX_CHECK(pData != nullptr) || m_pDoc == nullptr || m_pTile == nullptr)
        return 1;
    const bool bKeep = pData->GetDataParm() == SHEET_CHANGE_STORED;
    switch (pData->GetFourCC())
    {
    // The page has already edited the live tile, so keeping needs no copy back, while a report of
    // nothing stored overwrites the whole tile with the backup.
    case FOURCC_TILE:
        if (bKeep)
        {
            // Compares against the old backup, so it must run before the backup is refreshed
            // below. A changed good has the goods validated through the document; other changes
            // only redraw the views.
            if (m_pTile->getGood() != m_BackupTile.getGood())
            {
                CMessageData validate;
                validate.SetData(FOURCC_GOOD, LPARAM(TRUE));
                m_pDoc->QuerySiblings(SIBMSG_VALIDATEGOODS, reinterpret_cast<LPARAM>(&validate),
                                      CScenarioChunk::MAX_CHUNK_TYPES);
            }
            else
                m_pDoc->UpdateAllViews(nullptr);
            // The stored state becomes the new baseline, so a later cancel returns to it and not
            // to the state at Init.
            m_BackupTile = *m_pTile;
            m_bModified = TRUE;
            m_pDoc->SetModifiedFlag(CScenarioChunk::CHUNKFLAG_WORLD, TRUE);
        }
        else
            *m_pTile = m_BackupTile;
        break;
    // The sheet holds no backup for cities and units, so there is nothing to restore here; stored
    // changes are flagged below.
    case FOURCC_CITY:
    case FOURCC_UNIT:
        break;
    default:
        return 1;
    }
    if (bKeep && pData->GetFourCC() != FOURCC_TILE)
    {
        m_bModified = TRUE;
        m_pDoc->SetModifiedFlag(CScenarioChunk::CHUNKFLAG_PLAYERS, TRUE);
    }
    // Only a report from the kind of page the step was taken for settles it. The mark must come
    // before the reset, since a step that ends unmarked is dropped.
    if (m_pUndoStep && m_dwUndoFor == pData->GetFourCC())
    {
        if (bKeep)
            m_pUndoStep->MarkChanged();
        m_pUndoStep.reset();
        m_dwUndoFor = 0;
    }
    return 1;
}

// Hands out the live tile, not the backup, by writing through the caller's pointer. FALSE means
// the kind of record is not one the sheet holds.
BOOL CPropSheetTile::OnRetrieveItem(UINT, LPARAM lParam)
{
    auto* pData = reinterpret_cast<CMessageData*>(lParam);
    if (!AFX_CHECK(pData != nullptr))
        return FALSE;
    switch (pData->GetFourCC())
    {
    case FOURCC_TILE:
        if (auto** ppTile = pData->GetDataPtr<Tile*>(); AFX_CHECK(ppTile != nullptr))
            *ppTile = m_pTile;
        return TRUE;
    case FOURCC_WMAP:
        if (auto** ppWorld = pData->GetDataPtr<CWorld*>(); AFX_CHECK(ppWorld != nullptr))
            *ppWorld = m_pWorld;
        return TRUE;
    default:
        return FALSE;
    }
}
