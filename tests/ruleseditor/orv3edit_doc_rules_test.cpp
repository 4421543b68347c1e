// The document with the real rules sheet: what the document settles once a whole file is read,
// and the map view kept in step with rules that an undo changes under it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <optional>

#include "editor/document/orv3edit_doc.h"
#include "editor/mapview/orv3edit_view.h"
#include "gamedata/mapconstants.h"
#include "gamedata/tile.h"
#include "ruleseditor/sheet/install_rules_sheet.h"
#include "tests/ruleseditor/rules_test_support.h"
#include "tests/support/alert_script.h"
#include "tests/support/working_folder.h"

namespace
{

class DocRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder.emplace("orv3doc-rules");
        ASSERT_TRUE(m_folder->ok());
        m_dir = m_folder->path();
#ifdef ORV3_SAMPLEDATA_DIR
        std::filesystem::create_directory_symlink(std::filesystem::path(ORV3_SAMPLEDATA_DIR) / "Art", "Art");
#endif
        {
            RulesDocument builtIns;
            std::ofstream("orv3mod.qsx", std::ios::binary) << Scenario(builtIns.save()).str();
        }
        InstallRulesSheet();
        m_pDoc = std::make_unique<COrv3EditDoc>();
        ASSERT_TRUE(m_pDoc->OnNewDocument());
    }
    void TearDown() override
    {
        m_pDoc.reset();
        SetRulesPartFactory({});
        m_folder.reset();
    }

    // "QSX ", a version section of 3.08, then the given sections.
    static ByteBuilder Scenario(const std::string& sections)
    {
        ByteBuilder file;
        file.magic().vers(3, 8, "", 1);
        return file.raw(sections);
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    CPropSheetRules& Sheet() { return *dynamic_cast<CPropSheetRules*>(m_pDoc->GetRules()); }
    COrv3EditView& View() { return *m_pDoc->GetView(); }
    // The view point at the centre of a tile's diamond.
    CPoint Centre(int x, int y) { return CPoint(x * 64 - View().GetXOffset() + 64, y * 32 + 32); }

    std::filesystem::path m_dir;
    std::optional<WorkingFolder> m_folder;
    std::unique_ptr<COrv3EditDoc> m_pDoc;
};

TEST_F(DocRulesTest, TerrainGoodsSetsAreSizedToTheGoodsOnceTheWholeFileIsRead)
{
    // A terrain that allows goods 1 and 4 of five, then a list of three goods: while the rules
    // sections are read the set may not shrink (a longer goods list could still come), once the
    // whole file is read it holds the three goods, with good 1 still allowed.
    ByteBuilder sections;
    sections.header("TERR", 1).record(ByteBuilder().i32(5).raw("\x12").text("Swamp", 32));
    sections.header("GOOD", 3);
    for (int i = 0; i < 3; ++i)
        sections.record(ByteBuilder().text("Good", 24));
    sections.header("ZZZZ", 1).record(ByteBuilder().raw("xyz"));
    std::ofstream(Path("fewer.qsx"), std::ios::binary) << Scenario(sections.str()).str();

    ASSERT_TRUE(m_pDoc->OnOpenDocument(Path("fewer.qsx").c_str()));
    const TerrainInfo& swamp = Sheet().m_pageTerrain.GetRecords()[0];
    EXPECT_EQ(swamp.getNumGoods(), 3);
    EXPECT_TRUE(swamp.isGoodAllowed(1));
    EXPECT_FALSE(swamp.isGoodAllowed(0));
    EXPECT_FALSE(swamp.isGoodAllowed(2));
}

TEST_F(DocRulesTest, AfterAnUndoThatShrinksTheGoodsTheGoodBrushFallsBackAndPaints)
{
    ASSERT_TRUE(m_pDoc->ToggleDefaultRules());
    CWorld& world = m_pDoc->GetWorld();
    m_pDoc->UseMap(TRUE);
    ASSERT_TRUE(world.OnNewDocument());
    for (int i = 0; i < world.numTiles(); ++i)
        world.getTilePtr(i)->changeTerrain(TERRAIN_GRASSLAND, -1, -1);
    auto addGoods = [&](int n) {
        for (int g = 0; g < n; ++g)
        {
            Good good;
            good.setName(("G" + std::to_string(Sheet().m_pageGoods.GetRecords().GetSize())).c_str());
            good.setType(GOOD_LUXURY);
            const int nGood = Sheet().m_pageGoods.AddRecord(good);
            Sheet().m_pageTerrain.GetRecords()[TERRAIN_GRASSLAND].setGoodAllowed(nGood, true);
        }
    };
    const int nBefore = int(Sheet().m_pageGoods.GetRecords().GetSize());
    addGoods(2);
    world.ValidateGoods(TRUE);

    // The step before three more goods; the brush on the last of them.
    ASSERT_TRUE(m_pDoc->PrepareUndo(CString("Edit Rules"), true));
    addGoods(3);
    world.ValidateGoods(TRUE);
    const int nLast = nBefore + 4;
    View().SelectBrush(COrv3EditView::BRUSH_GOOD, nLast, CString("G"));
    ASSERT_EQ(View().GetCurrentBrush(), nLast);

    ASSERT_TRUE(m_pDoc->Undo());
    ASSERT_EQ(int(Sheet().m_pageGoods.GetRecords().GetSize()), nBefore + 2);
    EXPECT_EQ(View().GetCurrentBrushType(), COrv3EditView::BRUSH_GOOD);
    EXPECT_EQ(View().GetCurrentBrush(), nBefore + 1);

    // A stroke paints the good the brush now names, with no alert and no failed check.
    ScriptedAlerts alerts;
    View().OnLButtonDown(0, Centre(2, 2));
    View().OnLButtonUp(0, Centre(2, 2));
    EXPECT_EQ(alerts.count(), 0u);
    EXPECT_EQ(world.getTilePtr(2, 2)->getGood(), nBefore + 1);
}

}  // namespace
