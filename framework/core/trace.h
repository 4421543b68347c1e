#pragma once
// Traces: one formatted line on standard output while tracing is on (it is from the start).
#include "framework/core/win_types.h"

void AfxTrace(const char* lpszFormat, ...) __attribute__((format(printf, 1, 2)));

// Whether AfxTrace writes; on at start.
extern bool afxTraceEnabled;

#define TRACE AfxTrace

// Traces of the files and folders the program opens, renames, removes and works in: one line on
// standard error, written only while the environment variable ORV3_TRACE_FILES is set to
// something other than "" or "0" (a run has hundreds of them, for the art alone).
bool AfxFileTraceEnabled();
void AfxFileTrace(const char* lpszFormat, ...) __attribute__((format(printf, 1, 2)));
