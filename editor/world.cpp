/*
 * Keeps the map's continent list and the flags of its loaded world sections, and forwards the
 * world's sibling queries to the document, which is told that the world is the sender.
 */
#include "editor/world.h"

#include "editor/message_data.h"
#include "editor/orv3edit_doc.h"
#include "editor/sibling_messages.h"

CWorld::CWorld() = default;
CWorld::~CWorld() = default;

BOOL CWorld::OnNewDocument() { return TRUE; }

void CWorld::Save(CStdioFile&, const CScenarioChunk&) {}

ESectionLoad CWorld::Load(CStdioFile&, const CScenarioChunk&) { return SECTIONLOAD_DECLINED; }

void CWorld::SetLoaded(DWORD dwFlags)
{
    // The bits already set are read back and merged, so marking one section keeps the earlier
    // ones: 1 followed by 4 leaves 5.
    m_Loaded.setSubChunkFlags(CScenarioChunk::CHUNK_WORLD,
                              m_Loaded.getSubChunkFlags(CScenarioChunk::CHUNK_WORLD) | dwFlags);
}

LRESULT CWorld::OnQuerySiblings(UINT, LPARAM) { return 0; }

LRESULT CWorld::QuerySiblings(UINT nMessage, LPARAM lParam)
{
    // A world may exist before it has a document; its queries then answer 0.
    if (!m_pDoc)
        return 0;
    return m_pDoc->QuerySiblings(nMessage, lParam, CScenarioChunk::CHUNK_WORLD);
}

void CWorld::ValidateGoods(BOOL) {}

int CWorld::startLocSiteValue(int, int) { return 1; }
void CWorld::addContinent(Continent& cont) { m_Continents.Add(cont); }
void CWorld::initContinents() { m_Continents.RemoveAll(); }
void CWorld::reorderContinents(int*) {}

int CWorld::queryScenarioData(unsigned long, int, void** out)
{
    // The caller's pointer is cleared so that no stale record is read through it; out itself may
    // be null.
    if (out)
        *out = nullptr;
    return -1;
}

Continent& CWorld::getContinent(int i) { return m_Continents.ElementAt(i); }
int CWorld::getNumConts() { return int(m_Continents.GetSize()); }
