/*
 * Stores one map square and keeps its terrain, improvements and river consistent as they change.
 * Terrain, base type, improvements and marks share the word m_dwBits, while river edges, owner
 * data and indexes have members of their own. setBits and clearBits apply the rules between
 * improvements, and the overlay methods go through them. changeTerrain sets terrain and base type
 * together and then tells the shared world map, which also supplies the rules records for the two
 * terrain forecasts. load bypasses these rules and takes the stored values as they are.
 */
#include "gamedata/tile.h"

#include "gamedata/check.h"
#include "gamedata/recordio.h"
#include "gamedata/terraininfo.h"
#include "gamedata/worldmap.h"

// Shared by every tile. changeTerrain works without a map, but getTerrainChangeTo and
// getTerrainPolluteTo require one to be set first.
WorldMap* Tile::ms_pwmWorldMap = nullptr;

namespace
{
// A fortress and a satellite index both push these three out.
constexpr uint32_t kExclusiveOfFort = TILE_AIRFIELD | TILE_TOWER | TILE_OUTPOST;
} // namespace

Tile::Tile()
{
    init(TERRAIN_OCEAN);
}

uint32_t Tile::getTerrainBits() const { return m_dwBits & TILE_TERRAIN_BITS; }
// The player argument is ignored: the same improvements are reported whoever asks.
uint32_t Tile::getLeaderBits(int) const { return m_dwBits & TILE_LEADER_BITS; }
uint32_t Tile::getMiscBits() const { return m_dwBits & TILE_MISC_BITS; }
// The base type sits in bits 8 to 11 and the terrain in bits 12 to 15, so 0x5200 means base type 2
// under terrain 5.
int Tile::getBaseType() const { return int((getTerrainBits() >> 8) & 0xF); }
int Tile::getTerrain() const { return int((getTerrainBits() >> 12) & 0xF); }

bool Tile::isAirfield(int who) const { return (getLeaderBits(who) & TILE_AIRFIELD) != 0; }
bool Tile::isBarbCamp(int who) const { return (getLeaderBits(who) & TILE_BARB_CAMP) != 0; }
bool Tile::isFort(int who) const { return (getLeaderBits(who) & TILE_FORTRESS) != 0; }
bool Tile::isGoodyHut(int who) const { return (getLeaderBits(who) & TILE_GOODY_HUT) != 0; }
bool Tile::isIrrigation(int who) const { return (getLeaderBits(who) & TILE_IRRIGATION) != 0; }
bool Tile::isMine(int who) const { return (getLeaderBits(who) & TILE_MINE) != 0; }
bool Tile::isOutpost(int who) const { return (getLeaderBits(who) & TILE_OUTPOST) != 0; }
bool Tile::isPollution(int who) const { return (getLeaderBits(who) & TILE_POLLUTION) != 0; }
bool Tile::isRail(int who) const { return (getLeaderBits(who) & TILE_RAIL) != 0; }
bool Tile::isRoad(int who) const { return (getLeaderBits(who) & TILE_ROAD) != 0; }
bool Tile::isTower(int who) const { return (getLeaderBits(who) & TILE_TOWER) != 0; }
bool Tile::isShield() const { return (getMiscBits() & TILE_SHIELD) != 0; }
bool Tile::isStartLoc() const { return (getMiscBits() & TILE_START_LOC) != 0; }
bool Tile::isChokePoint() const { return (getMiscBits() & TILE_CHOKEPOINT) != 0; }
// The pine mark counts only on forest, as the snow mark below counts only on mountains.
bool Tile::isEvergreenForest() const { return getTerrain() == TERRAIN_FOREST && (m_dwBits & TILE_PINE) != 0; }
bool Tile::isSnowyMtn() const { return getTerrain() == TERRAIN_MOUNTAINS && (m_dwBits & TILE_SNOW) != 0; }
bool Tile::isHilly() const { return getTerrain() == TERRAIN_HILLS || getTerrain() == TERRAIN_MOUNTAINS; }
bool Tile::isWater() const
{
    const int t = getTerrain();
    // Relies on the water terrains being numbered in one run from coast to ocean; setBaseTypeOcean
    // uses the same range.
    return t >= TERRAIN_COAST && t <= TERRAIN_OCEAN;
}
bool Tile::isRiver() const { return m_byRiver != 0; }
bool Tile::isCity() const { return m_sCityIndex != -1; }
// An airfield tile can have a satellite index too, so the index alone does not make a colony.
bool Tile::isColony() const { return m_sSatelliteIndex != -1 && !isAirfield(0); }
bool Tile::isUnit() const { return m_nStackIndex != -1; }
int Tile::cityWho() const { return -1; }
int Tile::satelliteWho() const { return -1; }

uint8_t Tile::getRiver() const { return m_byRiver; }
uint8_t Tile::getTerritory() const { return m_byTerritory; }
uint8_t Tile::getWho() const { return m_byWho; }
int Tile::getGood() const { return m_nGood; }
int Tile::getStackIndex() const { return m_nStackIndex; }
uint32_t Tile::getArtVert() const { return m_dwArtVert; }
int16_t Tile::getBarbCampID() const { return m_sBarbCampID; }
int16_t Tile::getCityIndex() const { return m_sCityIndex; }
int16_t Tile::getCont() const { return m_sCont; }
int16_t Tile::getSatelliteIndex() const { return m_sSatelliteIndex; }

void Tile::setArtVert(uint32_t vert) { m_dwArtVert = vert; }
void Tile::setBarbCampID(int16_t id) { m_sBarbCampID = id; }
void Tile::setCityIndex(int16_t index) { m_sCityIndex = index; }
void Tile::setCont(int16_t cont) { m_sCont = cont; }
void Tile::setGood(int good) { m_nGood = good; }
void Tile::setStackIndex(int index) { m_nStackIndex = index; }
void Tile::setWho(uint8_t who) { m_byWho = who; }

void Tile::setSatelliteIndex(int16_t index)
{
    m_sSatelliteIndex = index;
    // A real index clears airfield, tower and outpost, so an airfield bit that goes with it has to
    // be set after this call. Setting -1 leaves the bits alone.
    if (index != -1)
    {
        m_dwBits &= ~kExclusiveOfFort;
        m_byWho = 0;
    }
}

void Tile::setTerritory(int byNewTerr)
{
    // Tested as an int, before the narrowing to a byte could wrap a bad value into range.
    GD_CHECK(( byNewTerr >= 0 ) && ( byNewTerr < MAX_PLAYERS ));
    m_byTerritory = uint8_t(byNewTerr);
}

void Tile::setBits(uint32_t mask, int, int)
{
    // New bits go in first and the rules below then remove what they displace. A mine set on an
    // irrigated tile leaves the mine alone, and a railroad brings its road along.
    m_dwBits |= mask;
    // The rules look at the mask, not the result: a mask with two exclusive bits keeps neither.
    if (mask & TILE_RAIL)
        m_dwBits |= TILE_ROAD;
    if (mask & TILE_MINE)
        m_dwBits &= ~TILE_IRRIGATION;
    if (mask & TILE_IRRIGATION)
        m_dwBits &= ~TILE_MINE;
    // Unlike the airfield, tower and outpost cases, this one also resets m_byWho.
    if (mask & TILE_FORTRESS)
    {
        m_dwBits &= ~kExclusiveOfFort;
        m_byWho = 0;
    }
    if (mask & TILE_AIRFIELD)
        m_dwBits &= ~(TILE_TOWER | TILE_OUTPOST | TILE_FORTRESS);
    if (mask & TILE_TOWER)
        m_dwBits &= ~(TILE_AIRFIELD | TILE_OUTPOST | TILE_FORTRESS);
    if (mask & TILE_OUTPOST)
        m_dwBits &= ~(TILE_AIRFIELD | TILE_TOWER | TILE_FORTRESS);
}

void Tile::clearBits(uint32_t mask, int, int)
{
    m_dwBits &= ~mask;
    // A railroad cannot outlast its road, while clearing the railroad leaves the road.
    if (mask & TILE_ROAD)
        m_dwBits &= ~TILE_RAIL;
}

void Tile::setRiver(uint8_t bits)
{
    m_byRiver |= bits;
    // Changes the terrain but not the base type, which stays desert; resetRiver turns the tile
    // back.
    if (getTerrain() == TERRAIN_DESERT)
        setTerrain(TERRAIN_FLOOD_PLAIN);
}

void Tile::clearRiver(uint8_t bits)
{
    m_byRiver &= uint8_t(~bits);
    // The marks and the flood plain go only with the last river bit: clearing 0x02 from 0x22
    // leaves 0x20, and the tile remains a river tile.
    if (m_byRiver == 0)
        resetRiver();
}

void Tile::resetRiver()
{
    m_byRiver = 0;
    m_dwBits &= ~TILE_RIVER_MARKS;
    if (getTerrain() == TERRAIN_FLOOD_PLAIN)
        setTerrain(TERRAIN_DESERT);
}

// Replaces the terrain alone, with no change to the base type and no notice to the map;
// changeTerrain does both.
void Tile::setTerrain(int eNewTerrain)
{
    GD_CHECK(eNewTerrain > TERRAIN_NONE);
    const int t = eNewTerrain == TERRAIN_BASE ? getBaseType() : eNewTerrain;
    // The mask with 0xF keeps a larger number from spilling into the bits above the terrain.
    m_dwBits = (m_dwBits & ~TILE_TERRAIN_MASK) | ((uint32_t(t) & 0xF) << 12);
}

void Tile::setBaseType(int eNewBaseType)
{
    GD_CHECK(eNewBaseType > TERRAIN_NONE);
    // A land base type can be nothing above tundra, so a value such as hills is stored as
    // grassland.
    const int t = eNewBaseType <= TERRAIN_TUNDRA ? eNewBaseType : int(TERRAIN_GRASSLAND);
    m_dwBits = (m_dwBits & ~TILE_BASE_TYPE_MASK) | (uint32_t(t) << 8);
}

// The water counterpart of setBaseType: values outside coast to ocean are moved to the nearer end,
// so a river-free land value becomes coast.
void Tile::setBaseTypeOcean(int eNewBaseType)
{
    GD_CHECK(eNewBaseType > TERRAIN_NONE);
    int t = eNewBaseType;
    if (t < TERRAIN_COAST)
        t = TERRAIN_COAST;
    else if (t > TERRAIN_OCEAN)
        t = TERRAIN_OCEAN;
    m_dwBits = (m_dwBits & ~TILE_BASE_TYPE_MASK) | (uint32_t(t) << 8);
}

void Tile::changeTerrain(int eTerrain, int x, int y)
{
    // "The base type" is resolved here so that a raw base type from a file cannot reach the table
    // below as a terrain it has no row for.
    int t = eTerrain == TERRAIN_BASE ? getBaseType() : eTerrain;
    // An unknown terrain leaves the tile untouched and the map uninformed.
    if (t < 0 || t >= NUM_TERRAINS)
        return;

    // Desert on a river tile becomes flood plain here, but the switch below still sees desert.
    // Both ways the base type ends up as desert.
    if (t == TERRAIN_DESERT && isRiver())
        setTerrain(TERRAIN_FLOOD_PLAIN);
    else
        setTerrain(t);

    switch (t)
    {
    case TERRAIN_DESERT:
    case TERRAIN_PLAINS:
    case TERRAIN_GRASSLAND:
    case TERRAIN_TUNDRA:
        setBaseType(t);
        break;
    case TERRAIN_FLOOD_PLAIN:
        setBaseType(TERRAIN_DESERT);
        break;
    case TERRAIN_HILLS:
    case TERRAIN_MOUNTAINS:
    case TERRAIN_JUNGLE:
        setBaseType(TERRAIN_GRASSLAND);
        break;
    case TERRAIN_FOREST:
    {
        // A forest keeps a plains, grassland or tundra floor; on anything else it grows on grassland.
        const int base = getBaseType();
        if (base < TERRAIN_PLAINS || base > TERRAIN_TUNDRA)
            setBaseType(TERRAIN_GRASSLAND);
        break;
    }
    // Terrains not named above get a water base type.
    default:
        setBaseTypeOcean(t);
        break;
    }

    // Comes last so that the map sees the finished tile. The pair -1, -1 means the tile has no
    // place on the map, which is how init calls this.
    if (ms_pwmWorldMap != nullptr && !(x == -1 && y == -1))
        ms_pwmWorldMap->onChangeTerrain(x, y);
}

namespace
{
// The terrain record of a tile's terrain, or NULL when the rules have none for it.
const TerrainInfo* terrainRecord(int eTerrain)
{
    void* pv = nullptr;
    const int count = Tile::ms_pwmWorldMap->scenarioData(FOURCC_TERR, eTerrain, &pv);
    // The four terrain bits can hold up to 15, which may be past the end of the rules list, so the
    // pointer is used only when the index lies within the returned count.
    if (eTerrain < 0 || eTerrain >= count)
        return nullptr;
    return static_cast<const TerrainInfo*>(pv);
}
} // namespace

// Finds what the worker job for this terrain would turn the tile into, or -1 for no change. The
// terrain's record names a job, and the job names the new terrain. A forest whose record names the
// clear forest job gets TERRAIN_BASE, which on a plains base type resolves to plains.
int Tile::getTerrainChangeTo() const
{
    GD_CHECK(ms_pwmWorldMap != NULL);
    const TerrainInfo* pTerr = terrainRecord(getTerrain());
    if (pTerr == nullptr)
        return -1;
    const int job = pTerr->getTerraformType();
    if (job <= TERRAFORM_NONE || job >= NUM_TERRAFORM)
        return -1;
    const TerrainImp& imp = ms_pwmWorldMap->getTerrainImpInfo(job);
    // Must come before the call below, which requires an initialised job.
    if (!imp.isInitialized())
        return -1;
    int to = imp.getTerrainChangeTo();
    if (to == TERRAIN_BASE)
        to = getBaseType();
    // Tested again because a base type loaded from a file can be any value from 0 to 15.
    return (to >= 0 && to < NUM_TERRAINS) ? to : -1;
}

// Works like getTerrainChangeTo, except that the terrain record names the result directly and no
// job is involved.
int Tile::getTerrainPolluteTo() const
{
    GD_CHECK(ms_pwmWorldMap != NULL);
    const TerrainInfo* pTerr = terrainRecord(getTerrain());
    if (pTerr == nullptr)
        return -1;
    int to = pTerr->getPollutionResult();
    if (to == TERRAIN_BASE)
        to = getBaseType();
    return (to >= 0 && to < NUM_TERRAINS) ? to : -1;
}

bool Tile::hasOverlay(int eOverlay) const
{
    GD_CHECK(( eOverlay > OVERLAY_NONE ) && ( eOverlay < MAX_OVERLAYS ));
    switch (eOverlay)
    {
    // Wider than isRiver: river marks in the bit word count even when no river bits are set.
    case OVERLAY_RIVER: return m_byRiver != 0 || (m_dwBits & TILE_RIVER_MARKS) != 0;
    case OVERLAY_GOODY_HUT: return isGoodyHut(0);
    case OVERLAY_BARB_CAMP: return isBarbCamp(0);
    case OVERLAY_FORTRESS: return isFort(0);
    case OVERLAY_IRRIGATION: return isIrrigation(0);
    case OVERLAY_MINE: return isMine(0);
    case OVERLAY_RAILROAD: return isRail(0);
    case OVERLAY_ROAD: return isRoad(0);
    case OVERLAY_POLLUTION: return isPollution(0);
    // After the range check, any overlay without a case of its own is answered as a start
    // location.
    default: return isStartLoc();
    }
}

namespace
{
// Maps an overlay to its single bit. A river gives 0 because it is kept in its own byte plus
// several marks, so callers must handle it apart.
uint32_t overlayBit(int eOverlay)
{
    switch (eOverlay)
    {
    case OVERLAY_GOODY_HUT: return TILE_GOODY_HUT;
    case OVERLAY_BARB_CAMP: return TILE_BARB_CAMP;
    case OVERLAY_FORTRESS: return TILE_FORTRESS;
    case OVERLAY_IRRIGATION: return TILE_IRRIGATION;
    case OVERLAY_MINE: return TILE_MINE;
    case OVERLAY_RAILROAD: return TILE_RAIL;
    case OVERLAY_ROAD: return TILE_ROAD;
    case OVERLAY_POLLUTION: return TILE_POLLUTION;
    case OVERLAY_START_LOC: return TILE_START_LOC;
    default: return 0;
    }
}
} // namespace

// Adding a river does nothing, as it has no single bit; setRiver is the way to add one.
void Tile::addOverlay(int eOverlay)
{
    const uint32_t bit = overlayBit(eOverlay);
    if (bit == 0)
        return;
    // Going through setBits applies the exclusion rules, so adding a mine removes irrigation.
    setBits(bit, -1, -1);
    if (eOverlay == OVERLAY_BARB_CAMP)
        setBarbCampID(BARB_CAMP_NEW_ID);
}

void Tile::removeOverlay(int eOverlay)
{
    if (eOverlay == OVERLAY_RIVER)
    {
        // Clears the river byte as well as the marks, and turns flood plain back into desert.
        resetRiver();
        return;
    }
    const uint32_t bit = overlayBit(eOverlay);
    if (bit != 0)
        clearBits(bit, -1, -1);
}

void Tile::init(int eTerrain)
{
    m_byRiver = 0;
    m_byTerritory = 0;
    m_nGood = -1;
    m_nStackIndex = -1;
    m_dwArtVert = 0;
    m_dwBits = 0;
    m_sBarbCampID = -1;
    m_sCityIndex = -1;
    m_sSatelliteIndex = -1;
    m_sCont = -1;
    m_byWho = 0;
    // Must follow the clearing above: with an old river byte still set, a desert tile would come
    // out as flood plain.
    changeTerrain(eTerrain, -1, -1);
}

// Writes 23 bytes of payload with the bit word unchanged. The stack index is not stored, so a
// loaded tile starts with -1.
int Tile::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeByte(m_byRiver);
    w.writeByte(m_byTerritory);
    w.writeInt(m_nGood);
    w.writeUint(m_dwArtVert);
    w.writeUint(m_dwBits);
    w.writeShort(m_sBarbCampID);
    w.writeShort(m_sCityIndex);
    w.writeShort(m_sSatelliteIndex);
    w.writeShort(m_sCont);
    w.writeByte(m_byWho);
    return w.finish();
}

namespace
{
// The TILE record's payload as this version writes it.
constexpr uint32_t kTileRecordBytes = 1 + 1 + 4 + 4 + 4 + 2 + 2 + 2 + 2 + 1;
} // namespace

// Needs all 23 bytes at p and tests nothing itself. The offsets add up the sizes of the fields
// before them: the bit word starts at 1 + 1 + 4 + 4 = 10. A change to the layout must be made
// here, in save, in the reads of load and in kTileRecordBytes.
void Tile::decodeWholeRecord(const unsigned char* p)
{
    // The fields in the order of save and of the reads in load.
    m_byRiver = p[0];
    m_byTerritory = p[1];
    m_nGood = RecordReader::intAt(p + 2);
    m_dwArtVert = RecordReader::uintAt(p + 6);
    m_dwBits = RecordReader::uintAt(p + 10);
    m_sBarbCampID = RecordReader::shortAt(p + 14);
    m_sCityIndex = RecordReader::shortAt(p + 16);
    m_sSatelliteIndex = RecordReader::shortAt(p + 18);
    m_sCont = RecordReader::shortAt(p + 20);
    m_byWho = p[22];
}

int Tile::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    // Fields the record does not hold keep a fresh ocean tile's values. A map loads tens of
    // thousands of tiles, so the tile init(TERRAIN_OCEAN) makes is made once and copied.
    static const Tile s_ocean;
    // Nearly every tile is a whole record of this length, decoded where the stream holds it.
    if (const unsigned char* p = RecordReader::takeWholeRecord(pfiFile, kTileRecordBytes))
    {
        *this = s_ocean;
        // Overwrites every stored field of the fresh tile; the stack index is what remains of it.
        decodeWholeRecord(p);
        return 0;
    }
    // A tile keeps no length counter of its own, so the reader gets a local one.
    uint32_t dwRemaining = 0;
    RecordReader r(pfiFile, dwRemaining);
    *this = s_ocean;
    // A record at least as long (a newer one) is decoded from one block too; a short one field by
    // field, each taken when the bytes left cover it.
    if (const unsigned char* p = r.takeBlock(kTileRecordBytes))
    {
        decodeWholeRecord(p);
        return r.finish();
    }
    // Reached by records shorter than 23 bytes. Fields past their end keep the ocean tile's
    // values.
    r.readByte(m_byRiver);
    r.readByte(m_byTerritory);
    r.readInt(m_nGood);
    r.readUint(m_dwArtVert);
    r.readUint(m_dwBits);
    r.readShort(m_sBarbCampID);
    r.readShort(m_sCityIndex);
    r.readShort(m_sSatelliteIndex);
    r.readShort(m_sCont);
    r.readByte(m_byWho);
    return r.finish();
}
