// The worker jobs pane: a job's turns, the advance it needs, the two tradable goods it may
// require, its order text and Orvalex key.
#include "framework/ui/ddx.h"
#include "gamedata/mapconstants.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/panes/worker_jobs/worker_jobs_page.h"

namespace {
using P = CPropPageTerraform;
enum : int
{
    IDC_SELECT = 13011,
    IDC_RENAME = 11093,
    IDC_GROUP = 11067,
    IDC_LEX_KEY = 1632,
    IDC_ORDER = 1636,
    IDC_PREREQUISITE = 13012,
    IDC_REQUIRED_GOOD_1 = 17015,
    IDC_REQUIRED_GOOD_2 = 15016,
    IDC_TURNS = 13013,
    IDC_TURNS_SPIN = 17014,
};
constexpr UINT IDS_NONE = 272;
constexpr int kRequiredGoodIDs[TFRM_GOOD_NUM] = {IDC_REQUIRED_GOOD_1, IDC_REQUIRED_GOOD_2};

constexpr int kGroup[] = {IDC_GROUP,           IDC_RENAME,          IDC_LEX_KEY, IDC_ORDER,     IDC_PREREQUISITE,
                          IDC_REQUIRED_GOOD_1, IDC_REQUIRED_GOOD_2, IDC_TURNS,   IDC_TURNS_SPIN};
constexpr SRulesSpinRange kSpins[] = {{IDC_TURNS_SPIN, P::kMinTurns, P::kMaxTurns}};
constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageTerraform",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 0,
    .nPrompt = 401,
    .nRenameCaption = 402,
    .nDuplicate = 403,
    .nNameWidth = P::kNameWidth,
};
}  // namespace

void CPropPageTerraform::DoDataExchange(CDataExchange* pDX)
{
    CRulesListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    DDX_Text(pDX, IDC_LEX_KEY, m_strLexKey);
    DDV_MaxChars(pDX, m_strLexKey, 31);
    DDX_Text(pDX, IDC_ORDER, m_strOrder);
    DDV_MaxChars(pDX, m_strOrder, 31);
    DDX_CBIndex(pDX, IDC_PREREQUISITE, m_nPrerequisiteEntry);
    for (int w = 0; w < TFRM_GOOD_NUM; ++w)
        DDX_CBIndex(pDX, kRequiredGoodIDs[w], m_anRequiredGoodEntry[w]);
    DDX_Text(pDX, IDC_TURNS, m_nTurns);
    DDV_MinMaxInt(pDX, m_nTurns, kMinTurns, kMaxTurns);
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

void CPropPageTerraform::OnSelchangeRulesTerraformNameCombo()
{
    RulesPane::OnNameCombo(*this, kPane);
}

void CPropPageTerraform::OnRulesTerraformRenameButton()
{
    RulesPane::Rename(*this, kPane);
}
