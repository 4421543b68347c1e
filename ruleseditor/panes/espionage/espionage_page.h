#pragma once
// CPropPageEspionage: the espionage missions page ("ESPN"), a rename-only list of the missions
// diplomats and spies can carry out, with description, Orvalex key, performers and base cost.
// Files older than 2.10 get the base costs that version added, by mission index.
#include "framework/core/afx_string.h"
#include "gamedata/espionagemission.h"
#include "ruleseditor/pages/rules_list_page.h"

class CPropPageEspionage : public CRulesListPage<EspionageMission>
{
public:
    static constexpr int kNameWidth = 63;
    static constexpr int kMinBaseCost = 0, kMaxBaseCost = 1000;
    // The base costs the 2.10 fix-up gives missions 0 to 8.
    static constexpr int kBaseCostsOf210[MAX_ESPIONAGE_MISSIONS] = {20, 10, 10, 1, 60, 10, 100, 10, 80};

    DWORD GetTag() const override { return FOURCC_ESPN; }

    // The nine missions of string 11025, no description, key, performers or cost.
    void LoadDefaultEspionageMissions();

    BOOL StoreRecord(int i);
    BOOL ShowRecord(int i);

    BOOL m_bDiplomats = FALSE;
    BOOL m_bSpies = FALSE;
    CString m_strDescription;
    CString m_strLexKey;
    int m_nBaseCost = 0;

    // --- The rules window's pane (espionage_controls.cpp)
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void LoadDefaults() override { LoadDefaultEspionageMissions(); }
    void ResetMirrors() override;
    void ApplyVersionFixUps(const ScenarioVersionInfo& version) override;
};
