#pragma once
// The ids of the framework's own messages in the string table: the texts the document, file and
// archive code show when opening or saving fails. Templates with %1 take the file's name.
#include <cstddef>

#include "framework/core/win_types.h"

constexpr UINT IDS_UNNAMED_FILE = 0xF006;        // stands for %1 when a failure has no file name
constexpr UINT IDP_NO_ERROR_AVAILABLE = 0xF020;  // an exception with no message of its own
constexpr UINT IDP_INVALID_FILENAME = 0xF100;
constexpr UINT IDP_FAILED_TO_OPEN_DOC = 0xF101;
constexpr UINT IDP_FAILED_TO_SAVE_DOC = 0xF102;
constexpr UINT IDP_ASK_TO_SAVE = 0xF103;
constexpr UINT IDP_FAILED_TO_CREATE_DOC = 0xF104;
constexpr UINT IDP_OUT_OF_MEMORY = 0xF105;
constexpr UINT IDP_NOT_SUPPORTED = 0xF106;
constexpr UINT IDP_FAILED_INVALID_FORMAT = 0xF120;
constexpr UINT IDP_FAILED_INVALID_PATH = 0xF121;
constexpr UINT IDP_FAILED_DISK_FULL = 0xF122;
constexpr UINT IDP_FAILED_ACCESS_READ = 0xF123;
constexpr UINT IDP_FAILED_ACCESS_WRITE = 0xF124;
// A file exception's message is this plus its cause, an archive exception's the other plus its.
constexpr UINT IDP_FILE_CAUSE_BASE = 0xF1A0;
constexpr UINT IDP_ARCHIVE_CAUSE_BASE = 0xF1B0;
