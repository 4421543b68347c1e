// The experience levels pane: the level pop-up with Rename..., hit points and retreat bonus.
#include "framework/ui/ddx.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/panes/experience/experience_page.h"

namespace {
enum : int
{
    IDC_SELECT = 1188,
    IDC_RENAME = 1189,
    IDC_GROUP = 1530,
    IDC_HIT_POINTS = 1532,
    IDC_HIT_POINTS_SPIN = 1533,
    IDC_RETREAT_BONUS = 11535,
    IDC_RETREAT_BONUS_SPIN = 11536,
};
constexpr int kGroup[] = {IDC_GROUP, IDC_RENAME, IDC_HIT_POINTS, IDC_HIT_POINTS_SPIN, IDC_RETREAT_BONUS, IDC_RETREAT_BONUS_SPIN};
constexpr SRulesSpinRange kSpins[] = {
    {IDC_HIT_POINTS_SPIN, CPropPageExperience::kMinHitPoints, CPropPageExperience::kMaxHitPoints},
    {IDC_RETREAT_BONUS_SPIN, CPropPageExperience::kMinRetreatBonus, CPropPageExperience::kMaxRetreatBonus},
};
constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageExperience",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 0,
    .nPrompt = 369,
    .nRenameCaption = 370,
    .nDuplicate = 371,
    .nNameWidth = CPropPageExperience::kNameWidth,
};
}  // namespace

void CPropPageExperience::DoDataExchange(CDataExchange* pDX)
{
    CRulesListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    DDX_Text(pDX, IDC_HIT_POINTS, m_nHitPoints);
    DDV_MinMaxInt(pDX, m_nHitPoints, kMinHitPoints, kMaxHitPoints);
    DDX_Text(pDX, IDC_RETREAT_BONUS, m_nRetreatBonus);
    DDV_MinMaxInt(pDX, m_nRetreatBonus, kMinRetreatBonus, kMaxRetreatBonus);
}

BOOL CPropPageExperience::OnSetActive()
{
    CRulesListPage::OnSetActive();
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageExperience::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}

void CPropPageExperience::OnSelchangeRulesExperienceNameCombo()
{
    RulesPane::OnNameCombo(*this, kPane);
}

void CPropPageExperience::OnRulesExperienceRenameButton()
{
    RulesPane::Rename(*this, kPane);
}
