#pragma once
// CPropPageGoods: the goods page ("GOOD"). For now a plain list: its records are read and
// written as they are, so a scenario keeps them; the page's own rules come with its editing.
#include "gamedata/good.h"
#include "ruleseditor/rules_list_page.h"

class CPropPageGoods : public CRulesListPage<Good>
{
public:
    DWORD GetTag() const override { return FOURCC_GOOD; }
};
