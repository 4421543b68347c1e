// The program's start, from the process being started to the map's first paint on the window,
// and the memory it holds then (resident set), with the sample rules and art on a 1920 x 1080
// screen (off-screen platform).
//
// Each start is a process of its own: this program starts itself again with ORV3_STARTUP_CHILD
// set, and that child does what the program's main does (the Qt front, the editor's windows, the
// rules sheet, the first document's window) until the map has been painted once. It reports
// through a pipe: the time from the moment its parent started it to the end of that paint, its
// resident set then, the map's paints, the sheets of art loaded, the pixels of the map the paint
// covered with art, and the alerts and failed checks raised. A start that painted nothing,
// loaded fewer sheets than the view has, raised an alert or did not report in time fails.
//
// The figures are medians over the starts.
#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QTemporaryFile>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/bench_checks.h"
#include "editor/app/app_controller.h"
#include "editor/app/document_window.h"
#include "editor/app/editor_windows.h"
#include "editor/app/orv3edit_app.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/mapview/orv3edit_view.h"
#include "framework/core/diagnostics.h"
#include "platform/cocoa/alert_panel.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/qt/qt_front.h"
#include "platform/qt/qt_window.h"
#include "ruleseditor/sheet/install_rules_sheet.h"
#include "ruleseditor/window/rules_windows.h"

extern char** environ;

namespace
{
namespace fs = std::filesystem;

constexpr const char* kChildVariable = "ORV3_STARTUP_CHILD";
constexpr const char* kMapOutlet = "orv3edit_ScrollView";
constexpr int kStarts = 7;
constexpr int kChildSeconds = 60;

long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long residentKb()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1)
            break;
    std::fclose(f);
    return kb;
}

// What one start reports.
struct StartFigures
{
    double ms = 0;
    long rssKb = 0;
    int paints = 0;
    int sheets = 0;
    long artPixels = 0;
    int alerts = 0;
    int failedChecks = 0;
};

// --- the child: one start of the program

// Catches the map's paints: the first is carried out here, so that its end is timed.
class FirstPaintWatch : public QObject
{
public:
    long long endNs = 0;
    int paints = 0;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() != QEvent::Paint || pObject->objectName() != kMapOutlet)
            return false;
        ++paints;
        if (paints > 1)
            return false;
        pObject->event(pEvent);
        endNs = monotonicNs();
        return true;
    }
};

void useFullHdScreen()
{
    static QTemporaryFile config(QDir::temp().filePath("orv3-startup-XXXXXX.json"));
    if (!config.open())
        return;
    config.write(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": true, "screens": [)"
                 R"({"name": "fullhd", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                 R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());
}

// The program's start, as its main makes it, in an installation of the sample data.
[[noreturn]] void runChild(long long startNs, int reportFd, const fs::path& program)
{
    StartFigures figures;
    int nAlerts = 0;
    useFullHdScreen();
    static int argc = 1;
    static char name[] = "orv3edit";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    FirstPaintWatch watch;
    app.installEventFilter(&watch);
    QApplication::setApplicationName("Orv3 Editor");
    COrv3EditApp::SetProgramFolderForTesting(program.c_str());
    static COrv3EditApp theApp;
    QtFront::install();
    // Every alert is counted and answered at once: a start that raises one measures another road.
    NSSetAlertAnswerer([&nAlerts](const NSAlertPanelRequest& request) {
        ++nAlerts;
        std::fprintf(stderr, "alert: %s\n", request.message.c_str());
        return 0;
    });
    RegisterEditorWindows();
    RegisterRulesWindows();
    InstallRulesControllers();
    InstallRulesSheet();
    AppController* controller = AppController::shared();
    NSApp()->setDelegate(controller);
    NSApp()->setMainMenu(controller->mainMenu());
    controller->applicationWillFinishLaunching();
    controller->applicationDidFinishLaunching();
    controller->openInitialDocument(std::string());
    QElapsedTimer waited;
    waited.start();
    while (watch.endNs == 0 && waited.elapsed() < kChildSeconds * 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    figures.rssKb = residentKb();
    figures.ms = watch.endNs ? double(watch.endNs - startNs) / 1e6 : 0;

    // What the paint did: the view's sheets that loaded, and the pixels of the shown part of the
    // map that carry art (the frame's background is black).
    DocumentWindow* pShell = DocumentWindow::Current();
    COrv3EditDoc* pDoc = pShell ? pShell->ScenarioDocument() : nullptr;
    if (COrv3EditView* pView = pDoc ? pDoc->GetView() : nullptr)
        for (int n = 0; n < COrv3EditView::NUM_SHEETS; ++n)
            figures.sheets += pView->GetSheet(n).IsValid() ? 1 : 0;
    QtWindow* pWindow = pShell ? QtFront::existingWindow(pShell->documentWindow()) : nullptr;
    if (QWidget* map = pWindow ? pWindow->widgetNamed(kMapOutlet) : nullptr; map && watch.endNs)
    {
        // Some more events, to see whether a second paint follows the first.
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        figures.paints = watch.paints;
        app.removeEventFilter(&watch);
        const QImage shot = map->grab(map->visibleRegion().boundingRect()).toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < shot.height(); ++y)
        {
            const QRgb* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
            for (int x = 0; x < shot.width(); ++x)
                figures.artPixels += (row[x] & 0xFFFFFFu) != 0;
        }
    }
    figures.alerts = nAlerts;
    figures.failedChecks = int(AfxFailedCheckCount());
    const ssize_t written = write(reportFd, &figures, sizeof figures);
    _exit(written == ssize_t(sizeof figures) ? 0 : 1);
}

// --- the parent: the starts

// A folder set up as an installation: the sample art and rules beside the program.
class Installation
{
public:
    Installation()
    {
        std::string templ = (fs::temp_directory_path() / "orv3bench-start-XXXXXX").string();
        if (mkdtemp(templ.data()) == nullptr)
            return;
        m_dir = templ;
        std::error_code ec;
        fs::create_directory_symlink(fs::path(ORV3_SAMPLEDATA_DIR) / "Art", m_dir / "Art", ec);
        fs::copy_file(fs::path(ORV3_SAMPLEDATA_DIR) / "orv3mod.qsx", m_dir / "orv3mod.qsx", ec);
        m_bReady = !ec;
    }
    ~Installation()
    {
        std::error_code ec;
        if (!m_dir.empty())
            fs::remove_all(m_dir, ec);
    }
    bool ready() const { return m_bReady; }
    const fs::path& dir() const { return m_dir; }

private:
    fs::path m_dir;
    bool m_bReady = false;
};

// One start of this program as the child; false when it did not report in time.
bool startOnce(const fs::path& program, StartFigures& figures)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, kChildVariable, std::strlen(kChildVariable)) != 0)
            env.emplace_back(*e);
    const long long startNs = monotonicNs();
    env.push_back(std::string(kChildVariable) + "=" + std::to_string(startNs) + ":" + std::to_string(fds[1]) + ":" +
                  program.string());
    std::vector<char*> envp;
    for (std::string& s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    char self[] = "/proc/self/exe";
    char* argv[] = {self, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, nullptr, nullptr, argv, envp.data());
    close(fds[1]);
    if (spawned != 0)
    {
        close(fds[0]);
        return false;
    }
    pollfd p{fds[0], POLLIN, 0};
    bool bReported = false;
    if (poll(&p, 1, (kChildSeconds + 10) * 1000) == 1)
        bReported = read(fds[0], &figures, sizeof figures) == ssize_t(sizeof figures);
    close(fds[0]);
    if (!bReported)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return bReported && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The child's road: ORV3_STARTUP_CHILD holds the start's time, the report's pipe and the
// installation, "ns:fd:folder".
void runChildIfAsked()
{
    const char* value = std::getenv(kChildVariable);
    if (!value)
        return;
    long long startNs = 0;
    int fd = -1;
    int consumed = 0;
    if (std::sscanf(value, "%lld:%d:%n", &startNs, &fd, &consumed) != 2 || consumed == 0)
        _exit(2);
    runChild(startNs, fd, fs::path(value + consumed));
}

void BM_StartToFirstPaintedMap(benchmark::State& state)
{
    runChildIfAsked();
    Installation installation;
    if (!installation.ready())
    {
        state.SkipWithError("the installation could not be made");
        return;
    }
    std::vector<double> ms, rssMb;
    int starts = 0, onePaint = 0, allSheets = 0, alerts = 0, checks = 0;
    double artPixels = 0;
    for (auto _ : state)
    {
        StartFigures f;
        if (!startOnce(installation.dir(), f))
        {
            state.SkipWithError("a start did not report");
            return;
        }
        ++starts;
        std::fprintf(stderr, "start %d: %.1f ms, %.1f MB, %d paints of the map, %d sheets, %ld pixels of art\n", starts,
                     f.ms, double(f.rssKb) / 1024.0, f.paints, f.sheets, f.artPixels);
        ms.push_back(f.ms);
        rssMb.push_back(double(f.rssKb) / 1024.0);
        onePaint += f.paints == 1;
        allSheets += f.sheets == COrv3EditView::NUM_SHEETS;
        alerts += f.alerts;
        checks += f.failedChecks;
        artPixels = f.artPixels;
        state.SetIterationTime(f.ms / 1000.0);
    }
    state.counters["start_to_first_paint_ms"] = median(ms);
    state.counters["rss_mb"] = median(rssMb);
    state.counters["art_pixels"] = artPixels;
    state.counters["starts"] = starts;
    if (alerts != 0 || checks != 0)
    {
        const std::string why =
            "the starts raised " + std::to_string(alerts) + " alerts and " + std::to_string(checks) + " failed checks";
        state.SkipWithError(why.c_str());
        return;
    }
    if (benchDidItsWork(state, "starts that painted the map once", onePaint, starts) &&
        benchDidItsWork(state, "starts that loaded every sheet", allSheets, starts))
        benchDidItsWork(state, "pixels of art painted", artPixels);
}

}  // namespace

BENCHMARK(BM_StartToFirstPaintedMap)->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);
