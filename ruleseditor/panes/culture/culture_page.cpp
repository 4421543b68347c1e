/*
 * Stores an opinion's numbers and keeps the section's default ratio up to date. A store clamps the
 * numbers, derives the percentage and then walks the list for a lower one. The value and index
 * form a pair that is reset, saved and loaded together, and removing a record adjusts it.
 */
#include "ruleseditor/panes/culture/culture_page.h"

#include "framework/core/section_framing.h"
#include "ruleseditor/pages/rules_range.h"

BOOL CPropPageCulture::OnNewDocument()
{
    CRulesEditListPage<CulturalOpinion>::OnNewDocument();
    m_nDefaultRatioValue = 0;
    // With index -1 the value is ignored and the first opinion seeds the pair; otherwise no
    // percentage could fall below 0.
    m_nDefaultRatioIndex = -1;
    return TRUE;
}

int CPropPageCulture::RatioPercentage(int nFirst, int nSecond)
{
    if (nSecond == 0)
        return 0;
    // Adding 0.5 before the cut rounds to the nearest whole: 3 to 7 gives 42.86, then 43.36,
    // stored as 43.
    return static_cast<int>(100.0f * static_cast<float>(nFirst) / static_cast<float>(nSecond) + 0.5f);
}

void CPropPageCulture::StoreOpinion(int i, int nPropaganda, int nRatioFirst, int nRatioSecond, int nResist1,
                                    int nResist2)
{
    if (!AFX_CHECK(i >= 0 && i < m_records.GetSize()))
        return;
    CulturalOpinion& opinion = m_records.ElementAt(i);
    opinion.m_nRatioFirst = range(nRatioFirst, kMinRatio, kMaxRatio);
    opinion.m_nRatioSecond = range(nRatioSecond, kMinRatio, kMaxRatio);
    // Uses the clamped ratios, so 15 to 4 is stored as 10 to 4 and gives 250, not 375.
    opinion.m_nRatioPercentage = RatioPercentage(opinion.m_nRatioFirst, opinion.m_nRatioSecond);
    opinion.m_nPropagandaChance = range(nPropaganda, kMinChance, kMaxChance);
    opinion.m_nResist1 = range(nResist1, kMinChance, kMaxChance);
    opinion.m_nResist2 = range(nResist2, kMinChance, kMaxChance);
    DetermineDefaultRatio();
}

void CPropPageCulture::DetermineDefaultRatio()
{
    for (int i = 0; i < m_records.GetSize(); ++i)
    {
        const int nPercentage = m_records.GetAt(i).getRatioPercentage();
        // The strict comparison lets the earliest of equals win: 75, 50, 50 names index 1.
        if (m_nDefaultRatioIndex == -1 || nPercentage < m_nDefaultRatioValue)
        {
            m_nDefaultRatioValue = nPercentage;
            m_nDefaultRatioIndex = i;
        }
    }
}

void CPropPageCulture::OnRecordRemoved(int nIndex)
{
    // The pair names an opinion by its place: keep it naming the same one, and when that one is
    // the one that went, find the lowest of those that remain.
    if (m_nDefaultRatioIndex > nIndex)
        --m_nDefaultRatioIndex;
    else if (m_nDefaultRatioIndex == nIndex)
    {
        // Clearing the index lets the next walk start afresh from the first remaining opinion,
        // even if its percentage is higher. With an empty list it stays -1.
        m_nDefaultRatioIndex = -1;
        DetermineDefaultRatio();
    }
}

bool CPropPageCulture::SaveSectionHead(CStdioFile& file)
{
    // The value goes before the index, the order in which LoadSectionHead reads them.
    return SectionWriteWord(file, int32_t(m_nDefaultRatioValue)) && SectionWriteWord(file, int32_t(m_nDefaultRatioIndex));
}

bool CPropPageCulture::LoadSectionHead(CStdioFile& file)
{
    int32_t nValue = 0;
    int32_t nIndex = -1;
    if (!SectionReadWord(file, nValue) || !SectionReadWord(file, nIndex))
        return false;
    // Both words are read into locals first, so a failed read leaves the old pair whole.
    m_nDefaultRatioValue = nValue;
    m_nDefaultRatioIndex = nIndex;
    return true;
}
