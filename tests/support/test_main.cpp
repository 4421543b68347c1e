#include <gtest/gtest.h>

#include "framework/core/diagnostics.h"
#include "platform/cocoa/alert_panel.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/nsbundle.h"
#include "tests/support/alert_script.h"

namespace {

// Each test starts with no alert scripted (any alert fails it), with no check remembered as
// already shown, and with the real application folder.
class FreshStatePerTest : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { reset(); }

    static void reset()
    {
        NSSetAlertAnswerer(FailOnUnscriptedAlert);
        AfxResetCheckAlerts();
        AfxSetPendingAlertPoster(nullptr);
        NSBundle::setMainBundlePathForTesting(std::string());
    }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStatePerTest);
    NSSetAlertAnswerer(FailOnUnscriptedAlert);
    // The shared application lives for the whole program. Made before any test, it is not
    // counted against the tests that check that they leave no Cocoa object behind, whether a
    // test runs alone or after others.
    NSApplication::sharedApplication();
    return RUN_ALL_TESTS();
}
