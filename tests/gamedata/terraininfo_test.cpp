/*
 * Checks the terrain record and its packed set of allowed goods, one bit per good, whose length in
 * the file depends on the goods count in front of it. The helpers build payloads and turn sets
 * into plain vectors of bool, so the tests can compare them with literals or a simple model. The
 * tests cover layout, adding and removing goods across byte boundaries, damaged or short input,
 * and who owns the bytes after copies, moves and borrowed sets.
 */
#include "gamedata/terraininfo.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

namespace {

// The payload of a terrain with the given count and bit bytes, every later field set.
ByteBuilder terrainPayload(int32_t nGoods, const Bytes& bits)
{
    // The bits follow the count directly, so a caller must pass as many bytes as the count needs,
    // or the later fields shift. Nine goods need two.
    ByteBuilder b;
    b.i32(nGoods).raw(bits).text("Hills", 32).text("TERR_Hills", 32);
    b.i32(1).i32(2).i32(3).i32(50).i32(2);  // bonuses, defence, movement
    b.i32(4).i32(5).i32(6);                 // resource values
    b.i32(TERRAFORM_MINE).i32(TERRAIN_BASE);
    return b;
}

// Reads the set through isGoodAllowed, so a comparison covers the goods within the count but not
// spare bits in the last byte.
std::vector<bool> bitsOf(const TerrainInfo& t)
{
    std::vector<bool> v;
    for (int g = 0; g < t.getNumGoods(); ++g)
        v.push_back(t.isGoodAllowed(g));
    return v;
}

TerrainInfo terrainWithBits(const std::vector<bool>& bits)
{
    TerrainInfo t;
    // The count comes first: setting it clears the set, and setGoodAllowed needs the good to lie
    // within it.
    t.setNumGoods(int(bits.size()), true);
    for (size_t g = 0; g < bits.size(); ++g)
        t.setGoodAllowed(int(g), bits[g]);
    return t;
}

}  // namespace

TEST(TerrainInfo, DefaultRecordIs112BytesWithNoGoodsAndNoJob)
{
    TerrainInfo t;
    ByteBuilder expected;
    // 4 + 64 + 20 + 12 + 8 = 108, as a terrain without goods stores no bit bytes.
    expected.i32(0).zeros(64).zeros(20).zeros(12).i32(-1).i32(-1);
    ASSERT_EQ(expected.size(), 108u);
    EXPECT_EQ(savedBytes(t), expected.record());
    EXPECT_EQ(t.getTerraformType(), TERRAFORM_NONE);
    EXPECT_EQ(t.getPollutionResult(), TERRAIN_NONE);
    EXPECT_EQ(t.getGoodsAllowed(), nullptr);
}

TEST(TerrainInfo, BitBytesFollowTheGoodsCount)
{
    // Goods are packed eight to a byte and rounded up, so 9 goods take two bytes and the payload
    // is 108 + 2 = 110.
    for (auto [nGoods, nPayload] : {std::pair{1, 109}, {8, 109}, {9, 110}, {16, 110}, {17, 111}}) {
        TerrainInfo t;
        t.setNumGoods(nGoods, true);
        const Bytes b = savedBytes(t);
        EXPECT_EQ(i32At(b, 0), nPayload) << nGoods << " goods";
        EXPECT_EQ(i32At(b, 4), nGoods);
    }
}

TEST(TerrainInfo, FullRecordRoundTripsIncludingMeaninglessTopBits)
{
    // Good 8 is bit 0 of the second byte, so seven of the bits in 0xFF belong to no good. They
    // must still come back unchanged when saved.
    expectFaithfulRecord<TerrainInfo>(terrainPayload(9, {0xA5, 0xFF}));
    expectFaithfulRecord<TerrainInfo>(terrainPayload(0, {}));

    TerrainInfo t;
    ASSERT_EQ(loadFrom(t, terrainPayload(9, {0xA5, 0x01}).record()), 0);
    EXPECT_STREQ(t.getName(), "Hills");
    EXPECT_STREQ(t.getLexKey(), "TERR_Hills");
    EXPECT_EQ(t.getBonusFood(), 1);
    EXPECT_EQ(t.getBonusShields(), 2);
    EXPECT_EQ(t.getBonusCommerce(), 3);
    EXPECT_EQ(t.getDefenceBonus(), 50);
    EXPECT_EQ(t.getMovementCost(), 2);
    EXPECT_EQ(t.getResourceValue(RESOURCE_FOOD), 4);
    EXPECT_EQ(t.getResourceValue(RESOURCE_COMMERCE), 6);
    EXPECT_EQ(t.getTerraformType(), TERRAFORM_MINE);
    EXPECT_EQ(t.getPollutionResult(), TERRAIN_BASE);
    // 0xA5 is 10100101 in binary; read from the low bit up it allows goods 0, 2, 5 and 7. The 0x01
    // behind it allows good 8.
    EXPECT_EQ(bitsOf(t), (std::vector<bool>{1, 0, 1, 0, 0, 1, 0, 1, 1}));
    EXPECT_FALSE(t.isGoodsBorrowed());
}

TEST(TerrainInfo, AddGoodAcrossAByteBoundary)
{
    TerrainInfo t;
    t.setNumGoods(8, true);
    for (int g : {0, 2, 5, 7})
        t.setGoodAllowed(g, true);
    t.addGood(true);
    ASSERT_EQ(t.getNumGoods(), 9);
    EXPECT_EQ(t.getGoodsAllowed()[0], 0xA5);
    EXPECT_EQ(t.getGoodsAllowed()[1], 0x01);
}

TEST(TerrainInfo, RemoveGoodMovesTheGoodsAboveDown)
{
    TerrainInfo t = terrainWithBits({1, 1, 0, 1});
    const unsigned char* pbySet = t.getGoodsAllowed();
    t.remGood(2);
    EXPECT_EQ(bitsOf(t), (std::vector<bool>{1, 1, 1}));
    EXPECT_EQ(t.getGoodsAllowed(), pbySet);  // same byte count: moved in place
    EXPECT_EQ(t.getGoodsAllowed()[0], 0x07); // and the vacated bit is cleared

    TerrainInfo one = terrainWithBits({1});
    one.remGood(0);
    EXPECT_EQ(one.getNumGoods(), 0);
    EXPECT_EQ(one.getGoodsAllowed(), nullptr);
}

TEST(TerrainInfo, AddAndRemoveAgreeWithAPlainModel)
{
    // The counts lie on and around byte boundaries, and removal is tried at the front, middle and
    // end, because bits have to move from one byte into the one before.
    for (int n : {7, 8, 9, 16, 17}) {
        for (int nRemove : {0, n / 2, n - 1}) {
            SCOPED_TRACE(testing::Message() << n << " goods, removing " << nRemove);
            std::vector<bool> model;
            TerrainInfo t;
            for (int g = 0; g < n; ++g) {
                const bool b = (g * 7 + n) % 3 == 0;
                model.push_back(b);
                t.addGood(b);
            }
            EXPECT_EQ(bitsOf(t), model);
            model.erase(model.begin() + nRemove);
            t.remGood(nRemove);
            EXPECT_EQ(bitsOf(t), model);
            model.push_back(true);
            t.addGood(true);
            EXPECT_EQ(bitsOf(t), model);
            // The saved bytes hold no stray bits above the count.
            const Bytes b = savedBytes(t);
            const int nLast = t.getNumGoods() - 1;
            // Byte 8 is the first bit byte, after the length and the count. With nine goods nLast
            // is 8, so byte 9 is shifted right by one and its upper seven bits must be zero.
            EXPECT_EQ(b.at(8 + nLast / 8) >> (nLast % 8 + 1), 0);
        }
    }
}

TEST(TerrainInfo, ResizingClearsEveryBit)
{
    TerrainInfo t = terrainWithBits({1, 1, 1});
    t.resetAllowedGoods(true);
    EXPECT_EQ(bitsOf(t), (std::vector<bool>{1, 1, 1}));
    t.setNumGoods(5, true);
    EXPECT_EQ(bitsOf(t), (std::vector<bool>(5, false)));
}

TEST(TerrainInfo, BitsThatDoNotFitLeaveAnAllClearSet)
{
    // Count 16, but only one byte of the two is there: the bits are not read, the byte stays.
    ByteBuilder b;
    b.i32(16).u8(0xFF);
    TerrainInfo t;
    MemFile f(b.record());
    EXPECT_EQ(t.load(f), 0);
    EXPECT_EQ(f.tell(), 9);
    EXPECT_EQ(bitsOf(t), (std::vector<bool>(16, false)));
}

TEST(TerrainInfo, ShortRecordKeepsTheLaterDefaults)
{
    ByteBuilder b;
    b.i32(0).text("Desert", 32).text("", 32).i32(1).i32(0).i32(0).i32(0).i32(1);  // ends after movement
    TerrainInfo t;
    EXPECT_EQ(loadFrom(t, b.record()), 0);
    EXPECT_STREQ(t.getName(), "Desert");
    EXPECT_EQ(t.getMovementCost(), 1);
    EXPECT_EQ(t.getResourceValue(RESOURCE_SHIELDS), 0);
    EXPECT_EQ(t.getTerraformType(), TERRAFORM_NONE);
    EXPECT_EQ(t.getPollutionResult(), TERRAIN_NONE);
}

TEST(TerrainInfo, HostileCountsLoadAsNoGoods)
{
    // A negative count, and one whose bits could never be in the record: both read as 0 and only
    // the count is consumed, so the fields behind it still load.
    for (int32_t nCount : {-1, -100000, 0x7FFFFFFF}) {
        // 0x7FFFFFFF goods would need 268435456 bytes of bits, far more than the record holds.
        SCOPED_TRACE(nCount);
        TerrainInfo t;
        EXPECT_EQ(loadFrom(t, terrainPayload(nCount, {}).record()), 0);
        EXPECT_EQ(t.getNumGoods(), 0);
        EXPECT_EQ(t.getGoodsAllowed(), nullptr);
        EXPECT_STREQ(t.getName(), "Hills");
        EXPECT_EQ(t.getPollutionResult(), TERRAIN_BASE);
    }
}

TEST(TerrainInfo, StreamEndingInsideTheRecordIsReported)
{
    const Bytes whole = terrainPayload(9, {0x03, 0x00}).record();
    // The length still promises 110 bytes, but the stream ends after 40, inside the name, which
    // would run from byte 10 to 41. The count and the bits were read before that and stay in the
    // object.
    const Bytes cut(whole.begin(), whole.begin() + 40);
    TerrainInfo t;
    EXPECT_NE(loadFrom(t, cut), 0);
    EXPECT_EQ(t.getNumGoods(), 9);
    EXPECT_TRUE(t.isGoodAllowed(1));
}

TEST(TerrainInfo, TextWithoutTerminatorStaysWithinItsField)
{
    ByteBuilder b;
    b.i32(0).text(std::string(32, 'x'), 32).text("key", 32);
    TerrainInfo t;
    EXPECT_EQ(loadFrom(t, b.record()), 0);
    // The name fills all 32 bytes, so getName cannot rely on a zero in the record to end the
    // string.
    EXPECT_EQ(std::string(t.getName()), std::string(32, 'x'));
    EXPECT_EQ(savedBytes(t).at(4 + 4 + 31), 'x');  // the bytes stay as read
}

TEST(TerrainInfo, CopiesOwnTheirSet)
{
    TerrainInfo src = terrainWithBits({1, 0, 1});
    src.setName("Jungle");
    TerrainInfo copy(src);
    TerrainInfo assigned;
    assigned = src;
    for (TerrainInfo* p : {&copy, &assigned}) {
        EXPECT_NE(p->getGoodsAllowed(), src.getGoodsAllowed());
        EXPECT_FALSE(p->isGoodsBorrowed());
        EXPECT_EQ(bitsOf(*p), bitsOf(src));
        EXPECT_STREQ(p->getName(), "Jungle");
    }
    // The source changes after the copies were made; a shared set would show the change in copy.
    src.setGoodAllowed(1, true);
    src.remGood(0);
    EXPECT_EQ(bitsOf(copy), (std::vector<bool>{1, 0, 1}));

    // Source and target are the same object here, so an assignment that dropped its set before
    // copying would lose the bits.
    TerrainInfo& self = assigned;
    assigned = self;
    EXPECT_EQ(bitsOf(assigned), (std::vector<bool>{1, 0, 1}));

    TerrainInfo moved(std::move(assigned));
    EXPECT_EQ(bitsOf(moved), (std::vector<bool>{1, 0, 1}));
    // The count leaves with the bytes, so the moved-from terrain reads as having no goods.
    EXPECT_EQ(assigned.getNumGoods(), 0);
}

TEST(TerrainInfo, ABorrowedEmptySetIsNeverFreedAndSavesWhole)
{
    // The borrowed mark exists in the interface, but nothing can point a record at another's
    // bytes; such a record acts as if no good were allowed and copies become owned.
    TerrainInfo t;
    t.setNumGoods(9, false);
    EXPECT_TRUE(t.isGoodsBorrowed());
    EXPECT_EQ(t.getGoodsAllowed(), nullptr);
    // No bytes are held, yet the record must carry two for nine goods, 108 + 2, because a load
    // works out their number from the count.
    const Bytes b = savedBytes(t);
    EXPECT_EQ(i32At(b, 0), 110);  // count and both bytes of bits

    TerrainInfo copy(t);
    EXPECT_FALSE(copy.isGoodsBorrowed());
    EXPECT_EQ(bitsOf(copy), std::vector<bool>(9, false));

    // addGood turns the borrowed set into an owned one: the nine earlier goods read as clear and
    // the new one is good 9.
    t.addGood(true);
    EXPECT_FALSE(t.isGoodsBorrowed());
    EXPECT_EQ(bitsOf(t), (std::vector<bool>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(TerrainInfoDeathTest, OutOfRangeGoodsAreFatal)
{
    TerrainInfo t;
    t.setNumGoods(3, true);
    EXPECT_DEATH(t.isGoodAllowed(3), "nGood < m_nNumGoods");
    EXPECT_DEATH(t.isGoodAllowed(-1), "nGood >= 0");
    EXPECT_DEATH(t.setNumGoods(-1, true), "nNumGoods >= 0");
    EXPECT_DEATH(t.setResourceValue(BasicResource(-1), 0), "eBasicResource >= 0");
}
