// What the document writes, byte for byte: documents of every kind are saved through the
// framework's save road and compared with the files the editor wrote before its file road was
// made to encode in memory. A file opened and saved again, and the undo snapshot of the document,
// come out as the same bytes.
//
// The expected sizes and hashes were recorded by running this test's documents through the save
// code as it stood before that change (records written to the file field by field, each length
// patched in place); any change to them is a change of the file format.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/document/orv3edit_doc.h"
#include "framework/core/shims.h"
#include "gamedata/mapconstants.h"
#include "gamedata/tile.h"
#include "ruleseditor/sheet/install_rules_sheet.h"
#include "tests/ruleseditor/rules_test_support.h"
#include "tests/support/working_folder.h"

namespace
{

// FNV-1a, 64 bits: enough to tell any two of these files apart.
uint64_t Fnv1a(const std::string& bytes)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes)
    {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A map of w x h positions whose every tile differs from its neighbours in a fixed pattern:
// terrain in patches (so that continents form), rivers, territory, roads, mines and camps.
void BuildMap(COrv3EditDoc& doc, int nWidth, int nHeight, bool bWrap)
{
    CWorld& world = doc.GetWorld();
    world.deleteTiles();
    world.setWidth(nWidth);
    world.setHeight(nHeight);
    ASSERT_EQ(world.initWorld(), 0);
    world.setFlags(bWrap ? uint32_t(WMAP_WRAP_X) : 0u);
    for (int i = 0; i < world.numTiles(); ++i)
    {
        int x = 0;
        int y = 0;
        world.tileCoords(i, x, y);
        const uint32_t patch = uint32_t(x / 6) * 2654435761u ^ uint32_t(y / 5) * 40503u;
        const int eTerrain = int(patch % NUM_TERRAINS);
        Tile* pTile = world.getTilePtr(i);
        pTile->changeTerrain(eTerrain, -1, -1);
        pTile->setTerritory(int((x / 12 + y / 9) % 7));
        if (eTerrain < TERRAIN_COAST)
        {
            if (i % 7 == 0)
                pTile->setRiver(uint8_t(i % 16));
            if (i % 5 == 0)
                pTile->setBits(TILE_ROAD, -1, -1);
            if (i % 11 == 0)
                pTile->setBits(TILE_MINE, -1, -1);
            if (i % 97 == 0)
                pTile->setBarbCampID(int16_t(i % 13));
        }
    }
    world.findContinents();
    doc.UseMap(TRUE);
}

// The document's own rules made the file's: the built-in lists, renamed and changed a little.
void CustomRules(COrv3EditDoc& doc)
{
    ASSERT_TRUE(doc.ToggleDefaultRules());
    auto& sheet = *dynamic_cast<CPropSheetRules*>(doc.GetRules());
    Rules& rules = sheet.m_pageBasicRules.GetRules();
    rules.setNumCulturalLevels(1);
    rules.setCulturalLevelName(0, "Legendary");
    sheet.m_pageDifficulty.GetRecords()[2].m_nCorruption = 150;
    sheet.m_pageExperience.GetRecords()[3].m_nHitPoints = 5;
    sheet.m_pageWorldSize.GetRecords()[0].setWidth(64);
}

void CustomPlayers(COrv3EditDoc& doc, int nPlayers)
{
    doc.UseCustomPlayerData(TRUE);
    doc.GetPlayerData().ResetPlayers(nPlayers, TRUE);
}

struct SavedCase
{
    const char* name;
    std::function<void(COrv3EditDoc&)> build;
    size_t size;
    uint64_t hash;
};

std::vector<SavedCase> SavedCases()
{
    return {
        {"minimal", [](COrv3EditDoc&) {}, 764, 0xa06966c2614674b7ull},
        {"custom rules", CustomRules, 7084, 0xff10ca320edc5da1ull},
        {"custom players", [](COrv3EditDoc& d) { CustomPlayers(d, 6); }, 1300, 0xaebbce5c6a7e3006ull},
        {"16 x 16 map", [](COrv3EditDoc& d) { BuildMap(d, 16, 16, false); }, 4540, 0xe1695511619b8589ull},
        {"16 x 16 wrapping map, custom rules and players",
         [](COrv3EditDoc& d) {
             BuildMap(d, 16, 16, true);
             CustomRules(d);
             CustomPlayers(d, 4);
         },
         11220, 0xb73d26b17a92f0e9ull},
        {"256 x 256 map, custom rules",
         [](COrv3EditDoc& d) {
             BuildMap(d, 256, 256, true);
             CustomRules(d);
         },
         894972, 0x5251345b6c1b9456ull},
    };
}

class DocumentSavedBytes : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        m_folder.emplace("orv3doc-bytes");
        ASSERT_TRUE(m_folder->ok());
        m_dir = m_folder->path();
#ifdef ORV3_SAMPLEDATA_DIR
        std::filesystem::create_directory_symlink(std::filesystem::path(ORV3_SAMPLEDATA_DIR) / "Art", "Art");
#endif
        // The default rules file: the rules sheet's built-in lists under a version section, made
        // here so that the expected bytes depend on no data file of the build.
        {
            RulesDocument builtIns;
            ByteBuilder file;
            file.magic().vers(3, 8, "", 1);
            file.raw(builtIns.save());
            std::ofstream("orv3mod.qsx", std::ios::binary) << file.str();
        }
        InstallRulesSheet();
    }
    void TearDown() override
    {
        SetRulesPartFactory({});
        m_folder.reset();
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }

    std::filesystem::path m_dir;
    std::optional<WorkingFolder> m_folder;
};

TEST_P(DocumentSavedBytes, AreTheBytesTheEditorHasAlwaysWritten)
{
    const SavedCase c = SavedCases()[size_t(GetParam())];
    SCOPED_TRACE(c.name);
    std::string saved;
    {
        COrv3EditDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        c.build(doc);
        ASSERT_TRUE(doc.OnSaveDocument(Path("saved.qsx").c_str()));
        saved = ReadFile(Path("saved.qsx"));
        EXPECT_EQ(saved.size(), c.size);
        EXPECT_EQ(Fnv1a(saved), c.hash);

        // The snapshot an edit takes is the same document written to the undo folder.
        ASSERT_TRUE(doc.PrepareUndo(CString("edit"), true));
        EXPECT_TRUE(ReadFile(std::string(AfxSlashPath(doc.BuildUndoFilename(0)))) == saved);
    }
    // What was read is written again as it was.
    COrv3EditDoc reopened;
    ASSERT_TRUE(reopened.OnNewDocument());
    ASSERT_TRUE(reopened.OnOpenDocument(Path("saved.qsx").c_str()));
    ASSERT_TRUE(reopened.OnSaveDocument(Path("again.qsx").c_str()));
    EXPECT_TRUE(ReadFile(Path("again.qsx")) == saved);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DocumentSavedBytes, ::testing::Range(0, int(SavedCases().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string name = SavedCases()[size_t(info.param)].name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

}  // namespace
