/*
 * Checks message boxes, failed checks, text formatting and loading, and the dump context. Alerts
 * are answered by a script or a callback, and their recorded title, text, buttons and icon are
 * compared with what is expected. Failed checks write to standard error and raise an alert for a
 * given file and line once; inside a drawing scope no alert appears, and OK messages wait for its
 * end. Console output is captured around the calls and must be fetched before it can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/diagnostics.h"
#include "framework/core/file.h"
#include "framework/core/string_table.h"
#include "platform/cocoa/alert_panel.h"
#include "tests/support/alert_script.h"

using Buttons = std::vector<std::string>;

TEST(AfxMessageBox, ButtonsAndResultsByTheLowFourBits)
{
    // Buttons and results run in parallel: pressing the button at index i must return results[i].
    struct Case
    {
        UINT type;
        Buttons buttons;
        std::vector<int> results;
    } cases[] = {
        {0, {"OK"}, {IDOK}},
        {1, {"OK", "Cancel"}, {IDOK, IDCANCEL}},
        {2, {"Abort", "Retry", "Ignore"}, {IDABORT, IDRETRY, IDIGNORE}},
        {3, {"Yes", "No", "Cancel"}, {IDYES, IDNO, IDCANCEL}},
        {4, {"Yes", "No"}, {IDYES, IDNO}},
        {5, {"Retry", "Cancel"}, {IDRETRY, IDCANCEL}},
        {6, {"Cancel", "Try Again", "Continue"}, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}},
    };
    for (const Case& c : cases)
    {
        for (size_t pressed = 0; pressed < c.buttons.size(); ++pressed)
        {
            // A new script for each press, so the alert count starts from zero and index 0 below
            // is the alert just shown.
            ScriptedAlerts alerts;
            alerts.pressIndex(static_cast<int>(pressed));
            EXPECT_EQ(AfxMessageBox("question", c.type), c.results[pressed]) << "type " << c.type;
            ASSERT_EQ(alerts.count(), 1u);
            EXPECT_EQ(alerts[0].title, "Orv3 Editor");
            EXPECT_EQ(alerts[0].buttons, c.buttons) << "type " << c.type;
        }
    }
    // 7 to 15 show nothing (an alert here would fail the test) and answer 0.
    for (UINT type = 7; type <= 15; ++type)
        EXPECT_EQ(AfxMessageBox("never shown", type | MB_ICONQUESTION), 0);
}

TEST(AfxMessageBox, IconKindsAndTheUsualTypes)
{
    ScriptedAlerts alerts;
    // Answers are used up in the order they were queued, so "No" goes to the first box.
    alerts.press("No");
    alerts.press("OK");
    alerts.press("OK");
    alerts.press("OK");
    // 0x24 is the question icon 0x20 plus the Yes/No type 4. In 0x10 and 0x30 the low four bits
    // are 0, which leaves a single OK.
    EXPECT_EQ(AfxMessageBox("Delete it?", 0x24), IDNO);
    EXPECT_EQ(AfxMessageBox("Broken", 0x10), IDOK);
    EXPECT_EQ(AfxMessageBox("Careful", 0x30), IDOK);
    EXPECT_EQ(AfxMessageBox("Plain"), IDOK);
    ASSERT_EQ(alerts.count(), 4u);
    EXPECT_EQ(alerts[0].buttons, (Buttons{"Yes", "No"}));
    EXPECT_EQ(alerts[0].icon, NSAlertIconQuestion);
    EXPECT_EQ(alerts[1].buttons, (Buttons{"OK"}));
    EXPECT_EQ(alerts[1].icon, NSAlertIconStop);
    EXPECT_EQ(alerts[2].icon, NSAlertIconExclamation);
    EXPECT_EQ(alerts[3].icon, NSAlertIconNone);
}

TEST(AfxMessageBox, TextIsShownLiterallyAndIdsLoadTheirText)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    // The percent signs must come through untouched; treating the text as a printf format would
    // read arguments that do not exist.
    AfxMessageBox("100%d done %s %n");
    // A number selects the overload that loads a string. Its %1 stays as it is, since no argument
    // is given, and an unknown id shows a placeholder text.
    AfxMessageBox(0x803u, MB_ICONSTOP);
    AfxMessageBox(0x81u);
    ASSERT_EQ(alerts.count(), 3u);
    EXPECT_EQ(alerts[0].message, "100%d done %s %n");
    EXPECT_EQ(alerts[1].message, "ERROR: Unsupported image format. Could not open file: %1.");
    EXPECT_EQ(alerts[2].message, "<unknown string>");
}

TEST(FrameworkCheck, WritesStandardErrorShowsAnAlertAndCarriesOn)
{
    ScriptedAlerts alerts;
    alerts.press("OK");
    testing::internal::CaptureStderr();
    bool after = false;
    // Counts on ASSERT standing on the very next line. Anything inserted between the two breaks
    // the expected text.
    int line = __LINE__ + 1;
    ASSERT(1 + 1 == 3);
    after = true;
    std::string err = testing::internal::GetCapturedStderr();
    // The message carries the bare file name, even when the compiler is given a longer path.
    std::string expected = "Assertion failed, file: diagnostics_test.cpp, line: " + std::to_string(line) + "\n";
    EXPECT_EQ(err, expected);
    EXPECT_TRUE(after);
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts[0].message, expected);
    EXPECT_EQ(alerts[0].buttons, (Buttons{"OK"}));
    EXPECT_TRUE(alerts[0].isCheck());
}

TEST(FrameworkCheck, OneAlertPerFileAndLineLaterOnesOnStandardError)
{
    ScriptedAlerts alerts;
    alerts.press("OK");
    alerts.press("OK");
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i)
        AfxAssertFailedLine("view.cpp", 140);
    AfxAssertFailedLine("view.cpp", 141);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(alerts.count(), 2u);
    std::string line140 = "Assertion failed, file: view.cpp, line: 140\n";
    EXPECT_EQ(err, line140 + line140 + line140 + line140 + line140 + "Assertion failed, file: view.cpp, line: 141\n");
}

TEST(FrameworkCheck, AfxCheckAnswersWhetherItHeld)
{
    ScriptedAlerts alerts;
    alerts.press("OK");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(AFX_CHECK(2 > 1));
    // A failing AFX_CHECK both reports and returns false, so a caller can branch on it.
    EXPECT_FALSE(AFX_CHECK(2 < 1));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(alerts.checkCount(), 1u);
}

TEST(FrameworkCheck, ChecksWhileDrawingGoToStandardErrorOnlyOkAlertsWaitUntilItEnds)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    testing::internal::CaptureStderr();
    {
        // The state nests. Closing the inner scope below must not end drawing, or the calls after
        // it would show alerts. With no poster set, the end of this outer scope shows the waiting
        // message itself.
        CAfxDrawingScope drawing;
        EXPECT_TRUE(AfxIsDrawing());
        {
            CAfxDrawingScope nested;
            for (int i = 0; i < 1000; ++i)
                AfxAssertFailedLine("sprite.cpp", 7);
        }
        AfxAssertFailedLine("sprite.cpp", 8);
        // The caller gets IDOK immediately, before anyone has seen the text.
        EXPECT_EQ(AfxMessageBox("Art missing"), IDOK); // an OK alert waits
        // A question has no answer to give yet, and 0 matches none of its buttons. It is written
        // to standard error and is not queued.
        EXPECT_EQ(AfxMessageBox("Reload?", MB_YESNO | MB_ICONQUESTION), 0); // a question is not asked
        EXPECT_EQ(alerts.count(), 0u);
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(AfxIsDrawing());
    // The checks never become alerts, not even once drawing has ended.
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts[0].message, "Art missing");
    std::string line7 = "Assertion failed, file: sprite.cpp, line: 7\n";
    size_t count7 = 0;
    // Each failure must appear in the output, since the limit of one per file and line applies to
    // alerts, not to standard error.
    for (size_t at = err.find(line7); at != std::string::npos; at = err.find(line7, at + 1))
        ++count7;
    EXPECT_EQ(count7, 1000u);
    EXPECT_NE(err.find("Assertion failed, file: sprite.cpp, line: 8\n"), std::string::npos);
    EXPECT_NE(err.find("Art missing\n"), std::string::npos);
    EXPECT_NE(err.find("Reload?\n"), std::string::npos);

    // A check that failed only while drawing still gets its alert when it fails outside.
    alerts.clear();
    testing::internal::CaptureStderr();
    // Failures during drawing do not use up the one alert for their file and line.
    AfxAssertFailedLine("sprite.cpp", 7);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(alerts.count(), 1u);
    EXPECT_EQ(alerts[0].message, line7);
}

TEST(FrameworkCheck, APosterShowsWaitingAlertsLater)
{
    ScriptedAlerts alerts;
    alerts.pressAlways("OK");
    int posted = 0;
    // Once a poster is set, the end of drawing calls it instead of showing the alert. The host can
    // then call AfxShowPendingAlerts at a moment of its choosing.
    AfxSetPendingAlertPoster([&posted] { ++posted; });
    testing::internal::CaptureStderr();
    {
        CAfxDrawingScope drawing;
        AfxMessageBox("Art missing");
        AfxShowPendingAlerts(); // still drawing: nothing
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(alerts.count(), 0u);
    AfxShowPendingAlerts();
    EXPECT_EQ(alerts.count(), 1u);
    // The first call emptied the queue, so this one shows nothing more.
    AfxShowPendingAlerts();
    EXPECT_EQ(alerts.count(), 1u);
    {
        CAfxDrawingScope clean; // nothing waits: the poster is not bothered
    }
    EXPECT_EQ(posted, 1);
}

TEST(FrameworkCheck, ACheckInsideAnAlertIsNotShownAgain)
{
    int shown = 0;
    // Replaces the answerer for all alerts. The callback refers to a local variable, so the
    // previous one has to be restored before the test returns.
    NSAlertAnswerer previous = NSSetAlertAnswerer([&shown](const NSAlertPanelRequest&) {
        ++shown;
        // Fails a check while an alert is already open. If that raised an alert too, the callback
        // would be entered again from within itself.
        AfxAssertFailedLine("inside.cpp", 2);
        return 0;
    });
    testing::internal::CaptureStderr();
    AfxAssertFailedLine("outside.cpp", 1);
    AfxMessageBox("plain");
    std::string err = testing::internal::GetCapturedStderr();
    NSSetAlertAnswerer(previous);
    // One alert for the outer check and one for the message box. The inner check fails during both
    // and is printed twice.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(err, "Assertion failed, file: outside.cpp, line: 1\nAssertion failed, file: inside.cpp, line: 2\n"
                   "Assertion failed, file: inside.cpp, line: 2\n");
}

TEST(AfxFormatStrings, PairsArgumentsAndBadIndexes)
{
    CString s;
    testing::internal::CaptureStdout();
    const char* args[] = {"one", "two"};
    // There are two arguments, so %3 becomes a question mark. The reported index counts from zero,
    // hence 2.
    AfxFormatStrings(s, "%1+%2=%3", args, 2);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_STREQ(s, "one+two=?");
    // The length of "one+two=?", so the buffer is allocated to the exact size.
    EXPECT_EQ(s.GetAllocLength(), 9);
    EXPECT_EQ(out, "Error: illegal string index requested 2.\n");

    // A pair is a percent sign and one character, so %11 is argument 1 followed by a literal 1.
    // Capital letters go on after 9, which makes %B index 10, and %0 gives -1; both are reported.
    // Lower-case %a, %% and a lone % are copied as they are.
    struct Case
    {
        const char* format;
        const char* result;
    } cases[] = {
        {"100% sure", "100% sure"}, {"%a %% %", "%a %% %"}, {"%0", "?"}, {"", ""}, {"[%2][%1]", "[two][one]"},
        {"%B", "?"}, {"%11", "one1"},
    };
    testing::internal::CaptureStdout();
    for (const Case& c : cases)
    {
        AfxFormatStrings(s, c.format, args, 2);
        EXPECT_STREQ(s, c.result) << c.format;
    }
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Error: illegal string index requested -1.\nError: illegal string index requested 10.\n");

    // A null argument counts as empty text and is not reported as a bad index.
    const char* withNull[] = {nullptr, "x"};
    AfxFormatStrings(s, "<%1|%2>", withNull, 2);
    EXPECT_STREQ(s, "<|x>");
    const char* many[11] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"};
    // %9 takes index 8, %A index 9 and %B index 10, which here exists.
    AfxFormatStrings(s, "%9%A%B", many, 11);
    EXPECT_STREQ(s, "89ten");
}

TEST(AfxFormatStrings, TheResultMayBeTheTemplate)
{
    CString s("%1 and %1");
    const char* args[] = {"x"};
    // Source and target are the same string, so the result must be complete before the target is
    // overwritten.
    AfxFormatStrings(s, s, args, 1);
    EXPECT_STREQ(s, "x and x");
}

TEST(AfxFormatStrings, ByStringId)
{
    CString s;
    AfxFormatString1(s, 0xF103, "Untitled");
    EXPECT_STREQ(s, "Save changes to Untitled?");
    // Both arguments occur twice in the loaded text, and each occurrence is replaced.
    AfxFormatString2(s, 0x18B, "Bronze", "Iron");
    EXPECT_STREQ(s, "Bronze cannot be a prerequisite for Iron because Iron is a prerequisite for Bronze.");
    // An unknown id gives the fallback text, which has no pairs to fill.
    AfxFormatString2(s, 0x81, "a", "b");
    EXPECT_STREQ(s, "<unknown string>");
    // %s placeholders are not pairs.
    AfxFormatString1(s, 0x114, "Road");
    EXPECT_STREQ(s, "Delete %s");
}

TEST(AfxLoadString, CutsToTheBuffer)
{
    char buffer[8];
    // Eight bytes hold seven characters and the terminator. The return value is the number of
    // characters copied, not the full length.
    EXPECT_EQ(AfxLoadString(0xF003, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Untitle");
    EXPECT_EQ(AfxLoadString(0x110, buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "None");
    // One byte has room for the terminator alone, so the result is empty and the count 0.
    EXPECT_EQ(AfxLoadString(0x81, buffer, 1), 0);
    EXPECT_STREQ(buffer, "");
}

TEST(AfxExtractSubString, Pieces)
{
    // Pieces number one more than the separators: "a\n" has an empty piece 1, while "a\nb\nc" has
    // no piece 3. With '\0' as separator the whole text is piece 0.
    struct Case
    {
        const char* full;
        int index;
        char sep;
        BOOL ok;
        const char* piece;
    } cases[] = {
        {"a\nb\nc", 2, '\n', TRUE, "c"},  {"a\nb\nc", 3, '\n', FALSE, ""}, {"a\n", 1, '\n', TRUE, ""},
        {"a\nb\nc", 0, '\n', TRUE, "a"},  {"a\n\nc", 1, '\n', TRUE, ""},   {"a,b", 1, ',', TRUE, "b"},
        {"a\nb", -1, '\n', FALSE, ""},    {"", 0, '\n', TRUE, ""},         {"abc", 0, '\0', TRUE, "abc"},
        {"abc", 1, '\0', FALSE, ""},
    };
    for (const Case& c : cases)
    {
        // The old content shows that a missing piece clears the result. A null source, tested
        // after the loop, leaves it alone.
        CString piece("old");
        EXPECT_EQ(AfxExtractSubString(piece, c.full, c.index, c.sep), c.ok) << c.full << " " << c.index;
        EXPECT_STREQ(piece, c.piece) << c.full << " " << c.index;
    }
    CString piece("kept");
    EXPECT_FALSE(AfxExtractSubString(piece, nullptr, 0));
    EXPECT_STREQ(piece, "kept");

    // The document string's fields.
    const char* doc = MFC_GetString(0x80);
    // The fields are numbered 0 to 6. An empty field still counts as found, unlike field 7, which
    // is not there.
    EXPECT_TRUE(AfxExtractSubString(piece, doc, 1));
    EXPECT_STREQ(piece, "");
    EXPECT_TRUE(AfxExtractSubString(piece, doc, 4));
    EXPECT_STREQ(piece, ".qsx");
    EXPECT_TRUE(AfxExtractSubString(piece, doc, 6));
    EXPECT_STREQ(piece, "Orv3Ed Document");
    EXPECT_FALSE(AfxExtractSubString(piece, doc, 7));
}

TEST(Diagnostics, ValidityIsOnlyNotNull)
{
    EXPECT_TRUE(AfxIsValidString("", 100));
    EXPECT_FALSE(AfxIsValidString(nullptr));
    int x = 0;
    // The size plays no part: an int passes as a million bytes, and null fails even for a size of
    // zero.
    EXPECT_TRUE(AfxIsValidAddress(&x, 1000000));
    EXPECT_FALSE(AfxIsValidAddress(nullptr, 0));
}

TEST(CDumpContext, WritesNothingWithoutAFile)
{
    CDumpContext dc;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // With no file set, the operators still chain but drop their output, and it must not turn up
    // on the console instead.
    dc << "text" << 5u << -3 << static_cast<const void*>(&dc) << CString("s");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(dc.GetDepth(), 0);
}

namespace {

// A file that keeps what is written to it.
class MemoryFile : public CFile
{
public:
    // Appends by count, so the data needs no terminator.
    void Write(const void* lpBuf, UINT nCount) override { text.append(static_cast<const char*>(lpBuf), nCount); }
    std::string text;
};

} // namespace

TEST(CDumpContext, TextsOfEachOperator)
{
    MemoryFile file;
    CDumpContext dc(&file);
    const char* none = nullptr;
    // Unsigned values come out in hexadecimal and signed ones in decimal. A null text prints as
    // (NULL) and a null object as NULL, while a plain pointer gets a dollar sign and hexadecimal
    // digits without padding.
    dc << "with " << 3 << " elements\n" << 255u << " " << -7 << " " << none << " " << CString("s") << " "
       << static_cast<const CObject*>(nullptr) << " " << static_cast<const CObject*>(&file) << " "
       << reinterpret_cast<const void*>(0xABCDEF12345);
    EXPECT_EQ(file.text, "with 3 elements\n0xFF -7 (NULL) s NULL Unable to dump object in static release builds "
                         "$ABCDEF12345");

    file.text.clear();
    // The flag is global and silences a context even when it has a file. It must be set back,
    // because other tests share it.
    afxTraceEnabled = false;
    dc << "quiet";
    afxTraceEnabled = true;
    EXPECT_EQ(file.text, "");
}
