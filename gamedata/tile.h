#pragma once
// One cell of the world map: terrain and base type, rivers, improvements and markers, good,
// territory, continent number and the art vertex the painter draws at its north corner.
#include <cstdint>
#include <cstdio>

#include "gamedata/mapconstants.h"

class WorldMap;

enum EOverlayTypes : int32_t
{
    OVERLAY_NONE = -1,
    OVERLAY_RIVER = 0,
    OVERLAY_GOODY_HUT,
    OVERLAY_BARB_CAMP,
    OVERLAY_FORTRESS,
    OVERLAY_IRRIGATION,
    OVERLAY_MINE,
    OVERLAY_RAILROAD,
    OVERLAY_ROAD,
    OVERLAY_POLLUTION,
    OVERLAY_START_LOC,
    MAX_OVERLAYS
};

// The bit word of a tile.
enum : uint32_t
{
    TILE_ROAD = 0x00000001,
    TILE_RAIL = 0x00000002,
    TILE_MINE = 0x00000004,
    TILE_IRRIGATION = 0x00000008,
    TILE_FORTRESS = 0x00000010,
    TILE_GOODY_HUT = 0x00000020,
    TILE_POLLUTION = 0x00000040,
    TILE_BARB_CAMP = 0x00000080,
    TILE_BASE_TYPE_MASK = 0x00000F00,
    TILE_TERRAIN_MASK = 0x0000F000,
    TILE_SHIELD = 0x00010000,
    TILE_START_LOC = 0x00080000,
    TILE_SNOW = 0x00100000,
    TILE_PINE = 0x00200000,
    TILE_FIXED = 0x00400000, // set by a brush: the terrain fix-up changes the neighbours instead
    TILE_CHOKEPOINT = 0x00800000,
    TILE_RIVER_MARK_N = 0x01000000,
    TILE_RIVER_MARK_W = 0x02000000,
    TILE_RIVER_MARK_E = 0x04000000,
    TILE_RIVER_MARK_S = 0x08000000,
    TILE_RIVER_MARKS = 0x0F000000,
    TILE_AIRFIELD = 0x20000000,
    TILE_TOWER = 0x40000000,
    TILE_OUTPOST = 0x80000000,

    TILE_LEADER_BITS = 0xE00000FF,
    TILE_TERRAIN_BITS = 0x0000FF00,
    TILE_MISC_BITS = 0x1FFF0000,
};

// River byte: bit 2d+1 a river along edge d (NE, SE, SW, NW), bit 2d a river through the corner
// towards direction d (N, E, S, W).
enum : uint8_t
{
    RIVER_N = 0x01,
    RIVER_NE = 0x02,
    RIVER_E = 0x04,
    RIVER_SE = 0x08,
    RIVER_S = 0x10,
    RIVER_SW = 0x20,
    RIVER_W = 0x40,
    RIVER_NW = 0x80,
};

// Camp id a newly placed barbarian camp gets.
constexpr int16_t BARB_CAMP_NEW_ID = 75;

class Tile
{
public:
    Tile();
    virtual ~Tile() = default;

    // The map every tile reports to and asks for rules records: the last WorldMap constructed.
    static WorldMap* ms_pwmWorldMap;

    virtual uint32_t getTerrainBits() const;
    virtual void setBaseType(int eNewBaseType);
    virtual void setBaseTypeOcean(int eNewBaseType);
    virtual void setTerrain(int eNewTerrain);
    virtual bool isAirfield(int who = 0) const;
    virtual bool isBarbCamp(int who = 0) const;
    virtual bool isChokePoint() const;
    virtual bool isEvergreenForest() const;
    virtual bool isFort(int who = 0) const;
    virtual bool isGoodyHut(int who = 0) const;
    virtual bool isHilly() const;
    virtual bool isIrrigation(int who = 0) const;
    virtual bool isMine(int who = 0) const;
    virtual bool isOutpost(int who = 0) const;
    virtual bool isPollution(int who = 0) const;
    virtual bool isRail(int who = 0) const;
    virtual bool isRiver() const;
    virtual bool isRoad(int who = 0) const;
    virtual bool isShield() const;
    virtual bool isSnowyMtn() const;
    virtual bool isStartLoc() const;
    virtual bool isTower(int who = 0) const;
    virtual bool isWater() const;
    virtual uint8_t getRiver() const;
    virtual uint8_t getTerritory() const;
    virtual uint8_t getWho() const;
    virtual int getGood() const;
    virtual int getStackIndex() const;
    virtual uint32_t getArtVert() const;
    virtual uint32_t getLeaderBits(int who = 0) const;
    virtual uint32_t getMiscBits() const;
    virtual int16_t getBarbCampID() const;
    virtual int16_t getCityIndex() const;
    virtual int16_t getCont() const;
    virtual int16_t getSatelliteIndex() const;
    virtual int getBaseType() const;
    virtual int getTerrain() const;
    virtual void clearBits(uint32_t mask, int x = -1, int y = -1);
    virtual void clearRiver(uint8_t bits);
    virtual void resetRiver();
    virtual void setArtVert(uint32_t vert);
    virtual void setBarbCampID(int16_t id);
    virtual void setBits(uint32_t mask, int x = -1, int y = -1);
    virtual void setCityIndex(int16_t index);
    virtual void setCont(int16_t cont);
    virtual void setGood(int good);
    virtual void setRiver(uint8_t bits);
    virtual void setSatelliteIndex(int16_t index);
    virtual void setStackIndex(int index);
    virtual void setTerritory(int byNewTerr);
    virtual void setWho(uint8_t who);
    virtual bool hasOverlay(int eOverlay) const;
    virtual bool isCity() const;
    virtual bool isColony() const;
    virtual bool isUnit() const;
    virtual int cityWho() const;
    virtual int satelliteWho() const;
    // The terrain a worker job turns this tile into, or -1 for none (also when the rules give no
    // usable answer: no terrain record, or a job outside the table).
    virtual int getTerrainChangeTo() const;
    // The terrain pollution turns this tile into, or -1 for none.
    virtual int getTerrainPolluteTo() const;
    virtual void addOverlay(int eOverlay);
    // The terrain change of every editing and generating path. (x, y) are the tile's own map
    // coordinates, reported to the map; (-1, -1) reports nothing.
    virtual void changeTerrain(int eTerrain, int x, int y);
    virtual void init(int eTerrain);
    virtual void removeOverlay(int eOverlay);

    // The TILE record. load stores the fields as read (no setter side effects), so every consumer
    // must tolerate raw values such as a terrain nibble of 12..15.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

private:
    // The record's fields from a payload that holds them all.
    void decodeWholeRecord(const unsigned char* p);

    uint8_t m_byRiver;
    uint8_t m_byTerritory;
    int32_t m_nGood;
    int32_t m_nStackIndex;
    uint32_t m_dwArtVert;
    uint32_t m_dwBits;
    int16_t m_sBarbCampID;
    int16_t m_sCityIndex;
    int16_t m_sSatelliteIndex;
    int16_t m_sCont;
    uint8_t m_byWho;
};
