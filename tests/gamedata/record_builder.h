#pragma once
// Test fixtures for records, made byte by byte: build a payload field by field, frame it with its
// length word, and run it through a real stdio stream.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Bytes = std::vector<uint8_t>;

class RecordBuilder
{
public:
    RecordBuilder& i32(int32_t n) { return u32(uint32_t(n)); }
    RecordBuilder& u32(uint32_t n)
    {
        for (int i = 0; i < 4; ++i)
            m_payload.push_back(uint8_t(n >> (8 * i)));
        return *this;
    }
    RecordBuilder& i16(int16_t n)
    {
        m_payload.push_back(uint8_t(uint16_t(n)));
        m_payload.push_back(uint8_t(uint16_t(n) >> 8));
        return *this;
    }
    RecordBuilder& u8(uint8_t n)
    {
        m_payload.push_back(n);
        return *this;
    }
    // A fixed-width text: the characters (at most width), then zeros up to the width.
    RecordBuilder& text(const std::string& s, size_t width)
    {
        for (size_t i = 0; i < width; ++i)
            m_payload.push_back(i < s.size() ? uint8_t(s[i]) : 0);
        return *this;
    }
    RecordBuilder& raw(const Bytes& b)
    {
        m_payload.insert(m_payload.end(), b.begin(), b.end());
        return *this;
    }
    RecordBuilder& raw(std::initializer_list<uint8_t> b) { return raw(Bytes(b)); }
    RecordBuilder& zeros(size_t n) { return raw(Bytes(n, 0)); }

    size_t size() const { return m_payload.size(); }
    const Bytes& payload() const { return m_payload; }
    // Length word (the payload size) followed by the payload.
    Bytes record() const { return recordWithLength(uint32_t(m_payload.size())); }
    // A record whose length word claims dwLength, whatever the payload holds.
    Bytes recordWithLength(uint32_t dwLength) const
    {
        Bytes b;
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(dwLength >> (8 * i)));
        b.insert(b.end(), m_payload.begin(), m_payload.end());
        return b;
    }

private:
    Bytes m_payload;
};

// A temporary stdio stream holding the given bytes, positioned at its start.
class MemFile
{
public:
    explicit MemFile(const Bytes& bytes = {}) : m_pf(std::tmpfile())
    {
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), m_pf);
        std::rewind(m_pf);
    }
    ~MemFile() { std::fclose(m_pf); }
    MemFile(const MemFile&) = delete;
    MemFile& operator=(const MemFile&) = delete;

    FILE* get() const { return m_pf; }
    operator FILE*() const { return m_pf; }
    long tell() const { return std::ftell(m_pf); }
    // Everything the stream holds; the position is kept.
    Bytes bytes() const
    {
        std::fflush(m_pf);
        const long pos = std::ftell(m_pf);
        std::fseek(m_pf, 0, SEEK_END);
        Bytes b(size_t(std::ftell(m_pf)));
        std::rewind(m_pf);
        if (!b.empty()) {
            EXPECT_EQ(std::fread(b.data(), 1, b.size(), m_pf), b.size());
        }
        std::fseek(m_pf, pos, SEEK_SET);
        return b;
    }

private:
    FILE* m_pf;
};

// The bytes a record's save writes.
template <class R>
Bytes savedBytes(const R& rec)
{
    MemFile f;
    EXPECT_EQ(const_cast<R&>(rec).save(f), 0);
    return f.bytes();
}

// Loads one record from bytes into rec; returns load's result. Expects the stream to stand just
// after the record (or at the end of what is there).
template <class R>
int loadFrom(R& rec, const Bytes& bytes)
{
    MemFile f(bytes);
    return rec.load(f);
}

// Little-endian i32 at a byte offset of a buffer.
inline int32_t i32At(const Bytes& b, size_t offset)
{
    return int32_t(uint32_t(b.at(offset)) | uint32_t(b.at(offset + 1)) << 8 | uint32_t(b.at(offset + 2)) << 16 |
                   uint32_t(b.at(offset + 3)) << 24);
}

// The text (up to its first zero) of a fixed-width field at an offset.
inline std::string textAt(const Bytes& b, size_t offset, size_t width)
{
    std::string s;
    for (size_t i = 0; i < width && b.at(offset + i) != 0; ++i)
        s.push_back(char(b.at(offset + i)));
    return s;
}
