#pragma once
// ExperienceLevel: the rules record of one combat experience level of units.
#include <cstdint>
#include <cstdio>

#include "gamedata/check.h"
#include "gamedata/recordio.h"

// Index of a level in the list of experience levels (0 .. NUM_EXPERIENCE - 1).
enum ExperienceLevelType : int32_t
{
    EXP_NONE = -1,
    NUM_EXPERIENCE = 4
};

// A plain value: copying copies every member.
class ExperienceLevel
{
public:
    const char* getName() const { return m_szName.c_str(); }
    void setName(const char* pszName)
    {
        GD_CHECK(pszName != NULL);
        m_szName.set(pszName);
    }

    // One record (payload 40 bytes). 0 on success; save is nonzero when a write fell short, load
    // when the stream ended inside the record.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t m_dwDataLength = 0;
    TextField<32> m_szName;
    int32_t m_nHitPoints = 1;
    int32_t m_nRetreatBonus = 0;  // percent
};
