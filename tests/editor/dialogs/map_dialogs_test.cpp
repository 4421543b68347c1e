// The map commands' dialogs through the headless windows: a scripted person sets the controls
// and presses OK or Cancel; the dialogs read the world and write back only what OK allows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/dialogs/clear_map_dlg.h"
#include "editor/dialogs/map_dialogs.h"
#include "editor/dialogs/minimap_dlg.h"
#include "editor/dialogs/options_dlg.h"
#include "editor/dialogs/progress_dlg.h"
#include "editor/dialogs/select_item_dlg.h"
#include "editor/dialogs/world_setup_dlg.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/world/world.h"
#include "framework/bridge/resource.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/ddx.h"
#include "gamedata/worldmap.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsprogressindicator.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/window_description.h"
#include "tests/editor/document/fake_rules_part.h"
#include "tests/support/alert_script.h"

namespace
{
using WC = WorldCharacteristics;

// Sets up a document with fake rules and a small world for dialogs that run without a screen. A
// test queues a script for a window with driver().push and then calls DoModal, which runs the
// script inside the modal loop.
class MapDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterMapDialogWindows();
        MFC_ResetControllers();
        m_pDoc = std::make_unique<COrv3EditDoc>();
        rules().useRecordLists();
        // A name's position is the world size's number, so "Huge" at 4 goes with eWORLD_HUGE.
        rules().names[FOURCC_WSIZ] = {"Tiny", "Small", "Standard", "Large", "Huge"};
        // Only three terrains, so the extra names that some dialogs append begin at index 3.
        rules().names[FOURCC_TERR] = {"Desert", "Plains", "Grassland"};
        world().getWorldCharacteristics().setWorldSize(0);
        ASSERT_TRUE(world().OnNewDocument());
        // Cleared after the world is made, so that TearDown judges only what the test itself
        // queued and caused.
        driver().clear();
        driver().clearRecords();
    }
    void TearDown() override
    {
        // A script still waiting means that a dialog the test expected never opened.
        EXPECT_EQ(driver().pending(), 0u);
        EXPECT_TRUE(driver().failures().empty());
        // Whatever a failed test left in the queue must not run in the next test's dialog.
        driver().clear();
        m_pDoc.reset();
        MFC_ResetControllers();
    }

    static NSScriptedModalDriver& driver() { return *NSApp()->scriptedModalDriver(); }
    template <class T>
    static T* control(NSWindow* pWindow, const char* name)
    {
        // The cast gives null both for an unknown identifier and for a control of another type.
        // The check is an EXPECT because gtest's ASSERT macros can't be used in a function that
        // returns a value.
        auto* p = dynamic_cast<T*>(pWindow->viewWithIdentifier(name));
        EXPECT_NE(p, nullptr) << name;
        return p;
    }
    static NSPopUpButton* popUp(NSWindow* w, const char* name) { return control<NSPopUpButton>(w, name); }
    // A click that the button doesn't take counts as a failure too, not only a missing button.
    static void press(NSWindow* w, const char* name) { EXPECT_TRUE(control<NSButton>(w, name)->userClick()) << name; }

    CWorld& world() { return m_pDoc->GetWorld(); }
    FakeRulesPart& rules() { return FakeRulesPart::of(*m_pDoc); }

    FakeRulesScope m_scope;
    std::unique_ptr<COrv3EditDoc> m_pDoc;
};

TEST_F(MapDialogsTest, EveryWindowIsSoundAndMatchesItsControlTable)
{
    for (const char* name : {"SelectItem", "ClearMap", "WorldSetup", "Progress", "AdvancedOptions"})
    {
        SCOPED_TRACE(name);
        const NSWindowDescription* pWindow = NSFindWindowDescription(name);
        ASSERT_NE(pWindow, nullptr);
        // Comparing with an empty list, instead of testing for emptiness, makes a failure print
        // the problems found.
        EXPECT_EQ(NSCheckWindowDescription(*pWindow), std::vector<std::string>{});
    }
    // The same five dialogs from the other side: the control table of each controller, looked up
    // by kind, where the windows above were looked up by name.
    for (MFCControllerKind kind : {MFCControllerKind::SelectItem, MFCControllerKind::ClearMap,
                                   MFCControllerKind::WorldSetup, MFCControllerKind::Progress,
                                   MFCControllerKind::Options})
    {
        const MFCControlTableCheck check = MFC_CheckControlRows(kind);
        EXPECT_TRUE(check.found);
        EXPECT_EQ(check.problems, std::vector<std::string>{});
    }
    // The minimap dialog has no window: binding it finds no controller, and quietly.
    CMinimapDlg minimap;
    EXPECT_EQ(minimap.GetWindowController(), nullptr);
}

// --- world set-up

TEST_F(MapDialogsTest, WorldSetupOpensWithTheWorldsSettingsAndTheSeedFieldDisabled)
{
    WC& wc = world().getWorldCharacteristics();
    wc.setWorldSize(3);
    wc.setSavedOceanCoverage(WC::eOCEAN_60);
    // The enum's own count is what the world stores for "Random", one more choice beside the real
    // kinds.
    wc.setSavedAridity(WC::ARIDITY_TYPES);  // "Random"
    wc.setSavedWorldAge(WC::eAGE_3_BILLION);
    wc.setSavedLandmass(WC::eLANDMASS_PANGAEA);
    wc.setSavedTemperature(WC::eTEMPERATURE_WARM);
    wc.setSavedBarbarianActivity(WC::eBARBARIAN_NONE);
    // Building with a known seed gives the dialog a seed to show in its field.
    world().buildWorld(31337);
    ASSERT_EQ(world().getSeed(), 31337u);

    // The script only waits here; it runs inside DoModal below, which is why it may capture the
    // test by reference.
    driver().push("WorldSetup", [&](NSWindow* w) {
        EXPECT_EQ(popUp(w, "worldSetup_worldSize")->itemTitles(),
                  (std::vector<std::string>{"Tiny", "Small", "Standard", "Large", "Huge"}));
        EXPECT_EQ(popUp(w, "worldSetup_worldSize")->indexOfSelectedItem(), 3);
        EXPECT_EQ(popUp(w, "worldSetup_oceanCoverage")->titleOfSelectedItem(), "60% Ocean");
        EXPECT_EQ(popUp(w, "worldSetup_climate")->titleOfSelectedItem(), "Random");
        EXPECT_EQ(popUp(w, "worldSetup_age")->titleOfSelectedItem(), "3 Billion Years");
        EXPECT_EQ(popUp(w, "worldSetup_landForm")->titleOfSelectedItem(), "Pangaea");
        EXPECT_EQ(popUp(w, "worldSetup_temperature")->titleOfSelectedItem(), "Warm");
        EXPECT_EQ(popUp(w, "worldSetup_barbarianActivity")->titleOfSelectedItem(), "No Barbarians");
        EXPECT_EQ(popUp(w, "worldSetup_barbarianActivity")->numberOfItems(), 6);

        auto* seed = control<NSTextField>(w, "worldSetup_seedNum");
        // The field is tied to the seed button: a press enables it, and a second press disables it
        // again.
        EXPECT_FALSE(seed->isEnabled());
        EXPECT_FALSE(seed->userType("5"));  // nobody types into a disabled field
        press(w, "worldSetup_seed");
        EXPECT_TRUE(seed->isEnabled());
        EXPECT_EQ(seed->stringValue(), "31337");
        press(w, "worldSetup_seed");
        EXPECT_FALSE(seed->isEnabled());
        // A script has to end the dialog itself, here by Cancel.
        press(w, "worldSetup_cancel");
    });
    CWorldSetupDlg dlg;
    // The dialog takes its settings from this world, so it has to be given before DoModal.
    dlg.InitWorldBuilder(&world());
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The seed button was pressed twice and so ended off, and the dialog was cancelled as well.
    EXPECT_FALSE(dlg.UsingSeed());
}

// OK writes the pop-ups' choices to the world and rewrites its wrap flags, leaving the other flags
// alone.
TEST_F(MapDialogsTest, WorldSetupStoresTheChoicesAndAWorldThatWrapsInXOnly)
{
    // One choice of barbarians with the value it must store, and the world's flags before and
    // after OK.
    struct Case
    {
        int barbarianEntry;
        int expected;
        uint32_t flagsBefore;
        uint32_t flagsAfter;
    };
    // Wrapping in Y goes, wrapping in X comes, and polar ice stays: WRAP_Y with POLAR_ICE becomes
    // WRAP_X with POLAR_ICE. The third case shows that a world already wrapping in X only is left
    // as it is.
    const Case cases[] = {
        {0, WC::eBARBARIAN_NONE, WMAP_WRAP_Y, WMAP_WRAP_X},                                   // "No Barbarians"
        {5, WC::BARBARIAN_TYPES, WMAP_WRAP_Y | WMAP_POLAR_ICE, WMAP_WRAP_X | WMAP_POLAR_ICE},  // "Random"
        {2, WC::eBARBARIAN_ROAMING, WMAP_WRAP_X, WMAP_WRAP_X},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.barbarianEntry);
        // The cases share one world, so the flags are set anew for each; the case before has
        // already changed them.
        world().setFlags(c.flagsBefore);
        driver().push("WorldSetup", [&](NSWindow* w) {
            EXPECT_TRUE(popUp(w, "worldSetup_worldSize")->userSelectItemAtIndex(4));
            // Entry 3 here and in the temperatures, like entry 5 of the barbarians, is "Random"
            // and is stored as the kind's count value.
            EXPECT_TRUE(popUp(w, "worldSetup_oceanCoverage")->userSelectItemAtIndex(3));
            EXPECT_TRUE(popUp(w, "worldSetup_climate")->userSelectItemAtIndex(0));
            EXPECT_TRUE(popUp(w, "worldSetup_age")->userSelectItemAtIndex(2));
            EXPECT_TRUE(popUp(w, "worldSetup_landForm")->userSelectItemAtIndex(1));
            EXPECT_TRUE(popUp(w, "worldSetup_temperature")->userSelectItemAtIndex(3));
            EXPECT_TRUE(popUp(w, "worldSetup_barbarianActivity")->userSelectItemAtIndex(c.barbarianEntry));
            press(w, "worldSetup_ok");
        });
        CWorldSetupDlg dlg;
        dlg.InitWorldBuilder(&world());
        ASSERT_EQ(dlg.DoModal(), IDOK);
        const WC& wc = world().getWorldCharacteristics();
        EXPECT_EQ(wc.getWorldSize(), WC::eWORLD_HUGE);
        EXPECT_EQ(wc.getSavedOceanCoverage(), WC::OCEAN_COVERAGE_TYPES);  // "Random"
        EXPECT_EQ(wc.getSavedAridity(), WC::eARIDITY_ARID);
        EXPECT_EQ(wc.getSavedWorldAge(), WC::eAGE_5_BILLION);
        EXPECT_EQ(wc.getSavedLandmass(), WC::eLANDMASS_CONTINENTS);
        EXPECT_EQ(wc.getSavedTemperature(), WC::TEMPERATURE_TYPES);
        EXPECT_EQ(wc.getSavedBarbarianActivity(), c.expected);
        EXPECT_EQ(world().getFlags(), c.flagsAfter);
        // The seed button was never pressed, so even OK doesn't make the dialog's seed count.
        EXPECT_FALSE(dlg.UsingSeed());
    }
}

TEST_F(MapDialogsTest, WorldSetupCancelChangesNothing)
{
    // A world wrapping in Y would be changed by OK, so finding the flag unchanged shows that
    // Cancel wrote nothing.
    world().setFlags(WMAP_WRAP_Y);
    // A copy, not a reference: a reference would follow the world and the comparisons below could
    // never fail.
    const WC before = world().getWorldCharacteristics();
    driver().push("WorldSetup", [&](NSWindow* w) {
        // Choices are made before Cancel, so that there is something to throw away.
        EXPECT_TRUE(popUp(w, "worldSetup_climate")->userSelectItemAtIndex(2));
        EXPECT_TRUE(popUp(w, "worldSetup_worldSize")->userSelectItemAtIndex(4));
        press(w, "worldSetup_cancel");
    });
    CWorldSetupDlg dlg;
    dlg.InitWorldBuilder(&world());
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(world().getWorldCharacteristics().getSavedAridity(), before.getSavedAridity());
    EXPECT_EQ(world().getWorldCharacteristics().getWorldSize(), before.getWorldSize());
    EXPECT_EQ(world().getFlags(), uint32_t(WMAP_WRAP_Y));
}

TEST_F(MapDialogsTest, ASeedThatDoesNotReadKeepsTheDialogOpenWithAMessage)
{
    // Two answers for the two seeds that are refused below; the count is checked at the end.
    ScriptedAlerts alerts;
    alerts.press("OK");
    alerts.press("OK");
    world().setFlags(WMAP_WRAP_Y);
    driver().push("WorldSetup", [&](NSWindow* w) {
        // The field takes no typing until the seed button has enabled it.
        press(w, "worldSetup_seed");
        auto* seed = control<NSTextField>(w, "worldSetup_seedNum");
        // One text with a letter in it and one number that is too large by one, 4294967296 being 2
        // to the 32nd.
        for (const char* bad : {"12x", "4294967296"})
        {
            EXPECT_TRUE(seed->userType(bad));
            press(w, "worldSetup_ok");
            // OK was pressed, yet the dialog must still be running, so that the seed can be
            // corrected.
            EXPECT_TRUE(NSApp()->isRunningModalForWindow(w)) << bad;
        }
        // Nothing was stored while the seed did not read.
        EXPECT_EQ(world().getFlags(), uint32_t(WMAP_WRAP_Y));
        // The largest seed allowed, with blanks around it that are ignored.
        EXPECT_TRUE(seed->userType(" 4294967295 "));
        press(w, "worldSetup_ok");
        EXPECT_FALSE(NSApp()->isRunningModalForWindow(w));
    });
    CWorldSetupDlg dlg;
    dlg.InitWorldBuilder(&world());
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(alerts.count(), 2u);
    EXPECT_EQ(alerts[0].message, "Please enter the seed as a whole number from 0 to 4294967295.");
    EXPECT_TRUE(dlg.UsingSeed());
    EXPECT_EQ(dlg.GetSeed(), 4294967295ul);
    // The flags change only with the OK that was accepted.
    EXPECT_EQ(world().getFlags(), uint32_t(WMAP_WRAP_X));
}

TEST_F(MapDialogsTest, SeedTextsReadAsWholeNumbersOnly)
{
    // An expected -1 marks a text that must be refused. Blanks around the digits are allowed, but
    // no sign, inner blank, hex or exponent. The long row of nines is too large even for 64 bits,
    // so an overflow while reading must be noticed too.
    const std::pair<const char*, long long> cases[] = {
        {"0", 0}, {"42", 42}, {" 7\t", 7}, {"4294967295", 4294967295ll}, {"00012", 12},
        {"", -1}, {" ", -1}, {"-1", -1}, {"+3", -1}, {"4294967296", -1}, {"99999999999999999999", -1},
        {"1 2", -1}, {"0x10", -1}, {"1e3", -1},
    };
    for (auto [text, expected] : cases)
    {
        // 777 is a marker: when the text is refused, ParseSeed must leave the caller's value as it
        // was.
        unsigned long seed = 777;
        const BOOL ok = CWorldSetupDlg::ParseSeed(text, seed);
        EXPECT_EQ(ok != FALSE, expected >= 0) << '"' << text << '"';
        EXPECT_EQ(seed, expected >= 0 ? static_cast<unsigned long>(expected) : 777ul) << '"' << text << '"';
    }
}

TEST_F(MapDialogsTest, AnUnselectedPopUpKeepsTheWorldsValue)
{
    // Three world sizes in the rules, a world of the fifth: its pop-up opens unselected.
    rules().names[FOURCC_WSIZ] = {"Tiny", "Small", "Standard"};
    // The fifth size has index 4, but the list only has entries 0 to 2, so the pop-up shows no
    // selection, which reads as -1.
    world().getWorldCharacteristics().setWorldSize(WC::eWORLD_HUGE);
    world().getWorldCharacteristics().setSavedTemperature(WC::eTEMPERATURE_COOL);
    driver().push("WorldSetup", [&](NSWindow* w) {
        EXPECT_EQ(popUp(w, "worldSetup_worldSize")->indexOfSelectedItem(), -1);
        // A user can't choose "nothing" from the pop-up, so the script clears the selection from
        // code.
        popUp(w, "worldSetup_temperature")->selectItemAtIndex(-1);
        press(w, "worldSetup_ok");
    });
    CWorldSetupDlg dlg;
    dlg.InitWorldBuilder(&world());
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The -1 of an empty selection is never written to the world; the old value stays.
    EXPECT_EQ(world().getWorldCharacteristics().getWorldSize(), WC::eWORLD_HUGE);
    EXPECT_EQ(world().getWorldCharacteristics().getSavedTemperature(), WC::eTEMPERATURE_COOL);
}

// --- clear map

TEST_F(MapDialogsTest, ClearMapListsSizesAndTerrainsAndAnswersTheChoice)
{
    CStringArrayEx extra;
    extra.FillFromResource(1049);
    // Three extra names after the three terrains make six entries, and the cases below count on
    // that.
    ASSERT_EQ(extra.GetSize(), 3);
    // What the script does in the window, and what the dialog must then answer for its result,
    // size and terrain.
    struct Case
    {
        std::function<void(NSWindow*)> act;
        int result, size, terrain;
    };
    const Case cases[] = {
        {[&](NSWindow* w) {
             EXPECT_EQ(popUp(w, "clearMap_worldSize")->titleOfSelectedItem(), "Small");
             EXPECT_EQ(popUp(w, "clearMap_terrain")->itemTitles(),
                       (std::vector<std::string>{"Desert", "Plains", "Grassland", "Bonus Grassland",
                                                 "Snow-Capped Mountains", "Pine Forest"}));
             EXPECT_EQ(popUp(w, "clearMap_terrain")->titleOfSelectedItem(), "Grassland");
             EXPECT_TRUE(popUp(w, "clearMap_worldSize")->userSelectItemAtIndex(4));
             // Entry 5 is past the terrain records: three records and then the third extra name,
             // "Pine Forest". The dialog answers the position in the joined list, 5.
             EXPECT_TRUE(popUp(w, "clearMap_terrain")->userSelectItemAtIndex(5));
             press(w, "clearMap_ok");
         },
         IDOK, 4, 5},
        // Left without a selection: the values offered stay.
        {[&](NSWindow* w) {
             popUp(w, "clearMap_worldSize")->selectItemAtIndex(-1);
             popUp(w, "clearMap_terrain")->selectItemAtIndex(-1);
             press(w, "clearMap_ok");
         },
         IDOK, 1, 2},
        {[&](NSWindow* w) { press(w, "clearMap_cancel"); }, IDCANCEL, 1, 2},
    };
    for (const Case& c : cases)
    {
        driver().push("ClearMap", c.act);
        CClearMapDlg dlg;
        // Size 1 and terrain 2 are what the dialog offers at first, "Small" and "Grassland", and
        // what it answers after Cancel or without a selection.
        dlg.InitComboBoxes(m_pDoc.get(), 1, 2, CScenarioChunk::CHUNK_WORLD, &extra);
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(dlg.GetWorldSize(), c.size);
        EXPECT_EQ(dlg.GetTerrainType(), c.terrain);
    }
}

// --- select item

TEST_F(MapDialogsTest, SelectItemFromAStringListsItsLinesAndAnswersTheChosenText)
{
    driver().push("SelectItem", [&](NSWindow* w) {
        EXPECT_EQ(w->title(), "Select Overlay");
        EXPECT_EQ(control<NSTextField>(w, "item_label")->stringValue(), "Select an overlay:");
        NSPopUpButton* items = popUp(w, "item_select");
        // The list comes from one string of ten lines, given below by its id 1048.
        EXPECT_EQ(items->numberOfItems(), 10);
        EXPECT_EQ(items->itemTitleAtIndex(0), "River");
        EXPECT_EQ(items->itemTitleAtIndex(9), "Player Starting Location");
        EXPECT_EQ(items->indexOfSelectedItem(), 3);
        EXPECT_TRUE(items->userSelectItemAtIndex(7));
        press(w, "item_ok");
    });
    CSelectItemDlg dlg;
    dlg.SetDialogCaption(4100);
    dlg.SetLabelText(4101);
    dlg.InitComboBox(1048);
    dlg.SetInitialIndex(3);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The index and the text must agree: entry 7 of the list is "Road".
    EXPECT_EQ(dlg.GetSelectedItem(), 7);
    EXPECT_STREQ(dlg.GetSelectedString(), "Road");
}

TEST_F(MapDialogsTest, SelectItemFromRecordsWithExtraNames)
{
    CStringArrayEx extra;
    extra.FillFromResource(1049);
    struct Case
    {
        // The index and text expected afterwards. The text differs from the index on Cancel, where
        // it is empty.
        std::function<void(NSWindow*)> act;
        int result, index;
        const char* text;
    };
    const Case cases[] = {
        {[&](NSWindow* w) {
             EXPECT_EQ(popUp(w, "item_select")->itemTitles(),
                       (std::vector<std::string>{"Desert", "Plains", "Grassland", "Bonus Grassland",
                                                 "Snow-Capped Mountains", "Pine Forest"}));
             EXPECT_EQ(popUp(w, "item_select")->indexOfSelectedItem(), 1);
             EXPECT_TRUE(popUp(w, "item_select")->userSelectItemAtIndex(4));
             press(w, "item_ok");
         },
         IDOK, 4, "Snow-Capped Mountains"},
        // Nothing chosen: the item it opened with.
        {[&](NSWindow* w) {
             popUp(w, "item_select")->selectItemAtIndex(-1);
             press(w, "item_ok");
         },
         IDOK, 1, "Plains"},
        {[&](NSWindow* w) { press(w, "item_cancel"); }, IDCANCEL, 1, ""},
    };
    for (const Case& c : cases)
    {
        driver().push("SelectItem", c.act);
        CSelectItemDlg dlg;
        dlg.SetDialogCaption(4096);
        dlg.SetLabelText(4097);
        dlg.InitComboBox(m_pDoc.get(), FOURCC_TERR, CScenarioChunk::CHUNK_WORLD);
        // The extra names follow the records, so "Snow-Capped Mountains", the second of them, has
        // index 3 + 1 = 4.
        dlg.AppendItems(&extra);
        dlg.SetInitialIndex(1);
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(dlg.GetSelectedItem(), c.index);
        EXPECT_STREQ(dlg.GetSelectedString(), c.text);
    }
}

TEST(SelectItemLines, ATextAfterTheLastLineBreakIsNotAdded)
{
    auto* pPopUp = new NSPopUpButton();
    // An entry from before, which loading must remove and not add to.
    pPopUp->addItemWithTitle("old");
    CSelectItemDlg::LoadComboBoxItems(pPopUp, CString("Alpha\nBeta\n\nGamma"));
    // Only a text that ends in a line break becomes an entry. The two breaks after "Beta" give an
    // empty entry, and "Gamma", with no break after it, is left out. A list's string therefore has
    // to end with a line break.
    EXPECT_EQ(pPopUp->itemTitles(), (std::vector<std::string>{"Alpha", "Beta", ""}));
    EXPECT_EQ(pPopUp->indexOfSelectedItem(), 0);
    pPopUp->release();
}

// --- progress

TEST_F(MapDialogsTest, TheProgressBarOfFourteenStepsRunsToOneHundredAndForty)
{
    CProgressDlg dlg;
    // 14 steps of 10 each make the bar's range 0 to 140. The second number is the id of the
    // window's title text.
    dlg.Init(14, 278);
    // Create opens the dialog without a modal loop, so the test goes on and can step the bar
    // itself.
    ASSERT_TRUE(dlg.Create(CProgressDlg::IDD));
    dlg.ShowWindow(SW_SHOW);
    auto* pController = nsCast<NSWindowController>(dlg.GetWindowController());
    ASSERT_NE(pController, nullptr);
    NSWindow* pWindow = pController->window();
    EXPECT_EQ(pWindow->title(), "Building world...");
    EXPECT_TRUE(pWindow->isVisible());
    auto* pBar = control<NSProgressIndicator>(pWindow, "progress_bar");
    EXPECT_EQ(pBar->minValue(), 0);
    EXPECT_EQ(pBar->maxValue(), 140);
    std::vector<int> before;
    for (int i = 0; i < 14; ++i)
        before.push_back(dlg.StepIt());
    // StepIt returns the position before the step, so the first call gives 0 and the fourteenth
    // 130, while the bar then stands at 140.
    EXPECT_EQ(before, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130}));
    EXPECT_EQ(pBar->doubleValue(), 140);
    dlg.DestroyWindow();
    // The window object is still there after DestroyWindow, only no longer visible.
    EXPECT_FALSE(pWindow->isVisible());
}

TEST_F(MapDialogsTest, AGenerationStepsTheWorldsProgressBarFourteenTimes)
{
    // A longer bar than the generation needs, so that a step too many would show.
    CProgressDlg dlg;
    // Room for 20 steps puts the end at 200, so a fifteenth step would show as 150.
    dlg.Init(20, 278);
    ASSERT_TRUE(dlg.Create(CProgressDlg::IDD));
    dlg.ShowWindow(SW_SHOW);
    world().SetProgressDlg(dlg.GetProgressCtrl());
    world().buildWorld(2024);
    // The world must let go of the bar before the dialog that owns it is destroyed, or it would
    // keep a pointer to a control that is gone.
    world().SetProgressDlg(nullptr);
    auto* pController = nsCast<NSWindowController>(dlg.GetWindowController());
    // 14 steps of 10.
    EXPECT_EQ(control<NSProgressIndicator>(pController->window(), "progress_bar")->doubleValue(), 140);
    dlg.DestroyWindow();
}

// --- options

TEST_F(MapDialogsTest, OptionsDefaultsThenCancelLeaveTheSettingOn)
{
    // The setting before the dialog, what is pressed in it, and the setting afterwards.
    struct Case
    {
        BOOL before;
        std::function<void(NSWindow*)> act;
        BOOL after;
    };
    const Case cases[] = {
        {FALSE,
         [&](NSWindow* w) {
             EXPECT_EQ(control<NSButton>(w, "options_randomize")->state(), 0);
             // The defaults button changes the setting at once and not only the check box, so the
             // Cancel that follows doesn't take it back: FALSE becomes TRUE.
             press(w, "options_default");
             EXPECT_EQ(control<NSButton>(w, "options_randomize")->state(), 1);
             press(w, "options_cancel");
         },
         TRUE},
        {TRUE,
         [&](NSWindow* w) {
             // Clearing the box takes effect only with OK; the third case does the same and
             // cancels, and the setting stays TRUE.
             press(w, "options_randomize");
             press(w, "options_ok");
         },
         FALSE},
        {TRUE,
         [&](NSWindow* w) {
             press(w, "options_randomize");
             press(w, "options_cancel");
         },
         TRUE},
    };
    for (const Case& c : cases)
    {
        driver().push("AdvancedOptions", c.act);
        COptionsDlg dlg;
        // A new dialog starts with the setting on, before the case puts in its own value.
        EXPECT_TRUE(dlg.IsBonusGrasslandRandomized());
        dlg.SetRandomizeBonusGrassland(c.before);
        dlg.DoModal();
        EXPECT_EQ(dlg.IsBonusGrasslandRandomized(), c.after);
    }
}
}  // namespace
