#pragma once
// COrv3EditDoc: the editor's one document. It owns every part of the scenario (the rules sheet,
// the world, the player data and the version record), routes the sibling queries between them,
// runs the scenario file's save and load sequences, keeps the three choices (default rules,
// a map, customised players) with one modified bit per part, and is the undo manager.
//
// (Skeleton: the surface the parts rely on. The document's own engineer fills it in.)
#include <memory>

#include "editor/player_data.h"
#include "editor/rules_part.h"
#include "editor/scenario_chunk.h"
#include "editor/undo_manager.h"
#include "editor/world.h"
#include "framework/ui/document.h"
#include "gamedata/scenarioversioninfo.h"

class COrv3EditView;

class COrv3EditDoc : public CDocument, public CUndoManager
{
public:
    COrv3EditDoc();
    ~COrv3EditDoc() override;

    // --- the parts
    CRulesPart* GetRules() const { return m_pRules.get(); }
    CWorld& GetWorld() { return m_World; }
    CPlayerData& GetPlayerData() { return m_PlayerData; }
    ScenarioVersionInfo& GetVersionInfo() { return m_VersionInfo; }
    // The map view that draws; null when there is none.
    COrv3EditView* GetView() const { return m_pView; }

    // --- modified bits (CScenarioChunk::EChunkFlags)
    using CDocument::SetModifiedFlag;
    void SetModifiedFlag(BYTE bits, BOOL bSet);
    int IsModified(BYTE bits) const { return m_nModifiedBits & bits; }
    using CDocument::IsModified;
    void ClearModifiedFlags() { m_nModifiedBits = 0; }

    // --- the three choices
    BOOL UsingDefaultRules() const { return m_bDefaultRules; }
    BOOL HasMap() const { return !m_bNoMap; }
    void UseMap(BOOL bUse) { m_bNoMap = !bUse; }
    BOOL CustomPlayerData() const { return m_bCustomPlayers; }

    // --- sibling queries: routes a part's message to the other parts (the sender is skipped)
    LRESULT QuerySiblings(UINT nMessage, LPARAM lParam, CScenarioChunk::EChunkTypes eSender);
    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam);

    // --- CUndoManager: the whole scenario to and from a file
    BOOL Load(const CString& strPath) override;
    BOOL Save(const CString& strPath) override;

protected:
    BOOL m_bCustomPlayers = FALSE;
    BOOL m_bInitialised = FALSE;
    BOOL m_bNoMap = FALSE;
    BOOL m_bDefaultRules = FALSE;
    BYTE m_nModifiedBits = 0;
    BYTE m_nSavedBits = 0;
    CPlayerData m_PlayerData;
    std::unique_ptr<CRulesPart> m_pRules;
    int m_nLastTilePage = 0;
    CWorld m_World;
    ScenarioVersionInfo m_VersionInfo;
    COrv3EditView* m_pView = nullptr;
};
