#pragma once
// CPropPageRaces: the races page ("RACE"). Besides its index every race carries an ID: ID 0 is
// the barbarian race, the others are numbered 1, 2, 3, ... in list order whenever a race is added
// or deleted. Races refer to advances (four free ones), governments (favourite, shunned) and,
// through their leader animation slots, to eras. The page lists the playable races from the
// scenario's game settings, which it fetches through its document.
#include "gamedata/race.h"
#include "ruleseditor/rules_edit_list_page.h"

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

protected:
    void OnRecordAppended(int nIndex) override;
    void OnRecordRemoved(int nIndex) override;
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;

private:
    const GameInfo* FetchGameInfo() const;
    LRESULT FillRaces(UINT nMessage, CMessageData& data) const;
    void OnRecordDeletedOf(DWORD dwFourCC, int nDeleted);

    COrv3EditDoc* m_pDocument = nullptr;
};
