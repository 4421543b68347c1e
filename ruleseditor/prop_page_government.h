#pragma once
// CPropPageGovernment: the governments page ("GOVT"). For now a plain list: its records are read and
// written as they are, so a scenario keeps them; the page's own rules come with its editing.
#include "gamedata/governmenttype.h"
#include "ruleseditor/rules_list_page.h"

class CPropPageGovernment : public CRulesListPage<GovernmentType>
{
public:
    DWORD GetTag() const override { return FOURCC_GOVT; }
};
