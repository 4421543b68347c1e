#pragma once
// LeaderInfo: the scenario record of one player's set-up.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "gamedata/check.h"
#include "gamedata/governmenttype.h"
#include "gamedata/recordio.h"

// Team-colour palettes; a colour is an index below this.
constexpr int MAX_TEAM_COLORS = 32;

// Special values of the player set-up.
constexpr int LEADER_RACE_ANY = -3;
constexpr int LEADER_RACE_RANDOM = -2;
constexpr int LEADER_DIFFICULTY_ANY = 6;

constexpr int LEADER_FREE_UNIT_COUNT_MIN = 1;
constexpr int LEADER_FREE_UNIT_COUNT_MAX = 25;
constexpr int LEADER_TREASURY_MAX = 1000000;

class LeaderInfo
{
public:
    // One entry of the free-unit list. A plain pair: a new list element is zero until set.
    struct FreeUnit
    {
        int32_t nCount = 0;
        int32_t nUnit = 0;
    };

    LeaderInfo() { init(0); }
    // Copies are deep and clamp as operator= does.
    LeaderInfo(const LeaderInfo& src) { *this = src; }
    // Deep copy; keeps free-unit counts in 1..25, the treasury in 0..1000000 and the team colour
    // in 0..MAX_TEAM_COLORS - 1.
    LeaderInfo& operator=(const LeaderInfo& src);
    // Moves keep every value exactly: the player list relocates its elements through them, and
    // that must not change a loaded player.
    LeaderInfo(LeaderInfo&& src) noexcept = default;
    LeaderInfo& operator=(LeaderInfo&& src) noexcept = default;

    // The defaults, with the given human flag; the length counter stays.
    void init(int human);

    // A fresh list of nNum entries, each {1, -1}.
    void setNumFreeUnits(int nNum);
    // A fresh list of nNum entries, each -1.
    void setNumFreeTechs(int nNum);
    // The list without entry nIndex, the others in their order.
    void removeFreeUnit(int nIndex);
    void removeFreeTech(int nIndex);

    int getNumFreeUnits() const { return int(m_aFreeUnits.size()); }
    int getNumFreeTechs() const { return int(m_anFreeTechs.size()); }
    // The count of free-unit entry nIndex.
    int getNumFreeUnits(int nIndex) const { return freeUnit(nIndex).nCount; }
    // The unit of entry nIndex, and its count through pnCount when that is not null.
    int getFreeUnit(int nIndex, int* pnCount) const
    {
        const FreeUnit& fu = freeUnit(nIndex);
        if (pnCount != NULL)
            *pnCount = fu.nCount;
        return fu.nUnit;
    }
    // The count is kept in 1..25.
    void setFreeUnit(int nIndex, int nCount, int nUnit);
    int getFreeTech(int nIndex) const
    {
        GD_CHECK(( nIndex >= 0 ) && ( nIndex < getNumFreeTechs() ));
        return m_anFreeTechs[size_t(nIndex)];
    }
    void setFreeTech(int nIndex, int nTech)
    {
        GD_CHECK(( nIndex >= 0 ) && ( nIndex < getNumFreeTechs() ));
        m_anFreeTechs[size_t(nIndex)] = nTech;
    }

    const char* getLeaderName() const { return m_szLeaderName.c_str(); }
    void setLeaderName(const char* pszLeaderName)
    {
        GD_CHECK(pszLeaderName != NULL);
        m_szLeaderName.set(pszLeaderName);
    }
    Gender getLeaderGender() const { return m_eLeaderGender; }
    void setLeaderGender(Gender eGender)
    {
        GD_CHECK(( eGender >= 0 ) && ( eGender < MAX_GENDER ));
        m_eLeaderGender = eGender;
    }

    // One record (payload 84 + 8 x units + 4 x advances). 0 on success; save is nonzero when a
    // write fell short, load when the stream ended inside the record. Load takes the values as
    // stored, except that a negative count reads as 0 and the gender is kept in 0..1.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t m_dwDataLength = 0;
    BOOL_WIN32 m_bCustomLeader = FALSE;  // own leader name, gender and team colour
    BOOL_WIN32 m_bHuman = FALSE;
    int32_t m_nDifficulty = LEADER_DIFFICULTY_ANY;
    int32_t m_nEra = 0;
    int32_t m_nTreasury = 0;
    int32_t m_nGovernment = GOVERNMENT_TYPE_NONE;
    int32_t m_nRace = LEADER_RACE_ANY;
    int32_t m_nTeamColor = 0;

private:
    const FreeUnit& freeUnit(int nIndex) const
    {
        GD_CHECK(( nIndex >= 0 ) && ( nIndex < getNumFreeUnits() ));
        return m_aFreeUnits[size_t(nIndex)];
    }

    TextField<40> m_szLeaderName;
    Gender m_eLeaderGender = GENDER_MALE;
    std::vector<FreeUnit> m_aFreeUnits;
    std::vector<int32_t> m_anFreeTechs;
};
