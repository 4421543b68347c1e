#pragma once
// EspionageMission: the rules record of a mission that diplomats or spies can carry out.
#include <cstdint>
#include <cstdio>

#include "gamedata/check.h"
#include "gamedata/recordio.h"

constexpr int MAX_ESPIONAGE_MISSIONS = 9;

// Index of a mission in the list; the missions themselves are rules data.
enum EspionageMissionTypes : int32_t
{
    ESPIONAGE_MISSION_NONE = -1
};

// Who can perform a mission (m_dwPerformers).
enum EspionagePerformers : uint32_t
{
    ESPN_PERFORMER_DIPLOMATS = 1u << 0,
    ESPN_PERFORMER_SPIES = 1u << 1
};

// A plain value: copying copies every member.
class EspionageMission
{
public:
    const char* getDescription() const { return m_szDescription.c_str(); }
    void setDescription(const char* pszDescription)
    {
        GD_CHECK(pszDescription != NULL);
        m_szDescription.set(pszDescription);
    }
    const char* getName() const { return m_szName.c_str(); }
    void setName(const char* pszName)
    {
        GD_CHECK(pszName != NULL);
        m_szName.set(pszName);
    }
    const char* getLexKey() const { return m_szLexKey.c_str(); }
    void setLexKey(const char* pszKey)
    {
        GD_CHECK(pszKey != NULL);
        m_szLexKey.set(pszKey);
    }

    // One record (payload 232 bytes). 0 on success; save is nonzero when a write fell short, load
    // when the stream ended inside the record.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t m_dwDataLength = 0;
    TextField<128> m_szDescription;
    TextField<64> m_szName;
    TextField<32> m_szLexKey;
    uint32_t m_dwPerformers = 0;
    int32_t m_nBaseCost = 0;
};
