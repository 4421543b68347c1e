#pragma once
// CPropPageWorldSize: the world sizes page ("WSIZ"), a rename-only list of map sizes with their
// players, start distance, cities and tech rate. The 24 bytes of a record that nothing edits are
// written back as they were read.
#include "gamedata/worldsize.h"
#include "ruleseditor/pages/rules_list_page.h"

class CPropPageWorldSize : public CRulesListPage<WorldSize>
{
public:
    static constexpr int kNameWidth = 31;
    static constexpr int kMinSide = 16, kMaxSide = 256;  // then down to an even number
    static constexpr int kMinPlayers = 1, kMaxPlayers = 16;
    static constexpr int kMinDistance = 1, kMaxDistance = 256;
    static constexpr int kMinCities = 1, kMaxCities = 1000;
    static constexpr int kMinTechRate = 0, kMaxTechRate = 1000;

    DWORD GetTag() const override { return FOURCC_WSIZ; }

    // "TINY" to "HUGE", each with the record's own values.
    void LoadDefaultWorldSizes();

    // A map side as stored: within 16..256 and even.
    static int StoredSide(int nSide);

    BOOL StoreRecord(int i);
    BOOL ShowRecord(int i);

    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nNumPlayers = 0;
    int m_nDistance = 0;
    int m_nNumCities = 0;
    int m_nTechRate = 0;

    // --- The rules window's pane (world_sizes_controls.cpp)
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void LoadDefaults() override { LoadDefaultWorldSizes(); }
    void ResetMirrors() override;
};
