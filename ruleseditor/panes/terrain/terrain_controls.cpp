// The terrain pane: yields with and without a bonus, movement and defence, the worker job that
// changes the terrain, what pollution leaves, and the goods that may lie on it.
#include "framework/ui/ddx.h"
#include "framework/ui/list_box.h"
#include "gamedata/mapconstants.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/panes/terrain/terrain_page.h"

namespace {
using P = CPropPageTerrain;
enum : int
{
    IDC_SELECT = 11092,
    IDC_RENAME = 11094,
    IDC_GROUP = 11095,
    IDC_LEX_KEY = 1634,
    IDC_FOOD = 11098,
    IDC_FOOD_SPIN = 1099,
    IDC_SHIELDS = 1101,
    IDC_SHIELDS_SPIN = 1102,
    IDC_COMMERCE = 1104,
    IDC_COMMERCE_SPIN = 1105,
    IDC_BONUS_FOOD = 1108,
    IDC_BONUS_FOOD_SPIN = 1109,
    IDC_BONUS_SHIELDS = 1111,
    IDC_BONUS_SHIELDS_SPIN = 1112,
    IDC_BONUS_COMMERCE = 1114,
    IDC_BONUS_COMMERCE_SPIN = 1115,
    IDC_MOVEMENT = 17013,
    IDC_MOVEMENT_SPIN = 1117,
    IDC_DEFENCE = 15014,
    IDC_DEFENCE_SPIN = 1119,
    IDC_WORKER_JOB = 17011,
    IDC_POLLUTION = 15012,
    IDC_GOODS = 11090,
};
constexpr UINT IDS_NONE = 272;
constexpr UINT IDS_BASE_TERRAIN = 275;

constexpr int kGroup[] = {
    IDC_GROUP,          IDC_RENAME,          IDC_LEX_KEY,         IDC_FOOD,           IDC_FOOD_SPIN,
    IDC_SHIELDS,        IDC_SHIELDS_SPIN,    IDC_COMMERCE,        IDC_COMMERCE_SPIN,  IDC_BONUS_FOOD,
    IDC_BONUS_FOOD_SPIN, IDC_BONUS_SHIELDS,  IDC_BONUS_SHIELDS_SPIN, IDC_BONUS_COMMERCE, IDC_BONUS_COMMERCE_SPIN,
    IDC_MOVEMENT,       IDC_MOVEMENT_SPIN,   IDC_DEFENCE,         IDC_DEFENCE_SPIN,   IDC_WORKER_JOB,
    IDC_POLLUTION,      IDC_GOODS,
};
constexpr SRulesSpinRange kSpins[] = {
    {IDC_FOOD_SPIN, P::kMinYield, P::kMaxYield},
    {IDC_SHIELDS_SPIN, P::kMinYield, P::kMaxYield},
    {IDC_COMMERCE_SPIN, P::kMinYield, P::kMaxYield},
    {IDC_BONUS_FOOD_SPIN, P::kMinYield, P::kMaxYield},
    {IDC_BONUS_SHIELDS_SPIN, P::kMinYield, P::kMaxYield},
    {IDC_BONUS_COMMERCE_SPIN, P::kMinYield, P::kMaxYield},
    {IDC_MOVEMENT_SPIN, P::kMinMovement, P::kMaxMovement},
    {IDC_DEFENCE_SPIN, P::kMinDefence, P::kMaxDefence},
};
constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageTerrain",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 0,
    .nPrompt = 409,
    .nRenameCaption = 410,
    .nDuplicate = 411,
    .nNameWidth = P::kNameWidth,
};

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
    DDX_Text(pDX, IDC_LEX_KEY, m_strLexKey);
    DDV_MaxChars(pDX, m_strLexKey, 31);
    const int anYieldIDs[NUM_RESOURCES] = {IDC_FOOD, IDC_SHIELDS, IDC_COMMERCE};
    for (int r = 0; r < NUM_RESOURCES; ++r)
        DDX_Text(pDX, anYieldIDs[r], m_anResources[r]);
    DDX_Text(pDX, IDC_BONUS_FOOD, m_nBonusFood);
    DDX_Text(pDX, IDC_BONUS_SHIELDS, m_nBonusShields);
    DDX_Text(pDX, IDC_BONUS_COMMERCE, m_nBonusCommerce);
    DDX_Text(pDX, IDC_MOVEMENT, m_nMovementCost);
    DDV_MinMaxInt(pDX, m_nMovementCost, kMinMovement, kMaxMovement);
    DDX_Text(pDX, IDC_DEFENCE, m_nDefenceBonus);
    DDV_MinMaxInt(pDX, m_nDefenceBonus, kMinDefence, kMaxDefence);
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

void CPropPageTerrain::OnSelchangeRulesTerrainNameCombo()
{
    RulesPane::OnNameCombo(*this, kPane);
}

void CPropPageTerrain::OnRulesTerrainRenameButton()
{
    RulesPane::Rename(*this, kPane);
}
