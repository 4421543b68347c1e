#pragma once
// CPropPageTechs: the advances page ("TECH"). For now a plain list: its records are read and
// written as they are, so a scenario keeps them; the page's own rules come with its editing.
#include "gamedata/tech.h"
#include "ruleseditor/rules_list_page.h"

class CPropPageTechs : public CRulesListPage<Tech>
{
public:
    DWORD GetTag() const override { return FOURCC_TECH; }
};
