// The map view's repaint of a 1920 x 1080 view in the middle of a generated 256 x 256 map with
// the sample art:
//   - the painter alone: the view's tile walk and hooks, with cells counted instead of drawn;
//   - the view's drawing alone: the real hooks and prepared sheets into the frame buffer,
//     composited onto a graphics context as the front receives it;
//   - the whole frame the user sees, with and without the grid: the view drawn through the Qt
//     front's own canvas in a scroll area onto the window's surface (offscreen), interleaved
//     frame by frame with QPainter drawing the same blits (recorded from the view) from sheets
//     converted once to premultiplied ARGB32 into an RGB32 image; the medians and their ratio.
// Each checks that it drew what it set up: the cells with a sheet, the picture on the surface
// equal to the view's frame, no alert and no failed check. The art comes from the build's sample
// data folder; without it every figure fails.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "bench/bench_generated_map.h"
#include "bench/support/bench_checks.h"
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "framework/ui/dc.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsimage.h"
#include "platform/cocoa/nsview.h"
#include "platform/qt/qt_canvas.h"

namespace
{

class BenchEditorWorld : public BenchWorldHostOf<CWorld>
{
public:
    BenchEditorWorld() { buildBenchMap(*this); }
    int startLocSiteValue(int x, int y) override { return benchStartLocSiteValue(*this, x, y); }
};

BenchEditorWorld& world()
{
    static BenchEditorWorld w;
    return w;
}

constexpr int kViewW = 1920, kViewH = 1080;
const CRect kArea(128 * 64 - kViewW / 2, 128 * 32 - kViewH / 2, 128 * 64 + kViewW / 2, 128 * 32 + kViewH / 2);

// A view with the sample art; its cells can be counted or recorded instead of drawn, and the
// cells it draws with a sheet are counted.
class BenchView : public COrv3EditView
{
public:
    enum Mode
    {
        Draw,
        Count,
        Record,
    } mode = Draw;
    long cells = 0;
    long drawn = 0;
    struct Blit
    {
        int sheet, cell, px, py;
    };
    std::vector<Blit> blits;

    BenchView()
    {
        SetArtFolder(CString(ORV3_SAMPLEDATA_DIR));
        InitView(&world());
    }
    // QPainter draws from the decoded sheets themselves.
    void ReleaseDecodedSheet(int) override {}
    void SetGrid(bool bOn) { m_bShowGrid = bOn; }
    // The last frame's pixel at a view point, as RGBA bytes in a word.
    uint32_t FramePixel(int x, int y) const { return m_Frame.PixelAt(x, y); }
    void DrawCell(int nSheet, int nCell, CDC* pDC, int px, int py) override
    {
        if (mode == Draw)
        {
            if (nSheet < NUM_SHEETS && GetSheet(nSheet).IsValid() && nCell < GetSheet(nSheet).GetNumSprites())
                ++drawn;
            return COrv3EditView::DrawCell(nSheet, nCell, pDC, px, py);
        }
        ++cells;
        if (mode == Record)
            blits.push_back({nSheet, nCell, px, py});
    }
};

BenchView& view()
{
    static BenchView v;
    return v;
}

// The blits of one paint of the area, with a sheet to draw from.
long expectedBlits()
{
    BenchView& v = view();
    v.mode = BenchView::Record;
    v.blits.clear();
    CDC dc;
    CRect area = kArea;
    v.paintWorld(&dc, &area);
    v.mode = BenchView::Draw;
    long n = 0;
    for (const BenchView::Blit& b : v.blits)
        if (b.sheet < COrv3EditView::NUM_SHEETS && v.GetSheet(b.sheet).IsValid() &&
            b.cell < v.GetSheet(b.sheet).GetNumSprites())
            ++n;
    return n;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_PainterAlone(benchmark::State& state)
{
    BenchView& v = view();
    v.mode = BenchView::Count;
    v.cells = 0;
    CDC dc;  // no view: nothing is composited
    long paints = 0;
    for (auto _ : state)
    {
        CRect area = kArea;
        v.paintWorld(&dc, &area);
        ++paints;
    }
    v.mode = BenchView::Draw;
    state.counters["blits"] = double(v.cells) / double(paints);
    benchDidItsWork(state, "cells walked", double(v.cells));
}

// With ORV3_MAP_PICTURE=<file.ppm> the view's frame is written out, to be looked at.
void writePpm(const char* path, const NSBitmapImageRep& image)
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << image.pixelsWide() << " " << image.pixelsHigh() << "\n255\n";
    for (NSInteger y = 0; y < image.pixelsHigh(); ++y)
        for (NSInteger x = 0; x < image.pixelsWide(); ++x)
        {
            const NSPixelRGBA p = image.pixelAt(x, y);
            out.put(char(p.red)).put(char(p.green)).put(char(p.blue));
        }
}

void BM_ViewDrawingAlone(benchmark::State& state)
{
    BenchView& v = view();
    const long expected = expectedBlits();
    v.mode = BenchView::Draw;
    v.drawn = 0;
    const CSize total = v.ComputeScrollSize();
    NSView* pView = new NSView(NSMakeRect(0, 0, total.cx, total.cy));
    const NSRect dirty = NSMakeRect(kArea.left, total.cy - kArea.bottom, kViewW, kViewH);
    long frames = 0;
    for (auto _ : state)
    {
        auto* context = new NSGraphicsContext(pView->bounds(), dirty);
        {
            NSGraphicsContextScope scope(context);
            v.DrawRect(pView, dirty);
        }
        benchmark::DoNotOptimize(context->operations().data());
        // The frame first; the start positions' labels are drawn over it.
        if (!context->operations().empty() && context->operations()[0].kind == NSDrawOperation::Image)
            ++frames;
        if (const char* out = std::getenv("ORV3_MAP_PICTURE"); out && !context->operations().empty())
            writePpm(out, *context->operations()[0].image.get());
        context->release();
    }
    pView->release();
    state.counters["blits"] = double(v.drawn) / double(state.iterations());
    if (benchDidItsWork(state, "frames composited", double(frames), double(state.iterations())))
        benchDidItsWork(state, "cells drawn", double(v.drawn), double(expected * state.iterations()));
}

QImage sheetImage(const CSprite& sheet)
{
    const auto* pImage = nsCast<NSImage>(static_cast<NSObject*>(sheet.GetHandle()));
    const NSBitmapImageRep* rep = pImage ? pImage->firstRepresentation() : nullptr;
    if (!rep)
        return QImage();
    const QImage over(rep->bitmapData(), int(rep->pixelsWide()), int(rep->pixelsHigh()), int(rep->bytesPerRow()),
                      QImage::Format_RGBA8888);
    return over.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The same blits with QPainter: the sheets converted once, the target filled, then one
// drawImage with a source rectangle per blit.
class QPainterFrame
{
public:
    QPainterFrame()
    {
        BenchView& v = view();
        expectedBlits();
        for (int i = 0; i < COrv3EditView::NUM_SHEETS; ++i)
            m_sheets.push_back(sheetImage(v.GetSheet(i)));
        for (const BenchView::Blit& b : v.blits)
        {
            if (b.sheet >= COrv3EditView::NUM_SHEETS || m_sheets[size_t(b.sheet)].isNull())
                continue;  // the goods' icons belong to the goods list, absent here
            const CSprite& s = v.GetSheet(b.sheet);
            if (b.cell >= s.GetNumSprites())
                continue;
            const CSize cell = s.GetSpriteDimensions();
            const int perRow = s.GetSpritesPerRow();
            m_blits.push_back({&m_sheets[size_t(b.sheet)],
                               QRect(cell.cx * (b.cell % perRow), cell.cy * (b.cell / perRow), cell.cx, cell.cy),
                               QPoint(b.px - kArea.left, b.py - kArea.top)});
        }
    }
    long draw()
    {
        m_target.fill(Qt::black);
        QPainter painter(&m_target);
        for (const QBlit& b : m_blits)
            painter.drawImage(b.at, *b.image, b.source);
        painter.end();
        benchmark::DoNotOptimize(m_target.constBits());
        return long(m_blits.size());
    }

private:
    struct QBlit
    {
        const QImage* image;
        QRect source;
        QPoint at;
    };
    std::vector<QImage> m_sheets;
    std::vector<QBlit> m_blits;
    QImage m_target{kViewW, kViewH, QImage::Format_RGB32};
};

void BM_QPainterSameBlits(benchmark::State& state)
{
    QPainterFrame frame;
    const long expected = expectedBlits();
    long blits = 0;
    for (auto _ : state)
        blits += frame.draw();
    state.counters["blits"] = double(blits) / double(state.iterations());
    benchDidItsWork(state, "blits", double(blits), double(expected * state.iterations()));
}

// The map's Cocoa view as the document window has it: as large as the map, opaque, drawing
// through the map view.
class BenchMapNSView : public NSView
{
public:
    explicit BenchMapNSView(NSRect frame) : NSView(frame) {}
    bool isOpaque() const override { return true; }
    void drawRect(NSRect dirty) override
    {
        ++draws;
        view().DrawRect(this, dirty);
    }
    long draws = 0;
};

QApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_map_view";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Never destroyed: at exit the window system's objects are gone before a static would go.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The front's window: the canvas over the whole map in a scroll area whose viewport shows the
// benchmark's area.
class FrontWindow
{
public:
    FrontWindow()
    {
        const CSize total = view().ComputeScrollSize();
        m_pView = new BenchMapNSView(NSMakeRect(0, 0, total.cx, total.cy));
        m_pCanvas = new QtCanvas(m_pView);
        m_pCanvas->resize(int(total.cx), int(total.cy));
        m_area.setFrameShape(QFrame::NoFrame);
        m_area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_area.setWidget(m_pCanvas);
        m_area.resize(kViewW, kViewH);
        m_area.show();
        // Painting reaches the window's surface once the window system shows the window.
        for (int i = 0; i < 200 && !(m_area.windowHandle() && m_area.windowHandle()->isExposed()); ++i)
        {
            QApplication::processEvents();
            QThread::msleep(5);
        }
        m_area.horizontalScrollBar()->setValue(kArea.left);
        m_area.verticalScrollBar()->setValue(kArea.top);
        QApplication::processEvents();
    }
    ~FrontWindow() { m_pView->release(); }
    // One repaint of what the viewport shows, at once, as an update of the canvas has it.
    void paint() { m_pCanvas->repaint(QRect(kArea.left, kArea.top, kViewW, kViewH)); }
    long draws() const { return m_pView->draws; }
    // The share of sampled pixels of the window's own image (what the last paint put there) equal
    // to the view's frame of a grab, which draws into a picture of its own (the start positions'
    // labels, drawn over the frame, make the rest).
    double shareShowingTheFrame()
    {
        QScreen* screen = m_area.windowHandle() ? m_area.windowHandle()->screen() : nullptr;
        if (!screen)
            return 0;
        const QImage shot = screen->grabWindow(m_area.winId(), 0, 0, kViewW, kViewH).toImage().convertToFormat(QImage::Format_RGB32);
        m_area.viewport()->grab();
        if (shot.width() != kViewW || shot.height() != kViewH)
            return 0;
        long same = 0, all = 0;
        for (int y = 0; y < kViewH; y += 7)
            for (int x = 0; x < kViewW; x += 5)
            {
                const QRgb p = shot.pixel(x, y);
                const uint32_t f = view().FramePixel(kArea.left + x, kArea.top + y);
                ++all;
                same += qRed(p) == int(f & 0xFF) && qGreen(p) == int((f >> 8) & 0xFF) && qBlue(p) == int((f >> 16) & 0xFF);
            }
        return double(same) / double(all);
    }

private:
    QApplication& m_app = application();  // before any widget
    BenchMapNSView* m_pView;
    QtCanvas* m_pCanvas;
    QScrollArea m_area;
};

void wholeFrame(benchmark::State& state, bool bGrid)
{
    BenchView& v = view();
    v.SetGrid(bGrid);
    const long expected = expectedBlits();
    FrontWindow window;
    QPainterFrame qpainter;
    window.paint();  // the first paint sizes the frame buffer
    const long drawsBefore = window.draws();
    v.drawn = 0;
    long qpBlits = 0;
    std::vector<double> viewMs, qpMs;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        window.paint();
        const auto t1 = Clock::now();
        qpBlits += qpainter.draw();
        const auto t2 = Clock::now();
        const double a = std::chrono::duration<double, std::milli>(t1 - t0).count();
        const double b = std::chrono::duration<double, std::milli>(t2 - t1).count();
        viewMs.push_back(a);
        qpMs.push_back(b);
        state.SetIterationTime(a / 1000.0);
    }
    const double mv = median(viewMs), mq = median(qpMs);
    state.counters["view_ms"] = mv;
    state.counters["qpainter_ms"] = mq;
    state.counters["ratio"] = mq > 0 ? mv / mq : 0;
    state.counters["blits"] = double(v.drawn) / double(state.iterations());
    const double n = double(state.iterations());
    const double painted = double(window.draws() - drawsBefore), drawn = double(v.drawn);
    const double shows = window.shareShowingTheFrame();
    state.counters["same_pixels"] = shows;
    v.SetGrid(false);
    if (benchDidItsWork(state, "frames painted", painted, n) &&
        benchDidItsWork(state, "cells drawn", drawn, double(expected) * n) &&
        benchDidItsWork(state, "QPainter blits", double(qpBlits), double(expected) * n))
        benchDidItsWork(state, "windows showing the view's frame", shows >= 0.98 ? 1 : 0, 1);
}

void BM_WholeFrame(benchmark::State& state) { wholeFrame(state, false); }
void BM_WholeFrameWithGrid(benchmark::State& state) { wholeFrame(state, true); }

}  // namespace

BENCHMARK(BM_PainterAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewDrawingAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterSameBlits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeFrameWithGrid)->UseManualTime()->Unit(benchmark::kMillisecond);
