/*
 * Keeps the general rule values, level names and spaceship part numbers, and stores them as one
 * record. Construction sets defaults through init; load then overwrites just the fields its record
 * covers, so anything absent keeps what the object held before. The field order in save is the
 * file format, and load has to follow it step by step. The two variable lists are sized first and
 * filled afterwards, both in the setters and in the record, where a count precedes the elements.
 */
#include "gamedata/rules.h"

#include <algorithm>
#include <cstring>

#include "gamedata/check.h"

namespace {

// Indexed by RulesValue, so the entries must stay in the order of that enum. If the enum grew
// without this table, the added tail would silently default to 0.
constexpr int32_t kDefaultValues[NUM_RULES_VALUES] = {
    -1, -1, -1, 1, 0, 0, 1, 0, 1,  // barbarians .. citizens per happy face
    0, 0,                          // spare A, B (never set by init)
    0, 1, 1, 0, -1, -1, 0, 0, -1,  // forest value .. default money resource
    0, 0, 0,                       // interception chances, starting treasury
    0,                             // spare C (never set by init)
    1, 0, 0, -1, -1, 1, -1, -1, 0  // food consumption .. minimum population
};

// Spare entries are saved and loaded like the others; init passes over them, so a value that came
// from a record survives a reset.
bool isSpare(int i)
{
    return i == RULES_SPARE_A || i == RULES_SPARE_B || i == RULES_SPARE_C;
}

}  // namespace

Rules::Rules()
{
    // init skips the spare entries, so this is what gives them a starting value.
    std::memset(m_anValues, 0, sizeof m_anValues);
    init();
}

Rules::~Rules()
{
    setNumCulturalLevels(0);
    m_anNumSpaceshipPartsNeeded.clear();
}

// Also resets an object already in use. Both lists end up empty, so their sizes must be set again
// before any element is.
void Rules::init()
{
    m_dwDataLength = 0;
    // set zeroes all 32 bytes, not just the first; save writes the full width, so an old name's
    // tail would otherwise reach the file.
    for (TextField<32>& name : m_aszPopLevelNames)
        name.set("");
    m_anNumSpaceshipPartsNeeded.clear();
    for (int i = 0; i < NUM_RULES_VALUES; ++i)
        if (!isSpare(i))
            m_anValues[i] = kDefaultValues[i];
    for (int i = 0; i < NUM_POP_LEVELS; ++i) {
        m_anCityDefensiveBonus[i] = 0;
        m_anMaxPopLevelSize[i] = 0;
    }
    m_nFortificationDefenceBonus = 0;
    m_aszCulturalLevelNames.clear();
    m_nCultureMultiplier = 1;
    m_nBorderFactor = 1;
    m_nTechCost = 0;
    m_nGoldenAgeDuration = 0;
    m_nMaxResearchTime = 1;
    m_nMinResearchTime = 1;
}

void Rules::setPopLevelName(PopLevelType ePopLevel, const char* pszName)
{
    GD_CHECK(pszName != NULL);
    GD_CHECK(( ePopLevel >= 0 ) && ( ePopLevel < NUM_POP_LEVELS ));
    // A longer name is cut to 31 characters, which leaves room for the terminator.
    m_aszPopLevelNames[ePopLevel].set(pszName);
}

// The pointer leads into the object's own field, so a later set, init or load changes the text
// behind it.
const char* Rules::getPopLevelName(PopLevelType ePopLevel) const
{
    GD_CHECK(( ePopLevel >= 0 ) && ( ePopLevel < NUM_POP_LEVELS ));
    return m_aszPopLevelNames[ePopLevel].c_str();
}

void Rules::setMaxPopLevelSize(PopLevelType ePopLevel, int nSize)
{
    GD_CHECK(( ePopLevel >= 0 ) && ( ePopLevel < NUM_POP_LEVELS ));
    m_anMaxPopLevelSize[ePopLevel] = nSize;
}

int Rules::getMaxPopLevelSize(PopLevelType ePopLevel) const
{
    GD_CHECK(( ePopLevel >= 0 ) && ( ePopLevel < NUM_POP_LEVELS ));
    return m_anMaxPopLevelSize[ePopLevel];
}

void Rules::setCityDefensiveBonus(PopLevelType ePopLevel, int nBonus)
{
    GD_CHECK(( ePopLevel >= 0 ) && ( ePopLevel < NUM_POP_LEVELS ));
    m_anCityDefensiveBonus[ePopLevel] = nBonus;
}

int Rules::getCityDefensiveBonus(PopLevelType ePopLevel) const
{
    GD_CHECK(( ePopLevel >= 0 ) && ( ePopLevel < NUM_POP_LEVELS ));
    return m_anCityDefensiveBonus[ePopLevel];
}

int Rules::getValue(RulesValue eValue) const
{
    GD_CHECK(( eValue >= 0 ) && ( eValue < NUM_RULES_VALUES ));
    return m_anValues[eValue];
}

void Rules::setValue(RulesValue eValue, int nValue)
{
    GD_CHECK(( eValue >= 0 ) && ( eValue < NUM_RULES_VALUES ));
    m_anValues[eValue] = nValue;
}

// Clearing first drops the old names: going from 3 levels to 5 gives five empty ones. Pointers
// from getCulturalLevelName are invalid afterwards.
void Rules::setNumCulturalLevels(int nNum)
{
    GD_CHECK(nNum >= 0);
    m_aszCulturalLevelNames.clear();
    m_aszCulturalLevelNames.resize(size_t(nNum));
}

const char* Rules::getCulturalLevelName(int nLevel) const
{
    GD_CHECK(( nLevel >= 0 ) && ( nLevel < getNumCulturalLevels() ));
    return m_aszCulturalLevelNames[size_t(nLevel)].c_str();
}

void Rules::setCulturalLevelName(int nLevel, const char* pszName)
{
    GD_CHECK(pszName != NULL);
    GD_CHECK(( nLevel >= 0 ) && ( nLevel < getNumCulturalLevels() ));
    m_aszCulturalLevelNames[size_t(nLevel)].set(pszName);
}

// Unlike the cultural levels, existing numbers are kept: going from 3 types to 5 keeps three and
// adds two zeros, while shrinking drops the tail.
void Rules::setNumSpaceshipPartTypes(int nNum)
{
    GD_CHECK(( nNum >= 0 ) && ( nNum <= MAX_SPACESHIP_PART_TYPES ));
    m_anNumSpaceshipPartsNeeded.resize(size_t(nNum), 0);
}

int Rules::getNumSpaceshipPartsNeeded(int nPartType) const
{
    GD_CHECK(( nPartType >= 0 ) && ( nPartType < getNumSpaceshipPartTypes() ));
    return m_anNumSpaceshipPartsNeeded[size_t(nPartType)];
}

void Rules::setNumSpaceshipPartsNeeded(int nPartType, int nNum)
{
    GD_CHECK(( nPartType >= 0 ) && ( nPartType < getNumSpaceshipPartTypes() ));
    m_anNumSpaceshipPartsNeeded[size_t(nPartType)] = nNum;
}

int Rules::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    for (const TextField<32>& name : m_aszPopLevelNames)
        w.writeText(name);
    w.writeInt(getNumSpaceshipPartTypes());
    w.writeIntArray(m_anNumSpaceshipPartsNeeded.data(), m_anNumSpaceshipPartsNeeded.size());
    // The spare entries are written too, since they hold the places of the values behind them.
    for (int32_t n : m_anValues)
        w.writeInt(n);
    w.writeIntArray(m_anCityDefensiveBonus, NUM_POP_LEVELS);
    w.writeIntArray(m_anMaxPopLevelSize, NUM_POP_LEVELS);
    w.writeInt(m_nFortificationDefenceBonus);
    w.writeInt(getNumCulturalLevels());
    for (const TextField<64>& name : m_aszCulturalLevelNames)
        w.writeText(name);
    w.writeInt(m_nCultureMultiplier);
    w.writeInt(m_nBorderFactor);
    w.writeInt(m_nTechCost);
    w.writeInt(m_nGoldenAgeDuration);
    w.writeInt(m_nMaxResearchTime);
    w.writeInt(m_nMinResearchTime);
    return w.finish();
}

int Rules::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    // The reader counts m_dwDataLength down by reference, so after load it holds the payload bytes
    // that no field took, not the record's length.
    RecordReader r(pfiFile, m_dwDataLength);

    // The three level names are one field.
    char abyLevelNames[NUM_POP_LEVELS * 32];
    // All or nothing: with fewer than 96 bytes left, the three names stay as they were and nothing
    // is consumed. The byte after each 32 is not copied over, so it still ends an unterminated
    // name.
    if (r.readBytes(abyLevelNames, sizeof abyLevelNames))
        for (int i = 0; i < NUM_POP_LEVELS; ++i)
            std::memcpy(m_aszPopLevelNames[i].bytes, abyLevelNames + 32 * i, 32);

    int32_t nParts;
    if (r.readInt(nParts)) {
        // Only 100 part types are kept; the numbers of the others are passed over, so that the
        // fields behind them still line up. This clamp comes before the general bound on counts:
        // a huge count still loads as 100 part types (of 0 where the record holds no numbers).
        nParts = std::max<int32_t>(nParts, 0);
        // Worked out before nParts is lowered: a count of 130 gives a surplus of 30, which is 120
        // bytes to pass over, and 100 types kept.
        const int64_t nSurplus = std::max<int64_t>(0, int64_t(nParts) - MAX_SPACESHIP_PART_TYPES);
        nParts = std::min<int32_t>(nParts, MAX_SPACESHIP_PART_TYPES);
        // Old numbers are zeroed here, so if the array is not in the record the types load as 0
        // and not with stale values.
        m_anNumSpaceshipPartsNeeded.assign(size_t(nParts), 0);
        if (nParts > 0 && r.readIntArray(m_anNumSpaceshipPartsNeeded.data(), size_t(nParts)) && nSurplus > 0 &&
            r.fits(uint64_t(nSurplus) * 4)) {
            uint64_t nLeft = uint64_t(nSurplus) * 4;
            unsigned char abySkip[256];
            while (nLeft > 0) {
                // A surplus of 300 numbers is 1200 bytes, taken as four chunks of 256 and one of
                // 176.
                const size_t nChunk = size_t(std::min<uint64_t>(nLeft, sizeof abySkip));
                if (!r.readBytes(abySkip, nChunk))
                    break;
                nLeft -= nChunk;
            }
        }
    }

    // Each value is a field of its own, so a record ending midway still sets those it covers; the
    // two arrays below are each taken whole or not at all.
    for (int32_t& n : m_anValues)
        r.readInt(n);
    r.readIntArray(m_anCityDefensiveBonus, NUM_POP_LEVELS);
    r.readIntArray(m_anMaxPopLevelSize, NUM_POP_LEVELS);
    r.readInt(m_nFortificationDefenceBonus);

    int32_t nLevels;
    if (r.readCount(nLevels, 64)) {
        // The levels are created even if their names turn out to be missing; those names then stay
        // empty.
        setNumCulturalLevels(nLevels);
        const uint64_t nBytes = uint64_t(nLevels) * 64;
        // readCount accepts counts up to 4096 unchecked, so this test decides whether the names
        // are really there before the buffer is sized.
        if (nLevels > 0 && r.fits(nBytes)) {
            std::vector<char> names(static_cast<size_t>(nBytes));
            if (r.readBytes(names.data(), names.size()))
                for (int i = 0; i < nLevels; ++i)
                    std::memcpy(m_aszCulturalLevelNames[size_t(i)].bytes, names.data() + 64 * size_t(i), 64);
        }
    }

    r.readInt(m_nCultureMultiplier);
    r.readInt(m_nBorderFactor);
    r.readInt(m_nTechCost);
    r.readInt(m_nGoldenAgeDuration);
    r.readInt(m_nMaxResearchTime);
    r.readInt(m_nMinResearchTime);
    // A cut-off record gives a nonzero result, but the fields already read stay in the object;
    // nothing is rolled back.
    return r.finish();
}
