#pragma once
// CitizenType: the rules record of one kind of specialist citizen and its trade benefits.
#include <cstdint>
#include <cstdio>

#include "gamedata/check.h"
#include "gamedata/recordio.h"

enum TradeBenefits : int32_t
{
    TRADE_LUXURIES = 0,
    TRADE_RESEARCH,
    TRADE_TAXES,
    NUM_TRADE_BENEFITS
};

// A plain value: copying copies every member.
class CitizenType
{
public:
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
    const char* getPluralName() const { return m_szPluralName.c_str(); }
    void setPluralName(const char* plural)
    {
        GD_CHECK(plural != NULL);
        m_szPluralName.set(plural);
    }
    int getPreq() const { return m_nPreq; }
    void setPreq(int preq)
    {
        GD_CHECK(preq >= TECH_NONE);
        m_nPreq = preq;
    }
    int getBonus(TradeBenefits which) const
    {
        GD_CHECK(( which >= 0 ) && ( which < NUM_TRADE_BENEFITS ));
        return m_anBonus[which];
    }
    void setBonus(TradeBenefits which, int nBonus)
    {
        GD_CHECK(( which >= 0 ) && ( which < NUM_TRADE_BENEFITS ));
        m_anBonus[which] = nBonus;
    }

    // One record (payload 116 bytes). 0 on success; save is nonzero when a write fell short, load
    // when the stream ended inside the record.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t m_dwDataLength = 0;
    BOOL_WIN32 m_bDefault = FALSE;
    TextField<32> m_szName;
    TextField<32> m_szLexKey;
    TextField<32> m_szPluralName;
    int32_t m_nPreq = TECH_NONE;
    int32_t m_anBonus[NUM_TRADE_BENEFITS] = {};
};
