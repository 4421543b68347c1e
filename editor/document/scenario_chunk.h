#pragma once
// CScenarioChunk: which sections of a scenario file a save or load touches, as five words of
// section bits, one word per part. As a request a word of 0xFFFFFFFF means every section of that
// part and 0 none of them; inside a part it records which sections the last load read (each
// part keeps to its own word). A small value type in the game data library's style.
#include <cstdint>

class CScenarioChunk
{
public:
    // The parts of a scenario. A type indexes the words, names the sender of a sibling query
    // (MAX_CHUNK_TYPES: a sender that is none of the parts) and, as 1 << type, a modified bit.
    enum EChunkTypes : int
    {
        CHUNK_RULES = 0,
        CHUNK_WORLD = 1,
        CHUNK_PLAYERS = 2,
        // 3 belongs to no part
        CHUNK_VERSION = 4,
        MAX_CHUNK_TYPES = 5,
    };

    // The document's per-part modified bits.
    enum EChunkFlags : uint8_t
    {
        CHUNKFLAG_RULES = 1u << CHUNK_RULES,
        CHUNKFLAG_WORLD = 1u << CHUNK_WORLD,
        CHUNKFLAG_PLAYERS = 1u << CHUNK_PLAYERS,
        CHUNKFLAG_VERSION = 1u << CHUNK_VERSION,
    };

    // The section bits within a part's word. The words overlap: the same bit names a rules
    // section in word 0, a world section in word 1 and a player section in word 2.
    enum ESubChunkFlags : uint32_t
    {
        // word 0, the rules sections
        SUBCHUNK_BLDG = 0x0001,
        SUBCHUNK_CTZN = 0x0002,
        SUBCHUNK_CULT = 0x0004,
        SUBCHUNK_DIFF = 0x0008,
        SUBCHUNK_ERAS = 0x0010,
        SUBCHUNK_ESPN = 0x0020,
        SUBCHUNK_EXPR = 0x0040,
        SUBCHUNK_GOOD = 0x0080,
        SUBCHUNK_GOVT = 0x0100,
        SUBCHUNK_RULE = 0x0200,
        SUBCHUNK_PRTO = 0x0400,
        SUBCHUNK_RACE = 0x0800,
        SUBCHUNK_TECH = 0x1000,
        SUBCHUNK_TERR = 0x2000,
        SUBCHUNK_TFRM = 0x4000,
        SUBCHUNK_WSIZ = 0x8000,
        // word 1, the world sections
        SUBCHUNK_CONT = 0x0001,
        SUBCHUNK_TILE = 0x0002,
        SUBCHUNK_WCHR = 0x0004,
        SUBCHUNK_WMAP = 0x0008,
        // word 2, the player sections (CITY and UNIT are never written or read)
        SUBCHUNK_GAME = 0x0001,
        SUBCHUNK_LEAD = 0x0002,
        SUBCHUNK_CITY = 0x0004,
        SUBCHUNK_UNIT = 0x0010,
        // any word: every section of the part
        SUBCHUNK_ALL = 0xFFFFFFFFu,
    };

    // Every word 0.
    CScenarioChunk() = default;
    // Words 0 to 4 in order: CScenarioChunk(SUBCHUNK_ALL) asks for the rules sections alone.
    explicit CScenarioChunk(uint32_t dwRules, uint32_t dwWorld = 0, uint32_t dwPlayers = 0, uint32_t dwSpare = 0,
                            uint32_t dwVersion = 0);

    // A type at or beyond MAX_CHUNK_TYPES is the program's own fault: the check stops it.
    void setSubChunkFlags(EChunkTypes eChunkType, uint32_t dwFlags);
    uint32_t getSubChunkFlags(EChunkTypes eChunkType) const;
    // TRUE when any of the bits is set in the part's word.
    bool hasSubChunkFlags(EChunkTypes eChunkType, uint32_t dwFlags) const
    {
        return (getSubChunkFlags(eChunkType) & dwFlags) != 0;
    }
    // Every word to the same value (0 clears the chunk).
    void setAll(uint32_t dwFlags);

    bool operator==(const CScenarioChunk&) const = default;

private:
    uint32_t m_dwFlags[MAX_CHUNK_TYPES] = {};
};
