/*
 * Stores and returns the five words of section bits; both accessors pass one range check before
 * indexing, while setAll walks the whole array, spare word included.
 */
#include "editor/document/scenario_chunk.h"

#include "gamedata/check.h"

namespace {

// Compared unsigned, so that a type forced below 0 is caught as well as one beyond the end.
void checkChunkType(CScenarioChunk::EChunkTypes eChunkType, const char* pszFunc, int nLine)
{
    // A type of -1 becomes 4294967295 and fails against 5; type 3 passes, though no part owns it.
    if (static_cast<unsigned>(eChunkType) >= static_cast<unsigned>(CScenarioChunk::MAX_CHUNK_TYPES))
        gdCheckFailed("eChunkType < MAX_CHUNK_TYPES", "ScenarioChunk", pszFunc, nLine);
}

}  // namespace

CScenarioChunk::CScenarioChunk(uint32_t dwRules, uint32_t dwWorld, uint32_t dwPlayers, uint32_t dwSpare,
                               uint32_t dwVersion)
    : m_dwFlags{dwRules, dwWorld, dwPlayers, dwSpare, dwVersion}
{
}

void CScenarioChunk::setSubChunkFlags(EChunkTypes eChunkType, uint32_t dwFlags)
{
    // Taken here so that a failed check is given this accessor's name and line, not the helper's.
    checkChunkType(eChunkType, __func__, __LINE__);
    m_dwFlags[eChunkType] = dwFlags;
}

uint32_t CScenarioChunk::getSubChunkFlags(EChunkTypes eChunkType) const
{
    checkChunkType(eChunkType, __func__, __LINE__);
    return m_dwFlags[eChunkType];
}

void CScenarioChunk::setAll(uint32_t dwFlags)
{
    for (uint32_t& dwWord : m_dwFlags)
        dwWord = dwFlags;
}
