// The advances pane: an advance's era, cost, icon and place in the chooser, its four
// prerequisites (refused when they are the advance itself, lead back to it or lie in another
// era), the era change that asks before it cuts other advances' prerequisites, and its flags.
#include <iterator>

#include "framework/ui/ddx.h"
#include "framework/ui/static.h"
#include "ruleseditor/pages/rules_pane_controls.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/panes/advances/advances_fields.h"

using namespace AdvancesPane;

namespace {
// The text of the entry placed ahead of the real ones in the era and prerequisite pop-ups; it is
// why an entry is one more than the index it stands for.
constexpr UINT IDS_NONE = 272;
}  // namespace

// Zero in the era and prerequisite mirrors means the "none" entry, which a store writes as -1, not
// era or advance 0.
void CPropPageTechs::ResetMirrors()
{
    m_nEraEntry = m_nCost = m_nIcon = m_nX = m_nY = 0;
    for (int& n : m_anPreqEntries)
        n = 0;
    for (int& n : m_anFlags)
        n = 0;
    m_strLexKey.Empty();
}

// One routine serves both directions: UpdateData(TRUE) reads the controls into the mirrors and
// UpdateData(FALSE) writes them back. Records are not touched here; StoreRecord and ShowRecord do
// that.
void CPropPageTechs::DoDataExchange(CDataExchange* pDX)
{
    CRulesEditListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    RulesExchangeStringFields<P>(pDX, *this, kTexts);
    DDX_CBIndex(pDX, IDC_ERA, m_nEraEntry);
    RulesExchangeNumberFields<P>(pDX, *this, kFields);
    for (int s = 0; s < TECH_PREQ_NUM; ++s)
        DDX_CBIndex(pDX, kPreqIDs[s], m_anPreqEntries[s]);
    for (size_t b = 0; b < std::size(kFlagIDs); ++b)
        DDX_Check(pDX, kFlagIDs[b], m_anFlags[b]);
}

BOOL CPropPageTechs::OnSetActive()
{
    CRulesEditListPage::OnSetActive();
    // The record is the truth: deletions and era moves since it was last shown reach the
    // mirrors before the activation stores them back.
    if (m_nCurrentIndex >= 0)
        ShowRecord(m_nCurrentIndex);
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageTechs::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}

// Each selection is set again from its mirror after its pop-up is filled, so that the new list
// shows the entry the page holds.
BOOL CPropPageTechs::InitComboBoxes()
{
    const char* const none[] = {MFC_GetString(IDS_NONE)};
    BOOL bFilled = RulesPane::FillPopUp(*this, IDC_ERA, FOURCC_ERAS, none);
    RulesPane::SelectEntry(*this, IDC_ERA, m_nEraEntry);
    for (int s = 0; s < TECH_PREQ_NUM; ++s)
    {
        // The call stands before "&& bFilled" so that a failed fill does not keep the remaining
        // pop-ups from being filled.
        bFilled = RulesPane::FillPopUp(*this, kPreqIDs[s], FOURCC_TECH, none) && bFilled;
        RulesPane::SelectEntry(*this, kPreqIDs[s], m_anPreqEntries[s]);
    }
    return bFilled;
}

// Pop-up entries lose one on the way to the record: entry 0 stores -1 and entry 3 stores index 2.
// ShowRecord adds it back.
BOOL CPropPageTechs::StoreRecord(int i)
{
    Tech& tech = m_records.ElementAt(i);
    tech.setLexKey(std::string(static_cast<const char*>(m_strLexKey)).substr(0, kNameWidth).c_str());
    tech.setCost(RulesInRange(kFields[COST], m_nCost));
    // A pop-up that shows nothing (a reference a file left outside its list) keeps the value.
    if (m_nEraEntry >= 0)
        tech.setEra(m_nEraEntry - 1);
    tech.setIconIndex(m_nIcon);
    tech.setX(m_nX);
    tech.setY(m_nY);
    for (int s = 0; s < TECH_PREQ_NUM; ++s)
        if (m_anPreqEntries[s] >= 0)
            tech.setPreq(s, m_anPreqEntries[s] - 1);
    // Box b gives bit b, so the third box (1162) gives 0x4. StoreFlagBits then replaces just the
    // 19 owned bits: stored 0x80005 with boxes 0x2 becomes 0x80002. The length of kFlagIDs, the
    // size of m_anFlags and FLAG_BITS must agree.
    uint32_t dwBoxes = 0;
    for (size_t b = 0; b < std::size(kFlagIDs); ++b)
        if (m_anFlags[b] == 1)
            dwBoxes |= 1u << b;
    tech.setFlags(StoreFlagBits(tech.getFlags(), dwBoxes));
    return TRUE;
}

// Fills the mirrors alone; the pop-ups and fields change when the mirrors are next sent to the
// controls.
BOOL CPropPageTechs::ShowRecord(int i)
{
    const Tech& tech = m_records.GetAt(i);
    m_nCurrentIndex = i;
    m_strLexKey = tech.getLexKey();
    m_nCost = tech.getCost();
    m_nEraEntry = tech.getEra() + 1;
    m_nIcon = tech.getIconIndex();
    m_nX = tech.getX();
    m_nY = tech.getY();
    for (int s = 0; s < TECH_PREQ_NUM; ++s)
        m_anPreqEntries[s] = tech.getPreq(s) + 1;
    for (size_t b = 0; b < std::size(kFlagIDs); ++b)
        m_anFlags[b] = (tech.getFlags() >> b) & 1u ? 1 : 0;
    return TRUE;
}

void CPropPageTechs::UpdateIcon()
{
    CStatic picture;
    if (!RulesPane::Attach(picture, *this, IDC_ICON_BOX))
        return;
    const CSprite* pSheet = GetIconSheet(m_nIcon);
    // A number outside the sheets or a sheet that is not valid clears the picture instead of
    // leaving the previous icon.
    picture.SetBitmap(pSheet != nullptr && pSheet->IsValid() ? pSheet->GetHandle() : nullptr);
    // The wrapper only borrows the control, so it lets go before it leaves scope.
    picture.Detach();
}

// The old entry is saved first because UpdateData(TRUE) overwrites the mirror. When the read fails
// or the choice is refused, both the mirror and the pop-up go back to it, so a later store cannot
// write the refused prerequisite.
void CPropPageTechs::OnPreqCombo(int nSlot)
{
    const int nKept = m_anPreqEntries[nSlot];
    const int c = m_nCurrentIndex;
    if (c >= 0 && c < m_records.GetSize() && UpdateData(TRUE))
    {
        int anPreqs[TECH_PREQ_NUM];
        for (int s = 0; s < TECH_PREQ_NUM; ++s)
            anPreqs[s] = m_anPreqEntries[s] - 1;
        if (IsPreqValid(c, anPreqs, m_nEraEntry - 1))
        {
            OnModified();
            return;
        }
    }
    m_anPreqEntries[nSlot] = nKept;
    RulesPane::SelectEntry(*this, kPreqIDs[nSlot], nKept);
}

// The era moves in the mirror first and reaches the record at the next store. Until the question
// is answered no record has changed, so a "no" needs to undo only the mirror and the pop-up.
void CPropPageTechs::OnSelchangeRulesTechsEraCombo()
{
    const int nKept = m_nEraEntry;
    const int c = m_nCurrentIndex;
    auto restore = [&] {
        m_nEraEntry = nKept;
        RulesPane::SelectEntry(*this, IDC_ERA, nKept);
    };
    if (c < 0 || c >= m_records.GetSize() || !UpdateData(TRUE))
    {
        restore();
        return;
    }
    const int nEra = m_nEraEntry - 1;
    // The question is skipped when the same era was picked again or when no stored requirement
    // would be cut.
    if (m_nEraEntry == nKept || !CheckForPreqsWithInvalidEras(c, nEra))
    {
        OnModified();
        return;
    }
    CString strEra;
    CComboBox box;
    if (RulesPane::Attach(box, *this, IDC_ERA))
    {
        box.GetLBText(m_nEraEntry, strEra);
        box.Detach();
    }
    CString strQuestion;
    AfxFormatString2(strQuestion, 398, strEra, m_records.GetAt(c).getName());
    if (AfxMessageBox(strQuestion, MB_YESNO) != IDYES)
    {
        restore();
        return;
    }
    // The other advances' records are cut at once, while this advance's own era still waits in its
    // mirror.
    UpdatePreqsBasedOnEra(c, nEra);
    OnModified();
}

void CPropPageTechs::OnChangeRulesTechsIconEdit()
{
    // A change reported while another page is active is ignored, since it is not the user typing
    // here.
    if (GetSheet() == nullptr || GetSheet()->GetActivePage() != this)
        return;
    const int nKept = m_nIcon;
    // Numbers run from 0 to 82. Anything else restores the old number and writes the mirrors back
    // to the controls, so the field and the picture keep agreeing.
    if (!UpdateData(TRUE) || m_nIcon < 0 || m_nIcon >= TECH_ICON_COUNT)
    {
        m_nIcon = nKept;
        UpdateData(FALSE);
        return;
    }
    OnModified();
    UpdateIcon();
}
