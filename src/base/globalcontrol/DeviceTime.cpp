#include "base/globalcontrol/DeviceTime.h"

#include <tuple>

namespace quorvex {
namespace {

bool IsLeapYear(uint32_t year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

uint32_t DaysInMonth(uint32_t year, uint32_t month) {
    constexpr uint32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

auto InOrder(const ZAFO_DVR_TIME_WORDS& time) {
    return std::tuple(time.dwYear, time.dwMonth, time.dwDay, time.dwHour, time.dwMinute, time.dwSecond);
}

}  // namespace

bool CheckDeviceTime(const ZAFO_DVR_TIME_WORDS& time) {
    if (time.dwMonth < 1 || time.dwMonth > 12) return false;
    if (time.dwDay < 1 || time.dwDay > DaysInMonth(time.dwYear, time.dwMonth)) return false;
    if (time.dwHour == 24) return time.dwMinute == 0 && time.dwSecond == 0;
    return time.dwHour < 24 && time.dwMinute < 60 && time.dwSecond < 60;
}

bool CheckTimePair(const ZAFO_DVR_TIME_WORDS& start, const ZAFO_DVR_TIME_WORDS& end) {
    return CheckDeviceTime(start) && CheckDeviceTime(end) && InOrder(start) <= InOrder(end);
}

}  // namespace quorvex
