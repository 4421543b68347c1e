#include "framework/core/trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/core/diagnostics.h"

bool afxTraceEnabled = true;

void AfxTrace(const char* lpszFormat, ...)
{
    if (!afxTraceEnabled || lpszFormat == nullptr)
        return;
    // A trace line is at most 511 characters; longer ones are cut.
    char buffer[512];
    va_list args;
    va_start(args, lpszFormat);
    int n = vsnprintf(buffer, sizeof buffer, lpszFormat, args);
    va_end(args);
    if (n < 0)
    {
        ASSERT(FALSE);
        return;
    }
    fputs(buffer, stdout);
    fflush(stdout);
}

bool AfxFileTraceEnabled()
{
    // Asked each time, so that a debugging session (or a test) can turn it on while running.
    const char* lpszSetting = getenv("ORV3_TRACE_FILES");
    return lpszSetting != nullptr && *lpszSetting != '\0' && strcmp(lpszSetting, "0") != 0;
}

void AfxFileTrace(const char* lpszFormat, ...)
{
    if (lpszFormat == nullptr || !AfxFileTraceEnabled())
        return;
    va_list args;
    va_start(args, lpszFormat);
    vfprintf(stderr, lpszFormat, args);
    va_end(args);
    fputc('\n', stderr);
}
