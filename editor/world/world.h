#pragma once
// CWorld: the editor's world map, the host of the game data library's WorldMap. It answers the
// map code's questions about rules records through the document's sibling queries, keeps the
// continents, scores start sites, reads and writes the world sections of a scenario file and
// holds the manual placement rules of the map view's brushes.
//
// Sources by concern: world.cpp (lifetime, world size, generation and continent hooks, record
// queries), world_sections.cpp (the WCHR, WMAP, TILE and CONT sections), world_queries.cpp (the
// sibling messages the world answers), world_site_value.cpp (the start-site score),
// world_terrain.cpp (terrain change and special terrain), world_placement.cpp (what may stand
// where, goods validation), world_rivers.cpp (rivers at vertices).
#include "editor/document/record_arrays.h"
#include "editor/document/scenario_chunk.h"
#include "editor/document/section_load.h"
#include "editor/world/world_change.h"
#include "framework/core/afx_string.h"
#include "framework/core/geometry.h"
#include "framework/core/win_types.h"
#include "gamedata/worldmap.h"

class COrv3EditDoc;
class CProgressCtrl;
class CStdioFile;
struct WorldSectionRule;

class CWorld : public WorldMap
{
public:
    CWorld();
    ~CWorld() override;

    // A null document fails the framework's check and is not stored.
    void SetDocument(COrv3EditDoc* pDoc);
    COrv3EditDoc* GetDocument() const { return m_pDoc; }

    // An empty (all ocean) map of the current world size; FALSE when there is no world size
    // record or its tiles cannot be made.
    BOOL OnNewDocument();
    // InitWorldSize, then the tile array for width x height / 2 tiles.
    void InitWorldBuilder();
    // Width, height, start distance and player count from the world size record of the current
    // world size index; FALSE (nothing changed) when the rules have no such record.
    BOOL InitWorldSize();

    // --- the world sections of a scenario file
    // The world sections whose bits are set in word 1 of the chunk.
    void Save(CStdioFile& file, const CScenarioChunk& chunk);
    // Reads consecutive world sections (the load loop's contract, ESectionLoad). A malformed
    // section answers SECTIONLOAD_CORRUPT; LoadError() then says what was wrong.
    ESectionLoad Load(CStdioFile& file, const CScenarioChunk& chunk);
    // Once the load loop has read every section: SECTIONLOAD_CORRUPT when the world sections
    // read do not make one map (tiles that do not fit the map's size, continent numbers beyond
    // the continents); SECTIONLOAD_END otherwise, also when no world section was read.
    ESectionLoad OnLoadFinished();
    // Why the last load was refused; empty when it was not.
    const CString& LoadError() const { return m_strLoadError; }
    BOOL Loaded(DWORD dwFlags) const { return m_Loaded.hasSubChunkFlags(CScenarioChunk::CHUNK_WORLD, dwFlags); }
    void SetLoaded(DWORD dwFlags);
    void ClearLoaded();

    void SaveWCHR(CStdioFile& file);
    void SaveWMAP(CStdioFile& file);
    void SaveTILE(CStdioFile& file);
    void SaveCONT(CStdioFile& file);
    // Each reads one whole section; FALSE (with LoadError set) when it is malformed.
    BOOL LoadWCHR(CStdioFile& file);
    BOOL LoadWMAP(CStdioFile& file);
    BOOL LoadTILE(CStdioFile& file);
    BOOL LoadCONT(CStdioFile& file);

    // --- sibling messages: the world's answers, and its own queries (sender: the world)
    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam);
    LRESULT QuerySiblings(UINT nMessage, LPARAM lParam);

    // The progress bar a generation steps (not owned); null detaches it.
    void SetProgressDlg(CProgressCtrl* pProgress) { m_pProgress = pProgress; }
    CProgressCtrl* GetProgressDlg() const { return m_pProgress; }

    // --- placement rules (the brushes pass bPlacingNew TRUE; re-validation passes FALSE)
    bool CanManuallyPlaceOverlayAt(int x, int y, EOverlayTypes eOverlay, CPoint ptVertex, bool bPlacingNew);
    bool CanManuallyPlaceOverlayAt(Tile* pTile, EOverlayTypes eOverlay, CPoint ptVertex, bool bPlacingNew);
    bool CanManuallyPlaceGoodAt(int x, int y, int nGood, bool bPlacingNew);
    bool CanManuallyPlaceGoodAt(Tile* pTile, int nGood, bool bPlacingNew);
    bool CanManuallyPlaceGoodyHutAt(Tile* pTile, bool bPlacingNew);
    bool CanManuallyPlaceBarbCampAt(Tile* pTile, bool bPlacingNew);
    bool CanManuallyPlaceStartingLocAt(Tile* pTile, bool bPlacingNew);
    // One grassland in three (rand()) may carry a shield; never a tile with a good.
    bool CanRandomlyPlaceShieldOnTile(Tile* pTile);

    // --- the map edited by hand (world_hand_edits.cpp): each edit applies the placement rules
    // and answers the tiles it changed (none when it changed nothing; a placement the rules
    // refuse says so)
    // The terrain brush's value (0..11 a terrain type, 12.. the special terrains below) over the
    // tiles within nRadius (0..3) of the centre, across the seams the map wraps; the painted
    // tiles stay as painted through the fix-ups until EndTerrainStroke. The change holds the
    // tiles the fix-ups changed around them too.
    CWorldChange PaintTerrain(CPoint centre, int nRadius, int nTerrain, bool bRandomizeBonusGrassland);
    // Once a terrain stroke: the continents found again and the painted tiles' marks gone.
    void EndTerrainStroke();
    // A good the rules have (0..nRuleGoods - 1) on a tile without one where its terrain allows.
    CWorldChange PlaceGood(CPoint tile, int nGood, int nRuleGoods);
    // An overlay (0..9) on the tile, a river on the vertex (joined to the rivers of the vertices
    // around it).
    CWorldChange PlaceOverlay(CPoint tile, CPoint vertex, int nOverlay);
    // The tile's good, with its count.
    CWorldChange RemoveGood(CPoint tile);
    // An overlay (0..9) of the tile; a river from the vertex.
    CWorldChange RemoveOverlay(CPoint tile, CPoint vertex, int nOverlay);
    // The good and every overlay of the tile, and the river at the vertex.
    CWorldChange ClearTile(CPoint tile, CPoint vertex);

    // --- special terrain: 0..11 the terrain types, 12 bonus grassland, 13 snow-capped
    // mountains, 14 pine forest
    enum ESpecialTerrain : int
    {
        SPECIAL_BONUS_GRASSLAND = 12,
        SPECIAL_SNOWY_MOUNTAINS = 13,
        SPECIAL_PINE_FOREST = 14,
        NUM_SPECIAL_TERRAINS = 15,
    };
    int GetSpecialTerrain(Tile* pTile, bool bBonusGrasslandAsGrassland);
    // Sets the tile's special bits for the value and answers the terrain type to paint.
    int PlaceSpecialTerrain(int nValue, Tile* pTile, BOOL bRandomShields);
    // Every tile becomes the value's terrain (clearAll), with its special bit.
    void ClearSpecialTerrain(int nValue, bool bFix, BOOL bRandomShields);

    // --- rivers at vertices (x + y odd); arms 1 NW, 2 NE, 4 SW, 8 SE
    // The arms at the vertex; 0 for a river point without arms; -1 for no river.
    int GetRiverAtVertex(CPoint ptVertex);
    void AddRiverToVertex(CPoint ptVertex);
    void AddRiverToVertex(unsigned char byArms, CPoint ptVertex);
    void RemoveRiverFromVertex(CPoint ptVertex);
    void RemoveRiverFromVertex(unsigned char byArms, CPoint ptVertex);

    // Drops goods the goods list no longer allows and rebuilds the goods counts.
    void ValidateGoods(BOOL bRedraw);
    // Horizontal drawing offset of the map in pixels: 0 when it wraps in x, else half a tile.
    int GetXOffset();

    // --- WorldMap's hooks
    int startLocSiteValue(int x, int y) override;
    void onProgressChange() override;
    void addContinent(Continent& cont) override;
    void initContinents() override;
    void reorderContinents(int* pnOrder) override;
    void deleteWorld() override;
    void onChangeTerrain(int x, int y) override;
    // A seed of 0 draws a fresh one; the map keeps the seed it was built with (getSeed).
    void buildWorld(unsigned long seed) override;
    Continent& getContinent(int i) override;
    int getNumConts() override;
    int queryScenarioData(unsigned long code, int index, void** out) override;

protected:
    // The record of a type (through the generator's snapshot while one is held), or null.
    template <class T>
    T* Record(unsigned long code, int index)
    {
        void* pv = nullptr;
        const int n = scenarioData(code, index, &pv);
        if (index < 0 || index >= n)
            return nullptr;
        return static_cast<T*>(pv);
    }
    const TerrainInfo* TerrainRecord(int eTerrain) { return Record<const TerrainInfo>(FOURCC_TERR, eTerrain); }

    // Refuses the load with a message; answers FALSE.
    BOOL LoadRefused(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    // A world section's tag and count; FALSE (refused, naming the section) when the file ends
    // inside them.
    BOOL LoadSectionHeader(CStdioFile& file, const WorldSectionRule& rule, int32_t& nCount);
    // FALSE (refused, naming the section and its records) for a count out of the section's rule.
    BOOL CheckSectionCount(const WorldSectionRule& rule, int32_t nCount);
    // The records past the one a section's rule reads, passed over by their lengths.
    BOOL SkipSurplusRecords(CStdioFile& file, const WorldSectionRule& rule, int32_t nRecords);
    // Checks what the sections read so far say together (sizes, tile count, continent numbers).
    BOOL CheckLoadedSections(bool bFinal);
    // Why the continent list and the tiles' continent numbers disagree; empty when they agree.
    CString ContinentMismatch();

    CContinentArray m_Continents;
    COrv3EditDoc* m_pDoc = nullptr;
    CProgressCtrl* m_pProgress = nullptr;
    CScenarioChunk m_Loaded;
    CString m_strLoadError;
};
