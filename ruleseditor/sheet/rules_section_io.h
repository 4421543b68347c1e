#pragma once
// The framing of a rules section in a scenario file: the 4-byte tag, a 32-bit little-endian
// signed count, then that many records, each a 32-bit length word and its payload. Readers
// refuse what a well-formed file never holds (a short read, a negative count, a count that the
// rest of the file cannot hold) instead of sizing anything from it.
#include <cstdint>
#include <cstdio>

// Bytes from the stream's position to its end (0 when that cannot be told).
uint64_t RulesBytesLeft(FILE* pfiFile);

bool RulesReadUint32(FILE* pfiFile, uint32_t& dwValue);
bool RulesReadInt32(FILE* pfiFile, int32_t& nValue);
bool RulesWriteUint32(FILE* pfiFile, uint32_t dwValue);
bool RulesWriteInt32(FILE* pfiFile, int32_t nValue);

// The tag at the stream's position, the stream left where it was; false at the end of the file
// (fewer than 4 bytes left).
bool RulesPeekTag(FILE* pfiFile, uint32_t& dwTag);

// A section's record count: false when it cannot be read, is negative, or promises more records
// than the rest of the file can hold (every record needs at least its length word).
bool RulesReadSectionCount(FILE* pfiFile, int32_t& nCount);

// Passes over one record by its length word; false when the record runs past the end of the file.
bool RulesSkipRecord(FILE* pfiFile);
