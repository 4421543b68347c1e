#pragma once
// COrv3EditDoc: the editor's one document. It owns every part of the scenario (the rules sheet,
// the world, the player data and the version record), routes the sibling queries between them,
// runs the scenario file's save and load sequences, keeps the three choices (default rules,
// a map, customised players) with one modified bit per part, and is the undo manager.
//
// Its code is split by concern: orv3edit_doc.cpp (the document and its choices),
// orv3edit_doc_file.cpp (the scenario file), orv3edit_doc_checksum.cpp (the rules identity
// file), orv3edit_doc_queries.cpp (sibling queries), orv3edit_doc_undo.cpp (undo hooks and the
// snapshot folder), orv3edit_doc_sheets.cpp (the scenario and tile sheets).
#include <memory>
#include <vector>

#include "editor/document/rules_part.h"
#include "editor/document/scenario_chunk.h"
#include "editor/document/section_load.h"
#include "editor/document/undo_manager.h"
#include "editor/players/player_data.h"
#include "editor/world/world.h"
#include "framework/core/geometry.h"
#include "framework/ui/document.h"
#include "framework/ui/menu.h"
#include "gamedata/scenarioversioninfo.h"

class CMemoryStdioFile;

class CDC;
class CCmdUI;
class COrv3EditView;
class CWnd;
class CStdioFile;
class Tile;

// What reading a scenario file came to. Only SCENARIOLOAD_OK is a loaded file; every other
// answer has been shown to the user.
enum EScenarioLoad : int
{
    SCENARIOLOAD_OK = 0,
    SCENARIOLOAD_OPENFAILED,  // the file could not be opened: nothing changed
    SCENARIOLOAD_BADMAGIC,    // not a scenario file: no section read
    SCENARIOLOAD_BADVERSION,  // a version section of a major version other than 2 or 3
    SCENARIOLOAD_CORRUPT,     // a malformed section of the version or of a part
};

class COrv3EditDoc : public CDocument, public CUndoManager
{
public:
    COrv3EditDoc();
    ~COrv3EditDoc() override;

    // --- the parts
    CRulesPart* GetRules() const { return m_pRules.get(); }
    CWorld& GetWorld() { return m_World; }
    CPlayerData& GetPlayerData() { return m_PlayerData; }
    ScenarioVersionInfo& GetVersionInfo() { return m_VersionInfo; }
    // The map view that draws; null when there is none.
    COrv3EditView* GetView() const { return m_pView; }
    // The map view after a change that does not pass through the document's view list (an undo
    // or redo, a rules edit, the goods' validation): its frame, its brushes and a full redraw.
    void SyncViews();

    // --- the document window's map events, passed to the map view (nothing without one)
    void Mac_DoLButtonDown(UINT nFlags, CPoint point);
    void Mac_DoLButtonUp(UINT nFlags, CPoint point);
    void Mac_DoMouseMove(UINT nFlags, CPoint point);
    // Builds the map's context menu (pWnd null) or carries out its chosen item (the item's
    // number in place of pWnd); Mac_GetContextMenu answers the menu built last, or nil.
    void Mac_DoContextMenu(CWnd* pWnd, CPoint point);
    HMENU Mac_GetContextMenu() const;
    void Mac_DoDrawRect(CDC* pDC);

    // --- the menus' and the toolbar's commands, passed to the map view (nothing without one)
    void Mac_DoMenuCmd(int nID);
    void Mac_DoUpdateCmd(int nID, CCmdUI* pCmdUI);

    // --- the framework's roads
    BOOL OnNewDocument() override;
    // FALSE, with the file's message shown, when the file cannot be read, is no scenario file,
    // is of an incompatible version or holds a malformed section; the document's path is then
    // never the failed file's.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // FALSE, with the old file as it was, the modified flag and the undo steps kept, when the
    // scenario could not be written in full.
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void Serialize(CArchive& ar) override;
    // A scenario file's failure has been shown by the document itself: only other ones are.
    void ReportSaveLoadException(LPCTSTR lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) override;

    BOOL InitDocument();
    void InitOptions();
    BOOL IsInitialised() const { return m_bInitialised; }

    // --- modified bits (CScenarioChunk::EChunkFlags)
    void SetModifiedFlag(BOOL bModified = TRUE) override;
    void SetModifiedFlag(BYTE bits, BOOL bSet);
    int IsModified(BYTE bits) const { return m_nModifiedBits & bits; }
    using CDocument::IsModified;
    void ClearModifiedFlags() { m_nModifiedBits = 0; }
    BYTE GetSavedBits() const { return m_nSavedBits; }

    // --- the three choices
    BOOL UsingDefaultRules() const { return m_bDefaultRules; }
    // FALSE (and nothing changed) when the default rules were asked for and could not be read.
    BOOL UseDefaultRules(BOOL bUse);
    // FALSE, with the flag, the rules and the modified bits unchanged, when turning the default
    // rules on and "orv3mod.qsx" cannot be read; the caller then drops its undo step.
    BOOL ToggleDefaultRules();
    BOOL RestoreDefaultRules();
    void ClearRules();
    BOOL HasMap() const { return !m_bNoMap; }
    void UseMap(BOOL bUse) { m_bNoMap = !bUse; }
    void ToggleUseMap();
    BOOL CustomPlayerData() const { return m_bCustomPlayers; }
    void UseCustomPlayerData(BOOL bUse);
    void ToggleCustomPlayerData();
    void ResetPlayerData();

    // Shows the rules sheet at a page (the sheet's page numbers), or at the page it shows now,
    // with the "Edit Rules" step pending until the sheet closes.
    void ShowRulesProperties(int nPage);
    void ShowRulesProperties();
    // Shows the tile sheet for a tile of the map at a page (CPropSheetTile's page kinds; -1: the
    // page last shown in this document).
    void ShowTileProperties(Tile* pTile, int nPage);
    // Shows the scenario sheet at a page (0 the scenario page, 1 the players page).
    void ShowScenarioProperties(int nPage);
    CSize GetMapSize() const;
    // "Save changes to %1?": Yes saves (its result), No goes on (TRUE), Cancel stops (FALSE).
    BOOL PromptToSave();

    // --- the scenario file
    // The whole scenario: every part's sections.
    BOOL Save(const CString& strPath) override;
    // The sections the chunk asks for (the chunk is changed to what the document has). TRUE only
    // when the whole file was written and has replaced the old one.
    BOOL Save(const CString& strPath, CScenarioChunk& chunk);
    BOOL Load(const CString& strPath) override;
    EScenarioLoad Load(const CString& strPath, CScenarioChunk& chunk);
    BOOL SaveScenarioData(CStdioFile& file);
    // The version sections in front of the file position: SECTIONLOAD_END at the end of the file
    // or at a version the editor cannot read (*pbBadVersion), SECTIONLOAD_DECLINED at another
    // section, SECTIONLOAD_CORRUPT at a malformed version section.
    ESectionLoad LoadScenarioData(CStdioFile& file, bool* pbBadVersion);
    BOOL SaveVERS(CStdioFile& file);
    ESectionLoad LoadVERS(CStdioFile& file);
    // Skips the section in front of the file when nothing was read since dwLast; the position.
    ULONGLONG CheckSkipSegment(ULONGLONG dwLast, CStdioFile& file);
    // The version and rules of "orv3mod.qsx". On FALSE the rules and the version record are as
    // they were before.
    BOOL LoadDefault();
    static BOOL IsDefaultFile(const CString& strName);
    BOOL IsDefaultDoc() const;
    // Writes the Adler-32 of the saved file at strPath to "orv3id.mb"; FALSE (reported) when
    // nothing was written.
    BOOL CreateChecksum(const CString& strPath);
    // The checksum of a whole file, most significant half s2, least s1; false when unreadable.
    static bool Adler32OfFile(const CString& strPath, uint32_t* pdwChecksum);

    // --- sibling queries: routes a part's message to the other parts (the sender is skipped)
    LRESULT QuerySiblings(UINT nMessage, LPARAM lParam, CScenarioChunk::EChunkTypes eSender);
    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam);

    // --- undo
    void OnRedo() override;
    void OnUndo() override;
    // The folder made for this run's snapshots (under the system's temporary folder).
    const CString& GetPrivateUndoFolder() const { return m_strPrivateFolder; }

protected:
    // A document that never has a map view, for reading and writing files alone: the view's
    // making is no part of a file's road.
    struct WithoutView {};
    explicit COrv3EditDoc(WithoutView);
    // The one map view: made by the constructor, attached to this document without joining its
    // view list, deleted by the destructor.
    void MakeView();
    void DeleteView();
    BOOL InitRules();
    BOOL InitWorld();
    BOOL InitPlayerData();
    void InitViews();
    void ResetViews();

    // The whole scenario, as a save writes it, into a stream in memory opened for encoding;
    // FALSE when a write failed or threw.
    bool EncodeScenario(CMemoryStdioFile& file, CScenarioChunk& chunk);
    // The parts named by the chunk forget what was loaded into them.
    void ClearLoadedParts(const CScenarioChunk& chunk);
    // The load of a file already open, from its magic to the steps after the load.
    EScenarioLoad LoadOpenFile(CStdioFile& file, CScenarioChunk& chunk, BOOL bDefaultFile);
    // The load sequence over an open file (bDefault: the file is "orv3mod.qsx").
    // Then each part settles what spans its sections; the world can still refuse the file.
    EScenarioLoad LoadSections(CStdioFile& file, const CScenarioChunk& chunk);
    // The loop alone: each section to the part that reads it, foreign ones skipped.
    EScenarioLoad ReadSections(CStdioFile& file, const CScenarioChunk& chunk);
    // The refusal of a malformed file, with what the refusing part found (m_strLoadDetail).
    void ReportCorruptFile();
    void StepsAfterLoad(const CScenarioChunk& chunk, BOOL bDefaultFile);
    // The rules and version record to a scratch stream and back (LoadDefault's way back).
    FILE* BackUpRules();
    void RestoreRulesBackup(FILE* pBackup);

    // A path of one of the undo manager's snapshots.
    BOOL IsSnapshotPath(const CString& strPath) const;
    // A failed save's alert (nID, or the write error when 0); for a snapshot, one warning until
    // a snapshot is written again.
    void ReportSaveFailure(const CString& strPath, UINT nID);

    // The whole scenario encoded in memory before a file is opened over it, ready to be read
    // back; null when it could not be encoded. Saved bytes that are the scenario are borrowed,
    // and come back to the document when the stream goes.
    std::unique_ptr<CMemoryStdioFile> KeepForFailedOpen();
    // The scenario kept by KeepForFailedOpen read back, as an undo step's snapshot is.
    BOOL RestoreKept(CMemoryStdioFile& kept);

    // The snapshot folder of this run; removed with the document.
    BOOL MakePrivateUndoFolder();
    void RemovePrivateUndoFolder();
    // The undo depth that matches the file last opened or saved; -1 when no undo depth does
    // (an edit was made outside an undo step, or the steps of that state were dropped).
    void MarkCleanState();

    BOOL m_bCustomPlayers = FALSE;
    BOOL m_bInitialised = FALSE;
    BOOL m_bNoMap = FALSE;
    BOOL m_bDefaultRules = FALSE;
    BYTE m_nModifiedBits = 0;
    BYTE m_nSavedBits = 0;
    CPlayerData m_PlayerData;
    std::unique_ptr<CRulesPart> m_pRules;
    int m_nLastTilePage = 0;
    CWorld m_World;
    ScenarioVersionInfo m_VersionInfo;
    COrv3EditView* m_pView = nullptr;

    // The path the framework is opening or saving (Serialize uses it as given).
    CString m_strSerializePath;
    BOOL m_bSerializeRan = FALSE;
    // Why a part refused the file being loaded, as a sentence naming the part, the section and
    // the reason; empty when none did (or it could not tell).
    CString m_strLoadDetail;
    // The undo depth of the last open, save or new document, -1 when no undo depth is clean.
    int m_nCleanDepth = 0;
    // Set while an undo or redo loads its snapshot: the load's own flag changes are no edits.
    BOOL m_bRestoring = FALSE;
    CString m_strPrivateFolder;
    // The warning that snapshots cannot be written has been shown since the last one written.
    BOOL m_bSnapshotFailureShown = FALSE;
    // The bytes of the user's file last saved, and whether the document still holds just what
    // they hold (no change, undo, redo or load since): then they are what a snapshot of it
    // would be, and an open over it keeps them instead of encoding it again.
    std::vector<BYTE> m_savedBytes;
    bool m_bSavedBytesCurrent = false;
    bool m_bCaptureSavedBytes = false;
};
