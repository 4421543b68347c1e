// The map view's repaint of a 1920 x 1080 view in the middle of a generated 256 x 256 map with
// the sample art, side by side:
//   - the painter alone: the view's tile walk and hooks, with cells counted instead of drawn;
//   - the full frame: the view's own drawing through the real hooks and prepared sheets into
//     the frame buffer, composited onto a graphics context as the front receives it;
//   - QPainter: the same blits (recorded from the view) drawn with QPainter::drawImage from
//     sheets converted once to premultiplied ARGB32, with source rectangles, into an RGB32 image;
//   - the front's share: QPainter drawing the finished frame onto an RGB32 image once.
// The art comes from the build's sample data folder.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "bench/bench_generated_map.h"
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "framework/ui/dc.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsimage.h"
#include "platform/cocoa/nsview.h"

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

// A view with the sample art; its cells can be counted or recorded instead of drawn.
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
    void DrawCell(int nSheet, int nCell, CDC* pDC, int px, int py) override
    {
        if (mode == Draw)
            return COrv3EditView::DrawCell(nSheet, nCell, pDC, px, py);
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
    state.counters["blits"] = double(v.cells) / double(paints);
    v.mode = BenchView::Draw;
}

// With ORV3_MAP_PICTURE=<file.ppm> the full frame is written out, to be looked at.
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

void BM_FullFrame(benchmark::State& state)
{
    BenchView& v = view();
    v.mode = BenchView::Draw;
    const CSize total = v.ComputeScrollSize();
    NSView* pView = new NSView(NSMakeRect(0, 0, total.cx, total.cy));
    const NSRect dirty = NSMakeRect(kArea.left, total.cy - kArea.bottom, kViewW, kViewH);
    for (auto _ : state)
    {
        auto* context = new NSGraphicsContext(pView->bounds(), dirty);
        {
            NSGraphicsContextScope scope(context);
            v.DrawRect(pView, dirty);
        }
        benchmark::DoNotOptimize(context->operations().data());
        if (const char* out = std::getenv("ORV3_MAP_PICTURE"); out && !context->operations().empty())
            writePpm(out, *context->operations()[0].image.get());
        context->release();
    }
    pView->release();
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

void BM_QPainterSameBlits(benchmark::State& state)
{
    BenchView& v = view();
    v.mode = BenchView::Record;
    v.blits.clear();
    CDC dc;
    CRect area = kArea;
    v.paintWorld(&dc, &area);
    v.mode = BenchView::Draw;

    std::vector<QImage> sheets;
    for (int i = 0; i < COrv3EditView::NUM_SHEETS; ++i)
        sheets.push_back(sheetImage(v.GetSheet(i)));
    struct QBlit
    {
        const QImage* image;
        QRect source;
        QPoint at;
    };
    std::vector<QBlit> blits;
    for (const BenchView::Blit& b : v.blits)
    {
        if (b.sheet >= COrv3EditView::NUM_SHEETS || sheets[size_t(b.sheet)].isNull())
            continue;  // the goods' icons belong to the goods list, absent here
        const CSprite& s = v.GetSheet(b.sheet);
        const CSize cell = s.GetSpriteDimensions();
        const int perRow = s.GetSpritesPerRow();
        blits.push_back({&sheets[size_t(b.sheet)],
                         QRect(cell.cx * (b.cell % perRow), cell.cy * (b.cell / perRow), cell.cx, cell.cy),
                         QPoint(b.px - kArea.left, b.py - kArea.top)});
    }
    QImage target(kViewW, kViewH, QImage::Format_RGB32);
    for (auto _ : state)
    {
        target.fill(Qt::black);
        QPainter painter(&target);
        for (const QBlit& b : blits)
            painter.drawImage(b.at, *b.image, b.source);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["blits"] = double(blits.size());
}

// What the front adds to the full frame: one drawImage of the finished frame (three samples in
// 32 bits, shown as RGBX8888) onto the widget's RGB32 surface.
void BM_FrontShowsTheFrame(benchmark::State& state)
{
    std::vector<unsigned char> frame(size_t(kViewW) * kViewH * 4, 0x80);
    const QImage image(frame.data(), kViewW, kViewH, kViewW * 4, QImage::Format_RGBX8888);
    QImage target(kViewW, kViewH, QImage::Format_RGB32);
    for (auto _ : state)
    {
        QPainter painter(&target);
        painter.drawImage(QPoint(0, 0), image);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

}  // namespace

BENCHMARK(BM_PainterAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterSameBlits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrontShowsTheFrame)->Unit(benchmark::kMillisecond);
