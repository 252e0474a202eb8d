// Clocks, the calendar and sleeping.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "jorm/Types.h"

namespace quorvex {

inline constexpr int64_t kMicrosPerSecond = 1000000;
inline constexpr int64_t kMicrosPerMs = 1000;
inline constexpr int64_t kMsPerSecond = 1000;
inline constexpr int32_t kBaseYear = 1900;

struct JORM_TIME_EXP_T {
    int32_t microsecond;
    int32_t second;
    int32_t minute;
    int32_t hour;
    int32_t day;      // 1..31
    int32_t month;    // 0..11
    int32_t year;     // since kBaseYear
    int32_t weekDay;  // 0 is Sunday
    int32_t yearDay;  // 0..365
    int32_t isDst;
    int32_t utcOffset;  // seconds east
};

// -1 in either member marks it invalid.
struct JORM_TIMEVAL_T {
    int32_t seconds;
    int32_t microseconds;
};

JORM_TIME_T JORM_TimeNow();
// At millisecond resolution.
JORM_TIMEVAL_T JORM_GetTimeOfDay();
// Microseconds of a clock that never goes back.
int64_t JORM_MonotonicTime();
// Milliseconds of that clock. They wrap, so compare differences only.
uint32_t TickCount();

JORM_TIME_EXP_T JORM_ExpTimeTz(JORM_TIME_T time, int32_t utcOffset);
JORM_TIME_EXP_T JORM_ExpTimeGmt(JORM_TIME_T time);
JORM_TIME_EXP_T JORM_ExpTimeLocal(JORM_TIME_T time);
JORM_TIME_EXP_T LocalTimeNow();

// Reads the fields as UTC. Days and the time of day may overflow into the next unit; a month outside
// 0..11 or a time before 1970 fails.
std::optional<JORM_TIME_T> JORM_ExpTimeToTime(const JORM_TIME_EXP_T& fields);
// Seconds since 1970 of a local date (full year, month 1..12), normalised as mktime does. isDst is mktime's
// too: negative lets the zone's rules decide.
std::optional<int64_t> MakeLocalTime(int year, int month, int day, int hour, int minute, int second,
                                     int isDst = -1);

// Local time, as in "Wed Jun 09 21:49:08 1993".
std::string JORM_CTime(JORM_TIME_T time);
// strftime, with %C %D %R %T %r and %e on every platform. A text that does not fit gives 0 and is empty.
size_t JORM_Strftime(std::span<char> text, std::string_view format, const JORM_TIME_EXP_T& fields);

constexpr JORM_TIME_T JORM_TimeFromSec(int64_t seconds) {
    return seconds * kMicrosPerSecond;
}

constexpr int64_t JORM_TimeToSec(JORM_TIME_T time) {
    return time / kMicrosPerSecond;
}

// These round to the nearest unit.
int64_t JORM_UsToMs(int64_t microseconds);
int64_t JORM_UsToSec(int64_t microseconds);
int64_t JORM_MsToSec(int64_t milliseconds);
std::optional<int64_t> JORM_TimevalToMs(JORM_TIMEVAL_T time);

std::optional<int64_t> JORM_TimevalToUs(JORM_TIMEVAL_T time);
JORM_TIMEVAL_T JORM_MsToTimeval(int64_t milliseconds);
JORM_TIMEVAL_T JORM_UsToTimeval(int64_t microseconds);

void JORM_Sleep(uint32_t milliseconds);
// Sleeps for the whole milliseconds in the count.
void JORM_USleep(uint64_t microseconds);

}  // namespace quorvex
