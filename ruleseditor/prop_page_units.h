#pragma once
// CPropPageUnits: the unit types page ("PRTO"). For now a plain list: its records are read and
// written as they are, so a scenario keeps them; the page's own rules come with its editing.
#include "gamedata/proto.h"
#include "ruleseditor/rules_list_page.h"

class CPropPageUnits : public CRulesListPage<Proto>
{
public:
    DWORD GetTag() const override { return FOURCC_PRTO; }
};
