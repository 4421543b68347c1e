/*
 * Keeps the rules sections as plain bytes under their four-character codes, so what Load takes
 * from a file Save can write back without knowing any record's layout. Both go by the table in
 * Tags() and by the chunk's rules flags, which select the sections that take part. Load reads
 * section after section until the file ends or a tag is not its own, and notes each one in the log
 * and in the loaded bits. Queries from other parts are answered from the same map, and a new
 * document replaces that map with the built-in records.
 */
#pragma once
// A rules part for the document's file tests: the sixteen rules sections held as raw records, read and
// written with the file's framing, so that the document's load and save roads can be tested
// without the rules editor. Its built-in records (what OnNewDocument gives) are set by the test.
#include <cstdint>
#include <cstdio>
#include <map>
#include <vector>

#include "editor/document/message_data.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/rules_part.h"
#include "editor/document/scenario_chunk.h"
#include "editor/document/sibling_messages.h"
#include "framework/core/stdio_file.h"
#include "gamedata/mapconstants.h"
#include "gamedata/rules.h"
#include "gamedata/scenarioversioninfo.h"

class SectionRulesPart : public CRulesPart
{
public:
    using Record = std::vector<uint8_t>;
    using Records = std::vector<Record>;
    // The bit serves twice: it is tested against the chunk's rules flags, and it is what SetLoaded
    // gets once the section has been read.
    struct Tag
    {
        uint32_t code;
        uint32_t bit;
    };
    // The rules sections in the order a save writes them.
    static const std::vector<Tag>& Tags()
    {
        // The order is the file's and not that of the bits: TFRM (0x4000) comes before TERR
        // (0x2000), so sorting this table would change the saved files.
        static const std::vector<Tag> tags = {
            {makeFourCC("BLDG"), 0x0001}, {makeFourCC("CTZN"), 0x0002}, {makeFourCC("CULT"), 0x0004},
            {makeFourCC("DIFF"), 0x0008}, {makeFourCC("ERAS"), 0x0010}, {makeFourCC("ESPN"), 0x0020},
            {makeFourCC("EXPR"), 0x0040}, {makeFourCC("GOOD"), 0x0080}, {makeFourCC("GOVT"), 0x0100},
            {makeFourCC("RULE"), 0x0200}, {makeFourCC("PRTO"), 0x0400}, {makeFourCC("RACE"), 0x0800},
            {makeFourCC("TECH"), 0x1000}, {makeFourCC("TFRM"), 0x4000}, {makeFourCC("TERR"), 0x2000},
            {makeFourCC("WSIZ"), 0x8000},
        };
        return tags;
    }
    static const Tag* FindTag(uint32_t code)
    {
        for (const Tag& t : Tags())
            if (t.code == code)
                return &t;
        return nullptr;
    }

    // What every OnNewDocument gives (section code -> records).
    std::map<uint32_t, Records> m_builtIns;
    // The present contents, which Save writes. A test may fill them directly; OnNewDocument
    // replaces the whole map, Load one section at a time.
    std::map<uint32_t, Records> m_sections;
    // The version each section was read with, in reading order (major * 100 + minor).
    std::vector<std::pair<uint32_t, uint32_t>> m_readLog;
    int m_nNewDocuments = 0;
    int m_nModals = 0;
    int m_nCurrentPage = -1;
    COrv3EditDoc* m_pDoc = nullptr;

    void SetDocument(COrv3EditDoc* pDoc) override { m_pDoc = pDoc; }
    BOOL OnNewDocument() override
    {
        ++m_nNewDocuments;
        m_sections = m_builtIns;
        return TRUE;
    }

    void Save(CStdioFile& file, const CScenarioChunk& chunk) override
    {
        FILE* f = file.m_pStream;
        for (const Tag& t : Tags())
        {
            if (!(chunk.getSubChunkFlags(CScenarioChunk::CHUNK_RULES) & t.bit))
                continue;
            // A selected section with no entry gets an empty one here, so it is still written,
            // with a count of 0.
            const Records& recs = m_sections[t.code];
            put(f, t.code);
            if (t.code == makeFourCC("CULT"))
            {
                put(f, 0);
                put(f, 0);
            }
            put(f, uint32_t(recs.size()));
            for (const Record& r : recs)
            {
                put(f, uint32_t(r.size()));
                if (!r.empty())
                    fwrite(r.data(), 1, r.size(), f);
            }
        }
    }

    // Sections completed before a failure stay stored and marked as loaded. Fewer than four bytes
    // at a section's start count as the end of the file, not as damage.
    ESectionLoad Load(CStdioFile& file, const CScenarioChunk& chunk, const ScenarioVersionInfo* pVersion) override
    {
        FILE* f = file.m_pStream;
        for (;;)
        {
            const off_t pos = ftello(f);
            uint32_t code = 0;
            if (!get(f, &code))
                return SECTIONLOAD_END;
            // Steps back before deciding, so that a declined tag is still unread for whoever
            // continues with the file. An accepted tag is read a second time below.
            fseeko(f, pos, SEEK_SET);
            const Tag* pTag = FindTag(code);
            if (!pTag || !(chunk.getSubChunkFlags(CScenarioChunk::CHUNK_RULES) & pTag->bit))
                return SECTIONLOAD_DECLINED;
            get(f, &code);
            uint32_t extra = 0;
            if (code == makeFourCC("CULT") && (!get(f, &extra) || !get(f, &extra)))
                return SECTIONLOAD_CORRUPT;
            uint32_t count = 0;
            // A count with the top bit set is refused as negative; 0 is valid and gives an empty
            // section.
            if (!get(f, &count) || int32_t(count) < 0)
                return SECTIONLOAD_CORRUPT;
            Records recs;
            for (uint32_t i = 0; i < count; ++i)
            {
                uint32_t len = 0;
                // The length is held against what is left of the file before memory is taken for
                // it: a length of 500 with 20 bytes left is corrupt.
                if (!get(f, &len) || len > bytesLeft(f))
                    return SECTIONLOAD_CORRUPT;
                Record r(len);
                if (len && fread(r.data(), 1, len, f) != len)
                    return SECTIONLOAD_CORRUPT;
                recs.push_back(std::move(r));
            }
            // Stored only when all its records are in, so a damaged section leaves the former
            // contents alone, and a repeated section replaces the earlier one.
            m_sections[code] = std::move(recs);
            m_readLog.emplace_back(code, pVersion ? pVersion->getMajorVersion() * 100 + pVersion->getMinorVersion() : 0);
            SetLoaded(pTag->bit);
        }
    }
    BOOL Loaded(DWORD dwFlags) const override { return (m_dwLoaded & dwFlags) != 0; }
    void SetLoaded(DWORD dwFlags) override { m_dwLoaded |= dwFlags; }
    void ClearLoaded() override { m_dwLoaded = 0; }

    // Returns 1 only when an answer was written through the message's data pointer. The query is
    // logged in m_queries even when it gets none.
    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam) override
    {
        const CMessageData* p = reinterpret_cast<const CMessageData*>(lParam);
        if (!p)
            return 0;
        m_queries.push_back(nMessage);
        // The general settings record and, until the world answers for itself, the world.
        if (nMessage == SIBMSG_GETDATA && p->GetDataPtr<void*>() && p->GetFourCC() == FOURCC_RULE)
        {
            *p->GetDataPtr<void*>() = &m_rules;
            return 1;
        }
        if (nMessage == SIBMSG_GETDATA && p->GetDataPtr<void*>() && p->GetFourCC() == FOURCC_WMAP && m_pDoc)
        {
            *p->GetDataPtr<void*>() = static_cast<WorldMap*>(&m_pDoc->GetWorld());
            return 1;
        }
        if (!FindTag(p->GetFourCC()))
            return 0;
        // Looks up with find, so that asking for a count adds no empty section to the map.
        auto it = m_sections.find(p->GetFourCC());
        const int nCount = it == m_sections.end() ? 0 : int(it->second.size());
        if (nMessage == SIBMSG_GETCOUNT && p->GetDataPtr<int>())
        {
            *p->GetDataPtr<int>() = nCount;
            return 1;
        }
        // The sections are kept as their raw records, which are no record objects: a record's
        // address is not given out (asking parts find none and skip it).
        return 0;
    }
    std::vector<UINT> m_queries;
    Rules m_rules;

    void SetCurrentPage(int nPage) override { m_nCurrentPage = nPage; }
    int DoModal() override
    {
        ++m_nModals;
        return 1;
    }

private:
    // Writes the low byte first whatever the machine's own order: 720 becomes D0 02 00 00.
    static void put(FILE* f, uint32_t n)
    {
        const uint8_t b[4] = {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
        fwrite(b, 1, 4, f);
    }
    static bool get(FILE* f, uint32_t* pn)
    {
        uint8_t b[4];
        if (fread(b, 1, 4, f) != 4)
            return false;
        *pn = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        return true;
    }
    // Measures by seeking to the end and back, so the file must be seekable; the read position is
    // the same afterwards.
    static uint64_t bytesLeft(FILE* f)
    {
        const off_t pos = ftello(f);
        fseeko(f, 0, SEEK_END);
        const off_t end = ftello(f);
        fseeko(f, pos, SEEK_SET);
        return end > pos ? uint64_t(end - pos) : 0;
    }
    DWORD m_dwLoaded = 0;
};
