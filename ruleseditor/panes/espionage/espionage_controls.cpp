// The diplomats and spies pane: a mission's description, Orvalex key, base cost and who may
// perform it.
#include "framework/ui/ddx.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/panes/espionage/espionage_page.h"

namespace {
using P = CPropPageEspionage;
enum : int
{
    IDC_SELECT = 1260,
    IDC_RENAME = 1261,
    IDC_GROUP = 1262,
    IDC_DIPLOMATS = 1264,
    IDC_SPIES = 1265,
    IDC_DESCRIPTION = 1267,
    IDC_LEX_KEY = 1618,
    IDC_BASE_COST = 1738,
    IDC_BASE_COST_SPIN = 1739,
};
constexpr int kGroup[] = {IDC_GROUP,   IDC_RENAME,      IDC_DIPLOMATS, IDC_SPIES,
                          IDC_LEX_KEY, IDC_DESCRIPTION, IDC_BASE_COST, IDC_BASE_COST_SPIN};
constexpr SRulesSpinRange kSpins[] = {{IDC_BASE_COST_SPIN, P::kMinBaseCost, P::kMaxBaseCost}};
constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageEspionage",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 0,
    .nPrompt = 353,
    .nRenameCaption = 354,
    .nDuplicate = 355,
    .nNameWidth = P::kNameWidth,
};
}  // namespace

void CPropPageEspionage::DoDataExchange(CDataExchange* pDX)
{
    CRulesListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    DDX_Check(pDX, IDC_DIPLOMATS, m_bDiplomats);
    DDX_Check(pDX, IDC_SPIES, m_bSpies);
    DDX_Text(pDX, IDC_DESCRIPTION, m_strDescription);
    DDV_MaxChars(pDX, m_strDescription, 127);
    DDX_Text(pDX, IDC_LEX_KEY, m_strLexKey);
    DDV_MaxChars(pDX, m_strLexKey, 31);
    DDX_Text(pDX, IDC_BASE_COST, m_nBaseCost);
    DDV_MinMaxInt(pDX, m_nBaseCost, kMinBaseCost, kMaxBaseCost);
}

BOOL CPropPageEspionage::OnSetActive()
{
    CRulesListPage::OnSetActive();
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageEspionage::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}

void CPropPageEspionage::OnSelchangeRulesEspionageNameCombo()
{
    RulesPane::OnNameCombo(*this, kPane);
}

void CPropPageEspionage::OnRulesEspionageRenameButton()
{
    RulesPane::Rename(*this, kPane);
}
