// The cultural opinions pane: an opinion's ratio, propaganda and resistance values, with Add...,
// Rename... and Delete.
#include "ruleseditor/panes/culture/culture_fields.h"

using namespace CulturePane;

BOOL CPropPageCulture::StoreRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    // The arguments are all plain ints with propaganda first, so a swapped pair would still
    // compile. The index test above keeps a bad index from reaching the check inside StoreOpinion.
    StoreOpinion(i, m_nPropaganda, m_nRatioFirst, m_nRatioSecond, m_nResist1, m_nResist2);
    return TRUE;
}

BOOL CPropPageCulture::ShowRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    m_nCurrentIndex = i;
    // The ratio percentage has no mirror: StoreOpinion derives it afresh from the two ratio
    // numbers.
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
    RulesExchangeNumberFields<P>(pDX, *this, kFields);
}

BOOL CPropPageCulture::OnSetActive()
{
    // The base page is activated before the pane flow takes over with this pane's description.
    CRulesEditListPage::OnSetActive();
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageCulture::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}

void CPropPageCulture::ResetMirrors()
{
    m_nPropaganda = 0;
    // The ratios start at 1, their lower bound, since 0 would lie outside the field's range.
    m_nRatioFirst = 1;
    m_nRatioSecond = 1;
    m_nResist1 = 0;
    m_nResist2 = 0;
}
