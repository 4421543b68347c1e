// The brush-type commands: the item of the brush is chosen in the select-item dialog, the
// person's part scripted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/app/command_ids.h"
#include "editor/dialogs/map_dialogs.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "framework/bridge/resource.h"
#include "gamedata/tile.h"
#include "gamedata/worldcharacteristics.h"
#include "gamedata/worldmap.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nswindow.h"
#include "tests/editor/document/fake_rules_part.h"
#include "tests/support/alert_script.h"

namespace
{
using V = COrv3EditView;

// Finds a control of the dialog by its identifier. The result is null when the view found is not a
// T.
template <class T>
T* Control(NSWindow* pWindow, const char* name)
{
    return dynamic_cast<T*>(pWindow->viewWithIdentifier(name));
}

// Each test gets a new document with fake rules and a new world. A test pushes a script for the
// dialog, sends the menu command, then looks at the view's brush.
class BrushChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        alerts.pressAlways("OK");
        RegisterMapDialogWindows();
        m_pDoc = std::make_unique<COrv3EditDoc>();
        FakeRulesPart::of(*m_pDoc).useRecordLists();
        // Names by record code. The twelve terrains are part of the count that the terrain test
        // expects, so a change here changes that number.
        rules().names[FOURCC_WSIZ] = {"Tiny", "Small", "Standard", "Large", "Huge"};
        rules().names[FOURCC_TERR] = {"Desert", "Plains", "Grassland", "Tundra", "Flood Plain", "Hills",
                                      "Mountains", "Forest", "Jungle", "Marsh", "Coast", "Sea"};
        ASSERT_TRUE(m_pDoc->OnNewDocument());
        view().InitView(&world());
        // Size 0 is the first name in the list above, "Tiny". It is set before the world is made
        // anew.
        world().getWorldCharacteristics().setWorldSize(0);
        ASSERT_TRUE(world().OnNewDocument());
        view().ResetView();
        // Drops what the set-up itself recorded, so a test starts with empty records.
        driver()->clearRecords();
    }
    void TearDown() override
    {
        // A script still pending means that the dialog it was written for never opened.
        EXPECT_EQ(driver()->pending(), 0u);
        EXPECT_TRUE(driver()->failures().empty());
        // The driver belongs to the application object and outlives the fixture, so leftovers
        // would reach the next test.
        driver()->clear();
        driver()->clearRecords();
        m_pDoc.reset();
        MFC_ResetControllers();
    }
    NSScriptedModalDriver* driver() { return NSApp()->scriptedModalDriver(); }
    COrv3EditDoc& doc() { return *m_pDoc; }
    V& view() { return *doc().GetView(); }
    CWorld& world() { return doc().GetWorld(); }
    FakeRulesPart& rules() { return FakeRulesPart::of(doc()); }

    // Must be in place before SetUp makes the document: FakeRulesPart::of casts the document's
    // rules part without checking its type.
    FakeRulesScope m_scope;
    ScriptedAlerts alerts;
    std::unique_ptr<COrv3EditDoc> m_pDoc;
};

TEST_F(BrushChoiceTest, TheOverlayChoiceListsTheTenOverlaysAndSelectsTheBrush)
{
    std::vector<std::string> items;
    std::string title, label;
    // The script runs while the command below has the dialog open. It only stores what it sees,
    // and the checks follow once the command has returned.
    driver()->push("SelectItem", [&](NSWindow* w) {
        title = w->title();
        label = Control<NSTextField>(w, "item_label")->stringValue();
        items = Control<NSPopUpButton>(w, "item_select")->itemTitles();
        Control<NSPopUpButton>(w, "item_select")->userSelectItemAtIndex(3);
        w->userPressReturn();
    });
    doc().Mac_DoMenuCmd(ID_MAP_SELECT_BRUSH_OVERLAY);
    EXPECT_EQ(title, "Select Overlay");
    EXPECT_EQ(label, "Select an overlay:");
    EXPECT_EQ(items.size(), 10u);
    EXPECT_EQ(view().GetCurrentBrushType(), V::BRUSH_OVERLAY);
    EXPECT_EQ(view().GetCurrentBrush(), 3);
    // The brush takes its name from the chosen row, so row 3 gives both brush 3 and the text of
    // items[3].
    EXPECT_EQ(view().GetBrushName(), CString(items[3].c_str()));
}

TEST_F(BrushChoiceTest, TheTerrainChoiceEndsWithTheSpecialTerrainsAndCancelKeepsTheBrush)
{
    std::vector<std::string> items;
    // Neither a row nor -1, the popup's value for no selection, so a script that never ran cannot
    // pass for either.
    int preselected = -2;
    view().SelectBrush(V::BRUSH_TERRAIN, 4, "Tundra");
    driver()->push("SelectItem", [&](NSWindow* w) {
        auto* popup = Control<NSPopUpButton>(w, "item_select");
        items = popup->itemTitles();
        preselected = int(popup->indexOfSelectedItem());
        // Another row is chosen before Escape, so a dialog that applied its choice on cancel would
        // leave brush 7 instead of 4.
        popup->userSelectItemAtIndex(7);
        w->userPressEscape();
    });
    doc().Mac_DoMenuCmd(ID_MAP_SELECT_BRUSH_TERRAIN);
    // The twelve terrains named in SetUp and three special ones after them.
    EXPECT_EQ(items.size(), 15u);
    EXPECT_EQ(preselected, 4);
    EXPECT_EQ(view().GetCurrentBrush(), 4);
    EXPECT_EQ(view().GetBrushName(), CString("Tundra"));
}

}  // namespace
