// The map view's brush-type commands, which let the user choose the item of the brush in the
// select-item dialog, and the scenario sheet's commands.
#include "editor/app/document_window.h"
#include "editor/dialogs/select_item_dlg.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/mapview/orv3edit_view.h"
#include "framework/core/diagnostics.h"
#include "gamedata/mapconstants.h"

namespace
{
constexpr UINT kIdsOverlayNames = 1048;
constexpr UINT kIdsSelectTerrainCaption = 4096;
constexpr UINT kIdsSelectTerrainLabel = 4097;
constexpr UINT kIdsSelectGoodCaption = 4098;
constexpr UINT kIdsSelectGoodLabel = 4099;
constexpr UINT kIdsSelectOverlayCaption = 4100;
constexpr UINT kIdsSelectOverlayLabel = 4101;

// Runs the dialog at the brush's present item and selects what was chosen.
void ChooseBrush(COrv3EditView& view, COrv3EditView::EBrushTypes eType, CSelectItemDlg& dlg)
{
    // The dialog opens at the index this brush type last held, even while another type is current,
    // since each type keeps its own brush.
    dlg.SetInitialIndex(view.GetCurrentBrush(eType));
    // Cancelling, or confirming with nothing selected (a negative index), leaves both the brush
    // and the current type as they were.
    if (dlg.DoModal() != IDOK || dlg.GetSelectedItem() < 0)
        return;
    // This has to come before the toolbar call: it makes eType current, and GetBrushSize reads the
    // size of the current brush, so the other order would pass the size of the previous type.
    view.SelectBrush(eType, dlg.GetSelectedItem(), dlg.GetSelectedString());
    Orv3_SetToolbarIcons(eType, view.GetBrushSize());
}
}  // namespace

void COrv3EditView::OnMapSelectBrushTypeTerrain()
{
    COrv3EditDoc* pDoc = GetDocument();
    if (!AFX_CHECK(m_pWorld != nullptr) || !pDoc)
        return;
    CSelectItemDlg dlg;
    dlg.SetDialogCaption(kIdsSelectTerrainCaption);
    dlg.SetLabelText(kIdsSelectTerrainLabel);
    dlg.InitComboBox(pDoc, FOURCC_TERR, CScenarioChunk::CHUNK_WORLD);
    // These names have no TERR record behind them. InitBrushes looks a name up only for an index
    // below the record count, so a brush past the records keeps the name passed to SelectBrush.
    dlg.AppendItems(&m_arSpecialTerrainNames);
    ChooseBrush(*this, BRUSH_TERRAIN, dlg);
}

void COrv3EditView::OnMapSelectBrushTypeGood()
{
    COrv3EditDoc* pDoc = GetDocument();
    if (!AFX_CHECK(m_pWorld != nullptr) || !pDoc)
        return;
    CSelectItemDlg dlg;
    dlg.SetDialogCaption(kIdsSelectGoodCaption);
    dlg.SetLabelText(kIdsSelectGoodLabel);
    dlg.InitComboBox(pDoc, FOURCC_GOOD, CScenarioChunk::CHUNK_WORLD);
    ChooseBrush(*this, BRUSH_GOOD, dlg);
}

void COrv3EditView::OnMapSelectBrushTypeOverlay()
{
    // Only the world is checked here, as the list is filled from a string resource and needs no
    // document.
    if (!AFX_CHECK(m_pWorld != nullptr))
        return;
    CSelectItemDlg dlg;
    dlg.SetDialogCaption(kIdsSelectOverlayCaption);
    dlg.SetLabelText(kIdsSelectOverlayLabel);
    dlg.InitComboBox(kIdsOverlayNames);
    ChooseBrush(*this, BRUSH_OVERLAY, dlg);
}

void COrv3EditView::OnScenarioProperties()
{
    if (COrv3EditDoc* pDoc = GetDocument())
        pDoc->ShowScenarioProperties(0);
}

void COrv3EditView::OnScenarioPlayerProperties()
{
    // Differs from OnScenarioProperties only in the argument, 1 instead of 0; without a document
    // the command does nothing.
    if (COrv3EditDoc* pDoc = GetDocument())
        pDoc->ShowScenarioProperties(1);
}
