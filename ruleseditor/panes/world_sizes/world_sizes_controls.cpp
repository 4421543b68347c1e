// The world sizes pane: map width and height (stepped by two), players, their least distance,
// cities and tech rate.
#include "ruleseditor/panes/world_sizes/world_sizes_fields.h"

using namespace WorldSizesPane;

void CPropPageWorldSize::DoDataExchange(CDataExchange* pDX)
{
    CRulesListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    RulesExchangeNumberFields<P>(pDX, *this, kFields);
}

BOOL CPropPageWorldSize::OnSetActive()
{
    CRulesListPage::OnSetActive();
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageWorldSize::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}
