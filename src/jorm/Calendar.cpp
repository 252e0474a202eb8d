// Between instants and broken-down times, and the texts of those.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "jorm/Platform.h"
#include "jorm/Time.h"

namespace quorvex {
namespace {

namespace chrono = std::chrono;

constexpr int kMonths = 12;
constexpr int kMaxYear = 32767;  // of the standard calendar

// The C library reloads the zone in each of its local-time calls, and not every one does so safely.
std::mutex& ZoneMutex() {
    static auto* const mutex = new std::mutex;
    return *mutex;
}

template <typename Duration>
int32_t CountOf(Duration duration) {
    return static_cast<int32_t>(duration.count());
}

std::string PaddedToTwo(int number) {
    const std::string text = std::to_string(number);
    return text.size() < 2 ? ' ' + text : text;
}

// Rewrites a conversion that not every C library has.
std::string PortableConversion(char letter, const JORM_TIME_EXP_T& fields) {
    switch (letter) {
    case 'C': return PaddedToTwo((fields.year + kBaseYear) / 100);
    case 'D': return "%m/%d/%y";
    case 'R': return "%H:%M";
    case 'T': return "%H:%M:%S";
    case 'r': return "%I:%M:%S %p";
    case 'e': return PaddedToTwo(fields.day);
    default: return {'%', letter};
    }
}

std::string PortableFormat(std::string_view format, const JORM_TIME_EXP_T& fields) {
    std::string result;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            result += PortableConversion(format[++i], fields);
        } else {
            result += format[i];
        }
    }
    return result;
}

std::tm StandardFields(const JORM_TIME_EXP_T& fields) {
    std::tm result{};
    result.tm_sec = fields.second;
    result.tm_min = fields.minute;
    result.tm_hour = fields.hour;
    result.tm_mday = fields.day;
    result.tm_mon = fields.month;
    result.tm_year = fields.year;
    result.tm_wday = fields.weekDay;
    result.tm_yday = fields.yearDay;
    result.tm_isdst = fields.isDst;
    return result;
}

// Device-supplied numbers reach the calendar, so even their extremes must not overflow.
int WrappingSubtract(int value, int amount) {
    return static_cast<int>(int64_t{value} - amount);
}

}  // namespace

JORM_TIME_EXP_T JORM_ExpTimeTz(JORM_TIME_T time, int32_t utcOffset) {
    const chrono::sys_time<chrono::microseconds> instant(
        chrono::microseconds(time + JORM_TimeFromSec(utcOffset)));
    const chrono::sys_days day = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss clock(instant - day);
    return {
        .microsecond = CountOf(clock.subseconds()),
        .second = CountOf(clock.seconds()),
        .minute = CountOf(clock.minutes()),
        .hour = CountOf(clock.hours()),
        .day = static_cast<int32_t>(unsigned{date.day()}),
        .month = static_cast<int32_t>(unsigned{date.month()}) - 1,
        .year = int{date.year()} - kBaseYear,
        .weekDay = static_cast<int32_t>(chrono::weekday(day).c_encoding()),
        .yearDay = CountOf(day - chrono::sys_days(date.year() / chrono::January / 1)),
        .isDst = 0,
        .utcOffset = utcOffset,
    };
}

JORM_TIME_EXP_T JORM_ExpTimeGmt(JORM_TIME_T time) {
    return JORM_ExpTimeTz(time, 0);
}

JORM_TIME_EXP_T JORM_ExpTimeLocal(JORM_TIME_T time) {
    const std::lock_guard lock(ZoneMutex());
    const os::TimeZone zone = os::LocalZoneAt(JORM_TimeToSec(time));
    JORM_TIME_EXP_T fields = JORM_ExpTimeTz(time, zone.utcOffset);
    fields.isDst = zone.isDst;
    return fields;
}

JORM_TIME_EXP_T LocalTimeNow() {
    return JORM_ExpTimeLocal(JORM_TimeNow());
}

std::optional<JORM_TIME_T> JORM_ExpTimeToTime(const JORM_TIME_EXP_T& fields) {
    if (fields.month < 0 || fields.month >= kMonths) return std::nullopt;
    if (fields.year < -kBaseYear || fields.year > kMaxYear - kBaseYear) return std::nullopt;
    const chrono::sys_days firstOfMonth = chrono::year(fields.year + kBaseYear) / (fields.month + 1) / 1;
    const int64_t days = int64_t{firstOfMonth.time_since_epoch().count()} + fields.day - 1;
    const int64_t seconds = ((days * 24 + fields.hour) * 60 + fields.minute) * 60 + fields.second;
    if (seconds < 0 || seconds > (INT64_MAX - INT32_MAX) / kMicrosPerSecond) return std::nullopt;
    return JORM_TimeFromSec(seconds) + fields.microsecond;
}

std::optional<int64_t> MakeLocalTime(int year, int month, int day, int hour, int minute, int second,
                                     int isDst) {
    // mktime sets the day of the week only when it succeeds; its result -1 is also a valid time.
    std::tm fields = StandardFields({.second = second,
                                     .minute = minute,
                                     .hour = hour,
                                     .day = day,
                                     .month = WrappingSubtract(month, 1),
                                     .year = WrappingSubtract(year, kBaseYear),
                                     .weekDay = -1,
                                     .isDst = isDst});
    const std::lock_guard lock(ZoneMutex());
    const int64_t seconds = os::MakeLocalSeconds(fields);
    if (seconds == -1 && fields.tm_wday < 0) return std::nullopt;
    return seconds;
}

std::string JORM_CTime(JORM_TIME_T time) {
    static constexpr const char* kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const JORM_TIME_EXP_T local = JORM_ExpTimeLocal(time);
    char text[80];
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %04d", kDayNames[local.weekDay],
                  kMonthNames[local.month], local.day, local.hour, local.minute, local.second,
                  local.year + kBaseYear);
    return text;
}

size_t JORM_Strftime(std::span<char> text, std::string_view format, const JORM_TIME_EXP_T& fields) {
    if (text.empty()) return 0;
    const std::tm standard = StandardFields(fields);
    const std::string portable = PortableFormat(format, fields);
    const std::lock_guard lock(ZoneMutex());
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const size_t length = std::strftime(text.data(), text.size(), portable.c_str(), &standard);
#pragma GCC diagnostic pop
    text[length] = '\0';
    return length;
}

}  // namespace quorvex
