// Modal sessions through the real nested loops (QDialog::exec), alerts as message boxes, and
// Qt's own messages kept apart from the program's.
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <clocale>
#include <cstdlib>

#include "platform/cocoa/alert_panel.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/qt/qt_alert_text.h"
#include "tests/platform/qt/qt_test_support.h"

namespace
{
class ModalTest : public QtFrontTest
{
};

// Acts inside the loop that is about to run.
void inLoop(std::function<void()> act)
{
    QTimer::singleShot(0, std::move(act));
}

TEST_F(ModalTest, TypingAndOkEndTheRealLoopWithTheControllersCode)
{
    controller = new SampleController;
    NSWindow* window = controller->window();
    bool acted = false;
    inLoop([&] {
        QtWindow* qt = QtFront::existingWindow(window);
        ASSERT_NE(qt, nullptr);
        EXPECT_TRUE(qt->isVisible());
        EXPECT_EQ(qt->modalDepth(), 1);
        EXPECT_EQ(NSApp()->modalWindow(), window);
        auto* edit = qobject_cast<QLineEdit*>(qt->widgetNamed("test_name"));
        edit->selectAll();
        QTest::keyClicks(edit, "Typed");
        QTest::mouseClick(qobject_cast<QPushButton*>(qt->widgetNamed("test_ok")), Qt::LeftButton);
        acted = true;
    });
    EXPECT_EQ(NSApp()->runModalForWindow(window), 1);
    EXPECT_TRUE(acted);
    EXPECT_EQ(controller->outlet<NSTextField>("test_name")->stringValue(), "Typed");
    EXPECT_EQ(controller->actions, std::vector<std::string>{"OnOK:"});
    EXPECT_EQ(NSApp()->modalWindow(), nullptr);
}

// What a window went through on the screen: its shows and hides, and whether it was modal at
// each show.
class ShowRecorder : public QObject
{
public:
    explicit ShowRecorder(NSWindow* window) : m_window(window) { qApp->installEventFilter(this); }
    ~ShowRecorder() override { qApp->removeEventFilter(this); }
    std::vector<std::string> events;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* qt = qobject_cast<QtWindow*>(object);
        if (qt && qt->modelWindow() == m_window)
        {
            if (event->type() == QEvent::Show)
                events.push_back(qt->windowModality() == Qt::ApplicationModal ? "show modal" : "show");
            else if (event->type() == QEvent::Hide)
                events.push_back("hide");
        }
        return false;
    }

private:
    NSWindow* m_window;
};

TEST_F(ModalTest, AModalWindowComesUpModalOnceAndIsNeverHiddenToBeShownAgain)
{
    // Hidden first, and already up: neither is hidden to be shown again (which races a window
    // manager into never mapping it).
    for (const bool alreadyUp : {false, true})
    {
        SCOPED_TRACE(alreadyUp ? "already up" : "hidden");
        controller = new SampleController;
        NSWindow* window = controller->window();
        if (alreadyUp)
            showSample();
        ShowRecorder recorder(window);
        // Another window of the program: the run keeps the person's clicks from it (Qt does for
        // a window it shows modal; the run itself for a window that was up before).
        QPushButton other("Other window");
        other.show();
        bool otherClicked = false;
        QObject::connect(&other, &QPushButton::clicked, [&] { otherClicked = true; });
        bool up = false;
        bool modalToQt = false;
        inLoop([&] {
            QtWindow* qt = QtFront::existingWindow(window);
            ASSERT_NE(qt, nullptr);
            up = qt->isVisible();
            modalToQt = QApplication::activeModalWidget() == qt;
            if (alreadyUp)
                QTest::mouseClick(&other, Qt::LeftButton);
            QTest::keyClick(qt, Qt::Key_Return);
        });
        EXPECT_EQ(NSApp()->runModalForWindow(window), 1);
        EXPECT_TRUE(up);
        EXPECT_EQ(modalToQt, !alreadyUp);
        EXPECT_FALSE(otherClicked);
        const std::vector<std::string> expected =
            alreadyUp ? std::vector<std::string>{"hide"} : std::vector<std::string>{"show modal", "hide"};
        EXPECT_EQ(recorder.events, expected);
        NSRelease(controller);
        controller = nullptr;
        NSApp()->endOfEvent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ModalTest, NestedSessionsEndInnermostFirst)
{
    controller = new SampleController;
    auto* inner = new SampleController;
    NSWindow* outerWindow = controller->window();
    NSWindow* innerWindow = inner->window();
    std::vector<NSInteger> codes;
    controller->onCheck = [&] {
        inLoop([&] {
            EXPECT_EQ(NSApp()->modalDepth(), 2u);
            QtWindow* qt = QtFront::existingWindow(innerWindow);
            ASSERT_NE(qt, nullptr);
            QTest::keyClick(qt, Qt::Key_Escape);
        });
        codes.push_back(NSApp()->runModalForWindow(innerWindow));
        EXPECT_EQ(NSApp()->modalWindow(), outerWindow);
    };
    inLoop([&] {
        QtWindow* qt = QtFront::existingWindow(outerWindow);
        QWidget* check = qt->widgetNamed("test_check");
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));  // runs the inner session
        QTest::keyClick(qt, Qt::Key_Return);
    });
    codes.push_back(NSApp()->runModalForWindow(outerWindow));
    EXPECT_EQ(codes, (std::vector<NSInteger>{2, 1}));
    EXPECT_EQ(inner->actions, std::vector<std::string>{"OnCancel:"});
    EXPECT_EQ(controller->actions, (std::vector<std::string>{"onCheck:", "OnOK:"}));
    inner->release();
}

// A window that runs modal belongs to the one it came up over, and an alert to the window it
// speaks for, so the window manager keeps each above its owner: a click on the owner can never
// bury the window that holds the input.
TEST_F(ModalTest, EachModalWindowBelongsToTheWindowItCameUpOver)
{
    controller = new SampleController;
    auto* inner = new SampleController;
    NSWindow* outerWindow = controller->window();
    NSWindow* innerWindow = inner->window();
    const NSAlertAnswerer previous = NSSetAlertAnswerer(qtRunAlert);
    QWindow* innerOwner = nullptr;
    QWindow* alertOwner = nullptr;
    QWindow* outerHandle = nullptr;
    QWindow* innerHandle = nullptr;
    inner->onCheck = [&] {
        inLoop([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            alertOwner = box->windowHandle()->transientParent();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        NSAlertPanelRequest request;
        request.message = "Over the inner window";
        NSRunAlertPanelRequest(request);
    };
    controller->onCheck = [&] {
        inLoop([&] {
            QtWindow* qt = QtFront::existingWindow(innerWindow);
            ASSERT_NE(qt, nullptr);
            innerHandle = qt->windowHandle();
            innerOwner = innerHandle->transientParent();
            QWidget* check = qt->widgetNamed("test_check");
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));  // the alert
            QTest::keyClick(qt, Qt::Key_Escape);
        });
        // Ordered front first, as the editor's dialogs are: the window comes up before its run.
        innerWindow->makeKeyAndOrderFront(nullptr);
        NSApp()->runModalForWindow(innerWindow);
    };
    inLoop([&] {
        QtWindow* qt = QtFront::existingWindow(outerWindow);
        outerHandle = qt->windowHandle();
        QWidget* check = qt->widgetNamed("test_check");
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));  // the inner session
        QTest::keyClick(qt, Qt::Key_Return);
    });
    NSApp()->runModalForWindow(outerWindow);
    NSSetAlertAnswerer(previous);
    ASSERT_NE(outerHandle, nullptr);
    ASSERT_NE(innerHandle, nullptr);
    EXPECT_EQ(innerOwner, outerHandle);
    EXPECT_EQ(alertOwner, innerHandle);
    inner->release();
}

TEST_F(ModalTest, LeavingTheDialogEndsNoEditingThePersonLeftUnfinished)
{
    // Typing without Return, then Escape (or the program closing the window): the loop's end
    // takes the focus from the field, which is not the person ending the edit.
    controller = new SampleController;
    NSWindow* window = controller->window();
    auto* name = controller->outlet<NSTextField>("test_name");
    name->setTarget(controller);
    name->setAction("onMenu:");
    inLoop([&] {
        QtWindow* qt = QtFront::existingWindow(window);
        ASSERT_NE(qt, nullptr);
        QApplication::setActiveWindow(qt);
        auto* edit = qobject_cast<QLineEdit*>(qt->widgetNamed("test_name"));
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
        QTest::keyClicks(edit, "x");
        QTest::keyClick(qt, Qt::Key_Escape);
    });
    EXPECT_EQ(NSApp()->runModalForWindow(window), 2);
    EXPECT_EQ(controller->actions, std::vector<std::string>{"OnCancel:"});

    // The same for a window on screen without a modal run that the program closes.
    controller->actions.clear();
    controller->showWindow(nullptr);
    QtWindow* qt = QtFront::existingWindow(window);
    ASSERT_NE(qt, nullptr);
    QApplication::setActiveWindow(qt);
    auto* edit = qobject_cast<QLineEdit*>(qt->widgetNamed("test_name"));
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, "y");
    controller->close();
    EXPECT_EQ(controller->actions, std::vector<std::string>{});
    EXPECT_EQ(name->stringValue(), "Samplexy");
}

TEST_F(ModalTest, TheProgramRunsOnWhenADialogEndsWithNoOtherWindowUp)
{
    // The program ends when it is told to (terminate), never because its last window went, as
    // when one document's window has gone and the next one's set-up asks something first.
    controller = new SampleController;
    NSWindow* window = controller->window();
    NSInteger code = 0;
    bool stillRunning = false;
    QTimer::singleShot(0, [&] {
        inLoop([&] { QTest::keyClick(QtFront::existingWindow(window), Qt::Key_Return); });
        code = NSApp()->runModalForWindow(window);
        controller->close();
        QTimer::singleShot(50, [&] {
            stillRunning = true;
            QCoreApplication::exit(0);
        });
    });
    QCoreApplication::exec();
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(stillRunning);
}

TEST_F(ModalTest, WindowManagerCloseIsTheModelsCloseAndCancels)
{
    controller = new SampleController;
    NSWindow* window = controller->window();
    inLoop([&] { QtFront::existingWindow(window)->close(); });
    EXPECT_EQ(NSApp()->runModalForWindow(window), 2);
    EXPECT_EQ(controller->actions, std::vector<std::string>{"OnCancel:"});
}

// The titles of a button box's buttons in the order it shows them.
QStringList shownOrder(const QDialogButtonBox* box)
{
    QStringList titles;
    for (int i = 0; box && box->layout() && i < box->layout()->count(); ++i)
    {
        if (auto* button = qobject_cast<QAbstractButton*>(box->layout()->itemAt(i)->widget()))
            titles << button->text();
    }
    return titles;
}

// Where the platform's style puts its own standard buttons, under the program's titles.
QStringList platformOrder(const std::vector<std::pair<QDialogButtonBox::StandardButton, QString>>& buttons)
{
    QDialogButtonBox box;
    for (const auto& [standard, title] : buttons)
        box.addButton(standard)->setText(title);
    return shownOrder(&box);
}

// The alert's buttons stand where the platform puts Qt's own buttons of the same roles.
TEST_F(ModalTest, AlertIsAPlainTextMessageBoxWithTheRequestsButtonsInThePlatformsOrder)
{
    const NSAlertAnswerer previous = NSSetAlertAnswerer(qtRunAlert);
    struct Seen
    {
        QString title, text;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        QString defaultButton, escapeButton;
    } seen;
    auto look = [&seen](const char* press) {
        inLoop([&seen, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.format = box->textFormat();
            seen.icon = box->icon();
            seen.buttons = shownOrder(box->findChild<QDialogButtonBox*>());
            seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            seen.escapeButton = box->escapeButton() ? box->escapeButton()->text() : QString();
            if (const char* dir = std::getenv("ORV3_QT_SCREENSHOTS"))
                box->grab().save(QDir(dir).filePath(QString("alert-%1.png").arg(seen.buttons.size())));
            if (std::string(press) == "Escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QTest::mouseClick(box->findChild<QPushButton*>(QString("alert_") + press), Qt::LeftButton);
        });
    };

    NSAlertPanelRequest request;
    request.message = "Save changes to <b>caf\x8e</b>?";  // the program's bytes are Mac OS Roman
    request.buttons = {"Yes", "No", "Cancel"};
    request.icon = NSAlertIconQuestion;
    look("No");
    EXPECT_EQ(NSRunAlertPanelRequest(request), 1);
    EXPECT_EQ(seen.title, "Orv3 Editor");
    EXPECT_EQ(seen.text, QString::fromUtf8("Save changes to <b>caf\xc3\xa9</b>?"));
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, platformOrder({{QDialogButtonBox::Yes, "Yes"}, {QDialogButtonBox::No, "No"}, {QDialogButtonBox::Cancel, "Cancel"}}));
    EXPECT_EQ(seen.buttons.size(), 3);
    EXPECT_EQ(seen.defaultButton, "Yes");
    EXPECT_EQ(seen.escapeButton, "Cancel");

    look("Escape");
    EXPECT_EQ(NSRunAlertPanelRequest(request), 2);
    request.buttons = {"Yes", "No"};
    look("Escape");
    EXPECT_EQ(NSRunAlertPanelRequest(request), 1);
    // A choice asks a question even where the program named no icon; a plain message shows none.
    request.icon = NSAlertIconNone;
    look("Escape");
    EXPECT_EQ(NSRunAlertPanelRequest(request), 1);
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    // The save question: Save accepts, Don't Save throws away.
    request.buttons = {"Save", "Cancel", "Don't Save"};
    look("Save");
    EXPECT_EQ(NSRunAlertPanelRequest(request), 0);
    EXPECT_EQ(seen.buttons, platformOrder({{QDialogButtonBox::Save, "Save"},
                                           {QDialogButtonBox::Cancel, "Cancel"},
                                           {QDialogButtonBox::Discard, "Don't Save"}}));
    EXPECT_EQ(seen.defaultButton, "Save");
    EXPECT_EQ(seen.escapeButton, "Cancel");
    request.buttons = {"OK"};
    look("OK");
    EXPECT_EQ(NSRunAlertPanelRequest(request), 0);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);

    request.buttons = {"OK"};
    request.icon = NSAlertIconStop;
    look("Escape");  // no Cancel: Escape leaves the box and answers the default
    EXPECT_EQ(NSRunAlertPanelRequest(request), 0);
    EXPECT_EQ(seen.icon, QMessageBox::Critical);

    // An alert raised from inside a modal session runs in its own loop on top.
    controller = new SampleController;
    NSWindow* window = controller->window();
    int answer = -1;
    inLoop([&] {
        look("Yes");
        request.buttons = {"Yes", "No"};
        answer = NSRunAlertPanelRequest(request);
        QTest::keyClick(QtFront::existingWindow(window), Qt::Key_Return);
    });
    EXPECT_EQ(NSApp()->runModalForWindow(window), 1);
    EXPECT_EQ(answer, 0);
    NSSetAlertAnswerer(previous);
}

// A message naming a long file is shown whole: its box breaks the name where a line ends
// instead of cutting it off at the box's edge. Shorter words are left as they are.
TEST_F(ModalTest, AnAlertShowsALongFileNameWholeWithinItsBox)
{
    const QFontMetrics metrics(QApplication::font());
    const QString wide = QString(300, u'n');
    const QString stripped = QString(QChar(0x200B));
    struct Case
    {
        QString text;
        bool changed;
    };
    const Case cases[] = {
        {"Save changes to /home/me/Scenarios/Big Map.qsx?", false},
        {"Save changes to /tmp/" + wide + ".qsx?", true},
        {"/" + wide + "/" + wide, true},
        {"", false},
    };
    for (const Case& c : cases)
    {
        const QString shown = qtAlertText(c.text, metrics, 400);
        EXPECT_EQ(shown != c.text, c.changed) << c.text.toStdString();
        EXPECT_EQ(QString(shown).remove(stripped), c.text);
        // Between the breaks it makes, no stretch is wider than the limit.
        for (const QString& part : QString(shown).split(QRegularExpression("[\\x{200B}/ ]")))
            EXPECT_LE(metrics.horizontalAdvance(part), 400) << part.toStdString();
    }

    const NSAlertAnswerer previous = NSSetAlertAnswerer(qtRunAlert);
    int labelWidth = 0, textWidth = 0, boxWidth = 0;
    QString text;
    inLoop([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        text = label->text();
        labelWidth = label->width();
        textWidth = label->fontMetrics()
                        .boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text())
                        .width();
        boxWidth = box->frameGeometry().width();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    NSAlertPanelRequest request;
    request.message = "Save changes to /tmp/" + std::string(250, 'n') + ".qsx?";
    request.buttons = {"Yes", "No", "Cancel"};
    EXPECT_EQ(NSRunAlertPanelRequest(request), 2);
    EXPECT_EQ(QString(text).remove(stripped).toStdString(), request.message);
    EXPECT_GT(labelWidth, 0);
    EXPECT_LE(textWidth, labelWidth);
    EXPECT_LE(boxWidth, 1366);
    NSSetAlertAnswerer(previous);
}

TEST(QtMessages, QtsOwnMessagesAreTaggedAndItsChatterDropped)
{
    qtTestApplication();
    qtInstallMessageHandler();
    testing::internal::CaptureStderr();
    qDebug("chatter");
    qWarning("odd %d", 3);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[qt] warning: odd 3\n");
}

TEST(QtMessages, NumbersKeepTheCLocale)
{
    qtTestApplication();
    std::setlocale(LC_ALL, "");
    QtFront::install();
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    EXPECT_STREQ(text, "1.5");
    EXPECT_EQ(QLocale().toString(1.5), "1.5");
    QtFront::uninstall();
}
}  // namespace
