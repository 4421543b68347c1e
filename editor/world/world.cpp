// The world's lifetime, its size from the world size rules, the generation and continent hooks
// of WorldMap, and its record queries.
#include "editor/world/world.h"

#include <chrono>
#include <random>

#include "editor/document/message_data.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/sibling_messages.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/progress.h"
#include "gamedata/worldsize.h"

namespace {

// Even, within the sizes a map can have.
int mapDimension(int n)
{
    if (n < WMAP_MIN_SIZE)
        n = WMAP_MIN_SIZE;
    if (n > WMAP_MAX_SIZE)
        n = WMAP_MAX_SIZE;
    return n & ~1;
}

int clampInt(int n, int lo, int hi) { return n < lo ? lo : (n > hi ? hi : n); }

// A seed that differs from run to run: the process's CPU time repeats from one run to the next,
// so wall-clock time and the system's entropy are mixed instead. Never 0, which asks for a seed.
uint32_t freshSeed()
{
    std::random_device rd;
    const auto now = uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    const auto tick = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    uint64_t mix = now ^ (tick << 17) ^ (uint64_t(rd()) << 32) ^ uint64_t(rd());
    mix ^= mix >> 33;
    mix *= 0xff51afd7ed558ccdull;
    mix ^= mix >> 33;
    const uint32_t seed = uint32_t(mix);
    return seed != 0 ? seed : 1u;
}

} // namespace

CWorld::CWorld()
{
    ClearLoaded();
}

CWorld::~CWorld() = default;

void CWorld::SetDocument(COrv3EditDoc* pDoc)
{
    if (!AFX_CHECK(pDoc != nullptr))
        return;
    m_pDoc = pDoc;
}

void CWorld::SetLoaded(DWORD dwFlags)
{
    m_Loaded.setSubChunkFlags(CScenarioChunk::CHUNK_WORLD,
                              m_Loaded.getSubChunkFlags(CScenarioChunk::CHUNK_WORLD) | dwFlags);
}

void CWorld::ClearLoaded()
{
    m_Loaded.setAll(0);
    m_strLoadError.Empty();
}

// ----------------------------------------------------------------------------------------------
// World size and a new map

BOOL CWorld::InitWorldSize()
{
    const WorldSize* pSize = Record<const WorldSize>(FOURCC_WSIZ, getWorldCharacteristics().getWorldSize());
    if (pSize == nullptr)
        return FALSE;

    setWidth(mapDimension(pSize->getWidth()));
    setHeight(mapDimension(pSize->getHeight()));
    setDistBetweenPlayers(clampInt(pSize->getMinStartDistance(), 1, 256));

    if (getNumPlayers() == pSize->getNumPlayers())
        return TRUE;
    if (m_pDoc == nullptr)
        return TRUE;
    // Players the designer set up stay as they are, whatever the size suggests.
    if (m_pDoc->CustomPlayerData())
        return TRUE;

    setNumPlayers(clampInt(pSize->getNumPlayers(), 1, 16));
    CMessageData md;
    md.SetData(FOURCC_WMAP, LPARAM(0), getNumPlayers());
    QuerySiblings(SIBMSG_SETNUMPLAYERS, reinterpret_cast<LPARAM>(&md));
    return TRUE;
}

void CWorld::InitWorldBuilder()
{
    InitWorldSize();
    setNumTiles();
}

BOOL CWorld::OnNewDocument()
{
    if (!InitWorldSize())
        return FALSE;
    if (initWorld() != 0)
        return FALSE;
    clearAll(TERRAIN_OCEAN, true);

    WorldCharacteristics& wc = getWorldCharacteristics();
    const int nSize = wc.getWorldSize();
    wc.init();
    wc.setWorldSize(nSize);
    return TRUE;
}

// ----------------------------------------------------------------------------------------------
// Generation

void CWorld::buildWorld(unsigned long seed)
{
    InitWorldBuilder();
    if (!AFX_CHECK(isValid()))
        return;
    WorldMap::buildWorld(seed != 0 ? seed : freshSeed());
}

void CWorld::deleteWorld()
{
    allocateMemoryForGoods(0);
    deleteTiles();
    initContinents();
}

void CWorld::onProgressChange()
{
    if (m_pProgress != nullptr)
        m_pProgress->StepIt();
}

// ----------------------------------------------------------------------------------------------
// Continents

void CWorld::initContinents()
{
    m_Continents.RemoveAll();
    setFirstWaterCont(-1);
}

void CWorld::addContinent(Continent& cont)
{
    Continent copy(cont);
    m_Continents.Add(copy);
}

void CWorld::reorderContinents(int* pnOrder)
{
    if (!AFX_CHECK(pnOrder != nullptr))
        return;
    const int n = getNumConts();
    CContinentArray copy;
    copy.Copy(m_Continents);
    for (int i = 0; i < n; ++i)
    {
        if (!AFX_CHECK(pnOrder[i] >= 0 && pnOrder[i] < n))
            continue;
        m_Continents.SetAt(i, copy.ElementAt(pnOrder[i]));
        if (getFirstWaterCont() == -1 && !m_Continents.ElementAt(i).isLand())
            setFirstWaterCont(i);
    }
}

Continent& CWorld::getContinent(int i)
{
    static Continent none;
    if (!AFX_CHECK(i >= 0 && i < getNumConts()))
    {
        none.init(1);
        return none;
    }
    return m_Continents.ElementAt(i);
}

int CWorld::getNumConts() { return int(m_Continents.GetSize()); }

// ----------------------------------------------------------------------------------------------
// Rules records and sibling queries

int CWorld::queryScenarioData(unsigned long code, int index, void** out)
{
    int nCount = -1;
    CMessageData md;
    md.SetData(DWORD(code), &nCount, -1);
    QuerySiblings(SIBMSG_GETCOUNT, reinterpret_cast<LPARAM>(&md));
    if (index > -1 && out != nullptr)
    {
        *out = nullptr;
        if (index < nCount)
        {
            md.SetData(DWORD(code), out, index);
            QuerySiblings(SIBMSG_GETDATA, reinterpret_cast<LPARAM>(&md));
        }
    }
    return nCount;
}

LRESULT CWorld::QuerySiblings(UINT nMessage, LPARAM lParam)
{
    // A world on its own (the map view's, before it has a document) has nobody to ask.
    if (m_pDoc == nullptr)
        return 0;
    return m_pDoc->QuerySiblings(nMessage, lParam, CScenarioChunk::CHUNK_WORLD);
}
