// Opening the hostile files that once cost minutes, gigabytes or a hang, each through the program's
// own path: the scenarios by the document (with the program's rules sheet), the art by the map
// view's loading of its terrain sheets. Each figure is one open; run one file a time to read the
// peak memory (--benchmark_filter=<name>; the "peak_MB" counter is the process's peak so far).
// A benchmark fails when the open did not do its work: the records it should have loaded are not
// there, or a file that must be refused raised no alert (or more than one).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/document/orv3edit_doc.h"
#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world.h"
#include "framework/core/trace.h"
#include "gamedata/governmenttype.h"
#include "platform/cocoa/alert_panel.h"
#include "ruleseditor/sheet/install_rules_sheet.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"
#include "tests/support/byte_builder.h"

namespace fs = std::filesystem;

namespace
{

int g_nAlerts = 0;

const fs::path& Folder()
{
    static fs::path folder;
    if (folder.empty())
    {
        std::string templ = (fs::temp_directory_path() / "orv3-bench-hostile-XXXXXX").string();
        if (mkdtemp(templ.data()) == nullptr)
            std::abort();
        folder = templ;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(folder, ec);
        });
        afxTraceEnabled = false;
        NSSetAlertAnswerer([](const NSAlertPanelRequest&) {
            ++g_nAlerts;
            return 0;
        });
        InstallRulesSheet();
    }
    return folder;
}

double PeakMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

ByteBuilder::Record Word(uint32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

ByteBuilder::Record SavedGovernment()
{
    GovernmentType government;
    government.setName("Hostile");
    FILE* f = std::tmpfile();
    ByteBuilder::Record bytes;
    if (f && government.save(f) == 0)
    {
        bytes.resize(size_t(std::ftell(f)));
        std::rewind(f);
        if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size())
            bytes.clear();
    }
    if (f)
        std::fclose(f);
    // The saved record starts with its length word; a section's record is given without it.
    if (bytes.size() >= 4)
        bytes.erase(bytes.begin(), bytes.begin() + 4);
    return bytes;
}

// Opens the scenario; the records of dwTag the rules sheet then holds, and the alerts of the open.
int OpenScenario(const fs::path& path, DWORD dwTag, int& nAlerts)
{
    COrv3EditDoc doc;
    doc.InitDocument();
    const int nBefore = g_nAlerts;
    doc.Load(CString(path.c_str()));
    nAlerts = g_nAlerts - nBefore;
    auto* pSheet = dynamic_cast<CPropSheetRules*>(doc.GetRules());
    if (pSheet == nullptr)
        return 0;
    for (const CPropSheetRules::SSection& section : CPropSheetRules::Sections())
        if (section.dwTag == dwTag)
            return pSheet->GetRulesPage(section.ePage)->GetRecordCount();
    return 0;
}

void Report(benchmark::State& state, double dDone, const char* pszWhat, bool bDone, uintmax_t nFileBytes)
{
    state.counters[pszWhat] = dDone;
    state.counters["peak_MB"] = PeakMB();
    state.counters["file_KB"] = double(nFileBytes) / 1024.0;
    if (!bDone)
        state.SkipWithError("the open did not do its work");
}

void OpenListFile(benchmark::State& state, const char* pszTag, int nCount, const ByteBuilder::Record& record)
{
    const fs::path path = Folder() / (std::string(pszTag) + ".qsx");
    ByteBuilder().magic().vers().section(pszTag, std::vector<ByteBuilder::Record>(size_t(nCount), record)).write(path);
    state.SetLabel(std::to_string(nCount) + " records");
    int nLoaded = 0;
    int nAlerts = 0;
    const DWORD dwTag = DWORD(uint8_t(pszTag[0])) | DWORD(uint8_t(pszTag[1])) << 8 | DWORD(uint8_t(pszTag[2])) << 16 |
                        DWORD(uint8_t(pszTag[3])) << 24;
    for (auto _ : state)
        nLoaded = OpenScenario(path, dwTag, nAlerts);
    Report(state, nLoaded, "records", nLoaded == nCount && nAlerts == 0, fs::file_size(path));
    fs::remove(path);
}

}  // namespace

// 20,000 races whose two name lists claim 4,096 names each and hold none.
void BM_RacesClaimingNames(benchmark::State& state)
{
    ByteBuilder::Record claims = Word(4096);
    const ByteBuilder::Record again = Word(4096);
    claims.insert(claims.end(), again.begin(), again.end());
    OpenListFile(state, "RACE", 20000, claims);
}
BENCHMARK(BM_RacesClaimingNames)->Iterations(1)->Unit(benchmark::kMillisecond);

// 4,000 governments as the program saves them, each padded to an entry for every government.
void BM_FourThousandGovernments(benchmark::State& state)
{
    OpenListFile(state, "GOVT", 4000, SavedGovernment());
}
BENCHMARK(BM_FourThousandGovernments)->Iterations(1)->Unit(benchmark::kMillisecond);

// 1,000,000 improvements that are no more than their length word.
void BM_MillionImprovements(benchmark::State& state)
{
    OpenListFile(state, "BLDG", 1000000, {});
}
BENCHMARK(BM_MillionImprovements)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every terrain sheet of the map view a 1,103-byte PCX of one byte a line declaring a
// 10,258 x 6,473 image: refused, with one alert for all of them.
void BM_NarrowLinedTerrainArt(benchmark::State& state)
{
    const fs::path art = Folder() / "art";
    fs::create_directories(art / "Art" / "Terrain");
    std::vector<uint8_t> pcx(128, 0);
    pcx[0] = 10;
    pcx[1] = 5;
    pcx[2] = 1;
    pcx[3] = 8;
    pcx[8] = uint8_t(10257 & 0xFF), pcx[9] = uint8_t(10257 >> 8);
    pcx[10] = uint8_t(6472 & 0xFF), pcx[11] = uint8_t(6472 >> 8);
    pcx[65] = 1;
    pcx[66] = 1;
    for (int i = 0; i < 103; ++i)
        pcx.insert(pcx.end(), {0xFF, 0x01});
    pcx.push_back(12);
    pcx.resize(pcx.size() + 768, 0);
    // The names the view looks for, all of them this file.
    const char* const kFiles[] = {"xtgc", "xpgc", "xdgc", "xdpc", "xdgp", "xggc", "wCSO", "wSSS", "wOOO",
                                  "polarICEcaps-final", "xhills", "hill forests", "hill jungle", "floodplains",
                                  "deltaRivers", "mtnRivers", "waterfalls", "irrigation DESETT", "irrigation PLAINS",
                                  "irrigation", "irrigation TUNDRA", "Mountains", "mountain forests",
                                  "mountain jungles", "Mountains-snow", "roads", "railroads", "Territory",
                                  "grassland forests", "plains forests", "tundra forests", "tnt", "goodyhuts",
                                  "TerrainBuildings", "pollution"};
    for (const char* pszName : kFiles)
        if (FILE* f = std::fopen((art / "Art" / "Terrain" / (std::string(pszName) + ".pcx")).c_str(), "wb"))
        {
            std::fwrite(pcx.data(), 1, pcx.size(), f);
            std::fclose(f);
        }
    state.SetLabel(std::to_string(sizeof kFiles / sizeof kFiles[0]) + " files of " + std::to_string(pcx.size()) +
                   " bytes");
    CWorld world;
    world.setWidth(16);
    world.setHeight(16);
    world.initWorld();
    const int nAlerts = g_nAlerts;
    // The view looks for its art in the working folder, as the program does.
    const fs::path previous = fs::current_path();
    fs::current_path(art);
    for (auto _ : state)
    {
        COrv3EditView view;
        view.InitView(&world);
    }
    fs::current_path(previous);
    Report(state, g_nAlerts - nAlerts, "alerts", g_nAlerts - nAlerts == 1,
           pcx.size() * (sizeof kFiles / sizeof kFiles[0]));
    fs::remove_all(art);
}
BENCHMARK(BM_NarrowLinedTerrainArt)->Iterations(1)->Unit(benchmark::kMillisecond);

// A FIFO nobody writes to as the scenario: refused at once with one alert.
void BM_FifoAsTheScenario(benchmark::State& state)
{
    const fs::path path = Folder() / "fifo.qsx";
    if (mkfifo(path.c_str(), 0600) != 0)
    {
        state.SkipWithError("cannot make the FIFO");
        return;
    }
    int nAlerts = 0;
    int nLoaded = -1;
    for (auto _ : state)
        nLoaded = OpenScenario(path, FOURCC_BLDG, nAlerts);
    Report(state, nAlerts, "alerts", nAlerts == 1 && nLoaded == 0, 0);
    fs::remove(path);
}
BENCHMARK(BM_FifoAsTheScenario)->Iterations(1)->Unit(benchmark::kMillisecond);
