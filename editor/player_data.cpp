/*
 * Connects the player data to the document, through which its queries reach the other parts.
 */
#include "editor/player_data.h"

#include "editor/orv3edit_doc.h"

CPlayerData::CPlayerData() = default;
CPlayerData::~CPlayerData() = default;

BOOL CPlayerData::Init() { return TRUE; }
BOOL CPlayerData::OnNewDocument() { return TRUE; }
void CPlayerData::ResetPlayers(int) {}
void CPlayerData::ResetGameInfo() {}
void CPlayerData::ValidatePlayerData() {}

void CPlayerData::Save(CStdioFile&, const CScenarioChunk&) {}
ESectionLoad CPlayerData::Load(CStdioFile&, const CScenarioChunk&) { return SECTIONLOAD_DECLINED; }

void CPlayerData::SetLoaded(DWORD dwFlags)
{
    // Merges with the flags already set, so 1 followed by 2 gives 3.
    m_Loaded.setSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS,
                              m_Loaded.getSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS) | dwFlags);
}

LRESULT CPlayerData::OnQuerySiblings(UINT, LPARAM) { return 0; }

LRESULT CPlayerData::QuerySiblings(UINT nMessage, LPARAM lParam)
{
    // Without a document the result is 0, the same as no answer.
    if (!m_pDoc)
        return 0;
    // Naming itself as sender makes the document skip this part.
    return m_pDoc->QuerySiblings(nMessage, lParam, CScenarioChunk::CHUNK_PLAYERS);
}
