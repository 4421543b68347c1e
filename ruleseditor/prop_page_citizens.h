#pragma once
// CPropPageCitizens: the citizen types page ("CTZN"). Each type may require an advance; at most
// one type is meant to be the default (a file may flag several, and they stay flagged).
#include "gamedata/citizentype.h"
#include "ruleseditor/rules_edit_list_page.h"

class CPropPageCitizens : public CRulesEditListPage<CitizenType>
{
public:
    DWORD GetTag() const override { return FOURCC_CTZN; }

    // The first citizen type other than nExcept flagged as the default, or -1.
    int FindDefault(int nExcept) const;

protected:
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;
};
