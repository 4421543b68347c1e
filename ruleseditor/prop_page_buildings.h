#pragma once
// CPropPageBuildings: the improvements and wonders page ("BLDG"). For now a plain list: its records are read and
// written as they are, so a scenario keeps them; the page's own rules come with its editing.
#include "gamedata/building.h"
#include "ruleseditor/rules_list_page.h"

class CPropPageBuildings : public CRulesListPage<Building>
{
public:
    DWORD GetTag() const override { return FOURCC_BLDG; }
};
