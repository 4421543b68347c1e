// The world sizes pane: map width and height (stepped by two), players, their least distance,
// cities and tech rate.
#include "framework/ui/ddx.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/panes/world_sizes/world_sizes_page.h"

namespace {
using P = CPropPageWorldSize;
enum : int
{
    IDC_SELECT = 1123,
    IDC_RENAME = 1124,
    IDC_GROUP = 1127,
    IDC_WIDTH = 15015,
    IDC_WIDTH_SPIN = 1130,
    IDC_HEIGHT = 13016,
    IDC_HEIGHT_SPIN = 1132,
    IDC_PLAYERS = 1018,
    IDC_PLAYERS_SPIN = 1136,
    IDC_DISTANCE = 1017,
    IDC_DISTANCE_SPIN = 1134,
    IDC_CITIES = 11085,
    IDC_CITIES_SPIN = 11086,
    IDC_TECH_RATE = 1019,
    IDC_TECH_RATE_SPIN = 13138,
};
constexpr int kGroup[] = {IDC_GROUP,         IDC_RENAME,   IDC_WIDTH,        IDC_WIDTH_SPIN, IDC_HEIGHT,
                          IDC_HEIGHT_SPIN,   IDC_PLAYERS,  IDC_PLAYERS_SPIN, IDC_DISTANCE,   IDC_DISTANCE_SPIN,
                          IDC_CITIES,        IDC_CITIES_SPIN, IDC_TECH_RATE, IDC_TECH_RATE_SPIN};
constexpr SRulesSpinRange kSpins[] = {
    {IDC_WIDTH_SPIN, P::kMinSide, P::kMaxSide, 2},
    {IDC_HEIGHT_SPIN, P::kMinSide, P::kMaxSide, 2},
    {IDC_PLAYERS_SPIN, P::kMinPlayers, P::kMaxPlayers},
    {IDC_DISTANCE_SPIN, P::kMinDistance, P::kMaxDistance},
    {IDC_CITIES_SPIN, P::kMinCities, P::kMaxCities},
    {IDC_TECH_RATE_SPIN, P::kMinTechRate, P::kMaxTechRate},
};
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
    DDX_Text(pDX, IDC_WIDTH, m_nWidth);
    DDV_MinMaxInt(pDX, m_nWidth, kMinSide, kMaxSide);
    DDX_Text(pDX, IDC_HEIGHT, m_nHeight);
    DDV_MinMaxInt(pDX, m_nHeight, kMinSide, kMaxSide);
    DDX_Text(pDX, IDC_PLAYERS, m_nNumPlayers);
    DDV_MinMaxInt(pDX, m_nNumPlayers, kMinPlayers, kMaxPlayers);
    DDX_Text(pDX, IDC_DISTANCE, m_nDistance);
    DDV_MinMaxInt(pDX, m_nDistance, kMinDistance, kMaxDistance);
    DDX_Text(pDX, IDC_CITIES, m_nNumCities);
    DDV_MinMaxInt(pDX, m_nNumCities, kMinCities, kMaxCities);
    DDX_Text(pDX, IDC_TECH_RATE, m_nTechRate);
    DDV_MinMaxInt(pDX, m_nTechRate, kMinTechRate, kMaxTechRate);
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
