#pragma once
// The document's rules: the rules sheet with its sixteen pages. The sheet lives in the rules
// editor, which is built on the scenario editor; the document holds it through this interface,
// and the program (or a test) supplies the sheet through SetRulesPartFactory before the first
// document is made. A document made with no factory has no rules part: it answers no rules
// query and reads and writes no rules section.
#include <functional>
#include <memory>

#include "editor/document/section_load.h"
#include "framework/core/afx_string.h"
#include "framework/core/win_types.h"

class COrv3EditDoc;
class CScenarioChunk;
class CStdioFile;
class ScenarioVersionInfo;

class CRulesPart
{
public:
    virtual ~CRulesPart() = default;

    virtual void SetDocument(COrv3EditDoc* pDoc) = 0;
    // Every page back to its built-in records.
    virtual BOOL OnNewDocument() = 0;

    // The rules sections whose bits are set in word 0 of the chunk, in the file's order.
    virtual void Save(CStdioFile& file, const CScenarioChunk& chunk) = 0;
    // Reads consecutive rules sections (the load loop's contract, ESectionLoad); version fix-ups
    // compare against *pVersion, the version read so far.
    virtual ESectionLoad Load(CStdioFile& file, const CScenarioChunk& chunk, const ScenarioVersionInfo* pVersion) = 0;
    // The document's load loop has ended with every section read (rules sections may come in any
    // order and between other parts' sections): the sheet settles what spans sections, such as
    // each terrain's allowed goods sized to the goods list.
    virtual void OnLoadFinished() {}
    // Why the last Load answered SECTIONLOAD_CORRUPT: the section and the reason, as words that
    // follow "The rules cannot be read: "; empty when it did not, or cannot tell.
    virtual CString LoadError() const { return CString(); }
    // Which rules sections the last load read (word 0 bits).
    virtual BOOL Loaded(DWORD dwFlags) const = 0;
    virtual void SetLoaded(DWORD dwFlags) = 0;
    virtual void ClearLoaded() = 0;

    // The sheet's pages' answers to a sibling message; 0 when none answers.
    virtual LRESULT OnQuerySiblings(UINT nMessage, LPARAM lParam) = 0;

    // The page to show at the next showing (the sheet's page numbers).
    virtual void SetCurrentPage(int nPage) = 0;
    // Shows the sheet modally as one "Edit Rules" undo step of the document's, which the part
    // opens and ends itself: kept when the showing changed the rules, dropped otherwise, on every
    // way the showing ends.
    virtual int DoModal() = 0;
};

using RulesPartFactory = std::function<std::unique_ptr<CRulesPart>()>;
// The maker of every document's rules part from now on (an empty function: none).
void SetRulesPartFactory(RulesPartFactory factory);
// A new rules part from the factory, or null when there is none.
std::unique_ptr<CRulesPart> MakeRulesPart();
