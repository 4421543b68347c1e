/*
 * Owns the sixteen rules pages and runs them as one part of the document. Loading and saving go
 * section by section, with kSections linking a file tag to its chunk bit and page; once sections
 * are read, the pages settle the references between their records. Messages pass through the pages
 * in kQueryOrder and then on to the document. A showing of the window is one undo step: DoModal
 * opens it, OnChanged notes edits, and DestroyWindow closes it.
 */
#include "ruleseditor/sheet/prop_sheet_rules.h"

#include "editor/document/message_data.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/sibling_messages.h"
#include "editor/document/undo_step.h"
#include "framework/core/section_framing.h"
#include "gamedata/mapconstants.h"

namespace {

using Page = CPropSheetRules::EPropertyPages;
using Chunk = CScenarioChunk;

constexpr UINT IDS_UNDO_EDIT_RULES = 1792;  // "Edit Rules"

// The order of the file: "TFRM" comes before "TERR" although its bit is the higher one.
constexpr CPropSheetRules::SSection kSections[] = {
    {FOURCC_BLDG, Chunk::SUBCHUNK_BLDG, CPropSheetRules::PAGE_BUILDINGS, "Improvements and Wonders"},
    {FOURCC_CTZN, Chunk::SUBCHUNK_CTZN, CPropSheetRules::PAGE_CITIZENS, "Citizens"},
    {FOURCC_CULT, Chunk::SUBCHUNK_CULT, CPropSheetRules::PAGE_CULTURE, "Culture"},
    {FOURCC_DIFF, Chunk::SUBCHUNK_DIFF, CPropSheetRules::PAGE_DIFFICULTY, "Difficulty Levels"},
    {FOURCC_ERAS, Chunk::SUBCHUNK_ERAS, CPropSheetRules::PAGE_ERAS, "Eras"},
    {FOURCC_ESPN, Chunk::SUBCHUNK_ESPN, CPropSheetRules::PAGE_ESPIONAGE, "Diplomats and Spies"},
    {FOURCC_EXPR, Chunk::SUBCHUNK_EXPR, CPropSheetRules::PAGE_EXPERIENCE, "Combat Experience"},
    {FOURCC_GOOD, Chunk::SUBCHUNK_GOOD, CPropSheetRules::PAGE_GOODS, "Natural Resources"},
    {FOURCC_GOVT, Chunk::SUBCHUNK_GOVT, CPropSheetRules::PAGE_GOVERNMENT, "Governments"},
    {FOURCC_RULE, Chunk::SUBCHUNK_RULE, CPropSheetRules::PAGE_BASIC_RULES, "General Settings"},
    {FOURCC_PRTO, Chunk::SUBCHUNK_PRTO, CPropSheetRules::PAGE_UNITS, "Units"},
    {FOURCC_RACE, Chunk::SUBCHUNK_RACE, CPropSheetRules::PAGE_RACES, "Orvantias"},
    {FOURCC_TECH, Chunk::SUBCHUNK_TECH, CPropSheetRules::PAGE_TECHS, "Orvantia Advances"},
    {FOURCC_TFRM, Chunk::SUBCHUNK_TFRM, CPropSheetRules::PAGE_TERRAFORM, "Worker Jobs"},
    {FOURCC_TERR, Chunk::SUBCHUNK_TERR, CPropSheetRules::PAGE_TERRAIN, "Terrain"},
    {FOURCC_WSIZ, Chunk::SUBCHUNK_WSIZ, CPropSheetRules::PAGE_WORLD_SIZE, "World Sizes"},
};

// The order in which pages are created, settled and asked. The first page with a non-zero answer
// ends a query, so moving an entry can change who answers.
constexpr Page kQueryOrder[] = {
    CPropSheetRules::PAGE_BUILDINGS, CPropSheetRules::PAGE_CITIZENS,   CPropSheetRules::PAGE_CULTURE,
    CPropSheetRules::PAGE_DIFFICULTY, CPropSheetRules::PAGE_ERAS,      CPropSheetRules::PAGE_ESPIONAGE,
    CPropSheetRules::PAGE_EXPERIENCE, CPropSheetRules::PAGE_GOODS,     CPropSheetRules::PAGE_GOVERNMENT,
    CPropSheetRules::PAGE_BASIC_RULES, CPropSheetRules::PAGE_UNITS,    CPropSheetRules::PAGE_RACES,
    CPropSheetRules::PAGE_TECHS,      CPropSheetRules::PAGE_TERRAFORM, CPropSheetRules::PAGE_TERRAIN,
    CPropSheetRules::PAGE_WORLD_SIZE,
};

// Gives null for a tag that is not a rules section, which Load uses to find where its part of the
// file ends.
const CPropSheetRules::SSection* FindSection(DWORD dwTag)
{
    for (const CPropSheetRules::SSection& section : kSections)
        if (section.dwTag == dwTag)
            return &section;
    return nullptr;
}

}  // namespace

std::span<const CPropSheetRules::SSection> CPropSheetRules::Sections()
{
    return kSections;
}

std::span<const CPropSheetRules::EPropertyPages> CPropSheetRules::QueryOrder()
{
    return kQueryOrder;
}

CPropSheetRules::CPropSheetRules(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    Init();
}

CPropSheetRules::~CPropSheetRules() = default;

// The document is unknown until SetDocument, so the code that uses the pointer for queries, change
// marks and undo checks it for null.
void CPropSheetRules::Init()
{
    m_pDocument = nullptr;
    AddPropertyPages();
}

void CPropSheetRules::AddPropertyPages()
{
    // A page's place here is its index in the sheet, and GetRulesPage looks pages up by
    // EPropertyPages value. The two orders must agree, or a section would be read into the wrong
    // page.
    CRulesPage* const apPages[NUM_PAGES] = {
        &m_pageCitizens, &m_pageRaces,       &m_pageTechs,     &m_pageExperience, &m_pageCulture,  &m_pageDifficulty,
        &m_pageEspionage, &m_pageEras,       &m_pageBasicRules, &m_pageGovernment, &m_pageBuildings, &m_pageGoods,
        &m_pageTerrain,  &m_pageUnits,       &m_pageTerraform, &m_pageWorldSize,
    };
    for (CRulesPage* pPage : apPages)
        AddPage(pPage);
    ClearLoaded();
    m_eCurrentPage = PAGE_NONE;
}

// The cast is unchecked and holds because AddPropertyPages adds nothing but CRulesPage objects.
CRulesPage* CPropSheetRules::GetRulesPage(int nPage)
{
    return static_cast<CRulesPage*>(GetPage(nPage));
}

CRulesPage* CPropSheetRules::GetPageOfTag(DWORD dwTag)
{
    const SSection* pSection = FindSection(dwTag);
    return pSection ? GetRulesPage(pSection->ePage) : nullptr;
}

void CPropSheetRules::SetDocument(COrv3EditDoc* pDoc)
{
    ASSERT(pDoc != nullptr);
    m_pDocument = pDoc;
}

void CPropSheetRules::SetCurrentPage(int nPage)
{
    m_eCurrentPage = nPage;
}

// Stops at the first page that fails and returns its result; pages later in kQueryOrder are then
// not reset.
BOOL CPropSheetRules::OnNewDocument()
{
    BOOL bResult = TRUE;
    for (EPropertyPages ePage : kQueryOrder)
    {
        bResult = GetRulesPage(ePage)->OnNewDocument();
        // The races page fetches the game settings through the document, so it gets the pointer as
        // soon as its own reset is done.
        if (ePage == PAGE_RACES)
            m_pageRaces.SetDocument(m_pDocument);
        if (!bResult)
            break;
    }
    return bResult;
}

void CPropSheetRules::Save(CStdioFile& file, const CScenarioChunk& chunk)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return;
    // References are settled in all pages before the first section is written, since a record in
    // one section may refer to a list saved in another. With no rules section to save, nothing is
    // settled.
    if (chunk.getSubChunkFlags(CScenarioChunk::CHUNK_RULES) != 0)
        SettleAfterLoad(true);
    // Sections go out in table order, and those whose bit the chunk lacks are skipped.
    for (const SSection& section : kSections)
        if (chunk.hasSubChunkFlags(CScenarioChunk::CHUNK_RULES, section.dwBit))
            // A short write leaves the stream's error mark, which the file's close reports.
            GetRulesPage(section.ePage)->Save(file);
}

// Reads sections for as long as the next tag is a rules section the chunk asks for, in whatever
// order the file has them. It returns END when no tag can be read, DECLINED at a tag that is not
// its own, and CORRUPT when a page refuses its section. Only the first two settle references;
// after CORRUPT the reason is in m_strLoadError.
ESectionLoad CPropSheetRules::Load(CStdioFile& file, const CScenarioChunk& chunk, const ScenarioVersionInfo* pVersion)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return SECTIONLOAD_END;
    m_strLoadError.Empty();
    ESectionLoad eResult = SECTIONLOAD_END;
    for (;;)
    {
        uint32_t dwTag = 0;
        // The tag is only peeked at, so a declined section is still whole for whoever reads next,
        // and an accepted one is read by its page from the tag on.
        if (!SectionPeekTag(file, dwTag))
        {
            eResult = SECTIONLOAD_END;
            break;
        }
        const SSection* pSection = FindSection(dwTag);
        if (pSection == nullptr || !chunk.hasSubChunkFlags(CScenarioChunk::CHUNK_RULES, pSection->dwBit))
        {
            eResult = SECTIONLOAD_DECLINED;
            break;
        }
        CRulesPage* pPage = GetRulesPage(pSection->ePage);
        if (!pPage->Load(file, pVersion))
        {
            // A refusal that gave no reason came from a record reader.
            ESectionFault eFault = pPage->TakeLoadFault();
            if (eFault == SECTIONFAULT_NONE)
                eFault = SECTIONFAULT_BAD_RECORD;
            // The tag's first letter is in its low byte, so shifts of 0, 8, 16 and 24 spell it in
            // reading order; the fifth element ends the string.
            const char szTag[5] = {char(dwTag), char(dwTag >> 8), char(dwTag >> 16), char(dwTag >> 24), '\0'};
            m_strLoadError.Format("the %s section (%s) %s", pSection->pszPane, szTag, SectionFaultText(eFault));
            TRACE("Rules: %s; the file is refused\n", static_cast<const char*>(m_strLoadError));
            return SECTIONLOAD_CORRUPT;
        }
        // Set only after the page accepted the section, so Loaded never reports one that was
        // refused.
        SetLoaded(pSection->dwBit);
    }
    // Later sections may still change what the records refer to: only what loses nothing now.
    SettleAfterLoad(false);
    return eResult;
}

// Every section has been read by now, so the pages may also settle what the earlier pass in Load
// had to leave.
void CPropSheetRules::OnLoadFinished()
{
    SettleAfterLoad(true);
}

void CPropSheetRules::SettleAfterLoad(bool bWholeFile)
{
    for (EPropertyPages ePage : kQueryOrder)
        GetRulesPage(ePage)->SettleReferences(bWholeFile);
}

BOOL CPropSheetRules::Loaded(DWORD dwFlags) const
{
    return m_Loaded.hasSubChunkFlags(CScenarioChunk::CHUNK_RULES, dwFlags);
}

void CPropSheetRules::SetLoaded(DWORD dwFlags)
{
    // The old flags are joined in because the call sets the whole word; without them each section
    // would wipe out the ones loaded before it.
    m_Loaded.setSubChunkFlags(CScenarioChunk::CHUNK_RULES,
                              m_Loaded.getSubChunkFlags(CScenarioChunk::CHUNK_RULES) | dwFlags);
}

void CPropSheetRules::ClearLoaded()
{
    m_Loaded.setAll(0);
}

LRESULT CPropSheetRules::OnQuerySiblings(UINT nMessage, LPARAM lParam)
{
    // A non-zero answer stops the round. A page that only reacts to an announcement therefore has
    // to return 0, or the pages after it never hear of it.
    for (EPropertyPages ePage : kQueryOrder)
        if (LRESULT lAnswer = GetRulesPage(ePage)->OnQuerySiblings(nMessage, lParam))
            return lAnswer;
    return 0;
}

// The sheet's own pages come first, and the document is asked only if none of them answers. The
// CHUNK_RULES argument tells the document which part the question comes from.
LRESULT CPropSheetRules::QuerySiblings(UINT nMessage, LPARAM lParam)
{
    if (LRESULT lAnswer = OnQuerySiblings(nMessage, lParam))
        return lAnswer;
    // Before SetDocument there is nobody else to ask.
    if (m_pDocument == nullptr)
        return 0;
    return m_pDocument->QuerySiblings(nMessage, lParam, CScenarioChunk::CHUNK_RULES);
}

// Marks the document's rules chunk as modified at once, while m_bChanged waits for the end of the
// showing, where it decides whether the undo step counts.
LRESULT CPropSheetRules::OnChanged(UINT, LPARAM)
{
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(CScenarioChunk::CHUNKFLAG_RULES, TRUE);
    m_bChanged = TRUE;
    return 1;
}

// Order matters: the undo step is made before the window opens, so it starts from the state before
// any edit, and m_bClosed is cleared so that DestroyWindow does its closing work once for this
// showing.
int CPropSheetRules::DoModal()
{
    // What the pages reported before this showing is no part of its step.
    m_bChanged = FALSE;
    if (m_pDocument != nullptr)
        m_pUndoStep = std::make_unique<CUndoStep>(*m_pDocument, IDS_UNDO_EDIT_RULES);
    m_bClosed = false;
    CPropertySheet::DoModal();
    // Without the rules window the run ends at once; the showing still ends as one does.
    if (!m_bClosed)
        DestroyWindow();
    return 1;
}

BOOL CPropSheetRules::OnInitDialog()
{
    CPropertySheet::OnInitDialog();
    // A remembered index outside the pages falls back to the first page.
    if (m_eCurrentPage < 0 || m_eCurrentPage >= NUM_PAGES)
        m_eCurrentPage = 0;
    SetActivePage(m_eCurrentPage);
    // Cleared again after the page is activated, so that filling its controls does not count as an
    // edit.
    m_bChanged = FALSE;
    return TRUE;
}

void CPropSheetRules::OnOK()
{
    // Leaving the active page first lets it take over what is still in its controls; the base
    // class then ends the dialog.
    if (CPropertyPage* pPage = GetActivePage())
        pPage->OnKillActive();
    CPropertySheet::OnOK();
}

BOOL CPropSheetRules::DestroyWindow()
{
    // The closing work below runs once per showing. A second call, such as the one DoModal would
    // otherwise make, goes straight to the base class.
    if (m_bClosed)
        return CPropertySheet::DestroyWindow();
    m_bClosed = true;
    // Remembered so that the next showing opens on the same page.
    if (GetActivePage() != nullptr)
        SetCurrentPage(GetActiveIndex());
    CMessageData data;
    data.SetData(FOURCC_GOOD, static_cast<LPARAM>(TRUE), -1);
    // Sent while the undo step is still open, so a change that a page reports in answer to it sets
    // m_bChanged in time for the check below.
    QuerySiblings(SIBMSG_VALIDATEGOODS, reinterpret_cast<LPARAM>(&data));
    // A step without this mark belongs to a showing in which nothing was reported as changed.
    if (m_pUndoStep && m_bChanged)
        m_pUndoStep->MarkChanged();
    // Destroying the step ends it, so the mark has to be set before this.
    m_pUndoStep.reset();
    m_bChanged = FALSE;
    return CPropertySheet::DestroyWindow();
}
