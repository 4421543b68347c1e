#pragma once
// CPropPageRaces: the races page ("RACE"). For now a plain list: its records are read and
// written as they are, so a scenario keeps them; the page's own rules come with its editing.
#include "gamedata/race.h"
#include "ruleseditor/rules_list_page.h"

class COrv3EditDoc;

class CPropPageRaces : public CRulesListPage<Race>
{
public:
    DWORD GetTag() const override { return FOURCC_RACE; }
    // The sheet hands it the document right after the page's OnNewDocument.
    void SetDocument(COrv3EditDoc* pDoc) { m_pDocument = pDoc; }

protected:
    COrv3EditDoc* m_pDocument = nullptr;
};
