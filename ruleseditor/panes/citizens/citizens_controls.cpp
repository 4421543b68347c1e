// The citizen types pane: names, the advance a type needs, its trade benefits and the one type
// that is the default (a check box that shows mixed while another type is).
#include <string>

#include "framework/ui/button.h"
#include "framework/ui/ddx.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/panes/citizens/citizens_fields.h"

using namespace CitizensPane;

namespace {
// Message-table ids: 272 is the text of the first entry in the advance pop-up, 331 the yes/no
// question asked before another type loses the default.
constexpr UINT IDS_NONE = 272;
constexpr UINT IDS_ALREADY_DEFAULT = 331;

// Works on a copy, so the mirror keeps its full text and only what is stored is shortened: 35
// typed characters leave the first 31, and a shorter or empty text passes unchanged.
std::string Cut(const CString& str)
{
    std::string text(static_cast<const char*>(str));
    if (text.size() > static_cast<size_t>(kTextWidth))
        text.resize(kTextWidth);
    return text;
}
}  // namespace

void CPropPageCitizens::ResetMirrors()
{
    // These are the values of a type that is not the default, needs no advance (entry 0 is "None")
    // and gives no benefits.
    m_nDefaultState = 0;
    m_strLexKey.Empty();
    m_strPlural.Empty();
    m_nPrereqEntry = 0;
    for (int& nBenefit : m_anBenefits)
        nBenefit = 0;
}

BOOL CPropPageCitizens::StoreRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    CitizenType& citizen = m_records.ElementAt(i);
    // Only state 1 sets the flag. The mixed state 2 says that another type is the default, so it
    // is stored as FALSE here.
    citizen.m_bDefault = m_nDefaultState == 1 ? TRUE : FALSE;
    citizen.setLexKey(Cut(m_strLexKey).c_str());
    citizen.setPluralName(Cut(m_strPlural).c_str());
    // The default type needs no advance; an entry of -1 is a pop-up that showed none.
    if (citizen.m_bDefault)
        citizen.setPreq(-1);
    else if (m_nPrereqEntry >= 0)
        citizen.setPreq(m_nPrereqEntry - 1);
    // Benefits are limited to -10..10 on the way in, so a typed 15 is stored as 10.
    for (int b = 0; b < NUM_TRADE_BENEFITS; ++b)
        citizen.setBonus(static_cast<TradeBenefits>(b), range(m_anBenefits[b], kMinBenefit, kMaxBenefit));
    return TRUE;
}

BOOL CPropPageCitizens::ShowRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    m_nCurrentIndex = i;
    const CitizenType& citizen = m_records.GetAt(i);
    m_nDefaultState = citizen.m_bDefault ? 1 : 0;
    m_strLexKey = citizen.getLexKey();
    m_strPlural = citizen.getPluralName();
    // Shifts past the "None" entry: no advance (-1) becomes entry 0 and advance 4 becomes entry 5.
    // StoreRecord takes the 1 off again.
    m_nPrereqEntry = citizen.getPreq() + 1;
    for (int b = 0; b < NUM_TRADE_BENEFITS; ++b)
        m_anBenefits[b] = citizen.getBonus(static_cast<TradeBenefits>(b));
    return TRUE;
}

void CPropPageCitizens::DoDataExchange(CDataExchange* pDX)
{
    CRulesEditListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    DDX_Check(pDX, IDC_DEFAULT, m_nDefaultState);
    RulesExchangeStringFields<P>(pDX, *this, kTexts);
    DDX_CBIndex(pDX, IDC_PREREQ, m_nPrereqEntry);
    RulesExchangeNumberFields<P>(pDX, *this, kFields);
}

BOOL CPropPageCitizens::InitComboBoxes()
{
    const char* const apszNone[] = {MFC_GetString(IDS_NONE)};
    return RulesPane::FillPopUpAndSelect(*this, IDC_PREREQ, m_nPrereqEntry, FOURCC_TECH, apszNone);
}

void CPropPageCitizens::UpdateDefaultCheckState()
{
    // The shown type is left out of the search, so its own flag cannot make its box mixed. State 1
    // is kept even if a second type is flagged.
    if (m_nDefaultState != 1 && FindDefault(m_nCurrentIndex) != -1)
        m_nDefaultState = 2;
    CButton box;
    if (RulesPane::Attach(box, *this, IDC_DEFAULT))
    {
        box.SetCheck(m_nDefaultState);
        // The wrapper is a local that only borrows the control, so it must let go before it goes
        // out of scope.
        box.Detach();
    }
    const bool bShown = m_nCurrentIndex >= 0 && m_nCurrentIndex < m_records.GetSize();
    GetDlgItem(IDC_PREREQ)->EnableWindow(bShown && m_nDefaultState != 1);
}

void CPropPageCitizens::OnRulesCitizensDefaultCheck()
{
    if (m_nCurrentIndex < 0 || m_nCurrentIndex >= m_records.GetSize())
        return;
    // Reads the controls before the state changes. The box was put back, so this yields the state
    // before the click; reading later would overwrite the new state.
    UpdateData(TRUE);
    OnModified();
    if (m_nDefaultState == 1)
        m_nDefaultState = 0;
    else
    {
        const int nOther = FindDefault(m_nCurrentIndex);
        if (nOther == -1)
            m_nDefaultState = 1;
        else
        {
            // On "No" the state stays as it was, and the final update shows the box mixed. On
            // "Yes" the other record loses its flag at once, while this type's flag waits in the
            // mirror for StoreRecord.
            CString strQuestion;
            AfxFormatString2(strQuestion, IDS_ALREADY_DEFAULT, m_records.GetAt(nOther).getName(),
                             m_records.GetAt(m_nCurrentIndex).getName());
            if (AfxMessageBox(strQuestion, MB_YESNO) == IDYES)
            {
                m_records.ElementAt(nOther).m_bDefault = FALSE;
                m_nDefaultState = 1;
            }
        }
    }
    UpdateDefaultCheckState();
}

BOOL CPropPageCitizens::OnSetActive()
{
    CRulesEditListPage::OnSetActive();
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageCitizens::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}
