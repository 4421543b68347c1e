#pragma once
// CPropPageBasicRules: the general settings page ("RULE"), which holds the scenario's one Rules
// record: population levels, spaceship parts, the units with special roles, the default
// difficulty and money resource, culture levels and the game's constants. Files older than
// 2.09 get the values that version added.
#include "gamedata/rules.h"
#include "ruleseditor/rules_page.h"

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

private:
    void ApplyVersionFixUps(const ScenarioVersionInfo& version);
    LRESULT FillParts(CMessageData& data, bool bList);

    Rules m_Rules;
    int m_nSelectedPart = -1;
};
