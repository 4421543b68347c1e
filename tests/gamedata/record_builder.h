#pragma once
// Test fixtures for records: bytes built by ByteBuilder, run through a real stdio stream.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/byte_builder.h"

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
