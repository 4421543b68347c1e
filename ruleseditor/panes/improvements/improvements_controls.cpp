// The improvements pane: an improvement's costs, needs and effects, its category, and what only
// wonders or small wonders have. A spaceship part is a plain improvement: choosing a part turns
// the category back and leaves only the improvement's own fields to edit. The three
// improvement-to-improvement chains refuse a choice that would close a loop.
#include <iterator>
#include <string>

#include "framework/ui/combo_box.h"
#include "framework/ui/ddx.h"
#include "ruleseditor/pages/rules_pane_controls.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/panes/improvements/improvements_fields.h"

using namespace ImprovementsPane;

namespace {
constexpr UINT IDS_NONE = 272;
// Indexed by resource slot, in step with m_anResourceEntries and the record's required resources.
// The two ids are neither adjacent nor in rising order (11377, then 1378), so the second cannot be
// computed from the first.
constexpr int kResourceIDs[2] = {IDC_REQ_RESOURCE_1, IDC_REQ_RESOURCE_2};

// The category is kept in the same word as the characteristics, in the two bits that
// kCharacteristics leaves out. The eight boxes own 0x3F3; with 0x4 and 0x8 that makes 0x3FF, the
// mask StoreRecord replaces.
constexpr uint32_t CHARACTERISTIC_WONDER = 0x4;
constexpr uint32_t CHARACTERISTIC_SMALL_WONDER = 0x8;

// Packs a row of boxes into a flag word. Only a box that is exactly 1 counts, so a mixed box (2)
// adds nothing. With kCharacteristics and boxes 1, 0, 1, 0... the result is 0x1 | 0x10 = 0x11. The
// array must have at least as many elements as the table, as one index runs through both.
uint32_t Bits(std::span<const SFlag> flags, const int* anBoxes)
{
    uint32_t dw = 0;
    for (size_t k = 0; k < flags.size(); ++k)
        if (anBoxes[k] == 1)
            dw |= flags[k].dwBit;
    return dw;
}

// The reverse of Bits, except that a bit with no row in the table is lost: 0x5 with
// kCharacteristics checks only the first box, and 0x4 goes nowhere. StoreRecord therefore cannot
// rebuild the characteristics from the boxes alone.
void SetBoxes(std::span<const SFlag> flags, int* anBoxes, uint32_t dw)
{
    for (size_t k = 0; k < flags.size(); ++k)
        anBoxes[k] = dw & flags[k].dwBit ? 1 : 0;
}

// A reference from a pop-up whose entry 0 is "None"; nothing selected keeps the stored value.
void StoreReference(int32_t& nField, int nEntry)
{
    if (nEntry >= 0)
        nField = nEntry - 1;
}
}  // namespace

void CPropPageBuildings::ResetMirrors()
{
    for (int& n : m_anNumbers)
        n = 0;
    // The required count starts at 1, the low end of its range (1 to 25); the 0 given to the other
    // numbers would lie outside it.
    m_anNumbers[kRequiredCount] = 1;
    // Entry 0 is "None" in these pop-ups, so a reset mirror stands for no reference, which the
    // record holds as -1.
    m_nReqImprovementEntry = m_nReqAdvanceEntry = m_nReqGovtEntry = m_nSpaceshipPartEntry = 0;
    m_anResourceEntries[0] = m_anResourceEntries[1] = 0;
    m_nObsoleteEntry = m_nDoubleHappinessEntry = m_nActsAsEntry = m_nActsAsContinentalEntry = 0;
    m_nCategory = CATEGORY_IMPROVEMENT;
    SetBoxes(kImprovementFlags, m_anImprovementFlags, 0);
    SetBoxes(kCharacteristics, m_anCharacteristics, 0);
    SetBoxes(kSmallWonderFlags, m_anSmallWonderFlags, 0);
    SetBoxes(kWonderFlags, m_anWonderFlags, 0);
    m_strLexKey.Empty();
}

// Runs in both directions: UpdateData(TRUE) brings the controls into the mirrors and
// UpdateData(FALSE) the mirrors into the controls. The record is not touched here; that is left to
// StoreRecord and ShowRecord. A pop-up with nothing selected gives -1, which the storing code
// takes as "keep the stored value".
void CPropPageBuildings::DoDataExchange(CDataExchange* pDX)
{
    CRulesEditListPage::DoDataExchange(pDX);
    RulesPane::ExchangeSelection(pDX, IDC_SELECT, m_nCurrentIndex, m_records.GetSize());
    RulesExchangeStringFields<P>(pDX, *this, kTexts);
    RulesExchangeNumberFields<P>(pDX, *this, kFields);
    DDX_CBIndex(pDX, IDC_REQ_IMPROVEMENT, m_nReqImprovementEntry);
    DDX_CBIndex(pDX, IDC_REQ_ADVANCE, m_nReqAdvanceEntry);
    DDX_CBIndex(pDX, IDC_REQ_GOVT, m_nReqGovtEntry);
    DDX_CBIndex(pDX, IDC_SPACESHIP_PART, m_nSpaceshipPartEntry);
    for (int k = 0; k < 2; ++k)
        DDX_CBIndex(pDX, kResourceIDs[k], m_anResourceEntries[k]);
    DDX_CBIndex(pDX, IDC_OBSOLETE_BY, m_nObsoleteEntry);
    DDX_CBIndex(pDX, IDC_DOUBLE_HAPPINESS, m_nDoubleHappinessEntry);
    DDX_CBIndex(pDX, IDC_ACTS_AS, m_nActsAsEntry);
    DDX_CBIndex(pDX, IDC_ACTS_AS_CONTINENTAL, m_nActsAsContinentalEntry);
    // Given the first cell of the group, this exchanges the position of the chosen one, counted
    // from 0. m_nCategory is compared directly with the ECategory values, so those have to follow
    // the order of the cells.
    DDX_Radio(pDX, IDC_CATEGORY, m_nCategory);
    // The tables differ in length (25, 8, 11 and 14 boxes); seen as spans they share one type and
    // one loop. Each must stay paired with its own mirror array, since position k means the same
    // box in both.
    for (auto [table, anBoxes] : {std::pair{std::span<const SFlag>(kImprovementFlags), &m_anImprovementFlags[0]},
                                  {std::span<const SFlag>(kCharacteristics), &m_anCharacteristics[0]},
                                  {std::span<const SFlag>(kSmallWonderFlags), &m_anSmallWonderFlags[0]},
                                  {std::span<const SFlag>(kWonderFlags), &m_anWonderFlags[0]}})
        for (size_t k = 0; k < table.size(); ++k)
            DDX_Check(pDX, table[k].nID, anBoxes[k]);
}

BOOL CPropPageBuildings::OnSetActive()
{
    CRulesEditListPage::OnSetActive();
    if (RulesPane::HasWindow(*this))
        InitComboBoxes();  // the goods' entries first: showing the record looks its goods up
    // Only the mirrors are filled here, so it comes before Activate. It also runs without a
    // window, and the mirrors then still match the current record.
    if (m_nCurrentIndex >= 0)
        ShowRecord(m_nCurrentIndex);
    return RulesPane::Activate(*this, kPane);
}

BOOL CPropPageBuildings::OnKillActive()
{
    return RulesPane::Deactivate(*this);
}

// Refills the pop-ups from the lists they refer to and selects each mirror's entry again, since a
// refill replaces the entries. Returns TRUE only if every pop-up was filled.
BOOL CPropPageBuildings::InitComboBoxes()
{
    const char* const none[] = {MFC_GetString(IDS_NONE)};
    BOOL bFilled = TRUE;
    for (auto [nID, dwFourCC, pnEntry] :
         {std::tuple{IDC_REQ_ADVANCE, FOURCC_TECH, &m_nReqAdvanceEntry}, {IDC_OBSOLETE_BY, FOURCC_TECH, &m_nObsoleteEntry},
          {IDC_REQ_IMPROVEMENT, FOURCC_BLDG, &m_nReqImprovementEntry},
          {IDC_DOUBLE_HAPPINESS, FOURCC_BLDG, &m_nDoubleHappinessEntry},
          {IDC_ACTS_AS, FOURCC_BLDG, &m_nActsAsEntry}, {IDC_ACTS_AS_CONTINENTAL, FOURCC_BLDG, &m_nActsAsContinentalEntry},
          {IDC_REQ_GOVT, FOURCC_GOVT, &m_nReqGovtEntry}})
    {
        // The call stands to the left of && so that it is made even after an earlier pop-up has
        // failed. The other way round, one failure would leave the remaining pop-ups unfilled.
        bFilled = RulesPane::FillPopUp(*this, nID, dwFourCC, none) && bFilled;
        RulesPane::SelectEntry(*this, nID, *pnEntry);
    }
    bFilled = RulesPane::FillPopUp(*this, IDC_SPACESHIP_PART, FOURCC_RULE, none, SIBMSG_FILLPARTCOMBO) && bFilled;
    RulesPane::SelectEntry(*this, IDC_SPACESHIP_PART, m_nSpaceshipPartEntry);
    // The goods' entries stand for goods by their item data: kept through the refill.
    for (int k = 0; k < 2; ++k)
    {
        // Must be read before the refill, while the old entry still leads to its good. If a good
        // moves from entry 3 to entry 2 because one above it is gone, the old number would point
        // at a different good; its data finds it again.
        const int nGood = RulesPane::EntryData(*this, kResourceIDs[k], m_anResourceEntries[k]);
        bFilled = RulesPane::FillPopUp(*this, kResourceIDs[k], FOURCC_GOOD, none, SIBMSG_FILLTRADABLEGOODSCOMBO) &&
                  bFilled;
        m_anResourceEntries[k] = RulesPane::EntryOf(*this, kResourceIDs[k], nGood);
        RulesPane::SelectEntry(*this, kResourceIDs[k], m_anResourceEntries[k]);
    }
    return bFilled;
}

// Writes the mirrors into record i, which must exist. It reads the mirrors and not the controls,
// so UpdateData(TRUE) has to come first. The goods are the exception: their pop-ups are asked for
// the item data behind the entry.
BOOL CPropPageBuildings::StoreRecord(int i)
{
    Building& building = m_records.ElementAt(i);
    building.setLexKey(std::string(static_cast<const char*>(m_strLexKey)).substr(0, kNameWidth).c_str());
    // One index ties together the typed number, its range and the record's member, so the tables
    // and m_anNumbers must keep the same order.
    for (int k = 0; k < kNumberFields; ++k)
        building.*kRecordNumbers[k].pField = RulesInRange(kFields[k], m_anNumbers[k]);
    // How many of the required improvement, while the pop-up has a choice ("None" included).
    if (m_nReqImprovementEntry < 0)
        building.m_nNumRequiredBuildings = 1;
    // Entries lie one above the indexes they stand for: entry 4 stores 3, "None" (0) stores -1,
    // and -1 leaves the member as it was.
    StoreReference(building.m_nBuildingPreq, m_nReqImprovementEntry);
    StoreReference(building.m_nTechPreq, m_nReqAdvanceEntry);
    StoreReference(building.m_nRequiredGovernment, m_nReqGovtEntry);
    StoreReference(building.m_nSpaceshipPart, m_nSpaceshipPartEntry);
    // Goods are not stored as entry - 1: their pop-up lists only some goods, so an entry's
    // position says nothing about the good's index.
    for (int k = 0; k < 2; ++k)
        if (m_anResourceEntries[k] >= 0)
            building.setRequiredResource(k, RulesPane::EntryData(*this, kResourceIDs[k], m_anResourceEntries[k]));
    building.m_dwImprovementFlags = Bits(kImprovementFlags, m_anImprovementFlags);
    // Read before the characteristics are written, because the category is held in them. Taken
    // afterwards it would equal the new category, and the branches that drop a former wonder's
    // data would not be reached.
    const ECategory eStored = GetCategory(building);
    uint32_t dwCharacteristics = Bits(kCharacteristics, m_anCharacteristics);
    if (m_nCategory == CATEGORY_WONDER)
        dwCharacteristics |= CHARACTERISTIC_WONDER;
    else if (m_nCategory == CATEGORY_SMALL_WONDER)
        dwCharacteristics |= CHARACTERISTIC_SMALL_WONDER;
    // The bits no box owns and that name no category stay as the file had them.
    constexpr uint32_t dwOwned = 0x3FF;
    // A stored 0x1005 (a wonder with box 0x1 and an unowned 0x1000) turned into a small wonder
    // keeps 0x1000 and takes 0x1 | 0x8, giving 0x1009.
    building.m_dwCharacteristics = (building.m_dwCharacteristics & ~dwOwned) | dwCharacteristics;
    // Wonder-only and small-wonder-only data are taken from their controls in their category and
    // dropped when the record leaves it. A record of another category keeps what its file gave
    // it (those controls are disabled): looking at a record never changes it.
    if (m_nCategory == CATEGORY_WONDER)
    {
        StoreReference(building.m_nTechObsolete, m_nObsoleteEntry);
        StoreReference(building.m_nDoublesHappiness, m_nDoubleHappinessEntry);
        StoreReference(building.m_nGivesToAllCities, m_nActsAsEntry);
        StoreReference(building.m_nGivesToAllCitiesOnContinent, m_nActsAsContinentalEntry);
        building.m_dwWonderFlags = Bits(kWonderFlags, m_anWonderFlags);
    }
    else if (eStored == CATEGORY_WONDER)
    {
        building.m_nTechObsolete = building.m_nDoublesHappiness = -1;
        building.m_nGivesToAllCities = building.m_nGivesToAllCitiesOnContinent = -1;
        building.m_dwWonderFlags = 0;
    }
    // Tested apart from the wonder data, as one change can need both: a wonder made a small wonder
    // loses its wonder data above and takes its small-wonder flags here.
    if (m_nCategory == CATEGORY_SMALL_WONDER)
        building.m_dwSmallWonderFlags = Bits(kSmallWonderFlags, m_anSmallWonderFlags);
    else if (eStored == CATEGORY_SMALL_WONDER)
        building.m_dwSmallWonderFlags = 0;
    return TRUE;
}

// The reverse of StoreRecord: indexes become entries by adding 1, so -1 shows "None". It makes i
// the current record and fills the mirrors; the controls change with the next UpdateData(FALSE).
BOOL CPropPageBuildings::ShowRecord(int i)
{
    const Building& building = m_records.GetAt(i);
    m_nCurrentIndex = i;
    m_strLexKey = building.getLexKey();
    for (int k = 0; k < kNumberFields; ++k)
        m_anNumbers[k] = building.*kRecordNumbers[k].pField;
    m_nReqImprovementEntry = building.m_nBuildingPreq + 1;
    m_nReqAdvanceEntry = building.m_nTechPreq + 1;
    m_nReqGovtEntry = building.m_nRequiredGovernment + 1;
    m_nSpaceshipPartEntry = building.m_nSpaceshipPart + 1;
    // Looks the good up in the pop-up itself, so the pop-up must already hold its goods.
    for (int k = 0; k < 2; ++k)
        m_anResourceEntries[k] = RulesPane::EntryOf(*this, kResourceIDs[k], building.getRequiredResource(k));
    m_nObsoleteEntry = building.m_nTechObsolete + 1;
    m_nDoubleHappinessEntry = building.m_nDoublesHappiness + 1;
    m_nActsAsEntry = building.m_nGivesToAllCities + 1;
    m_nActsAsContinentalEntry = building.m_nGivesToAllCitiesOnContinent + 1;
    // Both category bits (a file's) read as a wonder.
    m_nCategory = GetCategory(building);
    SetBoxes(kImprovementFlags, m_anImprovementFlags, building.m_dwImprovementFlags);
    SetBoxes(kCharacteristics, m_anCharacteristics, building.m_dwCharacteristics);
    SetBoxes(kSmallWonderFlags, m_anSmallWonderFlags, building.m_dwSmallWonderFlags);
    SetBoxes(kWonderFlags, m_anWonderFlags, building.m_dwWonderFlags);
    return TRUE;
}

// Works out from the mirrors alone what can be edited, so it has to be called after each change of
// category, part or required improvement. The conditions build on each other: a spaceship part
// turns bImprovement off, and with it the wonder and small-wonder controls.
void CPropPageBuildings::DeriveControlStates()
{
    const bool bShown = m_nCurrentIndex >= 0 && m_nCurrentIndex < m_records.GetSize();
    const bool bImprovement = bShown && m_nSpaceshipPartEntry == 0;
    const bool bWonder = bImprovement && m_nCategory == CATEGORY_WONDER;
    const bool bSmallWonder = bImprovement && m_nCategory == CATEGORY_SMALL_WONDER;
    // A count makes sense only with a real improvement to count, so both "None" (0) and no
    // selection (-1) disable it.
    const bool bCount = bShown && m_nReqImprovementEntry > 0;
    for (int k = 0; k < kNumberFields; ++k)
    {
        // The count is picked out by its id first, because its row in kRecordNumbers would enable
        // it for every shown record.
        const SRulesNumberField<P>& number = kFields[k];
        const bool bEnable = number.nID == IDC_REQ_COUNT           ? bCount
                             : kRecordNumbers[k].bImprovementOnly ? bImprovement
                                                                   : bShown;
        RulesPane::EnableControl(*this, number.nID, bEnable);
        RulesPane::EnableControl(*this, number.nSpinID, bEnable);
    }
    for (int nID : {int(IDC_CATEGORY), 1399, 1400})
        RulesPane::EnableControl(*this, nID, bImprovement);
    for (const SFlag& flag : kImprovementFlags)
        RulesPane::EnableControl(*this, flag.nID, bImprovement);
    for (const SFlag& flag : kCharacteristics)
        RulesPane::EnableControl(*this, flag.nID, bImprovement);
    for (int nID : {IDC_OBSOLETE_BY, IDC_DOUBLE_HAPPINESS, IDC_ACTS_AS, IDC_ACTS_AS_CONTINENTAL})
        RulesPane::EnableControl(*this, nID, bWonder);
    for (const SFlag& flag : kWonderFlags)
        RulesPane::EnableControl(*this, flag.nID, bWonder);
    for (const SFlag& flag : kSmallWonderFlags)
        RulesPane::EnableControl(*this, flag.nID, bSmallWonder);
}

// Only the mirrors and the enabled controls change here. The former category's data stay in the
// record until StoreRecord drops them, so going back to the first category before a store loses
// nothing.
void CPropPageBuildings::OnRulesBuildingsCategoryRadio()
{
    if (!UpdateData(TRUE))
        return;
    OnModified();
    DeriveControlStates();
}

// Returns a reference so that OnChainCombo can put the former entry back in the mirror itself.
int& CPropPageBuildings::ChainEntry(EChain eChain)
{
    return eChain == CHAIN_REQUIRED ? m_nReqImprovementEntry
           : eChain == CHAIN_ACTS_AS ? m_nActsAsEntry
                                     : m_nActsAsContinentalEntry;
}

// Accepts a new link or puts the old one back. The old entry must be saved first, since UpdateData
// overwrites the mirror. The tests run in order: a current record, a successful read, then the
// chain, which is given the index (entry - 1, so -1 for "None").
void CPropPageBuildings::OnChainCombo(EChain eChain)
{
    int& nEntry = ChainEntry(eChain);
    const int nKept = nEntry;
    const int c = m_nCurrentIndex;
    if (c >= 0 && c < m_records.GetSize() && UpdateData(TRUE) && IsChainValid(eChain, c, nEntry - 1))
    {
        OnModified();
        DeriveControlStates();
        return;
    }
    // Mirror and pop-up are both set back; otherwise the next store would write the refused link,
    // or the pane would show one that the record lacks.
    nEntry = nKept;
    const int nID = eChain == CHAIN_REQUIRED ? IDC_REQ_IMPROVEMENT
                    : eChain == CHAIN_ACTS_AS ? IDC_ACTS_AS
                                              : IDC_ACTS_AS_CONTINENTAL;
    RulesPane::SelectEntry(*this, nID, nKept);
}

void CPropPageBuildings::OnSelchangeRulesBuildingsSpaceshipPartTypeCombo()
{
    if (!UpdateData(TRUE))
        return;
    OnModified();
    // A spaceship part is an improvement, with nothing of a wonder's.
    if (m_nSpaceshipPartEntry > 0)
    {
        // Sent back to the controls at once so the radio group shows it. The other mirrors were
        // read just above, so this loses no typed value. Choosing "None" skips the step and leaves
        // the category as it is.
        m_nCategory = CATEGORY_IMPROVEMENT;
        UpdateData(FALSE);
    }
    DeriveControlStates();
}
