// The goods pane: a good's category, when it appears and disappears, its icon, the advance it
// needs and the yields it adds, with Add..., Rename... and Delete.
#include <algorithm>
#include <string>

#include "framework/ui/ddx.h"
#include "framework/ui/static.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/panes/goods/goods_fields.h"

using namespace GoodsPane;

namespace {
constexpr UINT IDS_NONE = 272;

// Limits a text to kTextWidth bytes before it goes into the record: a key of 40 bytes keeps its
// first 31, a shorter one is unchanged.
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

// Writes the mirrors into good i and brings typed numbers into range. It does not read the
// controls, so the mirrors must be up to date before the call. An index outside the list changes
// nothing and gives FALSE.
BOOL CPropPageGoods::StoreRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    Good& good = m_records.ElementAt(i);
    // A file's number the sheet has no cell for is kept as it is (the art may be another set's);
    // it only shows no picture. A number typed is brought into the sheet's cells.
    const bool bTyped = m_nIcon != good.getIconIndex();
    // With a last cell of 35, a typed 99 is stored as 35, while a 99 that came from the file and
    // was not touched stays 99. A negative number becomes 0 either way.
    good.setIconIndex(bTyped ? range(m_nIcon, 0, LastIconCell()) : std::max(m_nIcon, 0));
    good.setLexKey(Cut(m_strLexKey).c_str());
    // Entry 0 is "None" and stores -1; entry 5 stores advance 4. With no entry selected (-1) the
    // record keeps the advance it has.
    if (m_nPrereqEntry >= 0)
        good.setTechPreq(m_nPrereqEntry - 1);
    for (int r = 0; r < NUM_RESOURCES; ++r)
        good.setBonus(static_cast<BasicResource>(r), range(m_anBonus[r], kMinBonus, kMaxBonus));
    if (m_nCategory >= GOOD_BONUS && m_nCategory <= GOOD_STRATEGIC)
        good.setType(static_cast<GoodTypes>(m_nCategory));
    // Asked only after the type is set, so the answer fits the new category. A bonus good gets
    // zeros whatever the mirrors hold; for a tradable one a ratio of 400 is stored as 300.
    const bool bTradable = good.isTradable();
    good.setAppearanceRatio(bTradable ? range(m_nAppearance, 0, kMaxAppearance) : 0);
    good.setDisappearanceProbability(bTradable ? range(m_nDisappearance, 0, kMaxDisappearance) : 0);
    return TRUE;
}

// The reverse of StoreRecord: it fills the mirrors only, and the controls follow at the next data
// exchange. Values are taken as they are, without the ranges that storing applies.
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
    RulesExchangeStringFields<P>(pDX, *this, kTexts);
    DDX_CBIndex(pDX, IDC_PREREQ, m_nPrereqEntry);
    // The table is split at kYields so that the category is exchanged between the three yields and
    // the two appearance numbers. A yield added to kFields must stand before that split and raise
    // kYields.
    const std::span<const SRulesNumberField<P>> numbers = kFields;
    RulesExchangeNumberFields<P>(pDX, *this, numbers.first(kYields));
    DDX_Radio(pDX, IDC_CATEGORY, m_nCategory);
    RulesExchangeNumberFields<P>(pDX, *this, numbers.subspan(kYields));
}

BOOL CPropPageGoods::InitComboBoxes()
{
    const char* const apszNone[] = {MFC_GetString(IDS_NONE)};
    return RulesPane::FillPopUpAndSelect(*this, IDC_PREREQ, m_nPrereqEntry, FOURCC_TECH, apszNone);
}

// Works from the mirrors and not from the record, so call it after they have been read or set.
// With no good shown, the appearance controls are disabled and the picture is cleared.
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
        // The control does not own the bitmap it shows, which is why the cut-out sprite is a
        // member and not a local.
        picture.SetBitmap(bIcon ? m_sprIcon.GetHandle() : nullptr);
        // The wrapper is only borrowed for this call; if it were still attached when destroyed, it
        // would take the control with it.
        picture.Detach();
    }
}

void CPropPageGoods::OnRulesGoodsCategoryRadio()
{
    if (m_nCurrentIndex < 0 || m_nCurrentIndex >= m_records.GetSize())
        return;
    // Kept because UpdateData overwrites the mirror with the cell just clicked, and a refused
    // change has to go back to it.
    const int nOld = m_nCategory;
    UpdateData(TRUE);
    if (m_nCategory == nOld || m_nCategory < GOOD_BONUS || m_nCategory > GOOD_STRATEGIC)
    {
        m_nCategory = nOld;
        OnModified();
    }
    else if (!ChangeCategory(m_nCurrentIndex, static_cast<GoodTypes>(m_nCategory)))
        m_nCategory = nOld;  // the question answered No
    // Writes back the radio group alone, so a refused choice jumps back to the old cell while the
    // other controls keep what was typed.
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

int CPropPageGoods::LastIconCell() const
{
    // A sheet that is not loaded counts as one cell, giving 0 as the bound; a sheet of 36 cells
    // gives 35.
    const int nCells = m_icons.Sprite().IsValid() ? m_icons.Sprite().GetNumSprites() : 1;
    return nCells > 0 ? nCells - 1 : 0;
}

BOOL CPropPageGoods::OnSetActive()
{
    CRulesEditListPage::OnSetActive();
    CSpinButtonCtrl stepper;
    if (RulesPane::Attach(stepper, *this, IDC_ICON_SPIN))
    {
        // Replaces the fixed range of the layout with that of the loaded sheet, before the pane is
        // activated.
        stepper.SetRange32(0, LastIconCell());
        stepper.Detach();
    }
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageGoods::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}
