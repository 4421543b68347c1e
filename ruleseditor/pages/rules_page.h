#pragma once
// CRulesPage: what the rules sheet asks of each of its sixteen pages. A page owns the records of
// one rules section for the document's whole life: it builds its built-in records for a new
// document, reads and writes its section, and answers the sibling queries for its record type.
// The controls a page shows live in the rules window; a page reaches its siblings through its
// sheet, never directly.
#include "editor/document/message_data.h"
#include "framework/core/diagnostics.h"
#include "framework/core/section_framing.h"
#include "framework/core/stdio_file.h"
#include "framework/ui/property_page.h"

class ScenarioVersionInfo;

class CRulesPage : public CPropertyPage
{
public:
    CRulesPage() = default;

    // The section's tag, which is also the record type code of the page's sibling queries.
    virtual DWORD GetTag() const = 0;
    // The records the page holds (1 for the general settings).
    virtual int GetRecordCount() const = 0;

    // Back to the built-in records, no record shown; TRUE.
    virtual BOOL OnNewDocument() = 0;
    // Writes the whole section at the stream's position; FALSE when a write fell short.
    virtual BOOL Save(CStdioFile& file) = 0;
    // Reads the whole section that starts at the stream's position, then the fix-ups for a file
    // older than pVersion's (none when it is null). FALSE when the section is malformed; what was
    // read is then not to be used.
    virtual BOOL Load(CStdioFile& file, const ScenarioVersionInfo* pVersion) = 0;
    // Why the last Load refused its section, forgotten once asked (SECTIONFAULT_NONE when no
    // refusal said why).
    ESectionFault TakeLoadFault()
    {
        const ESectionFault eFault = m_eLoadFault;
        m_eLoadFault = SECTIONFAULT_NONE;
        return eFault;
    }
    // The answer to a sibling message (lParam: its CMessageData, which may be null); 0 when the
    // page does not answer it. Notifications are answered 0 by everybody who acts on them.
    virtual LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam) = 0;

    // Brings what the page holds about other sections' records into step with them: after each
    // run of rules sections a load reads (bWholeFile false: sections still to come may need what
    // looks surplus now, so nothing may be lost), and once the whole file is read or before a
    // save (bWholeFile true).
    virtual void SettleReferences(bool bWholeFile) {}

    // A change by the user: the sheet marks the document's rules modified. The rules window's
    // text-typing dispatch calls it too.
    void OnModified();

    // The sheet's OK runs every page's OnOK. A page's records are already stored when it stops
    // being the active page (the sheet's OK stores the active one), and the controls of a page
    // not shown since its list was built or read hold nothing of its records: reading them into
    // the mirrors would have the next activation store them over a record. So nothing is read.
    void OnOK() override {}

protected:
    // Load's refusal: notes why for the sheet's message, and answers FALSE.
    BOOL RefuseLoad(ESectionFault eFault)
    {
        m_eLoadFault = eFault;
        return FALSE;
    }
    // A sibling query through the sheet (its pages, then the document's other parts); 0 when the
    // page is in no sheet or nobody answered.
    LRESULT QuerySiblingsOfSheet(UINT nMessage, CMessageData& data);
    // A count another part owns (SIBMSG_GETCOUNT); -1 when nobody answered.
    int QueryCount(DWORD dwFourCC);

private:
    ESectionFault m_eLoadFault = SECTIONFAULT_NONE;
};
