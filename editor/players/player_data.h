#pragma once
// CPlayerData: the scenario's game settings ("GAME") and players ("LEAD"), and the 32
// team-colour palettes the players page shows as swatches.
//
// The document calls it directly; every other part reaches it through sibling messages, and it
// asks the others (rules counts, the general rules record, the default government, the world)
// through the document with itself as the sender.
//
// Sources: player_data.cpp (life, defaults, validation), player_data_queries.cpp (the sibling
// messages and the renumbering after deletions), player_data_file.cpp (the GAME and LEAD
// sections), player_data_colors.cpp (team-colour palettes and swatches).
#include <cstdio>

#include "editor/document/record_arrays.h"
#include "editor/document/scenario_chunk.h"
#include "editor/document/section_load.h"
#include "editor/mapview/sprite.h"
#include "framework/core/win_types.h"
#include "framework/ui/image_list.h"
#include "gamedata/gameinfo.h"
#include "gamedata/leaderinfo.h"

class COrv3EditDoc;
class CComboBoxEx;
class CMessageData;
class CStdioFile;

class CPlayerData
{
public:
    // The most players a scenario sets up; the player list is always 1..kMaxPlayers long once set up.
    static constexpr int kMaxPlayers = 30;
    static constexpr int kNumTeamColors = MAX_TEAM_COLORS;
    // The swatch made from each palette: its size and the palette entry it shows.
    static constexpr int kSwatchWidth = 32;
    static constexpr int kSwatchHeight = 10;
    static constexpr int kSwatchEntry = 6;

    CPlayerData();
    ~CPlayerData();
    CPlayerData(const CPlayerData&) = delete;
    CPlayerData& operator=(const CPlayerData&) = delete;

    void SetDocument(COrv3EditDoc* pDoc);
    COrv3EditDoc* GetDocument() const { return m_pDoc; }
    // Loads the team-colour palettes. A missing palette is reported once (by its sheet) and is not
    // fatal to the document: the colours from it on show as empty swatches. Always TRUE.
    BOOL Init();

    // Default game settings; players reset to the world's player count.
    BOOL OnNewDocument();
    // The game settings back to their defaults.
    void ResetGameInfo();
    // The player list sized to nPlayers (brought into 1..kMaxPlayers). With bAll every player is
    // set up afresh, player 0 human; without, the players that stay keep their data and only new
    // ones get the defaults.
    void ResetPlayers(int nPlayers, BOOL bAll = TRUE);
    void ResetPlayers(CLeaderInfoArray& players, int nPlayers, BOOL bAll);

    // --- validation against the present rules
    // Players of races that are not playable get "Any".
    void ValidateRaces();
    // Drops playable races past the races list, then ValidateRaces.
    void ValidatePlayableRaces();
    // Brings every player's references within the present rules, then ValidatePlayableRaces.
    void ValidatePlayerData();

    // --- team colours
    // Loads "Art\Units\Palettes\ntp00.pcx" onwards until one fails; FALSE after a failure. Each
    // loaded palette adds one swatch to the swatch list.
    BOOL LoadTeamColorPalettes();
    CImageList* GetTeamColorPalettes() { return &m_TeamColorSwatches; }
    // Palette i, or NULL (with a failed check) for an index outside 0..31 or a palette not loaded.
    CSprite* GetTeamColorPalette(int i);
    // The 32 team-colour entries, entry i showing swatch i (nothing for a palette not loaded);
    // bText also names each entry by its number.
    void FillWithTeamColorPalettes(CComboBoxEx* pCombo, BOOL bText);

    // --- the records
    CLeaderInfoArray& GetPlayers() { return m_Players; }
    const CLeaderInfoArray& GetPlayers() const { return m_Players; }
    GameInfo& GetGameInfo() { return m_GameInfo; }
    const GameInfo& GetGameInfo() const { return m_GameInfo; }

    // --- the file
    // "GAME", then "LEAD", each when its bit is set in word 2.
    void Save(CStdioFile& file, const CScenarioChunk& chunk);
    // Reads consecutive GAME and LEAD sections whose bits are set in word 2. A malformed one
    // (a GAME count other than 1, a LEAD count outside 1..kMaxPlayers, a negative list count in a
    // record, a record the file cuts short) is refused as corrupt and leaves the section's
    // records as they were.
    ESectionLoad Load(CStdioFile& file, const CScenarioChunk& chunk);
    // Why the last load was refused (the section and the reason); empty when it was not.
    const CString& LoadError() const { return m_strLoadError; }
    BOOL Loaded(DWORD dwFlags) const { return m_Loaded.hasSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS, dwFlags); }
    void SetLoaded(DWORD dwFlags);
    void ClearLoaded() { m_Loaded.setAll(0); }

    void SaveGAME(CStdioFile& file);
    void SaveLEAD(CStdioFile& file);
    // Nothing: the sections are never written or read.
    void SaveCITY(CStdioFile&) {}
    void SaveUNIT(CStdioFile&) {}
    // One section from its first byte; FALSE when it is malformed (see Load).
    BOOL LoadGAME(CStdioFile& file);
    BOOL LoadLEAD(CStdioFile& file);
    BOOL LoadCITY(CStdioFile&) { return TRUE; }
    BOOL LoadUNIT(CStdioFile&) { return TRUE; }

    // --- sibling messages
    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam);
    // Sends to the document's other parts, with the player data as the sender.
    LRESULT QuerySiblings(UINT nMessage, LPARAM lParam);

protected:
    // A count of the rules' records (0 without an answer).
    int QueryCount(DWORD dwFourCC);
    // The default government (-1 without an answer).
    int QueryDefaultGovernment();

    void OnRecordDeleted(DWORD dwFourCC, int nDeleted);
    void OnUnitClassChanged(int nUnit, int nClass);
    // Refuses the load: the section's name and the reason make LoadError. Answers FALSE.
    BOOL LoadRefused(const char* pszSection, const char* pszWhy);

    CLeaderInfoArray m_Players;
    CImageList m_TeamColorSwatches;
    COrv3EditDoc* m_pDoc = nullptr;
    CScenarioChunk m_Loaded;
    CSprite m_TeamColorPalettes[kNumTeamColors];
    GameInfo m_GameInfo;
    CString m_strLoadError;
};
