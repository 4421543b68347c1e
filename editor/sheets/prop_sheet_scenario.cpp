#include "editor/sheets/prop_sheet_scenario.h"

#include "editor/document/message_data.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/sibling_messages.h"
#include "editor/document/undo_step.h"
#include "editor/sheets/sheet_resource_ids.h"
#include "framework/core/diagnostics.h"

IMPLEMENT_DYNAMIC(CPropSheetScenario, CPropertySheet)

namespace
{
constexpr DWORD FOURCC_QSX = makeFourCC("QSX ");
}

CPropSheetScenario::CPropSheetScenario(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
    Init();
}

CPropSheetScenario::~CPropSheetScenario() = default;

void CPropSheetScenario::Init()
{
    m_bValid = FALSE;
    m_bModified = FALSE;
    m_pUndoStep.reset();
    m_bPlayersPage = FALSE;
    m_pDoc = nullptr;
}

void CPropSheetScenario::Init(COrv3EditDoc* pDoc)
{
    if (!AFX_CHECK(!m_bValid) || !AFX_CHECK(pDoc != nullptr))
        return;
    m_bValid = TRUE;
    m_pUndoStep.reset();
    m_pDoc = pDoc;
    AddPropertyPages();
    m_bModified = FALSE;
}

void CPropSheetScenario::AddPropertyPages()
{
    AddPage(&m_ScenarioPage);
    if (m_pDoc->CustomPlayerData())
    {
        AddPage(&m_PlayersPage);
        m_bPlayersPage = TRUE;
    }
    else
        RemovePage(SCENARIOPAGE_PLAYERS);
}

void CPropSheetScenario::OnOK()
{
    CPropertySheet::OnOK();
    EndUndoStep();
}

void CPropSheetScenario::OnCancel()
{
    CPropertySheet::OnCancel();
    EndUndoStep();
}

void CPropSheetScenario::EndUndoStep()
{
    m_pUndoStep.reset();
}

BOOL CPropSheetScenario::OnHasCustomPlayerData(UINT, LPARAM)
{
    return m_pDoc != nullptr && m_pDoc->CustomPlayerData();
}

BOOL CPropSheetScenario::OnHasMap(UINT, LPARAM)
{
    return m_pDoc != nullptr && m_pDoc->HasMap();
}

LRESULT CPropSheetScenario::OnPrepareUndo(UINT, LPARAM lParam)
{
    const auto* pData = reinterpret_cast<const CMessageData*>(lParam);
    if (!AFX_CHECK(pData != nullptr) || m_pDoc == nullptr || m_pUndoStep)
        return 1;
    // One snapshot per showing, labelled by the page that was shown first; whichever page then
    // stores a change keeps it. A snapshot that could not be taken is tried again by the next
    // page shown.
    if (pData->GetFourCC() == FOURCC_LEAD)
        m_pUndoStep = std::make_unique<CUndoStep>(*m_pDoc, IDS_UNDO_EDIT_PLAYERS);
    else if (pData->GetFourCC() == FOURCC_QSX)
        m_pUndoStep = std::make_unique<CUndoStep>(*m_pDoc, IDS_UNDO_EDIT_SCENARIO);
    if (m_pUndoStep && !m_pUndoStep->IsRecorded())
        m_pUndoStep.reset();
    return 1;
}

LRESULT CPropSheetScenario::OnModified(UINT, LPARAM lParam)
{
    const auto* pData = reinterpret_cast<const CMessageData*>(lParam);
    if (!AFX_CHECK(pData != nullptr) || m_pDoc == nullptr)
        return 1;
    if (pData->GetDataParm() != SHEET_CHANGE_STORED)
        return 1;  // nothing stored: the step is decided when the showing ends
    switch (pData->GetFourCC())
    {
    case FOURCC_LEAD:
        m_bModified = TRUE;
        m_pDoc->SetModifiedFlag(CScenarioChunk::CHUNKFLAG_PLAYERS, TRUE);
        break;
    case FOURCC_VERS:
        m_bModified = TRUE;
        m_pDoc->SetModifiedFlag(CScenarioChunk::CHUNKFLAG_VERSION, TRUE);
        break;
    case FOURCC_WMAP:
        m_bModified = TRUE;
        m_pDoc->SetModifiedFlag(m_pDoc->HasMap() ? CScenarioChunk::CHUNKFLAG_WORLD : CScenarioChunk::CHUNKFLAG_PLAYERS,
                                TRUE);
        break;
    case FOURCC_GAME:
        m_bModified = TRUE;
        m_pDoc->SetModifiedFlag(CScenarioChunk::CHUNKFLAG_PLAYERS, TRUE);
        break;
    default:
        // "QSX " reports that the scenario page stored its values; what it changed came as the
        // reports above, so an OK after typing a title back as it was leaves no step.
        return 1;
    }
    if (m_pUndoStep)
        m_pUndoStep->MarkChanged();
    return 1;
}

LRESULT CPropSheetScenario::OnQuerySiblings(UINT nMessage, LPARAM lParam)
{
    LRESULT answer = m_ScenarioPage.OnQuerySiblings(nMessage, lParam);
    // Only a page the sheet holds is asked: without customised players the players page has no
    // list to offer.
    if (!answer && m_bPlayersPage)
        answer = m_PlayersPage.OnQuerySiblings(nMessage, lParam);
    if (!answer && m_pDoc != nullptr)
        answer = m_pDoc->QuerySiblings(nMessage, lParam, CScenarioChunk::MAX_CHUNK_TYPES);
    return answer;
}
