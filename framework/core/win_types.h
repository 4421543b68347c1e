#pragma once
// Win32-style names of the framework. On-disk and checksum values use the fixed-width types;
// handles and message parameters are pointer-sized.
#include <cstddef>
#include <cstdint>

#include "framework/core/basetypes.h"

typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef uint8_t BYTE;
typedef int32_t LONG;
typedef uint32_t UINT;
typedef char CHAR;
typedef char TCHAR;
typedef const char* LPCSTR;
typedef const char* LPCTSTR;
typedef char* LPSTR;
typedef char* LPTSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef void* HWND;
typedef void* HANDLE;
typedef uint32_t COLORREF;

#ifndef NULL
#define NULL nullptr
#endif
