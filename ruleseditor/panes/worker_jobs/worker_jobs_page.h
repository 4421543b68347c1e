#pragma once
// CPropPageTerraform: the worker jobs page ("TFRM"), a rename-only list of the jobs workers do;
// a job's index is also the index of the world's terrain-improvement entry (FOURCC_TIMP) and the
// worker job a terrain type names. It answers which jobs change the terrain and which job needs
// a good, and keeps its references to advances and goods right as those lists change.
#include "framework/core/afx_string.h"
#include "gamedata/terraformimprovement.h"
#include "ruleseditor/pages/rules_list_page.h"

class CPropPageTerraform : public CRulesListPage<TerraformImprovement>
{
public:
    static constexpr int kNameWidth = 31;
    static constexpr int kMinTurns = 1, kMaxTurns = 1000;

    DWORD GetTag() const override { return FOURCC_TFRM; }

    // The nine jobs of string 11027, each with the record's own values.
    void LoadDefaultTerraformingImprovements();

    // A good left the tradable-goods pop-ups: the required-good mirrors follow.
    void OnDeleteGood(int nGood);

    // The required-good pop-ups list tradable goods only, each entry carrying its good as item
    // data. Set by the rules window when it fills them; entry 0 is "None".
    CArray<int, int> m_anTradableGoodsShown;
    int GetGoodIDFromCBIndex(int nEntry) const;
    int GetCBIndexFromGoodID(int nGood) const;

    int m_nPrerequisiteEntry = 0;
    int m_nTurns = 0;
    int m_anRequiredGoodEntry[TFRM_GOOD_NUM] = {};
    CString m_strLexKey;
    CString m_strOrder;

    // --- The rules window's pane (worker_jobs_controls.cpp)
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // The mirrors into job i (turns clamped, references from their entries); FALSE off the list.
    BOOL StoreRecord(int i);
    // Job i into the mirrors; it becomes the current job.
    BOOL ShowRecord(int i);
    // The prerequisite and required-good pop-ups filled from their lists.
    BOOL InitComboBoxes();

protected:
    void LoadDefaults() override { LoadDefaultTerraformingImprovements(); }
    void ResetMirrors() override;
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;

private:
    LRESULT FillTerrainChangeCombo(CComboBox* pCombo);
    LRESULT FindResourceUser(const CMessageData& data);
};
