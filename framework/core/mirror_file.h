#pragma once
// CMirrorFile: the file a document opens and saves through. Saving never empties the user's
// file first: a file opened with modeCreate writes to a temporary file beside the target (while
// reporting the target's name and path), and only a complete, successfully closed write replaces
// the target, by renaming. An abandoned or failed write leaves the target as it was.
//
// The temporary has no name while it is written (O_TMPFILE): a save that is killed halfway
// leaves nothing behind, as the system frees a file nobody names. Only the complete file gets a
// name, just before the rename. Where the file system has no unnamed files the temporary is a
// hidden named file beside the target, as before. The new file keeps the old one's permissions,
// and its owner and group where the user may give them; the folder is synced after the rename,
// so that a crash then cannot bring back the old file.
#include "framework/core/afx_string.h"
#include "framework/core/exceptions.h"
#include "framework/core/file.h"

class CMirrorFile : public CFile {
public:
    CMirrorFile();
    ~CMirrorFile() override;  // an open temporary file is closed and deleted

    // With modeCreate: the target is not touched; a temporary file beside it is opened (readable
    // and writable as the flags ask), and the file reports the target's path and name. Without
    // it: CFile::Open of the path itself.
    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    void Write(const void* lpBuf, UINT nCount) override;
    // On a temporary file: closes it (a failed close throws, and the temporary is deleted);
    // then renames it over the target when something was written through it or the write was
    // marked complete (SetCommitOnClose), otherwise deletes it. A failed rename throws.
    void Close() override;
    // Closes and deletes a temporary file; the target stays as it was.
    void Abort() override;

    // Whether a temporary file is open for the target.
    BOOL IsMirroring() const { return m_bMirroring; }
    // The temporary's name: empty while it is unnamed.
    const CString& GetMirrorName() const { return m_strMirrorName; }
    // Tests: false makes every temporary a named one, as on a file system without unnamed files.
    static void SetUnnamedTemporariesForTesting(bool bAllowed);
    // Marks the write complete even when nothing was written (an empty document's file).
    void SetCommitOnClose(BOOL bCommit) { m_bCommitOnClose = bCommit; }

protected:
    void DiscardMirror();

    CString m_strMirrorName;  // the temporary file while one is open, when it has a name
    CString m_strTargetName;  // the file it replaces
    CString m_strTemplate;    // mkstemp's pattern of its hidden name beside the target
    BOOL m_bMirroring = FALSE;
    BOOL m_bWritten = FALSE;
    BOOL m_bCommitOnClose = FALSE;
    // The replaced file's owner and group, when there was one.
    bool m_bKeepOwner = false;
    unsigned m_nOwner = 0;
    unsigned m_nGroup = 0;
};
