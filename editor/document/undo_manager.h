#pragma once
// CUndoManager: undo and redo over whole-document snapshots. Before an edit the document is saved
// to "undo<n>.tmp" in the temporary folder; undoing saves the present state as "redo<n>.tmp" and
// loads the snapshot taken before the edit. The manager knows nothing of what it saves: the
// class built on it writes and reads the whole document and may act after an undo or a redo.
//
// A step is opened in one of three ways: committed at once (PrepareUndo(label, true), a command),
// pending until its owner decides (PrepareUndo(label, false), then CommitUndo when the edit
// changed something or DiscardUndo when it did not; the redo steps survive while it is pending),
// and by Redo. Each label travels with its step, from an undo step to the redo step that
// reverses it and back.
//
// A snapshot is a step only once it is whole: a snapshot that could not be written leaves no
// step and no file, and an undo or redo whose present state cannot be saved first is refused,
// so that no step ever throws away a state it cannot give back.
#include "framework/core/afx_string.h"
#include "framework/core/string_array.h"
#include "framework/core/win_types.h"

class CUndoManager
{
public:
    CUndoManager();

    // The folder of the snapshot files (the program's own path, with '\'); created when missing.
    void SetTempFolder(const CString& strFolder);
    const CString& GetTempFolder() const { return m_strTempFolder; }

    // Ends every undo and redo step, with its file.
    void Init();

    // Takes a snapshot of the present state as a new undo step; with bDropRedo every redo step
    // is dropped first. TRUE when the step was recorded.
    BOOL PrepareUndo(const CString& strLabel, bool bDropRedo);
    // The label is the string-table entry nLabelID.
    BOOL PrepareUndo(UINT nLabelID, bool bDropRedo);
    // Keeps the step just prepared: the redo steps go.
    void CommitUndo();
    // Drops the step just prepared. After a PrepareUndo that recorded nothing it drops nothing,
    // so an earlier step is never lost in its place.
    void DiscardUndo();

    BOOL CanUndo() const { return m_nUndoCount != 0; }
    BOOL CanRedo() const { return m_nRedoCount != 0; }
    // TRUE when the document now holds the state of the step. FALSE when there was no step, when
    // the present state could not be saved (the step stays, nothing changes), or when the step's
    // snapshot could not be read (the step is dropped and the present state put back).
    BOOL Undo();
    BOOL Redo();

    void ResetUndo();
    void ResetRedo();
    // The redo twins, used by Undo: the present state as a redo step with this label.
    BOOL PrepareRedo(const CString& strLabel);
    void DiscardRedo();

    // The snapshot path of step n: the folder, '\', "undo<n>.tmp" or "redo<n>.tmp". Empty when no
    // folder has been set (a failed check).
    CString BuildUndoFilename(DWORD n) const;
    CString BuildRedoFilename(DWORD n) const;

    int GetUndoCount() const { return m_nUndoCount; }
    int GetRedoCount() const { return m_nRedoCount; }
    // The label of step n, 0 the oldest; the top step is count - 1.
    CString GetUndoLabel(int n) const { return m_arUndoLabels.GetAt(n); }
    CString GetRedoLabel(int n) const { return m_arRedoLabels.GetAt(n); }

    // The whole document from or to a snapshot file. Each answers TRUE only when the whole file
    // was read or written, and reports its own failures to the user. The manager reports a
    // framework exception that escapes them.
    virtual BOOL Load(const CString& strPath) = 0;
    virtual BOOL Save(const CString& strPath) = 0;
    // Run after a successful redo and undo.
    virtual void OnRedo() {}
    virtual void OnUndo() {}

protected:
    // Removes every snapshot file and the folder with whatever is left in it. Not virtual, and
    // not public: the manager is a base of its document and is never deleted on its own.
    ~CUndoManager();

    CUndoManager(const CUndoManager&) = delete;
    CUndoManager& operator=(const CUndoManager&) = delete;

    CString m_strTempFolder;
    CStringArray m_arRedoLabels;  // oldest first
    CStringArray m_arUndoLabels;  // oldest first
    int m_nRedoCount;
    int m_nUndoCount;

    // A snapshot of the manager's own besides its steps', by name, in the folder.
    CString BuildSnapshotFilename(const char* lpszName) const;
    // Writes a whole snapshot at the path, or leaves no file there (the folder made again
    // when something removed it).
    bool WriteSnapshot(const CString& strPath);

private:
    bool EnsureTempFolder() const;
    bool ReadSnapshot(const CString& strPath);
    bool PushUndo(const CString& strLabel);
    void PopUndo();
    void PopRedo();

    // The last PrepareUndo recorded nothing; its DiscardUndo must leave the stack alone.
    bool m_bPreparedNothing;
};
