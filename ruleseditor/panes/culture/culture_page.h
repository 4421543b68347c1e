#pragma once
// CPropPageCulture: the cultural opinions page ("CULT"). Its section carries, between its tag and
// its count, the default ratio: the lowest percentage the page has seen and the index of the
// opinion that had it.
#include "gamedata/culturalopinion.h"
#include "ruleseditor/pages/rules_edit_list_page.h"

class CPropPageCulture : public CRulesEditListPage<CulturalOpinion>
{
public:
    DWORD GetTag() const override { return FOURCC_CULT; }

    BOOL OnNewDocument() override;

    // trunc(100 x first / second + 0.5) in single precision, as the game computes it.
    static int RatioPercentage(int nFirst, int nSecond);

    // The store of opinion i's numbers: each clamped to its bounds (ratios 1..10, the others
    // 0..100), the percentage derived from the stored ratios, then the default-ratio walk.
    void StoreOpinion(int i, int nPropaganda, int nRatioFirst, int nRatioSecond, int nResist1, int nResist2);

    // Lowers the default ratio to every percentage below it, in list order; while no opinion is
    // named, the first one seeds it. It never raises the value.
    void DetermineDefaultRatio();

    int m_nDefaultRatioValue = 0;
    int m_nDefaultRatioIndex = -1;

    // --- The rules window's pane (culture_controls.cpp)
    static constexpr int kNameWidth = 63;
    static constexpr int kMinRatio = 1, kMaxRatio = 10;
    static constexpr int kMinChance = 0, kMaxChance = 100;
    // The mirrors into opinion i (StoreOpinion); FALSE off the list.
    BOOL StoreRecord(int i);
    // Opinion i into the mirrors; it becomes the current opinion.
    BOOL ShowRecord(int i);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    int m_nPropaganda = 0;
    int m_nRatioFirst = 1;
    int m_nRatioSecond = 1;
    int m_nResist1 = 0;
    int m_nResist2 = 0;

protected:
    void ResetMirrors() override;

protected:
    bool SaveSectionHead(CStdioFile& file) override;
    bool LoadSectionHead(CStdioFile& file) override;
    void OnRecordRemoved(int nIndex) override;
};
