#include "editor/document/undo_manager.h"

#include <string>

#include "framework/core/diagnostics.h"
#include "framework/core/exceptions.h"
#include "framework/core/file.h"
#include "framework/core/shims.h"
#include "platform/cocoa/nsfilemanager.h"

namespace {

// The snapshot files sit in their folder: joined with '/' in a system path (where '\\' would be
// part of the name) and with '\\' in one of the program's own relative paths.
char separatorAfter(const CString& strFolder)
{
    return !strFolder.IsEmpty() && strFolder[0] == '/' ? '/' : '\\';
}

bool folderExists(const CString& strFolder)
{
    bool bIsDirectory = false;
    return NSFileManager::defaultManager()->fileExistsAtPath(std::string(AfxSlashPath(strFolder)), &bIsDirectory) &&
           bIsDirectory;
}

// The snapshots are the program's own; the system is asked to keep them out of the user's sight.
void askForHidden(const CString& strPath)
{
    CFileStatus status;
    CFile::GetStatus(strPath, status);
    status.m_attribute |= CFile::hidden;
    CFile::SetStatus(strPath, status);
}

void removeIfPresent(const CString& strPath)
{
    CFileStatus status;
    if (!strPath.IsEmpty() && CFile::GetStatus(strPath, status))
        CFile::Remove(strPath);
}

void reportAndDelete(CException* pException)
{
    pException->ReportError(MB_OK | MB_ICONSTOP);
    pException->Delete();
}

}  // namespace

CUndoManager::CUndoManager() : m_nRedoCount(0), m_nUndoCount(0), m_bPreparedNothing(false) {}

CUndoManager::~CUndoManager()
{
    if (m_strTempFolder.IsEmpty())
        return;
    ResetUndo();
    ResetRedo();
    if (folderExists(m_strTempFolder))
        RemoveDirectory(m_strTempFolder);
}

void CUndoManager::SetTempFolder(const CString& strFolder)
{
    if (!AFX_CHECK(!strFolder.IsEmpty()))
        return;
    m_strTempFolder = strFolder;
    EnsureTempFolder();
}

bool CUndoManager::EnsureTempFolder() const
{
    if (m_strTempFolder.IsEmpty())
        return false;
    if (folderExists(m_strTempFolder))
        return true;
    if (!CreateDirectory(m_strTempFolder))
        return false;
    askForHidden(m_strTempFolder);
    return true;
}

void CUndoManager::Init()
{
    ResetUndo();
    ResetRedo();
    m_arRedoLabels.RemoveAll();
    m_arUndoLabels.RemoveAll();
    m_bPreparedNothing = false;
}

CString CUndoManager::BuildUndoFilename(DWORD n) const
{
    CString strPath;
    if (AFX_CHECK(!m_strTempFolder.IsEmpty()))
        strPath.Format("%s%cundo%u.tmp", static_cast<const char*>(m_strTempFolder), separatorAfter(m_strTempFolder), n);
    return strPath;
}

CString CUndoManager::BuildSnapshotFilename(const char* lpszName) const
{
    CString strPath;
    if (!m_strTempFolder.IsEmpty())
        strPath.Format("%s%c%s", static_cast<const char*>(m_strTempFolder), separatorAfter(m_strTempFolder), lpszName);
    return strPath;
}

CString CUndoManager::BuildRedoFilename(DWORD n) const
{
    CString strPath;
    if (AFX_CHECK(!m_strTempFolder.IsEmpty()))
        strPath.Format("%s%credo%u.tmp", static_cast<const char*>(m_strTempFolder), separatorAfter(m_strTempFolder), n);
    return strPath;
}

bool CUndoManager::WriteSnapshot(const CString& strPath)
{
    // Without a folder the name would land in the root folder.
    if (strPath.IsEmpty())
        return false;
    // Save reports a folder it cannot write into.
    EnsureTempFolder();
    removeIfPresent(strPath);

    BOOL bSaved = FALSE;
    try
    {
        bSaved = Save(strPath);
    }
    catch (CException* pException)
    {
        reportAndDelete(pException);
        bSaved = FALSE;
    }

    CFileStatus status;
    if (bSaved && CFile::GetStatus(strPath, status))
    {
        askForHidden(strPath);
        return true;
    }
    // Part of a snapshot must never be taken for one.
    removeIfPresent(strPath);
    return false;
}

bool CUndoManager::ReadSnapshot(const CString& strPath)
{
    if (strPath.IsEmpty())
        return false;
    try
    {
        return Load(strPath) != FALSE;
    }
    catch (CException* pException)
    {
        reportAndDelete(pException);
        return false;
    }
}

bool CUndoManager::PushUndo(const CString& strLabel)
{
    if (!WriteSnapshot(BuildUndoFilename(static_cast<DWORD>(m_nUndoCount))))
        return false;
    m_arUndoLabels.Add(strLabel);
    ++m_nUndoCount;
    return true;
}

BOOL CUndoManager::PrepareUndo(const CString& strLabel, bool bDropRedo)
{
    if (bDropRedo)
        CommitUndo();
    const bool bRecorded = PushUndo(strLabel);
    m_bPreparedNothing = !bRecorded;
    return bRecorded ? TRUE : FALSE;
}

BOOL CUndoManager::PrepareUndo(UINT nLabelID, bool bDropRedo)
{
    CString strLabel;
    strLabel.LoadString(nLabelID);
    return PrepareUndo(strLabel, bDropRedo);
}

void CUndoManager::CommitUndo()
{
    ResetRedo();
    m_bPreparedNothing = false;
}

void CUndoManager::DiscardUndo()
{
    if (m_bPreparedNothing)
    {
        m_bPreparedNothing = false;
        return;
    }
    PopUndo();
}

void CUndoManager::PopUndo()
{
    if (m_nUndoCount <= 0)
        return;
    --m_nUndoCount;
    if (!m_arUndoLabels.IsEmpty())
        m_arUndoLabels.RemoveAt(m_arUndoLabels.GetUpperBound());
    removeIfPresent(BuildUndoFilename(static_cast<DWORD>(m_nUndoCount)));
}

BOOL CUndoManager::PrepareRedo(const CString& strLabel)
{
    if (!WriteSnapshot(BuildRedoFilename(static_cast<DWORD>(m_nRedoCount))))
        return FALSE;
    m_arRedoLabels.Add(strLabel);
    ++m_nRedoCount;
    return TRUE;
}

void CUndoManager::DiscardRedo()
{
    PopRedo();
}

void CUndoManager::PopRedo()
{
    if (m_nRedoCount <= 0)
        return;
    --m_nRedoCount;
    if (!m_arRedoLabels.IsEmpty())
        m_arRedoLabels.RemoveAt(m_arRedoLabels.GetUpperBound());
    removeIfPresent(BuildRedoFilename(static_cast<DWORD>(m_nRedoCount)));
}

void CUndoManager::ResetUndo()
{
    while (m_nUndoCount > 0)
        PopUndo();
}

void CUndoManager::ResetRedo()
{
    while (m_nRedoCount > 0)
        PopRedo();
}

BOOL CUndoManager::Undo()
{
    m_bPreparedNothing = false;
    if (!AFX_CHECK(m_nUndoCount > 0))
        return FALSE;

    // Loading over the present state is safe only once it can be given back.
    if (!PrepareRedo(m_arUndoLabels.GetAt(m_arUndoLabels.GetUpperBound())))
        return FALSE;

    const bool bLoaded = ReadSnapshot(BuildUndoFilename(static_cast<DWORD>(m_nUndoCount - 1)));
    // The step goes either way: a snapshot that cannot be read never will be.
    PopUndo();
    if (!bLoaded)
    {
        // A failed load may have changed part of the document: put back what was there. The
        // redo step stays as the way back when even that fails.
        if (ReadSnapshot(BuildRedoFilename(static_cast<DWORD>(m_nRedoCount - 1))))
            PopRedo();
        return FALSE;
    }
    OnUndo();
    return TRUE;
}

BOOL CUndoManager::Redo()
{
    m_bPreparedNothing = false;
    if (!AFX_CHECK(m_nRedoCount > 0))
        return FALSE;

    if (!PushUndo(m_arRedoLabels.GetAt(m_arRedoLabels.GetUpperBound())))
        return FALSE;

    const bool bLoaded = ReadSnapshot(BuildRedoFilename(static_cast<DWORD>(m_nRedoCount - 1)));
    PopRedo();
    if (!bLoaded)
    {
        if (ReadSnapshot(BuildUndoFilename(static_cast<DWORD>(m_nUndoCount - 1))))
            PopUndo();
        return FALSE;
    }
    OnRedo();
    return TRUE;
}
