#pragma once
// Traces: one formatted line on standard output while tracing is on (it is from the start).
#include "framework/core/win_types.h"

void AfxTrace(const char* lpszFormat, ...) __attribute__((format(printf, 1, 2)));

// Whether AfxTrace writes; on at start.
extern bool afxTraceEnabled;

#define TRACE AfxTrace
