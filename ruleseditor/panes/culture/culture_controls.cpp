// The cultural opinions pane: an opinion's ratio, propaganda and resistance values, with Add...,
// Rename... and Delete.
#include "framework/ui/ddx.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/panes/culture/culture_page.h"

namespace {
using P = CPropPageCulture;
enum : int
{
    IDC_SELECT = 1496,
    IDC_RENAME = 1497,
    IDC_DELETE = 1498,
    IDC_ADD = 1499,
    IDC_GROUP = 1500,
    IDC_RATIO_1 = 1502,
    IDC_RATIO_1_SPIN = 1503,
    IDC_RATIO_2 = 1505,
    IDC_RATIO_2_SPIN = 1506,
    IDC_PROPAGANDA = 1508,
    IDC_PROPAGANDA_SPIN = 1509,
    IDC_RESIST_1 = 11511,
    IDC_RESIST_1_SPIN = 11512,
    IDC_RESIST_2 = 11516,
    IDC_RESIST_2_SPIN = 11517,
};
constexpr int kRatioLow = 1, kRatioHigh = 10, kValueLow = 0, kValueHigh = 100;
constexpr int kGroup[] = {IDC_GROUP,        IDC_RENAME,        IDC_DELETE,     IDC_RATIO_1,         IDC_RATIO_1_SPIN,
                          IDC_RATIO_2,      IDC_RATIO_2_SPIN,  IDC_PROPAGANDA, IDC_PROPAGANDA_SPIN, IDC_RESIST_1,
                          IDC_RESIST_1_SPIN, IDC_RESIST_2,     IDC_RESIST_2_SPIN};
constexpr SRulesSpinRange kSpins[] = {
    {IDC_RATIO_1_SPIN, kRatioLow, kRatioHigh},       {IDC_RATIO_2_SPIN, kRatioLow, kRatioHigh},
    {IDC_PROPAGANDA_SPIN, kValueLow, kValueHigh},   {IDC_RESIST_1_SPIN, kValueLow, kValueHigh},
    {IDC_RESIST_2_SPIN, kValueLow, kValueHigh},
};
constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageCulture",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = IDC_ADD,
    .nDeleteID = IDC_DELETE,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 336,
    .nPrompt = 337,
    .nRenameCaption = 338,
    .nDuplicate = 339,
    .nNameWidth = P::kNameWidth,
};
}  // namespace

BOOL CPropPageCulture::StoreRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    StoreOpinion(i, m_nPropaganda, m_nRatioFirst, m_nRatioSecond, m_nResist1, m_nResist2);
    return TRUE;
}

BOOL CPropPageCulture::ShowRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    m_nCurrentIndex = i;
    const CulturalOpinion& opinion = m_records.GetAt(i);
    m_nPropaganda = opinion.m_nPropagandaChance;
    m_nRatioFirst = opinion.getRatioFirst();
    m_nRatioSecond = opinion.getRatioSecond();
    m_nResist1 = opinion.m_nResist1;
    m_nResist2 = opinion.m_nResist2;
    return TRUE;
}

void CPropPageCulture::DoDataExchange(CDataExchange* pDX)
{
    CRulesEditListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    DDX_Text(pDX, IDC_RATIO_1, m_nRatioFirst);
    DDV_MinMaxInt(pDX, m_nRatioFirst, kRatioLow, kRatioHigh);
    DDX_Text(pDX, IDC_RATIO_2, m_nRatioSecond);
    DDV_MinMaxInt(pDX, m_nRatioSecond, kRatioLow, kRatioHigh);
    DDX_Text(pDX, IDC_PROPAGANDA, m_nPropaganda);
    DDV_MinMaxInt(pDX, m_nPropaganda, kValueLow, kValueHigh);
    DDX_Text(pDX, IDC_RESIST_1, m_nResist1);
    DDV_MinMaxInt(pDX, m_nResist1, kValueLow, kValueHigh);
    DDX_Text(pDX, IDC_RESIST_2, m_nResist2);
    DDV_MinMaxInt(pDX, m_nResist2, kValueLow, kValueHigh);
}

BOOL CPropPageCulture::OnSetActive()
{
    CRulesEditListPage::OnSetActive();
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageCulture::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}

void CPropPageCulture::OnSelchangeRulesCultureOpinionNameCombo()
{
    RulesPane::OnNameCombo(*this, kPane);
}

void CPropPageCulture::OnRulesCultureOpinionAddButton()
{
    RulesPane::Add(*this, kPane, CulturalOpinion());
}

void CPropPageCulture::OnRulesCultureOpinionRenameButton()
{
    RulesPane::Rename(*this, kPane);
}

void CPropPageCulture::OnRulesCultureOpinionDeleteButton()
{
    RulesPane::Delete(*this, kPane);
}

void CPropPageCulture::ResetMirrors()
{
    m_nPropaganda = 0;
    m_nRatioFirst = 1;
    m_nRatioSecond = 1;
    m_nResist1 = 0;
    m_nResist2 = 0;
}
