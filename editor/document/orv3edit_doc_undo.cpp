// The document's side of undo: the hooks after an undo and a redo (the way back to the state of
// the file last opened or saved), and the snapshot folder of this run.
#include <filesystem>
#include <string>
#include <system_error>

#include "editor/document/orv3edit_doc.h"
#include "editor/document/undo_run_folder.h"
#include "framework/core/trace.h"

namespace {
const char* const kUndoFolderName = "TempUndo";
}  // namespace

void COrv3EditDoc::OnUndo()
{
    m_bSavedBytesCurrent = false;
    // Back at the depth of the last open or save, with no edit made there since outside an undo
    // step: the document holds what its file holds.
    if (m_nCleanDepth >= 0 && GetUndoCount() == m_nCleanDepth)
    {
        m_nSavedBits = m_nModifiedBits;
        m_nModifiedBits = 0;
        CDocument::SetModifiedFlag(FALSE);
    }
    else
    {
        CDocument::SetModifiedFlag(TRUE);
    }
    // The snapshot replaced the map and the rules under the map view, which is in no view list.
    SyncViews();
}

void COrv3EditDoc::OnRedo()
{
    m_bSavedBytesCurrent = false;
    // Leaving the clean state: the parts that were modified count as modified again.
    if (!IsModified())
    {
        const BOOL bWasRestoring = m_bRestoring;
        m_bRestoring = TRUE;
        SetModifiedFlag(m_nSavedBits, TRUE);
        m_bRestoring = bWasRestoring;
    }
    SyncViews();
}

void COrv3EditDoc::MarkCleanState()
{
    m_nCleanDepth = GetUndoCount();
}

BOOL COrv3EditDoc::MakePrivateUndoFolder()
{
    if (!m_strPrivateFolder.IsEmpty())
        return TRUE;
    // One folder per run, readable by its user alone: two editors never share snapshots, and a
    // read-only installation still has undo.
    const std::string base = UndoRunFolder::Base();
    const std::string folder = UndoRunFolder::Make(base);
    if (folder.empty())
    {
        TRACE("Undo: no folder for the snapshots could be made under %s.\n", base.c_str());
        return FALSE;
    }
    m_strPrivateFolder = folder.c_str();
    const std::string strUndo = folder + "/" + kUndoFolderName;
    SetTempFolder(CString(strUndo.c_str()));
    return TRUE;
}

void COrv3EditDoc::RemovePrivateUndoFolder()
{
    if (m_strPrivateFolder.IsEmpty())
        return;
    // Only our own files: the snapshots the manager knows, then the folders, which must then be
    // empty (a folder holding anything else is left where it is).
    CUndoManager::Init();
    std::error_code ec;
    const std::string strFolder(m_strPrivateFolder);
    std::filesystem::remove(std::filesystem::path(strFolder) / kUndoFolderName, ec);
    UndoRunFolder::Release(strFolder);
    m_strPrivateFolder.Empty();
    // The manager's own clean-up has nothing left to remove.
    m_strTempFolder.Empty();
}
