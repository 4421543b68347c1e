// Opening rules files whose lists are long: 10,000 and 100,000 records of each list of the rules
// sheet (10,000 governments at most: every government holds an entry for every government), each
// read by the sheet as a document reads it and settled as after a whole file. The records are
// their length words alone, so the figure is what the list costs, not the fields. Reported: the
// thread's time per record (per table entry for the governments); a list that loaded nothing, an
// alert, or a list whose time per record at the larger count is more than kMostSlowdown times that
// at the smaller one (a load worse than linear) fails the run.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <climits>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "framework/core/stdio_file.h"
#include "framework/core/trace.h"
#include "gamedata/scenarioversioninfo.h"
#include "platform/cocoa/alert_panel.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"

namespace
{

// Linear loads keep their time per record (per table entry for the governments) within this
// factor from the smaller count to the larger: a list grown 1,024 records at a time is some five
// times slower per record at 100,000, governments' tables grown entry by entry ten times slower
// per entry at 10,000. On a machine busy with other work the larger lists' memory is slower to
// reach, which has pushed a linear load past 2.5 times.
constexpr double kMostSlowdown = 4.0;

// The time this thread has run: a busy machine's other work does not count.
double ThreadSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

int g_nAlerts = 0;

// Freed memory stays with the process: blocks of every size come from the heap (none is mapped
// apart and given back when freed) and the heap is never trimmed, so a load after another of the
// same size takes memory whose pages are already there.
void KeepFreedMemory()
{
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
}

void Put32(std::string& bytes, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(char(v >> (8 * i)));
}

// A file of one section of nCount records of nothing but their length word.
std::string SectionFile(uint32_t dwTag, int nCount)
{
    std::string bytes;
    Put32(bytes, dwTag);
    if (dwTag == FOURCC_CULT)
    {
        Put32(bytes, 0);  // the default ratio's value and index
        Put32(bytes, uint32_t(-1));
    }
    Put32(bytes, uint32_t(nCount));
    bytes.append(size_t(nCount) * 4, '\0');
    return bytes;
}

std::string WorkFolder()
{
    static std::string folder;
    if (folder.empty())
    {
#ifdef ORV3_SAMPLEDATA_DIR
        // The pages read their icon sheets from the art folder beside them.
        std::filesystem::current_path(ORV3_SAMPLEDATA_DIR);
#endif
        std::string templ = (std::filesystem::temp_directory_path() / "orv3-bench-lists-XXXXXX").string();
        if (mkdtemp(templ.data()) == nullptr)
            std::abort();
        folder = templ;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
        afxTraceEnabled = false;
        KeepFreedMemory();
        NSSetAlertAnswerer([](const NSAlertPanelRequest&) {
            ++g_nAlerts;
            return 0;
        });
    }
    return folder;
}

// Time per record (or entry) of each section at each count, to compare the two counts.
std::map<std::pair<uint32_t, int>, double>& PerRecord()
{
    static std::map<std::pair<uint32_t, int>, double> figures;
    return figures;
}

void LoadList(benchmark::State& state, uint32_t dwTag, int nSmaller)
{
    const int nCount = int(state.range(0));
    const std::string path = WorkFolder() + "/list.bin";
    {
        const std::string bytes = SectionFile(dwTag, nCount);
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
        {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    CPropSheetRules sheet;
    sheet.OnNewDocument();
    CRulesPage* pPage = nullptr;
    for (const CPropSheetRules::SSection& section : CPropSheetRules::Sections())
        if (section.dwTag == dwTag)
            pPage = sheet.GetRulesPage(section.ePage);
    ScenarioVersionInfo version;
    version.setVersion(3, 8);
    const auto load = [&]() {
        CStdioFile file;
        if (!file.Open(path.c_str(), CFile::modeRead | CFile::typeBinary))
            return SECTIONLOAD_CORRUPT;
        const ESectionLoad eResult = sheet.Load(file, CScenarioChunk(CScenarioChunk::SUBCHUNK_ALL), &version);
        file.Close();
        sheet.OnLoadFinished();
        return eResult;
    };
    // One load first, untimed: the memory the timed loads take is then the process's already (see
    // KeepFreedMemory), so that a large list is not charged the kernel's cost of fresh pages that a
    // small one, taking memory earlier benchmarks gave back, does not pay.
    if (load() == SECTIONLOAD_CORRUPT)
    {
        state.SkipWithError("the section was refused");
        return;
    }
    sheet.OnNewDocument();
    const int nAlertsBefore = g_nAlerts;
    int nLoaded = 0;
    double dSeconds = 0;
    int nRuns = 0;
    for (auto _ : state)
    {
        const double dStart = ThreadSeconds();
        const ESectionLoad eResult = load();
        nLoaded = pPage ? pPage->GetRecordCount() : 0;
        dSeconds += ThreadSeconds() - dStart;
        ++nRuns;
        if (eResult == SECTIONLOAD_CORRUPT)
        {
            state.SkipWithError("the section was refused");
            return;
        }
        state.PauseTiming();
        sheet.OnNewDocument();
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
    // Governments: every table holds an entry per government, so their unit is the entry.
    const double dUnits = dwTag == FOURCC_GOVT ? double(nCount) * nCount : double(nCount);
    const double dPerUnit = dSeconds / nRuns / dUnits;
    state.counters["records"] = nLoaded;
    state.counters["ns_per_record"] = dPerUnit * 1e9;
    state.SetItemsProcessed(int64_t(state.iterations()) * nCount);
    if (nLoaded < nCount)
        state.SkipWithError(nLoaded == 0 ? "no record loaded" : "fewer records loaded than the file holds");
    else if (g_nAlerts != nAlertsBefore)
        state.SkipWithError("the load raised an alert");
    PerRecord()[{dwTag, nCount}] = dPerUnit;
    if (nCount > nSmaller)
    {
        const auto smaller = PerRecord().find({dwTag, nSmaller});
        if (smaller != PerRecord().end())
        {
            const double dSlowdown = dPerUnit / smaller->second;
            state.counters["slowdown"] = dSlowdown;
            if (dSlowdown > kMostSlowdown)
                state.SkipWithError("the time per record grows with the list: worse than linear");
        }
    }
}

void RegisterAll()
{
    const char* const kLists[] = {"BLDG", "CTZN", "CULT", "DIFF", "ERAS", "ESPN", "EXPR", "GOOD",
                                  "PRTO", "RACE", "TECH", "TFRM", "TERR", "WSIZ"};
    for (const char* pszTag : kLists)
    {
        const uint32_t dwTag = uint32_t(uint8_t(pszTag[0])) | uint32_t(uint8_t(pszTag[1])) << 8 |
                               uint32_t(uint8_t(pszTag[2])) << 16 | uint32_t(uint8_t(pszTag[3])) << 24;
        benchmark::RegisterBenchmark((std::string("LoadList/") + pszTag).c_str(),
                                     [dwTag](benchmark::State& state) { LoadList(state, dwTag, 10000); })
            ->Arg(10000)
            ->Arg(100000)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("LoadList/GOVT",
                                 [](benchmark::State& state) { LoadList(state, FOURCC_GOVT, 1000); })
        ->Arg(1000)
        ->Arg(10000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

const bool g_bRegistered = (RegisterAll(), true);

}  // namespace
