// The governments pane: the default and transition flags (at most one holder each, asked before
// one moves), the ruler titles, rates, limits and unit support, and the modifier entries chosen
// against another government.
#include <iterator>

#include "framework/ui/button.h"
#include "framework/ui/ddx.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/panes/governments/governmental_modifiers.h"
#include "ruleseditor/panes/governments/governments_fields.h"

using namespace GovernmentsPane;

namespace {
// This text is the first entry of the prerequisite and immunity pop-ups. It moves every real
// choice down by one, which is why those two mirrors hold the record's value plus 1.
constexpr UINT IDS_NONE = 272;
constexpr UINT IDS_ALREADY_DEFAULT = 379;
constexpr UINT IDS_ALREADY_TRANSITION = 380;

// The box only borrows the control's handle. It must be detached before it goes out of scope,
// because an MFC window object still holding a handle destroys that window in its destructor. An
// nEntry of -1 leaves the pop-up with nothing selected.
void SelectEntry(CRulesPage& page, int nID, int nEntry)
{
    CComboBox box;
    box.Attach(page.GetDlgItem(nID)->GetSafeHwnd());
    box.SetCurSel(nEntry);
    box.Detach();
}

void Enable(CRulesPage& page, int nID, bool bEnable)
{
    page.GetDlgItem(nID)->EnableWindow(bEnable);
}
}  // namespace

// Puts the mirrors into the state of a pane that shows no record. The records themselves are not
// touched.
void CPropPageGovernment::ResetMirrors()
{
    m_nPrereqEntry = 0;
    m_nCorruption = m_nHurry = m_nWeariness = 0;
    m_nCostPerUnit = m_nAllUnitsFree = m_nFreeUnits = 0;
    for (int& n : m_anFreeUnitsPer)
        n = 0;
    // The rate cap and the worker rate cannot rest at 0, as their ranges in kFields are 5 to 10
    // and 1 to 20.
    m_nRateCap = 5;
    m_nWorkerRate = 2;
    m_nAssimilation = m_nDraftLimit = m_nMPLimit = 0;
    m_nResistanceRate = m_nPropagandaRate = 0;
    // -1 means that no government is chosen to modify against. SelectModifierIndex then has no
    // earlier rate to store, and ShowRecord turns it into entry 0 once there is a list.
    m_nResistanceEntry = m_nBribeEntry = -1;
    m_nDiplomats = m_nSpies = 1;
    m_nImmunityEntry = 0;
    m_nDefault = m_nTransition = m_nReqMaintenance = m_nTilePenalty = m_nTradeBonus = 0;
    for (int k = 0; k < 4; ++k)
    {
        m_anTitleChecks[k] = 0;
        m_astrTitles[k].Empty();
    }
    m_strLexKey.Empty();
}

// Moves values between controls and mirrors in either direction; records change only in
// StoreRecord and the handlers. The exchange runs top to bottom and can stop at a field that
// fails, leaving earlier mirrors new and later ones old, so the click handlers save what they may
// have to restore.
void CPropPageGovernment::DoDataExchange(CDataExchange* pDX)
{
    CRulesEditListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    RulesExchangeStringFields<P>(pDX, *this, kTexts);
    DDX_CBIndex(pDX, IDC_PREREQUISITE, m_nPrereqEntry);
    // A radio group is exchanged through the id of its first cell, and the mirror is the index of
    // the checked cell within the group.
    DDX_Radio(pDX, IDC_CORRUPTION, m_nCorruption);
    DDX_Radio(pDX, IDC_HURRY, m_nHurry);
    DDX_Radio(pDX, IDC_WEARINESS, m_nWeariness);
    DDX_Check(pDX, IDC_ALL_UNITS_FREE, m_nAllUnitsFree);
    RulesExchangeNumberFields<P>(pDX, *this, kFields);
    DDX_CBIndex(pDX, IDC_DIPLOMATS, m_nDiplomats);
    DDX_CBIndex(pDX, IDC_SPIES, m_nSpies);
    DDX_CBIndex(pDX, IDC_IMMUNE_TO, m_nImmunityEntry);
    DDX_Check(pDX, IDC_DEFAULT, m_nDefault);
    DDX_Check(pDX, IDC_TRANSITION, m_nTransition);
    DDX_Check(pDX, IDC_REQ_MAINTENANCE, m_nReqMaintenance);
    DDX_Check(pDX, IDC_TILE_PENALTY, m_nTilePenalty);
    DDX_Check(pDX, IDC_TRADE_BONUS, m_nTradeBonus);
    for (int k = 0; k < 4; ++k)
    {
        DDX_Check(pDX, kTitleCheckIDs[k], m_anTitleChecks[k]);
        DDX_Text(pDX, kTitleIDs[k], m_astrTitles[k]);
        // Allows two parts split by '/', each of up to 31 characters, as in "King/Queen". The
        // check must directly follow the exchange of the same control, since MFC reports a failure
        // against the control exchanged last.
        DDV_MaxCharsMultiString(pDX, m_astrTitles[k], kTextWidth, 2, '/');
    }
}

BOOL CPropPageGovernment::OnSetActive()
{
    CRulesEditListPage::OnSetActive();
    // The record is the truth: what other pages changed since it was last shown reaches the
    // mirrors before the activation stores them back.
    if (m_nCurrentIndex >= 0)
        ShowRecord(m_nCurrentIndex);
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageGovernment::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}

// Each fill stands to the left of && so that it runs even after an earlier one failed; the other
// way round, one failure would leave all later pop-ups unfilled. The selections are then set again
// from the mirrors.
BOOL CPropPageGovernment::InitComboBoxes()
{
    const char* const none[] = {MFC_GetString(IDS_NONE)};
    BOOL bFilled = RulesPane::FillPopUp(*this, IDC_PREREQUISITE, FOURCC_TECH, none);
    bFilled = RulesPane::FillPopUp(*this, IDC_RESISTANCE_VS, FOURCC_GOVT) && bFilled;
    bFilled = RulesPane::FillPopUp(*this, IDC_PROPAGANDA_VS, FOURCC_GOVT) && bFilled;
    bFilled = RulesPane::FillPopUp(*this, IDC_DIPLOMATS, FOURCC_EXPR) && bFilled;
    bFilled = RulesPane::FillPopUp(*this, IDC_SPIES, FOURCC_EXPR) && bFilled;
    bFilled = RulesPane::FillPopUp(*this, IDC_IMMUNE_TO, FOURCC_ESPN, none) && bFilled;
    SelectEntry(*this, IDC_PREREQUISITE, m_nPrereqEntry);
    SelectEntry(*this, IDC_RESISTANCE_VS, m_nResistanceEntry);
    SelectEntry(*this, IDC_PROPAGANDA_VS, m_nBribeEntry);
    SelectEntry(*this, IDC_DIPLOMATS, m_nDiplomats);
    SelectEntry(*this, IDC_SPIES, m_nSpies);
    SelectEntry(*this, IDC_IMMUNE_TO, m_nImmunityEntry);
    return bFilled;
}

// Writes the mirrors into record i, which must exist. Values out of range are brought into it
// instead of being refused, and a pop-up mirror of -1 leaves its part of the record as it was.
BOOL CPropPageGovernment::StoreRecord(int i)
{
    GovernmentType& government = m_records.ElementAt(i);
    government.setLexKey(std::string(static_cast<const char*>(m_strLexKey)).substr(0, kTexts[0].nMaxChars).c_str());
    // The default and the transition government need no advance.
    if (m_nDefault == 1 || m_nTransition == 1)
        government.setPreq(-1);
    else if (m_nPrereqEntry >= 0)
        government.setPreq(m_nPrereqEntry - 1);
    government.setCorruptionAndWaste(CorruptionType(range(m_nCorruption, 0, 4)));
    government.m_nHurryMethod = range(m_nHurry, 0, 2);
    government.m_nWarWeariness = range(m_nWeariness, 0, 2);
    government.m_nCostPerUnit = RulesInRange(kFields[COST_PER_UNIT], m_nCostPerUnit);
    // -1 is how the record says "all units free", so a typed -1 is kept as that.
    government.m_nFreeUnits = m_nAllUnitsFree == 1 ? -1 : range(m_nFreeUnits, -1, kFields[FREE_UNITS].nHigh);
    // Town, city and metropolis are reached by counting on from FREE_PER_TOWN, so the three must
    // stay adjacent and in this order both in the enum and in kFields.
    for (int k = 0; k < 3; ++k)
        government.setSupportBonus(PopLevelType(k), RulesInRange(kFields[FREE_PER_TOWN + k], m_anFreeUnitsPer[k]));
    // The low byte is taken before the range: a typed 266 becomes 10 and is kept, while 260
    // becomes 4 and is raised to 5.
    government.m_nRateCap = StoredRateCap(m_nRateCap);
    government.m_nWorkerRate = RulesInRange(kFields[WORKER_RATE], m_nWorkerRate);
    government.m_nAssimilationChance = RulesInRange(kFields[ASSIMILATION], m_nAssimilation);
    government.m_nDraftLimit = RulesInRange(kFields[DRAFT_LIMIT], m_nDraftLimit);
    government.m_nMilitaryPoliceLimit = RulesInRange(kFields[MP_LIMIT], m_nMPLimit);
    // Only the chosen entry is written, as the rates of the other entries were stored when the
    // choice moved away from them. Where the table has no such entry, nothing is stored.
    if (m_nResistanceEntry >= 0)
        StoreGovernmentModifierResistance(government, m_nResistanceEntry, m_nResistanceRate);
    if (m_nBribeEntry >= 0)
        StoreGovernmentModifierBribe(government, m_nBribeEntry, m_nPropagandaRate);
    if (m_nDiplomats >= 0 && m_nDiplomats < NUM_EXPERIENCE)
        government.setExperienceLevelDiplomats(ExperienceLevelType(m_nDiplomats));
    if (m_nSpies >= 0 && m_nSpies < NUM_EXPERIENCE)
        government.setExperienceLevelSpies(ExperienceLevelType(m_nSpies));
    // Entry 0, the "none" text, is stored as -1, and entry 3 as mission 2.
    if (m_nImmunityEntry >= 0 && m_nImmunityEntry - 1 < MAX_ESPIONAGE_MISSIONS)
        government.setImmunityToEspionageMission(EspionageMissionTypes(m_nImmunityEntry - 1));
    // The mirror can also be 2, the mixed state meaning that another government holds the flag.
    // Comparing with 1 keeps that from marking this government as a holder too.
    government.m_bDefaultType = m_nDefault == 1;
    government.m_bTransitionType = m_nTransition == 1;
    government.m_bRequiresMaintenance = m_nReqMaintenance == 1;
    government.m_bStandardTilePenalty = m_nTilePenalty == 1;
    government.m_bStandardTradeBonus = m_nTradeBonus == 1;
    // Checked rows with a text, in order; the titles close up over the empty ones.
    government.resetTitles();
    for (int k = 0; k < 4; ++k)
        if (m_anTitleChecks[k] == 1 && !m_astrTitles[k].IsEmpty())
            government.addTitle(m_astrTitles[k]);
    return TRUE;
}

// Fills the mirrors from record i and makes it the current one. No control changes here: the
// mirrors still have to be exchanged, and DeriveControlStates has to bring the dependent controls
// into line.
BOOL CPropPageGovernment::ShowRecord(int i)
{
    const GovernmentType& government = m_records.GetAt(i);
    m_nCurrentIndex = i;
    m_strLexKey = government.getLexKey();
    // The reverse of the store: no prerequisite (-1) shows as entry 0, and advance 4 as entry 5.
    m_nPrereqEntry = government.getPreq() + 1;
    m_nCorruption = government.getCorruptionAndWaste();
    m_nHurry = government.m_nHurryMethod;
    m_nWeariness = government.m_nWarWeariness;
    m_nCostPerUnit = government.m_nCostPerUnit;
    // One stored number feeds two controls: -1 checks the box and shows 0 free units, while 3
    // clears the box and shows 3.
    m_nAllUnitsFree = government.m_nFreeUnits == -1 ? 1 : 0;
    m_nFreeUnits = government.m_nFreeUnits == -1 ? 0 : government.m_nFreeUnits;
    for (int k = 0; k < 3; ++k)
        m_anFreeUnitsPer[k] = government.getSupportBonus(PopLevelType(k));
    m_nRateCap = government.m_nRateCap;
    m_nWorkerRate = government.m_nWorkerRate;
    m_nAssimilation = government.m_nAssimilationChance;
    m_nDraftLimit = government.m_nDraftLimit;
    m_nMPLimit = government.m_nMilitaryPoliceLimit;
    m_nDiplomats = government.getExperienceLevelDiplomats();
    m_nSpies = government.getExperienceLevelSpies();
    m_nImmunityEntry = government.getImmunityToEspionageMission() + 1;
    m_nDefault = government.m_bDefaultType ? 1 : 0;
    m_nTransition = government.m_bTransitionType ? 1 : 0;
    m_nReqMaintenance = government.m_bRequiresMaintenance ? 1 : 0;
    m_nTilePenalty = government.m_bStandardTilePenalty ? 1 : 0;
    m_nTradeBonus = government.m_bStandardTradeBonus ? 1 : 0;
    for (int k = 0; k < 4; ++k)
    {
        const bool bTitle = k < government.getNumActiveTitles();
        m_anTitleChecks[k] = bTitle ? 1 : 0;
        m_astrTitles[k].Empty();
        // The female form is joined on only when there is one, so a title with a single form shows
        // without a trailing '/'.
        if (bTitle)
        {
            m_astrTitles[k] = government.getTitle(k, GENDER_MALE);
            if (*government.getTitle(k, GENDER_FEMALE) != '\0')
            {
                m_astrTitles[k] += "/";
                m_astrTitles[k] += government.getTitle(k, GENDER_FEMALE);
            }
        }
    }
    // The chosen entries stay; the rates are this government's.
    const int nCount = m_records.GetSize();
    // The list may have become shorter since the entries were chosen: with entry 4 chosen and four
    // governments left, the choice falls back to entry 3. An entry of -1 becomes 0 as soon as
    // there is a government to choose.
    if (m_nResistanceEntry >= nCount)
        m_nResistanceEntry = nCount - 1;
    if (m_nBribeEntry >= nCount)
        m_nBribeEntry = nCount - 1;
    if (m_nResistanceEntry == -1 && nCount > 0)
        m_nResistanceEntry = 0;
    if (m_nBribeEntry == -1 && nCount > 0)
        m_nBribeEntry = 0;
    m_nResistanceRate = m_nResistanceEntry >= 0 ? GovernmentModifierResistance(government, m_nResistanceEntry) : 0;
    m_nPropagandaRate = m_nBribeEntry >= 0 ? GovernmentModifierBribe(government, m_nBribeEntry) : 0;
    return TRUE;
}

// Settles everything that depends on other values and is not covered by the plain exchange. It
// works from the mirrors, so they must already hold the shown record.
void CPropPageGovernment::DeriveControlStates()
{
    // The pop-ups of the chosen entries are no exchanged mirrors: a choice must first store
    // the rate shown into the entry chosen before.
    SelectEntry(*this, IDC_RESISTANCE_VS, m_nResistanceEntry);
    SelectEntry(*this, IDC_PROPAGANDA_VS, m_nBribeEntry);
    UpdateBasedOnSupportFreeCheck();
    UpdateFlagState(m_nDefault, &GovernmentType::m_bDefaultType);
    UpdateFlagState(m_nTransition, &GovernmentType::m_bTransitionType);
    UpdateTitleStates();
}

// The box shows checked for the holder, mixed when another government holds the flag.
void CPropPageGovernment::UpdateFlagState(int& nMirror, BOOL_WIN32 GovernmentType::*pFlag)
{
    // A mirror of 1 is kept. Any other value is worked out afresh, because a 0 or 2 left from
    // before may be out of date once the shown record or another holder has changed.
    if (nMirror != 1)
    {
        nMirror = 0;
        for (int i = 0; i < m_records.GetSize(); ++i)
            if (i != m_nCurrentIndex && m_records.GetAt(i).*pFlag)
                nMirror = 2;
    }
    CButton box;
    // The box is found by comparing addresses, so nMirror must be the member m_nDefault or
    // m_nTransition itself. A copy of m_nDefault would select the transition box.
    box.Attach(GetDlgItem(&nMirror == &m_nDefault ? IDC_DEFAULT : IDC_TRANSITION)->GetSafeHwnd());
    box.SetCheck(nMirror);
    box.Detach();
    const bool bShown = m_nCurrentIndex >= 0 && m_nCurrentIndex < m_records.GetSize();
    // Both flags count, whichever box is being updated, because StoreRecord drops the prerequisite
    // when either of them is set.
    Enable(*this, IDC_PREREQUISITE, bShown && m_nDefault != 1 && m_nTransition != 1);
}

// With all units free, the free unit count and its three additions have no meaning and are
// switched off with their spin buttons. The loop relies on FREE_UNITS to FREE_PER_METRO being
// consecutive; the cost per unit lies outside it and stays as it is.
void CPropPageGovernment::UpdateBasedOnSupportFreeCheck()
{
    const bool bShown = m_nCurrentIndex >= 0 && m_nCurrentIndex < m_records.GetSize();
    const bool bCounted = bShown && m_nAllUnitsFree != 1;
    for (int f = FREE_UNITS; f <= FREE_PER_METRO; ++f)
    {
        Enable(*this, kFields[f].nID, bCounted);
        Enable(*this, kFields[f].nSpinID, bCounted);
    }
}

// The rows form a chain: a box can be checked only while the one above it is checked. With rows 1
// to 3 checked, clearing row 1 clears and disables 2 and 3 in the same pass. Their texts stay in
// the mirrors, but StoreRecord takes no title from an unchecked row.
void CPropPageGovernment::UpdateTitleStates()
{
    const bool bShown = m_nCurrentIndex >= 0 && m_nCurrentIndex < m_records.GetSize();
    bool bAbove = bShown;  // row 1's box is enabled with the group
    for (int k = 0; k < 4; ++k)
    {
        if (!bAbove)
            m_anTitleChecks[k] = 0;
        Enable(*this, kTitleCheckIDs[k], bAbove);
        const bool bChecked = bAbove && m_anTitleChecks[k] == 1;
        Enable(*this, kTitleIDs[k], bChecked);
        CButton box;
        box.Attach(GetDlgItem(kTitleCheckIDs[k])->GetSafeHwnd());
        box.SetCheck(m_anTitleChecks[k]);
        box.Detach();
        bAbove = bChecked;
    }
}

// Decides from the state before the click, not from what the box shows after it, since the
// exchange overwrites the mirror with whatever state the click left. Hence nBefore is read first.
void CPropPageGovernment::ClickFlag(int& nMirror, BOOL_WIN32 GovernmentType::*pFlag, UINT nQuestion)
{
    const int nBefore = nMirror;
    const int nID = &nMirror == &m_nDefault ? IDC_DEFAULT : IDC_TRANSITION;
    if (!UpdateData(TRUE))
    {
        nMirror = nBefore;
        CButton box;
        box.Attach(GetDlgItem(nID)->GetSafeHwnd());
        box.SetCheck(nBefore);
        box.Detach();
        return;
    }
    OnModified();
    // A holder can give the flag up without a question. The list may then have no holder at all,
    // in which case GetDefaultGovernment answers 0.
    if (nBefore == 1)
        nMirror = 0;
    else
    {
        int nHolder = -1;
        for (int i = 0; i < m_records.GetSize() && nHolder == -1; ++i)
            if (i != m_nCurrentIndex && m_records.GetAt(i).*pFlag)
                nHolder = i;
        if (nHolder == -1)
            nMirror = 1;
        else
        {
            CString strQuestion;
            // The present holder's name fills the first place in the question and the shown
            // government's name the second.
            AfxFormatString2(strQuestion, nQuestion, m_records.GetAt(nHolder).getName(),
                             m_records.GetAt(m_nCurrentIndex).getName());
            if (AfxMessageBox(strQuestion, MB_YESNO) == IDYES)
            {
                // The other government is not on show, so its flag is cleared directly in its
                // record. The shown government gets the flag in its mirror only, and its record
                // follows with StoreRecord.
                m_records.ElementAt(nHolder).*pFlag = FALSE;
                nMirror = 1;
            }
            else
                nMirror = nBefore;
        }
    }
    // Also needed after a "no": the click has already changed the box, and this sets it back to
    // mixed while the other government keeps the flag.
    UpdateFlagState(nMirror, pFlag);
}

void CPropPageGovernment::OnRulesGovernmentFlagsDefaultCheck()
{
    ClickFlag(m_nDefault, &GovernmentType::m_bDefaultType, IDS_ALREADY_DEFAULT);
}

void CPropPageGovernment::OnRulesGovernmentFlagsTransitionCheck()
{
    ClickFlag(m_nTransition, &GovernmentType::m_bTransitionType, IDS_ALREADY_TRANSITION);
}

void CPropPageGovernment::OnRulesGovernmentSupportFreeCheck()
{
    // The exchange reads this box after the text fields and before the number fields, so a failure
    // may come before or after the mirror has changed. Restoring the saved value and writing the
    // controls back covers both.
    const int nBefore = m_nAllUnitsFree;
    if (!UpdateData(TRUE))
    {
        m_nAllUnitsFree = nBefore;
        UpdateData(FALSE);
        return;
    }
    OnModified();
    UpdateBasedOnSupportFreeCheck();
}

void CPropPageGovernment::OnRulesGovernmentTitleCheck()
{
    // All four are saved, because the handler is shared by the four boxes and the exchange may
    // have read some of them before failing on a title that is too long.
    int anBefore[4];
    std::copy(std::begin(m_anTitleChecks), std::end(m_anTitleChecks), anBefore);
    if (!UpdateData(TRUE))
    {
        std::copy(std::begin(anBefore), std::end(anBefore), m_anTitleChecks);
        UpdateTitleStates();
        return;
    }
    OnModified();
    UpdateTitleStates();
}

// Moves a modifier pop-up to government j without losing the rate on show. With entry 2 chosen and
// 25 typed, choosing 4 first stores 25 into entry 2 and then shows entry 4. nEntry and nRate must
// be the page's own members, since UpdateData delivers the typed rate through them.
BOOL CPropPageGovernment::SelectModifierIndex(int& nEntry, int& nRate, bool bResistance, int j)
{
    const int nCount = m_records.GetSize();
    if (!AFX_CHECK(j >= 0 && j < nCount))
        return FALSE;
    const bool bShown = m_nCurrentIndex >= 0 && m_nCurrentIndex < nCount;
    if (nEntry != -1 && bShown)
    {
        // Leaves before nEntry changes, so after a failed exchange the rate on show still belongs
        // to the old entry.
        if (!UpdateData(TRUE))
            return FALSE;
        GovernmentType& government = m_records.ElementAt(m_nCurrentIndex);
        if (bResistance)
            StoreGovernmentModifierResistance(government, nEntry, nRate);
        else
            StoreGovernmentModifierBribe(government, nEntry, nRate);
    }
    nEntry = j;
    nRate = 0;
    if (bShown)
    {
        const GovernmentType& government = m_records.GetAt(m_nCurrentIndex);
        nRate = bResistance ? GovernmentModifierResistance(government, j) : GovernmentModifierBribe(government, j);
    }
    // The field has to change together with the mirror. If it kept the old text, the next exchange
    // would read the previous entry's rate back and store it into entry j.
    CString strRate;
    strRate.Format("%d", nRate);
    GetDlgItem(kFields[bResistance ? RESISTANCE_RATE : PROPAGANDA_RATE].nID)->SetWindowText(strRate);
    SelectEntry(*this, bResistance ? IDC_RESISTANCE_VS : IDC_PROPAGANDA_VS, j);
    return TRUE;
}

BOOL CPropPageGovernment::SelectResistanceModifierIndex(int j)
{
    return SelectModifierIndex(m_nResistanceEntry, m_nResistanceRate, true, j);
}

BOOL CPropPageGovernment::SelectBribeModifierIndex(int j)
{
    return SelectModifierIndex(m_nBribeEntry, m_nPropagandaRate, false, j);
}

// The choice is read from the control itself, as DoDataExchange leaves these two pop-ups out. By
// now the pop-up already shows the new government while nEntry still names the old one, and
// SelectModifierIndex depends on that difference.
void CPropPageGovernment::OnModifierCombo(int& nEntry, int& nRate, bool bResistance)
{
    const int nOld = nEntry;
    CComboBox box;
    box.Attach(GetDlgItem(bResistance ? IDC_RESISTANCE_VS : IDC_PROPAGANDA_VS)->GetSafeHwnd());
    const int nChosen = box.GetCurSel();
    box.Detach();
    // With nothing selected GetCurSel gives -1, which the range test rejects before
    // SelectModifierIndex is called.
    if (nChosen >= 0 && nChosen < m_records.GetSize() && SelectModifierIndex(nEntry, nRate, bResistance, nChosen))
        return;
    // The pop-up goes back to the old government so that it matches the rate still on show.
    nEntry = nOld;
    SelectEntry(*this, bResistance ? IDC_RESISTANCE_VS : IDC_PROPAGANDA_VS, nOld);
}

void CPropPageGovernment::OnSelchangeRulesGovernmentResistanceCombo()
{
    OnModifierCombo(m_nResistanceEntry, m_nResistanceRate, true);
}

void CPropPageGovernment::OnSelchangeRulesGovernmentEspionageBribeCombo()
{
    OnModifierCombo(m_nBribeEntry, m_nPropagandaRate, false);
}

void CPropPageGovernment::OnRulesGovernmentAddButton()
{
    // An unchanged count is how a government that was not added is noticed; the pop-ups then keep
    // their choice.
    const int nBefore = m_records.GetSize();
    RulesPane::Add(*this, kPane, GovernmentType());
    if (m_records.GetSize() == nBefore)
        return;
    // Both pop-ups start again at the first government, each storing the rate it showed.
    SelectResistanceModifierIndex(0);
    SelectBribeModifierIndex(0);
}

void CPropPageGovernment::OnRulesGovernmentDeleteButton()
{
    RulesPane::Delete(*this, kPane);
    // ShowRecord pulls the chosen entries back into a shorter list, but it needs a record to show.
    // With the last government gone they are reset here, so that a government added later does not
    // start from an old choice.
    if (m_records.GetSize() == 0)
        m_nResistanceEntry = m_nBribeEntry = -1;
}
