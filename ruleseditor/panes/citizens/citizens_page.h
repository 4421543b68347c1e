#pragma once
// CPropPageCitizens: the citizen types page ("CTZN"). Each type may require an advance; at most
// one type is meant to be the default (a file may flag several, and they stay flagged).
#include "gamedata/citizentype.h"
#include "ruleseditor/pages/rules_edit_list_page.h"

class CPropPageCitizens : public CRulesEditListPage<CitizenType>
{
public:
    DWORD GetTag() const override { return FOURCC_CTZN; }

    // The first citizen type other than nExcept flagged as the default, or -1.
    int FindDefault(int nExcept) const;

    // --- The rules window's pane (citizens_controls.cpp)
    static constexpr int kNameWidth = 31;
    static constexpr int kMinBenefit = -10, kMaxBenefit = 10;
    BOOL StoreRecord(int i);
    BOOL ShowRecord(int i);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL InitComboBoxes();
    // The default box clicked (the window has put it back as it was): this type becomes the
    // default, after question 331 when another one is, or stops being it.
    void OnRulesCitizensDefaultCheck();
    // The box mixed while another type is the default; the advance disabled for the default.
    void UpdateDefaultCheckState();
    void DeriveControlStates() { UpdateDefaultCheckState(); }

    int m_nDefaultState = 0;  // 0, 1 (this type is the default), 2 (another one is)
    CString m_strLexKey;
    CString m_strPlural;
    int m_nPrereqEntry = 0;  // the advance + 1 ("None" first)
    int m_anBenefits[NUM_TRADE_BENEFITS] = {};

protected:
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;
    void ResetMirrors() override;
};
