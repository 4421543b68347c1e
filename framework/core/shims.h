#pragma once
// Win32-named helper calls: the folder calls (through the Cocoa file manager and bundle), the
// warning channel of calls that do nothing, fixed answers, the reference-count helpers and the
// letter-case-blind comparison. Each folder call writes one line to standard error first.
#include "framework/core/win_types.h"

class CString;

// "MacWarning: <text>\n" on standard error.
void MacWarning(const char* lpszText);

// The folder that holds the program. Writes it into the buffer and returns 0; when it does not
// fit (the terminating NUL included) the buffer gets an empty text and the result is the length
// it needs. Pass a buffer of PATH_MAX, or use the CString form.
DWORD GetCurrentDirectory(DWORD nBufferLength, char* lpBuffer);
BOOL GetCurrentDirectory(CString& rPath);

// Makes the path (with '\' turned into '/') the current folder; FALSE when it could not.
BOOL SetCurrentDirectory(const char* lpPathName);
// Creates one folder; TRUE when it was created.
BOOL CreateDirectory(const char* lpPathName, void* lpSecurityAttributes = nullptr);
// Removes the folder with everything in it; TRUE when it was removed. Refuses an empty path and
// any path that is the root, the user's home folder or a folder above it.
BOOL RemoveDirectory(const char* lpPathName);

// A path that begins with '/' unchanged; any other with every '\' turned into '/' (a relative
// path stays relative). Returns 1, or 0 with an empty buffer when the path does not fit.
// The file-part out-parameter is not set.
DWORD GetFullPathName(const char* lpFileName, DWORD nBufferLength, char* lpBuffer, char** lpFilePart);
BOOL GetFullPathName(const char* lpFileName, CString& rFullPath);

// Always fails (0); the out-parameters are left alone.
BOOL GetDiskFreeSpace(const char* lpRootPathName, DWORD* lpSectorsPerCluster, DWORD* lpBytesPerSector,
                      DWORD* lpNumberOfFreeClusters, DWORD* lpTotalNumberOfClusters);
// Always 0, a normal file.
DWORD GetFileAttributes(const char* lpFileName);
// A warning and 0.
DWORD GetFileSize(HANDLE hFile, DWORD* lpFileSizeHigh);
// The system beep (NSBeep), whatever the kind; TRUE.
BOOL MessageBeep(UINT uType);

// Plain updates (one thread); each answers the new value.
int InterlockedIncrement(int* lpAddend);
int InterlockedDecrement(int* lpAddend);
long InterlockedIncrement(long* lpAddend);
long InterlockedDecrement(long* lpAddend);

// Compares without regard to the case of the ASCII letters A-Z, whatever the locale; bytes from
// 0x80 up compare as negative values, below every ASCII character. -1, 0 or 1.
int stricmp(const char* string1, const char* string2);

// A path the program made itself ("Art\Terrain\xhills.pcx", "%s\TempUndo"): every '\' turned
// into '/', and, where that name does not exist, each missing component matched against the
// folder's entries without regard to letter case (the game's files come from a case-blind file
// system). Without a match the slash form is answered. Paths a user chose must not go through it.
CString AfxResolvePath(const char* lpszPath);

// A name the program made itself ("Art\Terrain\xhills.pcx") inside a folder a user or the
// program chose, relative or absolute: the folder as it is, the name resolved inside it as
// AfxResolvePath does. An empty folder is the current one.
CString AfxJoinProgramPath(const char* lpszFolder, const char* lpszName);

// The path with every '\' turned into '/'.
CString AfxSlashPath(const char* lpszPath);
