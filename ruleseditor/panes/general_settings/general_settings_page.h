#pragma once
// CPropPageBasicRules: the general settings page ("RULE"), which holds the scenario's one Rules
// record: population levels, spaceship parts, the units with special roles, the default
// difficulty and money resource, culture levels and the game's constants. Files older than
// 2.09 get the values that version added.
#include "framework/ui/ddx.h"
#include "gamedata/rules.h"
#include "ruleseditor/pages/rules_page.h"

class CPropPageBasicRules : public CRulesPage
{
public:
    DWORD GetTag() const override { return FOURCC_RULE; }
    int GetRecordCount() const override { return 1; }

    Rules& GetRules() { return m_Rules; }
    const Rules& GetRules() const { return m_Rules; }
    // The part type whose parts needed the page shows (-1 none).
    int GetSelectedPart() const { return m_nSelectedPart; }
    void SetSelectedPart(int nPart) { m_nSelectedPart = nPart; }

    BOOL OnNewDocument() override;
    BOOL Save(CStdioFile& file) override;
    // The section holds one record; a file that says otherwise gives its first record and has
    // the others passed over by their lengths.
    BOOL Load(CStdioFile& file, const ScenarioVersionInfo* pVersion) override;
    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam) override;

    // The unit slots that take units of one class (land, except the sea barbarian).
    static constexpr RulesValue kClassFilteredUnits[] = {
        RULES_START_UNIT_1,         RULES_START_UNIT_2,      RULES_SCOUT_UNIT,        RULES_BATTLE_CREATED_UNIT,
        RULES_BASIC_BARBARIAN,      RULES_ADVANCED_BARBARIAN, RULES_SEA_BARBARIAN,
    };

    // --- The rules window's pane (general_settings_controls.cpp). The record is the truth: every
    // activation shows it, leaving the pane stores it.
    static constexpr int kNumberFields = 31;  // the number fields besides the spaceship's two
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL UpdateRuleData();      // the controls into the record
    void UpdateDialogData();    // the record into the controls
    // Stores the parts needed shown into the part type selected so far, then shows part type i.
    BOOL SelectSpaceshipPart(int nPart);
    // Shows the selected part type again (part type 0 when none was selected), storing nothing.
    void UpdateSpaceshipPartIndex();
    void OnChangeRulesBasicRulesSpaceshipPartsTypesEdit();
    void OnSelchangeRulesBasicRulesSpaceshipPartsNeededCombo();
    // The unit of a class-filtered pop-up's entry (its item data; -1 for "None" or no entry), and
    // the entry that holds a unit (0 when it is -1 or not listed).
    int GetProtoIDFromCBIndex(int nEntry, int nID);
    int GetCBIndexFromProtoID(int nUnit, int nID);

    // Mirrors.
    int m_anNumbers[kNumberFields] = {};
    int m_nSpaceParts = 0;
    int m_nPartsNeeded = 0;
    int m_nSpacePartEntry = -1;
    CString m_astrCitySizes[3];
    CStringArrayEx m_astrCultureLevels;
    int m_nCapturedUnit = 0, m_nArmyUnit = 0, m_nStartUnit1 = 0, m_nStartUnit2 = 0, m_nScout = 0;
    int m_nBattleCreatedUnit = 0, m_nBasicBarbarian = 0, m_nAdvancedBarbarian = 0, m_nSeaBarbarian = 0;
    int m_nDefaultDifficulty = -1, m_nMoneyResource = 0;

private:
    BOOL FillPopUps();
    void EnablePartControls();
    bool IsShown();

    void ApplyVersionFixUps(const ScenarioVersionInfo& version);
    LRESULT FillParts(CMessageData& data, bool bList);

    Rules m_Rules;
    int m_nSelectedPart = -1;
};
