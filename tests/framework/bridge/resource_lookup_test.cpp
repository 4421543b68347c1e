/*
 * Follows a dialog's way through the bridge: MFC_LoadNIB finds or makes the controller for a
 * dialog id, attaches the dialog and stores the controller in its global, and MFC_GetResource then
 * turns a control id into an object of that controller's window. The fixture installs factories,
 * rows and a small window for this. Controllers, factories and windows are global state, so
 * TearDown has to clear them between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bridge/control_table.h"
#include "framework/bridge/resource.h"
#include "framework/ui/cocoa_bridge.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsmatrix.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/window_description.h"

namespace
{
using K = NSControlKind;

// A few of the rules window's controls, under a name of the tests' own (the lookups go by the
// controller global and the outlet, never by the window's name).
constexpr NSControlDescription kRulesControls[] = {
    {.kind = K::RadioGroup, .name = "govt_CorrMinimal", .items = "a\nb\nc\nd\ne"},
    {.kind = K::Stepper, .name = "rule_RiotChanceSpin"},
};
constexpr NSWindowDescription kRulesWindow{.name = "BridgeTestRules", .controls = kRulesControls};
// Their rows of the control-id table, as the rules editor registers them.
constexpr MFCControlTableRow kRulesRows[] = {
    {1005, MFCControllerKind::Rules, "rule_RiotChanceSpin", -1}, {1310, MFCControllerKind::Rules, "govt_CorrMinimal", 0},
    {1311, MFCControllerKind::Rules, "govt_CorrMinimal", 1},     {1312, MFCControllerKind::Rules, "govt_CorrMinimal", 2},
    {1313, MFCControllerKind::Rules, "govt_CorrMinimal", 3},     {1314, MFCControllerKind::Rules, "govt_CorrMinimal", 4},
};

// Records the dialogs it is attached to and otherwise leaves attaching to the base class, which
// keeps the current one for MFCDialog.
class TestController : public MFCWindowController
{
public:
    explicit TestController(const std::string& nib) : MFCWindowController(nib) {}
    std::vector<CWnd*> attached;
    void attachToMFC(CWnd* pDialog) override
    {
        attached.push_back(pDialog);
        MFCWindowController::attachToMFC(pDialog);
    }
    // As the scenario and tile controllers do when their sheet closes.
    void detachFromMFC() override
    {
        // Clearing the global makes the next load build a new controller. The release is put off
        // to the end of the event, because the object is still running this method.
        gScenarioController = nullptr;
        autorelease();
    }
};

// Counts what the factories make; SetUp returns it to zero for each test.
int gMade = 0;

class ResourceLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NSRegisterWindowDescription(&kRulesWindow);
        MFC_RegisterControlRows(MFCControllerKind::Rules, kRulesRows, {});
        gMade = 0;
        MFC_SetControllerFactory(274, [] {
            ++gMade;
            return new TestController("BridgeTestRules");
        });
        MFC_SetControllerFactory(MFCControllerKind::Scenario, [] {
            ++gMade;
            return new TestController("BridgeTestRules");
        });
    }
    void TearDown() override
    {
        // The controllers go first, while the window description they were made with is still
        // registered. Ending the event then frees those that were only autoreleased, such as a
        // detached scenario controller.
        MFC_ResetControllers();
        MFC_SetControllerFactory(274, nullptr);
        MFC_SetControllerFactory(287, nullptr);
        NSApp()->endOfEvent();
        NSUnregisterWindowDescription("BridgeTestRules");
    }
    // Gives distinct addresses that serve as dialog identities, for n from 0 to 3. There is no
    // CWnd behind them, so they may be stored and compared but not called through.
    CWnd* dialog(int n) { return reinterpret_cast<CWnd*>(&m_dialogs[n]); }

private:
    int m_dialogs[4] = {};
};
}  // namespace

TEST_F(ResourceLookupTest, RadioRowsAnswerTheirGroupWithTheCellsTag)
{
    // Loading makes and attaches the controller but not its window; window() does that on first
    // use.
    auto* controller = static_cast<TestController*>(MFC_LoadNIB(dialog(0), 274));
    ASSERT_NE(controller, nullptr);
    int32_t tag = 99;
    EXPECT_EQ(MFC_GetResource(1310, &tag), nullptr);  // the window is not loaded yet
    // The row alone decides the tag, so it is already set while the object is still nil.
    EXPECT_EQ(tag, 0);
    controller->window();
    NSObject* group = MFC_GetResource(1310, &tag);
    ASSERT_NE(nsCast<NSMatrix>(group), nullptr);
    EXPECT_EQ(tag, 0);
    // Each radio button has its own id, but all lead to the one matrix; the tag says which cell is
    // meant. Id 1311 gives the same group with tag 1.
    EXPECT_EQ(MFC_GetResource(1311, &tag), group);
    EXPECT_EQ(tag, 1);
    EXPECT_NE(nsCast<NSStepper>(MFC_GetResource(1005, &tag)), nullptr);
    // A control that isn't a radio cell has tag -1, the same value as an id without a row.
    EXPECT_EQ(tag, -1);
    EXPECT_EQ(MFC_GetResource(1007, &tag), nullptr);  // no row
    EXPECT_EQ(tag, -1);
    EXPECT_EQ(MFC_GetResource(1006, &tag), nullptr);  // a row whose outlet this window lacks
    EXPECT_NE(MFC_GetResource(1314, nullptr), nullptr);
}

TEST_F(ResourceLookupTest, ControlsOfAnUnboundOrDetachedDialogAreNil)
{
    // The 5 must be overwritten even though the lookup finds nothing.
    int32_t tag = 5;
    EXPECT_EQ(MFC_GetResource(1721, &tag), nullptr);  // scenario controller never made
    EXPECT_EQ(tag, -1);
    MFCWindowController* scenario = MFC_LoadNIB(dialog(0), 287);
    ASSERT_NE(scenario, nullptr);
    EXPECT_EQ(gScenarioController, scenario);
    scenario->detachFromMFC();  // the sheet closed
    EXPECT_EQ(gScenarioController, nullptr);
    EXPECT_EQ(MFC_GetResource(1721, &tag), nullptr);
    // The pointer in scenario is dead after this, so it isn't used again.
    NSApp()->endOfEvent();
    EXPECT_NE(MFC_LoadNIB(dialog(1), 287), nullptr);  // the next sheet gets a fresh controller
    EXPECT_EQ(gMade, 2);
}

TEST_F(ResourceLookupTest, OneControllerPerIdAttachedToEachNewDialog)
{
    MFCWindowController* first = MFC_LoadNIB(dialog(0), 274);
    MFCWindowController* second = MFC_LoadNIB(dialog(1), 274);
    EXPECT_EQ(first, second);
    EXPECT_EQ(gMade, 1);
    EXPECT_EQ(gRulesController, first);
    auto* controller = static_cast<TestController*>(first);
    // The second load reuses the controller but attaches it again, so both dialogs are recorded in
    // order and the latest one is current.
    EXPECT_EQ(controller->attached, (std::vector<CWnd*>{dialog(0), dialog(1)}));
    EXPECT_EQ(controller->MFCDialog(), dialog(1));
    EXPECT_EQ(MFC_ControllerGlobal(274), first);
}

TEST_F(ResourceLookupTest, IdsWithoutAControllerAnswerNil)
{
    // Three ways to get nil: 182 has a dialog row without a controller and is silent, 181 has no
    // row and is reported on stdout, and 100 has a controller class but no factory, which is
    // reported on stderr by class name.
    testing::internal::CaptureStdout();
    EXPECT_EQ(MFC_LoadNIB(dialog(0), 182), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    EXPECT_EQ(MFC_LoadNIB(dialog(0), 181), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MFC_LoadNIB 181, no matching NIB found.\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(MFC_LoadNIB(dialog(0), 100), nullptr);  // no factory installed for the about box
    EXPECT_NE(testing::internal::GetCapturedStderr().find("AboutController"), std::string::npos);
    EXPECT_EQ(MFC_ControllerGlobal(182), nullptr);
    // The call gives a reference even where there is no controller, so callers can assign without
    // a test. The value 1 is never followed.
    MFC_ControllerGlobal(182) = reinterpret_cast<MFCWindowController*>(1);  // a stray write is forgotten
    EXPECT_EQ(MFC_ControllerGlobal(MFCControllerKind::None), nullptr);
}

TEST_F(ResourceLookupTest, ResetReleasesTheControllers)
{
    long live = NSObject::liveObjectCount();
    // Asking for the window matters: its objects must be released along with the controller for
    // the count to return to where it began.
    MFC_LoadNIB(dialog(0), 274)->window();
    EXPECT_GT(NSObject::liveObjectCount(), live);
    MFC_ResetControllers();
    EXPECT_EQ(gRulesController, nullptr);
    EXPECT_EQ(NSObject::liveObjectCount(), live);
}
