/*
 * Keeps the worker jobs' references to advances and tradable goods right while other pages change
 * their lists, and answers those pages' questions about jobs. Messages arrive in OnPageQuery,
 * which updates both the stored records and the mirrors of the shown controls; if the mirrors were
 * left behind, the next StoreRecord would write old references back. Goods pop-ups may list only
 * some goods, so m_anTradableGoodsShown translates between entry and good, and it must still match
 * the entries when a message is handled.
 */
#include "ruleseditor/panes/worker_jobs/worker_jobs_page.h"

#include <algorithm>

#include "gamedata/mapconstants.h"
#include "gamedata/terrainimp.h"
#include "ruleseditor/sheet/record_renumber.h"

namespace {
constexpr UINT IDS_DEFAULT_TERRAFORM_JOBS = 11027;
}

void CPropPageTerraform::LoadDefaultTerraformingImprovements()
{
    // Emptied first because the defaults are appended to whatever the list holds.
    m_records.RemoveAll();
    AppendDefaultRecords(IDS_DEFAULT_TERRAFORM_JOBS);
}

void CPropPageTerraform::ResetMirrors()
{
    m_nPrerequisiteEntry = 0;
    m_nTurns = 1;
    for (int& nEntry : m_anRequiredGoodEntry)
        nEntry = 0;
    m_strLexKey.Empty();
    m_strOrder.Empty();
}

// Entry 0 is "none", so entry n stands for element n - 1: with goods {2, 5, 7} shown, entry 2
// gives good 5. Entry 0, -1 or one past the end gives GOOD_NONE.
int CPropPageTerraform::GetGoodIDFromCBIndex(int nEntry) const
{
    if (nEntry <= 0 || nEntry > m_anTradableGoodsShown.GetSize())
        return GOOD_NONE;
    return m_anTradableGoodsShown.GetAt(nEntry - 1);
}

// The inverse of GetGoodIDFromCBIndex. It gives 0 both for no good and for a good that is not
// listed, so callers cannot tell these apart by the result.
int CPropPageTerraform::GetCBIndexFromGoodID(int nGood) const
{
    if (nGood < 0)
        return 0;
    for (int i = 0; i < m_anTradableGoodsShown.GetSize(); ++i)
        if (m_anTradableGoodsShown.GetAt(i) == nGood)
            return i + 1;
    return 0;
}

// Adjusts only the mirrors, for a good that leaves the pop-ups; the callers see to the records.
// With goods {2, 5, 7} shown and good 5 leaving, its entry is 2: a selection of 2 becomes 0 and a
// selection of 3 becomes 2. An unlisted good changes nothing.
void CPropPageTerraform::OnDeleteGood(int nGood)
{
    if (nGood < 0)
        return;
    const int nEntryOfGood = GetCBIndexFromGoodID(nGood);
    for (int& nEntry : m_anRequiredGoodEntry)
    {
        if (nEntryOfGood > 0 && nEntry == nEntryOfGood)
            nEntry = 0;
        else if (nEntryOfGood > 0 && nEntryOfGood < nEntry)
            --nEntry;
    }
}

LRESULT CPropPageTerraform::OnPageQuery(UINT nMessage, CMessageData& data)
{
    const DWORD dwFourCC = data.GetFourCC();
    switch (nMessage)
    {
    case SIBMSG_FILLTERRAINCHANGECOMBO:
        if (dwFourCC != FOURCC_TFRM)
            return 0;
        return FillTerrainChangeCombo(data.GetDataPtr<CComboBox>());
    case SIBMSG_FINDRESOURCEUSER:
        return dwFourCC == FOURCC_GOOD ? FindResourceUser(data) : 0;
    case SIBMSG_RESOURCEREMOVED:
        // The good stays in the list: only the requirements of it go.
        if (dwFourCC == FOURCC_GOOD && data.GetIndex() >= 0)
        {
            OnDeleteGood(data.GetIndex());
            for (int i = 0; i < m_records.GetSize(); ++i)
                for (int w = 0; w < TFRM_GOOD_NUM; ++w)
                    if (m_records.GetAt(i).getGoodPreq(w) == data.GetIndex())
                        m_records.ElementAt(i).setGoodPreq(w, GOOD_NONE);
        }
        return 0;
    case SIBMSG_RESOURCEADDED:
        // The shown list is still the one from before the addition, in ascending order of goods.
        // With {2, 7} shown and good 5 added, entry 2 (good 7) becomes 3, its place in {2, 5, 7}.
        if (dwFourCC == FOURCC_GOOD && data.GetIndex() >= 0)
            for (int& nEntry : m_anRequiredGoodEntry)
                if (GetGoodIDFromCBIndex(nEntry) > data.GetIndex())
                    ++nEntry;
        return 0;
    case SIBMSG_RECORDDELETED:
        if (dwFourCC == FOURCC_TECH)
        {
            const int nTech = data.GetIndex();
            // The mirror holds the advance's index plus one, with 0 for none, so it is renumbered
            // by a different helper than the records' plain indices.
            m_nPrerequisiteEntry = RenumberNoneEntry(m_nPrerequisiteEntry, nTech);
            for (int i = 0; i < m_records.GetSize(); ++i)
            {
                // Only what changes is set: a value a file left out of range stays as it was.
                TerraformImprovement& job = m_records.ElementAt(i);
                const int nNew = RenumberReference(job.getTechPreq(), nTech);
                if (nNew != job.getTechPreq())
                    job.setTechPreq(nNew);
            }
        }
        else if (dwFourCC == FOURCC_GOOD)
        {
            const int nGood = data.GetIndex();
            // Done before the records, though independent of them: it reads only the shown list
            // and the mirrors.
            OnDeleteGood(nGood);
            for (int i = 0; i < m_records.GetSize(); ++i)
            {
                TerraformImprovement& job = m_records.ElementAt(i);
                for (int w = 0; w < TFRM_GOOD_NUM; ++w)
                {
                    const int nNew = RenumberReference(job.getGoodPreq(w), nGood);
                    if (nNew != job.getGoodPreq(w))
                        job.setGoodPreq(w, nNew);
                }
            }
        }
        return 0;
    default:
        return 0;
    }
}

LRESULT CPropPageTerraform::FillTerrainChangeCombo(CComboBox* pCombo)
{
    if (pCombo == nullptr)
        return 0;
    const int nJobs = std::min<int>(m_records.GetSize(), NUM_TERRAFORM);
    for (int j = 0; j < nJobs; ++j)
    {
        // The sibling page is handed the address of this pointer to fill in; it starts as null so
        // that an unfilled answer is noticed and the job skipped.
        TerrainImp* pImp = nullptr;
        CMessageData query;
        query.SetData(FOURCC_TIMP, &pImp, j);
        if (!QuerySiblingsOfSheet(SIBMSG_GETDATA, query) || pImp == nullptr || !pImp->isInitialized())
            continue;
        if (pImp->getTerrainChangeTo() == TERRAIN_NONE)
            continue;
        pCombo->AddString(m_records.GetAt(j).getName());
        // Skipped jobs make entries and job numbers differ, so the job number is stored with the
        // entry: if jobs 0 and 1 are skipped, the first entry carries 2.
        pCombo->SetItemData(pCombo->GetCount() - 1, static_cast<DWORD>(j));
    }
    // Tells the asker that the query was answered, even when no job qualified and nothing was
    // added.
    return 1;
}

// Stops at the first job that requires the good and writes its name to the caller's string, which
// is left untouched when the result is 0.
LRESULT CPropPageTerraform::FindResourceUser(const CMessageData& data)
{
    CString* pstrUser = data.GetDataPtr<CString>();
    const int nGood = data.GetIndex();
    if (pstrUser == nullptr || nGood < 0)
        return 0;
    for (int i = 0; i < m_records.GetSize(); ++i)
        if (m_records.GetAt(i).requiresResource(nGood))
        {
            *pstrUser = m_records.GetAt(i).getName();
            return 1;
        }
    return 0;
}
