/*
 * Keeps the advances' prerequisites consistent and answers other pages' questions about icons and
 * deletions. The pane passes a choice to IsPreqValid before it is stored, and an era move is
 * checked, confirmed and then carried out by cutting the requirements it breaks. All of these read
 * the stored records, not the mirrors, so the caller passes the pending values in. Icon sheets are
 * loaded at the first OnNewDocument and lent out by pointer afterwards.
 */
#include "ruleseditor/panes/advances/advances_page.h"

#include <vector>

#include "framework/core/diagnostics.h"

namespace
{
constexpr UINT IDS_PREQ_LOOP = 395;
constexpr UINT IDS_PREQ_ITSELF = 396;
constexpr UINT IDS_PREQ_OTHER_ERA = 397;
constexpr UINT IDS_ERA_CHANGE = 398;
}  // namespace

BOOL CPropPageTechs::OnNewDocument()
{
    CRulesEditListPage<Tech>::OnNewDocument();
    if (!m_bIconsLoaded)
    {
        // Set before the loop, so the loading happens once per page, whether or not a sheet could
        // be read; later documents reuse the sheets.
        m_bIconsLoaded = true;
        for (int n = 0; n < TECH_ICON_COUNT; ++n)
        {
            m_aIcons[static_cast<size_t>(n)].Load(TechIconPath(n));
            ++m_nIconLoads;
        }
    }
    return TRUE;
}

const CSprite* CPropPageTechs::GetIconSheet(int nIcon) const
{
    if (nIcon < 0 || nIcon >= TECH_ICON_COUNT)
        return nullptr;
    return &m_aIcons[static_cast<size_t>(nIcon)];
}

// Walks the requirements from t with a stack of its own. If 5 requires 3 and 3 requires 2, asking
// for t = 5 and c = 2 takes 5, then 3, meets 2 and returns false: 2 requiring 5 would close a
// loop.
bool CPropPageTechs::IsPreqValid(int t, int c) const
{
    const int nCount = m_records.GetSize();
    if (t < 0 || t >= nCount)
        return true;
    std::vector<bool> visited(static_cast<size_t>(nCount), false);
    std::vector<int> pending{t};
    visited[static_cast<size_t>(t)] = true;
    while (!pending.empty())
    {
        const int q = pending.back();
        pending.pop_back();
        for (int s = 0; s < TECH_PREQ_NUM; ++s)
        {
            const int p = m_records.GetAt(q).getPreq(s);
            // Tested before the visited check, so the walk ends on reaching c and never goes
            // through it. The old choices stored in c therefore do not affect the answer for its
            // new ones.
            if (p == c)
                return false;
            if (p < 0 || p >= nCount || visited[static_cast<size_t>(p)])
                continue;
            visited[static_cast<size_t>(p)] = true;
            pending.push_back(p);
        }
    }
    return true;
}

// Empty slots and indexes outside the list are passed over, not refused. For the rest the tests
// run from itself to loop to era, and the first failure shows its one message and ends the check.
bool CPropPageTechs::IsPreqValid(int c, const int anPreqs[TECH_PREQ_NUM], int nEra) const
{
    const int nCount = m_records.GetSize();
    if (!AFX_CHECK(c >= 0 && c < nCount))
        return false;
    const char* pszCurrent = m_records.GetAt(c).getName();
    for (int s = 0; s < TECH_PREQ_NUM; ++s)
    {
        const int p = anPreqs[s];
        if (p == -1 || p < 0 || p >= nCount)
            continue;
        CString strMessage;
        if (p == c)
            AfxFormatString1(strMessage, IDS_PREQ_ITSELF, pszCurrent);
        else if (!IsPreqValid(p, c))
            AfxFormatString2(strMessage, IDS_PREQ_LOOP, m_records.GetAt(p).getName(), pszCurrent);
        else if (m_records.GetAt(p).getEra() != nEra)
            AfxFormatString2(strMessage, IDS_PREQ_OTHER_ERA, m_records.GetAt(p).getName(), pszCurrent);
        else
            continue;
        AfxMessageBox(strMessage, MB_OK);
        return false;
    }
    return true;
}

// Compares the stored era of each advance that requires c with the new one. If advance 7 of era 0
// requires c, moving c to era 1 returns TRUE.
BOOL CPropPageTechs::CheckForPreqsWithInvalidEras(int c, int nEra) const
{
    for (int i = 0; i < m_records.GetSize(); ++i)
        for (int s = 0; s < TECH_PREQ_NUM; ++s)
            if (m_records.GetAt(i).getPreq(s) == c && m_records.GetAt(i).getEra() != nEra)
                return TRUE;
    return FALSE;
}

// Uses the same condition as the check above, so it cuts exactly what the question warned about
// when given the same c and nEra.
void CPropPageTechs::UpdatePreqsBasedOnEra(int c, int nEra)
{
    for (int i = 0; i < m_records.GetSize(); ++i)
    {
        Tech& tech = m_records.ElementAt(i);
        for (int s = 0; s < TECH_PREQ_NUM; ++s)
            if (tech.getPreq(s) == c && tech.getEra() != nEra)
                tech.setPreq(s, TECH_NONE);
    }
}

BOOL CPropPageTechs::ChangeEra(int c, int nEra, const char* pszEraName)
{
    if (!AFX_CHECK(c >= 0 && c < m_records.GetSize()))
        return FALSE;
    // Staying in the same era counts as success, without a question and without marking the
    // document modified.
    if (m_records.GetAt(c).getEra() == nEra)
        return TRUE;
    if (CheckForPreqsWithInvalidEras(c, nEra))
    {
        CString strQuestion;
        AfxFormatString2(strQuestion, IDS_ERA_CHANGE, pszEraName != nullptr ? pszEraName : "", m_records.GetAt(c).getName());
        if (AfxMessageBox(strQuestion, MB_YESNO) != IDYES)
            return FALSE;
        UpdatePreqsBasedOnEra(c, nEra);
    }
    OnModified();
    m_records.ElementAt(c).setEra(nEra);
    return TRUE;
}

// Returns 1 only when an icon sheet was handed over. The sheet stays owned by the page, so the
// asker must not free it.
LRESULT CPropPageTechs::OnPageQuery(UINT nMessage, CMessageData& data)
{
    const DWORD dwFourCC = data.GetFourCC();
    const int nIndex = data.GetIndex();
    switch (nMessage)
    {
    case SIBMSG_GETICONS:
    {
        CSprite** ppSprite = data.GetDataPtr<CSprite*>();
        if (dwFourCC != FOURCC_TECH || !AFX_CHECK(ppSprite != nullptr))
            return 0;
        // No part asks for a number outside the sheets; such a question gets no sheet.
        if (nIndex < 0 || nIndex >= TECH_ICON_COUNT)
            return 0;
        *ppSprite = &m_aIcons[static_cast<size_t>(nIndex)];
        return 1;
    }
    case SIBMSG_RECORDDELETED:
        if (nIndex < 0)
            return 0;
        // Stored indexes must follow a deletion: a deleted advance affects every prerequisite
        // slot, a deleted era the era of each advance. Other record types leave the advances as
        // they are.
        for (int i = 0; i < m_records.GetSize(); ++i)
        {
            Tech& tech = m_records.ElementAt(i);
            if (dwFourCC == FOURCC_TECH)
                for (int s = 0; s < TECH_PREQ_NUM; ++s)
                    RenumberStored([&] { return tech.getPreq(s); }, [&](int n) { tech.setPreq(s, n); }, nIndex);
            else if (dwFourCC == FOURCC_ERAS)
                RenumberStored([&] { return tech.getEra(); }, [&](int n) { tech.setEra(n); }, nIndex);
        }
        return 0;
    default:
        return 0;
    }
}
