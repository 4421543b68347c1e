// The unit types' section: one own record per unit type with its lowest plan, one copy per further
// plan at the end; loading merges the copies back. The plan rules and the 2.11 fix-up.
#include <gtest/gtest.h>

#include <cstdio>

#include "ruleseditor/panes/units/unit_plans.h"
#include "tests/ruleseditor/rules_test_support.h"
#include "tests/support/alert_script.h"

namespace
{

Proto Unit(const char* name, uint32_t dwPlans, TriadType eClass = TRIAD_LAND)
{
    Proto unit;
    unit.setName(name);
    unit.setPlans(dwPlans);
    unit.setTriad(eClass);
    return unit;
}

// A record's bytes as Proto::save writes them (length word and payload).
std::string RecordBytes(const Proto& record)
{
    FILE* pFile = std::tmpfile();
    EXPECT_EQ(record.save(pFile), 0);
    std::string bytes(static_cast<size_t>(std::ftell(pFile)), '\0');
    std::rewind(pFile);
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), pFile), bytes.size());
    std::fclose(pFile);
    return bytes;
}

// The same record cut to its first nPayload payload bytes.
std::string ShortRecordBytes(const Proto& record, uint32_t nPayload)
{
    std::string payload = RecordBytes(record).substr(4, nPayload);
    return ByteBuilder().u32(nPayload).str() + payload;
}

struct SRecordSeen
{
    std::string name;
    uint32_t plans;
    int mirrored;
};

std::vector<SRecordSeen> Seen(const std::vector<Proto>& records)
{
    std::vector<SRecordSeen> seen;
    for (const Proto& r : records)
        seen.push_back({r.getName(), r.getPlans(), r.getMirroredUnitIndex()});
    return seen;
}

TEST(UnitSectionTest, SeveralPlansAreWrittenAsOwnRecordsThenCopiesAndMergeBack)
{
    RulesDocument doc;
    CPropPageUnits& page = doc.sheet().m_pageUnits;
    for (const Proto& unit : {Unit("A", 0x3), Unit("B", 0), Unit("C", 0x18)})
        page.GetRecords().Add(const_cast<Proto&>(unit));

    const std::string saved = doc.save(CScenarioChunk::SUBCHUNK_PRTO);
    ASSERT_EQ(ListSections(saved).size(), 1u);
    EXPECT_EQ(ListSections(saved)[0].count, 5);

    std::vector<const Proto*> units;
    for (int i = 0; i < page.GetRecords().GetSize(); ++i)
        units.push_back(&page.GetRecords()[i]);
    const std::vector<SRecordSeen> records = Seen(UnitSectionRecords(units));
    ASSERT_EQ(records.size(), 5u);
    const SRecordSeen expected[] = {{"A", 0x1, -1}, {"B", 0, -1}, {"C", 0x8, -1}, {"A", 0x2, 0}, {"C", 0x10, 2}};
    for (size_t k = 0; k < 5; ++k)
    {
        EXPECT_EQ(records[k].name, expected[k].name) << k;
        EXPECT_EQ(records[k].plans, expected[k].plans) << k;
        EXPECT_EQ(records[k].mirrored, expected[k].mirrored) << k;
    }

    RulesDocument other;
    ASSERT_EQ(other.load(saved), SECTIONLOAD_END);
    const auto& loaded = other.sheet().m_pageUnits.GetRecords();
    ASSERT_EQ(loaded.GetSize(), 3);
    EXPECT_EQ(loaded[0].getPlans(), 0x3u);
    EXPECT_EQ(loaded[1].getPlans(), 0u);
    EXPECT_EQ(loaded[2].getPlans(), 0x18u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(loaded[i].getMirroredUnitIndex(), -1);
    EXPECT_EQ(other.save(CScenarioChunk::SUBCHUNK_PRTO), saved);
}

// A plan word with bits above the defined plans only still writes its unit type once, and the
// count counts every record written; with defined plans too, the high bits stay on the own record.
TEST(UnitSectionTest, PlanBitsAboveTheDefinedOnesNeverLoseTheUnitType)
{
    RulesDocument doc;
    for (const Proto& unit : {Unit("High", 0x40000), Unit("Mixed", 0x80005)})
        doc.sheet().m_pageUnits.GetRecords().Add(const_cast<Proto&>(unit));
    const std::string saved = doc.save(CScenarioChunk::SUBCHUNK_PRTO);
    EXPECT_EQ(ListSections(saved)[0].count, 3);

    RulesDocument other;
    ASSERT_EQ(other.load(saved), SECTIONLOAD_END);
    const auto& loaded = other.sheet().m_pageUnits.GetRecords();
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_EQ(loaded[0].getPlans(), 0x40000u);
    EXPECT_EQ(loaded[1].getPlans(), 0x80005u);
}

// Every record starts from the defaults: a short record after a copy is a unit type of its own,
// with the default values for what it lacks, not the copy's mirrored index.
TEST(UnitSectionTest, AShortRecordInheritsNothingFromTheRecordBeforeIt)
{
    Proto a = Unit("A", 0x1);
    a.setMovement(7);
    Proto copy = Unit("A", 0x2);
    copy.setMovement(7);
    copy.setMirroredUnitIndex(0);
    const Proto b = Unit("B", 0);
    // Zone of control, name and Lex key only.
    const std::string bytes =
        ByteBuilder().header("PRTO", 3).str() + RecordBytes(a) + RecordBytes(copy) + ShortRecordBytes(b, 4 + 32 + 32);

    RulesDocument doc;
    ASSERT_EQ(doc.load(bytes), SECTIONLOAD_END);
    const auto& loaded = doc.sheet().m_pageUnits.GetRecords();
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_EQ(loaded[0].getPlans(), 0x3u);
    EXPECT_STREQ(loaded[1].getName(), "B");
    EXPECT_EQ(loaded[1].getMovement(), 1);
    EXPECT_EQ(loaded[1].getMirroredUnitIndex(), -1);
}

// A copy must name an own record read before it; one that does not changes nothing.
TEST(UnitSectionTest, ACopyNamingNoEarlierUnitTypeIsDropped)
{
    struct SCase
    {
        int mirrored;
        const char* why;
    };
    for (const SCase& c : {SCase{1, "itself not yet read"}, SCase{5, "past the list"}, SCase{-7, "negative"}})
    {
        Proto copy = Unit("X", 0x4);
        copy.setMirroredUnitIndex(0);
        std::string copyBytes = RecordBytes(copy);
        // The mirrored index is the payload's last word but one.
        const size_t at = copyBytes.size() - 8;
        const std::string index = ByteBuilder().i32(c.mirrored).str();
        copyBytes.replace(at, 4, index);

        const std::string bytes = ByteBuilder().header("PRTO", 2).str() + RecordBytes(Unit("A", 0x1)) + copyBytes;
        RulesDocument doc;
        ASSERT_EQ(doc.load(bytes), SECTIONLOAD_END) << c.why;
        const auto& loaded = doc.sheet().m_pageUnits.GetRecords();
        ASSERT_EQ(loaded.GetSize(), 1) << c.why;
        EXPECT_EQ(loaded[0].getPlans(), 0x1u) << c.why;
        EXPECT_EQ(doc.sheet().m_pageUnits.GetDroppedPlanCopies(), 1) << c.why;
    }
}

// A section whose records stop before its count refuses the file instead of half-loading it.
TEST(UnitSectionTest, ASectionEndingInsideItsRecordsIsRefused)
{
    const std::string one = RecordBytes(Unit("A", 0x1));
    RulesDocument doc;
    EXPECT_EQ(doc.load(ByteBuilder().header("PRTO", 2).str() + one + one.substr(0, 20)), SECTIONLOAD_CORRUPT);
    EXPECT_EQ(doc.load(ByteBuilder().header("PRTO", 3).str() + one), SECTIONLOAD_CORRUPT);
}

// Files before 2.11 lack the derived air-mission bits; a file of 2.11 or later has them as saved.
TEST(UnitSectionTest, TheDerivedActionBitsAreSetForFilesBefore211Only)
{
    Proto worker = Unit("Worker", 0);
    worker.setOrders(0x1F | UNIT_ACTION_BUILD_ROAD);
    worker.setAirMissions(0);
    RulesDocument doc;
    doc.sheet().m_pageUnits.GetRecords().Add(worker);
    const std::string saved = doc.save(CScenarioChunk::SUBCHUNK_PRTO);

    struct SCase
    {
        unsigned major, minor;
        uint32_t air;
    };
    for (const SCase& c : {SCase{2, 10, (1u << 7) | (1u << 8) | (1u << 10)}, SCase{2, 11, 0}, SCase{2, 12, 0},
                           SCase{3, 8, 0}})
    {
        RulesDocument other;
        ASSERT_EQ(other.load(saved, c.major, c.minor), SECTIONLOAD_END);
        EXPECT_EQ(other.sheet().m_pageUnits.GetRecords()[0].getAirMissions(), c.air) << c.major << "." << c.minor;
    }
}

TEST(UnitPlansTest, DerivedBitsFollowTheirActionsAndKeepWhatIsSet)
{
    EXPECT_EQ(DeriveAirMissionBits(UNIT_ACTION_BUILD_COLONY, 0), 1u << 7);
    EXPECT_EQ(DeriveAirMissionBits(UNIT_ACTION_AUTOMATE, 0), (1u << 15) | (1u << 16));
    EXPECT_EQ(DeriveAirMissionBits(UNIT_ACTION_BOMBARD, UNIT_AIR_BOMBING | UNIT_AIR_PRECISION_BOMBING),
              UNIT_AIR_BOMBING | UNIT_AIR_PRECISION_BOMBING | (1u << 6) | (1u << 17) | (1u << 18));
    EXPECT_EQ(DeriveAirMissionBits(0, 1u << 12), 1u << 12);
}

// Each plan's rule, with a unit type that has just what the rule needs and one that lacks one part.
TEST(UnitPlansTest, EachPlanIsAllowedByItsClassAndItsRule)
{
    struct SCase
    {
        PlanTypes plan;
        TriadType triad;
        int attack, defence, bombard, range, fire, opRange;
        uint32_t abilities, actions, air;
        uint32_t lacking;  // actions or ability bits whose absence refuses the plan (0: see the values)
    };
    const uint32_t ab = 1;
    const SCase cases[] = {
        {PLAN_OFFENCE, TRIAD_LAND, 1, 1, 0, 0, 0, 0, 0, UNIT_ACTION_LOAD, 0, 0},
        {PLAN_DEFENCE, TRIAD_LAND, 1, 1, 0, 0, 0, 0, 0, UNIT_ACTION_LOAD, 0, 0},
        {PLAN_ARTILLERY, TRIAD_LAND, 0, 0, 1, 1, 0, 0, 0, UNIT_ACTION_BOMBARD, 0, 0},
        {PLAN_EXPLORE, TRIAD_LAND, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {PLAN_ARMY, TRIAD_LAND, 0, 0, 0, 0, 0, 0, ab << UNIT_ABILITY_ARMY, UNIT_ACTION_LOAD, 0, 0},
        {PLAN_CRUISE_MISSILE, TRIAD_LAND, 0, 0, 1, 1, 1, 0, ab << UNIT_ABILITY_CRUISE_MISSILE, UNIT_ACTION_BOMBARD, 0, 0},
        {PLAN_AIR_BOMBARD, TRIAD_AIR, 0, 0, 1, 0, 0, 1, 0, 0, UNIT_AIR_PRECISION_BOMBING, 0},
        {PLAN_AIR_DEFENCE, TRIAD_AIR, 1, 0, 0, 0, 0, 1, 0, 0, UNIT_AIR_INTERCEPTION, 0},
        {PLAN_NAVAL_POWER, TRIAD_SEA, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {PLAN_AIR_TRANSPORT, TRIAD_AIR, 0, 0, 0, 0, 0, 1, 0, UNIT_ACTION_AIRDROP | UNIT_ACTION_UNLOAD, 0, 0},
        {PLAN_NAVAL_TRANSPORT, TRIAD_SEA, 0, 0, 0, 0, 0, 0, 0, UNIT_ACTION_UNLOAD, 0, 0},
        {PLAN_NAVAL_CARRIER, TRIAD_SEA, 0, 0, 0, 0, 0, 0, ab << UNIT_ABILITY_TRANSPORTS_ONLY_AIRCRAFT, UNIT_ACTION_UNLOAD, 0, 0},
        {PLAN_TERRAFORM, TRIAD_LAND, 0, 0, 0, 0, 0, 0, 0, 0x7FF4000u, 0, 0},
        {PLAN_SETTLE, TRIAD_LAND, 0, 0, 0, 0, 0, 0, 0, UNIT_ACTION_LOAD | UNIT_ACTION_BUILD_CITY | UNIT_ACTION_JOIN_CITY, 0, 0},
        {PLAN_LEADER, TRIAD_LAND, 0, 0, 0, 0, 0, 0, 0, UNIT_ACTION_BUILD_ARMY | UNIT_ACTION_FINISH_IMPROVEMENT, 0, 0},
        {PLAN_TACTICAL_NUKE, TRIAD_LAND, 0, 0, 0, 1, 0, 0,
         (ab << UNIT_ABILITY_NUCLEAR_WEAPON) | (ab << UNIT_ABILITY_TACTICAL_MISSILE), UNIT_ACTION_BOMBARD, 0, 0},
        {PLAN_ICBM, TRIAD_LAND, 0, 0, 0, 0, 0, 0,
         (ab << UNIT_ABILITY_NUCLEAR_WEAPON) | (ab << UNIT_ABILITY_INFINITE_RANGE), UNIT_ACTION_BOMBARD, 0, 0},
        {PLAN_NAVAL_MISSILE_TRANSPORT, TRIAD_SEA, 0, 0, 0, 0, 0, 0,
         ab << UNIT_ABILITY_TRANSPORTS_ONLY_TACTICAL_MISSILES, UNIT_ACTION_UNLOAD, 0, 0},
    };
    for (const SCase& c : cases)
    {
        Proto unit;
        unit.setTriad(c.triad);
        unit.setAttack(c.attack);
        unit.setDefence(c.defence);
        unit.setBombardStrength(c.bombard);
        unit.setBombardRange(c.range);
        unit.setRateOfFire(c.fire);
        unit.setOperationalRange(c.opRange);
        unit.setAbilities(c.abilities);
        unit.setOrders(c.actions);
        unit.setAirMissions(c.air);
        EXPECT_TRUE(CanUnitPlan(c.plan, unit)) << c.plan;
        EXPECT_EQ(UnitPlanClass(c.plan), c.triad) << c.plan;
        EXPECT_TRUE(AllowedUnitPlans(unit) & (1u << c.plan)) << c.plan;
        // In another class the plan is never allowed.
        unit.setTriad(static_cast<TriadType>((c.triad + 1) % NUM_TRIAD));
        EXPECT_FALSE(AllowedUnitPlans(unit) & (1u << c.plan)) << c.plan;
        unit.setTriad(c.triad);
        // Take away each action bit the rule reads: the plan goes (explore reads none).
        for (uint32_t bit = 1; bit != 0 && c.actions != 0; bit <<= 1)
            if (c.actions & bit)
            {
                unit.setOrders(c.actions & ~bit);
                EXPECT_FALSE(CanUnitPlan(c.plan, unit)) << c.plan << " without action " << bit;
            }
        unit.setOrders(c.actions);
        if (c.abilities != 0)
        {
            unit.setAbilities(0);
            EXPECT_FALSE(CanUnitPlan(c.plan, unit)) << c.plan << " without its abilities";
        }
    }
    // Defence 0 drops offence, defence and naval power; Immobile drops exploring; artillery refuses
    // cruise missiles.
    Proto unit;
    unit.setAttack(3);
    unit.setDefence(0);
    unit.setOrders(UNIT_ACTION_LOAD);
    EXPECT_FALSE(CanUnitPlan(PLAN_OFFENCE, unit));
    EXPECT_FALSE(CanUnitPlan(PLAN_DEFENCE, unit));
    EXPECT_FALSE(CanUnitPlan(PLAN_NAVAL_POWER, unit));
    unit.setAbilities(1u << UNIT_ABILITY_IMMOBILE);
    EXPECT_FALSE(CanUnitPlan(PLAN_EXPLORE, unit));
    unit.setAbilities(1u << UNIT_ABILITY_CRUISE_MISSILE);
    unit.setOrders(UNIT_ACTION_BOMBARD);
    unit.setBombardStrength(1);
    unit.setBombardRange(1);
    EXPECT_FALSE(CanUnitPlan(PLAN_ARTILLERY, unit));
}

}  // namespace
