// The goods pane: a good's category, when it appears and disappears, its icon, the advance it
// needs and the yields it adds, with Add..., Rename... and Delete.
#include <string>

#include "framework/ui/ddx.h"
#include "framework/ui/static.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/panes/goods/goods_page.h"

namespace {
using P = CPropPageGoods;
enum : int
{
    IDC_SELECT = 15011,
    IDC_RENAME = 11070,
    IDC_GROUP = 11071,
    IDC_LEX_KEY = 1622,
    IDC_CATEGORY = 11082,  // the bonus cell; 11087 luxury, 1086 strategic
    IDC_CATEGORY_LUXURY = 11087,
    IDC_CATEGORY_STRATEGIC = 1086,
    IDC_APPEARANCE = 11017,
    IDC_APPEARANCE_SPIN = 11089,
    IDC_DISAPPEARANCE = 11018,
    IDC_DISAPPEARANCE_SPIN = 13092,
    IDC_FOOD = 13014,
    IDC_FOOD_SPIN = 11078,
    IDC_SHIELDS = 13015,
    IDC_SHIELDS_SPIN = 11079,
    IDC_COMMERCE = 11016,
    IDC_COMMERCE_SPIN = 11080,
    IDC_ICON = 15013,
    IDC_ICON_SPIN = 1077,
    IDC_ICON_BOX = 11072,
    IDC_PREREQ = 1074,
};
constexpr UINT IDS_NONE = 272;
constexpr int kTextWidth = 31;
constexpr int kBonusIDs[NUM_RESOURCES] = {IDC_FOOD, IDC_SHIELDS, IDC_COMMERCE};

constexpr int kGroup[] = {IDC_GROUP,      IDC_RENAME,        IDC_LEX_KEY,       IDC_CATEGORY,  IDC_APPEARANCE,
                          IDC_APPEARANCE_SPIN, IDC_DISAPPEARANCE, IDC_DISAPPEARANCE_SPIN, IDC_FOOD, IDC_FOOD_SPIN,
                          IDC_SHIELDS,    IDC_SHIELDS_SPIN,  IDC_COMMERCE,      IDC_COMMERCE_SPIN, IDC_ICON,
                          IDC_ICON_SPIN,  IDC_ICON_BOX,      IDC_PREREQ};
constexpr SRulesSpinRange kSpins[] = {
    {IDC_APPEARANCE_SPIN, 0, P::kMaxAppearance},    {IDC_DISAPPEARANCE_SPIN, 0, P::kMaxDisappearance},
    {IDC_FOOD_SPIN, P::kMinBonus, P::kMaxBonus},     {IDC_SHIELDS_SPIN, P::kMinBonus, P::kMaxBonus},
    {IDC_COMMERCE_SPIN, P::kMinBonus, P::kMaxBonus},
};
// The window's Add and Delete buttons have no control ids: they reach the page by their actions.
constexpr SRulesPane kPane{
    .pszPageClass = "CPropPageGoods",
    .nSelectID = IDC_SELECT,
    .nRenameID = IDC_RENAME,
    .nAddID = 0,
    .nDeleteID = 0,
    .nGroupBoxID = IDC_GROUP,
    .group = kGroup,
    .spins = kSpins,
    .nAddCaption = 384,
    .nPrompt = 385,
    .nRenameCaption = 386,
    .nDuplicate = 387,
    .nNameWidth = P::kNameWidth,
};

std::string Cut(const CString& str)
{
    std::string text(static_cast<const char*>(str));
    if (text.size() > static_cast<size_t>(kTextWidth))
        text.resize(kTextWidth);
    return text;
}
}  // namespace

void CPropPageGoods::ResetMirrors()
{
    m_nIcon = 0;
    for (int& nBonus : m_anBonus)
        nBonus = 0;
    m_nPrereqEntry = 0;
    m_nCategory = GOOD_BONUS;
    m_nAppearance = 0;
    m_nDisappearance = 0;
    m_strLexKey.Empty();
}

BOOL CPropPageGoods::StoreRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    Good& good = m_records.ElementAt(i);
    // A number the sheet has no cell for is kept as it is; it only shows no picture.
    good.setIconIndex(m_nIcon < 0 ? 0 : m_nIcon);
    good.setLexKey(Cut(m_strLexKey).c_str());
    if (m_nPrereqEntry >= 0)
        good.setTechPreq(m_nPrereqEntry - 1);
    for (int r = 0; r < NUM_RESOURCES; ++r)
        good.setBonus(static_cast<BasicResource>(r), range(m_anBonus[r], kMinBonus, kMaxBonus));
    if (m_nCategory >= GOOD_BONUS && m_nCategory <= GOOD_STRATEGIC)
        good.setType(static_cast<GoodTypes>(m_nCategory));
    const bool bTradable = good.isTradable();
    good.setAppearanceRatio(bTradable ? range(m_nAppearance, 0, kMaxAppearance) : 0);
    good.setDisappearanceProbability(bTradable ? range(m_nDisappearance, 0, kMaxDisappearance) : 0);
    return TRUE;
}

BOOL CPropPageGoods::ShowRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    m_nCurrentIndex = i;
    const Good& good = m_records.GetAt(i);
    m_nIcon = good.getIconIndex();
    m_strLexKey = good.getLexKey();
    m_nPrereqEntry = good.getTechPreq() + 1;
    for (int r = 0; r < NUM_RESOURCES; ++r)
        m_anBonus[r] = good.getBonus(static_cast<BasicResource>(r));
    m_nCategory = good.getType();
    m_nAppearance = good.getAppearanceRatio();
    m_nDisappearance = good.getDisappearanceProbability();
    return TRUE;
}

void CPropPageGoods::DoDataExchange(CDataExchange* pDX)
{
    CRulesEditListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    DDX_Text(pDX, IDC_ICON, m_nIcon);
    DDX_Text(pDX, IDC_LEX_KEY, m_strLexKey);
    DDV_MaxChars(pDX, m_strLexKey, kTextWidth);
    DDX_CBIndex(pDX, IDC_PREREQ, m_nPrereqEntry);
    for (int r = 0; r < NUM_RESOURCES; ++r)
    {
        DDX_Text(pDX, kBonusIDs[r], m_anBonus[r]);
        DDV_MinMaxInt(pDX, m_anBonus[r], kMinBonus, kMaxBonus);
    }
    DDX_Radio(pDX, IDC_CATEGORY, m_nCategory);
    DDX_Text(pDX, IDC_APPEARANCE, m_nAppearance);
    DDV_MinMaxInt(pDX, m_nAppearance, 0, kMaxAppearance);
    DDX_Text(pDX, IDC_DISAPPEARANCE, m_nDisappearance);
    DDV_MinMaxInt(pDX, m_nDisappearance, 0, kMaxDisappearance);
}

BOOL CPropPageGoods::InitComboBoxes()
{
    const char* const apszNone[] = {MFC_GetString(IDS_NONE)};
    return RulesPane::FillPopUpAndSelect(*this, IDC_PREREQ, m_nPrereqEntry, FOURCC_TECH, apszNone);
}

void CPropPageGoods::DeriveControlStates()
{
    const bool bShown = m_nCurrentIndex >= 0 && m_nCurrentIndex < m_records.GetSize();
    const bool bTradable = bShown && (m_nCategory == GOOD_LUXURY || m_nCategory == GOOD_STRATEGIC);
    for (int nID : {IDC_APPEARANCE, IDC_APPEARANCE_SPIN, IDC_DISAPPEARANCE, IDC_DISAPPEARANCE_SPIN})
        GetDlgItem(nID)->EnableWindow(bTradable);
    // The picture of the icon's cell; a number off the sheet shows none.
    m_sprIcon.Reset(false);
    const bool bIcon = bShown && m_icons.Extract(m_nIcon, m_sprIcon);
    CStatic picture;
    if (RulesPane::Attach(picture, *this, IDC_ICON_BOX))
    {
        picture.SetBitmap(bIcon ? m_sprIcon.GetHandle() : nullptr);
        picture.Detach();
    }
}

void CPropPageGoods::OnRulesGoodsCategoryRadio()
{
    if (m_nCurrentIndex < 0 || m_nCurrentIndex >= m_records.GetSize())
        return;
    const int nOld = m_nCategory;
    UpdateData(TRUE);
    if (m_nCategory == nOld || m_nCategory < GOOD_BONUS || m_nCategory > GOOD_STRATEGIC)
    {
        m_nCategory = nOld;
        OnModified();
    }
    else if (!ChangeCategory(m_nCurrentIndex, static_cast<GoodTypes>(m_nCategory)))
        m_nCategory = nOld;  // the question answered No
    CDataExchange dx(this, FALSE);
    DDX_Radio(&dx, IDC_CATEGORY, m_nCategory);
    DeriveControlStates();
}

void CPropPageGoods::OnChangeRulesGoodsIconEdit()
{
    if (m_nCurrentIndex < 0 || m_nCurrentIndex >= m_records.GetSize())
        return;
    UpdateData(TRUE);
    OnModified();
    DeriveControlStates();
}

BOOL CPropPageGoods::OnSetActive()
{
    CRulesEditListPage::OnSetActive();
    CSpinButtonCtrl stepper;
    if (RulesPane::Attach(stepper, *this, IDC_ICON_SPIN))
    {
        const int nCells = m_icons.Sprite().IsValid() ? m_icons.Sprite().GetNumSprites() : 1;
        stepper.SetRange32(0, nCells > 0 ? nCells - 1 : 0);
        stepper.Detach();
    }
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageGoods::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}

void CPropPageGoods::OnSelchangeRulesGoodsNameCombo()
{
    RulesPane::OnNameCombo(*this, kPane);
}

void CPropPageGoods::OnRulesGoodsAddButton()
{
    RulesPane::Add(*this, kPane, Good());
}

void CPropPageGoods::OnRulesGoodsRenameButton()
{
    RulesPane::Rename(*this, kPane);
}

void CPropPageGoods::OnRulesGoodsDeleteButton()
{
    RulesPane::Delete(*this, kPane);
}
