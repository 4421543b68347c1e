#pragma once
// File panels in tests: while a ScriptedPanels lives, each open or save panel is recorded and
// answered with the next queued answer; a panel with nothing queued fails the test (and is
// cancelled), and answers still queued at the end fail it too.
//
//     ScriptedPanels panels;
//     panels.choose("/tmp/x/map.qsx");   // the next panel: OK with this file
//     panels.cancel();                   // the one after: Cancel
//     ...
//     EXPECT_EQ(panels[0].directory, NSHomeDirectory());
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/cocoa/nssavepanel.h"

class ScriptedPanels
{
public:
    ScriptedPanels()
    {
        m_previous = NSSetFilePanelAnswerer([this](NSFilePanelRequest& request) { return answer(request); });
    }
    ~ScriptedPanels()
    {
        NSSetFilePanelAnswerer(m_previous);
        EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " scripted panel answer(s) not used";
    }
    ScriptedPanels(const ScriptedPanels&) = delete;
    ScriptedPanels& operator=(const ScriptedPanels&) = delete;

    void choose(const std::string& path) { m_answers.push_back(Answer{true, {path}}); }
    void chooseAll(const std::vector<std::string>& paths) { m_answers.push_back(Answer{true, paths}); }
    void cancel() { m_answers.push_back(Answer{false, {}}); }

    size_t count() const { return m_requests.size(); }
    const NSFilePanelRequest& operator[](size_t i) const { return m_requests.at(i); }

private:
    struct Answer
    {
        bool ok;
        std::vector<std::string> files;
    };
    NSInteger answer(NSFilePanelRequest& request)
    {
        m_requests.push_back(request);
        if (m_answers.empty()) {
            ADD_FAILURE() << "unscripted " << (request.isOpenPanel ? "open" : "save") << " panel";
            return NSCancelButton;
        }
        const Answer next = m_answers.front();
        m_answers.pop_front();
        request.filenames = next.files;
        return next.ok ? NSOKButton : NSCancelButton;
    }

    NSFilePanelAnswerer m_previous;
    std::deque<Answer> m_answers;
    std::vector<NSFilePanelRequest> m_requests;
};
