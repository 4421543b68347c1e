/*
 * Searches the citizen records for a default type, and renumbers the advances they need when an
 * advance is deleted.
 */
#include "ruleseditor/panes/citizens/citizens_page.h"

// An nExcept of -1 matches no index, so no record is left out.
int CPropPageCitizens::FindDefault(int nExcept) const
{
    for (int i = 0; i < m_records.GetSize(); ++i)
        if (i != nExcept && m_records.GetAt(i).m_bDefault)
            return i;
    return -1;
}

LRESULT CPropPageCitizens::OnPageQuery(UINT nMessage, CMessageData& data)
{
    if (nMessage == SIBMSG_RECORDDELETED && data.GetFourCC() == FOURCC_TECH && data.GetIndex() >= 0)
    {
        for (int i = 0; i < m_records.GetSize(); ++i)
            RenumberField(m_records.ElementAt(i).m_nPreq, data.GetIndex());
        // The shown type's advance entry is stored back at the next activation.
        m_nPrereqEntry = RenumberNoneEntry(m_nPrereqEntry, data.GetIndex());
    }
    return 0;
}
