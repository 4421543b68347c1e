#include "ruleseditor/panes/governments/governments_page.h"

#include "ruleseditor/panes/governments/governments_fields.h"
#include "ruleseditor/panes/governments/governmental_modifiers.h"

BOOL CPropPageGovernment::Load(CStdioFile& file, const ScenarioVersionInfo* pVersion)
{
    if (!CRulesEditListPage<GovernmentType>::Load(file, pVersion))
        return FALSE;
    // Every government holds an entry for every government, so padding costs the square of the
    // list's length: 20,000 governments of four bytes each would ask for 4.8 GB. Past a list
    // longer than any game needs, the tables stay as the file holds them (a missing entry reads
    // as 0 and takes no store) and are saved as they were read.
    if (m_records.GetSize() > kMostPaddedGovernments)
        return TRUE;
    for (int i = 0; i < m_records.GetSize(); ++i)
        PadGovernmentModifiers(m_records.ElementAt(i), m_records.GetSize());
    return TRUE;
}

int CPropPageGovernment::StoredRateCap(int nTyped)
{
    // The record's rate cap is a byte in the game, so only the typed value's low byte counts.
    return RulesInRange(GovernmentsPane::kFields[GovernmentsPane::RATE_CAP], nTyped & 0xFF);
}

int CPropPageGovernment::GetDefaultGovernment() const
{
    for (int i = 1; i < m_records.GetSize(); ++i)
        if (m_records.GetAt(i).m_bDefaultType)
            return i;
    return 0;
}

void CPropPageGovernment::OnRecordAppended(int nIndex)
{
    // An entry for every government before it; SIBMSG_RECORDADDED then adds the one for itself
    // to every table, its own included.
    m_records.ElementAt(nIndex).setNumGovernmentTypes(nIndex, true);
}

LRESULT CPropPageGovernment::OnPageQuery(UINT nMessage, CMessageData& data)
{
    const DWORD dwFourCC = data.GetFourCC();
    const int nIndex = data.GetIndex();
    switch (nMessage)
    {
    case SIBMSG_GETDEFAULT:
        if (dwFourCC != FOURCC_GOVT)
            return 0;
        if (int* pnDefault = data.GetDataPtr<int>(); AFX_CHECK(pnDefault != nullptr))
            *pnDefault = GetDefaultGovernment();
        return 1;
    case SIBMSG_RECORDADDED:
        if (dwFourCC == FOURCC_GOVT)
            for (int i = 0; i < m_records.GetSize(); ++i)
                m_records.ElementAt(i).addGovernmentType(0, 0);
        return 0;
    case SIBMSG_RECORDDELETED:
        if (nIndex < 0)
            return 0;
        for (int i = 0; i < m_records.GetSize(); ++i)
        {
            GovernmentType& government = m_records.ElementAt(i);
            if (dwFourCC == FOURCC_GOVT)
                RemoveGovernmentModifier(government, nIndex);
            else if (dwFourCC == FOURCC_TECH)
                RenumberStored([&] { return government.getPreq(); }, [&](int n) { government.setPreq(n); }, nIndex);
            else if (dwFourCC == FOURCC_ESPN)
                RenumberStored([&] { return int(government.getImmunityToEspionageMission()); },
                               [&](int n) { government.setImmunityToEspionageMission(EspionageMissionTypes(n)); },
                               nIndex);
        }
        return 0;
    default:
        return 0;
    }
}
