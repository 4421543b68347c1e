/*
 * Holds one player's set-up, including variable-length lists of free units and free technologies,
 * and carries it to and from a file. Load keeps most numbers as stored, while copy assignment
 * pulls unit counts, treasury and team colour into range. A loaded record can therefore change
 * when it is copied, but not when it is moved. Save and load share one field order in which each
 * list follows its own count.
 */
#include "gamedata/leaderinfo.h"

#include <algorithm>

void LeaderInfo::init(int human)
{
    m_bCustomLeader = FALSE;
    m_bHuman = human;
    setLeaderName("");
    m_eLeaderGender = GENDER_MALE;
    m_nDifficulty = LEADER_DIFFICULTY_ANY;
    m_nEra = 0;
    m_nTreasury = 0;
    m_nGovernment = GOVERNMENT_TYPE_NONE;
    setNumFreeTechs(0);
    setNumFreeUnits(0);
    m_nRace = LEADER_RACE_ANY;
    m_nTeamColor = 0;
}

LeaderInfo& LeaderInfo::operator=(const LeaderInfo& src)
{
    // Without this test setNumFreeUnits would replace the list with default entries before they
    // were read from the same object.
    if (this == &src)
        return *this;
    m_dwDataLength = src.m_dwDataLength;
    m_bCustomLeader = src.m_bCustomLeader;
    m_bHuman = src.m_bHuman;
    setLeaderName(src.getLeaderName());
    // The list needs its final size first, because setFreeUnit accepts only existing indexes.
    // Going through that setter limits the counts: 0 becomes 1 and 40 becomes 25.
    setNumFreeUnits(src.getNumFreeUnits());
    for (int i = 0; i < src.getNumFreeUnits(); ++i) {
        int nCount = 0;
        const int nUnit = src.getFreeUnit(i, &nCount);
        setFreeUnit(i, nCount, nUnit);
    }
    setLeaderGender(src.getLeaderGender());
    setNumFreeTechs(src.getNumFreeTechs());
    m_anFreeTechs = src.m_anFreeTechs;
    m_nDifficulty = src.m_nDifficulty;
    m_nEra = src.m_nEra;
    // A treasury of -50 becomes 0 and one of 1500000 becomes 1000000.
    m_nTreasury = std::clamp(src.m_nTreasury, 0, LEADER_TREASURY_MAX);
    m_nGovernment = src.m_nGovernment;
    m_nRace = src.m_nRace;
    // There are MAX_TEAM_COLORS palettes; a larger index would point past them.
    m_nTeamColor = std::clamp(src.m_nTeamColor, 0, MAX_TEAM_COLORS - 1);
    return *this;
}

// Earlier entries are discarded even when the size stays the same, so callers fill the list
// afterwards.
void LeaderInfo::setNumFreeUnits(int nNum)
{
    GD_CHECK(nNum >= 0);
    m_aFreeUnits.assign(size_t(nNum), FreeUnit{1, -1});
}

void LeaderInfo::setNumFreeTechs(int nNum)
{
    GD_CHECK(nNum >= 0);
    m_anFreeTechs.assign(size_t(nNum), TECH_NONE);
}

void LeaderInfo::removeFreeUnit(int nIndex)
{
    GD_CHECK(( nIndex >= 0 ) && ( nIndex < getNumFreeUnits() ));
    // Later entries move down by one index, so a loop that removes several should run from the
    // end.
    m_aFreeUnits.erase(m_aFreeUnits.begin() + nIndex);
    // Clearing alone keeps the vector's capacity; this asks for the storage back, a request the
    // library may decline.
    if (m_aFreeUnits.empty())
        m_aFreeUnits.shrink_to_fit();
}

void LeaderInfo::removeFreeTech(int nIndex)
{
    GD_CHECK(( nIndex >= 0 ) && ( nIndex < getNumFreeTechs() ));
    m_anFreeTechs.erase(m_anFreeTechs.begin() + nIndex);
    if (m_anFreeTechs.empty())
        m_anFreeTechs.shrink_to_fit();
}

// Limits the count only; the unit number is stored unchecked.
void LeaderInfo::setFreeUnit(int nIndex, int nCount, int nUnit)
{
    GD_CHECK(( nIndex >= 0 ) && ( nIndex < getNumFreeUnits() ));
    FreeUnit& fu = m_aFreeUnits[size_t(nIndex)];
    fu.nCount = std::clamp(nCount, LEADER_FREE_UNIT_COUNT_MIN, LEADER_FREE_UNIT_COUNT_MAX);
    fu.nUnit = nUnit;
}

int LeaderInfo::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeBool(m_bCustomLeader);
    w.writeBool(m_bHuman);
    w.writeText(m_szLeaderName);
    w.writeInt(getNumFreeUnits());
    // Each entry is written as count, then unit, the order in which load takes the words apart.
    for (const FreeUnit& fu : m_aFreeUnits) {
        w.writeInt(fu.nCount);
        w.writeInt(fu.nUnit);
    }
    w.writeEnum(m_eLeaderGender);
    w.writeInt(getNumFreeTechs());
    w.writeIntArray(m_anFreeTechs.data(), m_anFreeTechs.size());
    w.writeInt(m_nDifficulty);
    w.writeInt(m_nEra);
    w.writeInt(m_nTreasury);
    w.writeInt(m_nGovernment);
    w.writeInt(m_nRace);
    w.writeInt(m_nTeamColor);
    return w.finish();
}

int LeaderInfo::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    r.readBool(m_bCustomLeader);
    r.readBool(m_bHuman);
    r.readText(m_szLeaderName);
    // Starts from the present size; the list is replaced only when a count was read.
    int32_t nNum = getNumFreeUnits();
    if (r.readCount(nNum, 8))
        setNumFreeUnits(nNum);
    if (!m_aFreeUnits.empty() && r.fits(uint64_t(m_aFreeUnits.size()) * 8)) {
        // Entry i takes words 2i and 2i + 1. These go in directly, not through setFreeUnit, so a
        // stored count of 40 stays 40 until the record is copied.
        std::vector<int32_t> anWords(m_aFreeUnits.size() * 2);
        if (r.readIntArray(anWords.data(), anWords.size()))
            for (size_t i = 0; i < m_aFreeUnits.size(); ++i)
                m_aFreeUnits[i] = FreeUnit{anWords[2 * i], anWords[2 * i + 1]};
    }
    // A gender the copy would refuse cannot come in from a file.
    Gender eGender = m_eLeaderGender;
    if (r.readEnum(eGender))
        m_eLeaderGender = Gender(std::clamp<int32_t>(eGender, GENDER_MALE, MAX_GENDER - 1));
    nNum = getNumFreeTechs();
    if (r.readCount(nNum, 4))
        setNumFreeTechs(nNum);
    if (!m_anFreeTechs.empty() && r.fits(uint64_t(m_anFreeTechs.size()) * 4))
        r.readIntArray(m_anFreeTechs.data(), m_anFreeTechs.size());
    r.readInt(m_nDifficulty);
    r.readInt(m_nEra);
    r.readInt(m_nTreasury);
    r.readInt(m_nGovernment);
    r.readInt(m_nRace);
    r.readInt(m_nTeamColor);
    return r.finish();
}
