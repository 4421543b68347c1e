/*
 * Sets, queries and serialises one unit type's rules record. The constructor runs ProtoInit, so an
 * object starts from a full set of defaults, which callers then change through the setters or
 * replace with load. The setters defined here check their arguments with GD_CHECK before storing
 * them. Abilities, plans and races are bit words: the add methods set one bit and the matching
 * queries shift it back down. save and load go through the same fields in the same order, and that
 * order is the file layout.
 */
#include "gamedata/proto.h"

#include "gamedata/check.h"

// This is the whole body of the constructor, so a new numeric member that gets no line here starts
// out indeterminate.
void Proto::ProtoInit()
{
    m_dwDataLength = 0;
    m_bZoneOfControl = FALSE;
    m_szName.set("New Proto");
    m_szLexKey.set("");
    m_nBombardStrength = 0;
    m_nBombardRange = 0;
    m_nTransportCapacity = 0;
    m_nShieldCost = 0;
    m_nDefence = 0;
    m_nIconIndex = 0;
    m_nAttack = 0;
    m_nOperationalRange = 0;
    m_nPopulationCost = 0;
    m_nRateOfFire = 0;
    m_nMovement = 1;
    m_nTechPreq = TECH_NONE;
    m_nUpgradeTo = -1;
    // Unused slots hold GOOD_NONE rather than 0, because requiresResource accepts 0 as a real
    // good.
    for (int32_t& n : m_anResource)
        n = GOOD_NONE;
    m_dwAbilities = 0;
    m_dwPlans = 0;
    // With no bit set, raceCanBuild answers false for every race until addRace, setRaces or load
    // fills the word.
    m_dwRaces = 0;
    m_dwOrders = DEFAULT_ORDERS;
    m_dwAirMissions = 0;
    m_eTriad = TRIAD_LAND;
    m_nMirroredUnitIndex = -1;
    m_nHitPointBonus = 0;
}

// GOOD_NONE is refused as an argument because it would match an unused slot and give true for a
// unit that needs nothing.
bool Proto::requiresResource(int iGood) const
{
    GD_CHECK(iGood > GOOD_NONE);
    for (int i = 0; i < PRTO_RESOURCE_PREQS_NUM; ++i)
        if (m_anResource[i] == iGood)
            return true;
    return false;
}

void Proto::setName(const char* pszName)
{
    GD_CHECK(pszName != NULL);
    m_szName.set(pszName);
}

void Proto::setLexKey(const char* pszKey)
{
    GD_CHECK(pszKey != NULL);
    m_szLexKey.set(pszKey);
}

void Proto::setIconIndex(int nIndex)
{
    GD_CHECK(nIndex >= 0);
    m_nIconIndex = nIndex;
}

void Proto::setTechPreq(int nPreq)
{
    GD_CHECK(nPreq >= TECH_NONE);
    m_nTechPreq = nPreq;
}

int Proto::getResource(int nIndex) const
{
    GD_CHECK(( nIndex >= 0 ) && ( nIndex < PRTO_RESOURCE_PREQS_NUM ));
    return m_anResource[nIndex];
}

// Slots are independent: unused ones may lie between used ones, since requiresResource looks at
// all three.
void Proto::setResource(int nIndex, int nResource)
{
    GD_CHECK(( nIndex >= 0 ) && ( nIndex < PRTO_RESOURCE_PREQS_NUM ));
    GD_CHECK(nResource >= GOOD_NONE);
    m_anResource[nIndex] = nResource;
}

// Bits are only added here; clearing one takes setAbilities. UNIT_ABILITY_BLITZ is 2, so it ORs in
// 1u << 2 = 4. The highest ability is 28, which fits the 32-bit word.
void Proto::addAbility(UnitAbilityTypes eAbility)
{
    GD_CHECK(( eAbility >= 0 ) && ( eAbility < NUM_UNIT_ABILITIES ));
    m_dwAbilities |= 1u << eAbility;
}

bool Proto::hasAbility(UnitAbilityTypes eAbility) const
{
    GD_CHECK(( eAbility >= 0 ) && ( eAbility < NUM_UNIT_ABILITIES ));
    return (m_dwAbilities >> eAbility) & 1u;
}

void Proto::addPlan(PlanTypes ePlan)
{
    GD_CHECK(( ePlan >= 0 ) && ( ePlan < NUM_PLANS ));
    m_dwPlans |= 1u << ePlan;
}

bool Proto::hasPlan(PlanTypes ePlan) const
{
    GD_CHECK(( ePlan >= 0 ) && ( ePlan < NUM_PLANS ));
    return (m_dwPlans >> ePlan) & 1u;
}

// A race of 32 or more is dropped without notice, as shifting a 32-bit value that far is
// undefined. Race 31 sets the top bit, 0x80000000.
void Proto::addRace(int nRace)
{
    GD_CHECK(nRace >= 0);
    if (nRace < RACE_BITS)
        m_dwRaces |= 1u << nRace;
}

// The bound comes first so that && skips the shift for races without a bit; for those the answer
// is false.
bool Proto::raceCanBuild(int nRace) const
{
    GD_CHECK(nRace >= 0);
    return nRace < RACE_BITS && ((m_dwRaces >> nRace) & 1u);
}

void Proto::setTriad(TriadType eTriad)
{
    GD_CHECK(( eTriad >= 0 ) && ( eTriad < NUM_TRIAD ));
    m_eTriad = eTriad;
}

void Proto::setMirroredUnitIndex(int nIndex)
{
    GD_CHECK(nIndex >= -1);
    m_nMirroredUnitIndex = nIndex;
}

int Proto::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeBool(m_bZoneOfControl);
    w.writeText(m_szName);
    w.writeText(m_szLexKey);
    w.writeInt(m_nBombardStrength);
    w.writeInt(m_nBombardRange);
    w.writeInt(m_nTransportCapacity);
    w.writeInt(m_nShieldCost);
    w.writeInt(m_nDefence);
    w.writeInt(m_nIconIndex);
    w.writeInt(m_nAttack);
    w.writeInt(m_nOperationalRange);
    w.writeInt(m_nPopulationCost);
    w.writeInt(m_nRateOfFire);
    w.writeInt(m_nMovement);
    w.writeInt(m_nTechPreq);
    w.writeInt(m_nUpgradeTo);
    w.writeIntArray(m_anResource, PRTO_RESOURCE_PREQS_NUM);
    w.writeUint(m_dwAbilities);
    w.writeUint(m_dwPlans);
    w.writeUint(m_dwRaces);
    w.writeUint(m_dwOrders);
    w.writeUint(m_dwAirMissions);
    w.writeEnum(m_eTriad);
    w.writeInt(m_nMirroredUnitIndex);
    w.writeInt(m_nHitPointBonus);
    return w.finish();
}

// Each read must stay at the position of its counterpart in save: swapping two integers here would
// still read without error but exchange their values.
int Proto::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    r.readBool(m_bZoneOfControl);
    r.readText(m_szName);
    r.readText(m_szLexKey);
    r.readInt(m_nBombardStrength);
    r.readInt(m_nBombardRange);
    r.readInt(m_nTransportCapacity);
    r.readInt(m_nShieldCost);
    r.readInt(m_nDefence);
    r.readInt(m_nIconIndex);
    r.readInt(m_nAttack);
    r.readInt(m_nOperationalRange);
    r.readInt(m_nPopulationCost);
    r.readInt(m_nRateOfFire);
    r.readInt(m_nMovement);
    r.readInt(m_nTechPreq);
    r.readInt(m_nUpgradeTo);
    r.readIntArray(m_anResource, PRTO_RESOURCE_PREQS_NUM);
    r.readUint(m_dwAbilities);
    r.readUint(m_dwPlans);
    r.readUint(m_dwRaces);
    r.readUint(m_dwOrders);
    r.readUint(m_dwAirMissions);
    r.readEnum(m_eTriad);
    r.readInt(m_nMirroredUnitIndex);
    r.readInt(m_nHitPointBonus);
    return r.finish();
}
