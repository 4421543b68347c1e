#pragma once
// Alerts in tests.
//
// Every test program's main installs an answerer that FAILS the running test for any alert no
// test scripted (a failed framework check raises one too). It still presses the alert's first
// button, so the test runs on and shows every such failure.
//
// A test that expects alerts makes a ScriptedAlerts. While it lives, each alert is recorded and
// answered with the next queued answer:
//
//     ScriptedAlerts alerts;
//     alerts.press("No");          // the next alert: the button titled "No"
//     alerts.pressIndex(0);        // the one after: the first (default) button
//     runCodeThatAsksTwice();
//     ASSERT_EQ(alerts.count(), 2u);
//     EXPECT_EQ(alerts[0].message, "Save changes to Untitled?");
//     EXPECT_EQ(alerts[0].buttons, (std::vector<std::string>{"Yes", "No", "Cancel"}));
//
// Failures it reports on its own: an alert with no queued answer (unless pressAlways() set a
// standing answer), a press("X") on an alert that has no button "X", and answers still queued
// when the ScriptedAlerts ends. ScriptedAlerts nest; the innermost one answers.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/cocoa/alert_panel.h"

struct RecordedAlert
{
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    NSAlertIcon icon = NSAlertIconNone;
    int pressed = 0; // index of the button the script pressed

    // True for the alert of a failed framework check.
    bool isCheck() const;
};

class ScriptedAlerts
{
public:
    ScriptedAlerts();
    ~ScriptedAlerts();
    ScriptedAlerts(const ScriptedAlerts&) = delete;
    ScriptedAlerts& operator=(const ScriptedAlerts&) = delete;

    // Queue the answer of the next alert: the button with this title, or by index.
    void press(const std::string& buttonTitle);
    void pressIndex(int buttonIndex);
    // Once the queue is empty, answer every further alert with this button (by title; a title
    // the alert lacks presses its first button) instead of failing.
    void pressAlways(const std::string& buttonTitle);

    size_t count() const { return m_alerts.size(); }
    const RecordedAlert& operator[](size_t i) const { return m_alerts.at(i); }
    const std::vector<RecordedAlert>& alerts() const { return m_alerts; }
    // How many of the recorded alerts were failed checks.
    size_t checkCount() const;
    size_t pendingAnswers() const { return m_answers.size(); }
    void clear() { m_alerts.clear(); }

private:
    struct Answer
    {
        std::string title; // empty: by index
        int index = 0;
    };
    int answer(const NSAlertPanelRequest& request);

    NSAlertAnswerer m_previous;
    std::vector<Answer> m_answers;
    std::vector<RecordedAlert> m_alerts;
    bool m_hasStanding = false;
    std::string m_standing;
};

// The answerer main installs: fails the current test for the alert, presses the first button.
int FailOnUnscriptedAlert(const NSAlertPanelRequest& request);
