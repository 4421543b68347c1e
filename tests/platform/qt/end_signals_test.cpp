// SIGTERM and SIGHUP reach the program through its event loop: the handler does no work, the
// loop asks (SIGTERM) or ends without a question (SIGHUP, or a second signal), and only once the
// modal runs in the way have ended.
#include <signal.h>

#include <QMessageBox>
#include <QThread>

#include "platform/qt/qt_end_signals.h"
#include "tests/platform/qt/qt_test_support.h"

namespace
{
class EndSignalsTest : public QtFrontTest
{
protected:
    void SetUp() override
    {
        QtFrontTest::SetUp();
        QtEndSignals::install([this] { heard.push_back("ask"); }, [this] { heard.push_back("end"); });
    }
    void TearDown() override
    {
        QtEndSignals::uninstall();
        QtFrontTest::TearDown();
    }
    // Runs the loop until something was heard or a few seconds passed.
    void runUntilHeard(size_t count)
    {
        for (int i = 0; i < 200 && heard.size() < count; ++i)
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
    }
    std::vector<std::string> heard;
};

TEST_F(EndSignalsTest, SigtermAsksASecondSignalEndsAndSighupEndsAtOnce)
{
    raise(SIGTERM);
    EXPECT_TRUE(heard.empty()) << "the handler must leave the work to the loop";
    runUntilHeard(1);
    EXPECT_EQ(heard, std::vector<std::string>{"ask"});

    heard.clear();
    raise(SIGTERM);
    raise(SIGTERM);
    runUntilHeard(1);
    EXPECT_EQ(heard, std::vector<std::string>{"end"});

    heard.clear();
    raise(SIGHUP);
    runUntilHeard(1);
    EXPECT_EQ(heard, std::vector<std::string>{"end"});
}

TEST_F(EndSignalsTest, AModalRunEndsFirstAndAnAlertIsClosedOnlyWhenNobodyIsThere)
{
    controller = new SampleController;
    NSWindow* window = controller->window();
    // SIGTERM inside a modal run: the run ends as aborted, then the question is asked.
    QTimer::singleShot(0, [] { raise(SIGTERM); });
    EXPECT_EQ(NSApp()->runModalForWindow(window), NSModalResponseAbort);
    runUntilHeard(1);
    EXPECT_EQ(heard, std::vector<std::string>{"ask"});

    // SIGHUP inside an alert over the program's own loop: nobody is there to answer it, so it
    // closes unanswered, and the end comes in the program's loop.
    heard.clear();
    QEventLoop programLoop;
    int answer = 0;
    size_t heardInAlert = 1;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [] { raise(SIGHUP); });
        QMessageBox box(QMessageBox::Question, "Orv3 Editor", "Save changes?", QMessageBox::Yes | QMessageBox::No);
        QTimer::singleShot(5000, &box, [&box] { box.done(-5); });
        answer = box.exec();
        heardInAlert = heard.size();
        QTimer::singleShot(2000, &programLoop, [&] { programLoop.quit(); });
        QTimer* poll = new QTimer(&programLoop);
        QObject::connect(poll, &QTimer::timeout, [&] {
            if (!heard.empty())
                programLoop.quit();
        });
        poll->start(10);
    });
    programLoop.exec();
    EXPECT_NE(answer, -5) << "the alert stayed up";
    EXPECT_EQ(heardInAlert, 0u) << "the end came inside the alert";
    EXPECT_EQ(heard, std::vector<std::string>{"end"});
}
}  // namespace
