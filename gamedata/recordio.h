#pragma once
// Record I/O of the game data library: every record is a 32-bit little-endian payload length
// followed by its fields, little-endian, in a fixed order. Readers take a field only when the
// remaining length covers it, so older (shorter) and newer (longer) records both load.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

#include "framework/core/basetypes.h"
#include "gamedata/check.h"

// The 32-bit truth value of the file format.
typedef int32_t BOOL_WIN32;

// A record refers to another list's record by its index; these mean "none".
constexpr int TECH_NONE = -1;
constexpr int GOOD_NONE = -1;
constexpr int BUILDING_NONE = -1;
constexpr int GOVERNMENT_TYPE_NONE = -1;
constexpr int RACE_NONE = -1;

// Writers of single values and int arrays, in the argument order of fwrite. Record code passes
// size 1 and count = the value's byte size, so the result is the number of bytes written.
size_t fwrite_int(const int* ptr, size_t size, size_t nmemb, FILE* pfiFile);
size_t fwrite_uint(const unsigned int* ptr, size_t size, size_t nmemb, FILE* pfiFile);
size_t fwrite_BOOL(const BOOL_WIN32* ptr, size_t size, size_t nmemb, FILE* pfiFile);
size_t fwrite_short(const short* ptr, size_t size, size_t nmemb, FILE* pfiFile);
size_t fwrite_int_array(const int* ptr, size_t size, size_t nmemb, FILE* pfiFile);

template <class E>
size_t fwrite_enum(const E* ptr, size_t size, size_t nmemb, FILE* pfiFile)
{
    static_assert(sizeof(E) == sizeof(int), "enums on disk are 4 bytes");
    GD_CHECK(nmemb * size == sizeof (int));
    GD_CHECK(ptr != 0);
    const int nValue = static_cast<int>(*ptr);
    return fwrite_int(&nValue, size, nmemb, pfiFile);
}

// A fixed-width text field. The file holds exactly N bytes; one more byte that never reaches the
// file stays zero, so a text loaded without a terminator still ends within the field.
template <size_t N>
struct TextField
{
    static_assert(N > 0);
    static constexpr size_t width = N;

    char bytes[N + 1] = {};

    // At most N - 1 characters, and the rest of the field zeroed, so no old tail stays behind.
    void set(const char* psz)
    {
        const size_t n = strnlen(psz, N - 1);
        std::memmove(bytes, psz, n);  // psz may be this very field
        std::memset(bytes + n, 0, N - n);
    }
    // Makes the text empty and leaves the bytes behind it as they are.
    void clearFirstByte() { bytes[0] = '\0'; }
    const char* c_str() const { return bytes; }
    size_t length() const { return strnlen(bytes, N); }
    bool empty() const { return bytes[0] == '\0'; }
};

// Writes one record: the fields are gathered in memory and reach the stream at finish, the length
// word first, in one write. The stream needs no seeking, so a stream in memory or a pipe serves.
class RecordWriter
{
public:
    explicit RecordWriter(FILE* pfiFile);
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    void writeInt(int32_t nValue) { writeUint(uint32_t(nValue)); }
    void writeUint(uint32_t nValue)
    {
        unsigned char* p = extend(4);
        p[0] = uint8_t(nValue);
        p[1] = uint8_t(nValue >> 8);
        p[2] = uint8_t(nValue >> 16);
        p[3] = uint8_t(nValue >> 24);
    }
    void writeBool(BOOL_WIN32 bValue) { writeUint(uint32_t(bValue)); }
    void writeShort(int16_t nValue)
    {
        unsigned char* p = extend(2);
        p[0] = uint8_t(uint16_t(nValue));
        p[1] = uint8_t(uint16_t(nValue) >> 8);
    }
    void writeByte(uint8_t nValue) { *extend(1) = nValue; }
    void writeIntArray(const int32_t* pn, size_t nCount);
    // Bytes as they are (no byte-order change).
    void writeBytes(const void* pv, size_t nBytes);
    template <size_t N>
    void writeText(const TextField<N>& text)
    {
        writeBytes(text.bytes, N);
    }
    template <class E>
    void writeEnum(E eValue)
    {
        static_assert(sizeof(E) == 4, "enums on disk are 4 bytes");
        writeInt(static_cast<int32_t>(eValue));
    }

    // Payload bytes written so far.
    uint32_t length() const { return m_dwLength; }
    // Writes the length and the fields, and flushes the stream so that a write the stream only
    // buffered shows here. 0 on success; nonzero when the write fell short or the stream's error
    // flag is set, so a caller can refuse a broken save. A record never finished writes nothing.
    int finish();

private:
    // Room for nMore more bytes; the start of the room.
    unsigned char* extend(size_t nMore)
    {
        const size_t nUsed = 4 + size_t(m_dwLength);
        if (nUsed + nMore > m_nCapacity)
            grow(nUsed + nMore);
        m_dwLength += uint32_t(nMore);
        return m_pBytes + nUsed;
    }
    // Moves the bytes to a heap buffer of at least nBytes.
    void grow(size_t nBytes);

    // Most records fit here; a longer one moves to m_heap.
    static constexpr size_t kInlineBytes = 256;

    FILE* m_pfiFile;
    unsigned char m_inline[kInlineBytes];
    std::vector<unsigned char> m_heap;
    unsigned char* m_pBytes = m_inline;  // the length word, then the payload
    size_t m_nCapacity = kInlineBytes;
    uint32_t m_dwLength = 0;
    bool m_bFinished = false;
};

// Reads one record by the tolerant rule: each read takes its field only when the remaining length
// covers it, otherwise it keeps the member's value, consumes nothing and the next field is tried.
// A field cut short by the end of the stream also keeps the member's value.
//
// A short record (most are) is taken from the stream in one read and its fields from memory; a
// longer one field by field from the stream. Either way the record's reads, counts and finish
// answer the same, and the stream stands after the record once it is finished.
class RecordReader
{
public:
    // Counts above this whose elements cannot be in the record are taken for garbage.
    static constexpr int32_t kMaxPlausibleCount = 4096;

    // Reads the length word into dwRemaining, which then counts the unread payload bytes.
    RecordReader(FILE* pfiFile, uint32_t& dwRemaining);
    // A record left unfinished gives back what it read ahead, so the stream stands after the
    // fields read.
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    bool fits(uint64_t nBytes) const { return nBytes <= m_dwRemaining; }
    uint32_t remaining() const { return m_dwRemaining; }

    bool readInt(int32_t& nValue)
    {
        unsigned char b[4];
        if (!takeFixed<4>(b))
            return false;
        nValue = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
        return true;
    }
    bool readUint(uint32_t& nValue)
    {
        unsigned char b[4];
        if (!takeFixed<4>(b))
            return false;
        nValue = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
        return true;
    }
    bool readBool(BOOL_WIN32& bValue) { return readInt(bValue); }
    bool readShort(int16_t& nValue)
    {
        unsigned char b[2];
        if (!takeFixed<2>(b))
            return false;
        nValue = int16_t(uint16_t(b[0] | b[1] << 8));
        return true;
    }
    bool readByte(uint8_t& nValue) { return takeFixed<1>(&nValue); }
    // nCount values as one field of 4 * nCount bytes.
    bool readIntArray(int32_t* pn, size_t nCount);
    // Bytes as they are, as one field.
    bool readBytes(void* pv, size_t nBytes);
    template <size_t N>
    bool readText(TextField<N>& text)
    {
        return readBytes(text.bytes, N);
    }
    template <class E>
    bool readEnum(E& eValue)
    {
        static_assert(sizeof(E) == 4, "enums on disk are 4 bytes");
        int32_t n;
        if (!readInt(n))
            return false;
        eValue = static_cast<E>(n);
        return true;
    }

    // The next nBytes of the record as one block, for a record whose fields are decoded from it
    // at once; they count as taken, as the reads of those fields would take them. nullptr, with
    // nothing taken, when the record read ahead does not hold them all (a short or cut-off record
    // or a long one): the caller then reads field by field.
    const unsigned char* takeBlock(size_t nBytes)
    {
        if (!m_bReadAhead || nBytes > m_dwRemaining || nBytes > aheadBytes())
            return nullptr;
        const unsigned char* p = m_ahead + m_nTaken;
        m_nTaken += nBytes;
        m_dwRemaining -= uint32_t(nBytes);
        return p;
    }
    // Fields within such a block, little-endian.
    static uint32_t uintAt(const unsigned char* p)
    {
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    static int32_t intAt(const unsigned char* p) { return int32_t(uintAt(p)); }
    static int16_t shortAt(const unsigned char* p) { return int16_t(uint16_t(p[0] | p[1] << 8)); }

    // A record whose length word says exactly nLength and that lies whole in the stream's
    // buffer, taken at once: its payload, valid until the stream is next read, with the stream
    // after the record, as a reader whose fields took every byte would leave it. nullptr, with
    // nothing taken, for any other record or where the buffer does not hold it: the caller then
    // reads it with a RecordReader.
    static const unsigned char* takeWholeRecord(FILE* pfiFile, uint32_t nLength);

    // The count of a counted list, as a field of its own; false (count unchanged) when absent.
    // A negative count becomes 0, and so does a count too large for its elements
    // (nElementBytes each) to be in the record or the stream, so that no list is sized from it.
    bool readCount(int32_t& nCount, uint64_t nElementBytes);
    // The same rule for a count already read, whose elements need nTotalBytes.
    void sanitizeCount(int32_t& nCount, uint64_t nTotalBytes);

    // True once the stream ended before the record did.
    bool truncated() const { return m_bTruncated; }
    // Skips the unread rest and leaves the stream after the record. 0 on success; nonzero when the
    // seek failed or the stream ended before the record (the members read so far are kept).
    int finish();

private:
    bool take(void* pv, size_t nBytes);
    // take for a field of N bytes: one a record read ahead still holds is copied here, at the
    // cost of a few instructions (most fields of most records are); the others go through take.
    template <size_t N>
    bool takeFixed(void* pv)
    {
        if (m_bReadAhead && N <= m_dwRemaining && N <= aheadBytes())
        {
            std::memcpy(pv, m_ahead + m_nTaken, N);
            m_nTaken += N;
            m_dwRemaining -= uint32_t(N);
            return true;
        }
        return take(pv, N);
    }
    // Bytes left in the stream after the fields read so far, or UINT64_MAX when unknown.
    uint64_t bytesLeftInStream() const;
    // Read ahead and not yet taken by a field.
    size_t aheadBytes() const { return m_nAhead - m_nTaken; }

    // Records up to this length are read ahead whole.
    static constexpr size_t kAheadBytes = 256;

    FILE* m_pfiFile;
    uint32_t& m_dwRemaining;
    unsigned char m_ahead[kAheadBytes];
    size_t m_nAhead = 0;  // bytes read ahead (fewer than the record when the stream ended)
    size_t m_nTaken = 0;  // of those, taken by fields
    bool m_bReadAhead = false;
    bool m_bTruncated = false;
    bool m_bFinished = false;
};
