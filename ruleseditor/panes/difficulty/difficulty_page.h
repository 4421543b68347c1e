#pragma once
// CPropPageDifficulty: the difficulty levels page ("DIFF"), a rename-only list of levels with
// twelve numbers and a corruption value. Files older than 2.06, 2.07 and 3.06 get the values
// those versions added, by record position (not by name).
#include "framework/core/afx_string.h"
#include "gamedata/difficultylevel.h"
#include "ruleseditor/pages/rules_list_page.h"

class CPropPageDifficulty : public CRulesListPage<DifficultyLevel>
{
public:
    static constexpr int kNameWidth = 63;
    static constexpr int kGatedLevels = 6;  // the fix-ups set positions 0 to 5

    DWORD GetTag() const override { return FOURCC_DIFF; }

    // "Chieftain" to "Deity", each with the record's own values.
    void LoadDefaultDifficultyLevels();

    BOOL StoreRecord(int i);
    BOOL ShowRecord(int i);
    // The corruption label for a value: "Default  (100%)", "Low  (50%)", "High  (150%)".
    static CString CorruptionLabel(int nCorruption);

    // The twelve numbers in record order, then the corruption slider.
    enum EField
    {
        FIELD_BORN_CONTENT,
        FIELD_TRANS_TIME,
        FIELD_DEF_LAND_UNITS,
        FIELD_OFF_LAND_UNITS,
        FIELD_START_UNIT_1,
        FIELD_START_UNIT_2,
        FIELD_FREE_SUPPORT,
        FIELD_CITY_BONUS,
        FIELD_BARB_BONUS,
        FIELD_COST_FACTOR,
        FIELD_OPTIMAL_CITIES,
        FIELD_AI_AI_TRADE,
        FIELD_CORRUPTION,
        NUM_FIELDS
    };
    struct SBounds
    {
        int nLow;
        int nHigh;
    };
    static constexpr SBounds kBounds[NUM_FIELDS] = {
        {0, 255}, {0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 100},
        {0, 100}, {0, 1000}, {1, 100}, {0, 1000}, {100, 1000}, {0, 200},
    };

    int m_anValues[NUM_FIELDS] = {};

    // --- The rules window's pane (difficulty_controls.cpp)
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // The corruption slider moved: the mirror and the worded label follow.
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void DeriveControlStates();

protected:
    void LoadDefaults() override { LoadDefaultDifficultyLevels(); }
    void ResetMirrors() override;
    void ApplyVersionFixUps(const ScenarioVersionInfo& version) override;
};
