/*
 * Reads and writes the words that frame a section, one byte array at a time, and reports failure
 * through the return value. The signed forms go through the unsigned ones. The count and skip
 * checks compare a word just read with the bytes that follow it, so they depend on the stream
 * standing right behind that word.
 */
#include "ruleseditor/sheet/rules_section_io.h"

#include <sys/types.h>

uint64_t RulesBytesLeft(FILE* pfiFile)
{
    const off_t nHere = ftello(pfiFile);
    if (nHere < 0 || fseeko(pfiFile, 0, SEEK_END) != 0)
        return 0;
    const off_t nEnd = ftello(pfiFile);
    // The measuring moved the stream to its end; callers read on from the old position.
    fseeko(pfiFile, nHere, SEEK_SET);
    return nEnd > nHere ? uint64_t(nEnd - nHere) : 0;
}

bool RulesReadUint32(FILE* pfiFile, uint32_t& dwValue)
{
    unsigned char aby[4];
    if (std::fread(aby, 1, 4, pfiFile) != 4)
        return false;
    // Shifts make the result independent of the host's byte order: bytes 2C 01 00 00 give 300.
    dwValue = uint32_t(aby[0]) | (uint32_t(aby[1]) << 8) | (uint32_t(aby[2]) << 16) | (uint32_t(aby[3]) << 24);
    return true;
}

bool RulesReadInt32(FILE* pfiFile, int32_t& nValue)
{
    uint32_t dw;
    if (!RulesReadUint32(pfiFile, dw))
        return false;
    nValue = static_cast<int32_t>(dw);
    return true;
}

bool RulesWriteUint32(FILE* pfiFile, uint32_t dwValue)
{
    const unsigned char aby[4] = {static_cast<unsigned char>(dwValue), static_cast<unsigned char>(dwValue >> 8),
                                  static_cast<unsigned char>(dwValue >> 16), static_cast<unsigned char>(dwValue >> 24)};
    return std::fwrite(aby, 1, 4, pfiFile) == 4;
}

bool RulesWriteInt32(FILE* pfiFile, int32_t nValue)
{
    return RulesWriteUint32(pfiFile, static_cast<uint32_t>(nValue));
}

bool RulesPeekTag(FILE* pfiFile, uint32_t& dwTag)
{
    const off_t nHere = ftello(pfiFile);
    const bool bRead = RulesReadUint32(pfiFile, dwTag);
    // Also clears the end-of-file mark a short read left.
    fseeko(pfiFile, nHere, SEEK_SET);
    return bRead;
}

bool RulesReadSectionCount(FILE* pfiFile, int32_t& nCount)
{
    if (!RulesReadInt32(pfiFile, nCount) || nCount < 0)
        return false;
    // Widened to 64 bits first, so a huge count cannot wrap to a small product.
    return uint64_t(nCount) * 4 <= RulesBytesLeft(pfiFile);
}

bool RulesSkipRecord(FILE* pfiFile)
{
    uint32_t dwLength;
    // The length is checked before seeking, because a seek beyond the end of a file can succeed.
    if (!RulesReadUint32(pfiFile, dwLength) || dwLength > RulesBytesLeft(pfiFile))
        return false;
    return fseeko(pfiFile, off_t(dwLength), SEEK_CUR) == 0;
}
