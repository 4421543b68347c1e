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
#include "framework/core/section_framing.h"
#include "framework/core/stdio_file.h"
#include "framework/core/trace.h"
#include "gamedata/mapconstants.h"

namespace
{
// One record's payload as the record readers see it: fields are taken in order, each only while
// the remaining length covers it (a field that does not fit is skipped and the next is tried).
class PayloadWalk
{
public:
    PayloadWalk(CStdioFile& file, off_t nStart, uint32_t nLength) : m_file(file), m_nStart(nStart), m_nRemaining(nLength) {}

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
        bOk = fseeko(m_file.m_pStream, m_nStart + off_t(m_nOffset), SEEK_SET) == 0 && SectionReadWord(m_file, nCount);
        Skip(4);
        return true;
    }
    uint32_t Remaining() const { return m_nRemaining; }

private:
    CStdioFile& m_file;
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
bool CountsAreSound(CStdioFile& file, off_t nPayload, uint32_t nLength, RecordKind kind)
{
    PayloadWalk walk(file, nPayload, nLength);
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

// Checks nRecords records from the current position: each whole within the file and with sound
// counts. Leaves the position where it was. The reason (the words after the section's name)
// when one is not; nullptr when all are.
const char* RecordsFault(CStdioFile& file, int nRecords, RecordKind kind)
{
    FILE* pFile = file.m_pStream;
    const off_t nStart = ftello(pFile);
    if (nStart < 0)
        return SectionFaultText(SECTIONFAULT_CUT_SHORT);
    const off_t nFileSize = nStart + off_t(SectionBytesLeft(file));
    const char* pszFault = nullptr;
    off_t nPos = nStart;
    for (int i = 0; pszFault == nullptr && i < nRecords; ++i)
    {
        uint32_t dwLength = 0;
        if (fseeko(pFile, nPos, SEEK_SET) != 0 || !SectionReadWord(file, dwLength) ||
            off_t(nPos + 4) + off_t(dwLength) > nFileSize)
            pszFault = SectionFaultText(SECTIONFAULT_CUT_SHORT);
        else if (!CountsAreSound(file, nPos + 4, dwLength, kind))
            pszFault = "holds a record with a negative count";
        nPos += 4 + off_t(dwLength);
    }
    fseeko(pFile, nStart, SEEK_SET);
    return pszFault;
}

// Reads a section's tag, which must be dwTag, and its count. The reason when it cannot; nullptr
// when it can.
const char* HeaderFault(CStdioFile& file, uint32_t dwTag, int32_t& nCount)
{
    uint32_t dwRead = 0;
    if (const ESectionFault eFault = SectionReadHeader(file, dwRead, nCount))
        return SectionFaultText(eFault);
    // The load loop hands a section on only by its tag.
    if (!AFX_CHECK(dwRead == dwTag))
        return "does not start with its tag";
    return nullptr;
}

constexpr const char* kGameSection = "the game settings section";
constexpr const char* kLeadSection = "the player section";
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
    SectionWriteHeader(file, FOURCC_GAME, 1);
    m_GameInfo.save(file.m_pStream);
}

void CPlayerData::SaveLEAD(CStdioFile& file)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return;
    SectionWriteHeader(file, FOURCC_LEAD, m_Players.GetSize());
    for (int i = 0; i < m_Players.GetSize(); ++i)
        m_Players[i].save(file.m_pStream);
}

ESectionLoad CPlayerData::Load(CStdioFile& file, const CScenarioChunk& chunk)
{
    FILE* pFile = file.m_pStream;
    if (!AFX_CHECK(pFile != nullptr))
        return SECTIONLOAD_END;
    m_strLoadError.Empty();
    const uint32_t dwSections = chunk.getSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS);
    for (;;)
    {
        uint32_t dwTag = 0;
        if (!SectionPeekTag(file, dwTag))
            return SECTIONLOAD_END;

        BOOL bRead;
        DWORD dwBit;
        if (dwTag == FOURCC_GAME && (dwSections & CScenarioChunk::SUBCHUNK_GAME))
        {
            dwBit = CScenarioChunk::SUBCHUNK_GAME;
            bRead = LoadGAME(file);
        }
        else if (dwTag == FOURCC_LEAD && (dwSections & CScenarioChunk::SUBCHUNK_LEAD))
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

BOOL CPlayerData::LoadRefused(const char* pszSection, const char* pszWhy)
{
    m_strLoadError.Format("%s %s", pszSection, pszWhy);
    AfxTrace("PlayerData: %s; the file is refused\n", static_cast<const char*>(m_strLoadError));
    return FALSE;
}

BOOL CPlayerData::LoadGAME(CStdioFile& file)
{
    if (!AFX_CHECK(file.m_pStream != nullptr))
        return FALSE;
    int32_t nCount = 0;
    if (const char* pszFault = HeaderFault(file, FOURCC_GAME, nCount))
        return LoadRefused(kGameSection, pszFault);
    if (nCount != 1)
    {
        CString strWhy;
        strWhy.Format("holds %d records instead of one", int(nCount));
        return LoadRefused(kGameSection, strWhy);
    }
    if (const char* pszFault = RecordsFault(file, 1, RecordKind::Game))
        return LoadRefused(kGameSection, pszFault);
    if (m_GameInfo.load(file.m_pStream) != 0)
        return LoadRefused(kGameSection, SectionFaultText(SECTIONFAULT_BAD_RECORD));
    return TRUE;
}

BOOL CPlayerData::LoadLEAD(CStdioFile& file)
{
    FILE* pFile = file.m_pStream;
    if (!AFX_CHECK(pFile != nullptr))
        return FALSE;
    int32_t nCount = 0;
    if (const char* pszFault = HeaderFault(file, FOURCC_LEAD, nCount))
        return LoadRefused(kLeadSection, pszFault);
    if (nCount < 1 || nCount > kMaxPlayers)
    {
        CString strWhy;
        strWhy.Format("holds %d players; a scenario has 1 to %d", int(nCount), kMaxPlayers);
        return LoadRefused(kLeadSection, strWhy);
    }
    if (const char* pszFault = RecordsFault(file, nCount, RecordKind::Leader))
        return LoadRefused(kLeadSection, pszFault);

    // Players the list already has keep what a short record lacks; new ones start as computer
    // players with the defaults.
    const int nOld = m_Players.GetSize();
    m_Players.SetSize(nCount);
    for (int i = nOld; i < nCount; ++i)
        m_Players[i].init(FALSE);
    for (int i = 0; i < nCount; ++i)
        if (m_Players[i].load(pFile) != 0)
            return LoadRefused(kLeadSection, SectionFaultText(SECTIONFAULT_BAD_RECORD));
    return TRUE;
}
