#pragma once
// CPropPageEras: the eras page ("ERAS"), a rename-only list: the number of eras is the loaded
// section's. Advances, the races' leader animations and the players' starting eras refer to eras
// by index.
#include "gamedata/era.h"
#include "ruleseditor/pages/rules_list_page.h"

class CPropPageEras : public CRulesListPage<Era>
{
public:
    DWORD GetTag() const override { return FOURCC_ERAS; }

    // The researcher names of an era that are shown and kept: a count from a file is taken into
    // 0..5, so no name past the fifth is ever read.
    static int GetShownResearcherCount(const Era& era);
    // Names 0..4 that a store keeps, closed up: the checked rows with text, in row order.
    static void StoreResearchers(Era& era, const bool abChecked[ERAS_WISE_MEN_NAME_MAX],
                                 const char* const apszNames[ERAS_WISE_MEN_NAME_MAX]);

    // --- The rules window's pane (eras_controls.cpp)
    static constexpr int kNameWidth = 63;
    BOOL StoreRecord(int i);
    BOOL ShowRecord(int i);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // A researcher row's box clicked: the rows below an unchecked one are unchecked too.
    void OnRulesErasResearcherCheck();
    // Each row's name enabled with its box, each box with the one above it checked.
    void DeriveControlStates();

    CString m_strLexKey;
    int m_anResearcherChecked[ERAS_WISE_MEN_NAME_MAX] = {};
    CString m_astrResearchers[ERAS_WISE_MEN_NAME_MAX];

protected:
    void ResetMirrors() override;
};
