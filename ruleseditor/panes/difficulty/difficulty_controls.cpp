// The difficulty levels pane: twelve numbers with steppers and the corruption slider with its
// worded label.
#include "framework/ui/ddx.h"
#include "framework/ui/slider.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/panes/difficulty/difficulty_fields.h"

using namespace DifficultyPane;

void CPropPageDifficulty::DoDataExchange(CDataExchange* pDX)
{
    CRulesListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    RulesExchangeNumberFields<P>(pDX, *this, kFields);
    // The slider has no row in kFields, so the corruption value is exchanged on its own.
    DDX_Slider(pDX, IDC_CORRUPTION, m_anValues[FIELD_CORRUPTION]);
}

BOOL CPropPageDifficulty::OnSetActive()
{
    CRulesListPage::OnSetActive();
    CSliderCtrl slider;
    if (RulesPane::Attach(slider, *this, IDC_CORRUPTION))
    {
        // The range is set before the position, since a slider holds its position within its
        // current range.
        slider.SetRange(kBounds[FIELD_CORRUPTION].nLow, kBounds[FIELD_CORRUPTION].nHigh);
        slider.SetPos(m_anValues[FIELD_CORRUPTION]);
        slider.Detach();
    }
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageDifficulty::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}

// The arguments are ignored and the position is read from the slider itself, which is why the
// action table can pass zeros and a null pointer.
void CPropPageDifficulty::OnHScroll(UINT, UINT, CWnd*)
{
    OnModified();
    CSliderCtrl slider;
    if (!RulesPane::Attach(slider, *this, IDC_CORRUPTION))
        return;
    m_anValues[FIELD_CORRUPTION] = slider.GetPos();
    slider.Detach();
    // Rewords the label from the value just read, so it follows the slider.
    DeriveControlStates();
}

void CPropPageDifficulty::DeriveControlStates()
{
    // The text comes from the mirror, not the slider, so the mirror has to be current first.
    RulesPane::SetControlText(*this, IDC_CORRUPTION_LABEL, CorruptionLabel(m_anValues[FIELD_CORRUPTION]));
}
