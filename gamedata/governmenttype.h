#pragma once
// GovernmentType: the rules record of one form of government, with its table of modifiers
// against every government of the list (itself included).
#include <cstdint>
#include <cstdio>

#include "gamedata/check.h"
#include "gamedata/espionagemission.h"
#include "gamedata/experiencelevel.h"
#include "gamedata/recordio.h"

constexpr int GOVT_TITLE_MAX = 4;

enum PopLevelType : int32_t
{
    POP_TOWN = 0,
    POP_CITY,
    POP_METROPOLIS,
    NUM_POP_LEVELS
};

enum Gender : int32_t
{
    GENDER_MALE = 0,
    GENDER_FEMALE,
    MAX_GENDER
};

// Corruption and waste level, 0 minimal and upward; the rules editor offers the first five.
enum CorruptionType : int32_t
{
    CORRUPTION_MINIMAL = 0,
    NUM_CORRUPTION_TYPES = 6
};

// This government's modifiers against one government of the list.
struct GovernmentalModifier
{
    int32_t nReserved = 0;  // carried from file to file
    int32_t nBribe = 0;
    int32_t nResistance = 0;
};

class GovernmentType
{
public:
    static constexpr size_t TITLE_WIDTH = 32;

    GovernmentType();
    // Copies are deep: every record owns the table it holds.
    GovernmentType(const GovernmentType& src);
    GovernmentType& operator=(const GovernmentType& src);
    // Moves hand the table over (the list relocates its elements through them).
    GovernmentType(GovernmentType&& src) noexcept;
    GovernmentType& operator=(GovernmentType&& src) noexcept;
    virtual ~GovernmentType();

    // Sets the number of modifier entries. With bAllocate a fresh owned table of zero entries;
    // without it the record keeps no table and counts as borrowing one.
    void setNumGovernmentTypes(int nNumTypes, bool bAllocate);
    int getNumGovernmentTypes() const { return m_nNumGovernmentTypes; }
    bool isTableBorrowed() const { return m_bBorrowedTable != FALSE; }
    bool hasTable() const { return m_pgmGovernmentalModifiers != NULL; }
    // One more entry at the end, the modifiers clamped to -100..100.
    void addGovernmentType(int nBribe, int nResistance);
    // The table without entry nIndex.
    void remGovernmentType(int nIndex);

    int getModifierBribe(int type) const { return entry(type).nBribe; }
    int getModifierResistance(int type) const { return entry(type).nResistance; }
    int getModifierReserved(int type) const { return entry(type).nReserved; }
    void setModifierBribe(int type, int nValue) { entry(type).nBribe = nValue; }
    void setModifierResistance(int type, int nValue) { entry(type).nResistance = nValue; }

    // No titles in use; only the first byte of each title is cleared.
    void resetTitles();
    // "masculine" or "masculine/feminine", into the next free pair.
    void addTitle(const char* pszTitle);
    const char* getTitle(int nIndex, Gender eGender) const
    {
        GD_CHECK(( nIndex >= 0 ) && ( nIndex < getNumActiveTitles() ));
        GD_CHECK(( eGender >= 0 ) && ( eGender < MAX_GENDER ));
        return eGender == GENDER_FEMALE ? m_aTitles[nIndex].szFeminine.c_str() : m_aTitles[nIndex].szMasculine.c_str();
    }
    int getNumActiveTitles() const { return m_nNumActiveTitles; }

    const char* getName() const { return m_szName.c_str(); }
    void setName(const char* name)
    {
        GD_CHECK(name != NULL);
        m_szName.set(name);
    }
    const char* getLexKey() const { return m_szLexKey.c_str(); }
    void setLexKey(const char* pszKey)
    {
        GD_CHECK(pszKey != NULL);
        m_szLexKey.set(pszKey);
    }
    int getPreq() const { return m_nPreq; }
    void setPreq(int nPreq)
    {
        GD_CHECK(nPreq >= TECH_NONE);
        m_nPreq = nPreq;
    }
    CorruptionType getCorruptionAndWaste() const { return m_eCorruptionAndWaste; }
    void setCorruptionAndWaste(CorruptionType corruption_and_waste)
    {
        GD_CHECK(( corruption_and_waste >= 0 ) && ( corruption_and_waste < NUM_CORRUPTION_TYPES ));
        m_eCorruptionAndWaste = corruption_and_waste;
    }
    ExperienceLevelType getExperienceLevelDiplomats() const { return m_eExperienceDiplomats; }
    void setExperienceLevelDiplomats(ExperienceLevelType level)
    {
        GD_CHECK(( level > EXP_NONE ) && ( level < NUM_EXPERIENCE ));
        m_eExperienceDiplomats = level;
    }
    ExperienceLevelType getExperienceLevelSpies() const { return m_eExperienceSpies; }
    void setExperienceLevelSpies(ExperienceLevelType level)
    {
        GD_CHECK(( level > EXP_NONE ) && ( level < NUM_EXPERIENCE ));
        m_eExperienceSpies = level;
    }
    EspionageMissionTypes getImmunityToEspionageMission() const { return m_eImmunity; }
    // -1 for none.
    void setImmunityToEspionageMission(EspionageMissionTypes mission)
    {
        GD_CHECK(( mission >= ESPIONAGE_MISSION_NONE ) && ( mission < MAX_ESPIONAGE_MISSIONS ));
        m_eImmunity = mission;
    }
    int getSupportBonus(PopLevelType pop_level) const
    {
        GD_CHECK(( pop_level >= 0 ) && ( pop_level < NUM_POP_LEVELS ));
        return m_anSupportBonus[pop_level];
    }
    void setSupportBonus(PopLevelType pop_level, int nBonus)
    {
        GD_CHECK(( pop_level >= 0 ) && ( pop_level < NUM_POP_LEVELS ));
        m_anSupportBonus[pop_level] = nBonus;
    }

    // One record (payload 464 + 12 x entries). 0 on success; save is nonzero when a write fell
    // short, load when the stream ended inside the record.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t m_dwDataLength = 0;
    BOOL_WIN32 m_bDefaultType = FALSE;
    BOOL_WIN32 m_bTransitionType = FALSE;
    BOOL_WIN32 m_bRequiresMaintenance = FALSE;
    BOOL_WIN32 m_bSpareFlag = FALSE;  // carried unchanged
    BOOL_WIN32 m_bStandardTilePenalty = FALSE;
    BOOL_WIN32 m_bStandardTradeBonus = FALSE;
    TextField<64> m_szName;
    TextField<32> m_szLexKey;
    int32_t m_nHurryMethod = 0;  // 0 cannot hurry
    int32_t m_nAssimilationChance = 0;
    int32_t m_nDraftLimit = 0;
    int32_t m_nMilitaryPoliceLimit = 0;
    int32_t m_nRateCap = 5;
    int32_t m_nWorkerRate = 2;
    int32_t m_anSpare[3] = {};  // carried unchanged
    int32_t m_nFreeUnits = 0;   // -1: every unit is free
    int32_t m_nCostPerUnit = 0;
    int32_t m_nWarWeariness = 0;  // 0 none

private:
    struct TitlePair
    {
        TextField<TITLE_WIDTH> szMasculine;
        TextField<TITLE_WIDTH> szFeminine;
    };

    GovernmentalModifier& entry(int type) const;
    void copyFrom(const GovernmentType& src);
    void copyValues(const GovernmentType& src);
    void takeTable(GovernmentType& src);
    void freeTable();

    BOOL_WIN32 m_bBorrowedTable = FALSE;
    TitlePair m_aTitles[GOVT_TITLE_MAX];
    CorruptionType m_eCorruptionAndWaste = CORRUPTION_MINIMAL;
    EspionageMissionTypes m_eImmunity = ESPIONAGE_MISSION_NONE;
    ExperienceLevelType m_eExperienceDiplomats = ExperienceLevelType(1);
    ExperienceLevelType m_eExperienceSpies = ExperienceLevelType(1);
    GovernmentalModifier* m_pgmGovernmentalModifiers = NULL;
    int32_t m_nNumGovernmentTypes = 0;
    int32_t m_nNumActiveTitles = 0;
    int32_t m_nPreq = TECH_NONE;
    int32_t m_anSupportBonus[NUM_POP_LEVELS] = {};
};
