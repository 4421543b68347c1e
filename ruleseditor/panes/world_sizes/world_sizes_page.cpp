/*
 * Moves world size records between the page's list and its mirror members, which the pane's
 * controls edit. ShowRecord copies a record out as it is and makes it current; StoreRecord brings
 * each mirror into its range on the way back. Both refuse an index outside the list before they
 * touch anything.
 */
#include "ruleseditor/panes/world_sizes/world_sizes_page.h"

#include "ruleseditor/pages/rules_range.h"

namespace {
constexpr UINT IDS_DEFAULT_WORLD_SIZES = 11033;
}

// The list is emptied first, so loading the defaults again replaces the records instead of adding
// to them.
void CPropPageWorldSize::LoadDefaultWorldSizes()
{
    m_records.RemoveAll();
    AppendDefaultRecords(IDS_DEFAULT_WORLD_SIZES);
}

void CPropPageWorldSize::ResetMirrors()
{
    m_nWidth = m_nHeight = m_nNumPlayers = m_nDistance = m_nNumCities = m_nTechRate = 0;
}

int CPropPageWorldSize::StoredSide(int nSide)
{
    // Clamping comes first, then the lowest bit is cleared: 101 gives 100, 300 gives 256 and 5
    // gives 16. As the lower limit is even, rounding down cannot fall below it.
    return range(nSide, kMinSide, kMaxSide) & ~1;
}

// Only the record gets the corrected values; the mirrors keep what was typed until ShowRecord
// reads the record back.
BOOL CPropPageWorldSize::StoreRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    WorldSize& size = m_records.ElementAt(i);
    size.setWidth(StoredSide(m_nWidth));
    size.setHeight(StoredSide(m_nHeight));
    size.setNumPlayers(range(m_nNumPlayers, kMinPlayers, kMaxPlayers));
    size.setMinStartDistance(range(m_nDistance, kMinDistance, kMaxDistance));
    size.setNumCities(range(m_nNumCities, kMinCities, kMaxCities));
    size.setTechRate(range(m_nTechRate, kMinTechRate, kMaxTechRate));
    return TRUE;
}

BOOL CPropPageWorldSize::ShowRecord(int i)
{
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    m_nCurrentIndex = i;
    const WorldSize& size = m_records.GetAt(i);
    // No clamping here: a width of 300 read from a file shows as 300 and becomes 256 only when the
    // record is stored.
    m_nWidth = size.getWidth();
    m_nHeight = size.getHeight();
    m_nNumPlayers = size.getNumPlayers();
    m_nDistance = size.getMinStartDistance();
    m_nNumCities = size.getNumCities();
    m_nTechRate = size.getTechRate();
    return TRUE;
}
