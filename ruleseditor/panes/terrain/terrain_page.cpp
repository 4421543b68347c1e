/*
 * Moves a terrain's values between its record and the page's mirror members, and keeps the indexes
 * held by terrains in step with other lists. ShowRecord fills the mirrors from a record and
 * StoreRecord writes them back; DoDataExchange carries them to and from the controls, so an edit
 * has to pass through both the exchange and StoreRecord to reach a record. SettleGoods fits all
 * goods sets to the goods list at once, while OnPageQuery follows single additions and deletions.
 * Mirrors that hold indexes need the same care as the records, or a later store would write old
 * numbers back.
 */
#include "ruleseditor/panes/terrain/terrain_page.h"

#include <algorithm>
#include <vector>

#include "gamedata/mapconstants.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/sheet/record_renumber.h"

namespace {
constexpr UINT IDS_DEFAULT_TERRAIN_TYPES = 11028;
}

void CPropPageTerrain::LoadDefaultTerrainTypes()
{
    m_records.RemoveAll();
    AppendDefaultRecords(IDS_DEFAULT_TERRAIN_TYPES);
}

// The worker-job mirror holds a job and the pollution mirror a pop-up entry, so "none" is
// TERRAFORM_NONE in one and 0 in the other.
void CPropPageTerrain::ResetMirrors()
{
    for (int& n : m_anResources)
        n = 0;
    m_nBonusFood = m_nBonusShields = m_nBonusCommerce = 0;
    m_nMovementCost = m_nDefenceBonus = 0;
    m_nWorkerJob = TERRAFORM_NONE;
    m_nPollutionEntry = 0;
    m_strLexKey.Empty();
    m_anSelectedGoods.RemoveAll();
}

void CPropPageTerrain::ResizeGoods(TerrainInfo& terrain, int nGoods)
{
    if (nGoods < 0 || terrain.getNumGoods() == nGoods)
        return;
    // Going from 5 goods to 3 keeps bits 0 to 2 and drops 3 and 4; going from 3 to 5 keeps all
    // three.
    const int nKept = std::min(terrain.getNumGoods(), nGoods);
    std::vector<bool> abAllowed(size_t(nKept), false);
    if (terrain.getGoodsAllowed() != nullptr)
        for (int g = 0; g < nKept; ++g)
            abAllowed[size_t(g)] = terrain.isGoodAllowed(g);
    // The kept bits are read out before this call and set again after it, so they do not depend on
    // what resizing does to the old set. Only true bits are written back; new goods start as not
    // allowed.
    terrain.setNumGoods(nGoods, true);
    for (int g = 0; g < nKept; ++g)
        if (abAllowed[size_t(g)])
            terrain.setGoodAllowed(g, true);
}

void CPropPageTerrain::SettleGoods(bool bShrink)
{
    const int nGoods = QueryCount(FOURCC_GOOD);
    // A negative count is no usable answer: every set and the selection stay as they are. A count
    // of 0 is valid and goes on.
    if (nGoods < 0)
        return;
    for (int i = 0; i < m_records.GetSize(); ++i)
    {
        TerrainInfo& terrain = m_records.ElementAt(i);
        if (terrain.getNumGoods() < nGoods || (bShrink && terrain.getNumGoods() > nGoods))
            ResizeGoods(terrain, nGoods);
    }
    // The selection mirror holds rows of the goods list.
    for (int k = m_anSelectedGoods.GetSize() - 1; k >= 0; --k)
        if (m_anSelectedGoods.GetAt(k) >= nGoods)
            m_anSelectedGoods.RemoveAt(k);
}

// Entry 0 is "None", so a terrain index is shifted up by one. With 12 terrains, result 0 gives
// entry 1, result 11 gives entry 12 and TERRAIN_BASE gives 13. TERRAIN_BASE is tested first, so
// that it reaches the last entry whatever the number of terrains; other results outside the list
// show as "None".
int CPropPageTerrain::PollutionEntryFromResult(int nResult, int nTerrains)
{
    if (nResult == TERRAIN_BASE)
        return nTerrains + 1;
    if (nResult < 0 || nResult >= nTerrains)
        return 0;
    return nResult + 1;
}

// Undoes PollutionEntryFromResult and must be given the same terrain count: entry 13 is
// TERRAIN_BASE with 12 terrains but an ordinary terrain, index 12, once there are more.
int CPropPageTerrain::PollutionResultFromEntry(int nEntry, int nTerrains)
{
    if (nEntry == nTerrains + 1)
        return TERRAIN_BASE;
    if (nEntry <= 0 || nEntry > nTerrains)
        return TERRAIN_NONE;
    // A list longer than the map's terrain types has no pollution result beyond them.
    return nEntry - 1 <= TERRAIN_BASE ? nEntry - 1 : TERRAIN_NONE;
}

BOOL CPropPageTerrain::StoreRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    TerrainInfo& terrain = m_records.ElementAt(i);
    for (int r = 0; r < NUM_RESOURCES; ++r)
        terrain.setResourceValue(static_cast<BasicResource>(r), range(m_anResources[r], kMinYield, kMaxYield));
    terrain.setBonusFood(range(m_nBonusFood, kMinYield, kMaxYield));
    terrain.setBonusShields(range(m_nBonusShields, kMinYield, kMaxYield));
    terrain.setBonusCommerce(range(m_nBonusCommerce, kMinYield, kMaxYield));
    terrain.setMovementCost(range(m_nMovementCost, kMinMovement, kMaxMovement));
    terrain.setDefenceBonus(range(m_nDefenceBonus, kMinDefence, kMaxDefence));
    // A job outside the enumeration is not written, so the record keeps the one it had.
    if (m_nWorkerJob >= TERRAFORM_NONE && m_nWorkerJob < NUM_TERRAFORM)
        terrain.setTerraformType(static_cast<TerraformTypes>(m_nWorkerJob));
    terrain.setPollutionResult(
        static_cast<TerrainTypes>(PollutionResultFromEntry(m_nPollutionEntry, m_records.GetSize())));
    terrain.setLexKey(m_strLexKey);
    if (terrain.getNumGoods() > 0)
    {
        // The selection lists only allowed goods, so all bits are cleared first; otherwise a good
        // that was deselected would stay allowed.
        terrain.resetAllowedGoods(false);
        for (int k = 0; k < m_anSelectedGoods.GetSize(); ++k)
        {
            const int g = m_anSelectedGoods.GetAt(k);
            if (g >= 0 && g < terrain.getNumGoods())
                terrain.setGoodAllowed(g, true);
        }
    }
    return TRUE;
}

// Fills the mirrors only and leaves the controls alone. A bad index returns before m_nCurrentIndex
// or any mirror changes.
BOOL CPropPageTerrain::ShowRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    m_nCurrentIndex = i;
    const TerrainInfo& terrain = m_records.GetAt(i);
    for (int r = 0; r < NUM_RESOURCES; ++r)
        m_anResources[r] = terrain.getResourceValue(static_cast<BasicResource>(r));
    m_nBonusFood = terrain.getBonusFood();
    m_nBonusShields = terrain.getBonusShields();
    m_nBonusCommerce = terrain.getBonusCommerce();
    m_nMovementCost = terrain.getMovementCost();
    m_nDefenceBonus = terrain.getDefenceBonus();
    m_nWorkerJob = terrain.getTerraformType();
    m_nPollutionEntry = PollutionEntryFromResult(terrain.getPollutionResult(), m_records.GetSize());
    m_strLexKey = terrain.getLexKey();
    m_anSelectedGoods.RemoveAll();
    // Walking the goods upwards keeps the selection in ascending order.
    if (terrain.getGoodsAllowed() != nullptr)
        for (int g = 0; g < terrain.getNumGoods(); ++g)
            if (terrain.isGoodAllowed(g))
                m_anSelectedGoods.Add(g);
    return TRUE;
}

LRESULT CPropPageTerrain::OnPageQuery(UINT nMessage, CMessageData& data)
{
    if (nMessage == SIBMSG_RECORDADDED && data.GetFourCC() == FOURCC_GOOD)
    {
        // The new good is allowed on no terrain until someone selects it.
        for (int i = 0; i < m_records.GetSize(); ++i)
            m_records.ElementAt(i).addGood(false);
        return 0;
    }
    if (nMessage != SIBMSG_RECORDDELETED)
        return 0;
    const int nDeleted = data.GetIndex();
    if (nDeleted < 0)
        return 0;
    switch (data.GetFourCC())
    {
    case FOURCC_GOOD:
        // Runs from the end because RemoveAt moves later items down. Deleting good 5 from the
        // selection 2, 5, 7 turns 7 into 6, removes 5 and leaves 2, giving 2, 6.
        for (int k = m_anSelectedGoods.GetSize() - 1; k >= 0; --k)
        {
            int& g = m_anSelectedGoods.ElementAt(k);
            if (g == nDeleted)
                m_anSelectedGoods.RemoveAt(k);
            else if (g > nDeleted)
                --g;
        }
        for (int i = 0; i < m_records.GetSize(); ++i)
        {
            TerrainInfo& terrain = m_records.ElementAt(i);
            // A set that does not reach the good has nothing to lose.
            if (nDeleted < terrain.getNumGoods())
                terrain.remGood(nDeleted);
        }
        break;
    case FOURCC_TFRM:
        // The mirror is renumbered along with the records, since StoreRecord would otherwise put
        // the old job number back into the shown terrain.
        m_nWorkerJob = RenumberReference(m_nWorkerJob, nDeleted);
        for (int i = 0; i < m_records.GetSize(); ++i)
        {
            TerrainInfo& terrain = m_records.ElementAt(i);
            const int nJob = terrain.getTerraformType();
            const int nNew = RenumberReference(nJob, nDeleted);
            // A stored value at or past NUM_TERRAFORM names no job in the enumeration and is left
            // untouched.
            if (nNew != nJob && nJob < NUM_TERRAFORM)
                terrain.setTerraformType(static_cast<TerraformTypes>(nNew));
        }
        break;
    case FOURCC_TERR:
        // The base terrain is no record: it is never renumbered.
        for (int i = 0; i < m_records.GetSize(); ++i)
        {
            TerrainInfo& terrain = m_records.ElementAt(i);
            const int nResult = terrain.getPollutionResult();
            const int nNew = RenumberReference(nResult, nDeleted);
            if (nResult < TERRAIN_BASE && nNew != nResult)
                terrain.setPollutionResult(static_cast<TerrainTypes>(nNew));
        }
        break;
    default:
        break;
    }
    return 0;
}
