#pragma once
// CPlayerData: the scenario's game settings ("GAME") and players ("LEAD"), and the 32
// team-colour palettes the players page shows as swatches.
//
// (Skeleton: the surface the document and its other parts rely on. The player data's own
// engineer fills it in.)
#include "editor/scenario_chunk.h"
#include "editor/section_load.h"
#include "framework/core/win_types.h"

class COrv3EditDoc;
class CStdioFile;

class CPlayerData
{
public:
    CPlayerData();
    ~CPlayerData();

    void SetDocument(COrv3EditDoc* pDoc) { m_pDoc = pDoc; }
    COrv3EditDoc* GetDocument() const { return m_pDoc; }
    // Loads the team-colour palettes. A missing palette is reported once and is not fatal.
    BOOL Init();

    // Default game settings; players reset to the world's player count.
    BOOL OnNewDocument();
    // Every player rebuilt with defaults for nPlayers players.
    void ResetPlayers(int nPlayers);
    // The game settings back to their defaults.
    void ResetGameInfo();
    // Brings the players' references within the present rules.
    void ValidatePlayerData();

    // "GAME", then "LEAD" when its bit is set in word 2.
    void Save(CStdioFile& file, const CScenarioChunk& chunk);
    ESectionLoad Load(CStdioFile& file, const CScenarioChunk& chunk);
    BOOL Loaded(DWORD dwFlags) const { return m_Loaded.hasSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS, dwFlags); }
    void SetLoaded(DWORD dwFlags);
    void ClearLoaded() { m_Loaded.setAll(0); }

    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam);
    LRESULT QuerySiblings(UINT nMessage, LPARAM lParam);

protected:
    COrv3EditDoc* m_pDoc = nullptr;
    CScenarioChunk m_Loaded;
};
