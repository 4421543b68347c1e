// The difficulty levels pane: twelve numbers with steppers and the corruption slider with its
// worded label.
#include <array>

#include "framework/ui/ddx.h"
#include "framework/ui/slider.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/panes/difficulty/difficulty_page.h"

namespace {
using P = CPropPageDifficulty;
enum : int
{
    IDC_SELECT = 11483,
    IDC_RENAME = 1484,
    IDC_GROUP = 1485,
    IDC_CORRUPTION = 11796,
    IDC_CORRUPTION_LABEL = 1798,
};
// The field and stepper of each number, in the page's field order.
struct SFieldIDs
{
    int nField;
    int nSpin;
};
constexpr SFieldIDs kFieldIDs[P::FIELD_CORRUPTION] = {
    {1487, 1488},    // born content
    {13514, 11515},  // transition time
    {11496, 11497},  // defensive land units
    {11499, 11500},  // offensive land units
    {11502, 11503},  // start unit 1
    {13505, 13506},  // start unit 2
    {13511, 13512},  // free support
    {13508, 13509},  // city bonus
    {1490, 11491},   // barbarian bonus
    {1493, 1494},    // cost factor
    {13517, 13518},  // optimal cities
    {11522, 11523},  // AI-AI trade
};

constexpr auto kGroup = [] {
    std::array<int, 4 + 2 * P::FIELD_CORRUPTION> ids{IDC_GROUP, IDC_RENAME, IDC_CORRUPTION, IDC_CORRUPTION_LABEL};
    for (int f = 0; f < P::FIELD_CORRUPTION; ++f)
    {
        ids[4 + 2 * f] = kFieldIDs[f].nField;
        ids[5 + 2 * f] = kFieldIDs[f].nSpin;
    }
    return ids;
}();
// The bounds are the page's, defined with its records.
const auto kSpins = [] {
    std::array<SRulesSpinRange, P::FIELD_CORRUPTION> spins{};
    for (int f = 0; f < P::FIELD_CORRUPTION; ++f)
        spins[f] = {kFieldIDs[f].nSpin, P::kBounds[f].nLow, P::kBounds[f].nHigh};
    return spins;
}();
const SRulesPane kPane{
    .pszPageClass = "CPropPageDifficulty",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 0,
    .nPrompt = 345,
    .nRenameCaption = 346,
    .nDuplicate = 347,
    .nNameWidth = P::kNameWidth,
};
}  // namespace

void CPropPageDifficulty::DoDataExchange(CDataExchange* pDX)
{
    CRulesListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    for (int f = 0; f < FIELD_CORRUPTION; ++f)
    {
        DDX_Text(pDX, kFieldIDs[f].nField, m_anValues[f]);
        DDV_MinMaxInt(pDX, m_anValues[f], kBounds[f].nLow, kBounds[f].nHigh);
    }
    DDX_Slider(pDX, IDC_CORRUPTION, m_anValues[FIELD_CORRUPTION]);
}

BOOL CPropPageDifficulty::OnSetActive()
{
    CRulesListPage::OnSetActive();
    CSliderCtrl slider;
    if (RulesPane::Attach(slider, *this, IDC_CORRUPTION))
    {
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

void CPropPageDifficulty::OnSelchangeRulesDifficultyLevelsNameCombo()
{
    RulesPane::OnNameCombo(*this, kPane);
}

void CPropPageDifficulty::OnRulesDifficultyLevelsRenameButton()
{
    RulesPane::Rename(*this, kPane);
}

void CPropPageDifficulty::OnHScroll(UINT, UINT, CWnd*)
{
    OnModified();
    CSliderCtrl slider;
    if (!RulesPane::Attach(slider, *this, IDC_CORRUPTION))
        return;
    m_anValues[FIELD_CORRUPTION] = slider.GetPos();
    slider.Detach();
    DeriveControlStates();
}

void CPropPageDifficulty::DeriveControlStates()
{
    RulesPane::SetControlText(*this, IDC_CORRUPTION_LABEL, CorruptionLabel(m_anValues[FIELD_CORRUPTION]));
}
