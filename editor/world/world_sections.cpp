// The world sections of a scenario file: "WCHR" (world characteristics), "WMAP" (the map record),
// "TILE" (one record per tile) and "CONT" (one record per continent). Each section is its tag,
// a 32-bit record count and the records, each a 32-bit payload length and its payload.
//
// A file is outside input: every section is checked before the map uses it, and a malformed one
// refuses the file (SECTIONLOAD_CORRUPT) with a message, never a stop of the program. Sections
// may come in any order, so what two sections must agree on is checked once both are read.
#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "editor/world/world.h"
#include "framework/core/diagnostics.h"
#include "framework/core/section_framing.h"
#include "framework/core/stdio_file.h"

namespace {

constexpr uint32_t kWorldSectionBits =
    CScenarioChunk::SUBCHUNK_CONT | CScenarioChunk::SUBCHUNK_TILE | CScenarioChunk::SUBCHUNK_WCHR | CScenarioChunk::SUBCHUNK_WMAP;

uint32_t sectionBit(uint32_t dwTag)
{
    switch (dwTag)
    {
    case FOURCC_WCHR: return CScenarioChunk::SUBCHUNK_WCHR;
    case FOURCC_WMAP: return CScenarioChunk::SUBCHUNK_WMAP;
    case FOURCC_TILE: return CScenarioChunk::SUBCHUNK_TILE;
    case FOURCC_CONT: return CScenarioChunk::SUBCHUNK_CONT;
    default: return 0;
    }
}

} // namespace

// ----------------------------------------------------------------------------------------------
// Save

void CWorld::Save(CStdioFile& file, const CScenarioChunk& chunk)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return;
    // Without tiles there is no map to write; a TILE section of no tiles could not be read back.
    if (!isValid())
    {
        TRACE("World: no tiles, no world sections written\n");
        return;
    }
    const uint32_t dwWord = chunk.getSubChunkFlags(CScenarioChunk::CHUNK_WORLD);
    if (dwWord & CScenarioChunk::SUBCHUNK_WCHR)
        SaveWCHR(file);
    if (dwWord & CScenarioChunk::SUBCHUNK_WMAP)
        SaveWMAP(file);
    if (dwWord & CScenarioChunk::SUBCHUNK_TILE)
        SaveTILE(file);
    if (dwWord & CScenarioChunk::SUBCHUNK_CONT)
        SaveCONT(file);
}

void CWorld::SaveWCHR(CStdioFile& file)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return;
    SectionWriteHeader(file, FOURCC_WCHR, 1);
    getWorldCharacteristics().save(file.m_pStream);
}

void CWorld::SaveWMAP(CStdioFile& file)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return;
    SectionWriteHeader(file, FOURCC_WMAP, 1);
    save(file.m_pStream);
}

void CWorld::SaveTILE(CStdioFile& file)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return;
    SectionWriteHeader(file, FOURCC_TILE, int32_t(numTiles()));
    saveTiles(file.m_pStream);
}

void CWorld::SaveCONT(CStdioFile& file)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return;
    SectionWriteHeader(file, FOURCC_CONT, getNumConts());
    saveContinents(file.m_pStream);
}

// ----------------------------------------------------------------------------------------------
// Load

BOOL CWorld::LoadRefused(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    m_strLoadError.FormatV(pszFormat, args);
    va_end(args);
    TRACE("World: %s\n", static_cast<const char*>(m_strLoadError));
    return FALSE;
}

ESectionLoad CWorld::Load(CStdioFile& file, const CScenarioChunk& chunk)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return SECTIONLOAD_END;
    const uint32_t dwWord = chunk.getSubChunkFlags(CScenarioChunk::CHUNK_WORLD);
    for (;;)
    {
        uint32_t dwTag = 0;
        if (!SectionPeekTag(file, dwTag))
        {
            // Nothing can follow: what was read must make a map now.
            return CheckLoadedSections(true) ? SECTIONLOAD_END : SECTIONLOAD_CORRUPT;
        }
        const uint32_t dwBit = sectionBit(dwTag);
        if (dwBit == 0 || (dwWord & dwBit) == 0)
            return SECTIONLOAD_DECLINED;

        BOOL bRead = FALSE;
        switch (dwTag)
        {
        case FOURCC_WCHR: bRead = LoadWCHR(file); break;
        case FOURCC_WMAP: bRead = LoadWMAP(file); break;
        case FOURCC_TILE: bRead = LoadTILE(file); break;
        default: bRead = LoadCONT(file); break;
        }
        if (!bRead)
            return SECTIONLOAD_CORRUPT;
        SetLoaded(dwBit);
        if (!CheckLoadedSections(false))
            return SECTIONLOAD_CORRUPT;
    }
}

ESectionLoad CWorld::OnLoadFinished()
{
    return CheckLoadedSections(true) ? SECTIONLOAD_END : SECTIONLOAD_CORRUPT;
}

// How a refusal names each world section and its records, and the counts each takes: one
// record of the characteristics and of the map (more are passed over), a tile for every tile of
// the map, any number of continents, both within what a map can hold.
struct WorldSectionRule
{
    uint32_t dwTag;
    const char* pszName;
    const char* pszRecords;
    int32_t nMin;
    int32_t nMax;
};

namespace {

constexpr WorldSectionRule kCharacteristics = {FOURCC_WCHR, "the world characteristics section", "records", 1, INT32_MAX};
constexpr WorldSectionRule kMap = {FOURCC_WMAP, "the map section", "records", 1, INT32_MAX};
constexpr WorldSectionRule kTiles = {FOURCC_TILE, "the tile section", "tiles", 1, WMAP_MAX_TILES};
constexpr WorldSectionRule kContinents = {FOURCC_CONT, "the continent section", "continents", 0, WMAP_MAX_TILES};

} // namespace

BOOL CWorld::LoadSectionHeader(CStdioFile& file, const WorldSectionRule& rule, int32_t& nCount)
{
    uint32_t dwRead = 0;
    const ESectionFault eFault = SectionReadHeader(file, dwRead, nCount);
    if (eFault != SECTIONFAULT_NONE)
        return LoadRefused("%s %s", rule.pszName, SectionFaultText(eFault));
    // The loop dispatched on this very tag.
    ASSERT(dwRead == rule.dwTag);
    return TRUE;
}

BOOL CWorld::CheckSectionCount(const WorldSectionRule& rule, int32_t nCount)
{
    if (nCount < rule.nMin || nCount > rule.nMax)
        return LoadRefused("%s holds %d %s", rule.pszName, int(nCount), rule.pszRecords);
    return TRUE;
}

BOOL CWorld::LoadWCHR(CStdioFile& file)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return FALSE;
    int32_t nCount = 0;
    if (!LoadSectionHeader(file, kCharacteristics, nCount))
        return FALSE;
    ASSERT(nCount == 1);
    if (!CheckSectionCount(kCharacteristics, nCount))
        return FALSE;

    WorldCharacteristics& wc = getWorldCharacteristics();
    wc.init();
    if (wc.load(file.m_pStream) != 0)
        return LoadRefused("the world characteristics record is cut short");
    return SkipSurplusRecords(file, kCharacteristics, nCount - 1);
}

BOOL CWorld::LoadWMAP(CStdioFile& file)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return FALSE;
    int32_t nCount = 0;
    if (!LoadSectionHeader(file, kMap, nCount))
        return FALSE;
    ASSERT(nCount == 1);
    if (!CheckSectionCount(kMap, nCount))
        return FALSE;

    resetWorld();
    const int nResult = load(file.m_pStream);
    if (nResult == LOAD_CORRUPT)
        return LoadRefused("the map record describes no possible map (%d x %d)", getWidth(), getHeight());
    if (nResult != LOAD_OK)
        return LoadRefused("the map record is cut short");
    return SkipSurplusRecords(file, kMap, nCount - 1);
}

BOOL CWorld::SkipSurplusRecords(CStdioFile& file, const WorldSectionRule& rule, int32_t nRecords)
{
    // One record is the map's; further ones are passed over so the next section is found.
    const ESectionFault eFault = SectionSkipRecords(file, nRecords);
    if (eFault != SECTIONFAULT_NONE)
        return LoadRefused("%s %s", rule.pszName, SectionFaultText(eFault));
    return TRUE;
}

BOOL CWorld::LoadTILE(CStdioFile& file)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return FALSE;
    int32_t nCount = 0;
    if (!LoadSectionHeader(file, kTiles, nCount) || !CheckSectionCount(kTiles, nCount))
        return FALSE;
    // With the map record read first the count must fit it; otherwise the map record checks it.
    if (Loaded(CScenarioChunk::SUBCHUNK_WMAP) && nCount != getWidth() * getHeight() / 2)
        return LoadRefused("the tile section holds %d tiles, a map of %d x %d has %d", int(nCount), getWidth(),
                           getHeight(), getWidth() * getHeight() / 2);

    // The tile-count root is the map record's when this load read one: making the tiles anew for
    // another count would replace it with its own, and then the file saved would not read back
    // the same whenever the map it was read into held another count.
    const int nRecordRoot = m_nTileCountRoot;
    const int nResult = loadTiles(file.m_pStream, nCount);
    if (Loaded(CScenarioChunk::SUBCHUNK_WMAP))
        m_nTileCountRoot = nRecordRoot;
    if (nResult != LOAD_OK || !AFX_CHECK(isValid()))
        return LoadRefused("%s %s", kTiles.pszName, SectionFaultText(SECTIONFAULT_CUT_SHORT));

    for (int i = 0; i < numTiles(); ++i)
    {
        const Tile* pTile = tileAt(i);
        if (pTile->getTerrain() >= NUM_TERRAINS || pTile->getBaseType() >= NUM_TERRAINS)
            return LoadRefused("tile %d has terrain %d on base type %d", i, pTile->getTerrain(), pTile->getBaseType());
        if (pTile->getTerritory() >= MAX_PLAYERS)
            return LoadRefused("tile %d belongs to player %d", i, int(pTile->getTerritory()));
    }
    return TRUE;
}

BOOL CWorld::LoadCONT(CStdioFile& file)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return FALSE;
    FILE* pf = file.m_pStream;
    int32_t nCount = 0;
    if (!LoadSectionHeader(file, kContinents, nCount) || !CheckSectionCount(kContinents, nCount))
        return FALSE;

    const int nFirstWater = getFirstWaterCont();
    initContinents();
    setFirstWaterCont(nFirstWater);
    for (int c = 0; c < nCount; ++c)
    {
        // The size is looked at before the record is taken: a continent never holds a negative
        // size, and the record reader would quietly make it 0.
        const long pos = ftell(pf);
        uint32_t dwLength = 0;
        uint32_t dwKind = 0;
        uint32_t dwSize = 0;
        if (SectionReadWord(file, dwLength) && dwLength >= 8 && SectionReadWord(file, dwKind) &&
            SectionReadWord(file, dwSize) && int32_t(dwSize) < 0)
            return LoadRefused("continent %d has %d tiles", c, int(int32_t(dwSize)));
        fseek(pf, pos, SEEK_SET);

        Continent cont;
        if (cont.load(pf) != 0)
            return LoadRefused("%s %s", kContinents.pszName, SectionFaultText(SECTIONFAULT_CUT_SHORT));
        addContinent(cont);
    }
    ASSERT(nCount == getNumConts());
    return TRUE;
}

// ----------------------------------------------------------------------------------------------
// What the sections say together

CString CWorld::ContinentMismatch()
{
    CString strWhy;
    const int nConts = getNumConts();
    long long nTotal = 0;
    for (int c = 0; c < nConts; ++c)
        nTotal += getContinent(c).getSize();
    if (nTotal > numTiles())
    {
        strWhy.Format("the continents hold %lld tiles of %d", nTotal, int(numTiles()));
        return strWhy;
    }
    for (int i = 0; i < numTiles(); ++i)
    {
        const int nCont = tileAt(i)->getCont();
        if (nCont < -1 || nCont >= nConts)
        {
            strWhy.Format("tile %d lies on continent %d of %d", i, nCont, nConts);
            return strWhy;
        }
    }
    return strWhy;
}

BOOL CWorld::CheckLoadedSections(bool bFinal)
{
    const bool bMap = Loaded(CScenarioChunk::SUBCHUNK_WMAP);
    const bool bTiles = Loaded(CScenarioChunk::SUBCHUNK_TILE);
    const bool bConts = Loaded(CScenarioChunk::SUBCHUNK_CONT);
    // Sections of one load are checked against each other as they come; at the end, those read
    // are checked against the parts of the map the file did not replace.
    const bool bAny = Loaded(kWorldSectionBits) != FALSE;
    const bool bSizes = bFinal ? (bAny && (bMap || bTiles)) : (bMap && bTiles);
    // Continent numbers are checked against a list read with them; a file that brings tiles
    // without continents (or the reverse) leaves the map rules to read them defensively.
    const bool bNumbers = bTiles && bConts;

    if (bSizes)
    {
        if (!isValidMapSize(getWidth(), getHeight()))
            return LoadRefused("a map of %d x %d is impossible", getWidth(), getHeight());
        if (!isValid() || int(numTiles()) != getWidth() * getHeight() / 2)
            return LoadRefused("%d tiles do not make a map of %d x %d", int(numTiles()), getWidth(), getHeight());
    }
    if (bNumbers && isValid())
    {
        const CString strMismatch = ContinentMismatch();
        if (!strMismatch.IsEmpty())
            return LoadRefused("%s", static_cast<const char*>(strMismatch));
    }
    else if (bFinal && (bTiles || bConts) && isValid() && !ContinentMismatch().IsEmpty())
    {
        // Tiles read without their continents (or continents without their tiles) that do not
        // fit the half already in the map: saved as they are, the map would not read back. The
        // continents are numbered again from the tiles.
        TRACE("World: the continents are numbered again from the tiles (%s)\n",
              static_cast<const char*>(ContinentMismatch()));
        findContinents();
    }
    // Once the whole map is in, the map's own references are brought within it.
    if ((bFinal && (bMap || bTiles || bConts)) || (bMap && bTiles && bConts))
    {
        if (checkLoadedMap() != LOAD_OK)
            return LoadRefused("the map's sections do not make one map");
    }
    return TRUE;
}
