/*
 * Runs the alert functions without a real panel: an answerer gets the request and returns the
 * index of the button to press, and NSRunAlertPanel turns that index into a Cocoa return code. The
 * answerer is shared by the whole process, so whoever installs one has to put the previous one
 * back, by hand or through the scope of a ScriptedAlerts object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cocoa/alert_panel.h"
#include "tests/support/alert_script.h"

using Buttons = std::vector<std::string>;

TEST(NSRunAlertPanel, AnswersTheCocoaCodeOfThePressedButton)
{
    struct Case
    {
        const char* def;
        const char* alt;
        const char* other;
        Buttons shown;
        // Runs parallel to shown: codes[i] belongs to the button at position i. The two can part
        // ways: with an empty alternate title, "Other" moves up to index 1 but still answers
        // NSAlertOtherReturn.
        std::vector<int> codes;
    } cases[] = {
        {"Save", "Cancel", "Don't Save", {"Save", "Cancel", "Don't Save"},
         {NSAlertDefaultReturn, NSAlertAlternateReturn, NSAlertOtherReturn}},
        {"OK", nullptr, nullptr, {"OK"}, {NSAlertDefaultReturn}},
        {"OK", "", "Other", {"OK", "Other"}, {NSAlertDefaultReturn, NSAlertOtherReturn}},
        {nullptr, nullptr, nullptr, {"OK"}, {NSAlertDefaultReturn}},
    };
    for (const Case& c : cases)
    {
        for (size_t i = 0; i < c.shown.size(); ++i)
        {
            // A new script for every press, so the count below is 1 and alerts[0] is this panel.
            ScriptedAlerts alerts;
            alerts.pressIndex(static_cast<int>(i));
            EXPECT_EQ(NSRunAlertPanel("Title", "Message", c.def, c.alt, c.other, NSAlertIconStop), c.codes[i]);
            ASSERT_EQ(alerts.count(), 1u);
            EXPECT_EQ(alerts[0].buttons, c.shown);
            EXPECT_EQ(alerts[0].title, "Title");
            EXPECT_EQ(alerts[0].icon, NSAlertIconStop);
        }
    }
}

TEST(NSRunAlertPanel, MessageIsNeverAFormat)
{
    ScriptedAlerts alerts;
    alerts.press("OK");
    NSRunAlertPanel("T", "%s%s%n %d%%", "OK", nullptr, nullptr);
    EXPECT_EQ(alerts[0].message, "%s%s%n %d%%");
}

TEST(NSRunAlertPanel, AnAnswerOffThePanelCountsAsTheDefault)
{
    // 3 is the first index past a full panel. The request below names four buttons, but "D" is cut
    // off, so 3 misses there too.
    for (int answer : {-1, 3, 99})
    {
        NSAlertAnswerer previous = NSSetAlertAnswerer([answer](const NSAlertPanelRequest&) { return answer; });
        EXPECT_EQ(NSRunAlertPanel("T", "M", "A", "B", "C"), NSAlertDefaultReturn);
        NSAlertPanelRequest request{"T", "M", {"A", "B", "C", "D"}, NSAlertIconNone};
        EXPECT_EQ(NSRunAlertPanelRequest(request), 0);
        NSSetAlertAnswerer(previous);
    }
}

TEST(NSRunAlertPanel, RequestsKeepAtMostThreeButtons)
{
    std::vector<NSAlertPanelRequest> seen;
    // The lambda holds a reference to the local vector, so it must be uninstalled before the test
    // returns.
    NSAlertAnswerer previous = NSSetAlertAnswerer([&seen](const NSAlertPanelRequest& r) {
        seen.push_back(r);
        EXPECT_TRUE(NSAlertPanelIsRunning());
        return 2;
    });
    EXPECT_FALSE(NSAlertPanelIsRunning());
    EXPECT_EQ(NSRunAlertPanelRequest({"T", "M", {"1", "2", "3", "4"}, NSAlertIconQuestion}), 2);
    // An empty list becomes a single "OK", which leaves the answer 2 off the panel and gives 0.
    EXPECT_EQ(NSRunAlertPanelRequest({"T", "M", {}, NSAlertIconNone}), 0);
    NSSetAlertAnswerer(previous);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].buttons, (Buttons{"1", "2", "3"}));
    EXPECT_EQ(seen[1].buttons, (Buttons{"OK"}));
    EXPECT_FALSE(NSAlertPanelIsRunning());
}

TEST(NSRunAlertPanel, WithoutAnAnswererItWritesStandardErrorAndTakesTheDefault)
{
    NSAlertAnswerer previous = NSSetAlertAnswerer(nullptr);
    testing::internal::CaptureStderr();
    int code = NSRunAlertPanel("Orv3 Editor", "Disk full", "Retry", "Cancel", nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    NSSetAlertAnswerer(previous);
    EXPECT_EQ(code, NSAlertDefaultReturn);
    // Just the button that was taken is written; "Cancel" does not appear.
    EXPECT_EQ(err, "Alert \"Orv3 Editor\": Disk full [Retry]\n");
}

TEST(ScriptedAlerts, NestsAndRestoresThePreviousAnswerer)
{
    ScriptedAlerts outer;
    outer.press("B");
    {
        ScriptedAlerts inner;
        inner.press("C");
        EXPECT_EQ(NSRunAlertPanel("T", "inner", "A", "B", "C"), NSAlertOtherReturn);
        EXPECT_EQ(inner.count(), 1u);
        EXPECT_EQ(inner[0].pressed, 2);
    }
    // The inner script has gone out of scope, so the outer one answers again, with its "B" still
    // queued.
    EXPECT_EQ(NSRunAlertPanel("T", "outer", "A", "B", "C"), NSAlertAlternateReturn);
    ASSERT_EQ(outer.count(), 1u);
    EXPECT_EQ(outer[0].message, "outer");
    EXPECT_EQ(outer.pendingAnswers(), 0u);
}

TEST(ScriptedAlerts, StandingAnswerAfterTheQueue)
{
    ScriptedAlerts alerts;
    alerts.pressIndex(1);
    alerts.pressAlways("No");
    EXPECT_EQ(NSRunAlertPanelRequest({"T", "1", {"Yes", "No"}, NSAlertIconNone}), 1);
    // The queued index is used up, so the standing answer applies. It is looked up by title: "No"
    // is now at index 0.
    EXPECT_EQ(NSRunAlertPanelRequest({"T", "2", {"No", "Yes"}, NSAlertIconNone}), 0);
    // This panel has no "No" button, and the result is 0.
    EXPECT_EQ(NSRunAlertPanelRequest({"T", "3", {"OK"}, NSAlertIconNone}), 0);
    EXPECT_EQ(alerts.count(), 3u);
    EXPECT_EQ(alerts.checkCount(), 0u);
}
