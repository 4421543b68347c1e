#pragma once
// CWorld: the editor's world map, the host of the game data library's WorldMap. It answers the
// map code's questions about rules records through the document's sibling queries, keeps the
// continents, scores start sites, reads and writes the world sections of a scenario file and
// holds the manual placement rules of the map view's brushes.
//
// (Skeleton: the surface the document and its other parts rely on. The world's own engineer
// fills it in.)
#include "editor/scenario_chunk.h"
#include "editor/section_load.h"
#include "framework/core/win_types.h"
#include "editor/record_arrays.h"
#include "gamedata/worldmap.h"

class COrv3EditDoc;
class CStdioFile;

class CWorld : public WorldMap
{
public:
    CWorld();
    ~CWorld() override;

    void SetDocument(COrv3EditDoc* pDoc) { m_pDoc = pDoc; }
    COrv3EditDoc* GetDocument() const { return m_pDoc; }

    // A new, empty world of the default size; FALSE when its tiles cannot be made.
    BOOL OnNewDocument();

    // The world sections whose bits are set in word 1 of the chunk.
    void Save(CStdioFile& file, const CScenarioChunk& chunk);
    ESectionLoad Load(CStdioFile& file, const CScenarioChunk& chunk);
    BOOL Loaded(DWORD dwFlags) const { return m_Loaded.hasSubChunkFlags(CScenarioChunk::CHUNK_WORLD, dwFlags); }
    void SetLoaded(DWORD dwFlags);
    void ClearLoaded() { m_Loaded.setAll(0); }

    // The world's answers to a sibling message, and its own queries (sender: the world).
    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam);
    LRESULT QuerySiblings(UINT nMessage, LPARAM lParam);

    // Drops goods the goods list no longer allows and rebuilds the goods counts.
    void ValidateGoods(BOOL bRedraw);

    // --- WorldMap's hooks
    int startLocSiteValue(int x, int y) override;
    void addContinent(Continent& cont) override;
    void initContinents() override;
    void reorderContinents(int* pnOrder) override;
    int queryScenarioData(unsigned long code, int index, void** out) override;
    Continent& getContinent(int i) override;
    int getNumConts() override;

protected:
    COrv3EditDoc* m_pDoc = nullptr;
    CScenarioChunk m_Loaded;
    CContinentArray m_Continents;
};
