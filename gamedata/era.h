#pragma once
// Era: the rules record of one age of the game, with up to five wise-men (researcher) names.
#include <cstdint>
#include <cstdio>

#include "gamedata/check.h"
#include "gamedata/recordio.h"

constexpr int ERAS_WISE_MEN_NAME_MAX = 5;

// A plain value: copying copies every member.
class Era
{
public:
    static constexpr size_t WISE_MAN_WIDTH = 32;

    Era() { resetWiseMenNames(); }

    // No names in use. Only the first byte of each name is cleared; the bytes behind it stay and
    // are written as they are.
    void resetWiseMenNames();
    // Appends a name (at most 31 characters); there is room for ERAS_WISE_MEN_NAME_MAX.
    void addWiseMenName(const char* pszName);
    const char* getWiseMenName(int nIndex) const;
    int getNumActiveWiseMenNames() const { return m_nNumActiveWiseMenNames; }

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

    // One record (payload 260 bytes). 0 on success; save is nonzero when a write fell short, load
    // when the stream ended inside the record. A stored count outside 0..5 is brought into it.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t m_dwDataLength = 0;
    TextField<64> m_szName;
    TextField<32> m_szLexKey;

private:
    TextField<WISE_MAN_WIDTH> m_aszWiseMenNames[ERAS_WISE_MEN_NAME_MAX];
    int32_t m_nNumActiveWiseMenNames = 0;
};
