/*
 * Lets the user pick one entry from a pop-up. One of the InitComboBox forms chooses the source,
 * records or string lines, and must be called before the dialog opens; the caption, label, extra
 * names and first position are set beforehand as well. OnInitDialog fills the list and OnOK turns
 * the choice into a position and its text.
 */
#include "editor/dialogs/select_item_dlg.h"

#include <string>

#include "editor/dialogs/dialog_controller.h"
#include "editor/document/message_data.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/sibling_messages.h"
#include "framework/bridge/resource.h"
#include "framework/core/diagnostics.h"
#include "framework/core/string_table.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/ddx.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"
#include "platform/cocoa/window_description.h"

CSelectItemDlg::CSelectItemDlg() : CDialog(IDD), m_dwFourCC(FOURCC_NULL) {}

void CSelectItemDlg::InitComboBox(COrv3EditDoc* pDoc, unsigned long dwFourCC, CScenarioChunk::EChunkTypes eSender)
{
    // Every caller passes its document; without one the list stays empty.
    AFX_CHECK(pDoc != nullptr);
    m_pDoc = pDoc;
    m_dwFourCC = dwFourCC;
    m_eSender = eSender;
    m_nSource = SOURCE_RECORDS;
    m_bFilled = true;
}

// Both forms set m_nSource, so the last one called decides where the entries come from.
void CSelectItemDlg::InitComboBox(UINT nStringID)
{
    m_nStringID = nStringID;
    m_nSource = SOURCE_STRING;
    m_bFilled = true;
}

void CSelectItemDlg::SetDialogCaption(UINT nStringID)
{
    m_strCaption.LoadString(nStringID);
}

void CSelectItemDlg::SetLabelText(UINT nStringID)
{
    m_strLabel.LoadString(nStringID);
}

// The label is only written to the window, never read back, while the position travels both ways.
void CSelectItemDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate)
        DDX_Text(pDX, IDC_ITEM_LABEL, m_strLabel);
    DDX_CBIndex(pDX, IDC_ITEM_SELECT, m_nSelected);
}

// The base call exchanges the position before the list is filled, so the selection is set again at
// the end, when the final count is known.
BOOL CSelectItemDlg::OnInitDialog()
{
    AFX_CHECK(m_bFilled);
    CDialog::OnInitDialog();
    if (auto* pController = nsCast<NSWindowController>(GetWindowController()))
        if (NSWindow* pWindow = pController->window())
            pWindow->setTitle(static_cast<const char*>(m_strCaption));

    CComboBox box;
    box.Attach(GetDlgItem(IDC_ITEM_SELECT)->GetSafeHwnd());
    box.ResetContent();
    if (m_nSource == SOURCE_RECORDS)
    {
        if (AFX_CHECK(m_pDoc != nullptr))
        {
            CMessageData data;
            data.SetData(m_dwFourCC, &box);
            m_pDoc->QuerySiblings(SIBMSG_FILLCOMBO, reinterpret_cast<LPARAM>(&data), m_eSender);
        }
    }
    else
    {
        // This call selects the first entry itself; the SetCurSel further down replaces that with
        // the requested position.
        LoadComboBoxItems(box.GetAttachedControl(), m_nStringID);
    }
    if (m_pExtraItems != nullptr)
        for (int i = 0; i < m_pExtraItems->GetSize(); ++i)
            box.AddString(m_pExtraItems->GetAt(i));
    // A position beyond the list selects nothing.
    if (m_nSelected < 0 || m_nSelected >= box.GetCount())
        m_nSelected = -1;
    box.SetCurSel(m_nSelected);
    // Recorded after the range check, so the fall-back in OnOK is either a listed position or -1.
    // With 5 records and 2 extra names, 6 is kept and 7 becomes -1.
    m_nOpenedWith = m_nSelected;
    box.Detach();
    return TRUE;
}

// The text is fetched after the fall-back so that it matches the final position: opened at 3 and
// left unselected, the answer is entry 3 with its text. If the position is still -1, the text
// stays empty.
void CSelectItemDlg::OnOK()
{
    CDialog::OnOK();
    CComboBox box;
    box.Attach(GetDlgItem(IDC_ITEM_SELECT)->GetSafeHwnd());
    // Nothing chosen: the item the dialog opened with stays the answer.
    if (m_nSelected < 0 || m_nSelected >= box.GetCount())
        m_nSelected = m_nOpenedWith;
    m_strSelected.Empty();
    if (m_nSelected >= 0)
        box.GetLBText(m_nSelected, m_strSelected);
    box.Detach();
}

void CSelectItemDlg::LoadComboBoxItems(NSObject* pCombo, UINT nStringID)
{
    LoadComboBoxItems(pCombo, CString(MFC_GetString(int(nStringID))));
}

// Cuts the text at each '\n' and leaves the break out of the entry. An empty line is passed on as
// an empty entry, so "A\n\nB\n" puts B at position 2 and positions keep following the lines. An
// empty text returns before ResetContent, leaving the pop-up as it was.
void CSelectItemDlg::LoadComboBoxItems(NSObject* pCombo, const CString& strText)
{
    if (!AFX_CHECK(!strText.IsEmpty()))
        return;
    CComboBox box;
    box.Attach(pCombo);
    box.ResetContent();
    const char* psz = strText;
    const char* pszStart = psz;
    for (; *psz != '\0'; ++psz)
    {
        if (*psz != '\n')
            continue;
        box.AddString(std::string(pszStart, size_t(psz - pszStart)).c_str());
        pszStart = psz + 1;
    }
    box.SetCurSel(0);
    box.Detach();
}

namespace
{
using K = NSControlKind;
constexpr NSControlDescription kSelectItemControls[] = {
    {.kind = K::Label, .name = "item_label", .title = "Item:"},
    {.kind = K::PopUpButton, .name = "item_select"},
    {.kind = K::PushButton, .name = "item_cancel", .title = "Cancel", .action = "OnCancel:", .keyEquivalent = "\x1b"},
    {.kind = K::PushButton, .name = "item_ok", .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
};
constexpr NSWindowDescription kSelectItemWindow{
    .name = "SelectItem", .title = "Select", .size = {360, 120}, .controls = kSelectItemControls};
}  // namespace

void RegisterSelectItemWindow()
{
    NSRegisterWindowDescription(&kSelectItemWindow);
    MFC_SetControllerFactory(MFCControllerKind::SelectItem,
                             [] { return new CDialogController("SelectItem", true); });
}
