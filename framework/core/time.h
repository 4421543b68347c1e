#pragma once
// CTime: a count of seconds of calendar time, as the C library counts it (64-bit here).
#include <ctime>

#include "framework/core/win_types.h"

struct _FILETIME;

class CTime {
public:
    constexpr CTime() = default;
    constexpr CTime(time_t time) : m_time(time) {}
    // No conversion is made from a file time: the value is 0.
    constexpr CTime(const _FILETIME&, int) {}

    CTime& operator=(const CTime& timeSrc) = default;
    CTime& operator=(time_t t) { m_time = t; return *this; }
    constexpr time_t GetTime() const { return m_time; }

    constexpr bool operator==(const CTime& other) const { return m_time == other.m_time; }
    constexpr bool operator!=(const CTime& other) const { return m_time != other.m_time; }

private:
    time_t m_time = 0;
};
