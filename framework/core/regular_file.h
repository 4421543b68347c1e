#pragma once
// Streams on regular files only. A FIFO without a writer, a terminal or a device would keep fopen
// waiting for ever, and a folder opens for reading but holds no bytes: every file the program
// reads or writes by name is opened without waiting, its type checked before a byte moves, and
// anything but a regular file refused at once (with a line on the trace saying so).
#include <cstdio>

// fopen's modes ("r", "wb", "a+", ...). nullptr with errno set when the file cannot be opened;
// EINVAL, and nothing read, written or truncated, when it is not a regular file.
FILE* AfxOpenRegularFile(const char* pszPath, const char* pszMode);
