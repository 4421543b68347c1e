// Every message the framework can show on a failed open or save is a real text with the file's
// name in it, never the string table's placeholder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/diagnostics.h"
#include "framework/core/exceptions.h"
#include "framework/core/framework_messages.h"
#include "framework/core/string_table.h"
#include "tests/framework/ui/doc_test_support.h"
#include "tests/support/alert_script.h"

namespace {

// Used as text only; the tests build their exceptions directly, so no such file has to exist.
const char kPath[] = "/home/designer/maps/keep.qsx";

// Fails on a text missing from the string table, on a %1 that was never filled in and on an empty
// text; with bNamed it also wants kPath in full. The context goes into the failure output because
// the callers run in loops, where the line alone would not tell which case failed.
void ExpectReadable(const std::string& text, bool bNamed, const std::string& context)
{
    EXPECT_EQ(text.find("<unknown string>"), std::string::npos) << context << ": " << text;
    EXPECT_EQ(text.find("%1"), std::string::npos) << context << ": " << text;
    EXPECT_FALSE(text.empty()) << context;
    if (bNamed) {
        EXPECT_NE(text.find(kPath), std::string::npos) << context << ": " << text;
    }
}

// A file failure that has no message of its own: the document picks one by the cause.
class CQuietFileException : public CFileException {
public:
    using CFileException::CFileException;
    // Goes past CFileException's version to the one in CException and answers FALSE whatever that
    // wrote. The caller has to go by the result and not by what is in the buffer.
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) override
    {
        CException::GetErrorMessage(lpszError, nMaxError, pnHelpContext);
        return FALSE;
    }
};

TEST(FrameworkMessages, EveryFileAndArchiveCauseNamesTheFile)
{
    char buffer[512];
    // Relies on the causes being consecutive numbers with none first and endOfFile last; a cause
    // added after endOfFile would not be tested.
    for (int cause = CFileException::none; cause <= CFileException::endOfFile; ++cause) {
        // In MFC -1 stands for no system error code, so the text has to come from the cause alone.
        CFileException named(cause, -1, kPath);
        ASSERT_TRUE(named.GetErrorMessage(buffer, sizeof buffer));
        ExpectReadable(buffer, true, std::string("file ") + CFileException::GetCauseName(cause));
        CFileException unnamed(cause);
        ASSERT_TRUE(unnamed.GetErrorMessage(buffer, sizeof buffer));
        ExpectReadable(buffer, false, std::string("unnamed file ") + CFileException::GetCauseName(cause));
        // Without a path, the string table's wording for an unnamed file has to fill the gap.
        EXPECT_NE(std::string(buffer).find(MFC_GetString(IDS_UNNAMED_FILE)), std::string::npos) << buffer;
    }
    for (int cause = CArchiveException::none; cause <= CArchiveException::badSchema; ++cause) {
        CArchiveException named(cause, kPath);
        ASSERT_TRUE(named.GetErrorMessage(buffer, sizeof buffer));
        ExpectReadable(buffer, true, std::string("archive ") + CArchiveException::GetCauseName(cause));
    }
    // The loops check only the form of the texts; this one compares a whole message, word for
    // word.
    CFileException denied(CFileException::accessDenied, 13, kPath);
    ASSERT_TRUE(denied.GetErrorMessage(buffer, sizeof buffer));
    // Appended, not added: gcc 12 takes the temporaries of a + chain for a read past a short string.
    std::string expected = "Access to ";
    expected += kPath;
    expected += " was refused: the file, its folder or its disk is read-only, or it belongs to someone else.";
    EXPECT_EQ(std::string(buffer), expected);
}

TEST(FrameworkMessages, EveryReportOfAFailedOpenOrSaveIsReadable)
{
    CTestDoc doc;
    ScriptedAlerts alerts;
    // One standing answer serves all the reports, however many the loops below collect.
    alerts.pressAlways("OK");
    struct Report {
        std::string context;
        std::function<void()> raise;
    };
    std::vector<Report> reports;
    // The reports are collected first and raised later, when the loop variables are gone, so the
    // closures copy those. doc is captured by reference and outlives them.
    for (const BOOL bSaving : {FALSE, TRUE}) {
        // With no exception to ask, the message can come only from the default id.
        for (const UINT nDefault : {IDP_INVALID_FILENAME, IDP_FAILED_TO_OPEN_DOC, IDP_FAILED_TO_SAVE_DOC})
            reports.push_back({"no exception, default " + std::to_string(nDefault),
                               [&doc, bSaving, nDefault] { doc.ReportSaveLoadException(kPath, nullptr, bSaving, nDefault); }});
        for (int cause = CFileException::none; cause <= CFileException::endOfFile; ++cause)
            reports.push_back({std::string("quiet file exception ") + CFileException::GetCauseName(cause),
                               [&doc, bSaving, cause] {
                                   // Made inside the closure, so the exception exists just while
                                   // its report is raised.
                                   CQuietFileException e(cause, -1, kPath);
                                   doc.ReportSaveLoadException(kPath, &e, bSaving, IDP_FAILED_TO_SAVE_DOC);
                               }});
        for (int cause = CArchiveException::none; cause <= CArchiveException::badSchema; ++cause)
            reports.push_back({std::string("archive exception ") + CArchiveException::GetCauseName(cause),
                               [&doc, bSaving, cause] {
                                   CArchiveException e(cause, kPath);
                                   doc.ReportSaveLoadException(kPath, &e, bSaving, IDP_FAILED_TO_OPEN_DOC);
                               }});
        reports.push_back({"memory exception", [&doc, bSaving] {
                               // FALSE marks an exception that must not delete itself, as it lives
                               // on the stack.
                               CMemoryException e(FALSE);
                               doc.ReportSaveLoadException(kPath, &e, bSaving, IDP_FAILED_TO_SAVE_DOC);
                           }});
    }
    for (const Report& report : reports) {
        // Without this, alerts of earlier reports would add up and alerts[0] would stay the first
        // one. The standing answer is not set again, so it has to survive the clearing.
        alerts.clear();
        report.raise();
        ASSERT_EQ(alerts.count(), 1u) << report.context;
        ExpectReadable(alerts[0].message, true, report.context);
    }
}

TEST(FrameworkMessages, ExceptionsWithoutAFileReportTheirOwnText)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    CMemoryException memory(FALSE);
    memory.ReportError();
    CNotSupportedException unsupported(FALSE);
    unsupported.ReportError();
    // A plain CException has no text of its own, and the user must still get a sentence instead of
    // an empty alert.
    CException plain(FALSE);
    plain.ReportError();
    ASSERT_EQ(alerts.count(), 3u);
    EXPECT_EQ(alerts[0].message, "There is not enough memory to finish this operation.");
    EXPECT_EQ(alerts[1].message, "This operation is not supported.");
    EXPECT_EQ(alerts[2].message, "No message is available for this failure.");
}

}  // namespace
