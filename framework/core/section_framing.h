#pragma once
// The framing of a section of a scenario file, shared by every part that reads or writes one:
// the 4-byte tag, a 32-bit little-endian signed record count, then that many records, each a
// 32-bit little-endian length word and its payload. What a part does with the records, and
// which counts it takes, is the part's own; this holds only what every section has.
//
// The readers answer why they refuse (an ESectionFault), so that the part that owns the section
// can tell the user which section is damaged and how.
#include <cstdint>

class CStdioFile;

// What is wrong with a section's framing; SECTIONFAULT_NONE (0) when nothing is.
enum ESectionFault : int
{
    SECTIONFAULT_NONE = 0,
    // The file ends inside the section's tag and count, or inside one of its records.
    SECTIONFAULT_CUT_SHORT,
    // The record count is below zero.
    SECTIONFAULT_NEGATIVE_COUNT,
    // The count promises more records than the rest of the file can hold.
    SECTIONFAULT_COUNT_PAST_END,
    // A record the part's record reader could not read.
    SECTIONFAULT_BAD_RECORD,
};

// The words that follow a section's name in a refusal ("is cut short"); "" for SECTIONFAULT_NONE.
const char* SectionFaultText(ESectionFault eFault);

// Bytes from the file's position to its end (0 when that cannot be told).
uint64_t SectionBytesLeft(CStdioFile& file);

// One 32-bit little-endian word; false when the file ends inside it.
bool SectionReadWord(CStdioFile& file, uint32_t& dwValue);
bool SectionReadWord(CStdioFile& file, int32_t& nValue);
bool SectionWriteWord(CStdioFile& file, uint32_t dwValue);
bool SectionWriteWord(CStdioFile& file, int32_t nValue);

// The tag at the file's position, the position left where it was; false at the end of the file
// (fewer than 4 bytes left).
bool SectionPeekTag(CStdioFile& file, uint32_t& dwTag);

// The tag and the count; SECTIONFAULT_CUT_SHORT when the file ends inside them.
ESectionFault SectionReadHeader(CStdioFile& file, uint32_t& dwTag, int32_t& nCount);
// False when a write fell short (the stream's error mark tells the file's close as well).
bool SectionWriteHeader(CStdioFile& file, uint32_t dwTag, int32_t nCount);

// A count that nothing may be sized from: negative, or more records than the rest of the file
// can hold (every record needs at least its length word).
ESectionFault SectionCheckCount(CStdioFile& file, int32_t nCount);

// Passes over nRecords records by their length words (none when nRecords is not above zero);
// SECTIONFAULT_CUT_SHORT when one runs past the end of the file.
ESectionFault SectionSkipRecords(CStdioFile& file, int32_t nRecords);
