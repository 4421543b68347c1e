// libFuzzer target: whole scenario files through the document's load, with every part reading its
// own sections (the rules through the document tests' section-reading rules part). A file loads,
// is refused with its message, or ends at its end: never a crash, a hang, a leak or an unbounded
// allocation. A file that loads is saved and loaded again.
//
// With ORV3_FUZZ_SEEDS=<folder> the target first writes its seed files there (the byte-built
// files of the document's tests) and stops; scripts/fuzz starts each run from them.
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

namespace {

std::string g_folder;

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
void writeDocumentSeeds(const std::string& folder, int n)
{
    SetRulesPartFactory([] {
        auto p = std::make_unique<SectionRulesPart>();
        p->m_builtIns = {{makeFourCC("TERR"), {{1, 2, 3}, {4}}}, {makeFourCC("GOOD"), {{9}}}, {makeFourCC("WSIZ"), {{5, 5}}}};
        return std::unique_ptr<CRulesPart>(std::move(p));
    });
    for (int eChoice = 0; eChoice < 4; ++eChoice)
    {
        COrv3EditDoc doc;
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
            doc.ToggleDefaultRules();
        doc.Save(CString((folder + "/seed" + std::to_string(n++) + ".qsx").c_str()));
    }
    SetRulesPartFactory({});
}

void writeSeeds(const std::string& folder)
{
    using Records = std::vector<std::vector<uint8_t>>;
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
    std::string templ = (std::filesystem::temp_directory_path() / "orv3-fuzz-XXXXXX").string();
    if (mkdtemp(templ.data()) == nullptr)
        std::abort();
    g_folder = templ;
    std::filesystem::current_path(g_folder);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(ec), ec);
        std::filesystem::remove_all(g_folder, ec);
    });
    SetRulesPartFactory([] { return std::unique_ptr<CRulesPart>(std::make_unique<SectionRulesPart>()); });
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

    COrv3EditDoc doc;
    doc.InitDocument();
    if (doc.Load(CString(path.c_str())))
    {
        // What loaded saves, loads again and saves the same bytes: nothing read is lost or
        // changed on the way.
        const std::string again = g_folder + "/again.qsx";
        const std::string third = g_folder + "/third.qsx";
        if (doc.Save(CString(again.c_str())))
        {
            COrv3EditDoc other;
            other.InitDocument();
            if (!other.Load(CString(again.c_str())))
                std::abort();
            if (other.Save(CString(third.c_str())) && readAll(again) != readAll(third))
                std::abort();
        }
    }
    return 0;
}
