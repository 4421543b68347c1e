// The eras pane: an era's Orvalex key and up to five researcher names, each row in use checked.
#include <string>

#include "framework/ui/ddx.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/panes/eras/eras_fields.h"

using namespace ErasPane;

namespace {
// Limits a text to kTextWidth chars before it reaches the record: 40 chars become the first 31,
// and a text of 31 or fewer is unchanged.
std::string Cut(const CString& str)
{
    std::string text(static_cast<const char*>(str));
    if (text.size() > static_cast<size_t>(kTextWidth))
        text.resize(kTextWidth);
    return text;
}
}  // namespace

void CPropPageEras::ResetMirrors()
{
    m_strLexKey.Empty();
    for (int k = 0; k < ERAS_WISE_MEN_NAME_MAX; ++k)
    {
        m_anResearcherChecked[k] = 0;
        m_astrResearchers[k].Empty();
    }
}

BOOL CPropPageEras::StoreRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    Era& era = m_records.ElementAt(i);
    era.setLexKey(Cut(m_strLexKey).c_str());
    bool abChecked[ERAS_WISE_MEN_NAME_MAX];
    std::string astrNames[ERAS_WISE_MEN_NAME_MAX];
    // These pointers refer to the strings in astrNames, which must stay alive and unmodified until
    // StoreResearchers has returned.
    const char* apszNames[ERAS_WISE_MEN_NAME_MAX];
    for (int k = 0; k < ERAS_WISE_MEN_NAME_MAX; ++k)
    {
        abChecked[k] = m_anResearcherChecked[k] == 1;
        astrNames[k] = Cut(m_astrResearchers[k]);
        apszNames[k] = astrNames[k].c_str();
    }
    // Unchecked and empty rows are dropped here. With rows 1 and 3 checked as "A" and "C", the era
    // keeps two names, and the next ShowRecord puts them in rows 1 and 2.
    StoreResearchers(era, abChecked, apszNames);
    return TRUE;
}

BOOL CPropPageEras::ShowRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    m_nCurrentIndex = i;
    const Era& era = m_records.GetAt(i);
    m_strLexKey = era.getLexKey();
    // The bounded count decides which rows are checked. Rows past it are cleared, so names from
    // the era shown before do not linger, and getWiseMenName is not called for them.
    const int nNames = GetShownResearcherCount(era);
    for (int k = 0; k < ERAS_WISE_MEN_NAME_MAX; ++k)
    {
        m_anResearcherChecked[k] = k < nNames ? 1 : 0;
        m_astrResearchers[k] = k < nNames ? era.getWiseMenName(k) : "";
    }
    return TRUE;
}

void CPropPageEras::DoDataExchange(CDataExchange* pDX)
{
    CRulesListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    RulesExchangeStringFields<P>(pDX, *this, kTexts);
    for (int k = 0; k < ERAS_WISE_MEN_NAME_MAX; ++k)
    {
        DDX_Check(pDX, kCheckIDs[k], m_anResearcherChecked[k]);
        DDX_Text(pDX, kNameIDs[k], m_astrResearchers[k]);
        // DDV_MaxChars has to follow the DDX_Text of the same control directly, because MFC puts
        // the focus on the last control exchanged when validation fails.
        DDV_MaxChars(pDX, m_astrResearchers[k], kTextWidth);
    }
}

// Walks the rows from the top, carrying down whether the row above is checked. For checks 1, 0, 1,
// 1, 0 the second row stops the chain: rows 3 and 4 are cleared, and boxes 3 to 5 are disabled.
// Box 2 stays enabled so that it can be checked again.
void CPropPageEras::DeriveControlStates()
{
    bool bAboveChecked = true;
    for (int k = 0; k < ERAS_WISE_MEN_NAME_MAX; ++k)
    {
        if (!bAboveChecked)
            m_anResearcherChecked[k] = 0;
        const bool bChecked = m_anResearcherChecked[k] == 1;
        GetDlgItem(kCheckIDs[k])->EnableWindow(bAboveChecked);
        GetDlgItem(kNameIDs[k])->EnableWindow(bChecked);
        bAboveChecked = bChecked;
    }
    // Clearing the members does not change the screen, so the boxes are written out again. Only
    // the checks are exchanged, which leaves the text in the name fields untouched.
    CDataExchange dx(this, FALSE);
    for (int k = 0; k < ERAS_WISE_MEN_NAME_MAX; ++k)
        DDX_Check(&dx, kCheckIDs[k], m_anResearcherChecked[k]);
}

void CPropPageEras::OnRulesErasResearcherCheck()
{
    // UpdateData(TRUE) may overwrite some of the check members before a later field fails
    // validation. The copy lets the failure path undo that, and UpdateData(FALSE) then shows the
    // old checks again.
    int anKept[ERAS_WISE_MEN_NAME_MAX];
    for (int k = 0; k < ERAS_WISE_MEN_NAME_MAX; ++k)
        anKept[k] = m_anResearcherChecked[k];
    if (!UpdateData(TRUE))
    {
        for (int k = 0; k < ERAS_WISE_MEN_NAME_MAX; ++k)
            m_anResearcherChecked[k] = anKept[k];
        UpdateData(FALSE);
        return;
    }
    OnModified();
    // Must come after the transfer, since it works from the members and not from the boxes.
    DeriveControlStates();
}

BOOL CPropPageEras::OnSetActive()
{
    CRulesListPage::OnSetActive();
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageEras::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}
