#pragma once
// CPropPageBuildings: the improvements page ("BLDG"): city improvements, wonders and small
// wonders in one list. Improvements refer to advances, governments, goods, spaceship part types
// and to other improvements (three chains that must not loop: required, acts-as, continental
// acts-as); the page keeps every one of those references right when those lists change.
#include "gamedata/building.h"
#include "ruleseditor/rules_edit_list_page.h"

class CPropPageBuildings : public CRulesEditListPage<Building>
{
public:
    // The improvement-to-improvement chains.
    enum EChain
    {
        CHAIN_REQUIRED = 0,
        CHAIN_ACTS_AS,
        CHAIN_ACTS_AS_CONTINENTAL,
    };

    DWORD GetTag() const override { return FOURCC_BLDG; }

    // May improvement nCurrent take nChosen (-1 none) as the next link of the chain? A link back
    // to nCurrent is refused with its message (an OK alert). The walk reads the stored records,
    // ends at -1 or at a link outside the list, and takes at most as many steps as there are
    // improvements, so a loop stored elsewhere ends it.
    bool IsChainValid(EChain eChain, int nCurrent, int nChosen) const;

    static int GetChainLink(const Building& building, EChain eChain);

    // The improvement categories as the characteristics word holds them.
    enum ECategory
    {
        CATEGORY_IMPROVEMENT = 0,
        CATEGORY_WONDER,
        CATEGORY_SMALL_WONDER,
    };
    static ECategory GetCategory(const Building& building);

protected:
    void ApplyVersionFixUps(const ScenarioVersionInfo& version) override;
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;

private:
    void OnRecordDeletedOf(DWORD dwFourCC, int nDeleted);
};
