#pragma once
// CPropPageCitizens: the citizen types page ("CTZN"). For now a plain list: its records are read and
// written as they are, so a scenario keeps them; the page's own rules come with its editing.
#include "gamedata/citizentype.h"
#include "ruleseditor/rules_list_page.h"

class CPropPageCitizens : public CRulesListPage<CitizenType>
{
public:
    DWORD GetTag() const override { return FOURCC_CTZN; }
};
