// The races pane: a race's names and leader, city and great-leader names, leader animations per
// era, character and governor habits. The barbarian race (ID 0) is marked in the frame title,
// its city names are the tribe names, and what only a playing nation has is disabled for it.
#include <iterator>
#include <string>
#include <vector>

#include "framework/ui/combo_box.h"
#include "framework/ui/ddx.h"
#include "framework/ui/slider.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nstextview.h"
#include "platform/cocoa/nswindowcontroller.h"
#include "ruleseditor/pages/rules_pane_controls.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/panes/races/race_name_lists.h"
#include "ruleseditor/panes/races/races_fields.h"

using namespace RacesPane;

namespace {
// Both ids are read out of kTexts, so the field table stays the one place where they are set.
constexpr int IDC_LEADER_TITLE = kTexts[LEADER_TITLE].nID;
constexpr int IDC_LEADER_NAME = kTexts[LEADER_NAME].nID;
// Text of entry 0 in the pop-ups that can refer to nothing. That extra entry shifts the others by
// one: entry = stored value + 1.
constexpr UINT IDS_NONE = 272;
constexpr UINT IDS_CITY_NAMES = 283;
constexpr UINT IDS_TRIBE_NAMES = 284;
constexpr UINT IDS_CULTURE_GROUPS = 11032;
// The line count handed to DDV_NumLines while the barbarian race is shown.
constexpr int kTribeNames = 76;
// Colour entries 0 to 31 are stored; StoreRecord passes over an index outside that range.
constexpr int kTeamColors = 32;

// The controls only a playing nation has; their labels go with them.
std::vector<int> NationControls()
{
    // 1587 is the second cell of the leader gender group, IDC_LEADER_GENDER + 1; each radio cell
    // has an id of its own and has to be switched separately.
    std::vector<int> ids{IDC_LEADER_TITLE, IDC_LEADER_NAME, IDC_LEADER_GENDER, 1587, IDC_CULTURE_GROUP,
                         IDC_FAVORITE_GOVT, IDC_SHUNNED_GOVT, IDC_AGGRESSION, IDC_GREAT_LEADERS};
    // The 9 ids above and the 4 + 6 + 7 + 15 + 15 rows here make 56. A row added to one of these
    // tables is switched along without a change here.
    for (std::span<const MFCControlTableRow> boxes : kNationRows)
        for (const MFCControlTableRow& box : boxes)
            ids.push_back(box.nID);
    return ids;
}

// The width counts chars, without a terminator: with nWidth 39 a noun of 41 chars loses its last
// two, and a shorter one comes back whole.
std::string Cut(const CString& str, int nWidth)
{
    return std::string(static_cast<const char*>(str)).substr(0, static_cast<size_t>(nWidth));
}

std::vector<std::string> Lines(const CStringArrayEx& lines)
{
    std::vector<std::string> result;
    for (int i = 0; i < lines.GetSize(); ++i)
        result.emplace_back(static_cast<const char*>(lines[i]));
    return result;
}

// Replaces the whole list. Without the RemoveAll the names of the race shown before would stay in
// front of the new ones.
void SetLines(CStringArrayEx& lines, const std::vector<std::string>& names)
{
    lines.RemoveAll();
    for (const std::string& name : names)
        lines.Add(CString(name.c_str()));
}

// A text view is no control: disabling it stops the typing.
void Enable(CRulesPage& page, int nID, bool bEnable)
{
    if (!RulesPane::HasWindow(page))
        return;
    // The item is used without a test, so nID has to belong to a control of this pane.
    CWnd* pItem = page.GetDlgItem(nID);
    if (auto* pView = nsCast<NSTextView>(pItem->GetCurrentControl()))
        pView->setEditable(bEnable);
    else
        pItem->EnableWindow(bEnable);
}
}  // namespace

// Puts the mirrors into the state of a fresh record. Entry 0 of the culture, government and
// advance pop-ups means none, while era -1 means that no era is shown, so that neither StoreRecord
// nor SelectAnimIndex writes animation texts from the emptied mirrors.
void CPropPageRaces::ResetMirrors()
{
    for (CString* p : {&m_strNoun, &m_strAdjective, &m_strLexKey, &m_strLeaderTitle, &m_strLeaderName,
                       &m_strAnimForward, &m_strAnimBackward})
        p->Empty();
    m_nNounGender = m_nNounNumber = m_nLeaderGender = 0;
    m_nCultureEntry = m_nFavoriteEntry = m_nShunnedEntry = 0;
    m_nDefaultColor = m_nAlternateColor = m_nAggression = 0;
    for (int& n : m_anFreeTechEntries)
        n = 0;
    // SetBoxBits spreads a flag word over an array, box b taking bit b. The governor's 0x11 is
    // bits 0 and 4, which are the rows orv_ManageCitizens and orv_ManageProduction of kGovernor.
    RulesPane::SetBoxBits(m_anTraits, std::size(m_anTraits), 0);
    // A new race's governor manages citizens and production.
    RulesPane::SetBoxBits(m_anGovernor, std::size(m_anGovernor), 0x11);
    RulesPane::SetBoxBits(m_anNever, std::size(m_anNever), 0);
    RulesPane::SetBoxBits(m_anOften, std::size(m_anOften), 0);
    m_astrCityNames.RemoveAll();
    m_astrGreatLeaders.RemoveAll();
    m_nAnimEra = -1;
    m_nBarbarian = 0;
}

// Runs in both directions: UpdateData(TRUE) reads the controls into the mirrors and checks them,
// UpdateData(FALSE) shows the mirrors. The records are not written here; StoreRecord does that
// from the mirrors. m_nAnimEra and m_nBarbarian are not exchanged, so they keep what ShowRecord or
// the era change gave them.
void CPropPageRaces::DoDataExchange(CDataExchange* pDX)
{
    CRulesEditListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    RulesExchangeStringFields<P>(pDX, *this, kTexts);
    DDX_Text(pDX, IDC_ANIM_FORWARD, m_strAnimForward);
    DDX_Text(pDX, IDC_ANIM_BACKWARD, m_strAnimBackward);
    // DDX_Radio takes the id of the first cell and counts on from there, so a group's ids must be
    // consecutive: 1570, 1571 and 1572 give 0, 1 and 2.
    DDX_Radio(pDX, IDC_NOUN_GENDER, m_nNounGender);
    DDX_Radio(pDX, IDC_NOUN_NUMBER, m_nNounNumber);
    DDX_Radio(pDX, IDC_LEADER_GENDER, m_nLeaderGender);
    // DDX_CBIndex gives -1 for a pop-up without a selection; StoreRecord relies on that to leave
    // such a field alone.
    DDX_CBIndex(pDX, IDC_CULTURE_GROUP, m_nCultureEntry);
    DDX_CBIndex(pDX, IDC_FAVORITE_GOVT, m_nFavoriteEntry);
    DDX_CBIndex(pDX, IDC_SHUNNED_GOVT, m_nShunnedEntry);
    DDX_CBIndex(pDX, IDC_DEFAULT_COLOR, m_nDefaultColor);
    DDX_CBIndex(pDX, IDC_ALTERNATE_COLOR, m_nAlternateColor);
    DDX_Slider(pDX, IDC_AGGRESSION, m_nAggression);
    for (int k = 0; k < 4; ++k)
        DDX_CBIndex(pDX, kFreeTechs[k].nID, m_anFreeTechEntries[k]);
    for (size_t b = 0; b < std::size(kTraits); ++b)
        DDX_Check(pDX, kTraits[b].nID, m_anTraits[b]);
    for (size_t b = 0; b < std::size(kGovernor); ++b)
        DDX_Check(pDX, kGovernor[b].nID, m_anGovernor[b]);
    // One index serves both arrays because kNever and kOften list the categories in the same
    // order. A category moved in one table must move in the other too.
    for (size_t b = 0; b < std::size(kNever); ++b)
    {
        DDX_Check(pDX, kNever[b].nID, m_anNever[b]);
        DDX_Check(pDX, kOften[b].nID, m_anOften[b]);
    }
    DDX_MultiLines(pDX, IDC_CITY_NAMES, m_astrCityNames);
    // A length check belongs right after the exchange of the same control, since MFC's validation
    // reports on the control exchanged last.
    DDV_MaxLineLength(pDX, m_astrCityNames, 23);
    // The game gives a new barbarian camp one of 76 tribes; the check itself asks nothing.
    if (m_nBarbarian == 1)
        DDV_NumLines(pDX, kTribeNames);
    DDX_MultiLines(pDX, IDC_GREAT_LEADERS, m_astrGreatLeaders);
    DDV_MaxLineLength(pDX, m_astrGreatLeaders, 31);
}

// The mirrors are reloaded from the record before the pane is activated, since other pages may
// have changed what the race refers to in the meantime.
BOOL CPropPageRaces::OnSetActive()
{
    CRulesEditListPage::OnSetActive();
    if (m_nCurrentIndex >= 0)
        ShowRecord(m_nCurrentIndex);
    if (RulesPane::HasWindow(*this))
    {
        CSliderCtrl slider;
        if (RulesPane::Attach(slider, *this, IDC_AGGRESSION))
        {
            // The same limits as in StoreRecord and ShowRecord; a wider range has to be changed in
            // all of them and in the window's layout.
            slider.SetRange(-2, 2);
            // The wrapper is a local object, so it lets go of the control before it is destroyed;
            // the other wrappers in this file do the same.
            slider.Detach();
        }
    }
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageRaces::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}

// Fills the pop-ups and selects the entries the mirrors hold. A list that can't be filled makes
// the result FALSE but doesn't stop the rest, so the remaining pop-ups are still usable.
BOOL CPropPageRaces::InitComboBoxes()
{
    const char* const none[] = {MFC_GetString(IDS_NONE)};
    BOOL bFilled = TRUE;
    CComboBox culture;
    if (RulesPane::Attach(culture, *this, IDC_CULTURE_GROUP))
    {
        culture.ResetContent();
        culture.AddString(MFC_GetString(IDS_NONE));
        CStringArrayEx groups;
        groups.FillFromResource(IDS_CULTURE_GROUPS);
        for (int i = 0; i < groups.GetSize(); ++i)
            culture.AddString(groups[i]);
        // Selected after the filling, because ResetContent drops the selection along with the
        // entries.
        culture.SetCurSel(m_nCultureEntry);
        culture.Detach();
    }
    // The call stands left of &&, so it runs even when an earlier fill has failed; the other way
    // round, one failure would leave the later pop-ups empty.
    for (int nID : {IDC_FAVORITE_GOVT, IDC_SHUNNED_GOVT})
        bFilled = RulesPane::FillPopUp(*this, nID, FOURCC_GOVT, none) && bFilled;
    RulesPane::SelectEntry(*this, IDC_FAVORITE_GOVT, m_nFavoriteEntry);
    RulesPane::SelectEntry(*this, IDC_SHUNNED_GOVT, m_nShunnedEntry);
    // No none entry here: the entry's index is the era's index, without the shift by one.
    bFilled = RulesPane::FillPopUp(*this, IDC_ANIM_ERA, FOURCC_ERAS) && bFilled;
    RulesPane::SelectEntry(*this, IDC_ANIM_ERA, m_nAnimEra);
    for (int nID : {IDC_DEFAULT_COLOR, IDC_ALTERNATE_COLOR})
    {
        CComboBoxEx colors;
        if (!RulesPane::Attach(colors, *this, nID))
            continue;
        colors.ResetContent();
        CMessageData data;
        data.SetData(FOURCC_LEAD, &colors);
        // The colours come from whoever answers this query, which gets the pop-up itself to fill;
        // an answer of 0 counts as a failed fill.
        bFilled = RulesPane::Query(*this, SIBMSG_FILLTEAMCOLORCOMBO, data) != 0 && bFilled;
        colors.SetCurSel(nID == IDC_DEFAULT_COLOR ? m_nDefaultColor : m_nAlternateColor);
        colors.Detach();
    }
    for (int k = 0; k < 4; ++k)
    {
        bFilled = RulesPane::FillPopUp(*this, kFreeTechs[k].nID, FOURCC_TECH, none) && bFilled;
        RulesPane::SelectEntry(*this, kFreeTechs[k].nID, m_anFreeTechEntries[k]);
    }
    return bFilled;
}

// Writes the mirrors, not the controls, into race i, so what was typed has to be brought in by
// UpdateData(TRUE) first. It undoes the shifts ShowRecord makes: entry 0 becomes -1 and entry 3
// becomes 2.
BOOL CPropPageRaces::StoreRecord(int i)
{
    Race& race = m_records.ElementAt(i);
    race.setNoun(Cut(m_strNoun, kTexts[NOUN].nMaxChars).c_str());
    race.setAdj(Cut(m_strAdjective, kTexts[ADJECTIVE].nMaxChars).c_str());
    race.setLexKey(Cut(m_strLexKey, kTexts[ORVALEX].nMaxChars).c_str());
    race.setLeaderTitle(Cut(m_strLeaderTitle, kTexts[LEADER_TITLE].nMaxChars).c_str());
    race.setLeaderName(Cut(m_strLeaderName, kTexts[LEADER_NAME].nMaxChars).c_str());
    race.setNounGender(range(m_nNounGender, 0, 2));
    race.setNounPlurality(range(m_nNounNumber, 0, 1));
    race.setLeaderGender(Gender(range(m_nLeaderGender, 0, 1)));
    // A pop-up that shows nothing (a reference a file left outside its list) keeps the value.
    if (m_nCultureEntry >= 0)
        race.setCultureGroup(CultureTypes(range(m_nCultureEntry - 1, -1, 4)));
    if (m_nFavoriteEntry >= 0)
        race.setFavoriteGovernment(m_nFavoriteEntry - 1);
    if (m_nShunnedEntry >= 0)
        race.setShunnedGovernment(m_nShunnedEntry - 1);
    race.setAggression(range(m_nAggression, -2, 2));
    StoreRaceCityNames(race, Lines(m_astrCityNames));
    StoreRaceGreatLeaders(race, Lines(m_astrGreatLeaders));
    // The mirrors hold the texts of one era. Those of the other eras were stored by
    // SelectAnimIndex when the user left them.
    if (m_nAnimEra >= 0)
        StoreRaceLeaderAnimations(race, m_nAnimEra, m_strAnimForward, m_strAnimBackward);
    // An index outside 0 to 31, such as -1 for no selection, leaves the race's colour as it was.
    if (m_nDefaultColor >= 0 && m_nDefaultColor < kTeamColors)
        race.setPaletteIDDefault(m_nDefaultColor);
    if (m_nAlternateColor >= 0 && m_nAlternateColor < kTeamColors)
        race.setPaletteIDUnique(m_nAlternateColor);
    // The bits no box owns stay as the file had them.
    race.setTraits(StoreFlagBits(race.getTraits(), RulesPane::BoxBits(m_anTraits, 6), TRAIT_BITS));
    // The box counts here must agree with the masks: 6 boxes with 0x3F, 7 with 0x7F and 15 with
    // 0x7FFF.
    race.setGovernorSettings(
        StoreFlagBits(race.getGovernorSettings(), RulesPane::BoxBits(m_anGovernor, 7), GOVERNOR_BITS));
    race.setBuildsNever(StoreFlagBits(race.getBuildsNever(), RulesPane::BoxBits(m_anNever, 15), BUILD_BITS));
    race.setBuildsOften(StoreFlagBits(race.getBuildsOften(), RulesPane::BoxBits(m_anOften, 15), BUILD_BITS));
    for (int k = 0; k < 4; ++k)
        if (m_anFreeTechEntries[k] >= 0)
            race.setFreeTech(k, m_anFreeTechEntries[k] - 1);
    return TRUE;
}

// Loads race i into the mirrors; UpdateData(FALSE) is what brings them to the controls. Unsaved
// edits of the race shown before are overwritten, so they must be stored before this call, and i
// must be a valid index.
BOOL CPropPageRaces::ShowRecord(int i)
{
    const Race& race = m_records.GetAt(i);
    m_nCurrentIndex = i;
    // Set before the next exchange, which decides by it whether to check the number of tribe
    // names.
    m_nBarbarian = race.getID() == 0 ? 1 : 0;
    m_strNoun = race.getNoun();
    m_strAdjective = race.getAdj();
    m_strLexKey = race.getLexKey();
    m_strLeaderTitle = race.getLeaderTitle();
    m_strLeaderName = race.getLeaderName();
    m_nNounGender = race.getNounGender();
    m_nNounNumber = race.getNounPlurality();
    m_nLeaderGender = race.getLeaderGender();
    // A stored -1, meaning none, becomes entry 0, and a stored 2 becomes entry 3.
    m_nCultureEntry = race.getCultureGroup() + 1;
    m_nFavoriteEntry = race.getFavoriteGovernment() + 1;
    m_nShunnedEntry = race.getShunnedGovernment() + 1;
    m_nDefaultColor = race.getPaletteIDDefault();
    m_nAlternateColor = race.getPaletteIDUnique();
    m_nAggression = range(race.getAggression(), -2, 2);
    for (int k = 0; k < 4; ++k)
        m_anFreeTechEntries[k] = race.getFreeTech(k) + 1;
    RulesPane::SetBoxBits(m_anTraits, std::size(m_anTraits), race.getTraits());
    RulesPane::SetBoxBits(m_anGovernor, std::size(m_anGovernor), race.getGovernorSettings());
    RulesPane::SetBoxBits(m_anNever, std::size(m_anNever), race.getBuildsNever());
    RulesPane::SetBoxBits(m_anOften, std::size(m_anOften), race.getBuildsOften());
    SetLines(m_astrCityNames, RaceCityNames(race));
    SetLines(m_astrGreatLeaders, RaceGreatLeaders(race));
    // The same era's animations, of this race: nothing of the race shown before is written here.
    const int nEras = RulesPane::EntryCount(*this, IDC_ANIM_ERA);
    // The chosen era is kept from race to race as long as the pop-up still has it. With era 3
    // shown and three entries left, 3 is past the end and era 0 is taken.
    if (nEras == 0)
        m_nAnimEra = -1;
    else if (m_nAnimEra < 0 || m_nAnimEra >= nEras)
        m_nAnimEra = 0;
    m_strAnimForward = m_nAnimEra >= 0 ? RaceLeaderAnimation(race, m_nAnimEra, true).c_str() : "";
    m_strAnimBackward = m_nAnimEra >= 0 ? RaceLeaderAnimation(race, m_nAnimEra, false).c_str() : "";
    return TRUE;
}

// Sets what follows from the shown race and era: the title's mark, which controls are enabled, the
// era selection and the label of the name list.
void CPropPageRaces::DeriveControlStates()
{
    const bool bShown = m_nCurrentIndex >= 0 && m_nCurrentIndex < m_records.GetSize();
    if (!bShown || !RulesPane::HasWindow(*this))
        return;
    const Race& race = m_records.GetAt(m_nCurrentIndex);
    // Worked out again because the ID can change while the index stays: OnRecordRemoved gives ID 0
    // to the race that moves up to the front.
    m_nBarbarian = race.getID() == 0 ? 1 : 0;
    if (m_nBarbarian == 1)
    {
        CString strTitle;
        strTitle.Format("%s  [Barbarians]", race.getFormalName());
        RulesPane::SetControlText(*this, IDC_GROUP, strTitle);
    }
    const bool bNation = m_nBarbarian == 0;
    for (int nID : NationControls())
        Enable(*this, nID, bNation);
    // The two texts open for eras 0 to 3. In a longer era list a later era can be chosen, but its
    // texts stay disabled.
    const bool bAnimations = bNation && m_nAnimEra >= 0 && m_nAnimEra < 4;
    Enable(*this, IDC_ANIM_ERA, bNation && m_nAnimEra >= 0);
    Enable(*this, IDC_ANIM_FORWARD, bAnimations);
    Enable(*this, IDC_ANIM_BACKWARD, bAnimations);
    RulesPane::SelectEntry(*this, IDC_ANIM_ERA, m_nAnimEra);
    // The label is reached by its outlet name rather than a control id; when the controller or the
    // outlet isn't found, the text stays as it is.
    if (auto* pController = dynamic_cast<NSWindowController*>(GetSheet()->GetWindowController()))
        if (auto* pLabel = pController->outlet<NSTextField>("orv_CityNamesLabel"))
            pLabel->setStringValue(MFC_GetString(bNation ? IDS_CITY_NAMES : IDS_TRIBE_NAMES));
}

// Returns FALSE with the shown era unchanged when nEra is not in the pop-up or the typed values
// fail their checks.
BOOL CPropPageRaces::SelectAnimIndex(int nEra)
{
    const bool bShown = m_nCurrentIndex >= 0 && m_nCurrentIndex < m_records.GetSize();
    if (!AFX_CHECK(bShown && nEra >= 0 && nEra < RulesPane::EntryCount(*this, IDC_ANIM_ERA)))
        return FALSE;
    // With -1 no era has been shown yet, so the mirrors hold no texts that belong to a slot.
    if (m_nAnimEra != -1)
    {
        if (!UpdateData(TRUE))
            return FALSE;
        StoreRaceLeaderAnimations(m_records.ElementAt(m_nCurrentIndex), m_nAnimEra, m_strAnimForward,
                                  m_strAnimBackward);
    }
    // Changed after the store: going from era 0 to era 2, the typed texts must reach slot 0 before
    // the mirrors take those of era 2.
    m_nAnimEra = nEra;
    const Race& race = m_records.GetAt(m_nCurrentIndex);
    m_strAnimForward = RaceLeaderAnimation(race, nEra, true).c_str();
    m_strAnimBackward = RaceLeaderAnimation(race, nEra, false).c_str();
    // Just these two controls are rewritten. A full UpdateData(FALSE) would also replace unsaved
    // typing elsewhere when the first era is chosen, as nothing was read from the controls in that
    // case.
    RulesPane::SetControlText(*this, IDC_ANIM_FORWARD, m_strAnimForward);
    RulesPane::SetControlText(*this, IDC_ANIM_BACKWARD, m_strAnimBackward);
    DeriveControlStates();
    return TRUE;
}

void CPropPageRaces::OnSelchangeRulesRacesAnimationsEraCombo()
{
    const int nOld = m_nAnimEra;
    CComboBox box;
    if (!RulesPane::Attach(box, *this, IDC_ANIM_ERA))
        return;
    const int nChosen = box.GetCurSel();
    // Released before SelectAnimIndex, which works on the same pop-up.
    box.Detach();
    if (nChosen >= 0 && SelectAnimIndex(nChosen))
        return;
    // The pop-up already shows the refused choice, so it is set back to the era whose texts are
    // still on display.
    m_nAnimEra = nOld;
    RulesPane::SelectEntry(*this, IDC_ANIM_ERA, nOld);
}

// Keeps the two columns apart after a click in one of them; the box clicked last wins. The handler
// isn't told which box it was, so it rereads them all.
void CPropPageRaces::OnBuildsCheck(bool bNever)
{
    // The exchange reads the boxes before it checks the name lists, so when a check fails the
    // array already holds the click. This copy lets the box be put back.
    int anKept[15];
    int* anOwn = bNever ? m_anNever : m_anOften;
    std::copy(anOwn, anOwn + 15, anKept);
    if (!UpdateData(TRUE))
    {
        std::copy(anKept, anKept + 15, anOwn);
        UpdateData(FALSE);
        return;
    }
    OnModified();
    int* anOther = bNever ? m_anOften : m_anNever;
    // Settlers are row 3: ticking their Never box gives m_anNever[3] = 1 and clears m_anOften[3].
    // Clearing a box changes nothing in the other column.
    for (int b = 0; b < 15; ++b)
        if (anOwn[b] == 1)
            anOther[b] = 0;
    UpdateData(FALSE);
}

// The slider's value isn't taken here; DDX_Slider reads it at the next UpdateData(TRUE).
void CPropPageRaces::OnHScroll(UINT, UINT, CWnd*)
{
    OnModified();
}
