/*
 * Asks for the world size and terrain of a new map. InitComboBoxes stores the document, the extra
 * names and the offered values; OnInitDialog fills both pop-ups through the document's sibling
 * query; OnOK reads the choices back and replaces a missing one with the offered value.
 * InitComboBoxes must therefore run before the dialog is shown.
 */
#include "editor/dialogs/clear_map_dlg.h"

#include "editor/dialogs/dialog_controller.h"
#include "editor/document/message_data.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/sibling_messages.h"
#include "framework/bridge/resource.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/ddx.h"
#include "platform/cocoa/window_description.h"

CClearMapDlg::CClearMapDlg() : CDialog(IDD) {}

// Each value is stored twice because the exchange overwrites the working copy with the pop-up's
// position, and OnOK needs the offered one to fall back on.
void CClearMapDlg::InitComboBoxes(COrv3EditDoc* pDoc, int nWorldSize, int nTerrain,
                                  CScenarioChunk::EChunkTypes eSender, CStringArrayEx* pExtraTerrains)
{
    AFX_CHECK(pDoc != nullptr);
    m_pDoc = pDoc;
    m_nWorldSize = m_nGivenWorldSize = nWorldSize;
    m_nTerrain = m_nGivenTerrain = nTerrain;
    m_eSender = eSender;
    m_pExtraTerrains = pExtraTerrains;
}

void CClearMapDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_WORLD_SIZE, m_nWorldSize);
    DDX_CBIndex(pDX, IDC_TERRAIN, m_nTerrain);
}

namespace
{
// Empties the pop-up, has the records' owner fill it, adds the extra names and selects the
// entry (none when it lies outside the list).
void FillPopUp(CWnd& dialog, int nID, COrv3EditDoc* pDoc, DWORD dwFourCC, CScenarioChunk::EChunkTypes eSender,
               const CStringArrayEx* pExtra, int nSelect)
{
    CComboBox box;
    box.Attach(dialog.GetDlgItem(nID)->GetSafeHwnd());
    box.ResetContent();
    CMessageData data;
    data.SetData(dwFourCC, &box);
    // The query gets the address of a local that itself points to the local box, so the answering
    // part must add its entries before the call returns and must not keep the pointer.
    pDoc->QuerySiblings(SIBMSG_FILLCOMBO, reinterpret_cast<LPARAM>(&data), eSender);
    if (pExtra != nullptr)
        for (int i = 0; i < pExtra->GetSize(); ++i)
            box.AddString(pExtra->GetAt(i));
    // The count is taken after the extra names are in, so they can be preselected too: with 8
    // records and 2 extra names, positions 8 and 9 are valid and 10 selects nothing.
    box.SetCurSel(nSelect >= 0 && nSelect < box.GetCount() ? nSelect : -1);
    box.Detach();
}
}  // namespace

// The base call comes first and exchanges positions while the lists are still unfilled, so
// FillPopUp sets the selection again once the entries exist.
BOOL CClearMapDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pDoc != nullptr)
    {
        FillPopUp(*this, IDC_WORLD_SIZE, m_pDoc, FOURCC_WSIZ, m_eSender, nullptr, m_nWorldSize);
        FillPopUp(*this, IDC_TERRAIN, m_pDoc, FOURCC_TERR, m_eSender, m_pExtraTerrains, m_nTerrain);
    }
    return TRUE;
}

// The base OnOK must run first, since it moves the pop-up positions into the members tested below.
void CClearMapDlg::OnOK()
{
    CDialog::OnOK();
    // An entry left unselected keeps what the command offered.
    if (m_nWorldSize < 0)
        m_nWorldSize = m_nGivenWorldSize;
    if (m_nTerrain < 0)
        m_nTerrain = m_nGivenTerrain;
}

namespace
{
using K = NSControlKind;
constexpr NSControlDescription kClearMapControls[] = {
    {.kind = K::Box, .name = "clearMap_newMap", .title = "New map"},
    {.kind = K::Label, .title = "World size:", .parent = "clearMap_newMap"},
    {.kind = K::PopUpButton, .name = "clearMap_worldSize", .parent = "clearMap_newMap"},
    {.kind = K::Label, .title = "Terrain of every tile:", .parent = "clearMap_newMap"},
    {.kind = K::PopUpButton, .name = "clearMap_terrain", .parent = "clearMap_newMap"},
    {.kind = K::PushButton, .name = "clearMap_cancel", .title = "Cancel", .action = "OnCancel:", .keyEquivalent = "\x1b"},
    {.kind = K::PushButton, .name = "clearMap_ok", .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
};
constexpr NSWindowDescription kClearMapWindow{
    .name = "ClearMap", .title = "Clear Map", .size = {420, 180}, .controls = kClearMapControls};
}  // namespace

void RegisterClearMapWindow()
{
    NSRegisterWindowDescription(&kClearMapWindow);
    MFC_SetControllerFactory(MFCControllerKind::ClearMap, [] { return new CDialogController("ClearMap", true); });
}
