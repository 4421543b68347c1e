// Keyboard letters of the labels that name their fields: Alt and the letter puts the keyboard in
// the field, each label of a window has a letter of its own among those shown with it, and the
// labels read as the program wrote them.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <map>
#include <set>
#include <cstdlib>

#include "editor/app/editor_windows.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/window_description.h"
#include "platform/qt/qt_mnemonics.h"
#include "ruleseditor/window/rules_windows.h"
#include "tests/platform/qt/qt_test_support.h"

namespace
{
class FieldLettersTest : public QtFrontTest
{
protected:
    void activate(QtWindow* qt)
    {
        QApplication::setActiveWindow(qt);
        qt->activateWindow();
        QCoreApplication::processEvents();
    }
};

// The page of a tab view around a widget, nil for the window itself.
const QWidget* pageAround(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
    {
        if (qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return w;
    }
    return nullptr;
}

TEST(FieldLetterMarks, TheLetterIsMarkedWhereAWordStartsAndTheTitlesOwnAmpersandsShowAsWritten)
{
    const struct
    {
        const char* title;
        QChar letter;
        const char* marked;
    } cases[] = {
        {"Name:", 'n', "&Name:"},
        {"Seed:", 'e', "S&eed:"},            // no word starts with it: its first place
        {"World size:", 's', "World &size:"},  // the start of a later word before a letter inside one
        {"Food & shields:", 'f', "&Food && shields:"},
        {"Food & shields:", QChar(), "Food && shields:"},  // every letter taken
        {"Level:", 'x', "Level:"},                         // a letter the title does not hold
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        const QString marked = qtMarkLetter(c.title, c.letter);
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(qtWithoutMnemonic(marked), c.title);
    }
}

TEST(FieldLetterMarks, TitlesShownTogetherGetLettersOfTheirOwnAsManyAsCan)
{
    const struct
    {
        std::vector<QString> titles;
        QString taken;
        QString letters;  // ' ' for none
    } cases[] = {
        {{"File", "Edit", "View"}, "", "fev"},
        {{"Save", "Save As..."}, "", "sa"},       // the start of a later word first
        {{"Edit Eras", "Edit Culture"}, "", "ec"},
        {{"Name"}, "n", "a"},                     // a letter the labels around took
        {{"Ab", "A"}, "", "ba"},                   // the first moves on, so that the second has one
        {{"Clear", "Leaf", "Eel", "Al"}, "", "clea"},
        {{"Go", "Og", "G"}, "", "go "},            // three titles, two letters
    };
    for (const auto& c : cases)
    {
        const std::vector<QChar> letters = qtChooseLetters(c.titles, c.taken);
        QString got;
        for (const QChar letter : letters)
            got += letter.isNull() ? QChar(' ') : letter;
        EXPECT_EQ(got, c.letters) << c.titles.front().toStdString();
    }
}

TEST_F(FieldLettersTest, ALabelsLetterPutsTheKeyboardInItsFieldAndFollowsTheProgramsText)
{
    QtWindow* qt = showSample();
    activate(qt);
    auto* label = widget<QLabel>(qt, "test_label");
    QWidget* name = qt->widgetNamed("test_name");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), name);
    EXPECT_EQ(label->text(), "&Name:");
    qt->widgetNamed("test_slider")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), name);

    // The program's new text keeps the letter, and its '&' shows as written.
    model<NSTextField>("test_label")->setStringValue("Full name & title:");
    EXPECT_EQ(label->text(), "Full &name && title:");
    qt->widgetNamed("test_slider")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), name);
}

using K = NSControlKind;
constexpr NSControlDescription kGroupControls[] = {
    {.kind = K::Label, .title = "Climate:"},
    {.kind = K::RadioGroup, .name = "letters_climate", .items = "Arid\nNormal\nWet", .value = 1},
    {.kind = K::Label, .title = "Name:"},
    {.kind = K::TextField, .name = "letters_name"},
    {.kind = K::PushButton, .name = "letters_ok", .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
};
constexpr NSWindowDescription kGroupWindow{
    .name = "LettersGroup", .title = "Letters", .size = {300, 160}, .controls = kGroupControls};

// A radio group's label takes the keyboard to the group's selected cell, and the group is still
// one Tab stop.
TEST_F(FieldLettersTest, ARadioGroupsLetterReachesItsSelectedCell)
{
    NSRegisterWindowDescription(&kGroupWindow);
    auto* owner = new NSWindowController("LettersGroup");
    owner->showWindow(nullptr);
    QtWindow* qt = QtFront::existingWindow(owner->window());
    ASSERT_NE(qt, nullptr);
    activate(qt);
    QWidget* name = qt->widgetNamed("letters_name");
    QWidget* normal = qt->widgetNamed("letters_climate.1");
    ASSERT_NE(normal, nullptr);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), normal);
    QTest::keyClick(normal, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), name);
    // The stop follows the selection, and so does the letter.
    QTest::keyClick(name, Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(normal, Qt::Key_Down);
    QWidget* wet = qt->widgetNamed("letters_climate.2");
    ASSERT_EQ(QApplication::focusWidget(), wet);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), wet);
    owner->close();
    NSRelease(owner);
    NSUnregisterWindowDescription("LettersGroup");
}

// Every window the program registers: each label that names a field which takes the keyboard
// has a letter, no two labels shown together share one, the text is the program's, and the
// letter takes the keyboard to the field. ORV3_QT_SCREENSHOTS writes letters-<window>.png.
TEST_F(FieldLettersTest, EveryWindowsFieldLabelsHaveLettersOfTheirOwnThatReachTheirFields)
{
    RegisterEditorWindows();
    RegisterRulesWindows();
    size_t labelled = 0;
    std::set<std::string> windowsWithLetters;
    for (const NSWindowDescription* description : NSAllWindowDescriptions())
    {
        const std::string name = description->name;
        if (name == "O3EditDoc")
            continue;  // the document window's own test opens it, with its document
        SCOPED_TRACE(name);
        auto* owner = new NSWindowController(name);
        NSWindow* window = owner->window();
        ASSERT_NE(window, nullptr);
        owner->showWindow(nullptr);
        QtWindow* qt = QtFront::existingWindow(window);
        ASSERT_NE(qt, nullptr);
        activate(qt);
        // Per scope (the window, or a page), the letters its labels use.
        std::map<const QWidget*, std::map<QString, QString>> letters;
        std::vector<QLabel*> labels;
        for (QLabel* label : qt->findChildren<QLabel*>())
        {
            QWidget* field = label->buddy();
            if (!field || field->focusPolicy() == Qt::NoFocus || qobject_cast<QAbstractButton*>(field))
                continue;
            // A radio group takes the keyboard in the cell that is its Tab stop.
            const QWidget* stop = field->focusProxy() ? field->focusProxy() : field;
            if (!(stop->focusPolicy() & Qt::TabFocus))
                continue;
            ++labelled;
            labels.push_back(label);
            const QString shown = label->text();
            const QString letter = QKeySequence::mnemonic(shown).toString();
            const std::string outlet = label->objectName().toStdString();
            if (auto* text = outlet.empty() ? nullptr : dynamic_cast<NSTextField*>(window->viewWithIdentifier(outlet))) {
                EXPECT_EQ(qtWithoutMnemonic(shown).toStdString(), text->stringValue());
            }
            if (letter.isEmpty())
                continue;
            auto& used = letters[pageAround(label)];
            EXPECT_EQ(used.count(letter), 0u) << shown.toStdString() << " and " << used[letter].toStdString();
            used[letter] = shown;
        }
        // A label goes without a letter only when all of its own are taken where it shows (a
        // pane of more fields than letters).
        for (QLabel* label : labels)
        {
            const QString shown = label->text();
            if (!QKeySequence::mnemonic(shown).isEmpty())
                continue;
            for (const QChar c : qtWithoutMnemonic(shown))
            {
                if (!c.isLetterOrNumber())
                    continue;
                const QString key = QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(c.toUpper().unicode()))).toString();
                bool taken = false;
                const QWidget* scope = pageAround(label);
                for (bool more = true; more && !taken; scope = scope ? pageAround(scope) : nullptr)
                {
                    taken = letters.count(scope) && letters.at(scope).count(key);
                    more = scope != nullptr;
                }
                EXPECT_TRUE(taken) << shown.toStdString() << " could have " << QString(c).toStdString();
            }
        }
        // A page's letters differ from those of the labels around its tab view.
        for (const auto& [page, used] : letters)
        {
            for (const QWidget* outer = page; outer;)
            {
                outer = pageAround(outer);
                for (const auto& [letter, shown] : used)
                {
                    if (letters.count(outer) && letters.at(outer).count(letter))
                        ADD_FAILURE() << shown.toStdString() << " and " << letters.at(outer).at(letter).toStdString();
                }
            }
        }
        // Alt and the letter: the field of each label shown takes the keyboard.
        for (QLabel* label : labels)
        {
            if (!label->isVisible() || !label->buddy()->isVisible() || !label->buddy()->isEnabled())
                continue;
            windowsWithLetters.insert(name);
            const QKeySequence letter = QKeySequence::mnemonic(label->text());
            if (letter.isEmpty())
                continue;
            QTest::keySequence(qt, letter);
            QWidget* field = label->buddy()->focusProxy() ? label->buddy()->focusProxy() : label->buddy();
            EXPECT_EQ(QApplication::focusWidget(), field) << label->text().toStdString();
        }
        if (const char* dir = std::getenv("ORV3_QT_SCREENSHOTS"))
            qt->grab().save(QDir(dir).filePath(QString::fromStdString("letters-" + name + ".png")));
        owner->close();
        NSRelease(owner);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GT(labelled, 50u);
    EXPECT_TRUE(windowsWithLetters.count("WorldSetup"));
    EXPECT_TRUE(windowsWithLetters.count("O3EditRules"));
}
}  // namespace
