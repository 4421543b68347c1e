/*
 * Checks the run-time type records, object creation by record, the lifetime and messages of
 * exceptions, and a few small value types and globals. The first tests read the records directly,
 * then use them through IsKindOf and CreateObject, with small local classes standing for
 * constructions that fail. The exception tests turn on one rule: an exception is ended through
 * Delete(), which frees it or leaves it alone according to its auto-delete flag. Where a call
 * raises an alert, a ScriptedAlerts object is set up first to answer it and to count what was
 * shown.
 */
#include "framework/core/object.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/core/diagnostics.h"
#include "framework/core/exceptions.h"
#include "framework/core/file.h"
#include "framework/core/stdio_file.h"
#include "framework/core/string_table.h"
#include "framework/core/string_array.h"
#include "framework/core/ptr_array.h"
#include "framework/core/ptr_list.h"
#include "framework/core/time.h"
#include "tests/support/alert_script.h"

namespace {

// Creatable classes whose construction fails, to see that creation answers NULL and leaks nothing.
class CThrowsFileException : public CObject {
    DECLARE_DYNCREATE(CThrowsFileException)
public:
    // The cause, the OS error 5 and the name "x" all reappear in the line that the CreateObject
    // test expects on standard output, so the two must be changed together.
    CThrowsFileException() { AfxThrowFileException(CFileException::hardIO, 5, "x"); }
};
IMPLEMENT_DYNCREATE(CThrowsFileException, CObject)

class CThrowsOther : public CObject {
    DECLARE_DYNCREATE(CThrowsOther)
public:
    // Not derived from CException, so a handler for framework exceptions alone would let it out of
    // CreateObject.
    CThrowsOther() { throw std::runtime_error("no"); }
};
IMPLEMENT_DYNCREATE(CThrowsOther, CObject)

class CCounter : public CCmdTarget {
    DECLARE_DYNAMIC(CCounter)
public:
    explicit CCounter(int* pAlive) : m_pAlive(pAlive) { ++*m_pAlive; }
    ~CCounter() override { --*m_pAlive; }
    // Borrowed from the test. The destructor writes through it, so the counter has to outlive the
    // object.
    int* m_pAlive;
};
IMPLEMENT_DYNAMIC(CCounter, CCmdTarget)

TEST(RuntimeClass, RecordsNameTheirBases)
{
    // One row per record. In this table CStringArray is the only class with a creation function,
    // and its schema is 0 where the others have 0xFFFF. The base is compared by address, so each
    // class must have a single record.
    struct Case {
        const CRuntimeClass* record;
        const char* name;
        const CRuntimeClass* base;
        UINT schema;
        bool creatable;
    } cases[] = {
        {RUNTIME_CLASS(CObject), "CObject", nullptr, 0xFFFF, false},
        {RUNTIME_CLASS(CCmdTarget), "CCmdTarget", RUNTIME_CLASS(CObject), 0xFFFF, false},
        {RUNTIME_CLASS(CException), "CException", RUNTIME_CLASS(CObject), 0xFFFF, false},
        {RUNTIME_CLASS(CMemoryException), "CMemoryException", RUNTIME_CLASS(CException), 0xFFFF, false},
        {RUNTIME_CLASS(CNotSupportedException), "CNotSupportedException", RUNTIME_CLASS(CException), 0xFFFF, false},
        {RUNTIME_CLASS(CArchiveException), "CArchiveException", RUNTIME_CLASS(CException), 0xFFFF, false},
        {RUNTIME_CLASS(CFileException), "CFileException", RUNTIME_CLASS(CException), 0xFFFF, false},
        {RUNTIME_CLASS(CFile), "CFile", RUNTIME_CLASS(CObject), 0xFFFF, false},
        {RUNTIME_CLASS(CStdioFile), "CStdioFile", RUNTIME_CLASS(CFile), 0xFFFF, false},
        {RUNTIME_CLASS(CStringArray), "CStringArray", RUNTIME_CLASS(CObject), 0, true},
        {RUNTIME_CLASS(CPtrArray), "CPtrArray", RUNTIME_CLASS(CObject), 0xFFFF, false},
        {RUNTIME_CLASS(CPtrList), "CPtrList", RUNTIME_CLASS(CObject), 0xFFFF, false},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.name, c.record->m_lpszClassName);
        EXPECT_EQ(c.base, c.record->m_pBaseClass) << c.name;
        EXPECT_EQ(c.schema, c.record->m_wSchema) << c.name;
        EXPECT_EQ(c.creatable, c.record->m_pfnCreateObject != nullptr) << c.name;
        EXPECT_EQ(nullptr, c.record->m_pNextClass) << c.name;
        EXPECT_GT(c.record->m_nObjectSize, 0) << c.name;
    }
    // The loop only asks for a size above zero; this pins one record to the exact size of its
    // class.
    EXPECT_EQ(static_cast<int>(sizeof(CStdioFile)), RUNTIME_CLASS(CStdioFile)->m_nObjectSize);
}

TEST(RuntimeClass, IsKindOfWalksTheBases)
{
    CStdioFile file;
    CStringArray strings;
    CMemoryException memory(FALSE);
    EXPECT_TRUE(file.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_TRUE(file.IsKindOf(RUNTIME_CLASS(CFile)));
    EXPECT_TRUE(file.IsKindOf(RUNTIME_CLASS(CStdioFile)));
    EXPECT_FALSE(file.IsKindOf(RUNTIME_CLASS(CStringArray)));
    EXPECT_FALSE(strings.IsKindOf(RUNTIME_CLASS(CFile)));
    EXPECT_TRUE(memory.IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_FALSE(memory.IsKindOf(RUNTIME_CLASS(CFileException)));
    EXPECT_TRUE(strings.IsSerializable());
    EXPECT_FALSE(file.IsSerializable());
    // A class with no record of its own answers its base's.
    CArray<int, int> ints;
    // CArray<int, int> inherits GetRuntimeClass from CObject, so the record cannot tell such an
    // array from a plain CObject.
    EXPECT_EQ(RUNTIME_CLASS(CObject), ints.GetRuntimeClass());
}

TEST(RuntimeClass, IsDerivedFromNullIsACheck)
{
    ScriptedAlerts alerts;
    // The answer is queued before the call because the failed check raises an alert. After it the
    // call carries on and returns FALSE.
    alerts.pressIndex(0);
    EXPECT_FALSE(RUNTIME_CLASS(CFile)->IsDerivedFrom(nullptr));
    EXPECT_EQ(1u, alerts.checkCount());
}

TEST(RuntimeClass, CreateObject)
{
    testing::internal::CaptureStdout();
    // CFile has no creation function in its record, so the result is NULL and the reason goes to
    // standard output, naming the class.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CFile)->CreateObject());
    EXPECT_EQ("Error: Trying to create object which is not DECLARE_DYNCREATE \nor DECLARE_SERIAL: CFile.\n",
              testing::internal::GetCapturedStdout());

    CObject* pObject = RUNTIME_CLASS(CStringArray)->CreateObject();
    ASSERT_NE(nullptr, pObject);
    ASSERT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CStringArray)));
    EXPECT_EQ(0, static_cast<CStringArray*>(pObject)->GetSize());
    // The created object belongs to the caller.
    delete pObject;

    // A construction that throws is ended inside CreateObject (the sanitizer run sees any leak).
    testing::internal::CaptureStdout();
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CThrowsFileException)->CreateObject());
    EXPECT_EQ("CFile exception: hardIO, File x, OS error information = 5.\n", testing::internal::GetCapturedStdout());
    // The capture ended with the comparison above, so only the NULL result is checked here, not
    // what may be printed.
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CThrowsOther)->CreateObject());
}

TEST(CmdTarget, FinalReleaseDeletesAndHooksAnswerDefaults)
{
    int alive = 0;
    CCounter* pTarget = new CCounter(&alive);
    EXPECT_TRUE(pTarget->IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_TRUE(pTarget->OnCreateAggregates());
    EXPECT_EQ(nullptr, pTarget->GetInterfaceHook(nullptr));
    pTarget->BeginWaitCursor();
    pTarget->EndWaitCursor();
    EXPECT_EQ(1, alive);
    // Deletes the target, so pTarget dangles from here on. The proof is in the counter, which
    // lives outside the object and drops from 1 to 0.
    pTarget->OnFinalRelease();
    EXPECT_EQ(0, alive);
}

TEST(Exception, DeleteFreesOnlyAutoDeleteObjects)
{
    CException kept(FALSE);
    kept.Delete();  // must not free a stack object
    // With auto-delete off, Delete() does not even mark the object as ready to be freed.
    EXPECT_FALSE(kept.m_bReadyForDelete);

    try {
        AfxThrowFileException(CFileException::diskFull, -1, "save.qsx");
    } catch (CException* e) {
        ASSERT_TRUE(e->IsKindOf(RUNTIME_CLASS(CFileException)));
        CFileException* pFileException = static_cast<CFileException*>(e);
        EXPECT_EQ(CFileException::diskFull, pFileException->m_cause);
        EXPECT_EQ(-1, pFileException->m_lOsError);
        EXPECT_STREQ("save.qsx", pFileException->m_strFileName);
        EXPECT_TRUE(e->m_bAutoDelete);
        e->Delete();  // freed here, or the sanitizer run reports a leak
    }
}

// The compiler takes every delete for a free; this one keeps the object on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
TEST(Exception, PlainDeleteIsACheckAndKeepsTheObject)
{
    ScriptedAlerts alerts;
    alerts.pressIndex(0);
    // On the heap, because the last step really frees it. The plain delete in between raises one
    // check and leaves the memory alone, which is why the cause and the file name can still be
    // read before Delete() ends the object properly.
    CArchiveException* pException = new CArchiveException(CArchiveException::endOfFile, "a");
    delete pException;  // not through Delete(): reported, object kept intact
    EXPECT_EQ(1u, alerts.checkCount());
    EXPECT_EQ(CArchiveException::endOfFile, pException->m_cause);
    EXPECT_STREQ("a", pException->m_strFileName);
    pException->Delete();
}
#pragma GCC diagnostic pop

TEST(Exception, StaticExceptionsSurviveDelete)
{
    try {
        AfxThrowNotSupportedException();
    } catch (CException* e) {
        // The throw hands out the one shared object, not a new one. Its auto-delete flag is off,
        // so Delete() in a handler leaves it in place for the next throw, and reading it after the
        // handler is valid.
        EXPECT_EQ(AfxGetStaticNotSupportedException(), e);
        e->Delete();
    }
    EXPECT_FALSE(AfxGetStaticNotSupportedException()->m_bAutoDelete);
    // Their own texts, not the file messages' (which name a file).
    EXPECT_STREQ("This operation is not supported.", MFC_GetString(AfxGetStaticNotSupportedException()->m_nResourceID));
    EXPECT_STREQ("There is not enough memory to finish this operation.",
                 MFC_GetString(AfxGetStaticMemoryException()->m_nResourceID));
}

TEST(Exception, Messages)
{
    CMemoryException memory(FALSE);
    // Room for four characters and the terminator: the text is cut to "Ther" and the call still
    // answers TRUE. nHelp starts at 99 to show that it is overwritten with 0.
    char small[5];
    UINT nHelp = 99;
    EXPECT_TRUE(memory.GetErrorMessage(small, sizeof small, &nHelp));
    EXPECT_STREQ("Ther", small);
    EXPECT_EQ(0u, nHelp);
    char buffer[64];
    EXPECT_TRUE(memory.GetErrorMessage(buffer, sizeof buffer));
    EXPECT_STREQ("There is not enough memory to finish this operation.", buffer);

    CException plain(FALSE);
    // Old text is put in first to show that a class without a message empties the buffer as well
    // as answering FALSE.
    strcpy(buffer, "old");
    EXPECT_FALSE(plain.GetErrorMessage(buffer, sizeof buffer));
    EXPECT_STREQ("", buffer);

    CFileException file(CFileException::diskFull, -1, "x.qsx");
    EXPECT_TRUE(file.GetErrorMessage(buffer, sizeof buffer, &nHelp));
    EXPECT_STREQ("Cannot write x.qsx: the disk is full.", buffer);
    // The help number is a base plus the cause: diskFull is 13, giving 0xF1AD. Archive exceptions
    // count from their own base, 0xF1B0, so their endOfFile, 3, gives 0xF1B3.
    EXPECT_EQ(0xF1A0u + 13, nHelp);
    CArchiveException archive(CArchiveException::endOfFile);
    EXPECT_TRUE(archive.GetErrorMessage(buffer, sizeof buffer, &nHelp));
    EXPECT_STREQ("Cannot read an unnamed file: it ends before its contents do.", buffer);
    EXPECT_EQ(0xF1B0u + 3, nHelp);

    // The edges of both name tables: 14 and 7 are the last causes with names, and a cause beyond
    // them, or a negative one, gives "unknown" instead of an index outside the table.
    EXPECT_STREQ("endOfFile", CFileException::GetCauseName(14));
    EXPECT_STREQ("unknown", CFileException::GetCauseName(15));
    EXPECT_STREQ("unknown", CFileException::GetCauseName(-1));
    EXPECT_STREQ("badSchema", CArchiveException::GetCauseName(7));
    EXPECT_STREQ("unknown", CArchiveException::GetCauseName(8));
}

TEST(Exception, ReportErrorShowsTheMessageOrTheFallback)
{
    ScriptedAlerts alerts;
    // One answer for each of the two reports below. The second exception has no message of its
    // own, so its alert shows string 0xF020.
    alerts.press("OK");
    alerts.press("OK");
    CFileException file(CFileException::badPath, -1, "p");
    EXPECT_EQ(IDOK, file.ReportError(MB_ICONERROR));
    CException plain(FALSE);
    EXPECT_EQ(IDOK, plain.ReportError(MB_ICONERROR));
    ASSERT_EQ(2u, alerts.count());
    EXPECT_EQ("Cannot reach p: a folder on its path is missing or is not a folder.", alerts[0].message);
    EXPECT_EQ(std::string(MFC_GetString(0xF020)), alerts[1].message);
}

TEST(Time, ValueAndGlobals)
{
    CTime t;
    // A default CTime holds zero, not the current time.
    EXPECT_EQ(0, t.GetTime());
    t = 1234567890L;
    EXPECT_EQ(1234567890L, t.GetTime());
    CTime u;
    u = t;
    EXPECT_EQ(t, u);

    EXPECT_TRUE(afxData.bWin4);
    EXPECT_FALSE(afxData.bMarked4);
    CCreateContext context;
    EXPECT_EQ(nullptr, context.m_pNewViewClass);
    EXPECT_EQ(nullptr, context.m_pCurrentFrame);
}

}  // namespace
