#pragma once
// The rules window in tests: its description and controllers installed, a document whose rules
// part is the sheet, and a showing of the window whose modal run a test drives as a user would
// (the handler's steps, then OK unless the steps ended the run).
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cocoa/nsbox.h"
#include "platform/cocoa/nsbutton.h"
#include "platform/cocoa/nspopupbutton.h"
#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nswindow.h"
#include "ruleseditor/window/rules_controller.h"
#include "tests/ruleseditor/rules_test_support.h"

class RulesWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    CPropSheetRules& sheet() { return m_pDoc->sheet(); }
    COrv3EditDoc& doc() { return *m_pDoc->m_pDoc; }
    RulesController* controller() const;

    // One showing of the window on a page: the steps run inside the modal run, then OK is
    // pressed unless the run already ended. Answers the run's code.
    int show(int nPage, const std::function<void()>& steps);

    // The name dialog's next showing: the text typed and OK (or Cancel when ok is false).
    void answerName(const std::string& text, bool ok = true);
    // The entry the last name dialog was shown with, and its caption.
    std::string m_strDialogEntry;
    std::string m_strDialogCaption;
    std::string m_strDialogLabel;

    template <class T>
    T* control(const std::string& outlet) const
    {
        T* p = controller() ? controller()->outlet<T>(outlet) : nullptr;
        EXPECT_NE(p, nullptr) << outlet;
        return p;
    }
    NSTextField* field(const std::string& outlet) const { return control<NSTextField>(outlet); }
    NSPopUpButton* popUp(const std::string& outlet) const { return control<NSPopUpButton>(outlet); }
    NSButton* button(const std::string& outlet) const { return control<NSButton>(outlet); }
    NSStepper* stepper(const std::string& outlet) const { return control<NSStepper>(outlet); }
    std::string boxTitle(const std::string& outlet) const;

    // The user's actions.
    void type(const std::string& outlet, const std::string& text) { ASSERT_TRUE(field(outlet)->userType(text)); }
    void choose(const std::string& outlet, int nEntry) { ASSERT_TRUE(popUp(outlet)->userSelectItemAtIndex(nEntry)); }
    void click(const std::string& outlet) { ASSERT_TRUE(button(outlet)->userClick()); }

    std::unique_ptr<RulesDocument> m_pDoc;
};
