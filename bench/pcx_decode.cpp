// Decoding a 2048 x 2048 8-bit run-length PCX sheet to RGBA, interleaved image by image with a
// memcpy of the same 16 MB into a buffer kept between runs, so that both meet the same machine
// load; the medians and their ratio are reported. The sheet looks like art: rows of diamond
// sprites in many colours with runs of one colour inside, on the transparent index.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "bench/support/bench_checks.h"
#include "framework/ui/pcx.h"
#include "platform/cocoa/nsimage.h"
#include "sampledata/pcx_encoder.h"

namespace
{

constexpr int kSide = 2048;

std::vector<uint8_t> artLikeSheet()
{
    PcxImage img;
    img.width = img.height = kSide;
    img.pixels.assign(size_t(kSide) * kSide, 255);
    for (int i = 0; i < 256; ++i)
        img.palette[size_t(i)] = PcxRgb{uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)};
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
        {
            const int cx = x % 128 - 64, cy = y % 64 - 32;
            if (std::abs(cx) * 32 + std::abs(cy) * 64 >= 64 * 32)
                continue;  // outside the cell's diamond: transparent
            // Patches of one colour with speckles, as terrain art has.
            const int patch = ((x / 6) * 31 + (y / 3) * 17) % 200;
            img.pixels[size_t(y) * kSide + size_t(x)] = uint8_t(next() % 4 == 0 ? next() % 250 : patch);
        }
    return encodePcx(img);
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

void BM_PcxDecodeAgainstMemcpy(benchmark::State& state)
{
    const std::vector<uint8_t> file = artLikeSheet();
    const size_t outBytes = size_t(kSide) * kSide * 4;
    std::vector<unsigned char> from(outBytes, 1), to(outBytes, 0);
    std::vector<uint8_t> work;
    std::vector<double> decodeMs, copyMs;
    long decoded = 0, opaque = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state)
    {
        work = file;  // the decoder turns the header's words into host order in place
        const auto t0 = Clock::now();
        NSImage* image = CreateDIB_PCX(work.data(), static_cast<unsigned long>(work.size()));
        const auto t1 = Clock::now();
        std::memcpy(to.data(), from.data(), outBytes);
        benchmark::DoNotOptimize(to.data());
        const auto t2 = Clock::now();
        if (const NSBitmapImageRep* rep = image ? image->firstRepresentation() : nullptr)
        {
            if (rep->pixelsWide() == kSide && rep->pixelsHigh() == kSide)
                ++decoded;
            // A pixel in the middle of a cell is opaque; a corner is transparent.
            opaque += rep->pixelAt(64, 32).alpha == 255 && rep->pixelAt(0, 0).alpha == 0;
        }
        if (image)
            image->release();
        decodeMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        copyMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        state.SetIterationTime(decodeMs.back() / 1000.0);
    }
    const double md = median(decodeMs), mc = median(copyMs);
    state.counters["decode_ms"] = md;
    state.counters["memcpy_ms"] = mc;
    state.counters["ratio"] = mc > 0 ? md / mc : 0;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(outBytes));
    const double n = double(state.iterations());
    if (benchDidItsWork(state, "images decoded", double(decoded), n))
        benchDidItsWork(state, "images with the right pixels", double(opaque), n);
}

}  // namespace

BENCHMARK(BM_PcxDecodeAgainstMemcpy)->UseManualTime()->Unit(benchmark::kMillisecond);
