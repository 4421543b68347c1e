// The general settings pane: the one Rules record shown and stored field by field, the unit
// pop-ups filtered by class, and the spaceship's part types with the parts each one needs.
#include <algorithm>
#include <cstring>
#include <string>

#include "editor/document/sibling_messages.h"
#include "framework/core/string_table.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/property_sheet.h"
#include "framework/ui/spin_button.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/panes/general_settings/general_settings_fields.h"

using namespace GeneralSettingsPane;

namespace {
constexpr UINT IDS_NONE = 272;
constexpr int kLandUnits = 0;
constexpr int kSeaUnits = 1;
constexpr int kCultureLevelWidth = 63;
constexpr int kThirdMaxSize = 1000;

// How the record holds each of its numbers, in m_anNumbers' order (the rows' bounds apply).
struct SRecordNumber
{
    int (*get)(const Rules&);
    void (*set)(Rules&, int);
};

// VALUE and MEMBER each expand to two initializers, the getter and then the setter, so one use
// fills a whole row. MEMBER(TechCost) calls getTechCost and setTechCost; LEVEL also fixes the
// level, so LEVEL(CityDefensiveBonus, CITY) passes POP_CITY to both.
#define VALUE(E) [](const Rules& r) { return r.getValue(E); }, [](Rules& r, int n) { r.setValue(E, n); }
#define MEMBER(M) [](const Rules& r) { return r.get##M(); }, [](Rules& r, int n) { r.set##M(n); }
#define LEVEL(M, L) \
    [](const Rules& r) { return r.get##M(POP_##L); }, [](Rules& r, int n) { r.set##M(POP_##L, n); }

// Row i, m_anNumbers[i] and kFields[i] must describe the same number: row 7 is the tech cost, kept
// within kFields[7]'s 0 to 1000. The compiler refuses a row too many, but a missing one leaves
// null functions that UpdateDialogData would call, and swapped rows store one number as another.
constexpr SRecordNumber kRecordNumbers[CPropPageBasicRules::kNumberFields] = {
    {VALUE(RULES_MOVEMENT_RATE)},  // rule_MoveRate
    {MEMBER(GoldenAgeDuration)},  // rule_GoldenAge
    {VALUE(RULES_FOOD_CONSUMPTION)},  // rule_FoodConsumption
    {VALUE(RULES_STARTING_TREASURY)},  // rule_Treasury
    {VALUE(RULES_SHIELD_COST)},  // rule_ShieldCost
    {VALUE(RULES_HURRY_SHIELD_COST)},  // rule_HurryShieldCost
    {VALUE(RULES_HURRY_CITIZEN_COST)},  // rule_HurryCitzCost
    {MEMBER(TechCost)},  // rule_TechCost
    {MEMBER(MinResearchTime)},  // rule_MinResearch
    {MEMBER(MaxResearchTime)},  // rule_MaxResearch
    {VALUE(RULES_RIOT_CHANCE)},  // rule_RiotChance
    {VALUE(RULES_MINIMUM_POPULATION)},  // rule_MinPop
    {VALUE(RULES_CITIZENS_PER_HAPPY_FACE)},  // rule_CitzPerHappyFace
    {VALUE(RULES_SACRIFICE_PENALTY_TURNS)},  // rule_TurnPenaltySacrifice
    {VALUE(RULES_DRAFT_PENALTY_TURNS)},  // rule_TurnPenaltyDraft
    {VALUE(RULES_FOREST_VALUE)},  // rule_ForestValue
    {VALUE(RULES_CITIES_PER_ARMY)},  // rule_CitiesForArmy
    {VALUE(RULES_AIR_INTERCEPTION_CHANCE)},  // rule_InterceptAir
    {VALUE(RULES_STEALTH_INTERCEPTION_CHANCE)},  // rule_InterceptStealth
    {LEVEL(MaxPopLevelSize, TOWN)},  // rule_CitySizeMax1
    {LEVEL(MaxPopLevelSize, CITY)},  // rule_CitySizeMax2
    {MEMBER(CultureMultiplier)},  // rule_CultureMultiplier
    {MEMBER(BorderFactor)},  // rule_BorderFactor
    {LEVEL(CityDefensiveBonus, TOWN)},  // rule_DefTown
    {LEVEL(CityDefensiveBonus, CITY)},  // rule_DefCity
    {LEVEL(CityDefensiveBonus, METROPOLIS)},  // rule_DefMetro
    {VALUE(RULES_FORTRESS_DEFENCE_BONUS)},  // rule_DefFort
    {VALUE(RULES_RIVER_DEFENCE_BONUS)},  // rule_DefRiver
    {MEMBER(FortificationDefenceBonus)},  // rule_DefFortif
    {VALUE(RULES_CITIZEN_DEFENCE_BONUS)},  // rule_DefCitz
    {VALUE(RULES_BUILDING_DEFENCE_BONUS)},  // rule_DefBuilding
};
#undef VALUE
#undef MEMBER
#undef LEVEL

// The seven pop-ups of one unit class, with the slot each one edits.
struct SUnitSlot
{
    int nID;
    RulesValue eSlot;
    int nClass;
    // Holds the chosen pop-up entry, not a unit index.
    int CPropPageBasicRules::*pMirror;
};
// These pop-ups hold one class's units, so an entry's position says nothing about the unit's
// index; GetProtoIDFromCBIndex and GetCBIndexFromProtoID translate through the item data.
constexpr SUnitSlot kUnitSlots[] = {
    {IDC_START_UNIT_1, RULES_START_UNIT_1, kLandUnits, &CPropPageBasicRules::m_nStartUnit1},
    {IDC_START_UNIT_2, RULES_START_UNIT_2, kLandUnits, &CPropPageBasicRules::m_nStartUnit2},
    {IDC_SCOUT, RULES_SCOUT_UNIT, kLandUnits, &CPropPageBasicRules::m_nScout},
    {IDC_BATTLE_CREATED_UNIT, RULES_BATTLE_CREATED_UNIT, kLandUnits, &CPropPageBasicRules::m_nBattleCreatedUnit},
    {IDC_BASIC_BARBARIAN, RULES_BASIC_BARBARIAN, kLandUnits, &CPropPageBasicRules::m_nBasicBarbarian},
    {IDC_ADVANCED_BARBARIAN, RULES_ADVANCED_BARBARIAN, kLandUnits, &CPropPageBasicRules::m_nAdvancedBarbarian},
    {IDC_SEA_BARBARIAN, RULES_SEA_BARBARIAN, kSeaUnits, &CPropPageBasicRules::m_nSeaBarbarian},
};

// The pop-ups whose entry k is record k - 1 (entry 0 "None").
struct SListSlot
{
    int nID;
    RulesValue eSlot;
    DWORD dwFourCC;
    int CPropPageBasicRules::*pMirror;
};
constexpr SListSlot kListSlots[] = {
    {IDC_CAPTURED_UNIT, RULES_CAPTURED_UNIT, FOURCC_PRTO, &CPropPageBasicRules::m_nCapturedUnit},
    {IDC_ARMY_UNIT, RULES_ARMY_UNIT, FOURCC_PRTO, &CPropPageBasicRules::m_nArmyUnit},
    {IDC_DEFAULT_MONEY, RULES_DEFAULT_MONEY_RESOURCE, FOURCC_GOOD, &CPropPageBasicRules::m_nMoneyResource},
};

const PopLevelType kPopLevels[3] = {POP_TOWN, POP_CITY, POP_METROPOLIS};

// Keeps at most nWidth bytes and leaves a shorter string whole; a 40-byte town name is stored as
// its first 31.
std::string Cut(const CString& str, int nWidth)
{
    return std::string(static_cast<const char*>(str)).substr(0, static_cast<size_t>(nWidth));
}

// Empties pop-up nID, adds "None" when asked and lets the owner of dwFourCC append its entries.
BOOL FillPopUp(CRulesPage& page, int nID, bool bNone, UINT nMessage, DWORD dwFourCC, int nIndex = -1)
{
    CComboBox box;
    box.Attach(page.GetDlgItem(nID)->GetSafeHwnd());
    // Emptied first, so a second fill does not list the entries twice; None goes in before the
    // query so that it is entry 0.
    box.ResetContent();
    if (bNone)
        box.AddString(MFC_GetString(IDS_NONE));
    CMessageData data;
    data.SetData(dwFourCC, &box, nIndex);
    CPropertySheet* pSheet = page.GetSheet();
    const BOOL bAnswered =
        pSheet != nullptr && pSheet->QuerySiblings(nMessage, reinterpret_cast<LPARAM>(&data)) != 0;
    // Gives the control back before the box is destroyed; an MFC window object that dies while
    // attached destroys its window.
    box.Detach();
    return bAnswered;
}

// Writes one control alone, whereas UpdateData(FALSE) would overwrite the other fields with their
// mirrors too.
void SetNumberText(CRulesPage& page, int nID, int nValue)
{
    CString str;
    str.Format("%d", nValue);
    page.GetDlgItem(nID)->SetWindowText(str);
}
}  // namespace

bool CPropPageBasicRules::IsShown()
{
    CPropertySheet* pSheet = GetSheet();
    return pSheet != nullptr && pSheet->GetActivePage() == this;
}

void CPropPageBasicRules::DoDataExchange(CDataExchange* pDX)
{
    CRulesPage::DoDataExchange(pDX);
    RulesExchangeNumberFields<P>(pDX, *this, kFields);
    RulesExchangeStringFields<P>(pDX, *this, kTexts);
    DDX_MultiLines(pDX, IDC_CULTURE_LEVELS, m_astrCultureLevels);
    DDV_MaxLineLength(pDX, m_astrCultureLevels, kCultureLevelWidth);
    for (const SUnitSlot& slot : kUnitSlots)
        DDX_CBIndex(pDX, slot.nID, this->*slot.pMirror);
    for (const SListSlot& slot : kListSlots)
        DDX_CBIndex(pDX, slot.nID, this->*slot.pMirror);
    DDX_CBIndex(pDX, IDC_DEFAULT_DIFFICULTY, m_nDefaultDifficulty);
}

BOOL CPropPageBasicRules::FillPopUps()
{
    BOOL bFilled = TRUE;
    // The call stands left of && so that a pop-up is filled even after an earlier one failed; the
    // other way round, the first failure would leave the rest unfilled.
    for (const SUnitSlot& slot : kUnitSlots)
        bFilled = FillPopUp(*this, slot.nID, true, SIBMSG_FILLUNITCLASSCOMBO, FOURCC_PRTO, slot.nClass) && bFilled;
    for (const SListSlot& slot : kListSlots)
        bFilled = FillPopUp(*this, slot.nID, true, SIBMSG_FILLCOMBO, slot.dwFourCC) && bFilled;
    // No None entry here, so the entry is the record's value itself, without the shift by one.
    bFilled = FillPopUp(*this, IDC_DEFAULT_DIFFICULTY, false, SIBMSG_FILLCOMBO, FOURCC_DIFF) && bFilled;
    bFilled = FillPopUp(*this, IDC_SPACE_PART_NAME, false, SIBMSG_FILLPARTCOMBO, FOURCC_RULE) && bFilled;
    return bFilled;
}

BOOL CPropPageBasicRules::OnSetActive()
{
    CRulesPage::OnSetActive();
    // Without the rules window there are no controls to show the record in.
    if (!RulesPane::HasWindow(*this))
        return TRUE;
    CancelToClose();
    UpdateData(FALSE);
    for (const SRulesNumberField<P>& field : kFields)
    {
        CSpinButtonCtrl stepper;
        stepper.Attach(GetDlgItem(field.nSpinID)->GetSafeHwnd());
        stepper.SetRange32(field.nLow, field.nHigh);
        stepper.Detach();
    }
    // Must come before UpdateDialogData, which looks units up in the filled pop-ups: in an empty
    // one each unit would be taken for None.
    if (!FillPopUps())
        return FALSE;
    UpdateDialogData();
    UpdateSpaceshipPartIndex();
    return TRUE;
}

BOOL CPropPageBasicRules::OnKillActive()
{
    return UpdateRuleData();
}

// Turns a unit pop-up's entry into a unit index through the item data. Entry 0 (None), -1 (no
// selection) and an entry past the end all give -1.
int CPropPageBasicRules::GetProtoIDFromCBIndex(int nEntry, int nID)
{
    if (nEntry <= 0)
        return -1;
    CComboBox box;
    box.Attach(GetDlgItem(nID)->GetSafeHwnd());
    const int nCount = box.GetCount();
    const int nUnit = nEntry < nCount ? static_cast<int>(box.GetItemData(nEntry)) : -1;
    box.Detach();
    return nUnit;
}

// The reverse search: if entry 2 has item data 17, unit 17 gives 2. The search starts after None,
// so 0 can stand for both no unit and a unit that this pop-up does not list.
int CPropPageBasicRules::GetCBIndexFromProtoID(int nUnit, int nID)
{
    if (nUnit < 0)
        return 0;
    CComboBox box;
    box.Attach(GetDlgItem(nID)->GetSafeHwnd());
    int nFound = 0;
    for (int nEntry = 1; nEntry < box.GetCount() && nFound == 0; ++nEntry)
        if (static_cast<int>(box.GetItemData(nEntry)) == nUnit)
            nFound = nEntry;
    box.Detach();
    return nFound;
}

// Copies the record into the mirrors and then the mirrors into the controls, so anything typed and
// not yet stored is lost. The pop-ups must be filled first.
void CPropPageBasicRules::UpdateDialogData()
{
    for (int i = 0; i < kNumberFields; ++i)
        m_anNumbers[i] = kRecordNumbers[i].get(m_Rules);
    for (int i = 0; i < 3; ++i)
        m_astrCitySizes[i] = m_Rules.getPopLevelName(kPopLevels[i]);
    m_astrCultureLevels.RemoveAll();
    for (int i = 0; i < m_Rules.getNumCulturalLevels(); ++i)
        m_astrCultureLevels.Add(CString(m_Rules.getCulturalLevelName(i)));
    for (const SUnitSlot& slot : kUnitSlots)
        this->*slot.pMirror = GetCBIndexFromProtoID(m_Rules.getValue(slot.eSlot), slot.nID);
    // None is entry 0, so -1 becomes 0 and record 4 becomes entry 5.
    for (const SListSlot& slot : kListSlots)
        this->*slot.pMirror = m_Rules.getValue(slot.eSlot) + 1;
    m_nDefaultDifficulty = m_Rules.getValue(RULES_DEFAULT_DIFFICULTY);
    m_nSpaceParts = m_Rules.getNumSpaceshipPartTypes();
    // The selection can be -1 or lie past the end, and then 0 is shown without asking the record.
    m_nPartsNeeded = m_nSelectedPart >= 0 && m_nSelectedPart < m_nSpaceParts
                         ? m_Rules.getNumSpaceshipPartsNeeded(m_nSelectedPart)
                         : 0;
    UpdateData(FALSE);
    EnablePartControls();
}

void CPropPageBasicRules::EnablePartControls()
{
    const BOOL bParts = m_Rules.getNumSpaceshipPartTypes() > 0;
    // The number of part types itself stays enabled, as it is the way to get parts again.
    for (int nID : {IDC_SPACE_PART_NAME, IDC_PARTS_NEEDED, IDC_PARTS_NEEDED_SPIN})
        GetDlgItem(nID)->EnableWindow(bParts);
}

BOOL CPropPageBasicRules::UpdateRuleData()
{
    // Without the rules window there are no controls: reading them would store zeros.
    if (!RulesPane::HasWindow(*this))
        return TRUE;
    // A failed validation stops here, before the record has changed.
    if (!UpdateData(TRUE))
        return FALSE;
    // Stops short of the last two rows of kFields, whose mirrors lie outside m_anNumbers and are
    // handled on their own.
    for (int i = 0; i < kNumberFields; ++i)
        kRecordNumbers[i].set(m_Rules, range(m_anNumbers[i], kFields[i].nLow, kFields[i].nHigh));
    for (int i = 0; i < 3; ++i)
        m_Rules.setPopLevelName(kPopLevels[i], Cut(m_astrCitySizes[i], kPopLevelNameWidth).c_str());
    m_Rules.setNumCulturalLevels(m_astrCultureLevels.GetSize());
    for (int i = 0; i < m_astrCultureLevels.GetSize(); ++i)
        m_Rules.setCulturalLevelName(i, Cut(m_astrCultureLevels[i], kCultureLevelWidth).c_str());
    // The game reads no limit for the largest level.
    m_Rules.setMaxPopLevelSize(POP_METROPOLIS, kThirdMaxSize);
    // Compares with the record's count, not the typed one; a typed count enters the record through
    // OnChangeRulesBasicRulesSpaceshipPartsTypesEdit.
    if (m_nSelectedPart >= 0 && m_nSelectedPart < m_Rules.getNumSpaceshipPartTypes())
        m_Rules.setNumSpaceshipPartsNeeded(m_nSelectedPart, range(m_nPartsNeeded, 0, kMaxPartsNeeded));
    // A pop-up that shows nothing (a reference a file left outside its list) keeps the value.
    for (const SUnitSlot& slot : kUnitSlots)
        if (this->*slot.pMirror >= 0)
            m_Rules.setValue(slot.eSlot, GetProtoIDFromCBIndex(this->*slot.pMirror, slot.nID));
    // Undoes the shift of UpdateDialogData: entry 0 becomes -1 and entry 5 becomes record 4.
    for (const SListSlot& slot : kListSlots)
        if (this->*slot.pMirror >= 0)
            m_Rules.setValue(slot.eSlot, this->*slot.pMirror - 1);
    m_Rules.setValue(RULES_DEFAULT_DIFFICULTY, m_nDefaultDifficulty);
    return TRUE;
}

// Stores the number shown for the old part before loading the new one's: with part 0 selected and
// 8 typed, choosing part 2 stores 8 for part 0 and then shows part 2's number. FALSE leaves the
// selection as it was.
BOOL CPropPageBasicRules::SelectSpaceshipPart(int nPart)
{
    const int nParts = m_Rules.getNumSpaceshipPartTypes();
    if (!AFX_CHECK(nPart >= 0 && nPart < nParts))
        return FALSE;
    if (m_nSelectedPart != -1)
    {
        if (!UpdateData(TRUE))
            return FALSE;
        if (m_nSelectedPart < nParts)
            m_Rules.setNumSpaceshipPartsNeeded(m_nSelectedPart, range(m_nPartsNeeded, 0, kMaxPartsNeeded));
    }
    m_nSelectedPart = nPart;
    m_nPartsNeeded = m_Rules.getNumSpaceshipPartsNeeded(nPart);
    SetNumberText(*this, IDC_PARTS_NEEDED, m_nPartsNeeded);
    CComboBox box;
    box.Attach(GetDlgItem(IDC_SPACE_PART_NAME)->GetSafeHwnd());
    box.SetCurSel(nPart);
    box.Detach();
    return TRUE;
}

// Shows a part without storing the field first, for use after the record has changed beneath it. A
// selection off the list falls back to part 0; with no parts it becomes -1 and the number 0.
void CPropPageBasicRules::UpdateSpaceshipPartIndex()
{
    const int nParts = m_Rules.getNumSpaceshipPartTypes();
    CComboBox box;
    box.Attach(GetDlgItem(IDC_SPACE_PART_NAME)->GetSafeHwnd());
    if (nParts > 0)
    {
        const int nPart = m_nSelectedPart >= 0 && m_nSelectedPart < nParts ? m_nSelectedPart : 0;
        m_nSelectedPart = nPart;
        m_nPartsNeeded = m_Rules.getNumSpaceshipPartsNeeded(nPart);
        box.SetCurSel(nPart);
    }
    else
    {
        m_nSelectedPart = -1;
        m_nPartsNeeded = 0;
        box.SetCurSel(-1);
    }
    box.Detach();
    SetNumberText(*this, IDC_PARTS_NEEDED, m_nPartsNeeded);
}

void CPropPageBasicRules::OnSelchangeRulesBasicRulesSpaceshipPartsNeededCombo()
{
    // Kept because the pop-up already shows the new entry; if the change is refused, it is set
    // back to this one.
    const int nOld = m_nSelectedPart;
    CComboBox box;
    box.Attach(GetDlgItem(IDC_SPACE_PART_NAME)->GetSafeHwnd());
    const int nEntry = box.GetCurSel();
    box.Detach();
    if (nEntry >= 0 && nEntry < m_Rules.getNumSpaceshipPartTypes() && SelectSpaceshipPart(nEntry))
        return;
    CComboBox back;
    back.Attach(GetDlgItem(IDC_SPACE_PART_NAME)->GetSafeHwnd());
    back.SetCurSel(nOld);
    back.Detach();
}

void CPropPageBasicRules::OnChangeRulesBasicRulesSpaceshipPartsTypesEdit()
{
    // Ignores changes while another page is active, and input that does not validate.
    if (!IsShown() || !UpdateData(TRUE))
        return;
    const int nOld = m_Rules.getNumSpaceshipPartTypes();
    const int nNew = range(m_nSpaceParts, 0, kMaxPartTypes);
    if (nNew == nOld)
        return;
    OnModified();
    // Saves the other edits first, because UpdateDialogData below reloads the mirrors from the
    // record. The selected part's number is stored too, against the old count.
    UpdateRuleData();
    // The record keeps the first part types' values and gives new ones 0 parts needed.
    m_Rules.setNumSpaceshipPartTypes(nNew);
    // From 3 types to 5, parts 0 to 2 keep their numbers, clamped, and parts 3 and 4 get 0.
    for (int i = 0; i < nNew; ++i)
        m_Rules.setNumSpaceshipPartsNeeded(
            i, i < nOld ? range(m_Rules.getNumSpaceshipPartsNeeded(i), 0, kMaxPartsNeeded) : 0);
    CMessageData data;
    data.SetData(FOURCC_RULE, static_cast<LPARAM>(nNew));
    QuerySiblingsOfSheet(SIBMSG_SETNUMPARTTYPES, data);
    FillPopUps();
    // Refilling dropped the pop-ups' selections, so both the units and the part are selected
    // again.
    UpdateDialogData();
    UpdateSpaceshipPartIndex();
}
