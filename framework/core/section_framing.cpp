/*
 * Reads, writes and skips the tag, count and length words of a section at the current position of
 * the file's C stream. A reader takes the header, checks the count against the bytes left, then
 * reads the records or skips them by length. Peeking and measuring put the position back; a failed
 * read or skip can leave it further on.
 */
#include "framework/core/section_framing.h"

#include <sys/types.h>

#include <cstdio>

#include "framework/core/stdio_file.h"
#include "framework/core/stream_read.h"

// The record readers share the file's stream, so the framing reads and seeks that very stream:
// a position kept anywhere else would drift from theirs.

const char* SectionFaultText(ESectionFault eFault)
{
    switch (eFault)
    {
    case SECTIONFAULT_NONE: return "";
    case SECTIONFAULT_CUT_SHORT: return "is cut short";
    case SECTIONFAULT_NEGATIVE_COUNT: return "holds a negative number of records";
    case SECTIONFAULT_COUNT_PAST_END: return "promises more records than the rest of the file holds";
    case SECTIONFAULT_BAD_RECORD: return "holds a record that cannot be read";
    }
    // Reached by a value outside the enumerators.
    return "is damaged";
}

uint64_t SectionBytesLeft(CStdioFile& file)
{
    FILE* pFile = file.m_pStream;
    if (pFile == nullptr)
        return 0;
    const off_t nHere = ftello(pFile);
    if (nHere < 0 || fseeko(pFile, 0, SEEK_END) != 0)
        return 0;
    const off_t nEnd = ftello(pFile);
    // Callers go on reading from here, so the measurement must not move them.
    fseeko(pFile, nHere, SEEK_SET);
    // A position past the end would wrap to a huge unsigned number; it counts as 0.
    return nEnd > nHere ? uint64_t(nEnd - nHere) : 0;
}

bool SectionReadWord(CStdioFile& file, uint32_t& dwValue)
{
    unsigned char aby[4];
    if (file.m_pStream == nullptr || StreamRead(aby, 4, file.m_pStream) != 4)
        return false;
    // Built byte by byte, so the host's byte order does not matter: 2C 01 00 00 gives 300. dwValue
    // is untouched on failure.
    dwValue = uint32_t(aby[0]) | (uint32_t(aby[1]) << 8) | (uint32_t(aby[2]) << 16) | (uint32_t(aby[3]) << 24);
    return true;
}

bool SectionReadWord(CStdioFile& file, int32_t& nValue)
{
    uint32_t dw;
    if (!SectionReadWord(file, dw))
        return false;
    // FF FF FF FF becomes -1, which SectionCheckCount then refuses as a negative count.
    nValue = static_cast<int32_t>(dw);
    return true;
}

bool SectionWriteWord(CStdioFile& file, uint32_t dwValue)
{
    const unsigned char aby[4] = {static_cast<unsigned char>(dwValue), static_cast<unsigned char>(dwValue >> 8),
                                  static_cast<unsigned char>(dwValue >> 16), static_cast<unsigned char>(dwValue >> 24)};
    // True means the stream took the bytes; they may still be buffered, and a later flush or close
    // can fail.
    return file.m_pStream != nullptr && std::fwrite(aby, 1, 4, file.m_pStream) == 4;
}

bool SectionWriteWord(CStdioFile& file, int32_t nValue)
{
    return SectionWriteWord(file, static_cast<uint32_t>(nValue));
}

bool SectionPeekTag(CStdioFile& file, uint32_t& dwTag)
{
    FILE* pFile = file.m_pStream;
    if (pFile == nullptr)
        return false;
    const off_t nHere = ftello(pFile);
    const bool bRead = SectionReadWord(file, dwTag);
    // Also clears the end-of-file mark a short read left.
    fseeko(pFile, nHere, SEEK_SET);
    return bRead;
}

ESectionFault SectionReadHeader(CStdioFile& file, uint32_t& dwTag, int32_t& nCount)
{
    // When only the count is missing, dwTag has already been overwritten.
    if (!SectionReadWord(file, dwTag) || !SectionReadWord(file, nCount))
        return SECTIONFAULT_CUT_SHORT;
    return SECTIONFAULT_NONE;
}

bool SectionWriteHeader(CStdioFile& file, uint32_t dwTag, int32_t nCount)
{
    return SectionWriteWord(file, dwTag) && SectionWriteWord(file, nCount);
}

ESectionFault SectionCheckCount(CStdioFile& file, int32_t nCount)
{
    // Tested before the cast below, which would turn -1 into a huge count and report the wrong
    // fault.
    if (nCount < 0)
        return SECTIONFAULT_NEGATIVE_COUNT;
    // With 40 bytes left, 10 records pass and 11 (44 bytes) do not. The product is 64-bit because
    // a count of 0x40000000 times 4 would wrap to 0 in 32 bits.
    if (uint64_t(nCount) * 4 > SectionBytesLeft(file))
        return SECTIONFAULT_COUNT_PAST_END;
    return SECTIONFAULT_NONE;
}

ESectionFault SectionSkipRecords(CStdioFile& file, int32_t nRecords)
{
    for (int32_t i = 0; i < nRecords; ++i)
    {
        uint32_t dwLength = 0;
        // fseeko may move past the end without failing, so the length is compared with the bytes
        // left first.
        if (!SectionReadWord(file, dwLength) || dwLength > SectionBytesLeft(file) ||
            fseeko(file.m_pStream, off_t(dwLength), SEEK_CUR) != 0)
            return SECTIONFAULT_CUT_SHORT;
    }
    return SECTIONFAULT_NONE;
}
