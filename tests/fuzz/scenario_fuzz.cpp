// libFuzzer target: whole scenario files through the document's load, with every part reading its
// own sections. A file loads, is refused with its message, or ends at its end: never a crash, a
// hang, a leak or an unbounded allocation. A file that loads is saved and loaded again.
//
// Built twice: fuzz_scenario reads the rules through the document tests' section-reading rules
// part (so the inputs spend their bytes on the document, the world and the players), fuzz_document
// (ORV3_FUZZ_RULES_SHEET) through the program's own rules sheet, whose pages load all sixteen
// lists with their own loaders.
//
// The documents have no map view: a view loads the terrain art and prepares its rasters, which is
// the view's business and no part of reading a file, and would be most of the time per input.
// The run works in a private folder on a memory file system where there is one, so that the saves'
// syncs cost little.
//
// With ORV3_FUZZ_SEEDS=<folder> the target first writes its seed files there (the byte-built
// files of the document's tests, whole documents as the document saves them, and files with long
// lists) and stops; scripts/fuzz starts each run from them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/document/orv3edit_doc.h"
#include "gamedata/mapconstants.h"
#include "gamedata/tile.h"
#include "platform/cocoa/alert_panel.h"
#include "tests/support/byte_builder.h"
#include "tests/editor/document/section_rules_part.h"
#ifdef ORV3_FUZZ_RULES_SHEET
#include "ruleseditor/sheet/install_rules_sheet.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"
#endif

namespace {

std::string g_folder;

class CFuzzDoc : public COrv3EditDoc
{
public:
    CFuzzDoc() : COrv3EditDoc(WithoutView{}) {}
};

void InstallRulesPart()
{
#ifdef ORV3_FUZZ_RULES_SHEET
    InstallRulesSheet();
#else
    SetRulesPartFactory([] { return std::unique_ptr<CRulesPart>(std::make_unique<SectionRulesPart>()); });
#endif
}

std::string readAll(const std::string& path)
{
    std::string bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb"))
    {
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            bytes.append(buffer, n);
        std::fclose(f);
    }
    return bytes;
}

// Whole files as the document writes them: a small map of every terrain with rivers, territory and
// continents, custom players, and rules sections, with and without each part.
#ifdef ORV3_FUZZ_RULES_SHEET
template <class Record>
Record Named(const char* name)
{
    Record record;
    record.setName(name);
    return record;
}

// A few records in every list the sheet starts empty, so that the references between lists are
// in the seeds.
void FillRules(COrv3EditDoc& doc)
{
    auto* pSheet = dynamic_cast<CPropSheetRules*>(doc.GetRules());
    if (pSheet == nullptr)
        return;
    CPropSheetRules& sheet = *pSheet;
    for (const char* name : {"T0", "T1"})
        sheet.m_pageTechs.AddRecord(Named<Tech>(name));
    Good good = Named<Good>("G0");
    good.setType(GOOD_LUXURY);
    sheet.m_pageGoods.AddRecord(good);
    for (const char* name : {"Gov0", "Gov1"})
        sheet.m_pageGovernment.AddRecord(Named<GovernmentType>(name));
    Race race;
    race.setFormalName("R0");
    race.setNumCityNames(2, true);
    race.setCityName(0, "C0");
    sheet.m_pageRaces.AddRecord(race);
    Proto unit = Named<Proto>("U0");
    unit.setPlans(0x13);
    unit.setUpgradeTo(0);
    sheet.m_pageUnits.AddRecord(unit);
    Building building = Named<Building>("B0");
    building.m_nBuildingPreq = 0;
    sheet.m_pageBuildings.AddRecord(building);
    sheet.m_pageCitizens.AddRecord(Named<CitizenType>("C0"));
}
#endif

void writeDocumentSeeds(const std::string& folder, int n)
{
#ifdef ORV3_FUZZ_RULES_SHEET
    InstallRulesSheet();
#else
    SetRulesPartFactory([] {
        auto p = std::make_unique<SectionRulesPart>();
        p->m_builtIns = {{makeFourCC("TERR"), {{1, 2, 3}, {4}}}, {makeFourCC("GOOD"), {{9}}}, {makeFourCC("WSIZ"), {{5, 5}}}};
        return std::unique_ptr<CRulesPart>(std::move(p));
    });
#endif
    for (int eChoice = 0; eChoice < 4; ++eChoice)
    {
        CFuzzDoc doc;
        doc.InitDocument();
        CWorld& world = doc.GetWorld();
        world.deleteTiles();
        world.setWidth(16);
        world.setHeight(16);
        if (world.initWorld() != 0)
            continue;
        world.setFlags(eChoice & 1 ? WMAP_WRAP_X : 0);
        for (int i = 0; i < world.numTiles(); ++i)
        {
            Tile* pTile = world.getTilePtr(i);
            const int eTerrain = i % NUM_TERRAINS;
            pTile->changeTerrain(eTerrain, -1, -1);
            pTile->setTerritory(static_cast<unsigned char>(i % 5 == 0 ? i % 32 : 0));
            if (i % 7 == 0 && eTerrain < TERRAIN_COAST)
                pTile->setRiver(i % 4);
        }
        world.findContinents();
        doc.UseMap(TRUE);
        if (eChoice & 2)
        {
            doc.UseCustomPlayerData(TRUE);
            doc.GetPlayerData().ResetPlayers(4, TRUE);
        }
        if (eChoice == 3)
        {
            doc.ToggleDefaultRules();
#ifdef ORV3_FUZZ_RULES_SHEET
            FillRules(doc);
#endif
        }
        doc.Save(CString((folder + "/seed" + std::to_string(n++) + ".qsx").c_str()));
    }
    SetRulesPartFactory({});
}

void writeSeeds(const std::string& folder)
{
    using Record = std::vector<uint8_t>;
    using Records = std::vector<Record>;
    const Records T = {{1, 2, 3}, {4}};
    std::vector<ByteBuilder> seeds;
    seeds.push_back(ByteBuilder().magic().vers());
    seeds.push_back(ByteBuilder().magic().vers().section("TERR", T).section("GOOD", {{9}}).cult({{1}}));
    seeds.push_back(ByteBuilder().magic().vers().section("ZZZZ", {{1, 2, 3}, {}}).section("CITY", {{1}})
                        .section("UNIT", {{2}}));
    seeds.push_back(ByteBuilder().magic().section("TERR", T).vers(2, 9).raw("xy"));
    seeds.push_back(ByteBuilder().magic().vers(4, 0).section("TERR", T));
    seeds.push_back(ByteBuilder().magic().vers().section("GAME", {std::vector<uint8_t>(16, 0)})
                        .section("LEAD", {std::vector<uint8_t>(64, 1), std::vector<uint8_t>(8, 0)}));
    seeds.push_back(ByteBuilder().magic().vers().section("WCHR", {std::vector<uint8_t>(48, 0)})
                        .section("WMAP", {std::vector<uint8_t>(60, 0)}).section("TILE", {std::vector<uint8_t>(44, 0)})
                        .section("CONT", {{0, 0, 0, 0, 1, 0, 0, 0}}));
    // Long lists: records of nothing but their length word, governments padded to one entry per
    // government, races whose name lists claim names the records lack.
    const Record empty;
    for (const char* psz : {"BLDG", "TECH", "PRTO", "GOOD", "TERR"})
        seeds.push_back(ByteBuilder().magic().vers().section(psz, std::vector<Record>(2000, empty)));
    seeds.push_back(ByteBuilder().magic().vers().section("GOVT", std::vector<Record>(300, empty)));
    const Record claims = {0, 16, 0, 0, 0, 16, 0, 0};
    seeds.push_back(ByteBuilder().magic().vers().section("RACE", std::vector<Record>(1000, claims)));
    std::filesystem::create_directories(folder);
    int n = 0;
    for (const ByteBuilder& seed : seeds)
        seed.write(folder + "/seed" + std::to_string(n++) + ".qsx");
    writeDocumentSeeds(folder, n);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const char* seeds = std::getenv("ORV3_FUZZ_SEEDS"))
    {
        NSSetAlertAnswerer([](const NSAlertPanelRequest&) { return 0; });
        writeSeeds(seeds);
        std::exit(0);
    }
    // Every alert is answered with its first button (OK, or OK of the identity file's wait).
    NSSetAlertAnswerer([](const NSAlertPanelRequest&) { return 0; });
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path base = std::filesystem::is_directory(memory, ec) && access(memory.c_str(), W_OK) == 0
                                           ? memory
                                           : std::filesystem::temp_directory_path();
    std::string templ = (base / "orv3-fuzz-XXXXXX").string();
    if (mkdtemp(templ.data()) == nullptr)
        std::abort();
    g_folder = templ;
    std::filesystem::current_path(g_folder);
    // Every document makes and removes its undo folder under the temporary folder: made there, on
    // a disk, they would cost a journal's work twice an input.
    setenv("TMPDIR", g_folder.c_str(), 1);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::current_path("/", ec);
        std::filesystem::remove_all(g_folder, ec);
    });
    InstallRulesPart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = g_folder + "/input.qsx";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    CFuzzDoc doc;
    doc.InitDocument();
    if (doc.Load(CString(path.c_str())))
    {
        // What loaded saves, loads again and saves the same bytes: nothing read is lost or
        // changed on the way.
        const std::string again = g_folder + "/again.qsx";
        const std::string third = g_folder + "/third.qsx";
        if (doc.Save(CString(again.c_str())))
        {
            CFuzzDoc other;
            other.InitDocument();
            if (!other.Load(CString(again.c_str())))
                std::abort();
            if (other.Save(CString(third.c_str())) && readAll(again) != readAll(third))
                std::abort();
        }
    }
    return 0;
}
