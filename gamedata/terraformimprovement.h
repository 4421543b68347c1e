#pragma once
// The rules record of one worker job ("TFRM" section): one of the nine fixed jobs that terrain
// records name by index, with the order word, the turns it takes and what it needs.
#include <cstdint>
#include <cstdio>

#include "gamedata/recordio.h"

constexpr int TFRM_GOOD_NUM = 2;

class TerraformImprovement
{
public:
    TerraformImprovement();

    // True when either required good is iGood (0 or more).
    bool requiresResource(int iGood) const;

    void setName(const char* pszName);
    const char* getName() const { return m_szName.c_str(); }
    void setLexKey(const char* pszKey);
    const char* getLexKey() const { return m_szLexKey.c_str(); }
    void setOrder(const char* pszOrder);
    const char* getOrder() const { return m_szOrder.c_str(); }

    int getTurns() const { return m_nTurns; }
    void setTurns(int nTurns) { m_nTurns = nTurns; }
    int getTechPreq() const { return m_nTechPreq; }
    void setTechPreq(int nPreq);
    int getGoodPreq(int nWhich) const;
    void setGoodPreq(int nWhich, int nGood);

    // Nonzero when a write fell short (save) or the stream ended inside the record (load).
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t getDataLength() const { return m_dwDataLength; }

private:
    uint32_t m_dwDataLength;
    TextField<32> m_szName;
    TextField<32> m_szLexKey;
    int32_t m_nTurns;
    int32_t m_nTechPreq;
    int32_t m_anGoodPreq[TFRM_GOOD_NUM];
    TextField<32> m_szOrder;
};
