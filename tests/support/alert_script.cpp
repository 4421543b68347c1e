/*
 * Answers alert panels in place of a user while tests run. The ScriptedAlerts made last receives
 * each request in answer(), which takes the next queued button, else the standing one, else fails
 * the test and presses the first, and then records the alert. Each object puts back the answerer
 * it replaced, so nested ones must end in reverse order of creation.
 */
#include "tests/support/alert_script.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string describe(const NSAlertPanelRequest& request)
{
    std::string text = "\"" + request.title + "\": \"" + request.message + "\" [";
    for (size_t i = 0; i < request.buttons.size(); ++i)
        text += (i ? ", " : "") + request.buttons[i];
    return text + "]";
}

int indexOf(const NSAlertPanelRequest& request, const std::string& title)
{
    auto it = std::find(request.buttons.begin(), request.buttons.end(), title);
    return it == request.buttons.end() ? -1 : static_cast<int>(it - request.buttons.begin());
}

} // namespace

bool RecordedAlert::isCheck() const
{
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    return message.rfind("Assertion failed, file: ", 0) == 0;
}

int FailOnUnscriptedAlert(const NSAlertPanelRequest& request)
{
    ADD_FAILURE() << "unscripted alert " << describe(request);
    return 0;
}

ScriptedAlerts::ScriptedAlerts()
{
    // The lambda keeps this pointer, so the object must stay where it is until the destructor
    // restores the old answerer.
    m_previous = NSSetAlertAnswerer([this](const NSAlertPanelRequest& request) { return answer(request); });
}

ScriptedAlerts::~ScriptedAlerts()
{
    NSSetAlertAnswerer(m_previous);
    // Leftover answers mean that an expected alert never came.
    if (!m_answers.empty())
        ADD_FAILURE() << m_answers.size() << " scripted alert answer(s) never used";
}

void ScriptedAlerts::press(const std::string& buttonTitle)
{
    m_answers.push_back({buttonTitle, 0});
}

void ScriptedAlerts::pressIndex(int buttonIndex)
{
    // The empty title marks an answer by index, which answer() tests for.
    m_answers.push_back({std::string(), buttonIndex});
}

void ScriptedAlerts::pressAlways(const std::string& buttonTitle)
{
    m_hasStanding = true;
    m_standing = buttonTitle;
}

size_t ScriptedAlerts::checkCount() const
{
    return static_cast<size_t>(
        std::count_if(m_alerts.begin(), m_alerts.end(), [](const RecordedAlert& a) { return a.isCheck(); }));
}

int ScriptedAlerts::answer(const NSAlertPanelRequest& request)
{
    RecordedAlert alert{request.title, request.message, request.buttons, request.icon, 0};
    int pressed = 0;
    if (!m_answers.empty())
    {
        // Copied, because erasing the element would leave a reference to it dangling.
        Answer next = m_answers.front();
        m_answers.erase(m_answers.begin());
        if (next.title.empty())
        {
            pressed = next.index;
            if (pressed < 0 || pressed >= static_cast<int>(request.buttons.size()))
            {
                ADD_FAILURE() << "scripted button index " << next.index << " is not on alert " << describe(request);
                pressed = 0;
            }
        }
        else
        {
            pressed = indexOf(request, next.title);
            if (pressed < 0)
            {
                ADD_FAILURE() << "scripted button \"" << next.title << "\" is not on alert " << describe(request);
                pressed = 0;
            }
        }
    }
    else if (m_hasStanding)
    {
        // indexOf() gives -1 for a missing title, which max() turns into the first button.
        pressed = std::max(0, indexOf(request, m_standing));
    }
    else
    {
        ADD_FAILURE() << "alert beyond the scripted answers " << describe(request);
    }
    alert.pressed = pressed;
    m_alerts.push_back(alert);
    return pressed;
}
