// libFuzzer target: every game data record and the map's sections from arbitrary bytes. A record
// loads, saves, loads its own bytes again and is copied; the map's sections load, are checked and
// saved. None of it may crash, leak or allocate without bound.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <type_traits>
#include <vector>

#include "gamedata/building.h"
#include "gamedata/citizentype.h"
#include "gamedata/continent.h"
#include "gamedata/culturalopinion.h"
#include "gamedata/difficultylevel.h"
#include "gamedata/era.h"
#include "gamedata/espionagemission.h"
#include "gamedata/experiencelevel.h"
#include "gamedata/gameinfo.h"
#include "gamedata/good.h"
#include "gamedata/governmenttype.h"
#include "gamedata/leaderinfo.h"
#include "gamedata/proto.h"
#include "gamedata/race.h"
#include "gamedata/rules.h"
#include "gamedata/scenarioversioninfo.h"
#include "gamedata/tech.h"
#include "gamedata/terraformimprovement.h"
#include "gamedata/terraininfo.h"
#include "gamedata/worldcharacteristics.h"
#include "gamedata/worldsize.h"
#include "tests/gamedata/test_world_host.h"

namespace
{
// A read-only stream over a copy of the bytes (fmemopen refuses an empty buffer).
struct InputStream
{
    InputStream(const uint8_t* data, size_t size) : bytes(data, data + size)
    {
        bytes.push_back(0);
        file = fmemopen(bytes.data(), size == 0 ? 1 : size, "rb");
        if (file && size == 0)
            fgetc(file);  // an empty stream: at its end from the start
    }
    ~InputStream()
    {
        if (file)
            fclose(file);
    }
    std::vector<uint8_t> bytes;
    FILE* file = nullptr;
};

template <class R>
void loadSaveCopy(const uint8_t* data, size_t size)
{
    InputStream in(data, size);
    if (!in.file)
        return;
    R record;
    record.load(in.file);
    FILE* out = tmpfile();
    if (!out)
        return;
    record.save(out);
    rewind(out);
    R again;
    again.load(out);
    fclose(out);
    if constexpr (std::is_copy_constructible_v<R>)
    {
        R copy(record);
        R assigned;
        assigned = copy;
        R& self = assigned;
        assigned = self;
    }
}

void loadMap(const uint8_t* data, size_t size)
{
    InputStream in(data, size);
    if (!in.file)
        return;
    TestWorldHost host;
    if (host.load(in.file) != WorldMap::LOAD_OK)
        return;
    int32_t count = 0;
    if (fread(&count, sizeof count, 1, in.file) == 1 && host.loadTiles(in.file, count) != WorldMap::LOAD_OK)
        return;
    if (fread(&count, sizeof count, 1, in.file) == 1 && host.loadContinents(in.file, count) != WorldMap::LOAD_OK)
        return;
    if (host.checkLoadedMap() != WorldMap::LOAD_OK)
        return;
    FILE* out = tmpfile();
    if (!out)
        return;
    host.save(out);
    host.saveTiles(out);
    host.saveContinents(out);
    fclose(out);
}

using Loader = void (*)(const uint8_t*, size_t);
const Loader kLoaders[] = {
    loadSaveCopy<Building>,        loadSaveCopy<CitizenType>,     loadSaveCopy<CulturalOpinion>,
    loadSaveCopy<DifficultyLevel>, loadSaveCopy<Era>,             loadSaveCopy<EspionageMission>,
    loadSaveCopy<ExperienceLevel>, loadSaveCopy<GameInfo>,        loadSaveCopy<Good>,
    loadSaveCopy<GovernmentType>,  loadSaveCopy<LeaderInfo>,      loadSaveCopy<Proto>,
    loadSaveCopy<Race>,            loadSaveCopy<Rules>,           loadSaveCopy<ScenarioVersionInfo>,
    loadSaveCopy<Tech>,            loadSaveCopy<TerraformImprovement>, loadSaveCopy<TerrainInfo>,
    loadSaveCopy<WorldSize>,       loadSaveCopy<Continent>,       loadSaveCopy<WorldCharacteristics>,
    loadMap,
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the record type, the rest is the stream.
    kLoaders[data[0] % std::size(kLoaders)](data + 1, size - 1);
    return 0;
}
