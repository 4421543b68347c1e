// The push buttons that end a window stand in one order in every window, the one the platform's
// style gives Qt's own OK and Cancel, whatever order the window lists them in; Return still
// presses the default button and Escape the cancel button, Tab walks them as they are shown, and
// a button the window hides stays hidden.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "editor/app/editor_windows.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/window_description.h"
#include "ruleseditor/window/rules_windows.h"
#include "tests/platform/qt/qt_test_support.h"

namespace
{
class ButtonRowTest : public QtFrontTest
{
};

// The buttons' target: records what they send.
class RowOwner : public NSObject
{
public:
    std::vector<std::string> actions;
    bool respondsToSelector(const SEL& s) const override { return s == "OnOK:" || s == "OnCancel:" || s == "OnApply:"; }
    bool performSelector(const SEL& s, NSObject* sender) override
    {
        if (!respondsToSelector(s))
            return NSObject::performSelector(s, sender);
        actions.push_back(s);
        return true;
    }
};

// The titles of the box's buttons, as it shows them from left to right.
QStringList shownOrder(const QDialogButtonBox* box)
{
    QStringList titles;
    for (int i = 0; box && box->layout() && i < box->layout()->count(); ++i)
    {
        auto* button = qobject_cast<QAbstractButton*>(box->layout()->itemAt(i)->widget());
        if (button && !button->isHidden())
            titles << button->text();
    }
    return titles;
}

// Where the platform puts Qt's own OK and Cancel.
QStringList platformOkCancel()
{
    QDialogButtonBox box;
    box.addButton(QDialogButtonBox::Cancel)->setText("Cancel");
    box.addButton(QDialogButtonBox::Ok)->setText("OK");
    return shownOrder(&box);
}

TEST_F(ButtonRowTest, EveryWindowShowsOKAndCancelWhereThePlatformPutsThem)
{
    RegisterEditorWindows();
    RegisterRulesWindows();
    std::vector<std::string> withBoth;
    for (const NSWindowDescription* description : NSAllWindowDescriptions())
    {
        const std::string name = description->name;
        if (name == "O3EditDoc")
            continue;  // no buttons of its own; its test opens it with its document
        SCOPED_TRACE(name);
        auto* owner = new NSWindowController(name);
        owner->showWindow(nullptr);
        QtWindow* qt = QtFront::existingWindow(owner->window());
        ASSERT_NE(qt, nullptr);
        QStringList shown = shownOrder(qt->findChild<QDialogButtonBox*>("buttonBox"));
        if (shown.contains("OK") && shown.contains("Cancel"))
        {
            withBoth.push_back(name);
            EXPECT_EQ(shown, platformOkCancel());
        }
        owner->close();
        NSRelease(owner);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Among them windows that list them OK first and Cancel first.
    EXPECT_NE(std::find(withBoth.begin(), withBoth.end(), "AddRename"), withBoth.end());
    EXPECT_NE(std::find(withBoth.begin(), withBoth.end(), "WorldSetup"), withBoth.end());
}

TEST_F(ButtonRowTest, ReturnAndEscapeTabAndHiddenButtonsKeepTheirWaysInThePlatformsOrder)
{
    auto* owner = new RowOwner;
    auto* window = new NSWindow(NSMakeRect(0, 0, 320, 120));
    NSTextField* label = NSMakeLabel("Name:");
    auto* field = new NSTextField;
    field->setIdentifier("row_name");
    window->contentView()->addSubview(label);
    window->contentView()->addSubview(field);
    struct
    {
        const char* name;
        const char* title;
        const char* key;
        const char* action;
        bool hidden;
    } buttons[] = {
        {"row_cancel", "Cancel", "\x1b", "OnCancel:", false},
        {"row_ok", "OK", "\r", "OnOK:", false},
        {"row_apply", "Apply", "", "OnApply:", true},
    };
    for (const auto& b : buttons)
    {
        auto* button = new NSButton;
        button->setIdentifier(b.name);
        button->setTitle(b.title);
        button->setKeyEquivalent(b.key);
        button->setTarget(owner);
        button->setAction(SEL(b.action));
        button->setHidden(b.hidden);
        window->contentView()->addSubview(button);
        button->release();
    }
    label->release();
    window->makeKeyAndOrderFront(nullptr);
    QtFront::showWindow(window);
    QtWindow* qt = QtFront::existingWindow(window);
    ASSERT_NE(qt, nullptr);
    QApplication::setActiveWindow(qt);
    QCoreApplication::processEvents();

    auto* box = qt->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(shownOrder(box), platformOkCancel());
    EXPECT_TRUE(qt->widgetNamed("row_apply")->isHidden());
    EXPECT_TRUE(qobject_cast<QPushButton*>(qt->widgetNamed("row_ok"))->isDefault());

    // Tab from the field goes along the row as it is shown.
    QWidget* name = qt->widgetNamed("row_name");
    name->setFocus();
    QStringList tabbed;
    for (int i = 0; i < 2; ++i)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget()))
            tabbed << button->text();
    }
    EXPECT_EQ(tabbed, platformOkCancel());

    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_EQ(owner->actions, (std::vector<std::string>{"OnOK:", "OnCancel:"}));
    window->close();
    window->release();
    field->release();
    owner->release();
}
}  // namespace
