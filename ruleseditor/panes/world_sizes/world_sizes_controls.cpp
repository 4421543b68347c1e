// The world sizes pane: map width and height (stepped by two), players, their least distance,
// cities and tech rate.
#include "framework/ui/ddx.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/panes/world_sizes/world_sizes_fields.h"
#include "ruleseditor/panes/world_sizes/world_sizes_page.h"

namespace {
using P = CPropPageWorldSize;
using WorldSizesPane::kFields;
enum : int
{
    IDC_SELECT = 1123,
    IDC_RENAME = 1124,
    IDC_GROUP = 1127,
};
constexpr int kLeading[] = {IDC_GROUP, IDC_RENAME};
constexpr auto kGroup = RulesGroupIDs(kLeading, kFields);
constexpr auto kSpins = RulesSpinRanges(kFields);
constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageWorldSize",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 0,
    .nPrompt = 449,
    .nRenameCaption = 450,
    .nDuplicate = 451,
    .nNameWidth = P::kNameWidth,
};
}  // namespace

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

void CPropPageWorldSize::OnSelchangeRulesWorldsizeNameCombo()
{
    RulesPane::OnNameCombo(*this, kPane);
}

void CPropPageWorldSize::OnRulesWorldsizeRenameButton()
{
    RulesPane::Rename(*this, kPane);
}
