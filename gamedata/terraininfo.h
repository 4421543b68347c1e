#pragma once
// The rules record of one terrain type ("TERR" section): yields, improvement bonuses, defence,
// movement, the worker job that changes it, what pollution turns it into, and the set of goods
// that may appear on it (one bit per entry of the goods list, kept in step with that list).
#include <cstdint>
#include <cstdio>

#include "framework/core/basetypes.h"
#include "gamedata/good.h"
#include "gamedata/mapconstants.h"
#include "gamedata/recordio.h"

class TerrainInfo
{
public:
    TerrainInfo();
    ~TerrainInfo();
    // Copies always own their set: a set is never shared between two records.
    TerrainInfo(const TerrainInfo& src);
    TerrainInfo& operator=(const TerrainInfo& src);
    TerrainInfo(TerrainInfo&& src) noexcept;
    TerrainInfo& operator=(TerrainInfo&& src) noexcept;

    // Re-sizes the set to nNumGoods goods, all disallowed (bOwned true), or marks it borrowed and
    // leaves it empty (bOwned false). Nothing of the old set survives.
    void setNumGoods(int nNumGoods, bool bOwned);
    int getNumGoods() const { return m_nNumGoods; }
    bool isGoodsBorrowed() const { return m_bGoodsBorrowed != FALSE; }
    const unsigned char* getGoodsAllowed() const { return m_pbyGoodsAllowed; }

    // Appends good n (the current count), allowed or not.
    void addGood(bool bAllowed);
    // Removes good nGood; the goods above it move down by one.
    void remGood(int nGood);

    bool isGoodAllowed(int nGood) const;
    void setGoodAllowed(int nGood, bool bAllowed);
    static void setGoodAllowed(int nGood, bool bAllowed, unsigned char* pbyBitFlags, int nNumGoods);
    void resetAllowedGoods(bool bAllowed);

    void setName(const char* pszName);
    const char* getName() const { return m_szName.c_str(); }
    void setLexKey(const char* pszKey);
    const char* getLexKey() const { return m_szLexKey.c_str(); }

    int getBonusFood() const { return m_nBonusFood; }
    void setBonusFood(int n) { m_nBonusFood = n; }
    int getBonusShields() const { return m_nBonusShields; }
    void setBonusShields(int n) { m_nBonusShields = n; }
    int getBonusCommerce() const { return m_nBonusCommerce; }
    void setBonusCommerce(int n) { m_nBonusCommerce = n; }
    int getDefenceBonus() const { return m_nDefenceBonus; }
    void setDefenceBonus(int n) { m_nDefenceBonus = n; }
    int getMovementCost() const { return m_nMovementCost; }
    void setMovementCost(int n) { m_nMovementCost = n; }

    int getResourceValue(BasicResource eBasicResource) const;
    void setResourceValue(BasicResource eBasicResource, int nValue);

    // Read straight from the file and not range-checked there: callers that index with them
    // must test the range themselves.
    TerraformTypes getTerraformType() const { return m_eTerraformType; }
    void setTerraformType(TerraformTypes eTerraformType);
    TerrainTypes getPollutionResult() const { return m_ePollutionResult; }
    void setPollutionResult(TerrainTypes eTerrain);

    // Nonzero when a write fell short (save) or the stream ended inside the record (load).
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t getDataLength() const { return m_dwDataLength; }

private:
    static int64_t bytesFor(int64_t nNumGoods) { return (nNumGoods + 7) / 8; }
    void freeSet();
    void copyFrom(const TerrainInfo& src);
    void moveFrom(TerrainInfo& src) noexcept;

    BOOL m_bGoodsBorrowed;
    uint32_t m_dwDataLength;
    unsigned char* m_pbyGoodsAllowed;
    TextField<32> m_szName;
    TextField<32> m_szLexKey;
    int32_t m_nBonusFood;
    int32_t m_nBonusShields;
    int32_t m_nBonusCommerce;
    int32_t m_nDefenceBonus;
    int32_t m_nMovementCost;
    int32_t m_nNumGoods;
    int32_t m_anResourceValue[NUM_RESOURCES];
    TerraformTypes m_eTerraformType;
    TerrainTypes m_ePollutionResult;
};
