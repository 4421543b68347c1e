// The worker jobs pane: a job's turns, the advance it needs, the two tradable goods it may
// require, its order text and Orvalex key.
#include "framework/ui/ddx.h"
#include "gamedata/mapconstants.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/panes/worker_jobs/worker_jobs_fields.h"

namespace {
using namespace WorkerJobsPane;
constexpr UINT IDS_NONE = 272;
constexpr int kRequiredGoodIDs[TFRM_GOOD_NUM] = {IDC_REQUIRED_GOOD_1, IDC_REQUIRED_GOOD_2};
}  // namespace

void CPropPageTerraform::DoDataExchange(CDataExchange* pDX)
{
    CRulesListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    RulesExchangeStringFields<P>(pDX, *this, kTexts);
    DDX_CBIndex(pDX, IDC_PREREQUISITE, m_nPrerequisiteEntry);
    for (int w = 0; w < TFRM_GOOD_NUM; ++w)
        DDX_CBIndex(pDX, kRequiredGoodIDs[w], m_anRequiredGoodEntry[w]);
    RulesExchangeNumberFields<P>(pDX, *this, kFields);
}

BOOL CPropPageTerraform::StoreRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    TerraformImprovement& job = m_records.ElementAt(i);
    // An entry of -1 is a pop-up that showed no entry (a reference a file left outside its
    // list): the record keeps it.
    if (m_nPrerequisiteEntry >= 0)
        job.setTechPreq(m_nPrerequisiteEntry - 1);
    for (int w = 0; w < TFRM_GOOD_NUM; ++w)
        if (m_anRequiredGoodEntry[w] >= 0)
            job.setGoodPreq(w, GetGoodIDFromCBIndex(m_anRequiredGoodEntry[w]));
    job.setLexKey(m_strLexKey);
    job.setTurns(range(m_nTurns, kMinTurns, kMaxTurns));
    job.setOrder(m_strOrder);
    return TRUE;
}

BOOL CPropPageTerraform::ShowRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    m_nCurrentIndex = i;
    const TerraformImprovement& job = m_records.GetAt(i);
    m_nPrerequisiteEntry = job.getTechPreq() + 1;
    for (int w = 0; w < TFRM_GOOD_NUM; ++w)
        m_anRequiredGoodEntry[w] = GetCBIndexFromGoodID(job.getGoodPreq(w));
    m_strLexKey = job.getLexKey();
    m_nTurns = job.getTurns();
    m_strOrder = job.getOrder();
    return TRUE;
}

BOOL CPropPageTerraform::InitComboBoxes()
{
    const char* const apszNone[] = {MFC_GetString(IDS_NONE)};
    BOOL bResult = RulesPane::FillPopUpAndSelect(*this, IDC_PREREQUISITE, m_nPrerequisiteEntry, FOURCC_TECH, apszNone);
    m_anTradableGoodsShown.RemoveAll();
    for (int w = 0; w < TFRM_GOOD_NUM; ++w)
    {
        if (!RulesPane::FillPopUpAndSelect(*this, kRequiredGoodIDs[w], m_anRequiredGoodEntry[w], FOURCC_GOOD, apszNone,
                                 SIBMSG_FILLTRADABLEGOODSCOMBO))
            bResult = FALSE;
        // Both pop-ups list the same goods: the entries' goods are read once.
        CComboBox box;
        if (w == 0 && RulesPane::Attach(box, *this, kRequiredGoodIDs[w]))
        {
            for (int e = 1; e < box.GetCount(); ++e)
                m_anTradableGoodsShown.Add(static_cast<int>(box.GetItemData(e)));
            box.Detach();
        }
    }
    return bResult;
}

BOOL CPropPageTerraform::OnSetActive()
{
    CRulesListPage::OnSetActive();
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageTerraform::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}
