#pragma once
// The one framework call the game data library makes: a trace line on standard output.
// Declared here so that the library includes no framework header.
void AfxTrace(const char* lpszFormat, ...) __attribute__((format(printf, 1, 2)));
