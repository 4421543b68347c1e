// The terrain pane: yields with and without a bonus, movement and defence, the worker job that
// changes the terrain, what pollution leaves, and the goods that may lie on it.
#include "framework/ui/ddx.h"
#include "framework/ui/list_box.h"
#include "gamedata/mapconstants.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/panes/terrain/terrain_fields.h"

using namespace TerrainPane;

namespace {
constexpr UINT IDS_NONE = 272;
constexpr UINT IDS_BASE_TERRAIN = 275;

// The worker-job pop-up lists only the jobs that change the terrain, each with its job as item
// data: an entry is no job index.
void ExchangeWorkerJob(CDataExchange* pDX, CWnd& page, int& nJob)
{
    CComboBox box;
    if (!RulesPane::Attach(box, page, IDC_WORKER_JOB))
        return;
    if (pDX->m_bSaveAndValidate)
    {
        const int nEntry = box.GetCurSel();
        nJob = nEntry <= 0 ? TERRAFORM_NONE : static_cast<int>(box.GetItemData(nEntry));
    }
    else
    {
        int nEntry = 0;
        for (int e = 1; nJob != TERRAFORM_NONE && e < box.GetCount(); ++e)
            if (static_cast<int>(box.GetItemData(e)) == nJob)
            {
                nEntry = e;
                break;
            }
        box.SetCurSel(nEntry);
    }
    box.Detach();
}
}  // namespace

void CPropPageTerrain::DoDataExchange(CDataExchange* pDX)
{
    CRulesListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    RulesExchangeStringFields<P>(pDX, *this, kTexts);
    RulesExchangeNumberFields<P>(pDX, *this, kFields);
    ExchangeWorkerJob(pDX, *this, m_nWorkerJob);
    DDX_CBIndex(pDX, IDC_POLLUTION, m_nPollutionEntry);
    DDX_LBSelItems(pDX, IDC_GOODS, m_anSelectedGoods);
}

BOOL CPropPageTerrain::InitComboBoxes()
{
    const char* const apszNone[] = {MFC_GetString(IDS_NONE)};
    BOOL bResult =
        RulesPane::FillPopUpAndSelect(*this, IDC_WORKER_JOB, 0, FOURCC_TFRM, apszNone, SIBMSG_FILLTERRAINCHANGECOMBO);
    CDataExchange dx(this, FALSE);
    ExchangeWorkerJob(&dx, *this, m_nWorkerJob);
    if (RulesPane::FillPopUpAndSelect(*this, IDC_POLLUTION, m_nPollutionEntry, FOURCC_TERR, apszNone))
    {
        CComboBox box;
        if (RulesPane::Attach(box, *this, IDC_POLLUTION))
        {
            box.AddString(MFC_GetString(IDS_BASE_TERRAIN));
            box.SetCurSel(m_nPollutionEntry);
            box.Detach();
        }
    }
    else
        bResult = FALSE;
    return bResult;
}

BOOL CPropPageTerrain::InitListBoxes()
{
    CListBox list;
    if (!RulesPane::Attach(list, *this, IDC_GOODS))
        return TRUE;
    list.ResetContent();
    CMessageData data;
    data.SetData(FOURCC_GOOD, &list);
    const BOOL bAnswered = RulesPane::Query(*this, SIBMSG_FILLLIST, data) != 0;
    // Every set as large as the list, so that every row stands for a bit of every terrain.
    const int nGoods = list.GetCount();
    for (int k = 0; k < m_anSelectedGoods.GetSize(); ++k)
        list.SetSel(m_anSelectedGoods.GetAt(k), TRUE);
    list.Detach();
    for (int i = 0; i < m_records.GetSize(); ++i)
        if (m_records.GetAt(i).getNumGoods() != nGoods)
            ResizeGoods(m_records.ElementAt(i), nGoods);
    return bAnswered;
}

BOOL CPropPageTerrain::OnSetActive()
{
    CRulesListPage::OnSetActive();
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageTerrain::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}
