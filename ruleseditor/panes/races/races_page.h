#pragma once
// CPropPageRaces: the races page ("RACE"). Besides its index every race carries an ID: ID 0 is
// the barbarian race, the others are numbered 1, 2, 3, ... in list order whenever a race is added
// or deleted. Races refer to advances (four free ones), governments (favourite, shunned) and,
// through their leader animation slots, to eras. The page lists the playable races from the
// scenario's game settings, which it fetches through its document.
#include "framework/ui/ddx.h"
#include "gamedata/race.h"
#include "ruleseditor/pages/rules_edit_list_page.h"

class COrv3EditDoc;
class GameInfo;

class CPropPageRaces : public CRulesEditListPage<Race>
{
public:
    // The bits of the four flag words that a check box owns; a store keeps the others.
    static constexpr uint32_t TRAIT_BITS = 0x3F;
    static constexpr uint32_t GOVERNOR_BITS = 0x7F;
    static constexpr uint32_t BUILD_BITS = 0x7FFF;

    DWORD GetTag() const override { return FOURCC_RACE; }
    // The sheet hands it the document right after the page's OnNewDocument.
    void SetDocument(COrv3EditDoc* pDoc) { m_pDocument = pDoc; }

    // The non-barbarian races numbered 1, 2, 3, ... in list order; a race of ID 0 keeps it.
    void UpdateIDs();
    // The first race of ID 0, or -1.
    int FindBarbarianRace() const;

    // A flag word as a store leaves it: the boxes' bits where a box owns the bit, the stored
    // value elsewhere.
    static uint32_t StoreFlagBits(uint32_t dwStored, uint32_t dwBoxes, uint32_t dwOwned);
    // Builds never and often stay apart: the categories set in one word leave the other.
    static void KeepNeverAndOftenApart(uint32_t& dwNever, uint32_t& dwOften, bool bNeverChanged);

    // --- The rules window's pane (races_controls.cpp)
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnRulesRacesGovernorNeverCheck() { OnBuildsCheck(true); }
    void OnRulesRacesGovernorOftenCheck() { OnBuildsCheck(false); }
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnSelchangeRulesRacesAnimationsEraCombo();
    // The shown race is the barbarian race (ID 0).
    BOOL IsBarbarianRace() const { return m_nBarbarian == 1; }
    // Stores the shown era's animations into the shown race, then shows era nEra's.
    BOOL SelectAnimIndex(int nEra);
    int GetAnimEra() const { return m_nAnimEra; }

    // The pane's steps of the shared select / store / show cycle.
    BOOL StoreRecord(int i);
    BOOL ShowRecord(int i);
    BOOL InitComboBoxes();
    void DeriveControlStates();

    // Mirrors.
    CString m_strNoun, m_strAdjective, m_strLexKey, m_strLeaderTitle, m_strLeaderName;
    CString m_strAnimForward, m_strAnimBackward;
    int m_nNounGender = 0, m_nNounNumber = 0, m_nLeaderGender = 0;
    int m_nCultureEntry = 0, m_nFavoriteEntry = 0, m_nShunnedEntry = 0;
    int m_nDefaultColor = 0, m_nAlternateColor = 0;
    int m_nAggression = 0;
    int m_anFreeTechEntries[4] = {};
    int m_anTraits[6] = {};
    int m_anGovernor[7] = {};
    int m_anNever[15] = {};
    int m_anOften[15] = {};
    CStringArrayEx m_astrCityNames, m_astrGreatLeaders;

protected:
    void ResetMirrors() override;
    void OnRecordAppended(int nIndex) override;
    void OnRecordRemoved(int nIndex) override;
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;

private:
    void OnBuildsCheck(bool bNever);

    int m_nAnimEra = -1;
    int m_nBarbarian = 0;

    const GameInfo* FetchGameInfo() const;
    LRESULT FillRaces(UINT nMessage, CMessageData& data) const;
    void OnRecordDeletedOf(DWORD dwFourCC, int nDeleted);

    COrv3EditDoc* m_pDocument = nullptr;
};
