#pragma once
// The controls side that every list page of the rules window shares: activation, the select /
// store / show cycle, and the Add..., Rename... and Delete buttons with the name dialog and the
// delete question. A page describes its pane once (SRulesPane) and forwards its handlers here:
//
//   BOOL CPropPageExperience::OnSetActive()
//   {
//       CRulesListPage::OnSetActive();  // the index kept on the list, the framework's exchange
//       return RulesPane::Activate(*this, kPane);
//   }
//   BOOL CPropPageExperience::OnKillActive() { return RulesPane::Deactivate(*this); }
//
// A page offers StoreRecord(i) (mirrors into record i, clamped) and ShowRecord(i) (record i into
// the mirrors, i becomes current); where it has them also InitComboBoxes() (its pop-ups other
// than the name pop-up, TRUE when every query was answered), InitListBoxes() and
// DeriveControlStates() (the enabled state of controls that depend on others), which run at
// the same steps as the skeleton's own.
//
// Only the user's actions reach these handlers (the window forwards actions and typing, never
// the program's own sets), and showing a record stores the one shown before without reporting a
// change: looking at records leaves the document unmodified.
#include <cstring>
#include <span>
#include <string>

#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "framework/core/diagnostics.h"
#include "framework/core/string_table.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/ddx.h"
#include "framework/ui/property_sheet.h"
#include "framework/ui/spin_button.h"
#include "ruleseditor/pages/rules_page.h"
#include "ruleseditor/sheet/record_names.h"
#include "ruleseditor/window/add_rename_dlg.h"

// A stepper's range and step, given at activation (the same bounds the store clamps to).
struct SRulesSpinRange
{
    int nID;
    int nLow;
    int nHigh;
    int nStep = 1;
};

struct SRulesPane
{
    const char* pszPageClass;  // for traces
    int nSelectID;             // the name pop-up
    int nRenameID;
    int nAddID;                // 0 on rename-only pages (their panes have no Add / Delete)
    int nDeleteID;
    int nGroupBoxID;           // the main group's frame, titled with the record's name
    std::span<const int> group;  // the main group's controls, enabled with the records
    std::span<const SRulesSpinRange> spins;
    UINT nAddCaption;  // 0 on rename-only pages
    UINT nPrompt;
    UINT nRenameCaption;
    UINT nDuplicate;
    int nNameWidth;
};

// How the pages name their records in the dialog and set them.
template <class Record>
void RulesSetRecordName(Record& record, const char* pszName)
{
    record.setName(pszName);
}
inline void RulesSetRecordName(CulturalOpinion& record, const char* pszName)
{
    record.setAttitude(pszName);
}
inline void RulesSetRecordName(Race& record, const char* pszName)
{
    record.setFormalName(pszName);
}

namespace RulesPane
{
// Whether the page's sheet has the rules window: without it there are no controls to read, and
// reading them would give every mirror 0.
inline bool HasWindow(const CRulesPage& page)
{
    return page.GetSheet() != nullptr && page.GetSheet()->GetWindowController() != nullptr;
}

// Attaches a control wrapper to the page's control nID. A page without its window (a sheet made
// where no window is registered) has no controls: the wrapper stays unattached, FALSE.
inline bool Attach(CWnd& wrapper, CWnd& page, int nID)
{
    const CWndHandle handle = page.GetDlgItem(nID)->GetSafeHwnd();
    if (handle.m_pObject == nullptr)
        return false;
    wrapper.Attach(handle);
    return true;
}

// A query through the page's sheet (every page, then the document); 0 when nobody answered.
inline LRESULT Query(CRulesPage& page, UINT nMessage, CMessageData& data)
{
    CPropertySheet* pSheet = page.GetSheet();
    return pSheet != nullptr ? pSheet->QuerySiblings(nMessage, reinterpret_cast<LPARAM>(&data)) : 0;
}

// Empties pop-up nID, adds the leading entries and asks the list of dwFourCC (SIBMSG_FILLCOMBO
// unless another message is given) to append its records. TRUE when the list answered.
inline BOOL FillPopUp(CRulesPage& page, int nID, DWORD dwFourCC, std::span<const char* const> leading = {},
                      UINT nMessage = SIBMSG_FILLCOMBO)
{
    CComboBox box;
    if (!Attach(box, page, nID))
        return FALSE;
    box.ResetContent();
    for (const char* psz : leading)
        box.AddString(psz);
    CMessageData data;
    data.SetData(dwFourCC, &box);
    const BOOL bAnswered = Query(page, nMessage, data) != 0;
    box.Detach();
    return bAnswered;
}

// The same, then the mirror's entry nSelect selected (an entry off the pop-up selects none).
inline BOOL FillPopUpAndSelect(CRulesPage& page, int nID, int nSelect, DWORD dwFourCC,
                               std::span<const char* const> leading = {}, UINT nMessage = SIBMSG_FILLCOMBO)
{
    const BOOL bAnswered = FillPopUp(page, nID, dwFourCC, leading, nMessage);
    CComboBox box;
    if (Attach(box, page, nID))
    {
        box.SetCurSel(nSelect);
        box.Detach();
    }
    return bAnswered;
}

inline void SetControlText(CRulesPage& page, int nID, const char* pszText)
{
    page.GetDlgItem(nID)->SetWindowText(pszText);
}

// The name pop-up's selection and the current index: the framework's exchange reads an empty
// pop-up as entry 0, which would make a record of an empty list current.
inline void ExchangeSelection(CDataExchange* pDX, int nIDC, int& nCurrent, int nCount)
{
    DDX_CBIndex(pDX, nIDC, nCurrent);
    if (pDX->m_bSaveAndValidate && (nCurrent < 0 || nCurrent >= nCount))
        nCurrent = -1;
}

// Enables or disables the main group; disabling empties the frame's title.
template <class Page>
void SetGroupState(Page& page, const SRulesPane& pane, bool bEnable)
{
    for (int nID : pane.group)
        page.GetDlgItem(nID)->EnableWindow(bEnable);
    if (!bEnable)
        SetControlText(page, pane.nGroupBoxID, "");
    else if constexpr (requires { page.DeriveControlStates(); })
        page.DeriveControlStates();
}

template <class Page>
BOOL InitComboBoxes(Page& page, const SRulesPane& pane)
{
    BOOL bResult = TRUE;
    CComboBox box;
    if (Attach(box, page, pane.nSelectID))
    {
        box.ResetContent();
        CMessageData data;
        data.SetData(page.GetTag(), &box);
        if (!page.OnQuerySiblings(SIBMSG_FILLCOMBO, reinterpret_cast<LPARAM>(&data)))
            bResult = FALSE;
        box.SetCurSel(page.GetCurrentIndex());
        box.Detach();
    }
    if constexpr (requires { page.InitComboBoxes(); })
        if (!page.InitComboBoxes())
            bResult = FALSE;
    return bResult;
}

template <class Page>
void InitSpinControls(Page& page, const SRulesPane& pane)
{
    for (const SRulesSpinRange& spin : pane.spins)
    {
        CSpinButtonCtrl stepper;
        if (!Attach(stepper, page, spin.nID))
            continue;
        stepper.SetRange32(spin.nLow, spin.nHigh);
        if (spin.nStep != 1)
        {
            UDACCEL accel{0, static_cast<UINT>(spin.nStep)};
            stepper.SetAccel(1, &accel);
        }
        stepper.Detach();
    }
}

// A rename-only page hides its Add and Delete buttons (its pane may have none at all).
template <class Page>
void InitButtons(Page& page, const SRulesPane& pane)
{
    if (pane.nAddCaption != 0)
        return;
    for (int nID : {pane.nAddID, pane.nDeleteID})
        if (nID != 0)
        {
            page.GetDlgItem(nID)->ShowWindow(SW_HIDE);
            page.GetDlgItem(nID)->EnableWindow(FALSE);
        }
}

// The controls into record i.
template <class Page>
BOOL Store(Page& page, int i)
{
    if (!AFX_CHECK(i >= 0 && i < page.GetRecordCount()))
        return FALSE;
    if (!HasWindow(page))
        return TRUE;
    if (!page.UpdateData(TRUE))
        return FALSE;
    return page.StoreRecord(i);
}

// Record i into the controls; it becomes the current record.
template <class Page>
BOOL Show(Page& page, const SRulesPane& pane, int i)
{
    if (!AFX_CHECK(i >= 0 && i < page.GetRecordCount()))
        return FALSE;
    if (!page.ShowRecord(i))
        return FALSE;
    SetControlText(page, pane.nGroupBoxID, RulesRecordName(page.GetRecords().GetAt(i)));
    page.UpdateData(FALSE);
    if constexpr (requires { page.DeriveControlStates(); })
        page.DeriveControlStates();
    return TRUE;
}

// Stores the shown record, then shows record i.
template <class Page>
BOOL SelectItem(Page& page, const SRulesPane& pane, int i)
{
    if (!AFX_CHECK(i >= 0 && i < page.GetRecordCount()))
        return FALSE;
    const int nCurrent = page.GetCurrentIndex();
    if (nCurrent != -1 && !Store(page, nCurrent))
        return FALSE;
    return Show(page, pane, i);
}

// The page's activation after the framework's: buttons, steppers, pop-ups, then the current
// record (or the first) shown, or the group disabled on an empty list.
template <class Page>
BOOL Activate(Page& page, const SRulesPane& pane)
{
    if (!HasWindow(page))
        return TRUE;
    page.CancelToClose();
    page.UpdateData(FALSE);
    InitButtons(page, pane);
    InitSpinControls(page, pane);
    BOOL bFilled = InitComboBoxes(page, pane);
    if constexpr (requires { page.InitListBoxes(); })
        bFilled = page.InitListBoxes() && bFilled;
    if (!bFilled)
        return FALSE;
    if (page.GetRecordCount() > 0)
    {
        const int nCurrent = page.GetCurrentIndex();
        SelectItem(page, pane, nCurrent == -1 ? 0 : nCurrent);
        SetGroupState(page, pane, true);
    }
    else
        SetGroupState(page, pane, false);
    return TRUE;
}

// The page stops being the active one: the shown record keeps what the controls hold. With no
// record shown (a list read or reset since the pane last showed one) the controls hold nothing
// of the list, and reading them would make a stale selection current.
template <class Page>
BOOL Deactivate(Page& page)
{
    const int nCurrent = page.GetCurrentIndex();
    if (nCurrent < 0 || nCurrent >= page.GetRecordCount())
        return TRUE;
    return Store(page, nCurrent);
}

// The name pop-up's choice: the shown record stored, the chosen one shown; on a failure the
// record shown before stays, and so does its entry.
template <class Page>
void OnNameCombo(Page& page, const SRulesPane& pane)
{
    const int nOld = page.GetCurrentIndex();
    CComboBox box;
    if (!Attach(box, page, pane.nSelectID))
        return;
    const int nEntry = box.GetCurSel();
    box.Detach();
    if (nEntry < 0 || nEntry >= page.GetRecordCount())
        return;
    if (!SelectItem(page, pane, nEntry) && nOld >= 0 && nOld < page.GetRecordCount())
        Show(page, pane, nOld);
}

// No record has this name (exact comparison); an empty name is never unique.
template <class Page>
bool IsUniqueName(const Page& page, const char* pszName)
{
    if (!AFX_CHECK(pszName != nullptr && *pszName != '\0'))
        return false;
    const auto& records = page.GetRecords();
    for (int i = 0; i < records.GetSize(); ++i)
        if (std::strcmp(RulesRecordName(records.GetAt(i)), pszName) == 0)
            return false;
    return true;
}

// The name dialog with a caption, the prompt and an entry; the typed name, or "" for Cancel.
inline std::string AskName(const SRulesPane& pane, UINT nCaption, const char* pszEntry)
{
    CAddRenameDlg dlg;
    dlg.SetDialogCaption(MFC_GetString(static_cast<int>(nCaption)));
    dlg.SetLabelText(MFC_GetString(static_cast<int>(pane.nPrompt)));
    dlg.SetEditBoxText(pszEntry, pane.nNameWidth);
    if (dlg.DoModal() != IDOK)
        return std::string();
    return std::string(static_cast<const char*>(dlg.GetEditBoxText()));
}

template <class Page>
void Rename(Page& page, const SRulesPane& pane)
{
    const int nCurrent = page.GetCurrentIndex();
    if (nCurrent < 0 || nCurrent >= page.GetRecordCount())
        return;
    if (!page.UpdateData(TRUE))
        return;
    const std::string strOld = RulesRecordName(page.GetRecords().GetAt(nCurrent));
    const std::string strName = AskName(pane, pane.nRenameCaption, strOld.c_str());
    if (strName.empty() || strName == strOld)
        return;
    if (!IsUniqueName(page, strName.c_str()))
    {
        AfxMessageBox(pane.nDuplicate, MB_OK);
        return;
    }
    page.OnModified();
    RulesSetRecordName(page.GetRecords().ElementAt(nCurrent), strName.c_str());
    InitComboBoxes(page, pane);
    SelectItem(page, pane, nCurrent);
}

// Add...: the new record (built by the page with its defaults) named in the dialog and appended.
template <class Page, class Record>
void Add(Page& page, const SRulesPane& pane, Record record)
{
    if (pane.nAddCaption == 0)
        return;
    if (!page.UpdateData(TRUE))
        return;
    const std::string strName = AskName(pane, pane.nAddCaption, "");
    if (strName.empty())
        return;
    if (!IsUniqueName(page, strName.c_str()))
    {
        AfxMessageBox(pane.nDuplicate, MB_OK);
        return;
    }
    // The record shown so far keeps its edits before the new one takes its place.
    const int nCurrent = page.GetCurrentIndex();
    if (nCurrent != -1)
        Store(page, nCurrent);
    RulesSetRecordName(record, strName.c_str());
    const int nNew = page.AddRecord(record);
    InitComboBoxes(page, pane);
    Show(page, pane, nNew);
    if (page.GetRecordCount() == 1)
        SetGroupState(page, pane, true);
}

// Delete...: after the question, the shown record goes (its pending edits with it); the one
// that takes its place, or the new last one, is shown; an empty list leaves the group disabled.
template <class Page>
void Delete(Page& page, const SRulesPane& pane)
{
    constexpr UINT IDS_CONFIRM_DELETE = 273;
    const int nCurrent = page.GetCurrentIndex();
    if (pane.nAddCaption == 0 || nCurrent < 0 || nCurrent >= page.GetRecordCount())
        return;
    CString strQuestion;
    AfxFormatString1(strQuestion, IDS_CONFIRM_DELETE, RulesRecordName(page.GetRecords().GetAt(nCurrent)));
    if (AfxMessageBox(strQuestion, MB_YESNO) != IDYES)
        return;
    if (!page.DeleteRecord(nCurrent))
        return;
    InitComboBoxes(page, pane);
    if (page.GetRecordCount() > 0)
        Show(page, pane, page.GetCurrentIndex());
    else
    {
        page.UpdateData(FALSE);
        SetGroupState(page, pane, false);
    }
}

}  // namespace RulesPane
