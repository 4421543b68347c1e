/*
 * Checks the saved form of a Proto record and its accessors. Expected bytes are built by hand in
 * field order, then either compared with what save writes or fed to load through a temporary
 * stream and read back with the getters. protoPayload holds the fields alone; record() puts the
 * four-byte length in front.
 */
#include "gamedata/proto.h"

#include <gtest/gtest.h>

#include "tests/gamedata/record_builder.h"
#include "tests/gamedata/record_checks.h"

namespace {

ByteBuilder protoPayload()
{
    ByteBuilder b;
    b.i32(1).text("Cavalry", 32).text("PRTO_Cavalry", 32);
    // Position decides the meaning: 70 is the shield cost, then come defence 3, icon 12 and attack
    // 6; the later 3 is the movement and 20 the tech.
    for (int n : {0, 0, 0, 70, 3, 12, 6, 0, 1, 0, 3, 20, -1})  // bombard .. upgrade
        b.i32(n);
    b.i32(-1).i32(5).i32(-1);                          // resources
    // Abilities (bits 2 and 18), plans, races (bits 0 and 31), orders and air missions, in that
    // order.
    b.u32(0x40004).u32(0x1).u32(0x80000001).u32(0x1FFFFFF).u32(0x4001);
    b.i32(TRIAD_LAND).i32(-1).i32(-5);
    return b;
}

}  // namespace

TEST(Proto, DefaultRecordIs168Bytes)
{
    Proto p;
    ByteBuilder expected;
    expected.i32(0).text("New Proto", 32).zeros(32);
    for (int i = 0; i < 10; ++i)
        expected.i32(0);
    expected.i32(1).i32(-1).i32(-1).i32(-1).i32(-1).i32(-1);
    expected.u32(0).u32(0).u32(0).u32(0x1F).u32(0).i32(0).i32(-1).i32(0);
    // 68 bytes of zone and texts plus 24 four-byte numbers: 68 + 96 = 164.
    ASSERT_EQ(expected.size(), 164u);
    EXPECT_EQ(savedBytes(p), expected.record());
}

TEST(Proto, FullRecordRoundTrips)
{
    expectFaithfulRecord<Proto>(protoPayload());
    Proto p;
    ASSERT_EQ(loadFrom(p, protoPayload().record()), 0);
    EXPECT_EQ(p.getZoneOfControl(), 1);
    EXPECT_STREQ(p.getName(), "Cavalry");
    EXPECT_EQ(p.getShieldCost(), 70);
    EXPECT_EQ(p.getDefence(), 3);
    EXPECT_EQ(p.getIconIndex(), 12);
    EXPECT_EQ(p.getAttack(), 6);
    EXPECT_EQ(p.getMovement(), 3);
    EXPECT_EQ(p.getTechPreq(), 20);
    EXPECT_EQ(p.getUpgradeTo(), -1);
    EXPECT_EQ(p.getResource(1), 5);
    EXPECT_TRUE(p.hasAbility(UNIT_ABILITY_BLITZ));
    EXPECT_TRUE(p.hasAbility(UNIT_ABILITY_ARMY));
    EXPECT_TRUE(p.raceCanBuild(31));
    EXPECT_EQ(p.getOrders(), 0x1FFFFFFu);
    EXPECT_EQ(p.getAirMissions(), 0x4001u);
    EXPECT_EQ(p.getHitPointBonus(), -5);
}

TEST(Proto, RecordEndingAfterMovementKeepsTheLaterDefaults)
{
    ByteBuilder b;
    b.i32(0).text("Scout", 32).text("", 32);
    for (int i = 0; i < 10; ++i)
        b.i32(2);
    // The payload stops after 4 + 64 + 40 + 4 = 112 bytes, so the later fields keep what the
    // constructor gave them.
    b.i32(4);  // movement
    Proto p;
    EXPECT_EQ(loadFrom(p, b.record()), 0);
    EXPECT_EQ(p.getMovement(), 4);
    EXPECT_EQ(p.getTechPreq(), -1);
    EXPECT_EQ(p.getUpgradeTo(), -1);
    for (int i = 0; i < PRTO_RESOURCE_PREQS_NUM; ++i)
        EXPECT_EQ(p.getResource(i), -1);
    EXPECT_EQ(p.getOrders(), 0x1Fu);
    EXPECT_EQ(p.getMirroredUnitIndex(), -1);
}

TEST(Proto, BitAccessors)
{
    Proto p;
    p.addAbility(UnitAbilityTypes(18));
    EXPECT_EQ(p.getAbilities(), 0x40000u);
    EXPECT_TRUE(p.hasAbility(UnitAbilityTypes(18)));
    p.addPlan(PLAN_NAVAL_MISSILE_TRANSPORT);
    EXPECT_EQ(p.getPlans(), 1u << 17);
    // Race numbers beyond the word's 32 bits are neither stored nor reported.
    p.addRace(32);
    // A shift count that wrapped at 32 would turn 40 into bit 8, which the zero check would catch.
    p.addRace(40);
    EXPECT_EQ(p.getRaces(), 0u);
    EXPECT_FALSE(p.raceCanBuild(32));
    p.addRace(3);
    EXPECT_TRUE(p.raceCanBuild(3));

    p.setResource(2, 4);
    EXPECT_TRUE(p.requiresResource(4));
    // Slots 0 and 1 still hold -1, which must not pass for good 0.
    EXPECT_FALSE(p.requiresResource(0));
}

TEST(ProtoDeathTest, OutOfRangeArgumentsAreFatal)
{
    Proto p;
    // EXPECT_DEATH runs each call in a child process, so p is unchanged for the next one.
    EXPECT_DEATH(p.requiresResource(-1), "iGood > GOOD_NONE");
    EXPECT_DEATH(p.addAbility(UnitAbilityTypes(-1)), "eAbility >= 0");
    EXPECT_DEATH(p.addAbility(NUM_UNIT_ABILITIES), "eAbility < NUM_UNIT_ABILITIES");
    EXPECT_DEATH(p.addPlan(PlanTypes(-3)), "ePlan >= 0");
    EXPECT_DEATH(p.setTriad(TriadType(-1)), "eTriad >= 0");
}
