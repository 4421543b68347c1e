/*
 * Keeps one terrain type's numbers together with a packed bit set that says which goods may appear
 * on it. Good g lives in byte g / 8 at bit g % 8, and the count and the array change together in
 * setNumGoods, addGood, remGood, copyFrom and moveFrom. Growing and shrinking allocate when the
 * byte count changes or no owned set exists, and otherwise edit the bits in place. The stream form
 * puts the count and the set before the other fields, because load needs the count to size the
 * array.
 */
#include "gamedata/terraininfo.h"

#include <climits>
#include <cstring>
#include <new>

#include "gamedata/check.h"

// The set is owned or empty: no caller can point a record at another record's bytes, so a
// borrowed mark always comes with no set. Copying, saving, adding and removing take a missing set
// for "no good allowed"; asking for or setting one good's bit needs a set.

TerrainInfo::TerrainInfo()
    : m_bGoodsBorrowed(FALSE),
      m_dwDataLength(0),
      m_pbyGoodsAllowed(NULL),
      m_nBonusFood(0),
      m_nBonusShields(0),
      m_nBonusCommerce(0),
      m_nDefenceBonus(0),
      m_nMovementCost(0),
      m_nNumGoods(0),
      m_anResourceValue{0, 0, 0},
      m_eTerraformType(TERRAFORM_NONE),
      m_ePollutionResult(TERRAIN_NONE)
{
    setNumGoods(0, true);
}

TerrainInfo::~TerrainInfo()
{
    // Frees the set through the same path as a resize to nothing.
    setNumGoods(0, true);
}

// Delegating to the default constructor comes first because copyFrom frees the current set, which
// needs a valid pointer and borrowed mark to look at.
TerrainInfo::TerrainInfo(const TerrainInfo& src) : TerrainInfo()
{
    copyFrom(src);
}

TerrainInfo& TerrainInfo::operator=(const TerrainInfo& src)
{
    if (this != &src)
        copyFrom(src);
    return *this;
}

TerrainInfo::TerrainInfo(TerrainInfo&& src) noexcept : TerrainInfo()
{
    moveFrom(src);
}

TerrainInfo& TerrainInfo::operator=(TerrainInfo&& src) noexcept
{
    // Without this test a self-move would free its own set and end up with no goods.
    if (this != &src)
        moveFrom(src);
    return *this;
}

// Builds the new set completely before the old one is freed, so the old one is still whole when
// the allocation is checked. A source with a count but no set yields an owned set of zeros: 20
// goods give (20 + 7) / 8 = 3 zero bytes.
void TerrainInfo::copyFrom(const TerrainInfo& src)
{
    unsigned char* pbyNew = NULL;
    if (src.m_nNumGoods > 0) {
        const size_t nBytes = size_t(bytesFor(src.m_nNumGoods));
        pbyNew = new (std::nothrow) unsigned char[nBytes]();
        GD_CHECK(pbyNew != NULL);
        if (src.m_pbyGoodsAllowed != NULL)
            std::memcpy(pbyNew, src.m_pbyGoodsAllowed, nBytes);
    }
    freeSet();
    m_pbyGoodsAllowed = pbyNew;
    m_bGoodsBorrowed = FALSE;
    m_nNumGoods = src.m_nNumGoods;

    m_dwDataLength = src.m_dwDataLength;
    m_szName = src.m_szName;
    m_szLexKey = src.m_szLexKey;
    m_nBonusFood = src.m_nBonusFood;
    m_nBonusShields = src.m_nBonusShields;
    m_nBonusCommerce = src.m_nBonusCommerce;
    m_nDefenceBonus = src.m_nDefenceBonus;
    m_nMovementCost = src.m_nMovementCost;
    std::memcpy(m_anResourceValue, src.m_anResourceValue, sizeof m_anResourceValue);
    m_eTerraformType = src.m_eTerraformType;
    m_ePollutionResult = src.m_ePollutionResult;
}

// Takes over the source's array instead of copying it, which needs no allocation and so suits
// noexcept. The source keeps its texts and numbers but is left with no goods.
void TerrainInfo::moveFrom(TerrainInfo& src) noexcept
{
    freeSet();
    m_pbyGoodsAllowed = src.m_pbyGoodsAllowed;
    m_bGoodsBorrowed = src.m_bGoodsBorrowed;
    m_nNumGoods = src.m_nNumGoods;
    // The source must let go of the array, or both destructors would delete it.
    src.m_pbyGoodsAllowed = NULL;
    src.m_bGoodsBorrowed = FALSE;
    src.m_nNumGoods = 0;

    m_dwDataLength = src.m_dwDataLength;
    m_szName = src.m_szName;
    m_szLexKey = src.m_szLexKey;
    m_nBonusFood = src.m_nBonusFood;
    m_nBonusShields = src.m_nBonusShields;
    m_nBonusCommerce = src.m_nBonusCommerce;
    m_nDefenceBonus = src.m_nDefenceBonus;
    m_nMovementCost = src.m_nMovementCost;
    std::memcpy(m_anResourceValue, src.m_anResourceValue, sizeof m_anResourceValue);
    m_eTerraformType = src.m_eTerraformType;
    m_ePollutionResult = src.m_ePollutionResult;
}

// Drops the array but leaves the count and the borrowed mark alone; callers set those afterwards
// where they change.
void TerrainInfo::freeSet()
{
    if (!m_bGoodsBorrowed)
        delete[] m_pbyGoodsAllowed;
    m_pbyGoodsAllowed = NULL;
}

void TerrainInfo::setNumGoods(int nNumGoods, bool bOwned)
{
    GD_CHECK(nNumGoods >= 0);
    freeSet();
    // The count is stored before the array is filled because resetAllowedGoods works out its
    // length from it.
    m_nNumGoods = nNumGoods;
    // With zero goods there is no array, and the borrowed mark keeps its former value.
    if (nNumGoods == 0)
        return;
    if (bOwned) {
        m_pbyGoodsAllowed = new (std::nothrow) unsigned char[size_t(bytesFor(nNumGoods))];
        GD_CHECK(m_pbyGoodsAllowed != NULL);
        m_bGoodsBorrowed = FALSE;
        // The array comes from new uninitialised, so this is what makes every good disallowed.
        resetAllowedGoods(false);
    } else {
        m_bGoodsBorrowed = TRUE;
    }
}

// Grows the set by one bit. Going from 8 to 9 goods needs a second byte and so a new array; going
// from 9 to 10 stays within two bytes and reuses the old one.
void TerrainInfo::addGood(bool bAllowed)
{
    const int n = m_nNumGoods;
    // Keeps n + 1 within int. The byte counts are worked out in 64 bits, so adding 7 to a large
    // count cannot overflow either.
    GD_CHECK(n < INT_MAX);
    const int64_t nOldBytes = bytesFor(n);
    const int64_t nNewBytes = bytesFor(int64_t(n) + 1);
    if (nNewBytes > nOldBytes || m_pbyGoodsAllowed == NULL || m_bGoodsBorrowed) {
        // The trailing parentheses zero the array, so the added byte starts clear, and earlier
        // goods count as disallowed if there was no set to copy.
        unsigned char* pbyNewArray = new (std::nothrow) unsigned char[size_t(nNewBytes)]();
        GD_CHECK(pbyNewArray != NULL);
        if (m_pbyGoodsAllowed != NULL)
            std::memcpy(pbyNewArray, m_pbyGoodsAllowed, size_t(nOldBytes));
        freeSet();
        m_pbyGoodsAllowed = pbyNewArray;
        m_bGoodsBorrowed = FALSE;
    }
    m_nNumGoods = n + 1;
    // The bit is written even when it is false: resetAllowedGoods(true) also sets the unused bits
    // of the last byte, and one of those may now become this good's bit.
    setGoodAllowed(n, bAllowed, m_pbyGoodsAllowed, m_nNumGoods);
}

// Closes the gap in the bit set so that indexes keep matching the goods list. Going from 10 goods
// to 9 keeps two bytes and shifts in place; going from 9 to 8 drops a byte and rebuilds the array.
void TerrainInfo::remGood(int nGood)
{
    GD_CHECK(( nGood >= 0 ) && ( nGood < m_nNumGoods ));
    const int n = m_nNumGoods;
    // Removing the last remaining good leaves no set at all instead of an array of zero bytes.
    if (n == 1) {
        freeSet();
        m_bGoodsBorrowed = FALSE;
        m_nNumGoods = 0;
        return;
    }
    const int64_t nOldBytes = bytesFor(n);
    const int64_t nNewBytes = bytesFor(int64_t(n) - 1);
    if (nNewBytes == nOldBytes && m_pbyGoodsAllowed != NULL && !m_bGoodsBorrowed) {
        // Runs upwards so that a bit is read before its place is overwritten by the one above it.
        for (int j = nGood + 1; j < n; ++j) {
            const bool bBit = (m_pbyGoodsAllowed[j / 8] >> (j % 8)) & 1;
            setGoodAllowed(j - 1, bBit, m_pbyGoodsAllowed, n);
        }
        // The vacated top bit means nothing; clearing it keeps saved files deterministic.
        setGoodAllowed(n - 1, false, m_pbyGoodsAllowed, n);
    } else {
        // Also taken when there is no set yet: the result is then an owned array of zeros, which
        // keeps the meaning of no good allowed.
        unsigned char* pbyNewArray = new (std::nothrow) unsigned char[size_t(nNewBytes)]();
        GD_CHECK(pbyNewArray != NULL);
        if (m_pbyGoodsAllowed != NULL) {
            for (int j = 0; j < n; ++j) {
                if (j == nGood)
                    continue;
                const bool bBit = (m_pbyGoodsAllowed[j / 8] >> (j % 8)) & 1;
                // Goods below the removed one keep their place and those above move down. With 9
                // goods and good 2 removed, bits 0 and 1 stay, 3 goes to 2 and 8 goes to 7.
                setGoodAllowed(j < nGood ? j : j - 1, bBit, pbyNewArray, n - 1);
            }
        }
        freeSet();
        m_pbyGoodsAllowed = pbyNewArray;
        m_bGoodsBorrowed = FALSE;
    }
    m_nNumGoods = n - 1;
}

bool TerrainInfo::isGoodAllowed(int nGood) const
{
    GD_CHECK(( nGood >= 0 ) && ( nGood < m_nNumGoods ));
    GD_CHECK(m_pbyGoodsAllowed != NULL);
    // Good 10, for example, is bit 2 of byte 1.
    return (m_pbyGoodsAllowed[nGood / 8] >> (nGood % 8)) & 1;
}

void TerrainInfo::setGoodAllowed(int nGood, bool bAllowed)
{
    GD_CHECK(m_pbyGoodsAllowed != NULL);
    setGoodAllowed(nGood, bAllowed, m_pbyGoodsAllowed, m_nNumGoods);
}

// Works on a given array instead of the member, which lets remGood fill a new array before it
// replaces the old one.
void TerrainInfo::setGoodAllowed(int nGood, bool bAllowed, unsigned char* pbyBitFlags, int nNumGoods)
{
    GD_CHECK(( nGood >= 0 ) && ( nGood < nNumGoods ));
    GD_CHECK(pbyBitFlags != NULL);
    GD_CHECK(nNumGoods >= 0);
    const unsigned char byMask = (unsigned char)(1u << (nGood % 8));
    if (bAllowed)
        pbyBitFlags[nGood / 8] |= byMask;
    else
        pbyBitFlags[nGood / 8] &= (unsigned char)~byMask;
}

void TerrainInfo::resetAllowedGoods(bool bAllowed)
{
    GD_CHECK(m_pbyGoodsAllowed != NULL);
    // Whole bytes are filled, so with 10 goods the six unused bits of the second byte change as
    // well. The index checks keep them from being read as goods.
    std::memset(m_pbyGoodsAllowed, bAllowed ? 0xFF : 0x00, size_t(bytesFor(m_nNumGoods)));
}

void TerrainInfo::setName(const char* pszName)
{
    GD_CHECK(pszName != NULL);
    m_szName.set(pszName);
}

void TerrainInfo::setLexKey(const char* pszKey)
{
    GD_CHECK(pszKey != NULL);
    m_szLexKey.set(pszKey);
}

int TerrainInfo::getResourceValue(BasicResource eBasicResource) const
{
    GD_CHECK(( eBasicResource >= 0 ) && ( eBasicResource < NUM_RESOURCES ));
    return m_anResourceValue[eBasicResource];
}

void TerrainInfo::setResourceValue(BasicResource eBasicResource, int nValue)
{
    GD_CHECK(( eBasicResource >= 0 ) && ( eBasicResource < NUM_RESOURCES ));
    m_anResourceValue[eBasicResource] = nValue;
}

void TerrainInfo::setTerraformType(TerraformTypes eTerraformType)
{
    GD_CHECK(( eTerraformType >= TERRAFORM_NONE ) && ( eTerraformType < NUM_TERRAFORM ));
    m_eTerraformType = eTerraformType;
}

void TerrainInfo::setPollutionResult(TerrainTypes eTerrain)
{
    // NUM_TERRAINS here stands for "the tile's base terrain".
    GD_CHECK(( eTerrain >= TERRAIN_NONE ) && ( eTerrain <= NUM_TERRAINS ));
    m_ePollutionResult = eTerrain;
}

// Writes the fields in the order load expects. A count above zero is followed by bytesFor(count)
// bytes, and a count of zero by none.
int TerrainInfo::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeInt(m_nNumGoods);
    if (m_nNumGoods > 0) {
        const size_t nBytes = size_t(bytesFor(m_nNumGoods));
        if (m_pbyGoodsAllowed != NULL) {
            w.writeBytes(m_pbyGoodsAllowed, nBytes);
        } else {
            // A count is never written without its bytes, or a reader would take the fields
            // behind it for goods.
            for (size_t i = 0; i < nBytes; ++i)
                w.writeByte(0);
        }
    }
    w.writeText(m_szName);
    w.writeText(m_szLexKey);
    w.writeInt(m_nBonusFood);
    w.writeInt(m_nBonusShields);
    w.writeInt(m_nBonusCommerce);
    w.writeInt(m_nDefenceBonus);
    w.writeInt(m_nMovementCost);
    w.writeIntArray(m_anResourceValue, NUM_RESOURCES);
    w.writeEnum(m_eTerraformType);
    w.writeEnum(m_ePollutionResult);
    return w.finish();
}

int TerrainInfo::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    int32_t nNumGoods;
    // When the count cannot be read, the existing set and count stay as they are.
    if (r.readInt(nNumGoods)) {
        // The count goes in with the bytes it calls for, before memory is allocated from it.
        // Negative counts are given a need of 0 because bytesFor(-20) is -1, which would be a huge
        // number once unsigned.
        r.sanitizeCount(nNumGoods, nNumGoods < 0 ? 0 : uint64_t(bytesFor(nNumGoods)));
        setNumGoods(nNumGoods, true);
        // With zero goods the pointer is NULL and the record has no set bytes to read.
        if (nNumGoods > 0)
            r.readBytes(m_pbyGoodsAllowed, size_t(bytesFor(nNumGoods)));
    }
    r.readText(m_szName);
    r.readText(m_szLexKey);
    r.readInt(m_nBonusFood);
    r.readInt(m_nBonusShields);
    r.readInt(m_nBonusCommerce);
    r.readInt(m_nDefenceBonus);
    r.readInt(m_nMovementCost);
    r.readIntArray(m_anResourceValue, NUM_RESOURCES);
    r.readEnum(m_eTerraformType);
    r.readEnum(m_ePollutionResult);
    return r.finish();
}
