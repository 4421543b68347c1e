#pragma once
// CMirrorFile: the file a document opens and saves through. Saving never empties the user's
// file first: a file opened with modeCreate writes to a temporary file beside the target (while
// reporting the target's name and path), and only a complete, successfully closed write replaces
// the target, by renaming. An abandoned or failed write leaves the target as it was.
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
    BOOL IsMirroring() const { return !m_strMirrorName.IsEmpty(); }
    const CString& GetMirrorName() const { return m_strMirrorName; }
    // Marks the write complete even when nothing was written (an empty document's file).
    void SetCommitOnClose(BOOL bCommit) { m_bCommitOnClose = bCommit; }

protected:
    void DiscardMirror();

    CString m_strMirrorName;  // the temporary file while one is open
    CString m_strTargetName;  // the file it replaces
    BOOL m_bWritten = FALSE;
    BOOL m_bCommitOnClose = FALSE;
};
