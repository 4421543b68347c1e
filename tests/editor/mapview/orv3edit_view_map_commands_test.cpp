// Generate Map, Clear Map and Options through the document's command dispatch, with their
// dialogs answered by a scripted person.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/app/command_ids.h"
#include "editor/dialogs/map_dialogs.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "framework/bridge/resource.h"
#include "framework/ui/cocoa_bridge.h"
#include "gamedata/worldmap.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsprogressindicator.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nswindow.h"
#include "tests/editor/document/fake_rules_part.h"
#include "tests/support/alert_script.h"

namespace
{
using WC = WorldCharacteristics;

// Runs the map commands through the document's menu dispatch while a scripted driver answers their
// modal dialogs. Each test queues a closure for a named window, sends the command, and the closure
// works the controls before the call returns; the test then checks the world, the undo and redo
// steps and the modified flag. The rules are a fake part whose size and terrain names are set up
// before the document is started. A closure must be queued before its command, and teardown fails
// the test if one was not used.
class MapCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterMapDialogWindows();
        MFC_ResetControllers();
        // The map view's art is not here: its load alerts are answered while the view is set up.
        auto art = std::make_unique<ScriptedAlerts>();
        // These answers last only through setup; they are released before the test body, which can
        // then install its own and count just the command's alerts.
        art->pressAlways("OK");
        m_pDoc = std::make_unique<COrv3EditDoc>();
        rules().useRecordLists();
        // The names and the size records are separate lists: the Clear Map pop-up is filled from
        // the five names, even when fewer records exist.
        rules().names[FOURCC_WSIZ] = {"Tiny", "Small", "Standard", "Large", "Huge"};
        rules().names[FOURCC_TERR] = {"Desert", "Plains", "Grassland", "Tundra", "Floodplain", "Hills",
                                      "Mountains", "Forest", "Jungle", "Marsh", "Volcano", "Coast"};
        ASSERT_TRUE(m_pDoc->OnNewDocument());
        ASSERT_NE(doc().GetView(), nullptr);
        view().InitView(&world());
        // The size is set before the world is started anew, so every test begins on a tiny map,
        // size 0.
        world().getWorldCharacteristics().setWorldSize(0);
        ASSERT_TRUE(world().OnNewDocument());
        view().ResetView();
        art.reset();
        driver().clear();
        driver().clearRecords();
    }
    void TearDown() override
    {
        // A closure still pending means that an expected dialog did not open.
        EXPECT_EQ(driver().pending(), 0u);
        EXPECT_TRUE(driver().failures().empty());
        driver().clear();
        m_pDoc.reset();
        MFC_ResetControllers();
    }
    static NSScriptedModalDriver& driver() { return *NSApp()->scriptedModalDriver(); }
    template <class T>
    static T* control(NSWindow* pWindow, const char* name)
    {
        // A missing control and one of another class both come out null, and the failure gives the
        // identifier looked for.
        auto* p = dynamic_cast<T*>(pWindow->viewWithIdentifier(name));
        EXPECT_NE(p, nullptr) << name;
        return p;
    }
    static void press(NSWindow* w, const char* name) { EXPECT_TRUE(control<NSButton>(w, name)->userClick()) << name; }

    COrv3EditDoc& doc() { return *m_pDoc; }
    COrv3EditView& view() { return *doc().GetView(); }
    CWorld& world() { return doc().GetWorld(); }
    FakeRulesPart& rules() { return FakeRulesPart::of(doc()); }

    // Declared before m_pDoc, so the fake rules are in place before a document is made and outlive
    // it.
    FakeRulesScope m_scope;
    std::unique_ptr<COrv3EditDoc> m_pDoc;
};

TEST_F(MapCommandsTest, GenerateMapBuildsWithTheDialogsSettingsAndStepsTheProgressWindow)
{
    // The map starts with only the y wrap, the reverse of the result expected below, so leftover
    // flags could not satisfy that check.
    world().setFlags(WMAP_WRAP_Y);
    driver().push("WorldSetup", [&](NSWindow* w) {
        EXPECT_TRUE(control<NSPopUpButton>(w, "worldSetup_worldSize")->userSelectItemAtIndex(1));
        // The box makes the typed 777 count; the next test leaves it alone and gets a fresh seed.
        press(w, "worldSetup_seed");
        EXPECT_TRUE(control<NSTextField>(w, "worldSetup_seedNum")->userType("777"));
        press(w, "worldSetup_ok");
    });
    doc().Mac_DoMenuCmd(ID_MAP_GENERATE_MAP);
    EXPECT_EQ(world().getSeed(), 777u);
    EXPECT_EQ(world().getWorldCharacteristics().getWorldSize(), WC::eWORLD_SMALL);
    EXPECT_EQ(world().getFlags() & (WMAP_WRAP_X | WMAP_WRAP_Y), uint32_t(WMAP_WRAP_X));
    EXPECT_TRUE(world().isValid());
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_WORLD));
    ASSERT_EQ(doc().GetUndoCount(), 1);
    EXPECT_STREQ(doc().GetUndoLabel(0), "Generate Map");
    // The progress window went up, was stepped to its end, came down and let go of the world.
    NSWindowController* pController = gProgressController;
    // The controller remains after the command, which lets the hidden window's final state be
    // read.
    ASSERT_NE(pController, nullptr);
    EXPECT_EQ(pController->window()->title(), "Building world...");
    // The value equals the bar's maximum of 140, so the steps added up to the full length.
    EXPECT_EQ(control<NSProgressIndicator>(pController->window(), "progress_bar")->doubleValue(), 140);
    EXPECT_EQ(control<NSProgressIndicator>(pController->window(), "progress_bar")->maxValue(), 140);
    EXPECT_FALSE(pController->window()->isVisible());
    EXPECT_EQ(world().GetProgressDlg(), nullptr);
}

TEST_F(MapCommandsTest, GenerateMapWithoutTheSeedBoxTakesAFreshSeedAndCancelChangesNothing)
{
    // A known seed of 5 makes it visible whether the cancelled dialog rebuilt the map.
    world().buildWorld(5);
    driver().push("WorldSetup", [&](NSWindow* w) { press(w, "worldSetup_cancel"); });
    doc().Mac_DoMenuCmd(ID_MAP_GENERATE_MAP);
    EXPECT_EQ(world().getSeed(), 5u);
    EXPECT_EQ(doc().GetUndoCount(), 0);
    EXPECT_FALSE(doc().IsModified(CScenarioChunk::CHUNKFLAG_WORLD));

    driver().push("WorldSetup", [&](NSWindow* w) { press(w, "worldSetup_ok"); });
    doc().Mac_DoMenuCmd(ID_MAP_GENERATE_MAP);
    // A fresh seed cannot be predicted, so the check asks only that it is not zero.
    EXPECT_NE(world().getSeed(), 0u);
    EXPECT_EQ(doc().GetUndoCount(), 1);
}

TEST_F(MapCommandsTest, ClearMapMakesAnEmptyMapOfTheChosenSizeAndTerrain)
{
    driver().push("ClearMap", [&](NSWindow* w) {
        // The pop-up opens on the world's current size, which setup made 0.
        EXPECT_EQ(control<NSPopUpButton>(w, "clearMap_worldSize")->indexOfSelectedItem(), 0);
        // Fifteen entries, three more than the twelve terrain names given in setup.
        EXPECT_EQ(control<NSPopUpButton>(w, "clearMap_terrain")->numberOfItems(), 15);
        EXPECT_TRUE(control<NSPopUpButton>(w, "clearMap_worldSize")->userSelectItemAtIndex(1));
        EXPECT_TRUE(control<NSPopUpButton>(w, "clearMap_terrain")->userSelectItemAtIndex(1));
        press(w, "clearMap_ok");
    });
    doc().Mac_DoMenuCmd(ID_MAP_CLEAR_MAP);
    EXPECT_EQ(world().getWorldCharacteristics().getWorldSize(), WC::eWORLD_SMALL);
    // The width has to come from size record 1, which shows that the map was really laid out again
    // and not just relabelled.
    EXPECT_EQ(world().getWidth(), rules().worldSizes[1].getWidth());
    for (int i = 0; i < world().numTiles(); ++i)
        ASSERT_EQ(world().getTilePtr(i)->getTerrain(), 1) << i;
    EXPECT_TRUE(doc().IsModified(CScenarioChunk::CHUNKFLAG_WORLD));
    ASSERT_EQ(doc().GetUndoCount(), 1);
    EXPECT_STREQ(doc().GetUndoLabel(0), "Clear Map");
}

TEST_F(MapCommandsTest, ClearMapToASizeTheRulesLackAlertsAndDropsItsUndoStep)
{
    // An earlier step undone: its redo step must outlive the refused command.
    ASSERT_TRUE(doc().PrepareUndo(CString("Earlier"), true));
    // The undone step becomes the single redo step, and the undo list is empty again.
    ASSERT_TRUE(doc().Undo());
    ASSERT_EQ(doc().GetRedoCount(), 1);
    ScriptedAlerts alerts;
    // Only one press is queued, for the one alert the refusal should raise.
    alerts.press("OK");
    // Records 0 and 1 remain, so entry 4, still offered by name, has no size behind it.
    rules().worldSizes.resize(2);  // the pop-up still lists five names
    const int width = world().getWidth();
    driver().push("ClearMap", [&](NSWindow* w) {
        EXPECT_TRUE(control<NSPopUpButton>(w, "clearMap_worldSize")->userSelectItemAtIndex(4));
        press(w, "clearMap_ok");
    });
    doc().Mac_DoMenuCmd(ID_MAP_CLEAR_MAP);
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts.checkCount(), 0u);
    // The chosen size must not stick: the setting stays tiny and the width unchanged, so the two
    // still agree.
    EXPECT_EQ(world().getWorldCharacteristics().getWorldSize(), WC::eWORLD_TINY);
    EXPECT_EQ(world().getWidth(), width);
    EXPECT_TRUE(world().isValid());
    EXPECT_EQ(doc().GetUndoCount(), 0);
    // The command's own step is dropped without costing the redo step, as a step that was kept
    // would.
    EXPECT_EQ(doc().GetRedoCount(), 1);
    EXPECT_FALSE(doc().IsModified(CScenarioChunk::CHUNKFLAG_WORLD));
}

TEST_F(MapCommandsTest, OptionsDefaultsThenCancelLeaveTheViewsSettingOn)
{
    // Starting from off, the setting found on afterwards can only come from the Default button.
    view().SetBonusGrasslandRandomized(false);
    driver().push("AdvancedOptions", [&](NSWindow* w) {
        press(w, "options_default");
        press(w, "options_cancel");
    });
    doc().Mac_DoMenuCmd(ID_VIEW_OPTIONS);
    // Default reaches the view at once, and Cancel does not take it back.
    EXPECT_TRUE(view().IsBonusGrasslandRandomized());
    driver().push("AdvancedOptions", [&](NSWindow* w) {
        // The box opens ticked, following the view's setting, so one click clears it and OK turns
        // the setting off.
        press(w, "options_randomize");
        press(w, "options_ok");
    });
    doc().Mac_DoMenuCmd(ID_VIEW_OPTIONS);
    EXPECT_FALSE(view().IsBonusGrasslandRandomized());
}
}  // namespace
