// The diplomats and spies pane: a mission's description, Orvalex key, base cost and who may
// perform it.
#include "ruleseditor/panes/espionage/espionage_fields.h"

using namespace EspionagePane;

void CPropPageEspionage::DoDataExchange(CDataExchange* pDX)
{
    CRulesListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    DDX_Check(pDX, IDC_DIPLOMATS, m_bDiplomats);
    DDX_Check(pDX, IDC_SPIES, m_bSpies);
    RulesExchangeStringFields<P>(pDX, *this, kTexts);
    RulesExchangeNumberFields<P>(pDX, *this, kFields);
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
