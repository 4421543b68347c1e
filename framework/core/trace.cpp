#include "framework/core/trace.h"

#include <cstdarg>
#include <cstdio>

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
