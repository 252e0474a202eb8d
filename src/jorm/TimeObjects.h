// Readings of the two clocks, as values.
#pragma once

#include <algorithm>
#include <compare>

#include "jorm/Time.h"

namespace quorvex {

// Microseconds of the monotonic clock.
class JORM_TickTime {
public:
    explicit JORM_TickTime(int64_t microseconds = 0) : m_microseconds(microseconds) {}
    static JORM_TickTime Now() { return JORM_TickTime(JORM_MonotonicTime()); }

    // Reads the clock again and returns the low 32 bits.
    uint32_t Update() {
        *this = Now();
        return static_cast<uint32_t>(m_microseconds);
    }

    int64_t Get() const { return m_microseconds; }

    JORM_TickTime& operator+=(int64_t microseconds) { return *this = JORM_TickTime(Get() + microseconds); }
    JORM_TickTime& operator-=(int64_t microseconds) { return *this = JORM_TickTime(Get() - microseconds); }
    auto operator<=>(const JORM_TickTime&) const = default;

private:
    int64_t m_microseconds;
};

// Seconds since 1970, with their local date and time.
class JORM_LocalTime {
public:
    explicit JORM_LocalTime(int64_t seconds = 0)
        : m_seconds(seconds), m_fields(JORM_ExpTimeLocal(JORM_TimeFromSec(seconds))) {}
    static JORM_LocalTime Now() { return JORM_LocalTime(JORM_TimeToSec(JORM_TimeNow())); }

    void Update() { *this = Now(); }
    int64_t GetSeconds() const { return m_seconds; }

    int Year() const { return m_fields.year + kBaseYear; }
    int Month() const { return m_fields.month; }  // 0..11
    int Day() const { return m_fields.day; }
    int Hour() const { return m_fields.hour; }
    int Minute() const { return m_fields.minute; }
    int Second() const { return m_fields.second; }
    int WeekDay() const { return m_fields.weekDay; }
    int YearDay() const { return m_fields.yearDay; }

    JORM_LocalTime& operator+=(int64_t seconds) { return *this = JORM_LocalTime(m_seconds + seconds); }
    // Stops at 0.
    JORM_LocalTime& operator-=(int64_t seconds) {
        return *this = JORM_LocalTime(std::max<int64_t>(m_seconds - seconds, 0));
    }

    bool operator==(const JORM_LocalTime& other) const { return m_seconds == other.m_seconds; }
    auto operator<=>(const JORM_LocalTime& other) const { return m_seconds <=> other.m_seconds; }

private:
    int64_t m_seconds;
    JORM_TIME_EXP_T m_fields;
};

}  // namespace quorvex
