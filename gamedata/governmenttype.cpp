/*
 * Manages one government's rules record and the heap table of modifiers that belongs to it. Table
 * pointer, entry count and borrowed flag form one state: a null pointer with a positive count
 * means entries that are counted but not held. Changing the number of entries replaces the whole
 * array, and the old one goes through freeTable, which has to see the borrowed flag before it is
 * reset. Copies get a table of their own, while moves hand the table over and leave the source
 * with none. Save and load keep one field order, with the entries directly after their count.
 */
#include "gamedata/governmenttype.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "gamedata/check.h"
#include "gamedata/trace.h"

namespace {

// Limits a modifier to -100..100, so 150 becomes 100 and -250 becomes -100. Only addGovernmentType
// uses it; the setters and load store what they are given.
int clampModifier(int n)
{
    return std::clamp(n, -100, 100);
}

// Entries start at 0 through the struct's member initialisers. Callers pass a positive count and
// own the result until it is stored in a record.
GovernmentalModifier* newTable(int nEntries)
{
    // The nothrow form returns null when memory runs out, which is what the check below tests for;
    // plain new would throw instead.
    GovernmentalModifier* pgmNewGovernmentalModifiers = new (std::nothrow) GovernmentalModifier[size_t(nEntries)];
    GD_CHECK(pgmNewGovernmentalModifiers != NULL);
    return pgmNewGovernmentalModifiers;
}

}  // namespace

// The member initialisers have already made the pointer null and the flag FALSE, so the release
// inside setNumGovernmentTypes has nothing to delete.
GovernmentType::GovernmentType()
{
    resetTitles();
    setNumGovernmentTypes(0, true);
}

GovernmentType::GovernmentType(const GovernmentType& src)
{
    copyFrom(src);
}

// The old table has to go first, because copyFrom overwrites the pointer without releasing it. The
// self test matters for the same reason: freeing would destroy the table about to be copied.
GovernmentType& GovernmentType::operator=(const GovernmentType& src)
{
    if (this != &src) {
        freeTable();
        copyFrom(src);
    }
    return *this;
}

GovernmentType::GovernmentType(GovernmentType&& src) noexcept
{
    copyValues(src);
    takeTable(src);
}

// As in the copy assignment, the own table is released before takeTable replaces the pointer.
GovernmentType& GovernmentType::operator=(GovernmentType&& src) noexcept
{
    if (this != &src) {
        freeTable();
        copyValues(src);
        takeTable(src);
    }
    return *this;
}

// Takes over pointer, count and flag without freeing anything, so this record must hold no table
// on entry. Clearing the source keeps its destructor from deleting the table a second time; its
// other values stay as they were.
void GovernmentType::takeTable(GovernmentType& src)
{
    m_nNumGovernmentTypes = src.m_nNumGovernmentTypes;
    m_pgmGovernmentalModifiers = src.m_pgmGovernmentalModifiers;
    m_bBorrowedTable = src.m_bBorrowedTable;
    src.m_pgmGovernmentalModifiers = NULL;
    src.m_nNumGovernmentTypes = 0;
    src.m_bBorrowedTable = FALSE;
}

GovernmentType::~GovernmentType()
{
    setNumGovernmentTypes(0, true);
}

// Copies every member; the table becomes this record's own copy, so no two records share one.
void GovernmentType::copyFrom(const GovernmentType& src)
{
    // A source with a count of 3 but no table gives a copy that owns 3 default entries, and the
    // copy never counts as borrowing.
    copyValues(src);
    m_nNumGovernmentTypes = src.m_nNumGovernmentTypes;
    m_bBorrowedTable = FALSE;
    m_pgmGovernmentalModifiers = NULL;
    if (src.m_pgmGovernmentalModifiers != NULL && src.m_nNumGovernmentTypes > 0) {
        m_pgmGovernmentalModifiers = newTable(src.m_nNumGovernmentTypes);
        std::copy_n(src.m_pgmGovernmentalModifiers, src.m_nNumGovernmentTypes, m_pgmGovernmentalModifiers);
    } else if (m_nNumGovernmentTypes > 0) {
        // The source only counted entries it did not hold: the copy holds default ones.
        m_pgmGovernmentalModifiers = newTable(m_nNumGovernmentTypes);
    }
}

// Every member but the table and its count.
void GovernmentType::copyValues(const GovernmentType& src)
{
    // Copies and moves both depend on this list: a member added to the class but not here would
    // keep its old or default value in the target.
    m_dwDataLength = src.m_dwDataLength;
    m_bDefaultType = src.m_bDefaultType;
    m_bTransitionType = src.m_bTransitionType;
    m_bRequiresMaintenance = src.m_bRequiresMaintenance;
    m_bSpareFlag = src.m_bSpareFlag;
    m_bStandardTilePenalty = src.m_bStandardTilePenalty;
    m_bStandardTradeBonus = src.m_bStandardTradeBonus;
    m_szName = src.m_szName;
    m_szLexKey = src.m_szLexKey;
    m_nHurryMethod = src.m_nHurryMethod;
    m_nAssimilationChance = src.m_nAssimilationChance;
    m_nDraftLimit = src.m_nDraftLimit;
    m_nMilitaryPoliceLimit = src.m_nMilitaryPoliceLimit;
    m_nRateCap = src.m_nRateCap;
    m_nWorkerRate = src.m_nWorkerRate;
    std::copy_n(src.m_anSpare, 3, m_anSpare);
    m_nFreeUnits = src.m_nFreeUnits;
    m_nCostPerUnit = src.m_nCostPerUnit;
    m_nWarWeariness = src.m_nWarWeariness;
    std::copy_n(src.m_aTitles, GOVT_TITLE_MAX, m_aTitles);
    m_eCorruptionAndWaste = src.m_eCorruptionAndWaste;
    m_eImmunity = src.m_eImmunity;
    m_eExperienceDiplomats = src.m_eExperienceDiplomats;
    m_eExperienceSpies = src.m_eExperienceSpies;
    m_nNumActiveTitles = src.m_nNumActiveTitles;
    m_nPreq = src.m_nPreq;
    std::copy_n(src.m_anSupportBonus, NUM_POP_LEVELS, m_anSupportBonus);
}

// Deletes the table only when it is owned, then nulls the pointer so that a repeated call does
// nothing. Count and flag are left for the caller to set.
void GovernmentType::freeTable()
{
    if (!m_bBorrowedTable)
        delete[] m_pgmGovernmentalModifiers;
    m_pgmGovernmentalModifiers = NULL;
}

// Existing entries are dropped, not carried over, even when the number stays the same. The release
// comes before the flag is reset because it reads the flag. Without bAllocate the count is kept
// while the pointer stays null: save then writes default entries, and the per-entry getters and
// setters fail the check in entry.
void GovernmentType::setNumGovernmentTypes(int nNumTypes, bool bAllocate)
{
    GD_CHECK(nNumTypes >= 0);
    freeTable();
    m_nNumGovernmentTypes = nNumTypes;
    m_bBorrowedTable = FALSE;
    if (nNumTypes == 0)
        return;
    if (bAllocate)
        m_pgmGovernmentalModifiers = newTable(nNumTypes);
    else
        m_bBorrowedTable = TRUE;
}

namespace {
// Leaves nReserved in the target untouched. The two arrays must not overlap in a way that matters;
// both callers pass a newly made target.
void copyModifiers(const GovernmentalModifier* from, int count, GovernmentalModifier* to)
{
    for (int i = 0; i < count; ++i) {
        to[i].nBribe = from[i].nBribe;
        to[i].nResistance = from[i].nResistance;
    }
}
}  // namespace

// Builds the longer table first and frees the old one only after its entries are copied. With 2
// entries the new table has 3, the new values go to index 2, and the count rises to 3 last, since
// the steps before it rely on the old number.
void GovernmentType::addGovernmentType(int nBribe, int nResistance)
{
    GovernmentalModifier* pgmNewGovernmentalModifiers = newTable(m_nNumGovernmentTypes + 1);
    // Without a table of its own the old entries count as default ones. Only the two modifiers move
    // to the new table: its reserved words start at 0, as every writer of the format leaves them.
    if (m_pgmGovernmentalModifiers != NULL)
        copyModifiers(m_pgmGovernmentalModifiers, m_nNumGovernmentTypes, pgmNewGovernmentalModifiers);
    GovernmentalModifier& last = pgmNewGovernmentalModifiers[m_nNumGovernmentTypes];
    last.nBribe = clampModifier(nBribe);
    last.nResistance = clampModifier(nResistance);
    freeTable();
    m_pgmGovernmentalModifiers = pgmNewGovernmentalModifiers;
    m_bBorrowedTable = FALSE;
    ++m_nNumGovernmentTypes;
}

// Copies the entries on either side of the gap into a shorter table. Removing index 1 of 5 copies
// 1 entry from the front, then 4 - 1 = 3 entries from old index 2 to new index 1. Removing the
// sole entry leaves a null table and a count of 0. If entries were only counted, the shorter table
// holds default ones.
void GovernmentType::remGovernmentType(int nIndex)
{
    GD_CHECK(( nIndex >= 0 ) && ( nIndex < m_nNumGovernmentTypes ));
    const int nNew = m_nNumGovernmentTypes - 1;
    GovernmentalModifier* pgmNew = nNew > 0 ? newTable(nNew) : NULL;
    if (pgmNew != NULL && m_pgmGovernmentalModifiers != NULL) {
        copyModifiers(m_pgmGovernmentalModifiers, nIndex, pgmNew);
        copyModifiers(m_pgmGovernmentalModifiers + nIndex + 1, nNew - nIndex, pgmNew + nIndex);
    }
    freeTable();
    m_pgmGovernmentalModifiers = pgmNew;
    m_bBorrowedTable = FALSE;
    m_nNumGovernmentTypes = nNew;
}

// Gate for the per-entry getters and setters: it needs a held table as well as a valid index, so a
// positive count alone is not enough. Although const, it returns a writable reference, which the
// setters use.
GovernmentalModifier& GovernmentType::entry(int type) const
{
    GD_CHECK(m_pgmGovernmentalModifiers != NULL);
    GD_CHECK(( type != GOVERNMENT_TYPE_NONE ) && ( type >= 0 ) && ( type < m_nNumGovernmentTypes ));
    return m_pgmGovernmentalModifiers[type];
}

void GovernmentType::resetTitles()
{
    m_nNumActiveTitles = 0;
    for (TitlePair& pair : m_aTitles) {
        pair.szMasculine.clearFirstByte();
        pair.szFeminine.clearFirstByte();
    }
}

// Splits at the first slash: "King/Queen" has it at position 4, so the feminine form is "Queen"
// and the masculine one the first 4 characters, "King". A further slash stays in the feminine
// part. At most GOVT_TITLE_MAX pairs fit.
void GovernmentType::addTitle(const char* pszTitle)
{
    GD_CHECK(getNumActiveTitles() < GOVT_TITLE_MAX);
    GD_CHECK(pszTitle != NULL);
    TitlePair& pair = m_aTitles[m_nNumActiveTitles];
    if (const char* pszSlash = std::strchr(pszTitle, '/')) {
        pair.szFeminine.set(pszSlash + 1);
        // The masculine part has no terminator of its own inside pszTitle, hence the temporary
        // string, which lives until the call returns.
        pair.szMasculine.set(std::string(pszTitle, size_t(pszSlash - pszTitle)).c_str());
    } else {
        pair.szMasculine.set(pszTitle);
    }
    ++m_nNumActiveTitles;
}

int GovernmentType::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeBool(m_bDefaultType);
    w.writeBool(m_bTransitionType);
    w.writeBool(m_bRequiresMaintenance);
    w.writeBool(m_bSpareFlag);
    w.writeBool(m_bStandardTilePenalty);
    w.writeBool(m_bStandardTradeBonus);
    w.writeText(m_szName);
    w.writeText(m_szLexKey);
    // Every pair is written, used or not, so the titles take the same space in each record; the
    // number in use follows further down.
    for (const TitlePair& pair : m_aTitles) {
        w.writeText(pair.szMasculine);
        w.writeText(pair.szFeminine);
    }
    w.writeEnum(m_eCorruptionAndWaste);
    w.writeEnum(m_eImmunity);
    w.writeEnum(m_eExperienceDiplomats);
    w.writeEnum(m_eExperienceSpies);
    w.writeInt(m_nNumGovernmentTypes);
    // A count always comes with that many entries, default ones where the record holds none.
    for (int i = 0; i < m_nNumGovernmentTypes; ++i) {
        const GovernmentalModifier gm = m_pgmGovernmentalModifiers != NULL ? m_pgmGovernmentalModifiers[i]
                                                                           : GovernmentalModifier();
        w.writeInt(gm.nReserved);
        w.writeInt(gm.nBribe);
        w.writeInt(gm.nResistance);
    }
    w.writeInt(m_nHurryMethod);
    w.writeInt(m_nAssimilationChance);
    w.writeInt(m_nDraftLimit);
    w.writeInt(m_nMilitaryPoliceLimit);
    w.writeInt(m_nNumActiveTitles);
    w.writeInt(m_nPreq);
    w.writeInt(m_nRateCap);
    w.writeInt(m_nWorkerRate);
    w.writeIntArray(m_anSpare, 3);
    w.writeInt(m_nFreeUnits);
    w.writeIntArray(m_anSupportBonus, NUM_POP_LEVELS);
    w.writeInt(m_nCostPerUnit);
    w.writeInt(m_nWarWeariness);
    return w.finish();
}

// Reads in the order save writes. Several fields are read into a local first and stored only if
// the read succeeds, so a record that ends early leaves those members as they were.
int GovernmentType::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    r.readBool(m_bDefaultType);
    r.readBool(m_bTransitionType);
    r.readBool(m_bRequiresMaintenance);
    r.readBool(m_bSpareFlag);
    r.readBool(m_bStandardTilePenalty);
    r.readBool(m_bStandardTradeBonus);
    r.readText(m_szName);
    r.readText(m_szLexKey);
    char abyTitles[GOVT_TITLE_MAX * 2 * TITLE_WIDTH];
    // The titles come in as one block, so they are replaced together or not at all. Masculine and
    // feminine alternate in steps of TITLE_WIDTH: pair 1 starts at bytes 64 and 96.
    if (r.readBytes(abyTitles, sizeof abyTitles)) {
        for (int i = 0; i < GOVT_TITLE_MAX; ++i) {
            std::memcpy(m_aTitles[i].szMasculine.bytes, abyTitles + (2 * i) * TITLE_WIDTH, TITLE_WIDTH);
            std::memcpy(m_aTitles[i].szFeminine.bytes, abyTitles + (2 * i + 1) * TITLE_WIDTH, TITLE_WIDTH);
        }
    }
    r.readEnum(m_eCorruptionAndWaste);
    r.readEnum(m_eImmunity);
    r.readEnum(m_eExperienceDiplomats);
    r.readEnum(m_eExperienceSpies);
    // Entries the record does not hold make an empty table, as a race's name lists do: a table
    // sized from the count alone would let a few bytes claim thousands of entries, record after
    // record. The fields after it are then read from where the entries would start.
    int32_t nNumTypes = m_nNumGovernmentTypes;
    // Each entry takes 12 bytes, three 32-bit words. The product below is formed in 64 bits so
    // that a large count cannot wrap round and seem to fit.
    const bool bCounted = r.readCount(nNumTypes, 12);
    if (bCounted && !r.fits(uint64_t(nNumTypes) * 12)) {
        AfxTrace("government: %d modifier entries are not in the record, the table is left empty\n",
                 int(nNumTypes));
        nNumTypes = 0;
    }
    if (bCounted)
        setNumGovernmentTypes(nNumTypes, true);
    if (bCounted && m_nNumGovernmentTypes > 0 && m_pgmGovernmentalModifiers != NULL) {
        // Three words per entry, in the order reserved, bribe, resistance: entry 2 takes words 6,
        // 7 and 8. The modifiers are kept as stored, without the -100..100 limit.
        std::vector<int32_t> anWords(size_t(m_nNumGovernmentTypes) * 3);
        if (r.readIntArray(anWords.data(), anWords.size())) {
            for (int i = 0; i < m_nNumGovernmentTypes; ++i) {
                m_pgmGovernmentalModifiers[i].nReserved = anWords[3 * size_t(i)];
                m_pgmGovernmentalModifiers[i].nBribe = anWords[3 * size_t(i) + 1];
                m_pgmGovernmentalModifiers[i].nResistance = anWords[3 * size_t(i) + 2];
            }
        }
    }
    r.readInt(m_nHurryMethod);
    r.readInt(m_nAssimilationChance);
    r.readInt(m_nDraftLimit);
    r.readInt(m_nMilitaryPoliceLimit);
    // The count is used as an index into m_aTitles by addTitle and as the bound in getTitle, so a
    // stored 9 is cut to 4.
    if (r.readInt(m_nNumActiveTitles))
        m_nNumActiveTitles = std::clamp(m_nNumActiveTitles, 0, GOVT_TITLE_MAX);
    r.readInt(m_nPreq);
    r.readInt(m_nRateCap);
    r.readInt(m_nWorkerRate);
    r.readIntArray(m_anSpare, 3);
    // Free units, support bonus and cost per unit are one field of 20 bytes.
    int32_t anSupport[5];
    // Word 0 is the free units, words 1 to 3 the bonuses by population level and word 4 the cost.
    // Save produces the same layout with three writes in a row.
    if (r.readIntArray(anSupport, 5)) {
        m_nFreeUnits = anSupport[0];
        std::copy_n(anSupport + 1, NUM_POP_LEVELS, m_anSupportBonus);
        m_nCostPerUnit = anSupport[4];
    }
    r.readInt(m_nWarWeariness);
    return r.finish();
}
