// The goods pane through the headless model: the category radio group and the tradable set
// (question 388 when a worker job needs the good), appearance only for tradable goods, the
// icon's picture, and the yields' bounds.
#include "framework/core/string_table.h"
#include "platform/cocoa/nsimageview.h"
#include "platform/cocoa/nsmatrix.h"
#include "tests/ruleseditor/rules_window_support.h"
#include "tests/support/alert_script.h"

namespace {
using S = CPropSheetRules;

// Checks how a good's category governs its other settings, and how the goods pane affects worker
// jobs and terrain. The fixture adds one good of each category, and the tests work the pane inside
// show() and read the records through good(). Values typed for a good are stored when another good
// is chosen or the window closes with OK. Changing a good that a worker job needs into a bonus
// good raises a question, whose answer must be queued beforehand.
class RulesGoodsPaneTest : public RulesWindowTest
{
protected:
    void SetUp() override
    {
        RulesWindowTest::SetUp();
        const std::pair<const char*, GoodTypes> goods[] = {
            {"Wheat", GOOD_BONUS}, {"Wine", GOOD_LUXURY}, {"Iron", GOOD_STRATEGIC}};
        // The order matters, since the tests use plain indexes: 0 is Wheat, 1 is Wine and 2 is
        // Iron.
        for (auto [name, type] : goods)
        {
            Good good;
            good.setName(name);
            good.setType(type);
            sheet().m_pageGoods.GetRecords().Add(good);
        }
    }
    // Refers into the record array, so look the good up again after adding or deleting instead of
    // keeping the reference.
    const Good& good(int i) { return sheet().m_pageGoods.GetRecords()[i]; }
    // The cells' tags are the GoodTypes values, so a tag can be compared with a category directly.
    NSMatrix* category() { return control<NSMatrix>("rsrc_Bonus"); }
};

TEST_F(RulesGoodsPaneTest, ABonusGoodNeitherAppearsNorDisappearsAndYieldsAreBounded)
{
    show(S::PAGE_GOODS, [&] {
        EXPECT_EQ(category()->selectedTag(), GOOD_BONUS);
        EXPECT_FALSE(field("rsrc_Appearance")->isEnabled());
        choose("rsrc_Select", 1);
        EXPECT_TRUE(field("rsrc_Appearance")->isEnabled());
        // Too large on purpose: 500 is stored as 300. The yields are bounded on both sides, -30
        // becoming -25 and 30 becoming 25, while the 12 lies within bounds and stays.
        type("rsrc_Appearance", "500");
        type("rsrc_Disappearance", "12");
        type("rsrc_Food", "-30");
        type("rsrc_Comm", "30");
        choose("rsrc_Select", 0);
        ASSERT_TRUE(category()->userSelectCellWithTag(GOOD_LUXURY));
        EXPECT_TRUE(field("rsrc_Appearance")->isEnabled());
        // Typed while Wheat is briefly a luxury good. Going back to bonus must drop the 40, so the
        // stored ratio ends as 0.
        type("rsrc_Appearance", "40");
        ASSERT_TRUE(category()->userSelectCellWithTag(GOOD_BONUS));
        EXPECT_FALSE(field("rsrc_Appearance")->isEnabled());
    });
    EXPECT_EQ(good(1).getAppearanceRatio(), 300);
    EXPECT_EQ(good(1).getDisappearanceProbability(), 12);
    EXPECT_EQ(good(1).getBonus(RESOURCE_FOOD), -25);
    EXPECT_EQ(good(1).getBonus(RESOURCE_COMMERCE), 25);
    EXPECT_EQ(good(0).getType(), GOOD_BONUS);
    EXPECT_EQ(good(0).getAppearanceRatio(), 0);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

TEST_F(RulesGoodsPaneTest, AGoodAWorkerJobNeedsBecomesABonusGoodOnlyAfterTheQuestion)
{
    // Makes the third worker job require Iron, the condition for the question; no job is given a
    // need for Wine.
    sheet().m_pageTerraform.GetRecords()[2].setGoodPreq(0, 2);
    ScriptedAlerts alerts;
    show(S::PAGE_GOODS, [&] {
        choose("rsrc_Select", 2);
        alerts.press("No");
        ASSERT_TRUE(category()->userSelectCellWithTag(GOOD_BONUS));
        // The click has already moved the radio group when the question appears, so "No" must move
        // it back and leave both the good and the job untouched.
        EXPECT_EQ(category()->selectedTag(), GOOD_STRATEGIC);
        EXPECT_TRUE(field("rsrc_Appearance")->isEnabled());
        EXPECT_EQ(good(2).getType(), GOOD_STRATEGIC);
        EXPECT_EQ(sheet().m_pageTerraform.GetRecords()[2].getGoodPreq(0), 2);
        alerts.press("Yes");
        ASSERT_TRUE(category()->userSelectCellWithTag(GOOD_BONUS));
        EXPECT_EQ(category()->selectedTag(), GOOD_BONUS);
        // Luxury and strategic are both tradable: no question between them.
        choose("rsrc_Select", 1);
        ASSERT_TRUE(category()->userSelectCellWithTag(GOOD_STRATEGIC));
    });
    ASSERT_EQ(alerts.count(), 2u);
    // Fills in every %1 by hand, however often the string holds it. The loop ends because "Iron"
    // contains no %1 itself.
    std::string expected = MFC_GetString(388);
    for (size_t at; (at = expected.find("%1")) != std::string::npos;)
        expected.replace(at, 2, "Iron");
    EXPECT_EQ(alerts[0].message, expected);
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(good(2).getType(), GOOD_BONUS);
    // "Yes" also removes the job's requirement, since a bonus good cannot serve as one.
    EXPECT_EQ(sheet().m_pageTerraform.GetRecords()[2].getGoodPreq(0), -1);
    EXPECT_EQ(good(1).getType(), GOOD_STRATEGIC);
}

TEST_F(RulesGoodsPaneTest, TheIconNumberShowsItsCellAndANumberOffTheSheetShowsNone)
{
    show(S::PAGE_GOODS, [&] {
        auto* picture = control<NSImageView>("rsrc_IconBox");
        // The picture can be checked only when the icon sheet was loaded; without one the rest of
        // the test still runs.
        if (sheet().m_pageGoods.GetIconSheet().IsValid())
        {
            EXPECT_NE(picture->image(), nullptr);
        }
        // While shown, a number past the sheet simply has no picture; bringing it onto the sheet
        // is part of storing, which the next test covers.
        type("rsrc_Icon", "5000");
        EXPECT_EQ(picture->image(), nullptr);
        type("rsrc_Icon", "1");
        EXPECT_EQ(picture->image() != nullptr, sheet().m_pageGoods.GetIconSheet().IsValid());
    });
    EXPECT_EQ(good(0).getIconIndex(), 1);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_RULES));
}

// A file's icon number past the sheet (another art set's) stays through a look at its good; a
// number typed past the sheet is its last cell.
TEST_F(RulesGoodsPaneTest, AFilesIconOffTheSheetStaysAndATypedOneIsBroughtOntoIt)
{
    // Taken from the page so that the test holds for a sheet of any size.
    const int nLast = sheet().m_pageGoods.LastIconCell();
    sheet().m_pageGoods.GetRecords()[1].setIconIndex(nLast + 40);
    show(S::PAGE_GOODS, [&] {
        choose("rsrc_Select", 1);
        // Leaving Wine stores its fields. Its number was not edited, so it must stay at nLast +
        // 40, whereas the one typed for Iron is cut to nLast.
        choose("rsrc_Select", 2);
        type("rsrc_Icon", std::to_string(nLast + 7));
    });
    EXPECT_EQ(good(1).getIconIndex(), nLast + 40);
    EXPECT_EQ(good(2).getIconIndex(), nLast);
}

TEST_F(RulesGoodsPaneTest, AddingAndDeletingGoodsKeepsTheTerrainsGoodsList)
{
    ScriptedAlerts alerts;
    show(S::PAGE_GOODS, [&] {
        answerName(std::string(30, 'g'));  // names are 23 characters at most
        click("rsrc_Add");
        EXPECT_EQ(popUp("rsrc_Select")->titleOfSelectedItem(), std::string(23, 'g'));
        EXPECT_EQ(category()->selectedTag(), GOOD_BONUS);
        choose("rsrc_Select", 0);
        alerts.press("Yes");
        click("rsrc_Delete");
        EXPECT_EQ(boxTitle("rsrc_GroupBox"), "Wine");
        // Opens the terrain pane while the goods list has just changed, so its goods list is shown
        // and stored with the new set.
        choose("_tabSelect", S::PAGE_TERRAIN);
    });
    EXPECT_EQ(sheet().m_pageGoods.GetRecordCount(), 3);
    // Three goods, one added and one deleted make three again, and the terrain's own count must
    // agree.
    EXPECT_EQ(sheet().m_pageTerrain.GetRecords()[0].getNumGoods(), 3);
    EXPECT_EQ(alerts[0].message, "Are you sure you want to delete Wheat?");
}
}  // namespace
