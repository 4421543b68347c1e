#pragma once
// Scenario files built byte by byte for the document's tests and the fuzz target's seeds.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

class ScenarioBytes
{
public:
    using Record = std::vector<uint8_t>;

    ScenarioBytes& u32(uint32_t n)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(uint8_t(n >> (8 * i)));
        return *this;
    }
    ScenarioBytes& tag(const char* psz) { return raw(std::string(psz, 4)); }
    ScenarioBytes& raw(const std::string& s)
    {
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        return *this;
    }
    ScenarioBytes& magic() { return tag("QSX "); }
    // A version section as the editor writes it: count 1, one 720-byte record.
    ScenarioBytes& vers(uint32_t major = 3, uint32_t minor = 8, const char* title = "", uint32_t flag1 = 0)
    {
        tag("VER#").u32(1).u32(720).u32(flag1).u32(0).u32(major).u32(minor);
        std::vector<uint8_t> text(640 + 64, 0);
        std::memcpy(text.data() + 640, title, std::min<size_t>(std::strlen(title), 63));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    // A section framed as every part frames it: tag, count, records (length word, payload).
    ScenarioBytes& section(const char* psz, const std::vector<Record>& records)
    {
        tag(psz).u32(uint32_t(records.size()));
        for (const Record& r : records)
        {
            u32(uint32_t(r.size()));
            m_bytes.insert(m_bytes.end(), r.begin(), r.end());
        }
        return *this;
    }
    // The cultural opinions' section: two values before the count.
    ScenarioBytes& cult(const std::vector<Record>& records)
    {
        tag("CULT").u32(0).u32(0).u32(uint32_t(records.size()));
        for (const Record& r : records)
        {
            u32(uint32_t(r.size()));
            m_bytes.insert(m_bytes.end(), r.begin(), r.end());
        }
        return *this;
    }
    ScenarioBytes& drop(size_t n)
    {
        m_bytes.resize(m_bytes.size() > n ? m_bytes.size() - n : 0);
        return *this;
    }

    const std::vector<uint8_t>& bytes() const { return m_bytes; }
    bool write(const std::string& path) const
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f)
            return false;
        const bool ok = m_bytes.empty() || std::fwrite(m_bytes.data(), 1, m_bytes.size(), f) == m_bytes.size();
        return std::fclose(f) == 0 && ok;
    }

private:
    std::vector<uint8_t> m_bytes;
};
