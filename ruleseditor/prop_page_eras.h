#pragma once
// CPropPageEras: the eras page ("ERAS"). For now a plain list: its records are read and
// written as they are, so a scenario keeps them; the page's own rules come with its editing.
#include "gamedata/era.h"
#include "ruleseditor/rules_list_page.h"

class CPropPageEras : public CRulesListPage<Era>
{
public:
    DWORD GetTag() const override { return FOURCC_ERAS; }
};
