/*
 * Keeps the goods in step with the pages that refer to them, and lends those pages the list of
 * tradable goods and the icon sheet. A change of category first asks the siblings whether the good
 * is in use, then changes the record, and only then announces it. Queries from siblings come in
 * through OnPageQuery, which also renumbers the advances that goods need when an advance is
 * deleted. The icon functions read the sheet that OnNewDocument loads, so that reset has to come
 * first.
 */
#include "ruleseditor/panes/goods/goods_page.h"

#include "framework/core/afx_string.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/combo_box.h"

namespace
{
constexpr UINT IDS_RESOURCE_IN_USE = 388;
}

BOOL CPropPageGoods::OnNewDocument()
{
    CRulesEditListPage<Good>::OnNewDocument();
    m_icons.LoadOnce(ICON_FILE, ICON_SIZE, ICONS_PER_ROW);
    return TRUE;
}

bool CPropPageGoods::IsIconInSheet(int nIcon) const
{
    return m_icons.Contains(nIcon);
}

BOOL CPropPageGoods::ExtractIcon(int i, CSprite& sprIcon) const
{
    sprIcon.Reset(false);
    if (i < 0 || i >= m_records.GetSize())
        return FALSE;
    return m_icons.Extract(m_records.GetAt(i).getIconIndex(), sprIcon);
}

BOOL CPropPageGoods::ChangeCategory(int i, GoodTypes eNew)
{
    if (!AFX_CHECK(i >= 0 && i < m_records.GetSize()) || !AFX_CHECK(eNew >= GOOD_BONUS && eNew <= GOOD_STRATEGIC))
        return FALSE;
    Good& good = m_records.ElementAt(i);
    const GoodTypes eOld = good.getType();
    if (eOld == eNew)
        return TRUE;
    // Read before the type changes; afterwards it could no longer be told whether the good enters
    // the tradable set or only moves within it.
    const bool bWasTradable = good.isTradable();
    if (eNew == GOOD_BONUS)
    {
        CString strUser;
        CMessageData find;
        find.SetData(FOURCC_GOOD, &strUser, i);
        if (QuerySiblingsOfSheet(SIBMSG_FINDRESOURCEUSER, find))
        {
            CString strQuestion;
            AfxFormatString1(strQuestion, IDS_RESOURCE_IN_USE, good.getName());
            if (AfxMessageBox(strQuestion, MB_YESNO) != IDYES)
                return FALSE;
        }
    }
    // Comes after the question, so answering No does not mark the document as changed.
    OnModified();
    good.setType(eNew);
    if (eNew == GOOD_BONUS)
    {
        // A bonus good neither appears nor disappears.
        good.setAppearanceRatio(0);
        good.setDisappearanceProbability(0);
        // Sent once the record is a bonus good, so a page that refills its pop-up in reply gets a
        // list without it.
        SendToSiblings(SIBMSG_RESOURCEREMOVED, i);
    }
    else if (!bWasTradable)
        SendToSiblings(SIBMSG_RESOURCEADDED, i);
    return TRUE;
}

LRESULT CPropPageGoods::OnPageQuery(UINT nMessage, CMessageData& data)
{
    const DWORD dwFourCC = data.GetFourCC();
    switch (nMessage)
    {
    case SIBMSG_FILLTRADABLEGOODSCOMBO:
    {
        CComboBox* pCombo = data.GetDataPtr<CComboBox>();
        if (dwFourCC != FOURCC_GOOD || !AFX_CHECK(pCombo != nullptr))
            return 0;
        for (int i = 0; i < m_records.GetSize(); ++i)
            if (m_records.GetAt(i).isTradable())
            {
                pCombo->AddString(m_records.GetAt(i).getName());
                // Entries skip the bonus goods, so an entry's position is not the good's number.
                // If only goods 1 and 3 are tradable, entries 0 and 1 carry 1 and 3. Taking the
                // last entry relies on AddString appending, which a sorted combo box would not do.
                pCombo->SetItemData(pCombo->GetCount() - 1, static_cast<DWORD>(i));
            }
        return 1;
    }
    case SIBMSG_GETICONS:
    {
        CSprite** ppSprite = data.GetDataPtr<CSprite*>();
        if (dwFourCC != FOURCC_GOOD || !AFX_CHECK(ppSprite != nullptr) || !AFX_CHECK(data.GetIndex() == 0))
            return 0;
        *ppSprite = &m_icons.Sprite();
        // The caller receives a pointer to the page's own sheet and must not free it.
        return 1;
    }
    case SIBMSG_RECORDDELETED:
        if (dwFourCC == FOURCC_TECH && data.GetIndex() >= 0)
        {
            // All goods are visited, because a deleted advance affects those that need it and also
            // those that need a later one, whose number moves down.
            for (int i = 0; i < m_records.GetSize(); ++i)
            {
                Good& good = m_records.ElementAt(i);
                RenumberStored([&] { return good.getTechPreq(); }, [&](int n) { good.setTechPreq(n); },
                               data.GetIndex());
            }
            // The shown good's advance entry is stored back at the next activation.
            m_nPrereqEntry = RenumberNoneEntry(m_nPrereqEntry, data.GetIndex());
        }
        return 0;
    default:
        return 0;
    }
}
