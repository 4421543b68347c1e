// libFuzzer target: rules sections through the rules sheet's own pages (the version of the file is
// the input's first two bytes, so every fix-up gate is reached). The sections load, are refused, or
// end at the end of the input: never a crash, a hang, a leak or an unbounded allocation. Sections
// that load are settled, saved and loaded again, and a record of every list that adds and deletes
// is deleted, so that the renumbering runs over whatever a file can hold.
//
// With ORV3_FUZZ_SEEDS=<folder> the target first writes its seed files there (a filled sheet's
// sections) and stops; scripts/fuzz starts each run from them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "gamedata/scenarioversioninfo.h"
#include "platform/cocoa/alert_panel.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"

namespace {

std::string g_folder;
CPropSheetRules* g_pSheet = nullptr;

std::string SaveSections(CPropSheetRules& sheet, const std::string& path)
{
    {
        CStdioFile file;
        if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
            return std::string();
        sheet.Save(file, CScenarioChunk(CScenarioChunk::SUBCHUNK_ALL));
        file.Close();
    }
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

ESectionLoad LoadSections(CPropSheetRules& sheet, const std::string& path, unsigned major, unsigned minor)
{
    CStdioFile file;
    if (!file.Open(path.c_str(), CFile::modeRead | CFile::typeBinary))
        return SECTIONLOAD_CORRUPT;
    ScenarioVersionInfo version;
    version.setVersion(major, minor);
    const ESectionLoad eResult = sheet.Load(file, CScenarioChunk(CScenarioChunk::SUBCHUNK_ALL), &version);
    file.Close();
    return eResult;
}

template <class Record>
Record Named(const char* name)
{
    Record record;
    record.setName(name);
    return record;
}

void writeSeeds(const std::string& folder)
{
    CPropSheetRules sheet;
    sheet.OnNewDocument();
    for (const char* name : {"T0", "T1"})
        sheet.m_pageTechs.AddRecord(Named<Tech>(name));
    Good good = Named<Good>("G0");
    good.setType(GOOD_LUXURY);
    sheet.m_pageGoods.AddRecord(good);
    for (const char* name : {"Gov0", "Gov1"})
        sheet.m_pageGovernment.AddRecord(Named<GovernmentType>(name));
    Race race;
    race.setFormalName("R0");
    sheet.m_pageRaces.AddRecord(race);
    Proto unit = Named<Proto>("U0");
    unit.setPlans(0x13);
    unit.setUpgradeTo(0);
    sheet.m_pageUnits.AddRecord(unit);
    Building building = Named<Building>("B0");
    building.m_nBuildingPreq = 0;
    sheet.m_pageBuildings.AddRecord(building);
    sheet.m_pageCitizens.AddRecord(Named<CitizenType>("C0"));
    CulturalOpinion opinion;
    opinion.setAttitude("O0");
    sheet.m_pageCulture.AddRecord(opinion);
    Era era = Named<Era>("E0");
    sheet.m_pageEras.GetRecords().Add(era);
    std::filesystem::create_directories(folder);
    const std::string sections = SaveSections(sheet, folder + "/sections.tmp");
    std::filesystem::remove(folder + "/sections.tmp");
    for (const std::string& version : {std::string("\x03\x08", 2), std::string("\x02\x07", 2)})
        std::ofstream(folder + "/seed" + std::to_string(version[1]) + ".bin", std::ios::binary) << version + sections;
    // Long lists: records of nothing but their length word, governments padded to one entry per
    // government, races whose name lists claim names the records lack.
    auto word = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto section = [&](const char* psz, int nCount, const std::string& payload) {
        std::string bytes = std::string("\x03\x08", 2) + std::string(psz, 4) + word(uint32_t(nCount));
        for (int i = 0; i < nCount; ++i)
            bytes += word(uint32_t(payload.size())) + payload;
        return bytes;
    };
    int n = 0;
    for (const char* psz : {"BLDG", "TECH", "PRTO", "GOOD", "CTZN"})
        std::ofstream(folder + "/long" + std::to_string(n++) + ".bin", std::ios::binary) << section(psz, 2000, "");
    std::ofstream(folder + "/long" + std::to_string(n++) + ".bin", std::ios::binary) << section("GOVT", 300, "");
    std::ofstream(folder + "/long" + std::to_string(n++) + ".bin", std::ios::binary)
        << section("RACE", 1000, word(4096) + word(4096));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every alert (the art this folder lacks, the framework's checks) is answered with its first
    // button.
    NSSetAlertAnswerer([](const NSAlertPanelRequest&) { return 0; });
    if (const char* seeds = std::getenv("ORV3_FUZZ_SEEDS"))
    {
        writeSeeds(seeds);
        std::exit(0);
    }
    std::string templ = (std::filesystem::temp_directory_path() / "orv3-rules-fuzz-XXXXXX").string();
    if (mkdtemp(templ.data()) == nullptr)
        std::abort();
    g_folder = templ;
    std::filesystem::current_path(g_folder);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::current_path("/", ec);
        std::filesystem::remove_all(g_folder, ec);
    });
    // One sheet for the whole run: its pages read their icon sheets once.
    g_pSheet = new CPropSheetRules;
    g_pSheet->OnNewDocument();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const std::string path = g_folder + "/input.bin";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data + 2, 1, size - 2, f);
    std::fclose(f);

    CPropSheetRules& sheet = *g_pSheet;
    sheet.OnNewDocument();
    if (LoadSections(sheet, path, data[0] % 4, data[1] % 16) == SECTIONLOAD_CORRUPT)
        return 0;
    sheet.OnLoadFinished();
    const std::string again = g_folder + "/again.bin";
    SaveSections(sheet, again);
    if (LoadSections(sheet, again, 3, 8) == SECTIONLOAD_CORRUPT)
        std::abort();  // what the sheet wrote it must read
    sheet.OnLoadFinished();
    sheet.m_pageGoods.DeleteRecord(0);
    sheet.m_pageTechs.DeleteRecord(0);
    sheet.m_pageGovernment.DeleteRecord(0);
    sheet.m_pageRaces.DeleteRecord(0);
    sheet.m_pageUnits.DeleteRecord(0);
    sheet.m_pageBuildings.DeleteRecord(0);
    sheet.m_pageCulture.DeleteRecord(0);
    sheet.m_pageCitizens.DeleteRecord(0);
    SaveSections(sheet, again);
    return 0;
}
