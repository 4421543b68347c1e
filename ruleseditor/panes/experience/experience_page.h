#pragma once
// CPropPageExperience: the combat experience levels page ("EXPR"), a rename-only list of levels
// with their hit points and retreat bonus. Nothing in its records refers to another list.
#include "gamedata/experiencelevel.h"
#include "ruleseditor/pages/rules_list_page.h"

class CPropPageExperience : public CRulesListPage<ExperienceLevel>
{
public:
    static constexpr int kNameWidth = 31;
    static constexpr int kMinHitPoints = 1, kMaxHitPoints = 20;
    static constexpr int kMinRetreatBonus = 0, kMaxRetreatBonus = 100;

    DWORD GetTag() const override { return FOURCC_EXPR; }

    // "Conscript", "Regular", "Veteran", "Elite": 1 hit point, no retreat bonus.
    void LoadDefaultExperienceLevels();

    // The mirrors into record i, each brought into its bounds; FALSE for an index off the list.
    BOOL StoreRecord(int i);
    // Record i into the mirrors; it becomes the current record.
    BOOL ShowRecord(int i);

    int m_nHitPoints = 0;
    int m_nRetreatBonus = 0;

    // --- The rules window's pane (experience_controls.cpp)
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void LoadDefaults() override { LoadDefaultExperienceLevels(); }
    void ResetMirrors() override;
};
