#pragma once
// Constants shared by the map code and the rules records: terrain and worker-job numbers,
// the player limit and the four-character codes of record types and file sections.
#include <cstdint>

enum TerrainTypes : int32_t
{
    TERRAIN_NONE = -1,
    TERRAIN_DESERT = 0,
    TERRAIN_PLAINS,
    TERRAIN_GRASSLAND,
    TERRAIN_TUNDRA,
    TERRAIN_FLOOD_PLAIN,
    TERRAIN_HILLS,
    TERRAIN_MOUNTAINS,
    TERRAIN_FOREST,
    TERRAIN_JUNGLE,
    TERRAIN_COAST,
    TERRAIN_SEA,
    TERRAIN_OCEAN,
    NUM_TERRAINS,
    // In a worker-job or pollution result: "whatever the tile's base type is".
    TERRAIN_BASE = NUM_TERRAINS
};

enum TerraformTypes : int32_t
{
    TERRAFORM_NONE = -1,
    TERRAFORM_MINE = 0,
    TERRAFORM_IRRIGATION,
    TERRAFORM_FORTRESS,
    TERRAFORM_ROAD,
    TERRAFORM_RAILROAD,
    TERRAFORM_PLANT_FOREST,
    TERRAFORM_CLEAR_FOREST,
    TERRAFORM_CLEAR_JUNGLE,
    TERRAFORM_CLEAN_POLLUTION,
    NUM_TERRAFORM
};

constexpr int MAX_PLAYERS = 32;

// A code is the 32-bit number whose bytes, least significant first, spell it, so a tag read
// from a file as a little-endian integer equals it.
constexpr uint32_t makeFourCC(const char (&s)[5])
{
    return uint32_t(uint8_t(s[0])) | (uint32_t(uint8_t(s[1])) << 8) | (uint32_t(uint8_t(s[2])) << 16) |
           (uint32_t(uint8_t(s[3])) << 24);
}

constexpr uint32_t FOURCC_BLDG = makeFourCC("BLDG");
constexpr uint32_t FOURCC_TECH = makeFourCC("TECH");
constexpr uint32_t FOURCC_PRTO = makeFourCC("PRTO");
constexpr uint32_t FOURCC_TERR = makeFourCC("TERR");
constexpr uint32_t FOURCC_GOOD = makeFourCC("GOOD");
constexpr uint32_t FOURCC_WSIZ = makeFourCC("WSIZ");
constexpr uint32_t FOURCC_VERS = makeFourCC("VER#");
constexpr uint32_t FOURCC_GAME = makeFourCC("GAME");
constexpr uint32_t FOURCC_LEAD = makeFourCC("LEAD");
constexpr uint32_t FOURCC_WCHR = makeFourCC("WCHR");
constexpr uint32_t FOURCC_WMAP = makeFourCC("WMAP");
constexpr uint32_t FOURCC_TILE = makeFourCC("TILE");
constexpr uint32_t FOURCC_CONT = makeFourCC("CONT");
// The rest of the rules record types, and the world's terrain-improvement entries.
constexpr uint32_t FOURCC_CTZN = makeFourCC("CTZN");
constexpr uint32_t FOURCC_CULT = makeFourCC("CULT");
constexpr uint32_t FOURCC_DIFF = makeFourCC("DIFF");
constexpr uint32_t FOURCC_ERAS = makeFourCC("ERAS");
constexpr uint32_t FOURCC_ESPN = makeFourCC("ESPN");
constexpr uint32_t FOURCC_EXPR = makeFourCC("EXPR");
constexpr uint32_t FOURCC_GOVT = makeFourCC("GOVT");
constexpr uint32_t FOURCC_RULE = makeFourCC("RULE");
constexpr uint32_t FOURCC_RACE = makeFourCC("RACE");
constexpr uint32_t FOURCC_TFRM = makeFourCC("TFRM");
constexpr uint32_t FOURCC_TIMP = makeFourCC("TIMP");
// The player sections that nothing writes or reads.
constexpr uint32_t FOURCC_CITY = makeFourCC("CITY");
constexpr uint32_t FOURCC_UNIT = makeFourCC("UNIT");

static_assert(FOURCC_GOOD == 0x444F4F47u, "four-character codes are little-endian");
