/*
 * Moves records between a stdio stream and memory. The writer keeps the first four bytes of its
 * buffer free while fields are appended and fills in the length at finish, which sends the whole
 * record out. The reader takes the length word in its constructor and copies a payload of 1 to 256
 * bytes ahead; fields then come from that copy, or straight from the stream for a longer record.
 * The caller's remaining length and the taken part of the copy have to move together, because
 * skipping and seeking back are worked out from them. finish comes last on either side and is
 * called once.
 */
#include "gamedata/recordio.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <vector>

#include "framework/core/stream_read.h"
#include "gamedata/trace.h"

namespace {

// The shifts fix the byte order whatever the host's own is: 0x01020304 is stored as 04 03 02 01.
void putLE32(unsigned char* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// Each byte is widened to uint32_t before its shift; as a plain int, a top byte of 0x80 or more
// would be shifted into the sign bit.
uint32_t getLE32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The result counts items as fwrite does: size 1 and nmemb 4 give 4, size 4 and nmemb 1 give 1.
// Callers check the product first, since more than 4 bytes would run past b.
size_t write32(uint32_t v, size_t size, size_t nmemb, FILE* pfiFile)
{
    unsigned char b[4];
    putLE32(b, v);
    return std::fwrite(b, size, nmemb, pfiFile);
}

}  // namespace

size_t fwrite_int(const int* ptr, size_t size, size_t nmemb, FILE* pfiFile)
{
    GD_CHECK(nmemb * size == sizeof (int));
    GD_CHECK(ptr != 0);
    return write32(uint32_t(*ptr), size, nmemb, pfiFile);
}

size_t fwrite_uint(const unsigned int* ptr, size_t size, size_t nmemb, FILE* pfiFile)
{
    GD_CHECK(nmemb * size == sizeof (unsigned int));
    GD_CHECK(ptr != 0);
    return write32(*ptr, size, nmemb, pfiFile);
}

size_t fwrite_BOOL(const BOOL_WIN32* ptr, size_t size, size_t nmemb, FILE* pfiFile)
{
    GD_CHECK(nmemb * size == sizeof (BOOL_WIN32));
    GD_CHECK(ptr != 0);
    return write32(uint32_t(*ptr), size, nmemb, pfiFile);
}

size_t fwrite_short(const short* ptr, size_t size, size_t nmemb, FILE* pfiFile)
{
    GD_CHECK(nmemb * size == sizeof (short));
    GD_CHECK(ptr != 0);
    const uint16_t v = uint16_t(*ptr);
    const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
    return std::fwrite(b, size, nmemb, pfiFile);
}

// Elements go out with size 1, so the result is in bytes whatever size was passed: three ints give
// 12, where fwrite with size 4 would give 3.
size_t fwrite_int_array(const int* ptr, size_t size, size_t nmemb, FILE* pfiFile)
{
    GD_CHECK(ptr != 0);
    // A tail that is not a whole int would be dropped without a word.
    GD_CHECK((size * nmemb) % sizeof (int) == 0);
    size_t nWritten = 0;
    for (size_t i = 0; i < size * nmemb / sizeof (int); ++i)
        nWritten += fwrite_int(ptr + i, 1, sizeof (int), pfiFile);
    return nWritten;
}

// --- RecordWriter ---------------------------------------------------------------------------

RecordWriter::RecordWriter(FILE* pfiFile) : m_pfiFile(pfiFile)
{
    GD_CHECK(pfiFile != NULL);
}

// Doubles the capacity until nBytes fit: from 256, a need of 600 goes through 512 to 1024.
// Pointers that extend returned earlier are no longer valid afterwards.
void RecordWriter::grow(size_t nBytes)
{
    // extend raises m_dwLength only after this call, so this covers just the bytes already
    // written, length word included.
    const size_t nUsed = 4 + size_t(m_dwLength);
    size_t nCapacity = m_nCapacity * 2;
    while (nCapacity < nBytes)
        nCapacity *= 2;
    if (m_heap.empty())
    {
        m_heap.resize(nCapacity);
        std::memcpy(m_heap.data(), m_inline, nUsed);
    }
    else
    {
        m_heap.resize(nCapacity);
    }
    m_pBytes = m_heap.data();
    m_nCapacity = nCapacity;
}

// Room for the whole array is taken once, so p stays valid through the loop. An empty array
// returns before the pointer check, because an empty vector's data() may be null.
void RecordWriter::writeIntArray(const int32_t* pn, size_t nCount)
{
    if (nCount == 0)
        return;
    GD_CHECK(pn != 0);
    unsigned char* p = extend(nCount * 4);
    for (size_t i = 0; i < nCount; ++i)
        putLE32(p + i * 4, uint32_t(pn[i]));
}

void RecordWriter::writeBytes(const void* pv, size_t nBytes)
{
    if (nBytes == 0)
        return;
    std::memcpy(extend(nBytes), pv, nBytes);
}

int RecordWriter::finish()
{
    GD_CHECK(!m_bFinished);
    m_bFinished = true;
    putLE32(m_pBytes, m_dwLength);
    const size_t nBytes = 4 + size_t(m_dwLength);
    if (std::fwrite(m_pBytes, 1, nBytes, m_pfiFile) != nBytes)
        return -1;
    // The error flag is sticky, so an earlier failed write to the same stream also makes this
    // record report failure.
    if (std::fflush(m_pfiFile) != 0 || std::ferror(m_pfiFile))
        return -1;
    return 0;
}

// --- RecordReader ---------------------------------------------------------------------------

RecordReader::RecordReader(FILE* pfiFile, uint32_t& dwRemaining) : m_pfiFile(pfiFile), m_dwRemaining(dwRemaining)
{
    GD_CHECK(pfiFile != NULL);
    unsigned char b[4];
    if (StreamRead(b, 4, pfiFile) == 4) {
        m_dwRemaining = getLE32(b);
    } else {
        // Not even the length word is there: a record of length 0.
        m_dwRemaining = 0;
        m_bTruncated = true;
        return;
    }
    if (m_dwRemaining > 0 && m_dwRemaining <= kAheadBytes) {
        // May deliver fewer bytes than asked; m_dwRemaining still holds the full length, so fits
        // goes on answering by the length word.
        m_nAhead = StreamRead(m_ahead, m_dwRemaining, pfiFile);
        m_bReadAhead = true;
    }
}

// The skip follows the length comparison, so a record of another length is left untouched. For
// nLength 20 it peeks 24 bytes and returns the address of the fifth.
const unsigned char* RecordReader::takeWholeRecord(FILE* pfiFile, uint32_t nLength)
{
    const unsigned char* p = StreamPeekBuffered(pfiFile, 4 + size_t(nLength));
    if (p == nullptr || getLE32(p) != nLength)
        return nullptr;
    StreamSkipBuffered(pfiFile, 4 + size_t(nLength));
    return p + 4;
}

RecordReader::~RecordReader()
{
    // With 12 of 40 bytes taken this seeks back 28. The cast comes before the minus, as negating a
    // size_t would wrap.
    if (!m_bFinished && aheadBytes() > 0)
        fseeko(m_pfiFile, -off_t(aheadBytes()), SEEK_CUR);
}

bool RecordReader::take(void* pv, size_t nBytes)
{
    if (!fits(nBytes))
        return false;
    if (nBytes == 0)
        return true;
    if (m_bReadAhead) {
        // What the stream did not hold when the record was read ahead it never will.
        const size_t nHave = aheadBytes();
        // The cut-off field uses up what is there, as the stream branch below does. With length 20
        // but 10 bytes held, a third int finds 2 bytes, and the remaining length drops from 12 to
        // 10.
        if (nBytes > nHave) {
            m_nTaken += nHave;
            m_dwRemaining -= uint32_t(nHave);
            m_bTruncated = true;
            return false;
        }
        std::memcpy(pv, m_ahead + m_nTaken, nBytes);
        m_nTaken += nBytes;
        m_dwRemaining -= uint32_t(nBytes);
        return true;
    }
    // Into a scratch buffer first, so a field cut off by the end of the stream keeps its value.
    unsigned char small[16];
    std::vector<unsigned char> big;
    unsigned char* p = small;
    if (nBytes > sizeof small) {
        big.resize(nBytes);
        p = big.data();
    }
    const size_t nRead = StreamRead(p, nBytes, m_pfiFile);
    m_dwRemaining -= uint32_t(nRead);
    if (nRead != nBytes) {
        m_bTruncated = true;
        return false;
    }
    std::memcpy(pv, p, nBytes);
    return true;
}

bool RecordReader::readIntArray(int32_t* pn, size_t nCount)
{
    const uint64_t nBytes = uint64_t(nCount) * 4;
    // Tested before the vector is sized, so a garbage count cannot cause a huge allocation.
    if (!fits(nBytes))
        return false;
    std::vector<unsigned char> b(nBytes);
    if (!take(b.data(), b.size()))
        return false;
    for (size_t i = 0; i < nCount; ++i)
        pn[i] = int32_t(getLE32(&b[i * 4]));
    return true;
}

bool RecordReader::readBytes(void* pv, size_t nBytes)
{
    return take(pv, nBytes);
}

uint64_t RecordReader::bytesLeftInStream() const
{
    const long long nPos = ftello(m_pfiFile);
    if (nPos < 0)
        return UINT64_MAX;
    uint64_t nLeft = UINT64_MAX;
    struct stat st;
    const int fd = fileno(m_pfiFile);
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        nLeft = st.st_size > nPos ? uint64_t(st.st_size - nPos) : 0;
    } else {
        // No regular file behind the stream (a stream over memory, say): its end is found by
        // seeking.
        if (fseeko(m_pfiFile, 0, SEEK_END) != 0)
            return UINT64_MAX;
        const long long nEnd = ftello(m_pfiFile);
        // Seeking back stands first in the condition, so the position is restored even when the
        // end could not be told.
        if (fseeko(m_pfiFile, off_t(nPos), SEEK_SET) != 0 || nEnd < 0)
            return UINT64_MAX;
        nLeft = nEnd > nPos ? uint64_t(nEnd - nPos) : 0;
    }
    // Bytes read ahead lie behind the stream's position but are still unread by any field, so they
    // count as left.
    return nLeft + aheadBytes();
}

void RecordReader::sanitizeCount(int32_t& nCount, uint64_t nTotalBytes)
{
    if (nCount < 0) {
        nCount = 0;
        return;
    }
    // Smaller counts pass without a look at the record, so callers still have to check that the
    // elements fit.
    if (nCount <= kMaxPlausibleCount)
        return;
    // A stream whose end cannot be found cannot vouch for a large count either.
    const uint64_t nLeft = bytesLeftInStream();
    if (!fits(nTotalBytes) || nLeft == UINT64_MAX || nTotalBytes > nLeft) {
        AfxTrace("record: count %d cannot be in the record, taken as 0\n", int(nCount));
        nCount = 0;
    }
}

bool RecordReader::readCount(int32_t& nCount, uint64_t nElementBytes)
{
    int32_t n;
    if (!readInt(n))
        return false;
    // A negative n passes 0 as its total, since converting it to uint64_t would give a huge size.
    sanitizeCount(n, n < 0 ? 0 : uint64_t(n) * nElementBytes);
    nCount = n;
    return true;
}

int RecordReader::finish()
{
    GD_CHECK(!m_bFinished);
    // Set before any return, so the destructor does not seek back even if the skip fails.
    m_bFinished = true;
    // A surplus tail that the stream does not hold is a cut-off record as well.
    if (m_dwRemaining > 0 && m_dwRemaining > bytesLeftInStream())
        m_bTruncated = true;
    // The part of the rest already read ahead is passed over without the stream; a seek to where
    // the stream already stands would only throw away what it has buffered.
    const uint64_t nSkip = uint64_t(m_dwRemaining) - std::min<uint64_t>(m_dwRemaining, aheadBytes());
    // Has to follow bytesLeftInStream and nSkip, which both rely on the old aheadBytes. A seek
    // past the end of a regular file succeeds, so the earlier comparison is what detects a missing
    // tail.
    m_nTaken = m_nAhead;
    if (nSkip > 0) {
        const int nResult = fseeko(m_pfiFile, off_t(nSkip), SEEK_CUR);
        if (nResult != 0)
            return nResult;
    }
    return m_bTruncated ? -1 : 0;
}
