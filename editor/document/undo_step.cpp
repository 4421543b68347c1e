#include "editor/document/undo_step.h"

#include "editor/document/undo_manager.h"
#include "framework/core/diagnostics.h"

namespace
{
CString LabelFromTable(UINT nLabelID)
{
    CString strLabel;
    strLabel.LoadString(nLabelID);
    return strLabel;
}
}  // namespace

CUndoStep::CUndoStep(CUndoManager& manager, const CString& strLabel, EFailureReport eReport) : m_pManager(&manager)
{
    if (eReport == EFailureReport::AtOnce)
    {
        m_bRecorded = m_pManager->PrepareUndo(strLabel, false) != FALSE;
        return;
    }
    // Alerts raised under a drawing scope wait for its end: the failed snapshot's report is
    // held with the step until the step ends.
    auto pScope = std::make_unique<CAfxDrawingScope>();
    m_bRecorded = m_pManager->PrepareUndo(strLabel, false) != FALSE;
    if (!m_bRecorded)
        m_pHeldReport = std::move(pScope);
}

CUndoStep::CUndoStep(CUndoManager& manager, UINT nLabelID, EFailureReport eReport)
    : CUndoStep(manager, LabelFromTable(nLabelID), eReport)
{
}

CUndoStep::~CUndoStep()
{
    End();
}

void CUndoStep::End()
{
    if (!m_pManager)
        return;
    CUndoManager* pManager = m_pManager;
    m_pManager = nullptr;
    if (m_bChanged)
        pManager->CommitUndo();
    else
        pManager->DiscardUndo();
    m_pHeldReport.reset();
}
