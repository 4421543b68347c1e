// The player sections of a scenario file: "GAME" (one GameInfo) and "LEAD" (one LeaderInfo per
// player). A section is its four-byte tag, a 32-bit little-endian count and the records.
//
// A section is checked whole before any of it is read into the player data, so a malformed one
// is refused with the game settings and the players as they were.
#include <sys/types.h>

#include <cstdint>
#include <cstdio>

#include "editor/players/player_data.h"
#include "framework/core/diagnostics.h"
#include "framework/core/stdio_file.h"
#include "framework/core/trace.h"
#include "gamedata/mapconstants.h"

namespace
{
int32_t LittleEndian32(const unsigned char* p)
{
    return int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
}

bool ReadWord(FILE* pFile, int32_t& nValue)
{
    unsigned char bytes[4];
    if (std::fread(bytes, 1, 4, pFile) != 4)
        return false;
    nValue = LittleEndian32(bytes);
    return true;
}

void WriteTagAndCount(FILE* pFile, uint32_t dwTag, int32_t nCount)
{
    const unsigned char bytes[8] = {
        (unsigned char)(dwTag),        (unsigned char)(dwTag >> 8),   (unsigned char)(dwTag >> 16),
        (unsigned char)(dwTag >> 24),  (unsigned char)(nCount),       (unsigned char)(nCount >> 8),
        (unsigned char)(nCount >> 16), (unsigned char)(uint32_t(nCount) >> 24),
    };
    std::fwrite(bytes, 1, sizeof bytes, pFile);
}

// One record's payload as the record readers see it: fields are taken in order, each only while
// the remaining length covers it (a field that does not fit is skipped and the next is tried).
class PayloadWalk
{
public:
    PayloadWalk(FILE* pFile, off_t nStart, uint32_t nLength) : m_pFile(pFile), m_nStart(nStart), m_nRemaining(nLength) {}

    bool Skip(uint64_t nBytes)
    {
        if (nBytes > m_nRemaining)
            return false;
        m_nOffset += nBytes;
        m_nRemaining -= uint32_t(nBytes);
        return true;
    }
    // A count field: false when absent; bOk false when the file cannot be read there.
    bool Count(int32_t& nCount, bool& bOk)
    {
        if (m_nRemaining < 4)
            return false;
        bOk = fseeko(m_pFile, m_nStart + off_t(m_nOffset), SEEK_SET) == 0 && ReadWord(m_pFile, nCount);
        Skip(4);
        return true;
    }
    uint32_t Remaining() const { return m_nRemaining; }

private:
    FILE* m_pFile;
    off_t m_nStart;
    uint64_t m_nOffset = 0;
    uint32_t m_nRemaining;
};

enum class RecordKind
{
    Game,
    Leader
};

// False when a list count inside the record is negative: the record readers would take it as an
// empty list, but no saved file holds one, so the file is damaged.
bool CountsAreSound(FILE* pFile, off_t nPayload, uint32_t nLength, RecordKind kind)
{
    PayloadWalk walk(pFile, nPayload, nLength);
    int32_t nCount = 0;
    bool bOk = true;
    if (kind == RecordKind::Game)
    {
        // default rules, default victory, then the playable races' count
        walk.Skip(4);
        walk.Skip(4);
        return !walk.Count(nCount, bOk) || (bOk && nCount >= 0);
    }
    // custom flag, human flag, the 40-byte leader name, the free units' count and its entries,
    // the gender, then the free advances' count
    walk.Skip(4);
    walk.Skip(4);
    walk.Skip(40);
    if (walk.Count(nCount, bOk))
    {
        if (!bOk || nCount < 0)
            return false;
        walk.Skip(uint64_t(nCount) * 8);
    }
    walk.Skip(4);
    if (walk.Count(nCount, bOk) && (!bOk || nCount < 0))
        return false;
    return true;
}

// Checks nRecords records from the current position: each whole within the file (whose size is
// nFileSize) and with sound counts. Leaves the position where it was.
bool RecordsAreSound(FILE* pFile, int nRecords, RecordKind kind, off_t nFileSize)
{
    const off_t nStart = ftello(pFile);
    bool bSound = nStart >= 0;
    off_t nPos = nStart;
    for (int i = 0; bSound && i < nRecords; ++i)
    {
        int32_t nLength = 0;
        bSound = fseeko(pFile, nPos, SEEK_SET) == 0 && ReadWord(pFile, nLength);
        const uint32_t dwLength = uint32_t(nLength);
        bSound = bSound && off_t(nPos + 4) + off_t(dwLength) <= nFileSize &&
                 CountsAreSound(pFile, nPos + 4, dwLength, kind);
        nPos += 4 + off_t(dwLength);
    }
    if (nStart >= 0)
        fseeko(pFile, nStart, SEEK_SET);
    return bSound;
}

off_t FileSize(FILE* pFile)
{
    const off_t nHere = ftello(pFile);
    if (nHere < 0 || fseeko(pFile, 0, SEEK_END) != 0)
        return -1;
    const off_t nSize = ftello(pFile);
    fseeko(pFile, nHere, SEEK_SET);
    return nSize;
}

BOOL Refuse(const char* pszWhy)
{
    AfxTrace("PlayerData: %s; the file is refused\n", pszWhy);
    return FALSE;
}
// Reads a section's tag, which must be dwTag, and its count, and notes the file's size.
BOOL ReadSectionHeader(FILE* pFile, uint32_t dwTag, int32_t& nCount, off_t& nFileSize)
{
    if (!AFX_CHECK(pFile != nullptr))
        return FALSE;
    nFileSize = FileSize(pFile);
    int32_t nTag = 0;
    if (!ReadWord(pFile, nTag) || !ReadWord(pFile, nCount))
        return Refuse("a player section ends inside its tag and count");
    // The load loop hands a section on only by its tag.
    return AFX_CHECK(uint32_t(nTag) == dwTag);
}
}  // namespace

void CPlayerData::Save(CStdioFile& file, const CScenarioChunk& chunk)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return;
    const uint32_t dwSections = chunk.getSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS);
    if (dwSections & CScenarioChunk::SUBCHUNK_GAME)
        SaveGAME(file);
    if (dwSections & CScenarioChunk::SUBCHUNK_LEAD)
        SaveLEAD(file);
    if (dwSections & CScenarioChunk::SUBCHUNK_CITY)
        SaveCITY(file);
    if (dwSections & CScenarioChunk::SUBCHUNK_UNIT)
        SaveUNIT(file);
}

void CPlayerData::SaveGAME(CStdioFile& file)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return;
    WriteTagAndCount(file.m_pStream, FOURCC_GAME, 1);
    m_GameInfo.save(file.m_pStream);
}

void CPlayerData::SaveLEAD(CStdioFile& file)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return;
    WriteTagAndCount(file.m_pStream, FOURCC_LEAD, m_Players.GetSize());
    for (int i = 0; i < m_Players.GetSize(); ++i)
        m_Players[i].save(file.m_pStream);
}

ESectionLoad CPlayerData::Load(CStdioFile& file, const CScenarioChunk& chunk)
{
    FILE* pFile = file.m_pStream;
    if (!AFX_CHECK(pFile != nullptr))
        return SECTIONLOAD_END;
    const uint32_t dwSections = chunk.getSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS);
    for (;;)
    {
        const off_t nSection = ftello(pFile);
        int32_t nTag = 0;
        if (nSection < 0 || !ReadWord(pFile, nTag))
            return SECTIONLOAD_END;
        fseeko(pFile, nSection, SEEK_SET);

        BOOL bRead;
        DWORD dwBit;
        if (uint32_t(nTag) == FOURCC_GAME && (dwSections & CScenarioChunk::SUBCHUNK_GAME))
        {
            dwBit = CScenarioChunk::SUBCHUNK_GAME;
            bRead = LoadGAME(file);
        }
        else if (uint32_t(nTag) == FOURCC_LEAD && (dwSections & CScenarioChunk::SUBCHUNK_LEAD))
        {
            dwBit = CScenarioChunk::SUBCHUNK_LEAD;
            bRead = LoadLEAD(file);
        }
        else
        {
            // Another part's section, one nobody knows, CITY or UNIT (which nothing reads), or one
            // of ours that was not asked for: the document skips or offers it elsewhere.
            return SECTIONLOAD_DECLINED;
        }
        if (!bRead)
            return SECTIONLOAD_CORRUPT;
        SetLoaded(dwBit);
    }
}

BOOL CPlayerData::LoadGAME(CStdioFile& file)
{
    int32_t nCount = 0;
    off_t nFileSize = 0;
    if (!ReadSectionHeader(file.m_pStream, FOURCC_GAME, nCount, nFileSize))
        return FALSE;
    if (nCount != 1)
        return Refuse("a GAME section holds one record");
    if (!RecordsAreSound(file.m_pStream, 1, RecordKind::Game, nFileSize))
        return Refuse("the GAME record is cut short or holds a negative count");
    if (m_GameInfo.load(file.m_pStream) != 0)
        return Refuse("the GAME record could not be read");
    return TRUE;
}

BOOL CPlayerData::LoadLEAD(CStdioFile& file)
{
    FILE* pFile = file.m_pStream;
    int32_t nCount = 0;
    off_t nFileSize = 0;
    if (!ReadSectionHeader(pFile, FOURCC_LEAD, nCount, nFileSize))
        return FALSE;
    if (nCount < 1 || nCount > kMaxPlayers)
        return Refuse("a LEAD section holds 1 to 30 players");
    if (!RecordsAreSound(pFile, nCount, RecordKind::Leader, nFileSize))
        return Refuse("a LEAD record is cut short or holds a negative count");

    // Players the list already has keep what a short record lacks; new ones start as computer
    // players with the defaults.
    const int nOld = m_Players.GetSize();
    m_Players.SetSize(nCount);
    for (int i = nOld; i < nCount; ++i)
        m_Players[i].init(FALSE);
    for (int i = 0; i < nCount; ++i)
        if (m_Players[i].load(pFile) != 0)
            return Refuse("a LEAD record could not be read");
    return TRUE;
}
