#pragma once
// Good: the rules record of one kind of map good (bonus good, luxury or strategic resource).
#include <cstdint>
#include <cstdio>

#include "gamedata/check.h"
#include "gamedata/recordio.h"

// Index of a tile yield.
enum BasicResource : int32_t
{
    RESOURCE_FOOD = 0,
    RESOURCE_SHIELDS,
    RESOURCE_COMMERCE,
    NUM_RESOURCES
};

enum GoodTypes : int32_t
{
    GOOD_BONUS = 0,
    GOOD_LUXURY,
    GOOD_STRATEGIC
};

class Good
{
public:
    static constexpr size_t NAME_WIDTH = 24;
    static constexpr size_t LEXKEY_WIDTH = 32;

    Good() { GoodInit(); }

    // Every member back to its default.
    void GoodInit();

    bool isLuxury() const { return m_eType == GOOD_LUXURY; }
    bool isResource() const { return m_eType == GOOD_STRATEGIC; }
    // Every good that is not a bonus good.
    bool isTradable() const { return isLuxury() || isResource(); }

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
    GoodTypes getType() const { return m_eType; }
    void setType(GoodTypes eType)
    {
        GD_CHECK(( eType >= GOOD_BONUS ) && ( eType <= GOOD_STRATEGIC ));
        m_eType = eType;
    }
    int getAppearanceRatio() const { return m_nAppearanceRatio; }
    void setAppearanceRatio(int nRatio) { m_nAppearanceRatio = nRatio; }
    int getDisappearanceProbability() const { return m_nDisappearanceProbability; }
    void setDisappearanceProbability(int nProbability) { m_nDisappearanceProbability = nProbability; }
    int getIconIndex() const { return m_nIconIndex; }
    void setIconIndex(int nIndex)
    {
        GD_CHECK(nIndex >= 0);
        m_nIconIndex = nIndex;
    }
    int getTechPreq() const { return m_nTechPreq; }
    void setTechPreq(int nTech)
    {
        GD_CHECK(nTech >= TECH_NONE);
        m_nTechPreq = nTech;
    }
    int getBonus(BasicResource eBasicResource) const
    {
        GD_CHECK(( eBasicResource >= 0 ) && ( eBasicResource < NUM_RESOURCES ));
        return m_anBonus[eBasicResource];
    }
    void setBonus(BasicResource eBasicResource, int nBonus)
    {
        GD_CHECK(( eBasicResource >= 0 ) && ( eBasicResource < NUM_RESOURCES ));
        m_anBonus[eBasicResource] = nBonus;
    }

    // One record (payload 88 bytes). Both return 0 on success; save is nonzero when a write fell
    // short, load when the stream ended inside the record.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t m_dwDataLength = 0;

private:
    TextField<NAME_WIDTH> m_szName;
    TextField<LEXKEY_WIDTH> m_szLexKey;
    GoodTypes m_eType = GOOD_BONUS;
    int32_t m_nAppearanceRatio = 0;
    int32_t m_nDisappearanceProbability = 0;
    int32_t m_nIconIndex = 0;
    int32_t m_nTechPreq = TECH_NONE;
    int32_t m_anBonus[NUM_RESOURCES] = {};
};
