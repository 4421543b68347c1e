// The scenario file: its save and load sequences, the version section, the skipping of sections
// that nobody reads, the default rules file and the framework's open and save hook.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "editor/document/orv3edit_doc.h"
#include "editor/mapview/orv3edit_view.h"
#include "framework/core/archive.h"
#include "framework/core/diagnostics.h"
#include "framework/core/file_size_limit.h"
#include "framework/core/memory_stdio_file.h"
#include "framework/core/section_framing.h"
#include "framework/core/stdio_file.h"
#include "framework/core/trace.h"
#include "gamedata/mapconstants.h"
#include "platform/cocoa/file_name_text.h"

namespace {

constexpr UINT IDS_CANNOT_READ = 2048;
constexpr UINT IDS_CANNOT_WRITE = 2049;
constexpr UINT IDS_NOT_A_SCENARIO = 2050;
constexpr UINT IDS_BAD_VERSION = 2053;
// A write that failed after the file was opened, in the style of the other file errors.
constexpr const char* kWriteFailed = "ERROR: Could not write the file. The file on disk was left as it was.";
// An undo snapshot that could not be written (shown once until snapshots can be written again).
constexpr const char* kSnapshotFailed =
    "Undo is not available: the editor could not write its undo files in %s. Your edits are kept, but they cannot "
    "be undone until the undo files can be written again.";

constexpr char kMagic[4] = {'Q', 'S', 'X', ' '};
const char* const kDefaultFile = "orv3mod.qsx";

// The scenario file's failure, already shown to the user, on its way through the framework's
// open and save roads (which then report nothing more and keep the document's file as it was).
class CScenarioFileException : public CException
{
public:
    CScenarioFileException() = default;
};

void alertStop(UINT nID)
{
    AfxMessageBox(nID, MB_OK | MB_ICONSTOP);
}

// The part of a path after its last '\', '/' or ':'.
CString nameOf(const CString& strPath)
{
    const char* psz = strPath;
    const char* pszName = psz;
    for (const char* p = psz; *p != '\0'; ++p)
        if (*p == '\\' || *p == '/' || *p == ':')
            pszName = p + 1;
    return CString(pszName);
}

// A CStdioFile over a stream it does not own (the writer's or a scratch one).
class CBorrowedStdioFile : public CStdioFile
{
public:
    explicit CBorrowedStdioFile(FILE* pStream)
    {
        m_pStream = pStream;
        m_bStreamCloseOnDelete = FALSE;
    }
    ~CBorrowedStdioFile() override { m_pStream = nullptr; }
};

// The sentence a refusal adds below the system's message: the part, then its own words.
CString refusalDetail(const char* pszPart, const CString& strWhy)
{
    CString strDetail;
    if (!strWhy.IsEmpty())
        strDetail.Format("The %s cannot be read: %s.", pszPart, static_cast<const char*>(strWhy));
    return strDetail;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// saving

BOOL COrv3EditDoc::Save(const CString& strPath)
{
    CScenarioChunk chunk;
    chunk.setAll(CScenarioChunk::SUBCHUNK_ALL);
    return Save(strPath, chunk);
}

BOOL COrv3EditDoc::Save(const CString& strPath, CScenarioChunk& chunk)
{
    if (!AFX_CHECK(!strPath.IsEmpty()))
        return FALSE;

    // The whole file is made in memory and reaches the disk in one write. The user's file goes
    // through the framework's mirror file, which writes beside the target and replaces it only
    // when the whole file is on the disk: a failure at any point leaves the old file as it was.
    // An undo snapshot is the program's own scratch file, written in place with no sync: a
    // snapshot that fails is removed by the undo manager, and one cut off by the end of the
    // program is never read (each run has a folder of its own).
    AfxIgnoreFileSizeSignal();
    const BOOL bSnapshot = IsSnapshotPath(strPath);
    CMirrorFile mirror;
    CFile scratch;
    CFile& target = bSnapshot ? scratch : static_cast<CFile&>(mirror);
    if (!target.Open(strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary) || target.m_hFile == nullptr)
    {
        ReportSaveFailure(strPath, IDS_CANNOT_WRITE);
        return FALSE;
    }

    CMemoryStdioFile file;
    const BYTE* pBytes = nullptr;
    size_t nBytes = 0;
    bool bWritten = EncodeScenario(file, chunk) && file.GetEncoded(pBytes, nBytes) && nBytes <= UINT_MAX;
    if (bWritten)
    {
        try
        {
            target.Write(pBytes, UINT(nBytes));
            if (m_bCaptureSavedBytes)
                m_savedBytes.assign(pBytes, pBytes + nBytes);
        }
        catch (CException* pException)
        {
            pException->Delete();
            bWritten = false;
        }
    }
    if (bWritten)
    {
        try
        {
            // Flush, sync, close and rename, each checked (a snapshot: flush and close).
            if (!bSnapshot)
                mirror.SetCommitOnClose(TRUE);
            target.Close();
        }
        catch (CException* pException)
        {
            pException->Delete();
            bWritten = false;
        }
    }
    if (!bWritten)
    {
        target.Abort();
        // Part of a snapshot must never be taken for one.
        if (bSnapshot)
            CFile::Remove(strPath);
        ReportSaveFailure(strPath, 0);
        return FALSE;
    }
    if (IsSnapshotPath(strPath))
        m_bSnapshotFailureShown = FALSE;
    return TRUE;
}

bool COrv3EditDoc::EncodeScenario(CMemoryStdioFile& file, CScenarioChunk& chunk)
{
    if (m_bDefaultRules)
        chunk.setSubChunkFlags(CScenarioChunk::CHUNK_RULES, 0);
    if (!HasMap())
        chunk.setSubChunkFlags(CScenarioChunk::CHUNK_WORLD, 0);
    if (!m_bCustomPlayers)
        chunk.setSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS,
                               chunk.getSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS) & ~CScenarioChunk::SUBCHUNK_LEAD);
    try
    {
        if (!file.OpenForEncoding() || fwrite(kMagic, 1, 4, file.m_pStream) != 4 || !SaveScenarioData(file))
            return false;
        if (m_pRules && chunk.getSubChunkFlags(CScenarioChunk::CHUNK_RULES))
            m_pRules->Save(file, chunk);
        if (chunk.getSubChunkFlags(CScenarioChunk::CHUNK_WORLD))
            m_World.Save(file, chunk);
        if (chunk.getSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS))
            m_PlayerData.Save(file, chunk);
    }
    catch (CException* pException)
    {
        pException->Delete();
        return false;
    }
    // The record writers use the stream directly: its error flag tells of a failed write.
    return ferror(file.m_pStream) == 0;
}

BOOL COrv3EditDoc::IsSnapshotPath(const CString& strPath) const
{
    const CString& strFolder = GetTempFolder();
    if (strFolder.IsEmpty() || strPath.GetLength() <= strFolder.GetLength())
        return FALSE;
    const char chAfter = strPath[strFolder.GetLength()];
    return strPath.Mid(0, strFolder.GetLength()) == strFolder && (chAfter == '\\' || chAfter == '/');
}

void COrv3EditDoc::ReportSaveFailure(const CString& strPath, UINT nID)
{
    if (!IsSnapshotPath(strPath))
    {
        if (nID != 0)
            alertStop(nID);
        else
            AfxMessageBox(kWriteFailed, MB_OK | MB_ICONSTOP);
        return;
    }
    // An undo snapshot: every edit takes one, so a folder that cannot be written would raise an
    // alert at every press of the mouse. The user is told once; until a snapshot is written
    // again, the edits simply have no undo steps.
    TRACE("Undo: the snapshot %s could not be written.\n", static_cast<const char*>(strPath));
    if (m_bSnapshotFailureShown)
        return;
    m_bSnapshotFailureShown = TRUE;
    CString strText;
    strText.Format(kSnapshotFailed, NSTextFromFileName(std::string(GetTempFolder())).c_str());
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
}

BOOL COrv3EditDoc::SaveScenarioData(CStdioFile& file)
{
    return SaveVERS(file);
}

BOOL COrv3EditDoc::SaveVERS(CStdioFile& file)
{
    m_VersionInfo.setVersion(ScenarioVersionInfo::SAVED_MAJOR, ScenarioVersionInfo::SAVED_MINOR);
    return SectionWriteHeader(file, FOURCC_VERS, 1) && m_VersionInfo.save(file.m_pStream) == 0;
}

// ---------------------------------------------------------------------------------------------
// loading

BOOL COrv3EditDoc::Load(const CString& strPath)
{
    CScenarioChunk chunk;
    chunk.setAll(CScenarioChunk::SUBCHUNK_ALL);
    // The whole document's load (a file being opened, an undo step) changes no edit's flags.
    const BOOL bWasRestoring = m_bRestoring;
    m_bRestoring = TRUE;
    const EScenarioLoad eResult = Load(strPath, chunk);
    m_bRestoring = bWasRestoring;
    return eResult == SCENARIOLOAD_OK;
}

EScenarioLoad COrv3EditDoc::Load(const CString& strPath, CScenarioChunk& chunk)
{
    if (!AFX_CHECK(!strPath.IsEmpty()))
        return SCENARIOLOAD_OPENFAILED;
    TRACE("\nBeginning scenario load sequence...\n");
    m_bSavedBytesCurrent = false;
    ClearLoadedParts(chunk);

    // Read whole at once; the sections are decoded from memory.
    CMemoryStdioFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::typeBinary))
    {
        alertStop(IDS_CANNOT_READ);
        TRACE("Scenario load sequence complete.\n\n");
        return SCENARIOLOAD_OPENFAILED;
    }
    const EScenarioLoad eResult = LoadOpenFile(file, chunk, IsDefaultFile(nameOf(strPath)));
    TRACE("Scenario load sequence complete.\n\n");
    return eResult;
}

void COrv3EditDoc::ClearLoadedParts(const CScenarioChunk& chunk)
{
    if (m_pRules && chunk.getSubChunkFlags(CScenarioChunk::CHUNK_RULES))
        m_pRules->ClearLoaded();
    if (chunk.getSubChunkFlags(CScenarioChunk::CHUNK_WORLD))
        m_World.ClearLoaded();
    if (chunk.getSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS))
        m_PlayerData.ClearLoaded();
}

EScenarioLoad COrv3EditDoc::LoadOpenFile(CStdioFile& file, CScenarioChunk& chunk, BOOL bDefaultFile)
{
    EScenarioLoad eResult = SCENARIOLOAD_OK;
    char magic[4];
    if (file.Read(magic, 4) != 4 || memcmp(magic, kMagic, 4) != 0)
    {
        alertStop(IDS_NOT_A_SCENARIO);
        eResult = SCENARIOLOAD_BADMAGIC;
    }
    else
    {
        eResult = LoadSections(file, chunk);
    }
    file.Abort();

    // A malformed file is refused whole: what was read of it is not taken for the scenario.
    if (eResult == SCENARIOLOAD_CORRUPT)
        ReportCorruptFile();
    else
        StepsAfterLoad(chunk, bDefaultFile);
    return eResult;
}

EScenarioLoad COrv3EditDoc::LoadSections(CStdioFile& file, const CScenarioChunk& chunk)
{
    const bool bRules = m_pRules && chunk.getSubChunkFlags(CScenarioChunk::CHUNK_RULES) != 0;
    const bool bWorld = chunk.getSubChunkFlags(CScenarioChunk::CHUNK_WORLD) != 0;
    m_strLoadDetail.Empty();
    const EScenarioLoad eResult = ReadSections(file, chunk);
    if (eResult == SCENARIOLOAD_CORRUPT)
        return eResult;
    // Sections come in any order, so what spans them is settled once the loop has ended: the
    // world's sections must make one map, the rules' references must fit the lists read. A file
    // of a version that cannot be read keeps what came before that version, settled as well.
    if (eResult == SCENARIOLOAD_OK && bWorld && m_World.OnLoadFinished() == SECTIONLOAD_CORRUPT)
    {
        m_strLoadDetail = refusalDetail("map", m_World.LoadError());
        return SCENARIOLOAD_CORRUPT;
    }
    if (bRules)
        m_pRules->OnLoadFinished();
    return eResult;
}

EScenarioLoad COrv3EditDoc::ReadSections(CStdioFile& file, const CScenarioChunk& chunk)
{
    const bool bRules = m_pRules && chunk.getSubChunkFlags(CScenarioChunk::CHUNK_RULES) != 0;
    const bool bWorld = chunk.getSubChunkFlags(CScenarioChunk::CHUNK_WORLD) != 0;
    const bool bPlayers = chunk.getSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS) != 0;
    ULONGLONG nLast = 0;
    for (;;)
    {
        bool bBadVersion = false;
        ESectionLoad eLoad = LoadScenarioData(file, &bBadVersion);
        if (bBadVersion)
            return SCENARIOLOAD_BADVERSION;
        if (eLoad == SECTIONLOAD_DECLINED && bRules)
        {
            eLoad = m_pRules->Load(file, chunk, &m_VersionInfo);
            if (eLoad == SECTIONLOAD_CORRUPT)
                m_strLoadDetail = refusalDetail("rules", m_pRules->LoadError());
        }
        if (eLoad == SECTIONLOAD_DECLINED && bWorld)
        {
            eLoad = m_World.Load(file, chunk);
            if (eLoad == SECTIONLOAD_CORRUPT)
                m_strLoadDetail = refusalDetail("map", m_World.LoadError());
        }
        if (eLoad == SECTIONLOAD_DECLINED && bPlayers)
        {
            eLoad = m_PlayerData.Load(file, chunk);
            if (eLoad == SECTIONLOAD_CORRUPT)
                m_strLoadDetail = refusalDetail("players", m_PlayerData.LoadError());
        }
        if (eLoad == SECTIONLOAD_CORRUPT)
            return SCENARIOLOAD_CORRUPT;
        if (eLoad != SECTIONLOAD_DECLINED)
            return SCENARIOLOAD_OK;
        nLast = CheckSkipSegment(nLast, file);
    }
}

void COrv3EditDoc::ReportCorruptFile()
{
    // The system's message, and below it what the part that refused the file found, in its own
    // words, so that a designer can tell which part of the file is damaged.
    if (m_strLoadDetail.IsEmpty())
    {
        alertStop(IDS_NOT_A_SCENARIO);
        return;
    }
    CString strText;
    strText.LoadString(IDS_NOT_A_SCENARIO);
    strText += "\n\n";
    strText += m_strLoadDetail;
    AfxMessageBox(strText, MB_OK | MB_ICONSTOP);
}

ESectionLoad COrv3EditDoc::LoadScenarioData(CStdioFile& file, bool* pbBadVersion)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return SECTIONLOAD_END;
    for (;;)
    {
        uint32_t dwTag = 0;
        if (!SectionPeekTag(file, dwTag))
            return SECTIONLOAD_END;
        if (dwTag != FOURCC_VERS)
            return SECTIONLOAD_DECLINED;
        const ESectionLoad eLoad = LoadVERS(file);
        if (eLoad != SECTIONLOAD_DECLINED)
            return eLoad;
        const uint32_t dwMajor = m_VersionInfo.getMajorVersion();
        if (dwMajor < 2 || dwMajor > 3)
        {
            alertStop(IDS_BAD_VERSION);
            if (pbBadVersion)
                *pbBadVersion = true;
            return SECTIONLOAD_END;
        }
    }
}

ESectionLoad COrv3EditDoc::LoadVERS(CStdioFile& file)
{
    uint32_t dwTag = 0;
    int32_t nCount = 0;
    if (SectionReadHeader(file, dwTag, nCount) != SECTIONFAULT_NONE)
        return SECTIONLOAD_CORRUPT;
    // The section holds one record; a file that says none has no version to read.
    if (dwTag != FOURCC_VERS || nCount < 1)
        return SECTIONLOAD_CORRUPT;
    m_VersionInfo.init();
    if (m_VersionInfo.load(file.m_pStream) != 0)
        return SECTIONLOAD_CORRUPT;
    // Records beyond the first are not read, but passed by their lengths so that the next
    // section is found where it starts.
    if (SectionSkipRecords(file, nCount - 1) != SECTIONFAULT_NONE)
        return SECTIONLOAD_CORRUPT;
    TRACE("Loading version %d.%02d QSX file\n", int(m_VersionInfo.getMajorVersion()),
          int(m_VersionInfo.getMinorVersion()));
    return SECTIONLOAD_DECLINED;
}

ULONGLONG COrv3EditDoc::CheckSkipSegment(ULONGLONG nLast, CStdioFile& file)
{
    const ULONGLONG nPos = file.GetPosition();
    if (nPos != nLast)
        return nPos;
    // A section nobody reads is passed over; one whose framing is broken ends the reading, and
    // the parts keep what came before it.
    uint32_t dwTag = 0;
    int32_t nCount = 0;
    if (SectionReadHeader(file, dwTag, nCount) != SECTIONFAULT_NONE ||
        SectionSkipRecords(file, nCount) != SECTIONFAULT_NONE)
        return file.Seek(0, CFile::end);
    return file.GetPosition();
}

void COrv3EditDoc::StepsAfterLoad(const CScenarioChunk& chunk, BOOL bDefaultFile)
{
    if (!bDefaultFile && m_pRules && chunk.getSubChunkFlags(CScenarioChunk::CHUNK_RULES))
        UseDefaultRules(!m_pRules->Loaded(CScenarioChunk::SUBCHUNK_ALL));

    const uint32_t dwPlayers = chunk.getSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS);
    if (dwPlayers & CScenarioChunk::SUBCHUNK_LEAD)
    {
        const BOOL bCustom = m_PlayerData.Loaded(CScenarioChunk::SUBCHUNK_LEAD);
        if (m_bCustomPlayers && !bCustom)
            ResetPlayerData();
        m_bCustomPlayers = bCustom;
    }
    if ((dwPlayers & CScenarioChunk::SUBCHUNK_GAME) && !m_PlayerData.Loaded(CScenarioChunk::SUBCHUNK_GAME))
        m_PlayerData.ResetGameInfo();

    if (m_bInitialised && chunk.getSubChunkFlags(CScenarioChunk::CHUNK_WORLD))
    {
        if (!m_World.Loaded(CScenarioChunk::SUBCHUNK_ALL))
        {
            m_World.OnNewDocument();
            UpdateAllViews(nullptr);
            UseMap(FALSE);
        }
        else
        {
            m_World.synchGoods();
            UseMap(TRUE);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// the default rules file

BOOL COrv3EditDoc::IsDefaultFile(const CString& strName)
{
    return strName.CompareNoCase(kDefaultFile) == 0;
}

BOOL COrv3EditDoc::IsDefaultDoc() const
{
    CString strTitle = GetTitle();
    if (strTitle.GetLength() >= 2 && strTitle[strTitle.GetLength() - 1] == '*')
        strTitle = strTitle.Mid(0, strTitle.GetLength() - 2);
    return IsDefaultFile(strTitle);
}

FILE* COrv3EditDoc::BackUpRules()
{
    FILE* pBackup = tmpfile();
    if (pBackup == nullptr)
        return nullptr;
    CBorrowedStdioFile file(pBackup);
    bool bWritten = false;
    try
    {
        bWritten = SaveScenarioData(file);
        if (bWritten && m_pRules)
            m_pRules->Save(file, CScenarioChunk(CScenarioChunk::SUBCHUNK_ALL));
        bWritten = bWritten && fflush(pBackup) == 0 && !ferror(pBackup);
    }
    catch (CException* pException)
    {
        pException->Delete();
        bWritten = false;
    }
    if (!bWritten)
    {
        fclose(pBackup);
        return nullptr;
    }
    return pBackup;
}

void COrv3EditDoc::RestoreRulesBackup(FILE* pBackup)
{
    rewind(pBackup);
    CBorrowedStdioFile file(pBackup);
    const ScenarioVersionInfo savedVersion = m_VersionInfo;
    const CScenarioChunk chunk(CScenarioChunk::SUBCHUNK_ALL);
    if (m_pRules)
        m_pRules->ClearLoaded();
    LoadSections(file, chunk);
    // The version record as it was, whatever the rules' loader made of it.
    m_VersionInfo = savedVersion;
}

BOOL COrv3EditDoc::LoadDefault()
{
    // Reading a malformed or foreign default file must not leave half of it in the pages.
    const ScenarioVersionInfo savedVersion = m_VersionInfo;
    FILE* pBackup = nullptr;
    {
        // Only a file that opens can change anything; the backup is made only then.
        CStdioFile probe;
        if (probe.Open(kDefaultFile, CFile::modeRead | CFile::typeBinary))
        {
            probe.Abort();
            pBackup = BackUpRules();
        }
    }
    CScenarioChunk chunk(CScenarioChunk::SUBCHUNK_ALL);
    const EScenarioLoad eResult = Load(kDefaultFile, chunk);
    if (eResult != SCENARIOLOAD_OK)
    {
        if (pBackup)
            RestoreRulesBackup(pBackup);
        m_VersionInfo = savedVersion;
    }
    if (pBackup)
        fclose(pBackup);
    return eResult == SCENARIOLOAD_OK;
}

// ---------------------------------------------------------------------------------------------
// the framework's open and save

BOOL COrv3EditDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    // A stroke under way belongs to the scenario open now: it ends before another replaces it.
    if (m_pView)
        m_pView->EndStroke();
    if (!InitDocument())
        return FALSE;
    // A file that is refused must leave the open scenario as it was: it is kept aside first.
    const BOOL bWasModified = CDocument::IsModified();
    const BYTE nModifiedBits = m_nModifiedBits;
    const BYTE nSavedBits = m_nSavedBits;
    const int nCleanDepth = m_nCleanDepth;
    const bool bSavedBytesCurrent = m_bSavedBytesCurrent;
    std::unique_ptr<CMemoryStdioFile> pKept = KeepForFailedOpen();
    m_strSerializePath = lpszPathName;
    m_bSerializeRan = FALSE;
    BOOL bResult = CDocument::OnOpenDocument(lpszPathName);
    // The framework reads nothing from an empty file, which is no scenario either.
    if (bResult && !m_bSerializeRan)
    {
        alertStop(IDS_NOT_A_SCENARIO);
        bResult = FALSE;
    }
    m_strSerializePath.Empty();
    if (!bResult && pKept)
    {
        // The kept scenario's load is no edit: the marks go back to what they were.
        const BOOL bRestored = RestoreKept(*pKept);
        m_nModifiedBits = nModifiedBits;
        m_nSavedBits = nSavedBits;
        m_nCleanDepth = nCleanDepth;
        CDocument::SetModifiedFlag(bWasModified);
        m_bSavedBytesCurrent = bRestored && bSavedBytesCurrent;
        SyncViews();
    }
    // Saved bytes the kept stream borrowed are back now; after an open they are no longer the
    // scenario's.
    pKept.reset();
    if (bResult)
    {
        m_savedBytes.clear();
        ResetViews();
    }
    return bResult;
}

std::unique_ptr<CMemoryStdioFile> COrv3EditDoc::KeepForFailedOpen()
{
    // Kept in memory: nothing reaches the disk, and it goes with the open. A scenario that
    // cannot be encoded is not kept, and the open goes on.
    auto pKept = std::make_unique<CMemoryStdioFile>();
    // Unchanged since it was saved: the saved bytes are the scenario, read where they are.
    if (m_bSavedBytesCurrent && !CDocument::IsModified() && m_nModifiedBits == 0)
    {
        if (pKept->OpenOnBorrowedBytes(m_savedBytes))
            return pKept;
    }
    CScenarioChunk chunk;
    chunk.setAll(CScenarioChunk::SUBCHUNK_ALL);
    if (!EncodeScenario(*pKept, chunk) || !pKept->ReopenForReading())
    {
        TRACE("Open: the open scenario could not be kept aside.\n");
        return nullptr;
    }
    return pKept;
}

BOOL COrv3EditDoc::RestoreKept(CMemoryStdioFile& kept)
{
    CScenarioChunk chunk;
    chunk.setAll(CScenarioChunk::SUBCHUNK_ALL);
    const BOOL bWasRestoring = m_bRestoring;
    m_bRestoring = TRUE;
    EScenarioLoad eResult = SCENARIOLOAD_CORRUPT;
    try
    {
        ClearLoadedParts(chunk);
        eResult = LoadOpenFile(kept, chunk, FALSE);
    }
    catch (CException* pException)
    {
        pException->Delete();
    }
    m_bRestoring = bWasRestoring;
    return eResult == SCENARIOLOAD_OK;
}

BOOL COrv3EditDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    // A save from the keyboard in the middle of a stroke writes the map as the stroke's end
    // leaves it, without the marks of the tiles painted so far.
    if (m_pView)
        m_pView->EndStroke();
    m_strSerializePath = lpszPathName;
    const BOOL bResult = CDocument::OnSaveDocument(lpszPathName);
    m_strSerializePath.Empty();
    return bResult;
}

void COrv3EditDoc::Serialize(CArchive& ar)
{
    m_bSerializeRan = TRUE;
    CFile* pFile = ar.GetFile();
    // The path as the user gave it; the file's own name is the framework's spelling of it.
    CString strPath = m_strSerializePath;
    if (strPath.IsEmpty() && pFile)
        strPath = pFile->GetFilePath();
    const CString strName = nameOf(strPath);
    // The document reads and writes the file itself: the framework's file goes, and a save's
    // temporary file with it (the target is untouched).
    if (pFile)
        pFile->Abort();

    if (ar.IsLoading())
    {
        if (!Load(strPath))
            throw new CScenarioFileException;
        if (IsDefaultFile(strName))
            UseDefaultRules(FALSE);
    }
    else
    {
        m_bCaptureSavedBytes = true;
        const BOOL bSaved = Save(strPath);
        m_bCaptureSavedBytes = false;
        if (!bSaved)
        {
            m_bSavedBytesCurrent = false;
            throw new CScenarioFileException;
        }
    }
    CUndoManager::Init();
    MarkCleanState();
    // The document now holds what its file holds: no part of it has unsaved changes.
    m_nModifiedBits = 0;
    m_nSavedBits = 0;
    m_bSavedBytesCurrent = ar.IsStoring() && !m_savedBytes.empty();
    if (!m_bSavedBytesCurrent)
        m_savedBytes.clear();
    if (ar.IsStoring() && IsDefaultFile(strName))
        CreateChecksum(strPath);
    // The framework closes the file it opened: it gets one to close.
    if (pFile)
        pFile->Open(strPath, CFile::modeRead | CFile::typeBinary);
}

void COrv3EditDoc::ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault)
{
    if (dynamic_cast<CScenarioFileException*>(e) != nullptr)
        return;
    CDocument::ReportSaveLoadException(lpszPathName, e, bSaving, nIDPDefault);
}
