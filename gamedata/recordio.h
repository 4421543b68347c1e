#pragma once
// Record I/O of the game data library: every record is a 32-bit little-endian payload length
// followed by its fields, little-endian, in a fixed order. Readers take a field only when the
// remaining length covers it, so older (shorter) and newer (longer) records both load.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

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

// Writes one record: a placeholder length, the fields, then the patched length. The stream must
// be seekable.
class RecordWriter
{
public:
    explicit RecordWriter(FILE* pfiFile);
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    void writeInt(int32_t nValue);
    void writeUint(uint32_t nValue);
    void writeBool(BOOL_WIN32 bValue);
    void writeShort(int16_t nValue);
    void writeByte(uint8_t nValue);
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
    // Patches the length and leaves the stream after the record. 0 on success; nonzero when the
    // final seek failed or any write fell short, so a caller can refuse a broken save.
    int finish();

private:
    void account(size_t nWritten, size_t nWanted);

    FILE* m_pfiFile;
    long long m_nStart;
    uint32_t m_dwLength = 0;
    bool m_bFailed = false;
    bool m_bFinished = false;
};

// Reads one record by the tolerant rule: each read takes its field only when the remaining length
// covers it, otherwise it keeps the member's value, consumes nothing and the next field is tried.
// A field cut short by the end of the stream also keeps the member's value.
class RecordReader
{
public:
    // Counts above this whose elements cannot be in the record are taken for garbage.
    static constexpr int32_t kMaxPlausibleCount = 4096;

    // Reads the length word into dwRemaining, which then counts the unread payload bytes.
    RecordReader(FILE* pfiFile, uint32_t& dwRemaining);
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    bool fits(uint64_t nBytes) const { return nBytes <= m_dwRemaining; }
    uint32_t remaining() const { return m_dwRemaining; }

    bool readInt(int32_t& nValue);
    bool readUint(uint32_t& nValue);
    bool readBool(BOOL_WIN32& bValue) { return readInt(bValue); }
    bool readShort(int16_t& nValue);
    bool readByte(uint8_t& nValue);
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
    // Bytes left in the stream after the current position, or UINT64_MAX when unknown.
    uint64_t bytesLeftInStream() const;

    FILE* m_pfiFile;
    uint32_t& m_dwRemaining;
    bool m_bTruncated = false;
    bool m_bFinished = false;
};
