#pragma once
// The rules record of one advance ("TECH" section): cost, era, icon, place in the advances
// chart, up to four prerequisite advances and the flags of the advances page.
#include <cstdint>
#include <cstdio>

#include "gamedata/recordio.h"

constexpr int TECH_PREQ_NUM = 4;

class Tech
{
public:
    Tech() { TechInit(); }

    // Every member back to its default, the length counter included.
    void TechInit();

    void setName(const char* pszName);
    const char* getName() const { return m_szName.c_str(); }
    void setLexKey(const char* pszKey);
    const char* getLexKey() const { return m_szLexKey.c_str(); }

    int getCost() const { return m_nCost; }
    void setCost(int nCost) { m_nCost = nCost; }
    int getEra() const { return m_nEra; }
    void setEra(int nEra) { m_nEra = nEra; }
    int getIconIndex() const { return m_nIconIndex; }
    void setIconIndex(int nIndex) { m_nIconIndex = nIndex; }
    int getX() const { return m_nX; }
    void setX(int nX) { m_nX = nX; }
    int getY() const { return m_nY; }
    void setY(int nY) { m_nY = nY; }
    int getPreq(int prerequisite) const;
    void setPreq(int nWhichPreq, int nPreq);
    uint32_t getFlags() const { return m_dwFlags; }
    void setFlags(uint32_t dwFlags) { m_dwFlags = dwFlags; }

    // Nonzero when a write fell short (save) or the stream ended inside the record (load).
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t getDataLength() const { return m_dwDataLength; }

private:
    uint32_t m_dwDataLength;
    TextField<32> m_szName;
    TextField<32> m_szLexKey;
    int32_t m_nCost;
    int32_t m_nEra;
    int32_t m_nIconIndex;
    int32_t m_nX;
    int32_t m_nY;
    int32_t m_anPreq[TECH_PREQ_NUM];
    uint32_t m_dwFlags;
};
