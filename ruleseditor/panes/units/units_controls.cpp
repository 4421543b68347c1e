// The unit types pane: a unit type's identity and icon, costs and strength, abilities and the
// races that may build it, orders and actions, and the plans its class and values allow; the
// upgrade target refused when it closes a loop, and the class change asked when another item
// refers to the unit type.
#include <iterator>
#include <string>

#include "framework/ui/combo_box.h"
#include "framework/ui/ddx.h"
#include "framework/ui/list_box.h"
#include "framework/ui/static.h"
#include "ruleseditor/pages/rules_pane_controls.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/panes/units/unit_plans.h"
#include "ruleseditor/panes/units/units_fields.h"

using namespace UnitsPane;

namespace {
constexpr UINT IDS_NONE = 272;
constexpr UINT IDS_ABILITIES = 11280;
// The ability row that makes attack and defence count as zero. Rows and ability bits run in step,
// so it is also bit 18 of the ability word, 0x40000.
constexpr int kArmy = 18;
// Tells whether a row is among the selected ones. The rows may stand in any order, and an empty
// list gives false.
bool HasRow(const CArray<int, int&>& rows, int nRow)
{
    for (int k = 0; k < rows.GetSize(); ++k)
        if (rows[k] == nRow)
            return true;
    return false;
}
}  // namespace

// Puts the mirrors at the values of a blank unit type. Neither the controls nor any record changes
// here. Zero in a pop-up's mirror means its first entry, the "none" row.
void CPropPageUnits::ResetMirrors()
{
    m_nIcon = m_nPrereqEntry = m_nShieldCost = m_nPopCost = m_nUpgradeEntry = 0;
    m_nTransport = m_nAttack = m_nDefence = m_nZoneOfControl = 0;
    m_nBombardStrength = m_nBombardRange = m_nRateOfFire = m_nOpRange = m_nHPBonus = 0;
    // Movement's range in kFields begins at 1, so the zero used for the other numbers would be out
    // of range here.
    m_nMoves = 1;
    for (int& n : m_anResourceEntries)
        n = 0;
    // The five standard orders.
    RulesPane::SetBoxBits(m_anActions, std::size(m_anActions), 0x1F);
    RulesPane::SetBoxBits(m_anAirMissions, std::size(m_anAirMissions), 0);
    RulesPane::SetBoxBits(m_anPlans, std::size(m_anPlans), 0);
    m_nClass = TRIAD_LAND;
    m_strLexKey.Empty();
    m_anAbilityRows.RemoveAll();
    m_anRaceRows.RemoveAll();
}

// Moves values between the controls and the mirrors, in the direction pDX asks for. Records are
// not touched: StoreRecord and ShowRecord carry values between mirrors and records. When
// UpdateData(TRUE) fails, several handlers put back the mirror they had saved and send it out
// again with UpdateData(FALSE).
void CPropPageUnits::DoDataExchange(CDataExchange* pDX)
{
    CRulesEditListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    RulesExchangeStringFields<P>(pDX, *this, kTexts);
    DDX_Text(pDX, IDC_ICON, m_nIcon);
    RulesExchangeNumberFields<P>(pDX, *this, kFields);
    DDX_CBIndex(pDX, IDC_PREREQUISITE, m_nPrereqEntry);
    DDX_CBIndex(pDX, IDC_UPGRADE, m_nUpgradeEntry);
    for (int k = 0; k < 3; ++k)
        DDX_CBIndex(pDX, kResourceIDs[k], m_anResourceEntries[k]);
    DDX_Check(pDX, IDC_ZONE_OF_CONTROL, m_nZoneOfControl);
    // A box's place in the id table is its bit number, not its id's rank: 1224 is at place 4 and
    // 1223 at place 5, so they are bits 4 and 5. m_anActions must be filled and read in that same
    // order.
    for (size_t b = 0; b < std::size(kActionIDs); ++b)
        DDX_Check(pDX, kActionIDs[b], m_anActions[b]);
    for (size_t b = 0; b < std::size(kAirIDs); ++b)
        DDX_Check(pDX, kAirIDs[b], m_anAirMissions[b]);
    for (size_t b = 0; b < std::size(kPlanIDs); ++b)
        DDX_Check(pDX, kPlanIDs[b], m_anPlans[b]);
    DDX_Radio(pDX, IDC_CLASS, m_nClass);
    // The lists give the numbers of the selected rows, not item data. SelectedBits and
    // MirroredUnit rely on row r standing for bit r.
    DDX_LBSelItems(pDX, IDC_ABILITIES, m_anAbilityRows);
    DDX_LBSelItems(pDX, IDC_AVAILABLE_TO, m_anRaceRows);
}

// True while this page is the sheet's active one and its current index names a record. The typing
// handlers ask this first, so that a change arriving at any other time neither reads the controls
// nor marks the rules as modified.
bool CPropPageUnits::IsShownPage()
{
    return GetSheet() != nullptr && GetSheet()->GetActivePage() == this && m_nCurrentIndex >= 0 &&
           m_nCurrentIndex < m_records.GetSize();
}

// Prepares the controls from the outside in: the icon stepper's range, the list rows, the current
// record's values, then the shared activation. Without a window the record is still copied to the
// mirrors.
BOOL CPropPageUnits::OnSetActive()
{
    CRulesEditListPage::OnSetActive();
    if (RulesPane::HasWindow(*this))
    {
        // The icon's bound is the sheet's last cell (0 without a sheet).
        CSpinButtonCtrl stepper;
        if (RulesPane::Attach(stepper, *this, IDC_ICON_SPIN))
        {
            const CSprite& sheet = GetIconSheet();
            // A sheet of 200 cells gives 0 to 199. A valid sheet with no cells would give -1,
            // which is lifted to 0 so the range never runs backwards.
            stepper.SetRange32(0, range(sheet.IsValid() ? sheet.GetNumSprites() - 1 : 0, 0, 0x7FFF));
            stepper.Detach();
        }
        // The lists first: showing the record selects their rows.
        InitListBoxes();
    }
    if (m_nCurrentIndex >= 0)
        ShowRecord(m_nCurrentIndex);
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageUnits::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}

// Refills the prerequisite, resource and upgrade pop-ups while keeping what each one stood for.
// Entry numbers may shift with a refill, so the item data is read before anything is emptied and
// looked up again afterwards. If the upgrade entry 3 stood for unit type 12, the mirror becomes
// whichever entry now has 12. The result is TRUE only if each fill succeeded.
BOOL CPropPageUnits::InitComboBoxes()
{
    const char* const none[] = {MFC_GetString(IDS_NONE)};
    BOOL bFilled = RulesPane::FillPopUp(*this, IDC_PREREQUISITE, FOURCC_TECH, none);
    // The prerequisite needs no lookup by item data: its entry is the tech's index plus one, so
    // the number is simply selected again.
    RulesPane::SelectEntry(*this, IDC_PREREQUISITE, m_nPrereqEntry);
    // The entries stand for goods and unit types by their item data: kept through the refill.
    int anGoods[3];
    for (int k = 0; k < 3; ++k)
        anGoods[k] = RulesPane::EntryData(*this, kResourceIDs[k], m_anResourceEntries[k]);
    const int nUpgrade = RulesPane::EntryData(*this, IDC_UPGRADE, m_nUpgradeEntry);
    for (int k = 0; k < 3; ++k)
    {
        // The fill stands before "&& bFilled", so a failure earlier on does not keep the remaining
        // pop-ups from being filled.
        bFilled = RulesPane::FillPopUp(*this, kResourceIDs[k], FOURCC_GOOD, none, SIBMSG_FILLTRADABLEGOODSCOMBO) &&
                  bFilled;
        m_anResourceEntries[k] = RulesPane::EntryOf(*this, kResourceIDs[k], anGoods[k]);
        RulesPane::SelectEntry(*this, kResourceIDs[k], m_anResourceEntries[k]);
    }
    CComboBox upgrade;
    if (RulesPane::Attach(upgrade, *this, IDC_UPGRADE))
    {
        upgrade.ResetContent();
        upgrade.AddString(MFC_GetString(IDS_NONE));
        CMessageData data;
        // The class travels in the slot that OnPageQuery reads as the index. It lists only the
        // unit types of that class, so m_nClass must already be the wanted one when this runs.
        data.SetData(FOURCC_PRTO, &upgrade, m_nClass);
        bFilled = OnQuerySiblings(SIBMSG_FILLUNITCLASSCOMBO, reinterpret_cast<LPARAM>(&data)) != 0 && bFilled;
        upgrade.Detach();
        m_nUpgradeEntry = RulesPane::EntryOf(*this, IDC_UPGRADE, nUpgrade);
        RulesPane::SelectEntry(*this, IDC_UPGRADE, m_nUpgradeEntry);
    }
    return bFilled;
}

// Fills the abilities from a string resource and the races by asking the other pages. It has to
// run before ShowRecord, which looks at as many race bits as the list has rows; with an empty list
// no race would be marked as selected.
BOOL CPropPageUnits::InitListBoxes()
{
    CListBox abilities;
    if (RulesPane::Attach(abilities, *this, IDC_ABILITIES))
    {
        abilities.ResetContent();
        CStringArrayEx rows;
        rows.FillFromResource(IDS_ABILITIES);
        for (int i = 0; i < rows.GetSize(); ++i)
            abilities.AddString(rows[i]);
        abilities.Detach();
    }
    CListBox races;
    if (!RulesPane::Attach(races, *this, IDC_AVAILABLE_TO))
        return TRUE;
    races.ResetContent();
    CMessageData data;
    data.SetData(FOURCC_RACE, &races);
    const BOOL bFilled = RulesPane::Query(*this, SIBMSG_FILLLIST, data) != 0;
    races.Detach();
    return bFilled;
}

// Turns selected rows into a bit word without losing bits the list cannot show. With 0x80000005
// stored, three rows in the list and only row 1 selected, the list owns 0x7 and selects 0x2, so
// the result is 0x80000002. Without the control the stored word comes back unchanged.
uint32_t CPropPageUnits::SelectedBits(int nListID, const CArray<int, int&>& rows, int nRows, uint32_t dwStored)
{
    // Row r stands for the bit of its item data; a bit no row stands for keeps its value.
    CListBox list;
    if (!RulesPane::Attach(list, *this, nListID))
        return dwStored;
    uint32_t dwOwned = 0;
    uint32_t dwSelected = 0;
    const int nCount = list.GetCount();
    for (int r = 0; r < nCount && r < nRows; ++r)
    {
        // The lists hold their records in index order: row r is ability r, race r.
        const int nBit = r;
        // Shifting a 32-bit value by 32 or more is undefined. For the races this is the only real
        // limit, since their caller passes 0x7FFFFFFF as nRows.
        if (nBit < 0 || nBit >= 32)
            continue;
        dwOwned |= 1u << nBit;
        if (HasRow(rows, r))
            dwSelected |= 1u << nBit;
    }
    list.Detach();
    return (dwStored & ~dwOwned) | dwSelected;
}

// Builds a temporary unit type from the mirrors so that the plan rules judge what the page shows,
// not what was last stored. Only the class, the abilities, the orders, the air missions and the
// seven numbers whose rows call PlanNumberTyped are set. The mirrors must be current, hence
// UpdateData(TRUE) before this in the edit handlers.
Proto CPropPageUnits::MirroredUnit() const
{
    Proto unit;
    // A radio group with nothing chosen exchanges as -1; the clamp makes that the first class
    // before the cast.
    unit.setTriad(TriadType(range(m_nClass, 0, NUM_TRIAD - 1)));
    unit.setAttack(RulesInRange(kFields[ATTACK], m_nAttack));
    unit.setDefence(RulesInRange(kFields[DEFENCE], m_nDefence));
    unit.setBombardStrength(RulesInRange(kFields[BOMBARD_STRENGTH], m_nBombardStrength));
    unit.setBombardRange(RulesInRange(kFields[BOMBARD_RANGE], m_nBombardRange));
    unit.setRateOfFire(RulesInRange(kFields[RATE_OF_FIRE], m_nRateOfFire));
    unit.setOperationalRange(RulesInRange(kFields[OP_RANGE], m_nOpRange));
    unit.setTransportCapacity(RulesInRange(kFields[TRANSPORT], m_nTransport));
    uint32_t dwAbilities = 0;
    for (int k = 0; k < m_anAbilityRows.GetSize(); ++k)
        if (m_anAbilityRows[k] >= 0 && m_anAbilityRows[k] < NUM_UNIT_ABILITIES)
            dwAbilities |= 1u << m_anAbilityRows[k];
    unit.setAbilities(dwAbilities);
    unit.setOrders(RulesPane::BoxBits(m_anActions, std::size(m_anActions)));
    unit.setAirMissions(RulesPane::BoxBits(m_anAirMissions, std::size(m_anAirMissions)));
    // Overrides the numbers set above, as StoreRecord does for the record. Otherwise plans could
    // be allowed here on a strength that is stored as zero.
    if (HasRow(m_anAbilityRows, kArmy))
    {
        unit.setAttack(0);
        unit.setDefence(0);
    }
    return unit;
}

// Writes the mirrors into record i, which must exist. Numbers are forced into their kFields range,
// and upgrade and resource entries are translated through the item data of the pop-ups, so those
// lists must still be the ones the mirrors were set for.
BOOL CPropPageUnits::StoreRecord(int i)
{
    Proto& unit = m_records.ElementAt(i);
    // Cuts the key to the field's width: 40 characters typed would be stored as the first 31.
    unit.setLexKey(std::string(static_cast<const char*>(m_strLexKey)).substr(0, kNameWidth).c_str());
    const CSprite& sheet = GetIconSheet();
    unit.setIconIndex(range(m_nIcon, 0, sheet.IsValid() ? sheet.GetNumSprites() - 1 : 0));
    // A pop-up that shows nothing (a reference a file left outside its list) keeps the value.
    if (m_nPrereqEntry >= 0)
        unit.setTechPreq(m_nPrereqEntry - 1);
    unit.setShieldCost(RulesInRange(kFields[SHIELD_COST], m_nShieldCost));
    unit.setPopulationCost(RulesInRange(kFields[POP_COST], m_nPopCost));
    if (m_nUpgradeEntry >= 0)
        unit.setUpgradeTo(RulesPane::EntryData(*this, IDC_UPGRADE, m_nUpgradeEntry));
    unit.setMovement(RulesInRange(kFields[MOVES], m_nMoves));
    unit.setTransportCapacity(RulesInRange(kFields[TRANSPORT], m_nTransport));
    unit.setZoneOfControl(m_nZoneOfControl == 1);
    const bool bArmy = HasRow(m_anAbilityRows, kArmy);
    unit.setAttack(bArmy ? 0 : RulesInRange(kFields[ATTACK], m_nAttack));
    unit.setDefence(bArmy ? 0 : RulesInRange(kFields[DEFENCE], m_nDefence));
    unit.setOperationalRange(RulesInRange(kFields[OP_RANGE], m_nOpRange));
    unit.setBombardStrength(RulesInRange(kFields[BOMBARD_STRENGTH], m_nBombardStrength));
    unit.setBombardRange(RulesInRange(kFields[BOMBARD_RANGE], m_nBombardRange));
    unit.setRateOfFire(RulesInRange(kFields[RATE_OF_FIRE], m_nRateOfFire));
    unit.setHitPointBonus(RulesInRange(kFields[HP_BONUS], m_nHPBonus));
    for (int k = 0; k < 3; ++k)
        if (m_anResourceEntries[k] >= 0)
            unit.setResource(k, RulesPane::EntryData(*this, kResourceIDs[k], m_anResourceEntries[k]));
    unit.setAbilities(SelectedBits(IDC_ABILITIES, m_anAbilityRows, NUM_UNIT_ABILITIES, unit.getAbilities()));
    unit.setRaces(SelectedBits(IDC_AVAILABLE_TO, m_anRaceRows, 0x7FFFFFFF, unit.getRaces()));
    unit.setTriad(TriadType(range(m_nClass, 0, NUM_TRIAD - 1)));
    // Plans only of the class and where their rule holds; the actions' derived air bits.
    const uint32_t dwAllowed = AllowedUnitPlans(MirroredUnit());
    // A box that stays checked but is no longer allowed is dropped here and not on the page: boxes
    // 0x5 with 0x1 allowed store 0x1.
    unit.setPlans(RulesPane::BoxBits(m_anPlans, std::size(m_anPlans)) & dwAllowed);
    const uint32_t dwActions = RulesPane::BoxBits(m_anActions, std::size(m_anActions));
    unit.setOrders(dwActions);
    unit.setAirMissions(
        DeriveAirMissionBits(dwActions, RulesPane::BoxBits(m_anAirMissions, std::size(m_anAirMissions))));
    return TRUE;
}

// Copies record i to the mirrors and makes it the current one; the index must be valid. The
// mirrored values reach the controls only with a later UpdateData(FALSE).
BOOL CPropPageUnits::ShowRecord(int i)
{
    const Proto& unit = m_records.GetAt(i);
    m_nCurrentIndex = i;
    m_strLexKey = unit.getLexKey();
    m_nIcon = unit.getIconIndex();
    // Entry 0 is "none", so a stored -1 becomes 0 and tech 4 becomes entry 5. StoreRecord
    // subtracts the one again.
    m_nPrereqEntry = unit.getTechPreq() + 1;
    m_nShieldCost = unit.getShieldCost();
    m_nPopCost = unit.getPopulationCost();
    m_nMoves = unit.getMovement();
    m_nTransport = unit.getTransportCapacity();
    m_nZoneOfControl = unit.getZoneOfControl() ? 1 : 0;
    m_nAttack = unit.getAttack();
    m_nDefence = unit.getDefence();
    m_nOpRange = unit.getOperationalRange();
    m_nBombardStrength = unit.getBombardStrength();
    m_nBombardRange = unit.getBombardRange();
    m_nRateOfFire = unit.getRateOfFire();
    m_nHPBonus = unit.getHitPointBonus();
    m_nClass = unit.getTriad();
    RulesPane::SetBoxBits(m_anActions, std::size(m_anActions), unit.getOrders());
    RulesPane::SetBoxBits(m_anAirMissions, std::size(m_anAirMissions), unit.getAirMissions());
    RulesPane::SetBoxBits(m_anPlans, std::size(m_anPlans), unit.getPlans());
    m_anAbilityRows.RemoveAll();
    for (int n = 0; n < NUM_UNIT_ABILITIES; ++n)
        if ((unit.getAbilities() >> n) & 1u)
            m_anAbilityRows.Add(n);
    m_anRaceRows.RemoveAll();
    CListBox races;
    if (RulesPane::Attach(races, *this, IDC_AVAILABLE_TO))
    {
        // Takes the number of races from the list's rows and stops at 32, the width of the word
        // and the limit for the shift.
        for (int r = 0; r < races.GetCount() && r < 32; ++r)
            if ((unit.getRaces() >> r) & 1u)
                m_anRaceRows.Add(r);
        races.Detach();
    }
    // The upgrade pop-up lists the unit types of this class; the goods by their item data.
    if (RulesPane::HasWindow(*this))
    {
        // The old entry belongs to the record shown before. Zeroing it keeps InitComboBoxes from
        // carrying that record's target into the new list. The refill filters by m_nClass, already
        // set above, and only then can the right entries be looked up.
        m_nUpgradeEntry = 0;
        InitComboBoxes();
        m_nUpgradeEntry = RulesPane::EntryOf(*this, IDC_UPGRADE, unit.getUpgradeTo());
        for (int k = 0; k < 3; ++k)
            m_anResourceEntries[k] = RulesPane::EntryOf(*this, kResourceIDs[k], unit.getResource(k));
    }
    return TRUE;
}

void CPropPageUnits::DeriveControlStates()
{
    UpdateBasedOnAbilities();
    UpdatePlans();
    UpdateIcon();
}

// Shuts the attack and defence fields and their steppers while the army ability is selected. The
// mirrors keep their numbers, so deselecting the ability before the fields are reloaded brings
// them back; only StoreRecord and MirroredUnit use zero.
void CPropPageUnits::UpdateBasedOnAbilities()
{
    const bool bShown = m_nCurrentIndex >= 0 && m_nCurrentIndex < m_records.GetSize();
    const bool bStrength = bShown && !HasRow(m_anAbilityRows, kArmy);
    for (int nID : {kFields[ATTACK].nID, kFields[ATTACK].nSpinID, kFields[DEFENCE].nID, kFields[DEFENCE].nSpinID})
        RulesPane::EnableControl(*this, nID, bStrength);
}

// Opens a plan box only if the plan belongs to the unit's class and its rule holds. Check marks
// are left as they are, because StoreRecord masks out whatever is not allowed.
void CPropPageUnits::UpdatePlans()
{
    const bool bShown = m_nCurrentIndex >= 0 && m_nCurrentIndex < m_records.GetSize();
    const Proto unit = MirroredUnit();
    for (int b = 0; b < NUM_PLANS; ++b)
    {
        const PlanTypes ePlan = PlanTypes(b);
        const bool bGroup = bShown && UnitPlanClass(ePlan) == unit.getTriad();
        RulesPane::EnableControl(*this, kPlanIDs[b], bGroup && CanUnitPlan(ePlan, unit));
    }
}

void CPropPageUnits::UpdateIcon()
{
    CStatic picture;
    if (!RulesPane::Attach(picture, *this, IDC_ICON_BOX))
        return;
    // A number past the sheet's cells shows nothing.
    const bool bCell = m_icons.Extract(m_nIcon, m_sprIcon);
    // m_sprIcon is a member and not a local so that the bitmap handed to the control outlives this
    // call.
    picture.SetBitmap(bCell ? m_sprIcon.GetHandle() : nullptr);
    picture.Detach();
}

void CPropPageUnits::OnPlanNumberEdit()
{
    if (!IsShownPage() || !UpdateData(TRUE))
        return;
    OnModified();
    UpdatePlans();
}

// Orders and air missions are part of what MirroredUnit passes to the plan rules, so the plan
// boxes are enabled anew after any of these checks.
void CPropPageUnits::OnActionCheck()
{
    if (!UpdateData(TRUE))
        return;
    OnModified();
    UpdatePlans();
}

// Takes a typed icon number and redraws the picture. If the exchange is refused, the number from
// before goes back to the mirror and to the controls, and no change is reported.
void CPropPageUnits::OnChangeRulesUnitsIconEdit()
{
    if (!IsShownPage())
        return;
    const int nKept = m_nIcon;
    if (!UpdateData(TRUE))
    {
        m_nIcon = nKept;
        UpdateData(FALSE);
        return;
    }
    OnModified();
    UpdateIcon();
}

// Selecting abilities affects both the strength fields and the plans. The rows are copied
// beforehand because UpdateData(TRUE) overwrites the mirror, and a refusal has to restore them.
void CPropPageUnits::OnSelchangeRulesUnitsAttribList()
{
    CArray<int, int&> kept;
    kept.Copy(m_anAbilityRows);
    if (!UpdateData(TRUE))
    {
        m_anAbilityRows.Copy(kept);
        UpdateData(FALSE);
        return;
    }
    OnModified();
    UpdateBasedOnAbilities();
    UpdatePlans();
}

// Accepts the new target only if it closes no loop. The exchange comes before IsUpgradeValid in
// the condition because the chosen entry is not in the mirror until then. On any refusal both the
// mirror and the pop-up return to the old entry. The record itself is not written here.
void CPropPageUnits::OnSelchangeRulesUnitsUpgradeCombo()
{
    const int nKept = m_nUpgradeEntry;
    const int c = m_nCurrentIndex;
    if (c >= 0 && c < m_records.GetSize() && UpdateData(TRUE) &&
        IsUpgradeValid(c, RulesPane::EntryData(*this, IDC_UPGRADE, m_nUpgradeEntry)))
    {
        OnModified();
        return;
    }
    m_nUpgradeEntry = nKept;
    RulesPane::SelectEntry(*this, IDC_UPGRADE, nKept);
}

// Changes the class of the current unit type. The controls are read first, then ChangeClass may
// ask and tell the other pages, and only after consent are the pop-ups refilled and the record
// stored. A refusal at either point puts the old radio back.
void CPropPageUnits::OnRulesUnitsClassRadio()
{
    const int nOld = m_nClass;
    const int u = m_nCurrentIndex;
    if (u < 0 || u >= m_records.GetSize())
        return;
    if (!UpdateData(TRUE))
    {
        m_nClass = nOld;
        UpdateData(FALSE);
        return;
    }
    if (m_nClass == nOld)
    {
        OnModified();
        UpdatePlans();
        return;
    }
    const int nNew = m_nClass;
    // The upgrade target as the controls show it; a target of another class goes with the change.
    int nUpgrade = RulesPane::EntryData(*this, IDC_UPGRADE, m_nUpgradeEntry);
    // The question is asked of the stored class: the record still has the old one.
    m_records.ElementAt(u).setTriad(TriadType(nOld));
    // ChangeClass returns TRUE at once when the record already has the new class, which is why the
    // old one was written back just before; otherwise the question and the notice to other pages
    // would be skipped.
    if (!ChangeClass(u, TriadType(nNew)))
    {
        m_nClass = nOld;
        UpdateData(FALSE);
        return;
    }
    // ChangeClass clears only the target stored in the record. The one on the page may be newer,
    // so it is checked separately.
    if (nUpgrade >= 0 && nUpgrade < m_records.GetSize() && m_records.GetAt(nUpgrade).getTriad() != nNew)
        nUpgrade = -1;
    // The controls keep what they show (a plan box of the old class stays checked, disabled);
    // the record takes them with the new class.
    InitComboBoxes();
    // The refill lists the new class, so the earlier entry number means nothing now; the target is
    // found again by its index.
    m_nUpgradeEntry = RulesPane::EntryOf(*this, IDC_UPGRADE, nUpgrade);
    UpdateData(FALSE);
    // Must follow the refill, since StoreRecord reads the upgrade's item data from the list that
    // is now in place.
    StoreRecord(u);
    RulesPane::InitComboBoxes(*this, kPane);
    UpdateData(FALSE);
    DeriveControlStates();
    OnModified();
}
