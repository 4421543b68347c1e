#pragma once
// CPropPageBuildings: the improvements page ("BLDG"): city improvements, wonders and small
// wonders in one list. Improvements refer to advances, governments, goods, spaceship part types
// and to other improvements (three chains that must not loop: required, acts-as, continental
// acts-as); the page keeps every one of those references right when those lists change.
#include "gamedata/building.h"
#include "ruleseditor/pages/rules_edit_list_page.h"

class CPropPageBuildings : public CRulesEditListPage<Building>
{
public:
    // The improvement-to-improvement chains.
    enum EChain
    {
        CHAIN_REQUIRED = 0,
        CHAIN_ACTS_AS,
        CHAIN_ACTS_AS_CONTINENTAL,
    };

    DWORD GetTag() const override { return FOURCC_BLDG; }

    // May improvement nCurrent take nChosen (-1 none) as the next link of the chain? A link back
    // to nCurrent is refused with its message (an OK alert). The walk reads the stored records,
    // ends at -1 or at a link outside the list, and takes at most as many steps as there are
    // improvements, so a loop stored elsewhere ends it.
    bool IsChainValid(EChain eChain, int nCurrent, int nChosen) const;

    static int GetChainLink(const Building& building, EChain eChain);

    // The improvement categories as the characteristics word holds them.
    enum ECategory
    {
        CATEGORY_IMPROVEMENT = 0,
        CATEGORY_WONDER,
        CATEGORY_SMALL_WONDER,
    };
    static ECategory GetCategory(const Building& building);

    // --- The rules window's pane (improvements_controls.cpp)
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnRulesBuildingsCategoryRadio();
    void OnSelchangeRulesBuildingsPreqBuildingCombo() { OnChainCombo(CHAIN_REQUIRED); }
    void OnSelchangeRulesBuildingsWondersBuildingEquivalentCombo() { OnChainCombo(CHAIN_ACTS_AS); }
    void OnSelchangeRulesBuildingsWondersBuildingEquivalentContinentalCombo()
    {
        OnChainCombo(CHAIN_ACTS_AS_CONTINENTAL);
    }
    void OnSelchangeRulesBuildingsSpaceshipPartTypeCombo();

    // The pane's steps of the shared select / store / show cycle.
    BOOL StoreRecord(int i);
    BOOL ShowRecord(int i);
    BOOL InitComboBoxes();
    // What a spaceship part and the category leave to edit.
    void DeriveControlStates();

    // Mirrors.
    static constexpr int kNumberFields = 16;
    int m_anNumbers[kNumberFields] = {};
    int m_nReqImprovementEntry = 0, m_nReqAdvanceEntry = 0, m_nReqGovtEntry = 0, m_nSpaceshipPartEntry = 0;
    int m_anResourceEntries[2] = {};
    int m_nObsoleteEntry = 0, m_nDoubleHappinessEntry = 0, m_nActsAsEntry = 0, m_nActsAsContinentalEntry = 0;
    int m_nCategory = CATEGORY_IMPROVEMENT;
    int m_anImprovementFlags[25] = {};
    int m_anCharacteristics[8] = {};
    int m_anSmallWonderFlags[11] = {};
    int m_anWonderFlags[14] = {};
    CString m_strLexKey;

protected:
    void ResetMirrors() override;
    void ApplyVersionFixUps(const ScenarioVersionInfo& version) override;
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;

private:
    void OnChainCombo(EChain eChain);
    int& ChainEntry(EChain eChain);

    void OnRecordDeletedOf(DWORD dwFourCC, int nDeleted);
};
