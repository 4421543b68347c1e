#pragma once
// CPropPageCulture: the cultural opinions page ("CULT"), whose section carries the default-ratio
// value and index between its tag and its count. For now a plain list: its records and the two
// words are read and written as they are; the page's own rules come with its editing.
#include "gamedata/culturalopinion.h"
#include "ruleseditor/rules_list_page.h"

class CPropPageCulture : public CRulesListPage<CulturalOpinion>
{
public:
    DWORD GetTag() const override { return FOURCC_CULT; }

    BOOL OnNewDocument() override;

    int m_nDefaultRatioValue = 0;
    int m_nDefaultRatioIndex = -1;

protected:
    bool SaveSectionHead(FILE* pfiFile) override;
    bool LoadSectionHead(FILE* pfiFile) override;
};
