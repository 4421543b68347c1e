// Window descriptions laid out by their structure: form rows (label left, field and stepper
// right), titled sections side by side in columns, a table taking the height that is left, and a
// pane that scrolls inside the window while the controls around it stay in view. The example
// descriptions here are the ones the description type's header points to.
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <deque>

#include "platform/cocoa/nsstepper.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/window_description.h"
#include "tests/platform/qt/qt_test_support.h"

namespace
{
using K = NSControlKind;

// A rules pane of the kind the rules window holds: a pop-up that picks the record with its
// Rename... button beside it, the record's fields in two titled sections side by side, and a
// table under them that takes the height that is left.
constexpr NSControlDescription kPaneControls[] = {
    {.kind = K::Label, .name = "comb_SelectLabel", .title = "Level:"},
    {.kind = K::PopUpButton, .name = "comb_Select", .items = "Conscript\nRegular\nVeteran\nElite"},
    {.kind = K::PushButton, .name = "comb_Rename", .title = "Rename...", .sameRow = true},
    {.kind = K::Box, .name = "comb_GroupBox", .title = "Experience level", .layout = NSLayout::Columns},
    {.kind = K::Box, .name = "comb_combat", .title = "Combat", .parent = "comb_GroupBox"},
    {.kind = K::Label, .name = "comb_HPLabel", .title = "Hit points:", .parent = "comb_combat"},
    {.kind = K::TextField, .name = "comb_HP", .parent = "comb_combat", .value = 1},
    {.kind = K::Stepper, .name = "comb_HPSpin", .parent = "comb_combat", .action = "takeIntValueFrom:",
     .target = "comb_HP", .value = 1, .minValue = 1, .maxValue = 20, .increment = 1},
    {.kind = K::Label, .name = "comb_RetreatLabel", .title = "Retreat bonus (percent):", .parent = "comb_combat"},
    {.kind = K::TextField, .name = "comb_RetreatBonus", .parent = "comb_combat", .value = 0},
    {.kind = K::Stepper, .name = "comb_RetreatBonusSpin", .parent = "comb_combat", .action = "takeIntValueFrom:",
     .target = "comb_RetreatBonus", .value = 0, .minValue = 0, .maxValue = 100, .increment = 1},
    {.kind = K::Box, .name = "comb_notes", .title = "Notes", .parent = "comb_GroupBox"},
    {.kind = K::CheckBox, .name = "comb_Elite", .title = "Counts as elite", .parent = "comb_notes"},
    {.kind = K::TextField, .name = "comb_EliteName", .parent = "comb_notes", .sameRow = true},
    {.kind = K::Label, .name = "comb_DescLabel", .title = "Description:", .parent = "comb_notes"},
    {.kind = K::TextField, .name = "comb_Desc", .parent = "comb_notes"},
    {.kind = K::TableView, .name = "comb_Units", .items = "Unit"},
    {.kind = K::PushButton, .name = "comb_ok", .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
};
constexpr NSWindowDescription kPaneWindow{
    .name = "QtFormExample", .title = "Experience levels", .size = {480, 360}, .controls = kPaneControls};

// A window whose pane of sixty rows scrolls inside it, between its pop-up and its OK button.
const NSWindowDescription& tallPaneWindow()
{
    static std::deque<std::string> names;
    static std::vector<NSControlDescription> controls = [] {
        std::vector<NSControlDescription> list{
            {.kind = K::PopUpButton, .name = "tall_pane", .items = "Units\nTechs"},
            {.kind = K::TabView, .name = "tall_tabs", .drawsTabs = false},
            {.kind = K::TabViewItem, .name = "tall_item", .title = "Units", .parent = "tall_tabs", .scrolls = true},
        };
        for (int i = 0; i < 60; ++i)
        {
            const std::string& label = names.emplace_back("Value " + std::to_string(i) + ":");
            const std::string& field = names.emplace_back("tall_field" + std::to_string(i));
            list.push_back({.kind = K::Label, .title = label.c_str(), .parent = "tall_item"});
            list.push_back({.kind = K::TextField, .name = field.c_str(), .parent = "tall_item"});
        }
        list.push_back({.kind = K::PushButton, .name = "tall_ok", .title = "OK", .action = "OnOK:",
                        .keyEquivalent = "\r"});
        return list;
    }();
    static const NSWindowDescription window{
        .name = "QtTallPane", .title = "Rules", .size = {500, 400}, .controls = controls};
    return window;
}

class FormLayoutTest : public QtFrontTest
{
protected:
    void SetUp() override
    {
        QtFrontTest::SetUp();
        NSRegisterWindowDescription(&kPaneWindow);
        NSRegisterWindowDescription(&tallPaneWindow());
    }
    void TearDown() override
    {
        if (owner)
        {
            owner->close();
            NSRelease(owner);
        }
        NSUnregisterWindowDescription("QtFormExample");
        NSUnregisterWindowDescription("QtTallPane");
        QtFrontTest::TearDown();
    }
    QtWindow* open(const char* name)
    {
        owner = new NSWindowController(name);
        owner->showWindow(nullptr);
        QtWindow* qt = QtFront::existingWindow(owner->window());
        if (qt)
        {
            QApplication::setActiveWindow(qt);
            QCoreApplication::processEvents();
        }
        return qt;
    }
    // A widget's rectangle in its window's coordinates.
    static QRect in(QtWindow* qt, const char* outlet)
    {
        QWidget* w = qt->widgetNamed(outlet);
        return w ? QRect(w->mapTo(qt, QPoint(0, 0)), w->size()) : QRect();
    }
    static bool sameRow(const QRect& a, const QRect& b) { return std::abs(a.center().y() - b.center().y()) <= 3; }

    NSWindowController* owner = nullptr;
};

TEST_F(FormLayoutTest, TheExampleDescriptionIsSoundAndFitsTheSmallestScreen)
{
    EXPECT_EQ(NSCheckWindowDescription(kPaneWindow), std::vector<std::string>{});
    EXPECT_EQ(NSCheckWindowDescription(tallPaneWindow()), std::vector<std::string>{});
    QtWindow* qt = open("QtFormExample");
    ASSERT_NE(qt, nullptr);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(qt->frameGeometry()));
    // Nothing is cut off at the default size: the content needs no scrolling.
    QCoreApplication::processEvents();
    EXPECT_EQ(qt->findChild<QScrollArea*>("contentArea")->verticalScrollBar()->maximum(), 0);
    if (const char* dir = std::getenv("ORV3_QT_SCREENSHOTS"))
        qt->grab().save(QDir(dir).filePath("form-example.png"));
}

TEST_F(FormLayoutTest, LabelsAndFieldsMakeRowsAndSectionsSitSideBySide)
{
    QtWindow* qt = open("QtFormExample");
    ASSERT_NE(qt, nullptr);
    // The pop-up's row: label, pop-up, and the Rename... button that joins it.
    EXPECT_TRUE(sameRow(in(qt, "comb_SelectLabel"), in(qt, "comb_Select")));
    EXPECT_LT(in(qt, "comb_SelectLabel").right(), in(qt, "comb_Select").left());
    EXPECT_TRUE(sameRow(in(qt, "comb_Select"), in(qt, "comb_Rename")));
    EXPECT_LT(in(qt, "comb_Select").right(), in(qt, "comb_Rename").left());

    // Form rows: the labels in one column on the left, each field on its label's row, its
    // stepper beside it; the fields of one section line up.
    for (auto [label, field, stepper] : {std::tuple{"comb_HPLabel", "comb_HP", "comb_HPSpin"},
                                         std::tuple{"comb_RetreatLabel", "comb_RetreatBonus", "comb_RetreatBonusSpin"}})
    {
        SCOPED_TRACE(field);
        EXPECT_TRUE(sameRow(in(qt, label), in(qt, field)));
        EXPECT_LT(in(qt, label).right(), in(qt, field).left());
        EXPECT_TRUE(sameRow(in(qt, field), in(qt, stepper)));
        EXPECT_LE(in(qt, field).right(), in(qt, stepper).left());
    }
    EXPECT_EQ(in(qt, "comb_HPLabel").left(), in(qt, "comb_RetreatLabel").left());
    EXPECT_EQ(in(qt, "comb_HP").left(), in(qt, "comb_RetreatBonus").left());
    EXPECT_GT(in(qt, "comb_RetreatBonus").top(), in(qt, "comb_HP").bottom());
    // The longest label is shown whole.
    auto* longest = qobject_cast<QLabel*>(qt->widgetNamed("comb_RetreatLabel"));
    EXPECT_GE(longest->width(), longest->sizeHint().width());

    // A check box with a field beside it: the box where the labels are, the field in the fields' column.
    EXPECT_TRUE(sameRow(in(qt, "comb_Elite"), in(qt, "comb_EliteName")));
    EXPECT_EQ(in(qt, "comb_Elite").left(), in(qt, "comb_DescLabel").left());
    EXPECT_EQ(in(qt, "comb_EliteName").left(), in(qt, "comb_Desc").left());

    // Boxes are titled sections; two in a Columns box sit side by side, tops level.
    auto* combat = qobject_cast<QGroupBox*>(qt->widgetNamed("comb_combat"));
    ASSERT_NE(combat, nullptr);
    EXPECT_EQ(combat->title(), "Combat");
    EXPECT_TRUE(in(qt, "comb_GroupBox").contains(in(qt, "comb_combat")));
    EXPECT_LT(in(qt, "comb_combat").right(), in(qt, "comb_notes").left());
    EXPECT_EQ(in(qt, "comb_combat").top(), in(qt, "comb_notes").top());

    // The table spans the width under the sections, and OK is in the button row below it all.
    EXPECT_GT(in(qt, "comb_Units").top(), in(qt, "comb_GroupBox").bottom());
    EXPECT_GT(in(qt, "comb_ok").top(), in(qt, "comb_Units").bottom());
}

TEST_F(FormLayoutTest, TheTableTakesTheHeightThatIsLeft)
{
    QtWindow* qt = open("QtFormExample");
    ASSERT_NE(qt, nullptr);
    const QRect sections = in(qt, "comb_GroupBox");
    const int table = in(qt, "comb_Units").height();
    qt->resize(qt->width(), qt->height() + 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(in(qt, "comb_Units").height(), table + 120);
    EXPECT_EQ(in(qt, "comb_GroupBox"), sections);  // the form keeps its own height
}

TEST_F(FormLayoutTest, AFieldsStepperStepsFromTheFieldAndIsNoTabStop)
{
    QtWindow* qt = open("QtFormExample");
    ASSERT_NE(qt, nullptr);
    auto* field = qobject_cast<QLineEdit*>(qt->widgetNamed("comb_HP"));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(owner->outlet<NSStepper>("comb_HPSpin")->intValue(), 2);
    EXPECT_EQ(field->text(), "2");
    EXPECT_EQ(qt->widgetNamed("comb_HPSpin")->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), qt->widgetNamed("comb_RetreatBonus"));
}

TEST_F(FormLayoutTest, ATallPaneScrollsInsideTheWindowAndThePopUpAndOKStayInView)
{
    QtWindow* qt = open("QtTallPane");
    ASSERT_NE(qt, nullptr);
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(free.contains(qt->frameGeometry()));
    QCoreApplication::processEvents();

    // The window's own content does not scroll: the pane does.
    EXPECT_EQ(qt->findChild<QScrollArea*>("contentArea")->verticalScrollBar()->maximum(), 0);
    QWidget* first = qt->widgetNamed("tall_field0");
    ASSERT_NE(first, nullptr);
    QScrollArea* pane = nullptr;
    for (QWidget* w = first->parentWidget(); w && !pane; w = w->parentWidget())
        pane = qobject_cast<QScrollArea*>(w);
    ASSERT_NE(pane, nullptr);
    EXPECT_NE(pane->objectName(), "contentArea");
    EXPECT_GT(pane->verticalScrollBar()->maximum(), 0);
    for (const char* outlet : {"tall_pane", "tall_ok"})
        EXPECT_TRUE(qt->rect().contains(in(qt, outlet))) << outlet;
    if (const char* dir = std::getenv("ORV3_QT_SCREENSHOTS"))
        qt->grab().save(QDir(dir).filePath("tall-pane.png"));

    // Tab to the last row scrolls it into view.
    qt->widgetNamed("tall_field58")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* last = qt->widgetNamed("tall_field59");
    EXPECT_EQ(QApplication::focusWidget(), last);
    EXPECT_GT(pane->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(pane->viewport()->rect().contains(QRect(last->mapTo(pane->viewport(), QPoint(0, 0)), last->size())));
}
}  // namespace
