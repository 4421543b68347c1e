/*
 * Checks the values and conventions that the parts of a document rely on when they message each
 * other: how a message block packs record code, data and index, what numbers the message IDs have,
 * and how a section request keeps a word of flags per part. A block is filled by SetData and
 * answered through the pointer it carries. The numbers are compared as literals, so renumbering a
 * constant fails here.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "editor/document/message_data.h"
#include "editor/document/scenario_chunk.h"
#include "editor/document/sibling_messages.h"
#include "framework/core/afx_string.h"

TEST(MessageData, ANewBlockConcernsNoRecord)
{
    CMessageData msg;
    EXPECT_EQ(msg.GetFourCC(), FOURCC_NULL);
    EXPECT_EQ(FOURCC_NULL, 0x4C4C554Eu);  // "NULL" read as a little-endian word
    EXPECT_EQ(msg.GetIndex(), -1);
    EXPECT_EQ(msg.GetDataParm(), 0);
    EXPECT_EQ(msg.GetDataPtr<int>(), nullptr);
}

TEST(MessageData, SetDataTakesTheDataBeforeTheIndex)
{
    CMessageData msg;
    // The data comes before the index, and since both are plain integers here, swapped arguments
    // would compile and go unnoticed without this check.
    msg.SetData(FOURCC_PRTO, 2, 17);
    EXPECT_EQ(msg.GetFourCC(), FOURCC_PRTO);
    EXPECT_EQ(msg.GetIndex(), 17);
    EXPECT_EQ(msg.GetDataParm(), 2);

    // Leaving out the index resets it to -1; the 17 of the previous call must not survive when a
    // block is reused.
    msg.SetData(FOURCC_GOOD, 0);
    EXPECT_EQ(msg.GetIndex(), -1);
}

TEST(MessageData, TheDataWordCarriesAWholePointerForTheAnswer)
{
    static_assert(sizeof(LPARAM) >= sizeof(void*));
    int nCount = -1;
    CString strUser;
    void* pRecord = nullptr;

    CMessageData msg;
    msg.SetData(FOURCC_VERS, &nCount);
    *msg.GetDataPtr<int>() = 1;
    EXPECT_EQ(nCount, 1);

    msg.SetData(FOURCC_GOOD, &strUser, 3);
    *msg.GetDataPtr<CString>() = "Musketman";
    EXPECT_EQ(strUser, "Musketman");

    // Here the answer is itself an address, so the data word has to give back the address of the
    // pointer variable unchanged.
    msg.SetData(FOURCC_VERS, &pRecord, 0);
    EXPECT_EQ(reinterpret_cast<void**>(msg.GetDataParm()), &pRecord);
}

TEST(SiblingMessages, IdsKeepTheirNumbers)
{
    const struct
    {
        unsigned int id;
        unsigned int expected;
    } cases[] = {
        {SIBMSG_SETNUMPLAYERS, 0x8007},      {SIBMSG_VALIDATEGOODS, 0x8009},
        {SIBMSG_UNITCLASSCHANGED, 0x8018},   {SIBMSG_SETNUMPARTTYPES, 0x801A},
        {SIBMSG_RECORDADDED, 0x800E},        {SIBMSG_RECORDDELETED, 0x801B},
        {SIBMSG_GETICONS, 0x801C},           {SIBMSG_GETCOUNT, 0x8021},
        {SIBMSG_GETDEFAULT, 0x8022},         {SIBMSG_GETDATA, 0x8023},
        {SIBMSG_FINDUNITUSER, 0x8025},       {SHEETMSG_HASCUSTOMPLAYERDATA, 0x8001},
        {SHEETMSG_PREPAREUNDO, 0x8004},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.id, c.expected);
}

TEST(ScenarioChunk, TypesAndModifiedBits)
{
    // A flag is 1 shifted left by its type number: the version part is type 4, so its flag is 1 <<
    // 4 = 16.
    EXPECT_EQ(CScenarioChunk::CHUNK_RULES, 0);
    EXPECT_EQ(CScenarioChunk::CHUNK_WORLD, 1);
    EXPECT_EQ(CScenarioChunk::CHUNK_PLAYERS, 2);
    EXPECT_EQ(CScenarioChunk::CHUNK_VERSION, 4);
    EXPECT_EQ(CScenarioChunk::MAX_CHUNK_TYPES, 5);
    EXPECT_EQ(CScenarioChunk::CHUNKFLAG_RULES, 1);
    EXPECT_EQ(CScenarioChunk::CHUNKFLAG_WORLD, 2);
    EXPECT_EQ(CScenarioChunk::CHUNKFLAG_PLAYERS, 4);
    EXPECT_EQ(CScenarioChunk::CHUNKFLAG_VERSION, 16);
    // The sections that the file's table gives out of line.
    EXPECT_EQ(CScenarioChunk::SUBCHUNK_TFRM, 0x4000u);
    EXPECT_EQ(CScenarioChunk::SUBCHUNK_TERR, 0x2000u);
    EXPECT_EQ(CScenarioChunk::SUBCHUNK_UNIT, 0x10u);
}

TEST(ScenarioChunk, EachPartHasAWordOfItsOwn)
{
    CScenarioChunk chunk;
    for (int t = 0; t < CScenarioChunk::MAX_CHUNK_TYPES; ++t)
        EXPECT_EQ(chunk.getSubChunkFlags(static_cast<CScenarioChunk::EChunkTypes>(t)), 0u);

    chunk.setSubChunkFlags(CScenarioChunk::CHUNK_WORLD, CScenarioChunk::SUBCHUNK_TILE);
    // The highest bit shows that a word keeps all 32 bits.
    chunk.setSubChunkFlags(CScenarioChunk::CHUNK_VERSION, 0x80000000u);
    EXPECT_EQ(chunk.getSubChunkFlags(CScenarioChunk::CHUNK_RULES), 0u);
    // Only the TILE bit was set, yet asking for SUBCHUNK_ALL succeeds: the test is for some common
    // bit, not for all of them.
    EXPECT_TRUE(chunk.hasSubChunkFlags(CScenarioChunk::CHUNK_WORLD, CScenarioChunk::SUBCHUNK_ALL));
    EXPECT_FALSE(chunk.hasSubChunkFlags(CScenarioChunk::CHUNK_WORLD, CScenarioChunk::SUBCHUNK_CONT));
    EXPECT_EQ(chunk.getSubChunkFlags(CScenarioChunk::CHUNK_VERSION), 0x80000000u);

    // The default rules request: the rules sections alone.
    const CScenarioChunk rulesOnly(CScenarioChunk::SUBCHUNK_ALL);
    // One constructor argument fills the rules word and leaves the other parts at zero.
    EXPECT_EQ(rulesOnly.getSubChunkFlags(CScenarioChunk::CHUNK_RULES), 0xFFFFFFFFu);
    EXPECT_EQ(rulesOnly.getSubChunkFlags(CScenarioChunk::CHUNK_PLAYERS), 0u);

    chunk.setAll(CScenarioChunk::SUBCHUNK_ALL);
    EXPECT_EQ(chunk, CScenarioChunk(~0u, ~0u, ~0u, ~0u, ~0u));
    chunk.setAll(0);
    EXPECT_EQ(chunk, CScenarioChunk());
}

TEST(ScenarioChunkDeathTest, ATypeOutsideThePartsStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CScenarioChunk chunk;
    EXPECT_DEATH(chunk.setSubChunkFlags(CScenarioChunk::MAX_CHUNK_TYPES, 1),
                 "Check failed: eChunkType < MAX_CHUNK_TYPES, file ScenarioChunk, function setSubChunkFlags");
    // The lower end is checked as well: -1 must stop the program and not reach a word before the
    // first.
    EXPECT_DEATH(chunk.getSubChunkFlags(static_cast<CScenarioChunk::EChunkTypes>(-1)),
                 "eChunkType < MAX_CHUNK_TYPES.*getSubChunkFlags");
}
