// The experience levels pane: the level pop-up with Rename..., hit points and retreat bonus.
#include "ruleseditor/panes/experience/experience_fields.h"

using namespace ExperiencePane;

void CPropPageExperience::DoDataExchange(CDataExchange* pDX)
{
    CRulesListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    RulesExchangeNumberFields<P>(pDX, *this, kFields);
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
