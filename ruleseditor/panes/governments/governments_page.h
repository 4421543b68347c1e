#pragma once
// CPropPageGovernment: the governments page ("GOVT"). At most one government is meant to be the
// default (the players' fallback, SIBMSG_GETDEFAULT) and one the transition government. Every
// government holds a modifier table with an entry per government (governmental_modifiers.h),
// which grows and shrinks with the list.
#include "gamedata/governmenttype.h"
#include "ruleseditor/pages/rules_edit_list_page.h"

class CPropPageGovernment : public CRulesEditListPage<GovernmentType>
{
public:
    DWORD GetTag() const override { return FOURCC_GOVT; }

    BOOL Load(CStdioFile& file, const ScenarioVersionInfo* pVersion) override;

    // The longest list whose tables a load pads to one entry per government (4,096 tables of
    // 4,096 entries are 200 MB).
    static constexpr int kMostPaddedGovernments = 4096;

    // The rate cap a typed value stores: its low 8 bits brought into 5..10 (258 stores 5).
    static int StoredRateCap(int nTyped);
    // The government players fall back on: the first default holder whose index is not 0,
    // else 0.
    int GetDefaultGovernment() const;

    // --- The rules window's pane (governments_controls.cpp)
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnRulesGovernmentAddButton();
    void OnRulesGovernmentDeleteButton();
    void OnRulesGovernmentFlagsDefaultCheck();
    void OnRulesGovernmentFlagsTransitionCheck();
    void OnRulesGovernmentSupportFreeCheck();
    void OnRulesGovernmentTitleCheck();
    void OnSelchangeRulesGovernmentResistanceCombo();
    void OnSelchangeRulesGovernmentEspionageBribeCombo();
    // The modifier entry each pop-up shows (-1 none): the page's, kept from government to
    // government. Choosing one stores the rate shown into the entry shown so far.
    BOOL SelectResistanceModifierIndex(int j);
    BOOL SelectBribeModifierIndex(int j);
    int GetResistanceEntry() const { return m_nResistanceEntry; }
    int GetBribeEntry() const { return m_nBribeEntry; }

    // The pane's steps of the shared select / store / show cycle.
    BOOL StoreRecord(int i);
    BOOL ShowRecord(int i);
    BOOL InitComboBoxes();
    void DeriveControlStates();

    // Mirrors.
    int m_nPrereqEntry = 0;
    int m_nCorruption = 0;
    int m_nHurry = 0;
    int m_nWeariness = 0;
    int m_nCostPerUnit = 0;
    int m_nAllUnitsFree = 0;
    int m_nFreeUnits = 0;
    int m_anFreeUnitsPer[3] = {};
    int m_nRateCap = 5;
    int m_nWorkerRate = 2;
    int m_nAssimilation = 0;
    int m_nDraftLimit = 0;
    int m_nMPLimit = 0;
    int m_nResistanceRate = 0;
    int m_nPropagandaRate = 0;
    int m_nDiplomats = 1;
    int m_nSpies = 1;
    int m_nImmunityEntry = 0;
    int m_nDefault = 0;     // 0, 1, or 2 (another government holds the flag)
    int m_nTransition = 0;
    int m_nReqMaintenance = 0;
    int m_nTilePenalty = 0;
    int m_nTradeBonus = 0;
    int m_anTitleChecks[4] = {};
    CString m_astrTitles[4];
    CString m_strLexKey;

protected:
    void OnRecordAppended(int nIndex) override;
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;
    void ResetMirrors() override;

private:
    void ClickFlag(int& nMirror, BOOL_WIN32 GovernmentType::*pFlag, UINT nQuestion);
    void UpdateFlagState(int& nMirror, BOOL_WIN32 GovernmentType::*pFlag);
    void UpdateTitleStates();
    void UpdateBasedOnSupportFreeCheck();
    BOOL SelectModifierIndex(int& nEntry, int& nRate, bool bResistance, int j);
    void UpdateModifierIndex(int& nEntry, int& nRate, bool bResistance);
    void OnModifierCombo(int& nEntry, int& nRate, bool bResistance);

    int m_nResistanceEntry = -1;
    int m_nBribeEntry = -1;
};
