// The scenario file road of a large document: save, open and the snapshot an undo step takes,
// each through the document's own functions, beside plain stdio moving the same bytes in the
// same run (fwrite, fwrite + fsync + rename, fread).
//
// The document is the one a designer makes with the sample rules: a new scenario whose rules
// are the sample rules made its own (so the file holds them whole), with a generated map of the
// world size whose map is 256 x 256 (32,768 tiles). A run on another document (other tile count
// or file size) fails instead of giving a figure, and so does a run that raised an alert or
// wrote or read nothing.
//
// The figures are medians over the iterations, in milliseconds, with the ratios of the goals:
// save / (fwrite + fsync + rename), open / fread, and the undo step's snapshot. Beside open /
// fread stands open / (fread + decoding): the decoding is the loader's own work on the same
// bytes alone, every record decoded by its type's load from memory with no document around it
// (scenario_records_decode.h), so that ratio is what an open costs beyond reading and decoding.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/scenario_records_decode.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/world/world.h"
#include "framework/core/trace.h"
#include "platform/cocoa/alert_panel.h"
#include "ruleseditor/sheet/install_rules_sheet.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTiles = 32768;
constexpr size_t kFileBytes = 924120;
// The seed whose map has the continents of the described file.
constexpr unsigned long kSeed = 4;

double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::vector<char> readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// A working folder with the sample art and rules, and the document made in it.
class BenchDocument
{
public:
    BenchDocument()
    {
        std::string templ = (fs::temp_directory_path() / "orv3bench-file-XXXXXX").string();
        if (mkdtemp(templ.data()) == nullptr)
            return;
        m_dir = templ;
        m_oldCwd = fs::current_path();
        fs::current_path(m_dir);
        std::error_code ec;
        fs::create_directory_symlink(fs::path(ORV3_SAMPLEDATA_DIR) / "Art", "Art", ec);
        fs::copy_file(fs::path(ORV3_SAMPLEDATA_DIR) / "orv3mod.qsx", "orv3mod.qsx", ec);
        m_previousAnswerer = NSSetAlertAnswerer([this](const NSAlertPanelRequest& r) {
            ++m_nAlerts;
            std::fprintf(stderr, "alert: %s\n", r.message.c_str());
            return 0;
        });
        InstallRulesSheet();
        m_pDoc = std::make_unique<COrv3EditDoc>();
        if (!m_pDoc->OnNewDocument())
            return;
        // The sample rules made the document's own: the file holds every rules section.
        m_pDoc->ToggleDefaultRules();
        auto* pSheet = dynamic_cast<CPropSheetRules*>(m_pDoc->GetRules());
        if (pSheet == nullptr)
            return;
        CWorld& world = m_pDoc->GetWorld();
        // The world size the map is made for, set to 256 x 256 on the world sizes page.
        auto& sizes = pSheet->m_pageWorldSize.GetRecords();
        const int nSize = world.getWorldCharacteristics().getWorldSize();
        if (nSize < 0 || nSize >= sizes.GetSize())
            return;
        sizes[nSize].setWidth(256);
        sizes[nSize].setHeight(256);
        afxTraceEnabled = false;
        world.buildWorld(kSeed);
        afxTraceEnabled = true;
        m_pDoc->UseMap(TRUE);
        m_bReady = true;
    }
    ~BenchDocument()
    {
        m_pDoc.reset();
        SetRulesPartFactory({});
        NSSetAlertAnswerer(m_previousAnswerer);
        if (!m_dir.empty())
        {
            fs::current_path(m_oldCwd);
            std::error_code ec;
            fs::remove_all(m_dir, ec);
        }
    }

    bool ready() const { return m_bReady; }
    COrv3EditDoc& doc() { return *m_pDoc; }
    std::string path(const char* name) const { return (m_dir / name).string(); }
    int alerts() const { return m_nAlerts; }

private:
    fs::path m_dir;
    fs::path m_oldCwd;
    std::unique_ptr<COrv3EditDoc> m_pDoc;
    NSAlertAnswerer m_previousAnswerer;
    int m_nAlerts = 0;
    bool m_bReady = false;
};

// The same bytes by plain stdio: fwrite alone, and fwrite beside the target, fsync and rename.
bool rawWrite(const std::vector<char>& bytes, const std::string& target, bool bSafe)
{
    const std::string tmp = target + ".tmp";
    FILE* f = std::fopen(bSafe ? tmp.c_str() : target.c_str(), "wb");
    if (f == nullptr)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    if (bSafe)
        ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (bSafe)
        ok = std::rename(tmp.c_str(), target.c_str()) == 0 && ok;
    return ok;
}

size_t rawRead(const std::string& path, std::vector<char>& into)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return 0;
    const size_t n = std::fread(into.data(), 1, into.size(), f);
    std::fclose(f);
    return n;
}

void BM_ScenarioFileRoad(benchmark::State& state)
{
    BenchDocument bench;
    if (!bench.ready())
    {
        state.SkipWithError("the document could not be made");
        return;
    }
    COrv3EditDoc& doc = bench.doc();
    const int nTiles = doc.GetWorld().numTiles();
    const std::string saved = bench.path("bench.qsx");
    if (!doc.OnSaveDocument(saved.c_str()))
    {
        state.SkipWithError("the first save failed");
        return;
    }
    const std::vector<char> bytes = readWhole(saved);
    if (nTiles != kTiles || bytes.size() != kFileBytes)
    {
        const std::string why = "not the document described: " + std::to_string(nTiles) + " tiles, " +
                                std::to_string(bytes.size()) + " bytes (expected " + std::to_string(kTiles) +
                                " tiles, " + std::to_string(kFileBytes) + " bytes)";
        state.SkipWithError(why.c_str());
        return;
    }

    std::vector<BYTE> fileBytes(bytes.begin(), bytes.end());
    const DecodedRecords expected = DecodeScenarioRecords(fileBytes);
    if (!expected.bComplete || expected.nTiles != kTiles)
    {
        state.SkipWithError("the saved file's records could not be decoded on their own");
        return;
    }

    std::vector<double> save, write, safeWrite, open, read, decode, undo;
    std::vector<char> readBack(bytes.size() + 1);
    size_t nBytesMoved = 0;
    for (auto _ : state)
    {
        auto t0 = std::chrono::steady_clock::now();
        const bool bSaved = doc.OnSaveDocument(saved.c_str());
        save.push_back(msSince(t0));

        t0 = std::chrono::steady_clock::now();
        const bool bWritten = rawWrite(bytes, bench.path("raw.qsx"), false);
        write.push_back(msSince(t0));

        t0 = std::chrono::steady_clock::now();
        const bool bSafe = rawWrite(bytes, bench.path("raw.qsx"), true);
        safeWrite.push_back(msSince(t0));

        t0 = std::chrono::steady_clock::now();
        const bool bOpened = doc.OnOpenDocument(saved.c_str());
        open.push_back(msSince(t0));

        t0 = std::chrono::steady_clock::now();
        const size_t nRead = rawRead(saved, readBack);
        read.push_back(msSince(t0));

        t0 = std::chrono::steady_clock::now();
        const DecodedRecords decoded = DecodeScenarioRecords(fileBytes);
        decode.push_back(msSince(t0));

        // The step a brush stroke opens on its first tile, dropped as a stroke that changed
        // nothing drops it.
        t0 = std::chrono::steady_clock::now();
        const bool bStep = doc.PrepareUndo(CString("Place brush"), false);
        undo.push_back(msSince(t0));
        state.PauseTiming();
        doc.DiscardUndo();
        state.ResumeTiming();

        if (!bSaved || !bWritten || !bSafe || !bOpened || nRead != bytes.size() || !bStep || !decoded.bComplete ||
            fileBytes.size() != bytes.size() ||
            decoded.nRecords != expected.nRecords || decoded.nTiles != kTiles ||
            doc.GetWorld().numTiles() != kTiles)
        {
            state.SkipWithError("a step failed or the document changed");
            return;
        }
        nBytesMoved += 2 * bytes.size();
    }
    if (bench.alerts() != 0 || nBytesMoved == 0 || readWhole(saved).size() != kFileBytes)
    {
        state.SkipWithError("an alert was raised, nothing was moved, or the saved file changed");
        return;
    }
    state.counters["tiles"] = nTiles;
    state.counters["file_bytes"] = double(bytes.size());
    state.counters["save_ms"] = median(save);
    state.counters["fwrite_ms"] = median(write);
    state.counters["fwrite_fsync_rename_ms"] = median(safeWrite);
    state.counters["save_ratio"] = median(save) / median(safeWrite);
    state.counters["open_ms"] = median(open);
    state.counters["fread_ms"] = median(read);
    state.counters["open_ratio"] = median(open) / median(read);
    state.counters["decode_ms"] = median(decode);
    state.counters["open_decode_ratio"] = median(open) / (median(read) + median(decode));
    state.counters["undo_step_ms"] = median(undo);
    state.SetBytesProcessed(int64_t(nBytesMoved));
}
BENCHMARK(BM_ScenarioFileRoad)->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace
