#pragma once
// Bytes of a scenario file or of one record, built field by field for the tests' fixtures:
// little-endian numbers, tags, fixed-width texts, records behind their length words, whole
// sections, and the file's magic and version section.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using Bytes = std::vector<uint8_t>;

class ByteBuilder
{
public:
    using Record = Bytes;

    ByteBuilder() = default;
    // Starts from bytes made elsewhere (an encoded picture, a file read back), whose fields the
    // set calls then change.
    explicit ByteBuilder(Bytes bytes) : m_bytes(std::move(bytes)) {}

    ByteBuilder& u32(uint32_t n)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(uint8_t(n >> (8 * i)));
        return *this;
    }
    ByteBuilder& i32(int32_t n) { return u32(uint32_t(n)); }
    ByteBuilder& i16(int16_t n)
    {
        m_bytes.push_back(uint8_t(uint16_t(n)));
        m_bytes.push_back(uint8_t(uint16_t(n) >> 8));
        return *this;
    }
    ByteBuilder& u8(uint8_t n)
    {
        m_bytes.push_back(n);
        return *this;
    }
    // The first four characters.
    ByteBuilder& tag(const char* psz) { return raw(std::string(psz, 4)); }
    // A fixed-width text: the characters (at most width), then zeros up to the width.
    ByteBuilder& text(const std::string& s, size_t width)
    {
        for (size_t i = 0; i < width; ++i)
            m_bytes.push_back(i < s.size() ? uint8_t(s[i]) : 0);
        return *this;
    }
    ByteBuilder& raw(const Bytes& b)
    {
        m_bytes.insert(m_bytes.end(), b.begin(), b.end());
        return *this;
    }
    ByteBuilder& raw(std::initializer_list<uint8_t> b) { return raw(Bytes(b)); }
    ByteBuilder& raw(const std::string& s)
    {
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        return *this;
    }
    ByteBuilder& raw(const ByteBuilder& more) { return raw(more.m_bytes); }
    ByteBuilder& zeros(size_t n) { return raw(Bytes(n, 0)); }
    // Overwrites the byte, or the 16-bit little-endian number, at an offset inside the bytes.
    ByteBuilder& set8(size_t offset, uint8_t n)
    {
        m_bytes.at(offset) = n;
        return *this;
    }
    ByteBuilder& set16(size_t offset, uint16_t n)
    {
        m_bytes.at(offset) = uint8_t(n);
        m_bytes.at(offset + 1) = uint8_t(n >> 8);
        return *this;
    }
    // Cuts the last n bytes off.
    ByteBuilder& drop(size_t n)
    {
        m_bytes.resize(m_bytes.size() > n ? m_bytes.size() - n : 0);
        return *this;
    }

    // A record: the payload's length word, then the payload.
    ByteBuilder& record(const ByteBuilder& payload)
    {
        u32(uint32_t(payload.size()));
        return raw(payload);
    }
    // A section's tag and count alone (the records, if any, follow by other calls).
    ByteBuilder& header(const char* pszTag, int32_t nCount) { return tag(pszTag).i32(nCount); }
    // A whole section as every part frames it: tag, count, records (length word, payload).
    ByteBuilder& section(const char* pszTag, const std::vector<Record>& records)
    {
        header(pszTag, int32_t(records.size()));
        for (const Record& r : records)
            u32(uint32_t(r.size())).raw(r);
        return *this;
    }
    // The cultural opinions' section: two values between its tag and its count.
    ByteBuilder& cult(const std::vector<Record>& records)
    {
        tag("CULT").u32(0).u32(0).u32(uint32_t(records.size()));
        for (const Record& r : records)
            u32(uint32_t(r.size())).raw(r);
        return *this;
    }
    ByteBuilder& magic() { return tag("QSX "); }
    // A version section as the editor writes it: count 1, one 720-byte record.
    ByteBuilder& vers(uint32_t major = 3, uint32_t minor = 8, const char* title = "", uint32_t flag1 = 0)
    {
        tag("VER#").u32(1).u32(720).u32(flag1).u32(0).u32(major).u32(minor);
        Bytes text(640 + 64, 0);
        std::memcpy(text.data() + 640, title, std::min<size_t>(std::strlen(title), 63));
        return raw(text);
    }

    size_t size() const { return m_bytes.size(); }
    const Bytes& bytes() const { return m_bytes; }
    std::string str() const { return std::string(m_bytes.begin(), m_bytes.end()); }
    // These bytes as one record's payload: its length word, then the bytes.
    Bytes record() const { return recordWithLength(uint32_t(m_bytes.size())); }
    // The same behind a length word that claims dwLength, whatever the payload holds.
    Bytes recordWithLength(uint32_t dwLength) const
    {
        Bytes b;
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(dwLength >> (8 * i)));
        b.insert(b.end(), m_bytes.begin(), m_bytes.end());
        return b;
    }
    bool write(const std::string& path) const
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f)
            return false;
        const bool ok = m_bytes.empty() || std::fwrite(m_bytes.data(), 1, m_bytes.size(), f) == m_bytes.size();
        return std::fclose(f) == 0 && ok;
    }

private:
    Bytes m_bytes;
};
