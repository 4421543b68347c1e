#pragma once
// CRulesListPage<Record>: the part every list page shares. Its records are a CArray of the
// record type, record i being record i wherever the program refers to one; the current index is
// the record shown in the controls (-1 none). It reads and writes the section framing, answers
// the common queries for its tag (SIBMSG_FILLCOMBO, SIBMSG_FILLLIST, SIBMSG_GETCOUNT,
// SIBMSG_GETDATA) and hands every other message to the page's OnPageQuery.
//
// A page is a class derived from it that gives its tag and, where it has them, its built-in
// records (LoadDefaults), mirror reset, version fix-ups, extra section words and own messages.
#include <string>
#include <vector>

#include "editor/document/sibling_messages.h"
#include "framework/core/carray.h"
#include "framework/core/section_framing.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/list_box.h"
#include "ruleseditor/pages/rules_page.h"
#include "ruleseditor/sheet/record_names.h"

// The lines of a string-table entry, each ended by a newline; text after the last newline is
// not a line.
std::vector<std::string> RulesDefaultNames(UINT nIDS);

template <class Record>
class CRulesListPage : public CRulesPage
{
public:
    using CRecordArray = CArray<Record, Record&>;

    int GetRecordCount() const override { return m_records.GetSize(); }
    CRecordArray& GetRecords() { return m_records; }
    const CRecordArray& GetRecords() const { return m_records; }
    int GetCurrentIndex() const { return m_nCurrentIndex; }

    BOOL OnNewDocument() override
    {
        m_records.RemoveAll();
        LoadDefaults();
        m_nCurrentIndex = -1;
        ResetMirrors();
        return TRUE;
    }

    BOOL Save(CStdioFile& file) override
    {
        FILE* pfiFile = file.m_pStream;
        if (!AFX_CHECK(pfiFile != nullptr))
            return FALSE;
        bool bWritten = SectionWriteWord(file, uint32_t(GetTag())) && SaveSectionHead(file) &&
                        SectionWriteWord(file, int32_t(m_records.GetSize()));
        for (int i = 0; bWritten && i < m_records.GetSize(); ++i)
            bWritten = m_records.GetAt(i).save(pfiFile) == 0;
        return bWritten;
    }

    BOOL Load(CStdioFile& file, const ScenarioVersionInfo* pVersion) override
    {
        FILE* pfiFile = file.m_pStream;
        if (!AFX_CHECK(pfiFile != nullptr))
            return FALSE;
        // A record that stops early keeps the built-in record's values at its index.
        OnNewDocument();
        uint32_t dwTag = 0;
        if (!SectionReadWord(file, dwTag))
            return RefuseLoad(SECTIONFAULT_CUT_SHORT);
        ASSERT(dwTag == GetTag());
        int32_t nCount = 0;
        if (!LoadSectionHead(file) || !SectionReadWord(file, nCount))
            return RefuseLoad(SECTIONFAULT_CUT_SHORT);
        if (const ESectionFault eFault = SectionCheckCount(file, nCount))
            return RefuseLoad(eFault);
        // The count is proven by the bytes left (every record takes at least its length word), so
        // the list is sized once: grown record by record, a long list would be moved again and
        // again.
        m_records.SetSize(nCount);
        for (int i = 0; i < nCount; ++i)
        {
            if (m_records.ElementAt(i).load(pfiFile) != 0)
                return RefuseLoad(SECTIONFAULT_BAD_RECORD);
        }
        if (pVersion != nullptr)
            ApplyVersionFixUps(*pVersion);
        return TRUE;
    }

    LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam) override
    {
        CMessageData* pData = reinterpret_cast<CMessageData*>(lParam);
        if (pData == nullptr)
            return 0;
        if (pData->GetFourCC() == GetTag())
        {
            switch (nMessage)
            {
            case SIBMSG_FILLCOMBO:
                if (CComboBox* pCombo = pData->GetDataPtr<CComboBox>())
                {
                    for (int i = 0; i < m_records.GetSize(); ++i)
                        pCombo->AddString(RulesRecordName(m_records.GetAt(i)));
                    return 1;
                }
                return 0;
            case SIBMSG_FILLLIST:
                if (CListBox* pList = pData->GetDataPtr<CListBox>())
                {
                    for (int i = 0; i < m_records.GetSize(); ++i)
                        pList->AddString(RulesRecordName(m_records.GetAt(i)));
                    return 1;
                }
                return 0;
            case SIBMSG_GETCOUNT:
                if (int* pnCount = pData->GetDataPtr<int>())
                {
                    *pnCount = m_records.GetSize();
                    return 1;
                }
                return 0;
            case SIBMSG_GETDATA:
            {
                Record** ppRecord = pData->GetDataPtr<Record*>();
                const int i = pData->GetIndex();
                if (ppRecord == nullptr || i < 0 || i >= m_records.GetSize())
                    return 0;
                *ppRecord = &m_records.ElementAt(i);
                return 1;
            }
            default:
                break;
            }
        }
        return OnPageQuery(nMessage, *pData);
    }

    // Activation shows the current record; a list that shrank since (a load, a deletion
    // elsewhere) must not leave it past the end.
    BOOL OnSetActive() override
    {
        ClampCurrentIndex();
        return CRulesPage::OnSetActive();
    }

    void ClampCurrentIndex()
    {
        if (m_nCurrentIndex < -1)
            m_nCurrentIndex = -1;
        if (m_nCurrentIndex >= m_records.GetSize())
            m_nCurrentIndex = m_records.GetSize() - 1;
    }

protected:
    // The built-in records of a new document; the list is empty when it is called.
    virtual void LoadDefaults() {}
    // The mirrors' values with no record shown.
    virtual void ResetMirrors() {}
    // Words between the tag and the count (only one section has any).
    virtual bool SaveSectionHead(CStdioFile&) { return true; }
    virtual bool LoadSectionHead(CStdioFile&) { return true; }
    // Data that files older than a version lack.
    virtual void ApplyVersionFixUps(const ScenarioVersionInfo&) {}
    // Messages beyond the common answers for the page's tag, and every notification.
    virtual LRESULT OnPageQuery(UINT, CMessageData&) { return 0; }

    // One record per line of the string-table entry, named by the line, the rest built by the
    // record's constructor.
    void AppendDefaultRecords(UINT nIDS)
    {
        for (const std::string& strName : RulesDefaultNames(nIDS))
        {
            Record record;
            record.setName(strName.c_str());
            m_records.Add(record);
        }
    }

    int m_nCurrentIndex = -1;
    CRecordArray m_records;
};
