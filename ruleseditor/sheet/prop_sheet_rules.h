#pragma once
// CPropSheetRules: the rules property sheet and the owner of every rules record of the document.
// It holds the sixteen pages, resets them for a new document, saves and loads the rules sections
// on the document's behalf, remembers which sections a load found, routes the pages' sibling
// queries (the pages in the query order, then the document), turns the pages' change reports
// into the document's rules-modified bit, and holds the "Edit Rules" undo step of each showing:
// opened before the window comes up, kept when a page reported a change and dropped otherwise,
// once, whichever way the showing ends.
#include <memory>
#include <span>

#include "editor/document/rules_part.h"
#include "editor/document/scenario_chunk.h"
#include "framework/ui/property_sheet.h"
#include "ruleseditor/panes/advances/advances_page.h"
#include "ruleseditor/panes/citizens/citizens_page.h"
#include "ruleseditor/panes/culture/culture_page.h"
#include "ruleseditor/panes/difficulty/difficulty_page.h"
#include "ruleseditor/panes/eras/eras_page.h"
#include "ruleseditor/panes/espionage/espionage_page.h"
#include "ruleseditor/panes/experience/experience_page.h"
#include "ruleseditor/panes/general_settings/general_settings_page.h"
#include "ruleseditor/panes/goods/goods_page.h"
#include "ruleseditor/panes/governments/governments_page.h"
#include "ruleseditor/panes/improvements/improvements_page.h"
#include "ruleseditor/panes/races/races_page.h"
#include "ruleseditor/panes/terrain/terrain_page.h"
#include "ruleseditor/panes/units/units_page.h"
#include "ruleseditor/panes/worker_jobs/worker_jobs_page.h"
#include "ruleseditor/panes/world_sizes/world_sizes_page.h"

class CUndoStep;

class CPropSheetRules : public CPropertySheet, public CRulesPart
{
public:
    // The pages in the order they are added to the sheet (the rules window's pane order).
    enum EPropertyPages : int
    {
        PAGE_NONE = -1,
        PAGE_CITIZENS = 0,
        PAGE_RACES,
        PAGE_TECHS,
        PAGE_EXPERIENCE,
        PAGE_CULTURE,
        PAGE_DIFFICULTY,
        PAGE_ESPIONAGE,
        PAGE_ERAS,
        PAGE_BASIC_RULES,
        PAGE_GOVERNMENT,
        PAGE_BUILDINGS,
        PAGE_GOODS,
        PAGE_TERRAIN,
        PAGE_UNITS,
        PAGE_TERRAFORM,
        PAGE_WORLD_SIZE,
        NUM_PAGES
    };

    // One rules section: its tag, its bit in word 0 of a CScenarioChunk, its page, and the name
    // of the page's pane in the rules window (which names the section to the user).
    struct SSection
    {
        DWORD dwTag;
        DWORD dwBit;
        EPropertyPages ePage;
        const char* pszPane;
    };
    // The sections in the order Save writes them.
    static std::span<const SSection> Sections();
    // The pages in the order they are offered a new document and a sibling query.
    static std::span<const EPropertyPages> QueryOrder();

    // (window id, parent, first page): the rules window's id; the other two are not used.
    CPropSheetRules(UINT nIDCaption = 274, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropSheetRules() override;

    // The page of a sheet page number, or null.
    CRulesPage* GetRulesPage(int nPage);
    CRulesPage* GetPageOfTag(DWORD dwTag);

    // --- CRulesPart
    void SetDocument(COrv3EditDoc* pDoc) override;
    BOOL OnNewDocument() override;
    void Save(CStdioFile& file, const CScenarioChunk& chunk) override;
    ESectionLoad Load(CStdioFile& file, const CScenarioChunk& chunk, const ScenarioVersionInfo* pVersion) override;
    void OnLoadFinished() override;
    CString LoadError() const override { return m_strLoadError; }
    BOOL Loaded(DWORD dwFlags) const override;
    void SetLoaded(DWORD dwFlags) override;
    void ClearLoaded() override;
    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam) override;
    void SetCurrentPage(int nPage) override;
    int DoModal() override;

    int GetCurrentPage() const { return m_eCurrentPage; }
    // A page's query: the pages first, then the document's other parts.
    LRESULT QuerySiblings(UINT nMessage, LPARAM lParam) override;
    // A page's change report: the document's rules part is modified; 1.
    LRESULT OnChanged(UINT, LPARAM);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The close routine at the end of a showing; it ends the showing's undo step.
    BOOL DestroyWindow() override;

    // The pages, in the sheet's member order.
    CPropPageBasicRules m_pageBasicRules;
    CPropPageBuildings m_pageBuildings;
    CPropPageCitizens m_pageCitizens;
    CPropPageCulture m_pageCulture;
    CPropPageDifficulty m_pageDifficulty;
    CPropPageEras m_pageEras;
    CPropPageEspionage m_pageEspionage;
    CPropPageExperience m_pageExperience;
    CPropPageGoods m_pageGoods;
    CPropPageGovernment m_pageGovernment;
    CPropPageRaces m_pageRaces;
    CPropPageTechs m_pageTechs;
    CPropPageTerraform m_pageTerraform;
    CPropPageTerrain m_pageTerrain;
    CPropPageUnits m_pageUnits;
    CPropPageWorldSize m_pageWorldSize;

private:
    void Init();
    void AddPropertyPages();
    // Brings references between sections into step once the records they name are all there.
    void SettleAfterLoad(bool bWholeFile);

    BOOL m_bChanged = FALSE;
    COrv3EditDoc* m_pDocument = nullptr;
    // The showing's undo step, from DoModal until the window's close routine; a sheet that goes
    // with its document while the window is up ends it as it goes.
    std::unique_ptr<CUndoStep> m_pUndoStep;
    CScenarioChunk m_Loaded;
    CString m_strLoadError;
    int m_eCurrentPage = PAGE_NONE;
    bool m_bClosed = true;
};
