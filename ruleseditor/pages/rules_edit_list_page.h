#pragma once
// CRulesEditListPage<Record>: a list page whose records can be added and deleted. Records refer
// to one another by index, so an addition appends at the end (no index moves) and a deletion is
// announced to every part of the document (the deleting page too), each of which renumbers its
// own references. The window's Add and Delete buttons end in AddRecord and DeleteRecord once the
// name dialog or the question has been answered.
#include <algorithm>
#include <cstring>

#include "ruleseditor/pages/rules_list_page.h"
#include "ruleseditor/sheet/record_renumber.h"

template <class Record>
class CRulesEditListPage : public CRulesListPage<Record>
{
public:
    // Appends the record (its name already set), shows it and tells everybody: SIBMSG_RECORDADDED
    // {tag, -1, 0}. The new record's index.
    int AddRecord(const Record& record)
    {
        Record copy(record);
        this->OnModified();
        const int nNew = this->m_records.Add(copy);
        OnRecordAppended(nNew);
        SendToSiblings(SIBMSG_RECORDADDED, -1);
        this->m_nCurrentIndex = nNew;
        return nNew;
    }

    // Removes record nIndex and sends SIBMSG_RECORDDELETED {tag, nIndex, 0} to every part; the
    // record that takes its place (or the new last one) is shown, an empty list shows none.
    // FALSE, changing nothing, for an index outside the list.
    BOOL DeleteRecord(int nIndex)
    {
        if (nIndex < 0 || nIndex >= this->m_records.GetSize())
            return FALSE;
        this->OnModified();
        this->m_records.RemoveAt(nIndex);
        OnRecordRemoved(nIndex);
        SendToSiblings(SIBMSG_RECORDDELETED, nIndex);
        const int nCount = this->m_records.GetSize();
        if (nCount > 0)
            this->m_nCurrentIndex = std::min(nIndex, nCount - 1);
        else
            this->OnNewDocument();
        return TRUE;
    }

    // No record has this name (exact, case-sensitive comparison); an empty name is never unique.
    bool IsUniqueName(const char* pszName) const
    {
        if (pszName == nullptr || *pszName == '\0')
            return false;
        for (int i = 0; i < this->m_records.GetSize(); ++i)
            if (std::strcmp(RulesRecordName(this->m_records.GetAt(i)), pszName) == 0)
                return false;
        return true;
    }

protected:
    // After the append, before SIBMSG_RECORDADDED goes out.
    virtual void OnRecordAppended(int) {}
    // After the removal, before SIBMSG_RECORDDELETED goes out.
    virtual void OnRecordRemoved(int) {}

    // A message about this page's own type through the sheet, so that every page and then the
    // document's other parts see it.
    LRESULT SendToSiblings(UINT nMessage, int nIndex, LPARAM lData = 0)
    {
        CMessageData data;
        data.SetData(this->GetTag(), lData, nIndex);
        return this->QuerySiblingsOfSheet(nMessage, data);
    }
};

// A stored reference after record nDeleted of its list went. Only a changed value is written,
// and a changed value is always -1 or a valid index, so a checking setter never sees a stranger.
template <class Get, class Set>
void RenumberStored(Get get, Set set, int nDeleted)
{
    const int nOld = get();
    const int nNew = RenumberReference(nOld, nDeleted);
    if (nNew != nOld)
        set(nNew);
}

inline void RenumberField(int32_t& nReference, int nDeleted)
{
    nReference = RenumberReference(nReference, nDeleted);
}
