#pragma once
// CUndoStep: one pending undo step for the length of an edit that may or may not change the
// document (a stroke of the brush, a sheet's typing). It is opened with its label; the edit says
// when it changed something; the step is kept then and dropped otherwise, once, when End is
// called or the step goes out of scope, so no way out of the edit (an early return, an
// exception, an edit cut short by another command) leaves a step open under the next one.
#include <memory>

#include "framework/core/afx_string.h"
#include "framework/core/win_types.h"

class CAfxDrawingScope;
class CUndoManager;

class CUndoStep
{
public:
    enum class EFailureReport
    {
        AtOnce,
        // A snapshot that cannot be written is reported when the step ends, not in the middle
        // of a press of the mouse button.
        WhenEnded,
    };

    CUndoStep(CUndoManager& manager, const CString& strLabel, EFailureReport eReport = EFailureReport::AtOnce);
    // The label is the string-table entry nLabelID.
    CUndoStep(CUndoManager& manager, UINT nLabelID, EFailureReport eReport = EFailureReport::AtOnce);
    ~CUndoStep();
    CUndoStep(const CUndoStep&) = delete;
    CUndoStep& operator=(const CUndoStep&) = delete;

    void MarkChanged() { m_bChanged = true; }
    bool HasChanged() const { return m_bChanged; }
    bool IsOpen() const { return m_pManager != nullptr; }
    // The snapshot was taken: without one, undo cannot give the state back whatever the edit does.
    bool IsRecorded() const { return m_bRecorded; }
    // Keeps the step when the edit changed something and drops it otherwise; later calls do
    // nothing.
    void End();

private:
    CUndoManager* m_pManager;
    bool m_bChanged = false;
    bool m_bRecorded = false;
    std::unique_ptr<CAfxDrawingScope> m_pHeldReport;
};
