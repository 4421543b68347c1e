#pragma once
// The decoding of a scenario file's bytes alone: every section framed and every record decoded
// by its own record type's load, from memory, into lists of records of its own, with no
// document, world or rules sheet around them (no checks across sections, no settling of
// references, no views). The one map record is passed over by its length: its load belongs to
// a world, and a world made here would become the one every tile reports to.
//
// This is the loader's own work on the bytes; an open adds to it the file, the scenario kept
// for a failed open, the checks and settling after the sections, and the views.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "framework/core/memory_stdio_file.h"
#include "framework/core/section_framing.h"
#include "gamedata/building.h"
#include "gamedata/citizentype.h"
#include "gamedata/continent.h"
#include "gamedata/culturalopinion.h"
#include "gamedata/difficultylevel.h"
#include "gamedata/era.h"
#include "gamedata/espionagemission.h"
#include "gamedata/experiencelevel.h"
#include "gamedata/gameinfo.h"
#include "gamedata/good.h"
#include "gamedata/governmenttype.h"
#include "gamedata/leaderinfo.h"
#include "gamedata/mapconstants.h"
#include "gamedata/proto.h"
#include "gamedata/race.h"
#include "gamedata/rules.h"
#include "gamedata/scenarioversioninfo.h"
#include "gamedata/tech.h"
#include "gamedata/terraformimprovement.h"
#include "gamedata/terraininfo.h"
#include "gamedata/tile.h"
#include "gamedata/worldcharacteristics.h"
#include "gamedata/worldsize.h"

struct DecodedRecords
{
    int nSections = 0;
    int nRecords = 0;
    int nTiles = 0;
    bool bComplete = false;  // every section read to the end of the bytes, no record refused
};

namespace scenario_decode_detail {

// nCount records of R, each decoded by R::load, into a list made for them.
template <class R>
bool decodeRecords(CStdioFile& file, int32_t nCount, int& nRecords)
{
    if (SectionCheckCount(file, nCount) != SECTIONFAULT_NONE)
        return false;
    const std::unique_ptr<R[]> records(new R[size_t(nCount)]);
    for (int32_t i = 0; i < nCount; ++i)
        if (records[size_t(i)].load(file.m_pStream) != 0)
            return false;
    nRecords += nCount;
    return true;
}

inline bool decodeSection(CStdioFile& file, uint32_t dwTag, int32_t nCount, DecodedRecords& out)
{
    int& n = out.nRecords;
    switch (dwTag)
    {
    case FOURCC_VERS: return decodeRecords<ScenarioVersionInfo>(file, nCount, n);
    case FOURCC_BLDG: return decodeRecords<Building>(file, nCount, n);
    case FOURCC_CTZN: return decodeRecords<CitizenType>(file, nCount, n);
    case FOURCC_CULT: return decodeRecords<CulturalOpinion>(file, nCount, n);
    case FOURCC_DIFF: return decodeRecords<DifficultyLevel>(file, nCount, n);
    case FOURCC_ERAS: return decodeRecords<Era>(file, nCount, n);
    case FOURCC_ESPN: return decodeRecords<EspionageMission>(file, nCount, n);
    case FOURCC_EXPR: return decodeRecords<ExperienceLevel>(file, nCount, n);
    case FOURCC_GOOD: return decodeRecords<Good>(file, nCount, n);
    case FOURCC_GOVT: return decodeRecords<GovernmentType>(file, nCount, n);
    case FOURCC_RULE: return decodeRecords<Rules>(file, nCount, n);
    case FOURCC_PRTO: return decodeRecords<Proto>(file, nCount, n);
    case FOURCC_RACE: return decodeRecords<Race>(file, nCount, n);
    case FOURCC_TECH: return decodeRecords<Tech>(file, nCount, n);
    case FOURCC_TFRM: return decodeRecords<TerraformImprovement>(file, nCount, n);
    case FOURCC_TERR: return decodeRecords<TerrainInfo>(file, nCount, n);
    case FOURCC_WSIZ: return decodeRecords<WorldSize>(file, nCount, n);
    case FOURCC_WCHR: return decodeRecords<WorldCharacteristics>(file, nCount, n);
    case FOURCC_CONT: return decodeRecords<Continent>(file, nCount, n);
    case FOURCC_LEAD: return decodeRecords<LeaderInfo>(file, nCount, n);
    case FOURCC_GAME: return decodeRecords<GameInfo>(file, nCount, n);
    case FOURCC_TILE:
        out.nTiles += nCount;
        return decodeRecords<Tile>(file, nCount, n);
    default:
        return SectionSkipRecords(file, nCount) == SECTIONFAULT_NONE;
    }
}

}  // namespace scenario_decode_detail

// The bytes of a whole scenario file (its 4-byte mark first), decoded from memory where they
// are (the stream borrows them, with no copy).
inline DecodedRecords DecodeScenarioRecords(std::vector<BYTE>& bytes)
{
    DecodedRecords out;
    CMemoryStdioFile file;
    char mark[4];
    if (!file.OpenOnBorrowedBytes(bytes) || file.Read(mark, 4) != 4)
        return out;
    for (;;)
    {
        uint32_t dwTag = 0;
        int32_t nCount = 0;
        if (!SectionPeekTag(file, dwTag))
        {
            out.bComplete = true;
            return out;
        }
        // The culture section holds its default ratio's value and index before its count.
        uint32_t dwHead = 0;
        if (!SectionReadWord(file, dwTag) ||
            (dwTag == FOURCC_CULT && !(SectionReadWord(file, dwHead) && SectionReadWord(file, dwHead))) ||
            !SectionReadWord(file, nCount) || !scenario_decode_detail::decodeSection(file, dwTag, nCount, out))
            return out;
        ++out.nSections;
    }
}
