// Looking through every record of the general settings, governments, advances, races, unit types
// and improvements panes changes nothing: no change report, and the rules save the same bytes.
#include <filesystem>

#include "tests/ruleseditor/rules_sample_lists.h"
#include "tests/ruleseditor/rules_window_support.h"

namespace {
using S = CPropSheetRules;

class RulesRecordPanesLookingTest : public RulesWindowTest
{
protected:
    void walkEveryRecord();
};

TEST_F(RulesRecordPanesLookingTest, WalkingThroughEveryRecordOfEveryPaneIsNoChange)
{
    FillSampleLists(sheet());
    walkEveryRecord();
}

#ifdef ORV3_SAMPLEDATA_DIR
TEST_F(RulesRecordPanesLookingTest, WalkingThroughTheSampleRulesIsNoChange)
{
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(ORV3_SAMPLEDATA_DIR);
    const BOOL bLoaded = doc().LoadDefault();
    std::filesystem::current_path(old);
    ASSERT_TRUE(bLoaded);
    // The general settings always store the largest city size as 1000, as the game reads it.
    sheet().m_pageBasicRules.GetRules().setMaxPopLevelSize(POP_METROPOLIS, 1000);
    walkEveryRecord();
}
#endif

void RulesRecordPanesLookingTest::walkEveryRecord()
{
    const std::string before = m_pDoc->save();
    const std::pair<int, const char*> panes[] = {
        {S::PAGE_BASIC_RULES, ""},         {S::PAGE_GOVERNMENT, "govt_Select"}, {S::PAGE_TECHS, "adv_Select"},
        {S::PAGE_RACES, "orv_Select"},     {S::PAGE_UNITS, "unit_Select"},      {S::PAGE_BUILDINGS, "wond_Select"},
    };
    show(S::PAGE_BASIC_RULES, [&] {
        for (auto [page, select] : panes)
        {
            SCOPED_TRACE(page);
            choose("_tabSelect", page);
            if (*select == '\0')
                continue;
            const int nCount = static_cast<int>(popUp(select)->itemTitles().size());
            EXPECT_GT(nCount, 1);
            for (int i = nCount - 1; i >= 0; --i)
                choose(select, i);
        }
    });
    EXPECT_FALSE(doc().IsModified(255));
    // The first byte that differs, by section, rather than two whole files.
    const std::string after = m_pDoc->save();
    EXPECT_EQ(after.size(), before.size());
    size_t nAt = 0;
    while (nAt < before.size() && nAt < after.size() && before[nAt] == after[nAt])
        ++nAt;
    EXPECT_EQ(nAt, before.size()) << "first difference at byte " << nAt;
}
}  // namespace
