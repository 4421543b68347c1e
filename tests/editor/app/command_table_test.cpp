// The menus' and the toolbar's commands: every menu item's tag reaches its command id, every
// command id its handler, and every update rule enables and marks its item as the document's
// state says.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "editor/app/app_controller.h"
#include "editor/app/command_ids.h"
#include "editor/dialogs/map_dialogs.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "framework/bridge/resource.h"
#include "framework/ui/cmd_ui.h"
#include "gamedata/worldmap.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsmenu.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nswindow.h"
#include "tests/editor/document/fake_rules_part.h"
#include "tests/support/alert_script.h"

namespace
{
using V = COrv3EditView;

// Exposes two document flags to direct writes, so a test can reach a state without running the
// command that normally leads there.
class CCommandTestDoc : public COrv3EditDoc
{
public:
    void SetCustomPlayers(BOOL b) { m_bCustomPlayers = b; }
    void SetDefaultRules(BOOL b) { m_bDefaultRules = b; }
};

// Gives a test a new document whose world and view are ready for commands. Commands go in through
// the document's Mac_DoMenuCmd, and what the menu would show is read back through update().
class CommandTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Whatever alert a command raises gets OK, so the tests below needn't script alerts
        // themselves.
        alerts.pressAlways("OK");
        m_pDoc = std::make_unique<CCommandTestDoc>();
        // The fake rules have to hold their record lists before the document and its world are set
        // up on top of them.
        FakeRulesPart::of(*m_pDoc).useRecordLists();
        ASSERT_TRUE(m_pDoc->OnNewDocument());
        ASSERT_NE(doc().GetView(), nullptr);
        view().InitView(&doc().GetWorld());
        // The size is an index into the rules' world sizes, and it is set first so that
        // OnNewDocument below builds the world with it.
        doc().GetWorld().getWorldCharacteristics().setWorldSize(0);
        ASSERT_TRUE(doc().GetWorld().OnNewDocument());
        // The view was initialised before the world was made anew, so it is reset to match the new
        // map.
        view().ResetView();
        // Under default rules the rules pages are disabled, so tests start from custom rules
        // unless they say otherwise.
        doc().SetDefaultRules(FALSE);
    }
    CCommandTestDoc& doc() { return *m_pDoc; }
    V& view() { return *doc().GetView(); }
    FakeRulesPart& rules() { return FakeRulesPart::of(doc()); }

    // What one run of update() found, copied out so that it outlives the menu item.
    struct State
    {
        // Whether the view has an update rule for the id at all; the other two fields mean little
        // without one.
        bool handled;
        bool enabled;
        // 1 for marked, 0 for unmarked, and still -7 when no rule touched the mark.
        int check;
    };
    // The update rule's answer for a command, through the document.
    State update(UINT nID)
    {
        auto* item = new NSMenuItem("item");
        // No rule sets -7, so a mark left alone can't pass for "off" (0) or "on" (1).
        item->setState(-7);
        CCmdUI ui;
        ui.m_pMenuItem = item;
        ui.m_nID = nID;
        // Only the view's answer tells whether a rule exists. The document's route then runs on
        // the same CCmdUI, so a rule may run twice here and must give the same result both times.
        const bool handled = view().OnUpdateCommand(nID, &ui);
        doc().Mac_DoUpdateCmd(int(nID), &ui);
        // The state is read before the release below, which gives up the reference that new gave
        // this function.
        State s{handled, ui.m_bEnabled != FALSE, item->state()};
        item->release();
        return s;
    }
    // This and check() run the rule afresh on a new item, so they show the document as it is at
    // the call and nothing remembered from before.
    bool enabled(UINT nID) { return update(nID).enabled; }
    int check(UINT nID) { return update(nID).check; }

    // Members are destroyed in reverse order, so the scope, declared first, is there before the
    // document is made and still there while it is destroyed. Keep m_pDoc last.
    FakeRulesScope m_scope;
    ScriptedAlerts alerts;
    std::unique_ptr<CCommandTestDoc> m_pDoc;
};

// Every menu item: its tag gives the table's command id.
TEST(MenuTags, EveryTagGivesItsCommand)
{
    // A tag means something only together with its action: tag 1 is Undo under "menu_Edit:" but
    // 0x803F under "menu_Map:".
    struct Row
    {
        const char* action;
        NSInteger tag;
        UINT id;
    };
    // An id of 0 in the last rows is the expected answer for a tag that has no command. They probe
    // both ends of the ranges, such as 0 and 11 around the Map menu's 1 to 10.
    const Row rows[] = {
        {"menu_Edit:", 1, ID_EDIT_UNDO},
        {"menu_Edit:", 2, ID_EDIT_REDO},
        {"menu_View:", 3, ID_VIEW_GRID},
        {"menu_View:", 4, ID_VIEW_GRID_COORDINATES},
        {"menu_View:", 5, ID_VIEW_FOOD_SHIELD_ICONS},
        {"menu_View:", 6, ID_VIEW_CLEAN_MAP},
        {"menu_View:", 7, ID_VIEW_OPTIONS},
        {"menu_Map:", 1, 0x803F}, {"menu_Map:", 2, 0x803D}, {"menu_Map:", 3, 0x803E},
        {"menu_Map:", 4, 0x8059}, {"menu_Map:", 5, 0x8055}, {"menu_Map:", 6, 0x8056},
        {"menu_Map:", 7, 0x8065}, {"menu_Map:", 8, 0x8044}, {"menu_Map:", 9, 0x8030},
        {"menu_Map:", 10, 0x8032},
        {"menu_Rules:", 2, 0x8026}, {"menu_Rules:", 3, 0x8029}, {"menu_Rules:", 4, 0x801B},
        {"menu_Rules:", 5, 0x801D}, {"menu_Rules:", 6, 0x8025}, {"menu_Rules:", 7, 0x8024},
        {"menu_Rules:", 8, 0x801F}, {"menu_Rules:", 9, 0x801A}, {"menu_Rules:", 10, 0x8014},
        {"menu_Rules:", 11, 0x8020}, {"menu_Rules:", 12, 0x8021}, {"menu_Rules:", 13, 0x8015},
        {"menu_Rules:", 14, 0x8017}, {"menu_Rules:", 15, 0x8007}, {"menu_Rules:", 16, 0x8013},
        {"menu_Rules:", 17, 0x8019}, {"menu_Rules:", 18, 0x802A}, {"menu_Rules:", 19, 0x802B},
        {"menu_Scenario:", 1, 0x806F}, {"menu_Scenario:", 2, 0x8089}, {"menu_Scenario:", 3, 0x808B},
        {"menu_Scenario:", 4, 0x808D}, {"menu_Scenario:", 5, 0x808C}, {"menu_Scenario:", 6, 0x808E},
        // Tags without a command.
        {"menu_View:", 2, 0}, {"menu_Map:", 0, 0}, {"menu_Map:", 11, 0}, {"menu_Rules:", 1, 0},
        {"menu_Rules:", 20, 0}, {"menu_Scenario:", 7, 0}, {"menu_Edit:", 3, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(AppController::CommandForTag(r.action, r.tag), r.id) << r.action << " tag " << r.tag;
}

// The menu bar holds every tagged item of the table, with its text and tip from the string table
// and the Linux shortcuts on the file and edit commands.
TEST(MenuBar, HoldsEveryCommandWithTextTipAndShortcut)
{
    NSMenu* bar = AppController::shared()->mainMenu();
    ASSERT_NE(bar, nullptr);
    // Comparing the whole list checks the order of the menus as well, and that there is no extra
    // one.
    std::vector<std::string> titles;
    for (NSMenuItem* item : bar->itemArray())
        titles.push_back(item->title());
    EXPECT_EQ(titles, (std::vector<std::string>{"File", "Edit", "View", "Map", "Rules", "Scenario", "Help"}));
    // Looks through the direct items of one top-level menu, which must be one of the titles above.
    // Action and tag have to match together, because the File menu mixes two actions: "menu_File:"
    // 2 has the key "o" and "menu_App:" 2 the key "q".
    auto find = [&](const char* menu, const char* action, NSInteger tag) -> NSMenuItem* {
        NSMenu* m = bar->itemWithTitle(menu)->submenu();
        for (NSMenuItem* item : m->itemArray())
        {
            if (item->action() == action && item->tag() == tag)
                return item;
        }
        return nullptr;
    };
    struct Key
    {
        const char* menu;
        const char* action;
        NSInteger tag;
        const char* key;
    };
    // A capital letter as key equivalent means the shortcut includes Shift, so "z" and "Z" are two
    // different shortcuts, here for Undo and Redo.
    for (const Key& k : {Key{"File", "menu_File:", 1, "n"}, Key{"File", "menu_File:", 2, "o"},
                         Key{"File", "menu_File:", 3, "s"}, Key{"File", "menu_File:", 4, "S"},
                         Key{"File", "menu_File:", 5, "w"}, Key{"File", "menu_App:", 2, "q"},
                         Key{"Edit", "menu_Edit:", 1, "z"}, Key{"Edit", "menu_Edit:", 2, "Z"}})
    {
        NSMenuItem* item = find(k.menu, k.action, k.tag);
        // Stops the test here, since the next lines use the item.
        ASSERT_NE(item, nullptr) << k.menu << " " << k.tag;
        EXPECT_EQ(item->keyEquivalent(), k.key) << item->title();
        EXPECT_FALSE(item->toolTip().empty()) << item->title();
    }
    ASSERT_NE(find("Help", "menu_App:", 1), nullptr);
    NSMenuItem* grid = find("View", "menu_View:", 3);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->title(), "Toggle Grid");
    EXPECT_EQ(grid->toolTip(), "Show or hide the map grid");
    // The Rules menu's tags begin at 2, as in the tag table, where tag 1 has no command.
    for (NSInteger tag = 2; tag <= 19; ++tag)
        EXPECT_NE(find("Rules", "menu_Rules:", tag), nullptr) << tag;
    for (NSInteger tag = 1; tag <= 10; ++tag)
        EXPECT_NE(find("Map", "menu_Map:", tag), nullptr) << tag;
    for (NSInteger tag = 1; tag <= 6; ++tag)
        EXPECT_NE(find("Scenario", "menu_Scenario:", tag), nullptr) << tag;
    EXPECT_EQ(find("Rules", "menu_Rules:", 13)->title(), "Edit Resources");
}

// Without a document only the File and application items are enabled.
TEST(MenuValidation, WithoutADocumentOnlyFileAndApplicationItems)
{
    // This test does without the fixture, whose SetUp would make a document. One item is reused,
    // with its action changed from case to case.
    auto* item = new NSMenuItem("x");
    for (const char* action : {"menu_File:", "menu_App:"})
    {
        item->setAction(action);
        EXPECT_TRUE(AppController::shared()->validateMenuItem(item)) << action;
    }
    // The same item is now refused for the five menus that work on a document.
    for (const char* action : {"menu_Edit:", "menu_View:", "menu_Map:", "menu_Rules:", "menu_Scenario:"})
    {
        item->setAction(action);
        item->setTag(1);
        EXPECT_FALSE(AppController::shared()->validateMenuItem(item)) << action;
    }
    item->release();
}

// The listed ids are checked by their update rules. Handlers are run only for the ids without a
// row, where nothing may happen.
TEST_F(CommandTableTest, EveryCommandHasAnUpdateRuleAndAHandler)
{
    // The status bar's indicator fields are in the list too: they are updated by the same route as
    // menu items. Their rules get a menu item from update() and no text field, and have to cope
    // with that.
    const UINT ids[] = {
        ID_EDIT_UNDO, ID_EDIT_REDO, ID_VIEW_GRID, ID_VIEW_GRID_COORDINATES, ID_VIEW_FOOD_SHIELD_ICONS,
        ID_VIEW_CLEAN_MAP, ID_VIEW_OPTIONS, ID_MAP_SELECT_BRUSH_TERRAIN, ID_MAP_SELECT_BRUSH_GOOD,
        ID_MAP_SELECT_BRUSH_OVERLAY, ID_MAP_BRUSH_SIZE_RADIUS0, ID_MAP_BRUSH_SIZE_RADIUS1, ID_MAP_BRUSH_SIZE_RADIUS2,
        ID_MAP_BRUSH_SIZE_RADIUS3, ID_MAP_POLAR_ICE_CAPS, ID_MAP_GENERATE_MAP, ID_MAP_CLEAR_MAP, ID_RULES_CLEAR,
        ID_RULES_RESTORE_DEFAULTS, ID_SCENARIO_PROPERTIES, ID_SCENARIO_PLAYER_PROPERTIES,
        ID_SCENARIO_RESET_PLAYER_DATA, ID_SCENARIO_CUSTOM_PLAYER_DATA, ID_SCENARIO_CUSTOM_MAP,
        ID_SCENARIO_CUSTOM_RULES, ID_INDICATOR_COORDS, ID_INDICATOR_SEED, ID_INDICATOR_TERRAIN, ID_INDICATOR_BRUSH};
    for (UINT id : ids)
        EXPECT_TRUE(update(id).handled) << std::hex << id;
    for (UINT id : kRulesPageCommands)
        EXPECT_TRUE(update(id).handled) << std::hex << id;
    // Ids without a row: no rule, and the document does nothing with them.
    for (UINT id : {0u, 0x693u, 0x8000u, 0xE12Du})
    {
        EXPECT_FALSE(update(id).handled) << std::hex << id;
        EXPECT_FALSE(view().OnCommand(id)) << std::hex << id;
        doc().Mac_DoMenuCmd(int(id));
    }
    // A negative id must be passed over as well. There is nothing to compare, so returning
    // normally is the whole test.
    doc().Mac_DoMenuCmd(-1);
}

TEST_F(CommandTableTest, ViewTogglesFlipTheirFlagAndTheirCheckMark)
{
    // The flags are reached in different ways, a member here and a method there, some BOOL and
    // some bool, so a function brings them to one bool.
    struct Row
    {
        UINT id;
        std::function<bool(V&)> flag;
    };
    const Row rows[] = {
        {ID_VIEW_GRID, [](V& v) { return v.m_bShowGrid != FALSE; }},
        {ID_VIEW_FOOD_SHIELD_ICONS, [](V& v) { return v.ShouldShowTuftsAndRocks(); }},
        {ID_VIEW_CLEAN_MAP, [](V& v) { return v.IsCleanMap() != FALSE; }},
    };
    for (const Row& r : rows)
    {
        // The starting value is read, not assumed. If the grid starts on, the mark goes from 1 to
        // 0; if it starts off, from 0 to 1.
        const bool before = r.flag(view());
        EXPECT_TRUE(enabled(r.id));
        EXPECT_EQ(check(r.id), before ? 1 : 0) << std::hex << r.id;
        doc().Mac_DoMenuCmd(int(r.id));
        EXPECT_NE(r.flag(view()), before) << std::hex << r.id;
        EXPECT_EQ(check(r.id), before ? 0 : 1) << std::hex << r.id;
    }
}

// The coordinates need the grid, so switching them on switches it on too, while switching them off
// leaves it as it is.
TEST_F(CommandTableTest, GridCoordinatesTurnTheGridOnButNotOff)
{
    // Starts with the grid off, so that the first command has something to turn on.
    view().m_bShowGrid = FALSE;
    doc().Mac_DoMenuCmd(ID_VIEW_GRID_COORDINATES);
    EXPECT_TRUE(view().IsShowingGridCoords());
    EXPECT_TRUE(view().m_bShowGrid);
    EXPECT_EQ(check(ID_VIEW_GRID_COORDINATES), 1);
    doc().Mac_DoMenuCmd(ID_VIEW_GRID_COORDINATES);
    EXPECT_FALSE(view().IsShowingGridCoords());
    // The grid stays on although it was off before the first command: the earlier setting isn't
    // restored.
    EXPECT_TRUE(view().m_bShowGrid);
    EXPECT_EQ(check(ID_VIEW_GRID_COORDINATES), 0);
}

TEST_F(CommandTableTest, BrushTypesAndSizesFollowTheBrushAndItsSize)
{
    EXPECT_TRUE(enabled(ID_MAP_SELECT_BRUSH_TERRAIN));
    EXPECT_FALSE(enabled(ID_MAP_SELECT_BRUSH_GOOD));  // no goods in the rules
    EXPECT_TRUE(enabled(ID_MAP_SELECT_BRUSH_OVERLAY));
    EXPECT_EQ(check(ID_MAP_SELECT_BRUSH_TERRAIN), 1);
    // The position in this array is the brush size the command sets, so sizes[2] must give
    // GetBrushSize() 2.
    const UINT sizes[4] = {ID_MAP_BRUSH_SIZE_RADIUS0, ID_MAP_BRUSH_SIZE_RADIUS1, ID_MAP_BRUSH_SIZE_RADIUS2,
                           ID_MAP_BRUSH_SIZE_RADIUS3};
    for (int n = 0; n < 4; ++n)
    {
        doc().Mac_DoMenuCmd(int(sizes[n]));
        EXPECT_EQ(view().GetBrushSize(), n);
        // The marks work as a radio group. After n = 2 the four marks must read 0, 0, 1, 0.
        for (int m = 0; m < 4; ++m)
        {
            EXPECT_TRUE(enabled(sizes[m]));
            EXPECT_EQ(check(sizes[m]), m == n ? 1 : 0) << n << " " << m;
        }
    }
    // The brush types are chosen in the select-item dialog: its OK takes the item preselected.
    RegisterMapDialogWindows();
    auto pressOK = [](NSWindow* w) { w->userPressReturn(); };
    // The script has to be queued before the command, because the command runs the dialog modally
    // and returns only when it has closed.
    NSApp()->scriptedModalDriver()->push("SelectItem", pressOK);
    doc().Mac_DoMenuCmd(ID_MAP_SELECT_BRUSH_OVERLAY);
    EXPECT_EQ(view().GetCurrentBrushType(), V::BRUSH_OVERLAY);
    EXPECT_EQ(check(ID_MAP_SELECT_BRUSH_OVERLAY), 1);
    EXPECT_EQ(check(ID_MAP_SELECT_BRUSH_TERRAIN), 0);
    // An overlay brush has no size, so the four size items are disabled while it is chosen.
    for (UINT id : sizes)
        EXPECT_FALSE(enabled(id)) << std::hex << id;
    // A script serves one run of the dialog, so the second command needs its own.
    NSApp()->scriptedModalDriver()->push("SelectItem", pressOK);
    doc().Mac_DoMenuCmd(ID_MAP_SELECT_BRUSH_TERRAIN);
    EXPECT_EQ(view().GetCurrentBrushType(), V::BRUSH_TERRAIN);
    // Nothing left over proves that both commands really opened their dialog.
    EXPECT_EQ(NSApp()->scriptedModalDriver()->pending(), 0u);
    MFC_ResetControllers();
    rules().addGood(GOOD_BONUS, {0});
    // One good in the rules is enough, and the item follows at the next update.
    EXPECT_TRUE(enabled(ID_MAP_SELECT_BRUSH_GOOD));
}

TEST_F(CommandTableTest, WholeMapCommandsNeedTheirRecords)
{
    EXPECT_TRUE(enabled(ID_MAP_POLAR_ICE_CAPS));
    EXPECT_TRUE(enabled(ID_MAP_GENERATE_MAP));
    EXPECT_TRUE(enabled(ID_MAP_CLEAR_MAP));
    // Generating and clearing need a world size to choose from, while the ice caps only flip a
    // flag of the present world and stay enabled.
    rules().worldSizes.clear();
    EXPECT_FALSE(enabled(ID_MAP_GENERATE_MAP));
    EXPECT_FALSE(enabled(ID_MAP_CLEAR_MAP));
    EXPECT_TRUE(enabled(ID_MAP_POLAR_ICE_CAPS));
}

TEST_F(CommandTableTest, PolarIceCapsFlipTheFlagAsOneUndoStepAndMarkTheMap)
{
    CWorld& world = doc().GetWorld();
    const bool before = (world.getFlags() & WMAP_POLAR_ICE) != 0;
    EXPECT_EQ(check(ID_MAP_POLAR_ICE_CAPS), before ? 1 : 0);
    // Undo steps are compared with this count, so the test holds whatever number set-up leaves.
    const int steps = doc().GetUndoCount();
    doc().Mac_DoMenuCmd(ID_MAP_POLAR_ICE_CAPS);
    EXPECT_NE((world.getFlags() & WMAP_POLAR_ICE) != 0, before);
    EXPECT_EQ(check(ID_MAP_POLAR_ICE_CAPS), before ? 0 : 1);
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_WORLD));
    // Exactly one step more, so that a single Undo takes the command back.
    EXPECT_EQ(doc().GetUndoCount(), steps + 1);
}

TEST_F(CommandTableTest, RulesItemsFollowCustomRulesAndOpenTheirPage)
{
    // FALSE comes last on purpose: it leaves the document with custom rules, under which the page
    // commands run below are enabled.
    for (BOOL bDefault : {TRUE, FALSE})
    {
        doc().SetDefaultRules(bDefault);
        for (UINT id : kRulesPageCommands)
            EXPECT_EQ(enabled(id), !bDefault) << std::hex << id;
        EXPECT_EQ(enabled(ID_RULES_RESTORE_DEFAULTS), !bDefault);
        EXPECT_FALSE(enabled(ID_RULES_CLEAR));
        // The mark shows the opposite of the flag, as it stands for custom rules and the flag for
        // default ones.
        EXPECT_EQ(check(ID_SCENARIO_CUSTOM_RULES), bDefault ? 0 : 1);
    }
    // The order of kRulesPageCommands is the order of the pages, so an entry's index must be the
    // page that opens.
    for (int page = 0; page < 16; ++page)
    {
        // Counting the runs shows that the command opened the rules window once, even if
        // currentPage already held the right number.
        const int runs = rules().modalRuns;
        doc().Mac_DoMenuCmd(int(kRulesPageCommands[page]));
        EXPECT_EQ(rules().currentPage, page);
        EXPECT_EQ(rules().modalRuns, runs + 1);
    }
}

TEST_F(CommandTableTest, ScenarioItemsFollowTheDocumentsChoices)
{
    EXPECT_TRUE(enabled(ID_SCENARIO_PROPERTIES));
    for (BOOL bCustom : {FALSE, TRUE})
    {
        doc().SetCustomPlayers(bCustom);
        EXPECT_EQ(enabled(ID_SCENARIO_PLAYER_PROPERTIES), bCustom != FALSE);
        EXPECT_EQ(enabled(ID_SCENARIO_RESET_PLAYER_DATA), bCustom != FALSE);
        EXPECT_TRUE(enabled(ID_SCENARIO_CUSTOM_PLAYER_DATA));
        EXPECT_EQ(check(ID_SCENARIO_CUSTOM_PLAYER_DATA), bCustom ? 1 : 0);
    }
    // The loop ended with custom players on. They go off again so that the command has to turn
    // them on.
    doc().SetCustomPlayers(FALSE);
    doc().Mac_DoMenuCmd(ID_SCENARIO_CUSTOM_PLAYER_DATA);
    EXPECT_TRUE(doc().CustomPlayerData());
    // Whether the document starts with a map isn't assumed, only that the command turns it round
    // and the mark follows.
    const BOOL bMap = doc().HasMap();
    EXPECT_EQ(check(ID_SCENARIO_CUSTOM_MAP), bMap ? 1 : 0);
    doc().Mac_DoMenuCmd(ID_SCENARIO_CUSTOM_MAP);
    EXPECT_NE(doc().HasMap(), bMap);
    EXPECT_EQ(check(ID_SCENARIO_CUSTOM_MAP), bMap ? 0 : 1);
    EXPECT_TRUE(enabled(ID_SCENARIO_CUSTOM_RULES));
}

TEST_F(CommandTableTest, UndoAndRedoFollowTheSteps)
{
    // Set-up must leave no undo step behind, or the first checks here and the one after Undo would
    // fail.
    EXPECT_FALSE(enabled(ID_EDIT_UNDO));
    EXPECT_FALSE(enabled(ID_EDIT_REDO));
    const uint32_t flags = doc().GetWorld().getFlags();
    // The ice caps serve as the step to undo because the command needs no dialog and its effect
    // shows in one flag word.
    doc().Mac_DoMenuCmd(ID_MAP_POLAR_ICE_CAPS);
    EXPECT_TRUE(enabled(ID_EDIT_UNDO));
    doc().Mac_DoMenuCmd(ID_EDIT_UNDO);
    EXPECT_EQ(doc().GetWorld().getFlags(), flags);
    // That was the only step, so Undo is disabled again and Redo takes over.
    EXPECT_FALSE(enabled(ID_EDIT_UNDO));
    EXPECT_TRUE(enabled(ID_EDIT_REDO));
    doc().Mac_DoMenuCmd(ID_EDIT_REDO);
    EXPECT_NE(doc().GetWorld().getFlags(), flags);
    EXPECT_TRUE(enabled(ID_EDIT_UNDO));
}

TEST_F(CommandTableTest, StatusFieldsShowTheTileTheSeedAndTheBrush)
{
    // Runs the update rule on a text field in place of a menu item and returns the text it wrote,
    // copied before the field is released.
    auto text = [&](UINT id) {
        auto* field = new NSTextField;
        CCmdUI ui;
        ui.m_pTextField = field;
        ui.m_nID = id;
        doc().Mac_DoUpdateCmd(int(id), &ui);
        std::string s = field->stringValue();
        field->release();
        return s;
    };
    doc().GetWorld().setSeed(1234);
    EXPECT_EQ(text(ID_INDICATOR_SEED), "Seed:1234");
    // A seed past the sign bit reads as the field takes it back, never as a negative number.
    doc().GetWorld().setSeed(2823890591u);
    EXPECT_EQ(text(ID_INDICATOR_SEED), "Seed:2823890591");
    view().SelectBrush(V::BRUSH_TERRAIN, 2, "Plains");
    doc().Mac_DoMenuCmd(ID_MAP_BRUSH_SIZE_RADIUS2);
    EXPECT_EQ(text(ID_INDICATOR_BRUSH), "Brush: Plains,2");
    // Nothing before the pointer has been over the map, then the tile under its last position.
    EXPECT_EQ(text(ID_INDICATOR_COORDS), "");
    EXPECT_FALSE(enabled(ID_INDICATOR_COORDS));
    // The expected tile 3,5 lies at 64 * 3 + 64 = 256 across and 32 * 5 + 32 = 192 down on the
    // map. The view's X offset is subtracted because the pointer's position is relative to the
    // view.
    doc().Mac_DoMouseMove(0, CPoint(64 * 3 + 64 - view().GetXOffset(), 32 * 5 + 32));
    EXPECT_EQ(text(ID_INDICATOR_COORDS), "X:3,Y:5");
    EXPECT_TRUE(enabled(ID_INDICATOR_COORDS));
    EXPECT_TRUE(enabled(ID_INDICATOR_TERRAIN));
}
}  // namespace
