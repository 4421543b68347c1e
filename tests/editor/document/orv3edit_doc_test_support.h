#pragma once
// The document's test fixture: a private working folder (where "orv3mod.qsx" and "orv3id.mb"
// are looked up), the fake rules part installed, and helpers to read files back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/document/orv3edit_doc.h"
#include "tests/support/byte_builder.h"
#include "tests/editor/document/section_rules_part.h"
#include "tests/editor/mapview/sample_terrain_art.h"
#include "tests/support/team_palettes.h"
#include "tests/support/working_folder.h"

class DocTest : public ::testing::Test
{
protected:
    using Record = SectionRulesPart::Record;

    void SetUp() override
    {
        m_folder.emplace("orv3doc-test");
        ASSERT_TRUE(m_folder->ok());
        m_dir = m_folder->path();
        WriteTeamPalettes();
        LinkSampleTerrainArt();
        SetRulesPartFactory([this] {
            auto p = std::make_unique<SectionRulesPart>();
            p->m_builtIns = m_builtIns;
            m_pRules = p.get();
            return std::unique_ptr<CRulesPart>(std::move(p));
        });
    }
    void TearDown() override
    {
        m_doc.reset();
        SetRulesPartFactory({});
        m_folder.reset();
    }

    // A default rules file with these sections (and a version section titled "defaults").
    void WriteDefaultRules(const std::map<uint32_t, SectionRulesPart::Records>& sections, uint32_t flag1 = 1)
    {
        ByteBuilder b;
        b.magic().vers(3, 8, "defaults", flag1);
        for (const auto& [code, recs] : sections)
        {
            const char tag[5] = {char(code), char(code >> 8), char(code >> 16), char(code >> 24), 0};
            if (code == makeFourCC("CULT"))
                b.cult(recs);
            else
                b.section(tag, recs);
        }
        ASSERT_TRUE(b.write("orv3mod.qsx"));
    }

    // A new document made as the framework makes one (expects no alert unless scripted).
    COrv3EditDoc& NewDoc()
    {
        m_doc = std::make_unique<COrv3EditDoc>();
        EXPECT_TRUE(m_doc->OnNewDocument());
        return *m_doc;
    }

    std::string Path(const char* name) const { return (m_dir / name).string(); }
    static std::vector<uint8_t> ReadAll(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    // The tags of a file's sections, walked by the common framing (CULT's two values known).
    static std::vector<std::string> Tags(const std::vector<uint8_t>& b)
    {
        std::vector<std::string> tags;
        size_t pos = 4;
        auto u32 = [&](size_t at) {
            return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
        };
        while (pos + 8 <= b.size())
        {
            const std::string tag(b.begin() + long(pos), b.begin() + long(pos) + 4);
            tags.push_back(tag);
            pos += 4;
            if (tag == "CULT")
                pos += 8;
            uint32_t count = u32(pos);
            pos += 4;
            for (uint32_t i = 0; i < count && pos + 4 <= b.size(); ++i)
                pos += 4 + u32(pos);
        }
        return tags;
    }

    std::optional<WorkingFolder> m_folder;
    std::filesystem::path m_dir;
    std::map<uint32_t, SectionRulesPart::Records> m_builtIns = {
        {makeFourCC("TERR"), {{1, 2, 3}, {4}}},
        {makeFourCC("WSIZ"), {{5, 5}}},
    };
    SectionRulesPart* m_pRules = nullptr;
    std::unique_ptr<COrv3EditDoc> m_doc;
};
