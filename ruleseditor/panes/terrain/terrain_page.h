#pragma once
// CPropPageTerrain: the terrain types page ("TERR"), a rename-only list of the map's terrain
// types with yields, bonuses, movement, defence, the worker job that changes each, what
// pollution turns it into and the goods allowed on it. Each terrain's allowed-goods set has one
// bit per good of the goods list and follows that list as goods are added and deleted.
#include "framework/core/afx_string.h"
#include "gamedata/terraininfo.h"
#include "ruleseditor/pages/rules_list_page.h"

class CPropPageTerrain : public CRulesListPage<TerrainInfo>
{
public:
    static constexpr int kNameWidth = 31;
    static constexpr int kMinYield = 0, kMaxYield = 25;
    static constexpr int kMinMovement = 0, kMaxMovement = 1000;
    static constexpr int kMinDefence = -100, kMaxDefence = 1000;

    DWORD GetTag() const override { return FOURCC_TERR; }

    // The twelve terrain types of string 11028, each with the record's own values.
    void LoadDefaultTerrainTypes();

    // Every terrain's allowed goods sized to the goods list, the bits of goods that are still
    // there kept. With bShrink false only sets that are too small grow: a goods section still to
    // come may need the bits above the present count.
    void SettleGoods(bool bShrink);
    // One set to nGoods goods, the bits below both counts kept.
    static void ResizeGoods(TerrainInfo& terrain, int nGoods);
    void SettleReferences(bool bWholeFile) override { SettleGoods(bWholeFile); }

    // The pollution pop-up: "None", the terrain types in order, then "Base Terrain Type", which
    // stands for the tile's base terrain (TERRAIN_BASE) however many terrain types there are.
    static int PollutionEntryFromResult(int nResult, int nTerrains);
    static int PollutionResultFromEntry(int nEntry, int nTerrains);

    BOOL StoreRecord(int i);
    BOOL ShowRecord(int i);

    // Mirrors: food, shields, commerce, the three bonuses, movement cost, defence bonus.
    int m_anResources[NUM_RESOURCES] = {};
    int m_nBonusFood = 0;
    int m_nBonusShields = 0;
    int m_nBonusCommerce = 0;
    int m_nMovementCost = 0;
    int m_nDefenceBonus = 0;
    int m_nWorkerJob = TERRAFORM_NONE;  // the job itself (the pop-up's item data)
    int m_nPollutionEntry = 0;
    CString m_strLexKey;
    CArray<int, int&> m_anSelectedGoods;  // ascending

    // --- The rules window's pane (terrain_controls.cpp)
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // The worker-job, pollution and goods controls filled from their lists; every terrain's
    // goods set sized to the goods list.
    BOOL InitComboBoxes();
    BOOL InitListBoxes();

protected:
    void LoadDefaults() override { LoadDefaultTerrainTypes(); }
    void ResetMirrors() override;
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;
};
