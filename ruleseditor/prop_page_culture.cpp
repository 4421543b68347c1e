/*
 * Keeps the two extra words of the culture section: they are reset for a new document, and written
 * and read as value first, index second.
 */
#include "ruleseditor/prop_page_culture.h"

BOOL CPropPageCulture::OnNewDocument()
{
    m_nDefaultRatioValue = 0;
    m_nDefaultRatioIndex = -1;
    return CRulesListPage<CulturalOpinion>::OnNewDocument();
}

bool CPropPageCulture::SaveSectionHead(FILE* pfiFile)
{
    return RulesWriteInt32(pfiFile, m_nDefaultRatioValue) && RulesWriteInt32(pfiFile, m_nDefaultRatioIndex);
}

bool CPropPageCulture::LoadSectionHead(FILE* pfiFile)
{
    int32_t nValue = 0;
    int32_t nIndex = 0;
    // Both words are read into locals first, so a section cut short after the first one leaves the
    // members unchanged.
    if (!RulesReadInt32(pfiFile, nValue) || !RulesReadInt32(pfiFile, nIndex))
        return false;
    m_nDefaultRatioValue = nValue;
    m_nDefaultRatioIndex = nIndex;
    return true;
}
